#pragma once

#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"

namespace qm {

class Widget;

/// The banner that announces a boss.
class UI_WarningBoss final : public Component {
 public:
  /// Calls back when the banner has passed.
  void Open(Callback<> onDone);

  Ref<Widget> banner, alarm;
  Sound sfxWarning;
  FIELDS(banner, alarm, sfxWarning)

 private:
  Routine Animate();
  void OnAnimationDone();

  Callback<> callback;
  RoutineHandle animation;
};

}  // namespace qm
