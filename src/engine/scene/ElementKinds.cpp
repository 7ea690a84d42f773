#include "engine/scene/Markup.h"

#include <fmt/format.h>

#include <string_view>
#include <vector>

#include "engine/core/Errors.h"

// The elements that are registered, each with the components that a plain element of its tag is made with.
namespace qm::markup {
namespace {

ByName<std::vector<ClassInfo>>& ElementKinds() {
  static ByName<std::vector<ClassInfo>> kinds = {{"node", {}}};
  return kinds;
}

}  // namespace

const std::vector<ClassInfo>* FindElementKind(std::string_view tag) {
  const auto kind = ElementKinds().find(tag);
  return kind == ElementKinds().end() ? nullptr : &kind->second;
}

}  // namespace qm::markup

namespace qm {

bool AddElementKind(std::string_view tag, std::vector<ClassInfo> components) {
  const bool isNew = markup::ElementKinds().emplace(tag, std::move(components)).second;
  if (!isNew) ReportError(fmt::format("The element <{}> is registered twice.", tag));
  return isNew;
}

}  // namespace qm
