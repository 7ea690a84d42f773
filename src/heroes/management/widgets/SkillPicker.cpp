/*
 * Shows a hero's skills as buttons and explains the chosen one. SkillPicker keeps the hero, its
 * level and the chosen index; Select is where highlights and description change together, so they
 * cannot disagree. The description is put together from one paragraph for each level of the skill,
 * coloured by whether the hero's level has unlocked it.
 */
#include "heroes/management/widgets/SkillPicker.h"

#include "battle/core/skills/SkillUtils.h"
#include "data/skills/BaseSkillData.h"
#include "data/units/HeroData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/localize/Localize.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/popups/Tooltips.h"

namespace qm {

namespace {

std::string DescribeUse(const BaseSkillData& skill) {
  if (skill.isPassive) return Format("<color=cyan>{0}.</color>", Localize("Passive Skill"));
  return Format("<color=cyan>{0}: {1} {2}</color>", Localize("Cooldown"), skill.GetCooldown(nullptr, 1),
                Localize("Seconds"));
}

// The first level describes the skill itself, in white and followed by its cooldown or passive
// note; later levels are upgrades, in yellow with their number in front.
std::string DescribeLevel(const BaseSkillData& skill, int level, int unlockLevel, int heroLevel) {
  const std::string description = skill.GetDescription(level);
  const std::string line = level == 1 ? description : Format("{0}: {1}", Localize("Lv.{0}", level), description);
  // Tested before the colours for unlocked levels, so a locked first level shows no cooldown. A
  // hero exactly at the unlock level has it: with 21 needed, 20 is locked and 21 is not.
  if (heroLevel < unlockLevel) {
    return Format("<color=grey>{0}</color> <color=red>({1})</color>", line,
                  Format(Localize("Unlock at Lv.{0}"), unlockLevel));
  }
  return level == 1 ? Format("<color=white>{0}</color>\n{1}", line, DescribeUse(skill))
                    : Format("<color=yellow>{0}</color>", line);
}

}  // namespace

REGISTER(ButtonHeroSkillLobby)
REGISTER(PopupSkillDescription)
REGISTER(SkillPicker)

void ButtonHeroSkillLobby::Load(const HeroData& hero, int index, int heroLevel) {
  SetActive(HasIndex(hero.skills, index));
  // Buttons beyond the hero's skills are hidden: with three skills, the button at index 3 goes.
  if (!HasIndex(hero.skills, index)) return;
  // A skill level below 1 means not yet unlocked: the icon turns grey and the lock replaces the
  // number.
  const int level = SkillUtils::GetSkillLevel(hero.tier(), index, heroLevel);
  icSkill->SetPicture(hero.skills[index]->icon);
  buttonComponent->grey = level < 1;
  objLock->SetActive(level < 1);
  txSkillLevel->SetActive(level >= 1);
  txSkillLevel->SetText(std::to_string(level));
}

void ButtonHeroSkillLobby::Highlight(bool isOn) { imgHighlight->SetActive(isOn); }

std::string PopupSkillDescription::Describe(const HeroData& hero, int skillIndex, int heroLevel) {
  std::string text;
  int level = 0;
  for (const int unlockLevel : SkillUtils::GetLevelUnlockSkill(hero.tier(), skillIndex)) {
    // Levels count from 1 in the order of the unlock levels, with a blank line before each but the
    // first. With unlocks at 1 and 21 and a hero of level 10, the text is level 1 in white, then
    // level 2 in grey with its unlock note.
    if (++level > 1) text += "\n\n";
    text += DescribeLevel(*hero.skills[skillIndex], level, unlockLevel, heroLevel);
  }
  return text;
}

void PopupSkillDescription::Open(const HeroData& hero, int skillIndex, int heroLevel) {
  txName->SetText(hero.skills[skillIndex]->GetSkillName());
  txDescription->SetText(Describe(hero, skillIndex, heroLevel));
  Show();
}

void SkillPicker::OnCreate() {
  for (int index = 0; index < Count(skillButtons); ++index)
    skillButtons[index]->buttonComponent->OnClick(this, [this, index] { ClickSkillElement(index); });
  skillDescription->buttonComponent->OnClick(this, &SkillPicker::UncheckSkill);
}

void SkillPicker::OnFrame() {
  // One explanation at a time: a tooltip that opens, such as the faction's, puts the description away.
  if (selectingSkillIndex != kNone && UIManager::Instance().tooltips->IsActive()) UncheckSkill();
}

void SkillPicker::Load(const HeroData& hero, int level) {
  // Kept as a pointer and read again on each selection, so the data must outlive the picker's use
  // of it.
  heroData = &hero;
  heroLevel = level;
  for (int index = 0; index < Count(skillButtons); ++index) skillButtons[index]->Load(hero, index, level);
  // An open description would still be about the former hero or level.
  UncheckSkill();
}

void SkillPicker::Select(int index) {
  selectingSkillIndex = index;
  // kNone equals no index, so selecting it puts out all highlights.
  for (int other = 0; other < Count(skillButtons); ++other) skillButtons[other]->Highlight(other == index);
  // Returns before heroData is read, so clearing the selection works even before the first Load.
  if (index == kNone) return skillDescription->Hide();
  skillDescription->Open(*heroData, index, heroLevel);
}

}  // namespace qm
