#include "engine/animation/Rig.h"

#include "engine/core/Lists.h"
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

struct MotionAttributes {
  std::string name;
  float length = 1;
  FIELDS(name, length)
};

namespace {

constexpr std::string_view kBaseRig = "motions";

void AddEntry(Rig& rig, const XmlElement& element) {
  if (element.tag == "bone") {
    const auto bone = element.Read<RigBoneAttributes>();
    rig.bones[bone.name] = {bone.parent, bone.sway, bone.steady};
  } else if (element.tag == "group") {
    rig.groups[std::string(element.Attribute("name"))] =
        Mapped(Split(element.Attribute("bones"), " "), [](std::string_view bone) { return std::string(bone); });
  } else if (element.tag == "motion") {
    const auto attributes = element.Read<MotionAttributes>();
    Motion& motion = rig.motions[attributes.name] = {.length = attributes.length};
    motion.ReadChildren(element);
  } else {
    rig.waves.push_back(Motion::Wave::Read(element));
  }
}

/// Reads the rig that `name` extends into `rig`, and then its own file over it.
void ReadRig(std::string_view name, Rig& rig) {
  const XmlElement root = XmlElement::Load("Rigs/" + std::string(name) + ".xml");
  const auto attributes = root.Read<RigAttributes>({.extends = std::string(kBaseRig)});
  if (name != kBaseRig) ReadRig(attributes.extends, rig);
  rig.attack = attributes.attack.value_or(rig.attack);
  rig.shadow = attributes.shadow.value_or(rig.shadow);
  rig.lift = attributes.lift.value_or(rig.lift);
  for (const XmlElement& element : root.children) AddEntry(rig, element);
}

}  // namespace

const Rig& Rig::Load(std::string_view name) {
  static std::map<std::string, Rig, std::less<>> loaded;
  if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
  Rig rig;
  ReadRig(name, rig);
  return loaded.emplace(name, std::move(rig)).first->second;
}

Rig::Bone Rig::BoneNamed(std::string_view name) const {
  const auto found = bones.find(name);
  return found != bones.end() ? found->second : Bone();
}

const Motion* Rig::FindMotion(std::string_view name) const {
  const auto found = motions.find(name);
  return found != motions.end() ? &found->second : nullptr;
}

}  // namespace qm
