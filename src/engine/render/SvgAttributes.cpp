#include "engine/render/SvgMarkup.h"

// The attributes that the painter keeps of a document's markup, by name: the root's own, and each element's pivot by
// its id.

namespace qm::svg {

void CollectAttributes(const pugi::xml_node& node, Attributes& attributes) {
  for (const pugi::xml_attribute& attribute : node.attributes()) attributes[attribute.name()] = attribute.value();
}

const std::string* Find(const Attributes& attributes, std::string_view name) {
  const auto found = attributes.find(name);
  return found != attributes.end() ? &found->second : nullptr;
}

std::string_view ValueOf(const Attributes& attributes, std::string_view name) {
  const std::string* value = Find(attributes, name);
  return value ? std::string_view(*value) : std::string_view();
}

void CollectPivots(const pugi::xml_node& parent, Attributes& pivotsById) {
  for (const pugi::xml_node& child : parent.children()) {
    if (const auto id = child.attribute("id")) pivotsById[id.value()] = child.attribute("data-pivot").value();
    CollectPivots(child, pivotsById);
  }
}

}  // namespace qm::svg
