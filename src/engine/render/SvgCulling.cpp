#include "engine/render/SvgCulling.h"

#include <algorithm>
#include <cctype>
#include <numbers>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Strings.h"
#include "engine/render/SvgOutline.h"
#include "engine/render/SvgReferences.h"

namespace qm {
// Named apart from the other files that a unity build compiles with this one.
namespace culling {
namespace {

/// Elements whose content is drawn only where something refers to it, or not at all.
constexpr std::string_view kNotDrawnInPlace[] = {"defs",     "symbol", "clipPath", "mask",           "pattern",
                                                 "marker",   "filter", "style",    "linearGradient", "radialGradient",
                                                 "metadata", "title",  "desc",     "script"};
/// A `switch` is left whole, since which of its children it shows depends on the others.
constexpr std::string_view kGroups[] = {"g", "a"};
constexpr std::string_view kWeighedShapes[] = {"path", "rect",     "circle",  "ellipse",
                                               "line", "polyline", "polygon", "use"};
/// Attributes that may move paint beyond a shape's outline and its stroke, in ways not told here.
constexpr std::string_view kUntold[] = {"filter", "style",        "class",      "vector-effect", "marker",
                                        "mask",   "marker-start", "marker-mid", "marker-end",    "transform-origin"};
/// How deep a `use` may refer to another.
constexpr int kMostUseDepth = 8;

template <std::size_t count>
bool IsAmong(const std::string_view (&names)[count], std::string_view name) {
  for (const std::string_view known : names) {
    if (known == name) return true;
  }
  return false;
}

/// Where a node links to: its plain `href` if it has one, since that outranks a prefixed one.
std::string_view LinkOf(const pugi::xml_node& node) {
  if (const pugi::xml_attribute plain = node.attribute("href")) return plain.value();
  for (const pugi::xml_attribute& attribute : node.attributes()) {
    if (IsLinkAttribute(attribute.name())) return attribute.value();
  }
  return {};
}

/// A style sheet that the document takes in from outside, which may move or mark any shape.
bool TakesStyleSheet(const pugi::xml_node& root) {
  const auto siblings = root.parent().children();
  return std::any_of(siblings.begin(), siblings.end(), [](const pugi::xml_node& node) {
    return node.type() == pugi::node_pi && std::string_view(node.name()) == "xml-stylesheet";
  });
}

/// What a shape inherits of its stroke: how far the stroke reaches beyond the outline.
struct Stroke {
  bool isPainted = false;
  bool isKnown = true;
  bool isMitred = true;
  double width = 1;
  double miterLimit = 4;

  /// Half the width, or as far as a mitred corner or a square cap may reach.
  double Reach() const {
    if (!isPainted) return 0;
    return width / 2 * std::max(isMitred ? miterLimit : 1.0, std::numbers::sqrt2);
  }

  Stroke InheritedBy(const pugi::xml_node& node) const {
    Stroke stroke = *this;
    if (const pugi::xml_attribute paint = node.attribute("stroke")) stroke.isPainted = Trim(paint.value()) != "none";
    if (const pugi::xml_attribute join = node.attribute("stroke-linejoin")) {
      const std::string_view kind = Trim(join.value());
      stroke.isMitred = kind != "round" && kind != "bevel";
    }
    const std::optional<double> width = NumberAttribute(node, "stroke-width", stroke.width);
    const std::optional<double> limit = NumberAttribute(node, "stroke-miterlimit", stroke.miterLimit);
    stroke.isKnown = stroke.isKnown && width && limit && *width >= 0 && *limit >= 1;
    if (stroke.isKnown) stroke.width = *width, stroke.miterLimit = *limit;
    return stroke;
  }
};

class Culling {
 public:
  Culling(const pugi::xml_node& root, const Rect& area) : area(area), references(root) {}

  void Walk(const pugi::xml_node& parent, const Transform2D& toRoot, const Stroke& stroke) {
    for (const pugi::xml_node& child : parent.children()) {
      if (child.type() != pugi::node_element || references.IsReferenced(child)) continue;
      const std::string_view name = child.name();
      if (IsAmong(kGroups, name)) {
        const std::optional<Transform2D> inner = Frame(child, toRoot);
        const Stroke inherited = stroke.InheritedBy(child);
        if (inner && inherited.isKnown && HasNone(child, kUntold) && !IsClippedByItsBox(child))
          Walk(child, *inner, inherited);
      } else if (IsAmong(kWeighedShapes, name)) {
        const std::optional<Extent> extent = ExtentOf(child, toRoot, stroke, 0);
        if (extent && !extent->IsEmpty() && !extent->Overlaps(area)) outside.push_back(child);
      }
    }
  }

