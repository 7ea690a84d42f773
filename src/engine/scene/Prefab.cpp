/*
 * Turns template paths into handles and keeps one hidden instance per path for reading values. An
 * unknown path gives an empty handle from `Find` but an error from `FromText`, while `Define`
 * registers its text first. Watches on field settings form a stack here: each remembers the one it
 * covers and restores it on destruction, so they must end in reverse order of creation.
 */
#include "engine/scene/Prefab.h"

#include <fmt/format.h>

#include <map>

#include "engine/core/Assets.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"

namespace qm {
namespace {

const FieldSettingWatch* currentWatch = nullptr;

struct Prototypes final : System {
  std::map<std::string, Ref<Node>> byPath;
};

}  // namespace

FieldSettingWatch::FieldSettingWatch(Report report) : report(std::move(report)), outer(currentWatch) {
  currentWatch = this;
}

FieldSettingWatch::~FieldSettingWatch() { currentWatch = outer; }

const FieldSettingWatch* FieldSettingWatch::Current() { return currentWatch; }

bool Prefab::Exists(std::string_view path) {
  return Blueprint::IsKnown(path) || Assets::Exists(fmt::format("{}.xml", path));
}

Prefab Prefab::Find(std::string_view path) { return Exists(path) ? Prefab(path) : Prefab(); }

Prefab Prefab::FromText(std::string_view path) {
  if (!path.empty() && !Exists(path)) throw ContentError(fmt::format("unknown template \"{}\"", path));
  return Prefab(path);
}

Prefab Prefab::Define(std::string_view path, std::string_view xml) {
  Blueprint::Define(path, xml);
  return Prefab(path);
}

// Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path is the name;
// "ui/Button" gives 2 + 1 = 3 and thus "Button".
std::string_view Prefab::Name() const { return std::string_view(path).substr(path.rfind('/') + 1); }

Node& Prefab::Prototype() const {
  // The reference outlives insertions into the `std::map`, so binding this instance may itself ask
  // for other prototypes.
  Ref<Node>& prototype = World::Get<Prototypes>().byPath[path];
  if (!prototype) prototype = &InstantiateHidden(World::HiddenRoot());
  return *prototype;
}

void Prefab::ThrowMissingComponent(const std::type_info& type) const {
  Blueprint::Of(path).place.Fail(fmt::format("the root has no component {}", NameOfType(type)));
}

}  // namespace qm
