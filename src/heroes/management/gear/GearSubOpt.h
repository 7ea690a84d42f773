#pragma once

#include "engine/scene/Component.h"

namespace qm {

class ParticleEffect;
class Text;
struct StatModifier;

/// One option of a gear, as every gear popup lists them: "UI/Gear/GearSubOpt".
class GearSubOpt final : public Component {
 public:
  void Load(const StatModifier& modifier, int level);
  void HideTags();
  void ShowFxUp();

  Ref<Text> txLabel, txValue, txOptLevel;
  Ref<Node> objArrowUp, objNew;
  OptionalRef<ParticleEffect> fxUp;
  FIELDS(txLabel, txValue, txOptLevel, objArrowUp, objNew, fxUp)
};

}  // namespace qm
