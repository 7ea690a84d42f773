#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/scene/Component.h"

/// Lets templates write `<tag>` for a node with these components: `REGISTER_ELEMENT(text, Widget, Text)`.
#define REGISTER_ELEMENT(tag, ...) \
  [[maybe_unused]] static const bool kIsRegisteredElement_##tag = ::qm::RegisterElement<__VA_ARGS__>(#tag);

namespace qm {

/// An XML template of a tree of nodes, by its path below the resource root without ".xml". See docs/templates.md.
/// It is a light handle, and can be a field. A fault in the file is a `ContentError` that names file and line.
class Prefab {
 public:
  Prefab() = default;
  explicit Prefab(std::string_view path) : path(path) {}
  static bool Exists(std::string_view path);
  /// Empty if there is no such template.
  static Prefab Find(std::string_view path);
  /// The empty text gives an empty handle; a missing template is an error.
  static Prefab FromText(std::string_view path);
  /// For tests and tools: makes `path` name this text instead of a file.
  static Prefab Define(std::string_view path, std::string_view xml);

  explicit operator bool() const { return !path.empty(); }
  const std::string& Path() const { return path; }
  /// The last part of the path.
  std::string_view Name() const;
  std::string ToText() const { return path; }
  bool operator==(const Prefab&) const = default;

  /// Without a parent, the instance stands at the top of the current scene.
  Node& Instantiate(NodeArgument parent = nullptr) const;
  /// Bound, but not created until it is shown, so that the caller can set it up first.
  Node& InstantiateHidden(NodeArgument parent = nullptr) const;
  /// One shared instance that is never shown, for reading the template's values.
  Node& Prototype() const;

  /// The root's component of that class, which must be there.
  template <class T>
  T& Instantiate(NodeArgument parent = nullptr) const {
    return ComponentOf<T>(Instantiate(parent));
  }
  template <class T>
  T& InstantiateHidden(NodeArgument parent = nullptr) const {
    return ComponentOf<T>(InstantiateHidden(parent));
  }
  template <class T>
  const T& Prototype() const {
    return ComponentOf<T>(Prototype());
  }

 private:
  template <class T>
  T& ComponentOf(Node& root) const {
    T* component = root.Get<T>();
    if (!component) ThrowMissingComponent(typeid(T));
    return *component;
  }
  [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;

  std::string path;
};

bool AddElementKind(std::string_view tag, std::vector<ClassInfo> components);

template <class... Components>
bool RegisterElement(std::string_view tag) {
  return AddElementKind(tag, {DescribeClass<Components>(tag)...});
}

}  // namespace qm
