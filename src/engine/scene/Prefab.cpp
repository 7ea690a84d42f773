#include "engine/scene/Prefab.h"

#include <fmt/format.h>

#include <cstdint>
#include <map>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Assets.h"
#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"

namespace qm {
namespace {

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
                            bool wantsAll, bool mayClimb) const {
    std::vector<size_t> matches;
    for (size_t scope = from;; scope = entries[scope].parent) {
      matches = path == "." ? std::vector{from} : Named(scope, path, /*includesScope=*/mayClimb);
      std::erase_if(matches, [&](size_t index) { return !AcceptedOn(index, accepts); });
      if (!matches.empty() || !mayClimb || scope == 0) break;
    }
    const auto isForeign = [&](size_t index) { return !entries[index].name || entries[index].name->file != ownFile; };
    if (!AllOf(matches, isForeign)) std::erase_if(matches, isForeign);
    if (!wantsAll && matches.size() > 1)
      matches = {std::ranges::min(matches, {}, [this](size_t index) { return entries[index].level; })};
    return Mapped(matches, [&](size_t index) { return AcceptedOn(index, accepts); });
  }

  std::vector<Entry> entries;

 private:
  static bool IsNamed(const Entry& entry, std::string_view pattern) {
    if (!entry.name) return false;
    const std::string_view name = entry.nameText;
    return pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1)) : name == pattern;
  }

  std::vector<size_t> Named(size_t scope, std::string_view path, bool includesScope) const {
    const size_t slash = path.find('/');
    std::vector<size_t> matches;
    for (size_t index = includesScope ? scope : scope + 1; index < entries[scope].end; ++index) {
      if (!IsNamed(entries[index], path.substr(0, slash))) continue;
      Append(matches,
             slash == std::string_view::npos ? std::vector{index} : Named(index, path.substr(slash + 1), false));
    }
    return matches;
  }

  Object* AcceptedOn(size_t index, FieldReader::Accepts accepts) const {
    Node& node = *entries[index].node;
    if (accepts(node)) return &node;
    const auto* component = FindIf(node.Components(), [accepts](const auto& each) { return accepts(*each); });
    return component ? component->get() : nullptr;
  }
};

class TemplateReader final : public FieldReader {
 public:
  /// How a reference got its name, which decides where it is looked for and whether it must be found.
  enum class Naming { Written, FieldName, OptionalFieldName };

  TemplateReader(const Instance& instance, size_t index, std::string_view file, Naming naming)
      : FieldReader(Mode::Template, file), instance(instance), index(index), file(file), naming(naming) {}

  std::vector<Object*> FindObjects(const Json& name, Accepts accepts, bool wantsAll) const override {
    if (Text(name).empty()) return {};
    std::vector<Object*> found = instance.Find(index, Text(name), file, accepts, wantsAll, naming == Naming::Written);
    if (found.empty() && naming != Naming::OptionalFieldName)
      Fail(name, fmt::format("there is no fitting node {} to bind", name.Dump()));
    return found;
  }

 private:
  const Instance& instance;
  size_t index;
  std::string_view file;
  Naming naming;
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

/// Where a field lies in each object of its class.
struct FieldPlace {
  std::string_view name;
  std::ptrdiff_t offset;
  const Codec* codec;
  /// The bit that stands for its name in a `NameFilter`.
  std::uint64_t nameBit;
  /// It binds a node of its name when no attribute names it.
  bool binds;
};

/// The fields that a class lists, found once for each class, so that binding goes straight to those that an attribute
/// or a reference needs rather than listing every field of every component and asking of each.
class FieldPlaces final : public FieldVisitor {
 public:
  /// Empty if a field lies outside the object, as a static one would.
  static const std::vector<FieldPlace>& Of(const ClassInfo& type, Polymorphic& record) {
    thread_local std::unordered_map<const std::type_info*, std::vector<FieldPlace>> known;
    const auto [found, isNew] = known.try_emplace(type.type);
    if (isNew) {
      FieldPlaces lister(record);
      type.listFields(record, lister);
      if (!lister.liesOutside) found->second = std::move(lister.places);
    }
    return found->second;
  }

  static char* Start(Polymorphic& record) { return reinterpret_cast<char*>(&record); }

