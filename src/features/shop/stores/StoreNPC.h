#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace qm {

class Skeleton;

/// The shopkeeper: breathes, and now and then plays one of its tricks.
class StoreNPC final : public Component {
 public:
  void Idle();
  void Taunt();

  void OnCreate() override;
  void OnShow() override { Idle(); }
  void OnFrame() override;

 private:
  void OnAnimationComplete(const std::string& clip);

  float timeChangeAnim = 4;
  Ref<Skeleton> skeleton;
  std::string animIdle = "idle";
  std::vector<std::string> tauntAnims;
  float timer = 0;
  bool flagIdle = false;
  FIELDS(timeChangeAnim, skeleton, animIdle, tauntAnims)
};

}  // namespace qm
