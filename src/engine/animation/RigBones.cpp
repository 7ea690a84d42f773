#include "engine/animation/Rig.h"

#include "engine/core/Strings.h"
#include "engine/core/Xml.h"

// A rig's bones, and the groups of them that poses name, as the entries of its file give them.
namespace qm {

struct RigBoneAttributes {
  std::string name;
  std::string parent;
  float sway = 0;
  float steady = 0;
  FIELDS(name, parent, sway, steady)
};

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
