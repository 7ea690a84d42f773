#pragma once

#include <vector>

#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"

namespace qm {

class BaseHero;
class Image;
class Text;
class Widget;

/// One line that tells which hero has slain which, and then fades.
class KillStreakNotice final : public Component {
 public:
  void Active(const BaseHero& attacker, const BaseHero& victim);

  Ref<Widget> canvasGroup;
  Ref<Text> txContent;
  Ref<Image> avatarAttacker, avatarVictim;
  Ref<Widget> borderAttacker, borderVictim;
  /// From the second kill on.
  std::vector<Sound> sfxKills_A, sfxKills_B;
  FIELDS(canvasGroup, txContent, avatarAttacker, avatarVictim, borderAttacker, borderVictim, sfxKills_A, sfxKills_B)

 private:
  void Deactive();
};

}  // namespace qm
