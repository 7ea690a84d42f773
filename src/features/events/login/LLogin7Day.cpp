/*
 * Shows the 7-day login calendar and grants a day's reward when its button is clicked. The screen
 * binds rows to table entries once on creation and refreshes them on each showing; a row caches
 * its state in Refresh, and Click relies on it.
 */
#include "features/events/login/LLogin7Day.h"

#include "common/cells/CellReward.h"
#include "data/GameData.h"
#include "data/Tables.h"
#include "data/items/ItemUtils.h"
#include "data/profile/PlayerProfile.h"
#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/localize/Localize.h"

namespace qm {
REGISTER(ElementLogin7Day)
REGISTER(LLogin7Day)

void ElementLogin7Day::Initialize(const Login7DayData& day) {
  data = &day;
  GetNode().SetName(Format("day{0}", day.index + 1));
  txDay->SetText(Format("{0} {1}", Localize("Day"), day.index + 1));
  cellReward->Load(day.GetRewards());
  button->OnClick(this, &ElementLogin7Day::Click);
}

void ElementLogin7Day::Refresh() {
  // A row without a table entry was never initialized and is left as it is.
  if (!data) return;
  state = data->GetState();
  objClaimed->SetActive(state == RewardState::CLAIMED);
  objNotify->SetActive(state == RewardState::READY);
  button->SetActive(state == RewardState::READY);
}

void ElementLogin7Day::Click() {
  if (state != RewardState::READY) return;
  ItemUtils::Receive(data->GetRewards(), true, true, "login_7_day", Format("day_{0}", data->index + 1));
  PlayerProfile::Claim7DayRewards(data->index);
  // Reads the state again after the claim, so that a further click is judged by the new one.
  Refresh();
}

void LLogin7Day::OnCreate() {
  const auto& days = StaticTable<std::vector<Login7DayData>>();
  // Stops at the shorter of the two lists, so 7 rows with 5 table entries bind only the first 5.
  for (int row = 0; row < Count(elements) && row < Count(days); ++row) elements[row]->Initialize(days[row]);
}

void LLogin7Day::OnShow() {
  for (ElementLogin7Day* element : elements) element->Refresh();
}

}  // namespace qm
