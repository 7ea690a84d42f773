/*
 * Loads each rig once by name, and looks up its bones, groups and motions.
 */
#include "engine/animation/Rig.h"

namespace qm {

const Rig& Rig::Load(std::string_view name) {
  static std::map<std::string, Rig, std::less<>> loaded;
  if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
  // Filled before it enters the map, so a read that throws leaves no half-made rig behind.
  Rig rig;
  rig.Read(name);
  return loaded.emplace(name, std::move(rig)).first->second;
}

// Returns a copy, as the default for an unknown name is a temporary.
Rig::Bone Rig::BoneNamed(std::string_view name) const {
  const auto found = bones.find(name);
  return found != bones.end() ? found->second : Bone();
}

const std::vector<std::string>* Rig::FindGroup(std::string_view name) const {
  const auto found = groups.find(name);
  return found != groups.end() ? &found->second : nullptr;
}

const Motion* Rig::FindMotion(std::string_view name) const {
  const auto found = motions.find(name);
  return found != motions.end() ? &found->second : nullptr;
}

}  // namespace qm