 private:
  /// Far more than any component takes.
  static constexpr std::ptrdiff_t kMostOffset = std::ptrdiff_t{1} << 20;

  explicit FieldPlaces(Polymorphic& record) : start(Start(record)) {}

  void Visit(std::string_view name, Field field) override {
    const std::ptrdiff_t offset = static_cast<char*>(field.address) - start;
    liesOutside |= offset < 0 || offset >= kMostOffset;
    places.push_back({name, offset, field.codec, NameFilter::Bit(name), field.codec->binding != Codec::Binding::None});
  }

  char* start;
  std::vector<FieldPlace> places;
  bool liesOutside = false;
};

/// Hands one element's attributes to the fields of its node and components.
class ElementBinder final : public FieldVisitor {
 public:
  ElementBinder(const Instance& instance, size_t index)
      : instance(instance),
        index(index),
        blueprint(*instance.entries[index].blueprint),
        sharedNames(blueprint.attributes),
        names(sharedNames) {}

  NodeSettings ReadSettings() {
    NodeSettings settings;
    settings.ListFields(*this);
    return settings;
  }

  void Bind(Component& component, const Blueprint::Part& description) {
    part = &description;
    names = sharedNames;
    names.Add(part->attributes);
    Polymorphic& record = component;
    const std::vector<FieldPlace>& places = FieldPlaces::Of(*part->type, record);
    if (places.empty()) {
      part->type->listFields(record, *this);
    } else {
      // A field that no attribute names and that binds nothing is left as its class made it.
      char* const start = FieldPlaces::Start(record);
      for (const FieldPlace& place : places) {
        if (place.binds || names.MayHoldBit(place.nameBit)) Visit(place.name, {start + place.offset, place.codec});
      }
    }
    FailOnUnused(part->attributes);
  }

  void FailOnUnused(const std::vector<Attribute>& attributes) const {
    for (const Attribute& attribute : attributes) {
      if (!Contains(used, &attribute)) attribute.Place().Fail(fmt::format("unknown attribute \"{}\"", attribute.name));
    }
  }

 private:
  using Naming = TemplateReader::Naming;

  void Visit(std::string_view name, Field field) override {
    const bool isNamed = names.MayHold(name);
    const Attribute* shared = isNamed ? blueprint.Find(name) : nullptr;
    const Attribute* own = isNamed ? OwnAttribute(name) : nullptr;
    if (shared) used.push_back(shared);
    if (own) used.push_back(own);
    if (const Attribute* attribute = own && !OverridesFromOutside(shared) ? own : shared) {
      const FieldSettingWatch* watch =
          part && field.codec->binding == Codec::Binding::None ? FieldSettingWatch::Current() : nullptr;
      // A component is bound as soon as it is made, so the field still holds its class's value.
      const Json classValue = watch ? field.codec->write(field.address) : Json();
      Read(field, attribute->value, attribute->file, Naming::Written);
      if (watch) {
        watch->Tell({*attribute, NameOfType(*part->type->type), name, classValue, field.codec->write(field.address),
                     attribute->replacesAnother || (own && shared)});
      }
    } else if (field.codec->binding != Codec::Binding::None) {
      Json fieldName = name;
      fieldName.SetLine(part->place.line);
      Read(field, fieldName, part->place.file,
           field.codec->binding == Codec::Binding::Required ? Naming::FieldName : Naming::OptionalFieldName);
    }
  }

  /// The one meant for the component being bound alone.
  const Attribute* OwnAttribute(std::string_view name) const {
    return part ? FindIf(part->attributes, [name](const Attribute& each) { return each.name == name; }) : nullptr;
  }

  /// Whoever uses a template can override on its root what the template gave to one of the root's components.
  bool OverridesFromOutside(const Attribute* shared) const {
    return shared && shared->file != part->place.file && shared->file == blueprint.place.file;
  }

  void Read(Field field, const Json& value, std::string_view file, Naming naming) const {
    field.codec->read(field.address, value, TemplateReader(instance, index, file, naming));
  }

