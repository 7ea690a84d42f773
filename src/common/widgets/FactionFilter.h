#pragma once

#include <vector>

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "foundation/enums/UnitTraits.h"

namespace qm {

class Button;

/// A button for all factions and one for each: `<use template="UI/Widgets/FactionFilter"/>`. Each showing starts at
/// all.
class FactionFilter final : public Component {
 public:
  /// Called when the choice changes; `None` stands for all.
  void Init(Callback<FactionType> action) { clickAction = std::move(action); }
  void OnClickFaction(int index);
  void Highlight();
  /// Each button's faction emblem, as the filter shows from its creation.
  void ShowEmblems();
  void OnCreate() override;
  void OnShow() override;

  FactionType curFaction = FactionType::None;

 private:
  Callback<FactionType> clickAction;
  Picture bgNormal, bgHighlight;
  std::vector<Ref<Button>> factionButtons;
  FIELDS(bgNormal, bgHighlight, factionButtons)
};

}  // namespace qm