  /// True if the node is clipped, or may be, by a path in units of its bounding box, which shrinks with the shapes
  /// removed from it.
  bool IsClippedByItsBox(const pugi::xml_node& node) const {
    const std::string_view clip = Trim(node.attribute("clip-path").value());
    if (clip.empty() || clip == "none") return false;
    if (!clip.starts_with("url(#") || !clip.ends_with(')')) return true;
    const pugi::xml_node path = references.Target(Trim(clip.substr(5, clip.size() - 6)));
    if (!path) return true;
    const auto clipsAgain = [](const pugi::xml_node& inner) {
      return inner.attribute("clip-path") || inner.attribute("style");
    };
    return std::string_view(path.name()) != "clipPath" || clipsAgain(path) || path.find_node(clipsAgain) ||
           Trim(path.attribute("clipPathUnits").value()) == "objectBoundingBox";
  }

  /// Those shapes removed.
  int Remove() {
    for (const pugi::xml_node& shape : outside) shape.parent().remove_child(shape);
    return static_cast<int>(outside.size());
  }

 private:
  static std::optional<Transform2D> Frame(const pugi::xml_node& node, const Transform2D& outer) {
    const pugi::xml_attribute transform = node.attribute("transform");
    if (!transform) return outer;
    const std::optional<Transform2D> own = ParseTransform(transform.value());
    if (!own) return std::nullopt;
    return outer * *own;
  }

  /// In the root's units; none if it cannot be told.
  std::optional<Extent> ExtentOf(const pugi::xml_node& node, const Transform2D& outer, const Stroke& outerStroke,
                                 int depth) const {
    const std::string_view name = node.name();
    if (IsAmong(kNotDrawnInPlace, name)) return Extent{};
    const std::optional<Transform2D> toRoot = Frame(node, outer);
    const Stroke stroke = outerStroke.InheritedBy(node);
    if (!toRoot || !stroke.isKnown || !HasNone(node, kUntold)) return std::nullopt;
    if (IsAmong(kGroups, name)) {
      Extent extent;
      for (const pugi::xml_node& child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        const std::optional<Extent> part = ExtentOf(child, *toRoot, stroke, depth);
        if (!part) return std::nullopt;
        extent.Add(*part);
      }
      return extent;
    }
    if (name == "use") return UsedExtent(node, *toRoot, stroke, depth);
    if (!IsAmong(kWeighedShapes, name)) return std::nullopt;
    const std::optional<Extent> outline = OutlineExtent(node);
    if (!outline || outline->IsEmpty()) return std::nullopt;
    return outline->Mapped(*toRoot, stroke.Reach());
  }

  std::optional<Extent> UsedExtent(const pugi::xml_node& use, const Transform2D& toRoot, const Stroke& stroke,
                                   int depth) const {
    const std::string_view link = LinkOf(use);
    const pugi::xml_node target = link.starts_with('#') ? references.Target(link.substr(1)) : pugi::xml_node();
    const std::optional<double> x = NumberAttribute(use, "x", 0), y = NumberAttribute(use, "y", 0);
    if (depth >= kMostUseDepth || !target || !x || !y) return std::nullopt;
    const std::string_view kind = target.name();
    if (kind == "symbol" || kind == "svg") return std::nullopt;
    const Transform2D placed = toRoot * Transform2D{{1, 0}, {0, 1}, {static_cast<float>(*x), static_cast<float>(*y)}};
    // What it refers to is drawn here, whatever holds it.
    const pugi::xml_node shown = target;
    if (IsAmong(kNotDrawnInPlace, shown.name())) return std::nullopt;
    return ExtentOf(shown, placed, stroke, depth + 1);
  }

  Rect area;
  References references;
  std::vector<pugi::xml_node> outside;
};

int RemoveOutside(pugi::xml_node root, const Rect& area) {
  if (!HasNone(root, kUntold) || root.attribute("transform") || TakesStyleSheet(root)) return 0;
  if (root.find_node([](const pugi::xml_node& node) { return std::string_view(node.name()) == "style"; })) return 0;
  Culling culling(root, area);
  if (culling.IsClippedByItsBox(root)) return 0;
  const Stroke stroke = Stroke{}.InheritedBy(root);
  if (!stroke.isKnown) return 0;
  culling.Walk(root, {}, stroke);
  return culling.Remove();
}

int CountWeighed(std::string_view svg) {
  int count = 0;
  for (std::size_t at = svg.find('<'); at != std::string_view::npos; at = svg.find('<', at + 1)) {
    const std::string_view rest = svg.substr(at + 1);
    for (const std::string_view name : kWeighedShapes) {
      const bool isShape = rest.starts_with(name) && rest.size() > name.size() &&
                           (std::isspace(static_cast<unsigned char>(rest[name.size()])) || rest[name.size()] == '/' ||
                            rest[name.size()] == '>');
      if (isShape) {
        ++count;
        break;
      }
    }
  }
  return count;
}

}  // namespace
}  // namespace culling

bool IsLinkAttribute(std::string_view name) { return name == "href" || name.ends_with(":href"); }

bool HasNone(const pugi::xml_node& node, std::span<const std::string_view> names) {
  for (std::size_t index = 0; index < names.size(); ++index) {
    if (node.attribute(names[index].data())) return false;
  }
  return true;
}

int RemoveShapesOutside(pugi::xml_node root, const Rect& area) { return culling::RemoveOutside(root, area); }

int CountShapes(std::string_view svg) { return culling::CountWeighed(svg); }

}  // namespace qm
