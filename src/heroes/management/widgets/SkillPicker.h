#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace qm {

class Button;
class Image;
class Text;
struct HeroData;

/// A skill's icon with its level, or with a lock.
class ButtonHeroSkillLobby final : public Component {
 public:
  void Load(const HeroData& hero, int index, int heroLevel);
  void Highlight(bool isOn);

  Ref<Button> buttonComponent;

 private:
  Ref<Image> icSkill;
  Ref<Node> imgHighlight, objLock;
  Ref<Text> txSkillLevel;
  FIELDS(buttonComponent, icSkill, imgHighlight, objLock, txSkillLevel)
};

/// What a skill does at each of its levels, with those still to come in grey.
class PopupSkillDescription final : public Component {
 public:
  static std::string Describe(const HeroData& hero, int skillIndex, int heroLevel);
  void Open(const HeroData& hero, int skillIndex, int heroLevel);

  Ref<Button> buttonComponent;

 private:
  Ref<Text> txName, txDescription;
  FIELDS(buttonComponent, txName, txDescription)
};

/// A hero's skills in a row, each opening its description above it: "UI/Heroes/SkillPicker".
class SkillPicker final : public Component {
 public:
  void Load(const HeroData& hero, int level);
  void UncheckSkill() { Select(kNone); }
  void OnCreate() override;

 protected:
  void OnFrame() override;

 private:
  static constexpr int kNone = -1;

  void ClickSkillElement(int index) { Select(index == selectingSkillIndex ? kNone : index); }
  void Select(int index);

  const HeroData* heroData = nullptr;
  int heroLevel = 1;
  int selectingSkillIndex = kNone;

  std::vector<Ref<ButtonHeroSkillLobby>> skillButtons;
  Ref<PopupSkillDescription> skillDescription;
  FIELDS(skillButtons, skillDescription)
};

}  // namespace qm
