/*
 * Resolves templates on first request and keeps each result by its path. `Of` expands the file,
 * finishes the tree and stores it; `Define` replaces the text and drops the stored result, so that
 * the next `Of` expands it anew. References that `Of` gave for that path end there.
 */
#include "engine/scene/Blueprint.h"

#include <algorithm>
#include <map>

#include "engine/core/Strings.h"
#include "engine/scene/TemplateExpansion.h"

namespace qm {

using namespace markup;

namespace {

/// Drops the slot markers, and turns `component` attributes into components now that nothing can override them.
void Finish(Blueprint& blueprint) {
  if (const std::optional<Attribute> named = Take(blueprint.attributes, "component")) {
    for (const std::string_view className : Split(named->value.AsString(), " ,"))
      AddComponent(blueprint, className, named->Place(), {});
  }
  // Markers go before the descent, so `Finish` runs only on real nodes.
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
  // Nothing is stored until expansion and finishing are through, so a template that throws leaves
  // no half-made entry and is tried again next time.
  Blueprint blueprint = Expansion::Expand(TemplateFile(path), {}, nullptr);
  Finish(blueprint);
  return Resolved().emplace(path, std::move(blueprint)).first->second;
}

bool Blueprint::IsKnown(std::string_view path) { return HasTemplateFile(path); }

void Blueprint::Define(std::string_view path, std::string_view xml) {
  SetTemplateFile(path, xml);
  Resolved().erase(std::string(path));
  Expansion::ForgetUsesGivenOnlyAName();
}

Json AttributeValue::AsJson() const {
  Json json(AsString());
  json.SetLine(line);
  return json;
}

const Attribute* Blueprint::Find(std::string_view name) const { return FindAttribute(attributes, name); }

}  // namespace qm
