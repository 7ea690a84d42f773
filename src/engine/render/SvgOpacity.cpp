#include "engine/render/SvgMarkup.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "engine/core/Strings.h"
#include "engine/render/SvgCulling.h"

// How the opacity of a shape that is only filled or only stroked is folded into that paint.

namespace qm::svg {
namespace {

/// Shapes that are either filled or stroked: their opacity can be folded into that paint's opacity.
constexpr std::string_view kSimpleShapes[] = {"path", "circle", "ellipse", "rect", "polygon", "polyline"};
/// Where what is drawn depends on the place that refers to it.
constexpr std::string_view kReferencedContainers[] = {"defs", "symbol", "clipPath", "mask", "pattern", "marker"};

template <std::size_t count>
bool Contains(const std::string_view (&names)[count], std::string_view name) {
  return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

/// The value that a node has or inherits, if any.
std::optional<std::string_view> Inherited(pugi::xml_node node, const char* property) {
  for (; node.type() == pugi::node_element; node = node.parent()) {
    if (const pugi::xml_attribute attribute = node.attribute(property)) return std::string_view(attribute.value());
  }
  return std::nullopt;
}

bool Paints(const pugi::xml_node& node, const char* property, std::string_view byDefault) {
  return Trim(Inherited(node, property).value_or(byDefault)) != "none";
}

void CollectWithOpacity(const pugi::xml_node& parent, std::vector<pugi::xml_node>& nodes) {
  for (const pugi::xml_node& child : parent.children()) {
    if (child.attribute("opacity")) nodes.push_back(child);
    CollectWithOpacity(child, nodes);
  }
}

void CollectReferences(const pugi::xml_node& parent, std::set<std::string, std::less<>>& ids) {
  for (const pugi::xml_node& child : parent.children()) {
    for (const pugi::xml_attribute& attribute : child.attributes()) {
      if (const std::string_view target = attribute.value();
          IsLinkAttribute(attribute.name()) && target.starts_with('#'))
        ids.emplace(target.substr(1));
    }
    CollectReferences(child, ids);
  }
}

/// Styles, markers, filters and masks are left alone, as is anything that is drawn where something else refers to it.
bool MayFold(pugi::xml_node shape, const std::set<std::string, std::less<>>& referenced) {
  if (!Contains(kSimpleShapes, shape.name())) return false;
  if (shape.attribute("filter") || shape.attribute("mask")) return false;
  for (pugi::xml_node node = shape; node.type() == pugi::node_element; node = node.parent()) {
    if (Contains(kReferencedContainers, node.name()) || node.attribute("style") ||
        referenced.contains(node.attribute("id").value())) {
      return false;
    }
    for (const char* marker : {"marker", "marker-start", "marker-mid", "marker-end"}) {
      if (node.attribute(marker)) return false;
    }
  }
  return true;
}

}  // namespace

bool FoldShapeOpacity(const pugi::xml_node& root) {
  if (root.find_node([](const pugi::xml_node& node) { return std::string_view(node.name()) == "style"; })) return false;
  std::set<std::string, std::less<>> referenced;
  CollectReferences(root, referenced);
  bool hasChanged = false;
  const auto fold = [&](pugi::xml_node shape) {
    const pugi::xml_attribute opacity = shape.attribute("opacity");
    const std::optional<double> alpha = ParseNumber(opacity.value());
    if (!alpha || !MayFold(shape, referenced)) return;
    const bool isFilled = Paints(shape, "fill", "black");
    if (isFilled && Paints(shape, "stroke", "none")) return;
    const char* paintOpacity = isFilled ? "fill-opacity" : "stroke-opacity";
    const std::optional<double> inherited = ParseNumber(Inherited(shape, paintOpacity).value_or("1"));
    if (!inherited) return;
    if (!shape.attribute(paintOpacity)) shape.append_attribute(paintOpacity);
    shape.attribute(paintOpacity).set_value(*alpha * *inherited);
    shape.remove_attribute(opacity);
    hasChanged = true;
  };
  std::vector<pugi::xml_node> shapes;
  CollectWithOpacity(root, shapes);
  for (const pugi::xml_node& shape : shapes) fold(shape);
  return hasChanged;
}

}  // namespace qm::svg
