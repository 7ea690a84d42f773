/*
 * Keeps what is known of each registered class in two maps, filled by Add. Find looks a class up
 * by name and answers null for an unknown one, while Of looks it up by type and treats a missing
 * entry as a programming error.
 */
#include "engine/core/Fields.h"

#include <fmt/format.h>

#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Errors.h"
#include "engine/core/Object.h"

// The registry of the classes that `REGISTER` names, by name and by type.
namespace qm {
namespace {

struct Registry {
  // The keys only view the names, whose characters must live as long as the registry.
  std::unordered_map<std::string_view, ClassInfo> byName;
  std::unordered_map<std::type_index, ClassInfo> byType;
};

Registry& GetRegistry() {
  // Built on first use, so Add works during static initialization, whatever order the files are
  // initialized in.
  static Registry registry;
  return registry;
}

}  // namespace

bool ClassInfo::Add(const ClassInfo& info) {
  GetRegistry().byType.emplace(*info.type, info);
  // An existing entry stays as it is: the first class to take a name keeps it.
  const bool isNew = GetRegistry().byName.emplace(info.name, info).second;
  if (!isNew) ReportError(fmt::format("The class {} is registered twice.", info.name));
  return isNew;
}

const ClassInfo* ClassInfo::Find(std::string_view name) {
  const auto found = GetRegistry().byName.find(name);
  return found == GetRegistry().byName.end() ? nullptr : &found->second;
}

const ClassInfo& ClassInfo::Of(const std::type_info& type) {
  const auto found = GetRegistry().byType.find(type);
  if (found == GetRegistry().byType.end())
    throw std::logic_error(fmt::format("REGISTER({}) is missing.", NameOfType(type)));
  return found->second;
}

}  // namespace qm
