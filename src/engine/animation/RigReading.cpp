#include "engine/animation/Rig.h"

#include "engine/core/Xml.h"

// A rig's file, read entry by entry over the rig that it extends.
namespace qm {

struct RigAttributes {
  std::string extends;
  std::optional<std::string> attack;
  std::optional<float> shadow, lift;
  FIELDS(extends, attack, shadow, lift)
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

}  // namespace qm
