/*
 * Writes both players' names into the arena panel, each in its own colour, whenever the panel is
 * shown. The two sides come from shared values, so both have to be set before then.
 */
#include "battle/play/hud/UIModePanel.h"
#include "data/GameConfig.h"
#include "data/GameUtils.h"
#include "data/challenges/arena/PlayerArenaData.h"
#include "engine/core/Format.h"
#include "engine/ui/Text.h"
#include "foundation/DynamicValue.h"

namespace qm {
namespace {

/// The two names over the arena's clock.
class UIModeArena final : public UIModePanel {
 public:
  void UpdateNames() {
    const auto& me = DynamicValue::localPlayerArenaData;
    const auto& opponent = DynamicValue::opponentArenaData;
    // The whole parent node goes with the names, and it stays hidden until a later call finds both
    // sides set.
    txVersus->GetNode().Parent()->SetActive(me && opponent);
    if (!me || !opponent) return;
    const GameConfig& config = GameConfig::Instance();
    txVersus->SetText(Format("{0}\n{1}", GameUtils::Colored(me->profile.GetDisplayName(), config.colorGreen),
                             GameUtils::Colored(opponent->profile.GetDisplayName(), config.colorRed)));
  }

  Ref<Text> txVersus;
  FIELDS(txVersus)

 protected:
  void OnShow() override { UpdateNames(); }
};

REGISTER(UIModeArena)

}  // namespace
}  // namespace qm
