#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/scene/Blueprint.h"

namespace qm {

class Component;
class Node;

// How an instance of a template takes the values of its elements' attributes: each attribute reaches a field of the
// element's node or of one of its components, and each reference is bound to the nodes that its name reaches.

/// The attributes that every element takes.
struct NodeSettings {
  std::string name;
  std::string tag;
  bool hidden = false;
  Vec2 position{0, 0};
  Vec2 scale{1, 1};
  float rotation = 0;
  float depth = 0;
  FIELDS(name, tag, hidden, position, scale, rotation, depth)
};

/// The nodes of one instance in document order, so that a node's descendants follow it without a gap.
class Instance {
 public:
  struct Entry {
    Node* node;
    const Blueprint* blueprint;
    const Attribute* name;
    /// The text of `name`, empty without one.
    std::string_view nameText;
    size_t parent;
    size_t end;
    int level;
  };

  /// Looks below `from`, then (if `mayClimb`) below each of its ancestors in turn.
  std::vector<Object*> Find(size_t from, std::string_view path, std::string_view ownFile, FieldReader::Accepts accepts,
                            bool wantsAll, bool mayClimb) const;

  std::vector<Entry> entries;

 private:
  static bool IsNamed(const Entry& entry, std::string_view pattern);
  std::vector<size_t> Named(size_t scope, std::string_view path, bool includesScope) const;
  Object* AcceptedOn(size_t index, FieldReader::Accepts accepts) const;
};

/// Names, with false positives: most fields that a component lists are named by none of an element's few attributes,
/// and this tells most of them apart without comparing names.
class NameFilter {
 public:
  explicit NameFilter(const std::vector<Attribute>& attributes) { Add(attributes); }
  void Add(const std::vector<Attribute>& attributes) {
    for (const Attribute& attribute : attributes) bits |= Bit(attribute.name);
  }
  bool MayHold(std::string_view name) const { return MayHoldBit(Bit(name)); }
  bool MayHoldBit(std::uint64_t bit) const { return (bits & bit) != 0; }

  /// The one that stands for the name.
  static std::uint64_t Bit(std::string_view name) {
    if (name.empty()) return 1;
    const std::size_t first = static_cast<unsigned char>(name.front());
    const std::size_t last = static_cast<unsigned char>(name.back());
    return std::uint64_t{1} << ((name.size() * 7 + first * 3 + last) % 64);
  }

 private:
  std::uint64_t bits = 0;
};

/// Hands one element's attributes to the fields of its node and components.
class ElementBinder final : public FieldVisitor {
 public:
  /// How a reference got its name, which decides where it is looked for and whether it must be found.
  enum class Naming { Written, FieldName, OptionalFieldName };

  ElementBinder(const Instance& instance, size_t index);

  NodeSettings ReadSettings();
  void Bind(Component& component, const Blueprint::Part& description);
  void FailOnUnused(const std::vector<Attribute>& attributes) const;

 private:
  void Visit(std::string_view name, Field field) override;
  /// The one meant for the component being bound alone.
  const Attribute* OwnAttribute(std::string_view name) const;
  /// Whoever uses a template can override on its root what the template gave to one of the root's components.
  bool OverridesFromOutside(const Attribute* shared) const;
  void Read(Field field, const Json& value, std::string_view file, Naming naming) const;

  const Instance& instance;
  size_t index;
  const Blueprint& blueprint;
  const Blueprint::Part* part = nullptr;
  /// Those of the element, and with them those of the component being bound.
  NameFilter sharedNames;
  NameFilter names;
  std::vector<const Attribute*> used;
};

}  // namespace qm
