#include "engine/animation/Rig.h"

#include "engine/core/Xml.h"

// The motions of a rig's file, and the waves that go on through every clip.
namespace qm {

struct MotionAttributes {
  std::string name;
  float length = 1;
  FIELDS(name, length)
};

void Rig::AddMovement(const XmlElement& element) {
  if (element.tag != "motion") return waves.push_back(Motion::Wave::Read(element));
  const auto attributes = element.Read<MotionAttributes>();
  Motion& motion = motions[attributes.name] = {.length = attributes.length};
  motion.ReadChildren(element);
}

}  // namespace qm
