#include "engine/scene/Blueprint.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "engine/scene/Markup.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/TemplateParameters.h"

namespace qm {

using namespace markup;

namespace {

struct ChildPlace {
  Blueprint* parent;
  size_t index;

  auto Iterator() const { return parent->children.begin() + static_cast<ptrdiff_t>(index); }
};

/// The nearest descendant that matches.
template <class Predicate>
std::optional<ChildPlace> FindBelow(Blueprint& root, Predicate matches) {
  std::vector<Blueprint*> queue = {&root};
  for (size_t next = 0; next < queue.size(); ++next) {
    Blueprint* const parent = queue[next];
    for (size_t index = 0; index < parent->children.size(); ++index) {
      if (matches(parent->children[index])) return ChildPlace{parent, index};
      queue.push_back(&parent->children[index]);
    }
  }
  return std::nullopt;
}

std::optional<ChildPlace> FindSlot(Blueprint& root, int slot) {
  if (slot == 0) return std::nullopt;
  return FindBelow(root, [slot](const Blueprint& entry) { return entry.slotMarker == slot; });
}

ChildPlace FindNamed(Blueprint& root, const Attribute& path) {
  std::optional<ChildPlace> found;
  for (const std::string_view name : Split(path.value.AsString(), "/")) {
    found = FindBelow(found ? *found->Iterator() : root, [name](const Blueprint& entry) {
      const Attribute* own = entry.Find("name");
      return own && own->value.AsString() == name;
    });
    if (!found) break;
  }
  if (!found) path.Place().Fail(fmt::format("there is no node {}", path.value.Dump()));
  return *found;
}

void AddComponent(Blueprint& blueprint, std::string_view className, SourcePlace place, Attributes attributes) {
  const ClassInfo* type = ClassInfo::Find(className);
  if (!type) place.Fail(fmt::format("unknown component \"{}\"", className));
  Blueprint::Part* part =
      FindIf(blueprint.components, [type](const Blueprint::Part& other) { return *other.type->type == *type->type; });
  if (!part) part = &blueprint.components.emplace_back(type, place);
  Override(part->attributes, std::move(attributes));
}

/// What a definition expands to when it is given nothing but a name.
struct UseGivenOnlyAName {
  const Markup* definition;
  Blueprint expanded;
};

std::vector<UseGivenOnlyAName>& UsesGivenOnlyAName() {
  static std::vector<UseGivenOnlyAName> expansions;
  return expansions;
}

/// Resolves one use of a template or theme definition, with the values of its parameters.
class Expansion {
 public:
  static Blueprint Expand(const Markup& definition, Attributes given, const Expansion* user) {
    Expansion expansion(definition, given, user);
    Blueprint blueprint = expansion.Resolve(definition, std::move(given));
    if (expansion.hasMadeSlot && FindSlot(blueprint, expansion.slot)) blueprint.openSlot = expansion.slot;
    return blueprint;
  }

 private:
  Expansion(const Markup& definition, Attributes& given, const Expansion* user)
      : definition(definition), user(user), parameters(definition, given), slot(NewSlot()) {}

  /// Each expansion's slot has a number of its own.
  static int NewSlot() {
    static int lastSlot = 0;
    return ++lastSlot;
  }

  /// A copy's slots are numbered anew, as a use resolved anew would number them, so that children meant for its slot
  /// never land in that of another copy that lies inside it.
  /// `renumbered` pairs each old number with its new one, of which a copy has few.
  static void NumberSlotsAnew(Blueprint& blueprint, std::vector<std::pair<int, int>>& renumbered) {
    const auto renumber = [&renumbered](int& number) {
      if (number == 0) return;
      auto* found = FindIf(renumbered, [number](const std::pair<int, int>& pair) { return pair.first == number; });
      if (!found) found = &renumbered.emplace_back(number, NewSlot());
      number = found->second;
    };
    renumber(blueprint.slotMarker);
    renumber(blueprint.openSlot);
    for (Blueprint& child : blueprint.children) NumberSlotsAnew(child, renumbered);
  }

  bool IsExpanding(const Markup* markup) const { return markup == &definition || (user && user->IsExpanding(markup)); }

  /// The template or theme entry that the element stands for; null for a plain element.
  const Markup* FindDefinition(const Markup& markup, Attributes& attributes) const {
    if (markup.tag == "use") {
      const Attribute path = TakeRequired(attributes, "template", markup);
      if (!Prefab::Exists(path.value.AsString()))
        path.Place().Fail(fmt::format("unknown template {}", path.value.Dump()));
      const Markup* used = &TemplateFile(path.value.AsString());
      if (IsExpanding(used)) path.Place().Fail("this template uses itself");
      return used;
    }
    if (const Attribute* style = FindAttribute(attributes, "style")) {
      if (const Markup* styled = FindInTheme(markup.tag + "." + style->value.AsString());
          styled && !IsExpanding(styled)) {
        Take(attributes, "style");
        return styled;
      }
    }
    const Markup* themed = FindInTheme(markup.tag);
    return themed && !IsExpanding(themed) ? themed : nullptr;
  }

