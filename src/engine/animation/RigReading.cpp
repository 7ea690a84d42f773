#include "engine/animation/Rig.h"

#include "engine/core/Strings.h"
#include "engine/core/Xml.h"

namespace qm {

struct RigAttributes {
  std::string extends;
  std::optional<std::string> attack;
  std::optional<float> shadow, lift;
  FIELDS(extends, attack, shadow, lift)
};

struct RigBoneAttributes {
  std::string name;
  std::string parent;
  float sway = 0;
  float steady = 0;
  FIELDS(name, parent, sway, steady)
};

namespace {

constexpr std::string_view kBaseRig = "motions";

}  // namespace

void Rig::Read(std::string_view name) {
  const XmlElement root = XmlElement::Load("Rigs/" + std::string(name) + ".xml");
  const auto attributes = root.Read<RigAttributes>({.extends = std::string(kBaseRig)});
  if (name != kBaseRig) Read(attributes.extends);
  attack = attributes.attack.value_or(attack);
  shadow = attributes.shadow.value_or(shadow);
  lift = attributes.lift.value_or(lift);
  for (const XmlElement& element : root.children) AddEntry(element);
}

void Rig::AddEntry(const XmlElement& element) {
  if (element.tag == "bone") {
    const auto bone = element.Read<RigBoneAttributes>();
    bones[bone.name] = {bone.parent, bone.sway, bone.steady};
  } else if (element.tag == "group") {
    std::vector<std::string>& group = groups[std::string(element.Attribute("name"))];
    group.clear();
    for (const std::string_view bone : Split(element.Attribute("bones"), " ")) group.emplace_back(bone);
  } else {
    AddMovement(element);
  }
}

}  // namespace qm
