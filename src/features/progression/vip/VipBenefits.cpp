/*
 * Fills the heading and the scrolling list of a VIP level's privileges.
 */
#include "features/progression/vip/VipBenefits.h"

#include <utility>

#include "data/vip/VipData.h"
#include "engine/core/Lists.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "foundation/localize/Localize.h"

namespace qm {

REGISTER(VipBenefitDescription)
REGISTER(VipBenefits)

void VipBenefitDescription::Load(const VipBenefitDescriptionData& line) {
  tagNew->SetActive(line.isNew);
  txDesc->SetText(line.desc);
}

void VipBenefits::Load(const VipData& vip) {
  txLabelBenefits->SetText(Localize("VIP {0} Privileges", vip.id));
  std::vector<VipBenefitDescriptionData> lines = vip.GetDescriptions();
  // False sorts before true, hence the negation: an old type 2, a new 5 and a new 1 come out as 1,
  // 5, 2.
  SortBy(lines, [](const auto& line) { return std::pair(!line.isNew, line.type); });
  // The lambda copies the lines, since a row may be filled after this method has returned.
  descElements->Show<VipBenefitDescription>(this, lines.size(),
                                            [lines](VipBenefitDescription& row, int i) { row.Load(lines[i]); });
  descElements->SetScroll(0);
}

}  // namespace qm
