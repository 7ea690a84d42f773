/*
 * Keeps one portrait of the line-up in step with its hero. `Load` ties the button to an index of
 * the mode's starter heroes and has to come before a tap, since it sets the action that the tap
 * calls. From then on the HUD pushes hp and highlight, while the hero's death arrives as an event.
 */
#include "battle/play/hud/ButtonSwitchHero.h"

#include "battle/core/unit/BaseHero.h"
#include "battle/play/BaseMode.h"
#include "data/units/HeroData.h"
#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/EventDispatcher.h"

namespace qm {
namespace {

// Each bound belongs to the band above it: exactly 0.25 is yellow and exactly 0.75 is green.
Color HpColor(float percent) {
  if (percent < 0.25f) return {1, 0, 0, 1};
  if (percent < 0.75f) return Color::FromBytes(255, 235, 4);
  return {0, 1, 0, 1};
}

}  // namespace

REGISTER(ButtonSwitchHero)

void ButtonSwitchHero::OnCreate() {
  buttonComponent->OnClick(this, [this] { clickAction(index); });
  RegisterListener(EventID::UnitDie, this, &ButtonSwitchHero::OnUnitDie);
}

void ButtonSwitchHero::Load(int heroIndex, Callback<int> onClick) {
  index = heroIndex;
  clickAction = std::move(onClick);
  const HeroList& heroes = CurrentMode().starterHeroes;
  SetActive(HasIndex(heroes, index));
  if (!IsActiveSelf()) return;
  hero = heroes[index];
  icHero->SetPicture(hero->heroData->avatar());
  SetDead(hero->isDead());
  SetHp(hero->hpPercent());
}

void ButtonSwitchHero::SetDead(bool isOn) {
  buttonComponent->background = isOn ? bgDead : bgAlive;
  icHero->grey = isOn;
  objDead->SetActive(isOn);
  objHighlight->Hide();
}

void ButtonSwitchHero::SetHp(float percent) {
  hpBar->fillAmount = percent;
  // Cut, not rounded: 0.999 reads 99%, and 0.004 reads 0% though the hero is still alive.
  txHp->SetText(Format("{0}%", TruncateToInt(percent * 100)));
  txHp->color = HpColor(percent);
}

void ButtonSwitchHero::Highlight(bool isOn) {
  // Without this a highlight would put a living hero's background back on a dead one.
  if (!hero || hero->isDead()) return;
  objHighlight->SetActive(isOn);
  buttonComponent->background = isOn ? spButtonSelectOn : spButtonSelectOff;
}

void ButtonSwitchHero::OnUnitDie(int battleId) {
  if (!hero || hero->battleId != battleId) return;
  SetDead(true);
  SetHp(0);
}

}  // namespace qm
