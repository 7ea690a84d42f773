/*
 * Walks the tree once on construction and fills three tables: the first node under each id, the
 * ids met again, and the ids that links and `url(#...)` name. The lookups only read them.
 */
#include "engine/render/SvgReferences.h"

#include "engine/core/Strings.h"
#include "engine/render/SvgCulling.h"

namespace qm::culling {

References::References(const pugi::xml_node& root) { Index(root); }

References::~References() = default;

pugi::xml_node References::Target(std::string_view id) const {
  const auto target = byId.find(id);
  if (target == byId.end() || twice.contains(target->first)) return {};
  return target->second;
}

bool References::IsReferenced(const pugi::xml_node& node) const {
  const char* id = node.attribute("id").value();
  return *id && referenced.contains(std::string_view(id));
}

void References::Index(const pugi::xml_node& node) {
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() != pugi::node_element) continue;
    // `emplace` keeps the first node and reports failure for a repeated id, which is how the id
    // gets into `twice`.
    if (const char* id = child.attribute("id").value(); *id && !byId.emplace(id, child).second) twice.emplace(id);
    for (const pugi::xml_attribute& attribute : child.attributes()) {
      const std::string_view value = attribute.value();
      const std::string_view name = attribute.name();
      if (IsLinkAttribute(name) && value.starts_with('#')) referenced.emplace(value.substr(1));
      for (std::size_t at = value.find("url(#"); at != std::string_view::npos; at = value.find("url(#", at + 1)) {
        const std::size_t end = value.find(')', at);
        // In `url(#a)`, `at` is 0 and `end` is 6, so 6 - 0 - 5 = 1 character is taken; without a
        // closing bracket, `npos` takes the rest.
        referenced.emplace(Trim(value.substr(at + 5, end == std::string_view::npos ? end : end - at - 5)));
      }
    }
    Index(child);
  }
}

}  // namespace qm::culling