  static Blueprint MakePlain(const Markup& markup, Attributes attributes) {
    const std::vector<ClassInfo>* kind = FindElementKind(markup.tag);
    if (!kind) markup.place.Fail(fmt::format("unknown element <{}>", markup.tag));
    if (const Attribute* style = FindAttribute(attributes, "style")) {
      style->Place().Fail(fmt::format("unknown style {} for <{}>", style->value.Dump(), markup.tag));
    }
    Blueprint blueprint{markup.place, std::move(attributes)};
    for (const ClassInfo& type : *kind) blueprint.components.emplace_back(&type, markup.place);
    return blueprint;
  }

  Blueprint Resolve(const Markup& markup, Attributes overrides) const {
    Attributes attributes = parameters.FillIn(markup);
    Override(attributes, std::move(overrides));
    const Markup* used = FindDefinition(markup, attributes);
    Blueprint blueprint = used ? ExpandUsed(*used, std::move(attributes)) : MakePlain(markup, std::move(attributes));
    blueprint.place = markup.place;
    AddChildren(blueprint, markup);
    return blueprint;
  }

  /// Expands the definition that an element stands for. An element that gives it nothing but a name, as each of a row
  /// of cells does, gets the same nodes as every other such use but for its name, so they are resolved once and copied.
  Blueprint ExpandUsed(const Markup& used, Attributes given) const {
    const bool givesOnlyAName = given.empty() || (given.size() == 1 && given.front().name == "name");
    if (!givesOnlyAName) return Expand(used, std::move(given), this);
    const UseGivenOnlyAName* found =
        FindIf(UsesGivenOnlyAName(), [&used](const UseGivenOnlyAName& use) { return use.definition == &used; });
    if (!found) {
      const int namesTakenBefore = TemplateParameters::NamesTaken();
      Blueprint expanded = Expand(used, {}, this);
      // A definition that takes a name as a parameter makes other nodes for each name.
      if (TemplateParameters::NamesTaken() != namesTakenBefore) return Expand(used, std::move(given), this);
      found = &UsesGivenOnlyAName().emplace_back(&used, std::move(expanded));
    }
    Blueprint blueprint = found->expanded;
    std::vector<std::pair<int, int>> renumbered;
    NumberSlotsAnew(blueprint, renumbered);
    Override(blueprint.attributes, std::move(given));
    return blueprint;
  }

  void AddChildren(Blueprint& blueprint, const Markup& markup) const {
    for (const Markup& child : markup.children) {
      if (!parameters.MeetsConditions(child)) continue;
      const bool isDirective = child.tag == "component" || child.tag == "set" || child.tag == "remove";
      Attributes attributes = isDirective ? parameters.FillIn(child) : Attributes();
      if (child.tag == "component") {
        const Attribute type = TakeRequired(attributes, "type", child);
        AddComponent(blueprint, type.value.AsString(), child.place, std::move(attributes));
      } else if (child.tag == "set") {
        Blueprint& target = *FindNamed(blueprint, TakeRequired(attributes, "node", child)).Iterator();
        Override(target.attributes, std::move(attributes));
        AddChildren(target, child);
      } else if (child.tag == "remove") {
        const ChildPlace target = FindNamed(blueprint, TakeRequired(attributes, "node", child));
        target.parent->children.erase(target.Iterator());
      } else {
        if (child.tag == "slot") hasMadeSlot = true;
        Blueprint added = child.tag == "slot" ? Blueprint{.slotMarker = slot} : Resolve(child, {});
        const ChildPlace target =
            FindSlot(blueprint, blueprint.openSlot).value_or(ChildPlace{&blueprint, blueprint.children.size()});
        target.parent->children.insert(target.Iterator(), std::move(added));
      }
    }
  }

  const Markup& definition;
  const Expansion* user;
  TemplateParameters parameters;
  int slot;
  /// Whether the template holds a `<slot/>`, without which there is none to look for.
  mutable bool hasMadeSlot = false;
};

/// Drops the slot markers, and turns `component` attributes into components now that nothing can override them.
void Finish(Blueprint& blueprint) {
  if (const std::optional<Attribute> named = Take(blueprint.attributes, "component")) {
    for (const std::string_view className : Split(named->value.AsString(), " ,"))
      AddComponent(blueprint, className, named->Place(), {});
  }
  std::erase_if(blueprint.children, [](const Blueprint& child) { return child.slotMarker != 0; });
  for (Blueprint& child : blueprint.children) Finish(child);
}

ByName<Blueprint>& Resolved() {
  static ByName<Blueprint> blueprints;
  return blueprints;
}

}  // namespace

const Blueprint& Blueprint::Of(std::string_view path) {
  if (const auto found = Resolved().find(path); found != Resolved().end()) return found->second;
  Blueprint blueprint = Expansion::Expand(TemplateFile(path), {}, nullptr);
  Finish(blueprint);
  return Resolved().emplace(path, std::move(blueprint)).first->second;
}

bool Blueprint::IsKnown(std::string_view path) { return HasTemplateFile(path); }

void Blueprint::Define(std::string_view path, std::string_view xml) {
  SetTemplateFile(path, xml);
  Resolved().erase(std::string(path));
  UsesGivenOnlyAName().clear();
}

const Attribute* Blueprint::Find(std::string_view name) const { return FindAttribute(attributes, name); }

}  // namespace qm