  const Instance& instance;
  size_t index;
  const Blueprint& blueprint;
  const Blueprint::Part* part = nullptr;
  /// Those of the element, and with them those of the component being bound.
  NameFilter sharedNames;
  NameFilter names;
  std::vector<const Attribute*> used;
};

const FieldSettingWatch* currentWatch = nullptr;

struct Prototypes final : System {
  std::map<std::string, Ref<Node>> byPath;
};

}  // namespace

/// Makes all nodes and components first, so that any field can then refer to any of them.
class PrefabBuilder {
 public:
  PrefabBuilder(const Prefab& prefab, Node* parent) {
    if (!prefab) throw std::logic_error("Instantiated an empty Prefab.");
    const Blueprint& blueprint = Blueprint::Of(prefab.Path());
    try {
      Create(blueprint, parent ? *parent : World::SceneRoot(), 0, 0);
      for (size_t index = 0; index < instance.entries.size(); ++index) Bind(index);
      if (Root().Name().empty()) Root().SetName(std::string(prefab.Name()));
      NotifyBound();
    } catch (...) {
      if (!instance.entries.empty()) Root().DestroyNow();
      throw;
    }
  }

  Node& Root() const { return *instance.entries.front().node; }
  bool IsRootHidden() const { return isRootHidden; }

 private:
  void Create(const Blueprint& blueprint, Node& parent, size_t parentIndex, int level) {
    const size_t index = instance.entries.size();
    Node& node = Node::CreateHidden("", parent);
    const Attribute* name = blueprint.Find("name");
    instance.entries.push_back(
        {&node, &blueprint, name, name ? std::string_view(name->value.AsString()) : "", parentIndex, 0, level});
    for (const Blueprint::Part& part : blueprint.components) {
      std::unique_ptr<Polymorphic> made = part.type->create();
      if (!dynamic_cast<Component*>(made.get())) part.place.Fail(fmt::format("{} is not a component", part.type->name));
      node.Attach(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
    }
    for (const Blueprint& child : blueprint.children) Create(child, node, index, level + 1);
    instance.entries[index].end = instance.entries.size();
  }

  void Bind(size_t index) {
    Node& node = *instance.entries[index].node;
    const Blueprint& blueprint = *instance.entries[index].blueprint;
    ElementBinder binder(instance, index);
    NodeSettings settings = binder.ReadSettings();
    node.SetName(std::move(settings.name));
    node.SetTag(std::move(settings.tag));
    node.SetLocalPosition(settings.position);
    node.SetLocalScale(settings.scale);
    node.SetLocalRotation(settings.rotation);
    node.SetLocalDepth(settings.depth);
    if (index == 0) {
      isRootHidden = settings.hidden;
    } else {
      node.isActiveSelf = !settings.hidden;
    }
    for (size_t part = 0; part < blueprint.components.size(); ++part)
      binder.Bind(*node.Components()[part], blueprint.components[part]);
    binder.FailOnUnused(blueprint.attributes);
  }

  void NotifyBound(size_t index = 0) {
    const Instance::Entry& entry = instance.entries[index];
    for (size_t child = index + 1; child < entry.end; child = instance.entries[child].end) NotifyBound(child);
    try {
      for (size_t part = 0; part < entry.blueprint->components.size(); ++part) entry.node->Components()[part]->OnBind();
    } catch (const ContentError& error) {
      if (error.NamesItsPlace()) throw;
      entry.blueprint->place.Fail(error.what());
    }
  }

  Instance instance;
  bool isRootHidden = false;
};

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

std::string_view Prefab::Name() const { return std::string_view(path).substr(path.rfind('/') + 1); }

Node& Prefab::Instantiate(NodeArgument parent) const {
  const PrefabBuilder builder(*this, parent.Get());
  builder.Root().SetActive(!builder.IsRootHidden());
  return builder.Root();
}

Node& Prefab::InstantiateHidden(NodeArgument parent) const { return PrefabBuilder(*this, parent.Get()).Root(); }

Node& Prefab::Prototype() const {
  Ref<Node>& prototype = World::Get<Prototypes>().byPath[path];
  if (!prototype) prototype = &InstantiateHidden(World::HiddenRoot());
  return *prototype;
}

void Prefab::ThrowMissingComponent(const std::type_info& type) const {
  Blueprint::Of(path).place.Fail(fmt::format("the root has no component {}", NameOfType(type)));
}

}  // namespace qm
