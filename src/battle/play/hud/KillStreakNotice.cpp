/*
 * Shows one hero kill as two portraits and a coloured line, then fades out and hides. `Active`
 * turns the attacker's kill count into a streak index that picks both the title and the sound, so
 * those lists must run in the same order. The HUD reuses notices that are hidden, which is why the
 * fade has to end in `Hide`.
 */
#include "battle/play/hud/KillStreakNotice.h"

#include "battle/core/unit/BaseHero.h"
#include "data/GameConfig.h"
#include "data/units/HeroData.h"
#include "engine/core/Lists.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/localize/Localize.h"

namespace qm {
namespace {

constexpr std::string_view FORMAT_NAME_TEAM_A = "<color=#19C819>{0}</color>";
constexpr std::string_view FORMAT_NAME_TEAM_B = "<color=red>{0}</color>";
constexpr std::string_view DOUBLE_KILL = "<color=#19C819>DOUBLE KILL</color>";
constexpr std::string_view TRIPLE_KILL = "<color=yellow>TRIPLE KILL</color>";
constexpr std::string_view QUADRA_KILL = "<color=magenta>ULTRA KILL</color>";
constexpr std::string_view PENTA_KILL = "<color=red>MONSTER KILL</color>";
// By streak index: 0 is the second kill, 3 the fifth.
constexpr std::array kStreakTitles{DOUBLE_KILL, TRIPLE_KILL, QUADRA_KILL, PENTA_KILL};

constexpr float kShownSeconds = 2;
constexpr float kFadeSeconds = 2;

std::string ColoredName(const BaseHero& hero) {
  return Format(hero.isTeamA() ? FORMAT_NAME_TEAM_A : FORMAT_NAME_TEAM_B, hero.heroData->heroName);
}

void ShowPortrait(const BaseHero& hero, Image& avatar, Widget& border) {
  avatar.SetPicture(hero.heroData->avatar());
  border.color = hero.isTeamA() ? GameConfig::Instance().colorGreen : GameConfig::Instance().colorRed;
}

}  // namespace

REGISTER(KillStreakNotice)

void KillStreakNotice::Active(const BaseHero& attacker, const BaseHero& victim) {
  // One kill gives -1 and the plain "has slain" line without a sound; two kills give 0, the first
  // title and the first sound.
  const int streak = attacker.heroKills - 2;
  const std::vector<Sound>& sounds = attacker.isTeamA() ? sfxKills_A : sfxKills_B;
  // The team's sound list sets the limit: with four sounds, a sixth kill gives streak 4 and no
  // notice at all.
  if (streak >= Count(sounds)) return Hide();

  ShowPortrait(attacker, *avatarAttacker, *borderAttacker);
  ShowPortrait(victim, *avatarVictim, *borderVictim);
  if (streak < 0) {
    txContent->SetText(Localize("{0} has slain {1}", ColoredName(attacker), ColoredName(victim)));
  } else {
    txContent->SetText(
        HasIndex(kStreakTitles, streak) ? Localize("{0} got {1}", ColoredName(attacker), kStreakTitles[streak]) : "");
    AudioManager::PlaySfx(sounds[streak]);
  }

  // A reused notice still has the alpha of 0 that its last fade left.
  canvasGroup->alpha = 1;
  Tween::Fade(canvasGroup, 0, kFadeSeconds).SetDelay(kShownSeconds).OnComplete(this, [this] { Deactive(); });
  Show();
}

void KillStreakNotice::Deactive() {
  Tween::Kill(canvasGroup);
  Hide();
}

}  // namespace qm
