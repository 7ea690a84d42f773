#include "engine/render/SvgCulling.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Strings.h"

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

bool IsAmong(std::span<const std::string_view> names, std::string_view name) {
  return std::ranges::find(names, name) != names.end();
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
  return std::ranges::any_of(root.parent().children(), [](const pugi::xml_node& node) {
    return node.type() == pugi::node_pi && std::string_view(node.name()) == "xml-stylesheet";
  });
}

/// The least box around what was added, in doubles, so that nothing is lost to rounding before the margin.
struct Extent {
  double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;

  bool IsEmpty() const { return minX > maxX || minY > maxY; }
  void Add(double x, double y) {
    minX = std::min(minX, x), minY = std::min(minY, y), maxX = std::max(maxX, x), maxY = std::max(maxY, y);
  }
  void Add(const Extent& other) {
    if (other.IsEmpty()) return;
    Add(other.minX, other.minY);
    Add(other.maxX, other.maxY);
  }
  /// Grown by `margin` and carried over by the map: the least upright box around the carried corners.
  Extent Mapped(const Transform2D& map, double margin) const {
    Extent mapped;
    if (IsEmpty()) return mapped;
    for (const double x : {minX - margin, maxX + margin}) {
      for (const double y : {minY - margin, maxY + margin}) {
        const Vec2 corner = map.Apply(Vec2(static_cast<float>(x), static_cast<float>(y)));
        mapped.Add(corner.x, corner.y);
      }
    }
    return mapped;
  }
  bool Overlaps(const Rect& area) const {
    return minX <= area.max.x && area.min.x <= maxX && minY <= area.max.y && area.min.y <= maxY;
  }
};

/// Reads the numbers of path data or of a list, where a sign or a second point may start a number without a space.
class NumberReader {
 public:
  explicit NumberReader(std::string_view text) : text(text) {}

  bool IsAtEnd() {
    SkipSeparators();
    return at >= text.size();
  }

  std::optional<char> Command() {
    SkipSeparators();
    if (at < text.size() && std::isalpha(static_cast<unsigned char>(text[at]))) return text[at++];
    return std::nullopt;
  }

  std::optional<double> Number() {
    SkipSeparators();
    const std::size_t start = at;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
    const bool hasWhole = SkipDigits();
    bool hasFraction = false;
    if (at < text.size() && text[at] == '.') {
      ++at;
      hasFraction = SkipDigits();
    }
    if (!hasWhole && !hasFraction) return std::nullopt;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
      const std::size_t mark = at++;
      if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
      if (!SkipDigits()) at = mark;
    }
    // `from_chars` takes no leading plus.
    const std::size_t first = text[start] == '+' ? start + 1 : start;
    double number = 0;
    const auto [end, error] = std::from_chars(text.data() + first, text.data() + at, number);
    if (error != std::errc() || end != text.data() + at || !std::isfinite(number)) return std::nullopt;
    return number;
  }

  /// An arc's flag, which needs no space after it.
  std::optional<bool> Flag() {
    SkipSeparators();
    if (at >= text.size() || (text[at] != '0' && text[at] != '1')) return std::nullopt;
    return text[at++] == '1';
  }

 private:
  void SkipSeparators() {
    while (at < text.size() && (std::isspace(static_cast<unsigned char>(text[at])) || text[at] == ',')) ++at;
  }
  bool SkipDigits() {
    const std::size_t start = at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
    return at > start;
  }

  std::string_view text;
  std::size_t at = 0;
};

std::optional<std::vector<double>> NumbersOf(std::string_view text) {
  NumberReader reader(text);
  std::vector<double> numbers;
  while (!reader.IsAtEnd()) {
    const std::optional<double> number = reader.Number();
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

std::optional<Transform2D> TransformStep(std::string_view name, const std::vector<double>& arguments) {
  const auto argument = [&](std::size_t index, double byDefault) {
    return static_cast<float>(index < arguments.size() ? arguments[index] : byDefault);
  };
  const std::size_t count = arguments.size();
  if (name == "matrix" && count == 6) {
    return Transform2D{
        {argument(0, 0), argument(1, 0)}, {argument(2, 0), argument(3, 0)}, {argument(4, 0), argument(5, 0)}};
  }
  if (name == "translate" && (count == 1 || count == 2))
    return Transform2D{{1, 0}, {0, 1}, {argument(0, 0), argument(1, 0)}};
  if (name == "scale" && (count == 1 || count == 2)) {
    return Transform2D{{argument(0, 1), 0}, {0, argument(1, arguments[0])}, {0, 0}};
  }
  const double radians = count > 0 ? arguments[0] * std::numbers::pi / 180 : 0;
  if (name == "rotate" && (count == 1 || count == 3)) {
    const Vec2 center(argument(1, 0), argument(2, 0));
    const Transform2D turn{{static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians))},
                           {static_cast<float>(-std::sin(radians)), static_cast<float>(std::cos(radians))},
                           {0, 0}};
    return Transform2D{{1, 0}, {0, 1}, center} * turn * Transform2D{{1, 0}, {0, 1}, -center};
  }
  if (name == "skewX" && count == 1) return Transform2D{{1, 0}, {static_cast<float>(std::tan(radians)), 1}, {0, 0}};
  if (name == "skewY" && count == 1) return Transform2D{{1, static_cast<float>(std::tan(radians))}, {0, 1}, {0, 0}};
  return std::nullopt;
}

std::optional<Transform2D> ParseTransform(std::string_view text) {
  Transform2D whole;
  std::size_t at = 0;
  while ((at = text.find_first_not_of(" \t\r\n,", at)) != std::string_view::npos) {
    const std::size_t open = text.find('(', at);
    const std::size_t close = open == std::string_view::npos ? open : text.find(')', open);
    if (close == std::string_view::npos) return std::nullopt;
    const std::optional<std::vector<double>> arguments = NumbersOf(text.substr(open + 1, close - open - 1));
    if (!arguments) return std::nullopt;
    const std::optional<Transform2D> step = TransformStep(Trim(text.substr(at, open - at)), *arguments);
    if (!step) return std::nullopt;
    whole = whole * *step;
    at = close + 1;
  }
  return whole;
}

struct Point {
  double x = 0, y = 0;
};

/// Around the whole ellipse of which the arc is a part, found as painters do, its radii grown where they cannot span
/// the two ends.
void AddArc(Extent& extent, Point from, double rx, double ry, double degrees, bool isLarge, bool isSweep, Point to) {
  extent.Add(from.x, from.y);
  extent.Add(to.x, to.y);
  rx = std::abs(rx), ry = std::abs(ry);
  if (rx == 0 || ry == 0) return;
  const double angle = degrees * std::numbers::pi / 180, cosine = std::cos(angle), sine = std::sin(angle);
  const double halfX = (from.x - to.x) / 2, halfY = (from.y - to.y) / 2;
  const double x1 = cosine * halfX + sine * halfY, y1 = -sine * halfX + cosine * halfY;
  const double reach = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
  if (reach > 1) rx *= std::sqrt(reach), ry *= std::sqrt(reach);
  const double numerator = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
  const double denominator = rx * rx * y1 * y1 + ry * ry * x1 * x1;
  const double root = denominator > 0 ? std::sqrt(std::max(0.0, numerator / denominator)) : 0;
  const double sign = isLarge == isSweep ? -1 : 1;
  const double centerX1 = sign * root * rx * y1 / ry, centerY1 = -sign * root * ry * x1 / rx;
  const double centerX = cosine * centerX1 - sine * centerY1 + (from.x + to.x) / 2;
  const double centerY = sine * centerX1 + cosine * centerY1 + (from.y + to.y) / 2;
  // A little more than the larger radius, for what the steps above round.
  const double radius = std::max(rx, ry) * 1.001 + 1e-3;
  extent.Add(centerX - radius, centerY - radius);
  extent.Add(centerX + radius, centerY + radius);
}

/// Every point and control point of the path, which a curve never leaves, and the ellipses of its arcs.
std::optional<Extent> PathExtent(std::string_view data) {
  NumberReader reader(data);
  Extent extent;
  Point current, start, control;
  char command = 0, previous = 0;
  while (!reader.IsAtEnd()) {
    if (const std::optional<char> letter = reader.Command()) {
      command = *letter;
    } else if (command == 'M' || command == 'm') {
      command = command == 'M' ? 'L' : 'l';
    } else if (command == 0 || command == 'Z' || command == 'z') {
      return std::nullopt;
    }
    const bool isRelative = std::islower(static_cast<unsigned char>(command));
    const Point base = isRelative ? current : Point{};
    const auto point = [&]() -> std::optional<Point> {
      const std::optional<double> x = reader.Number();
      const std::optional<double> y = reader.Number();
      if (!x || !y) return std::nullopt;
      return Point{base.x + *x, base.y + *y};
    };
    const auto add = [&](Point added) { extent.Add(added.x, added.y); };
    const auto reflected = [&](std::string_view after) {
      return after.find(previous) != std::string_view::npos
                 ? Point{2 * current.x - control.x, 2 * current.y - control.y}
                 : current;
    };
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
    std::optional<Point> end;
    switch (kind) {
      case 'Z': current = start, previous = kind; continue;
      case 'M':
      case 'L': end = point(); break;
      case 'H':
      case 'V': {
        const std::optional<double> value = reader.Number();
        if (!value) return std::nullopt;
        end = current;
        (kind == 'H' ? end->x : end->y) = *value + (isRelative ? (kind == 'H' ? current.x : current.y) : 0);
        break;
      }
      case 'C':
      case 'S':
      case 'Q':
      case 'T': {
        const bool isCubic = kind == 'C' || kind == 'S';
        std::optional<Point> first = kind == 'C' || kind == 'Q' ? point() : reflected(isCubic ? "CS" : "QT");
        std::optional<Point> second = isCubic ? point() : first;
        end = point();
        if (!first || !second || !end) return std::nullopt;
        add(*first);
        add(*second);
        control = *second;
        break;
      }
      case 'A': {
        const std::optional<double> rx = reader.Number(), ry = reader.Number(), degrees = reader.Number();
        const std::optional<bool> isLarge = reader.Flag(), isSweep = reader.Flag();
        end = point();
        if (!rx || !ry || !degrees || !isLarge || !isSweep || !end) return std::nullopt;
        AddArc(extent, current, *rx, *ry, *degrees, *isLarge, *isSweep, *end);
        break;
      }
      default: return std::nullopt;
    }
    if (!end) return std::nullopt;
    add(*end);
    current = *end;
    if (kind == 'M') start = current;
    if (kind != 'C' && kind != 'S' && kind != 'Q' && kind != 'T') control = current;
    previous = kind;
  }
  return extent;
}

std::optional<double> NumberAttribute(const pugi::xml_node& node, const char* name, double byDefault) {
  const pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute) return byDefault;
  return ParseNumber(Trim(attribute.value()));
}

/// The extent of a basic shape's outline in its own units.
std::optional<Extent> OutlineExtent(const pugi::xml_node& shape) {
  const std::string_view name = shape.name();
  if (name == "path") return PathExtent(shape.attribute("d").value());
  Extent extent;
  if (name == "polyline" || name == "polygon") {
    const std::optional<std::vector<double>> numbers = NumbersOf(shape.attribute("points").value());
    if (!numbers) return std::nullopt;
    for (std::size_t index = 0; index + 1 < numbers->size(); index += 2)
      extent.Add((*numbers)[index], (*numbers)[index + 1]);
    return extent;
  }
  std::vector<double> values;
  const auto read = [&](std::initializer_list<const char*> names) {
    for (const char* each : names) {
      const std::optional<double> value = NumberAttribute(shape, each, 0);
      if (!value) return false;
      values.push_back(*value);
    }
    return true;
  };
  if (name == "rect" && read({"x", "y", "width", "height"})) {
    extent.Add(values[0], values[1]);
    extent.Add(values[0] + values[2], values[1] + values[3]);
  } else if (name == "circle" && read({"cx", "cy", "r"})) {
    extent.Add(values[0] - values[2], values[1] - values[2]);
    extent.Add(values[0] + values[2], values[1] + values[2]);
  } else if (name == "ellipse" && read({"cx", "cy", "rx", "ry"})) {
    extent.Add(values[0] - values[2], values[1] - values[3]);
    extent.Add(values[0] + values[2], values[1] + values[3]);
  } else if (name == "line" && read({"x1", "y1", "x2", "y2"})) {
    extent.Add(values[0], values[1]);
    extent.Add(values[2], values[3]);
  } else {
    return std::nullopt;
  }
  return extent;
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
  Culling(const pugi::xml_node& root, const Rect& area) : area(area) { Index(root); }

  void Walk(const pugi::xml_node& parent, const Transform2D& toRoot, const Stroke& stroke) {
    for (const pugi::xml_node& child : parent.children()) {
      if (child.type() != pugi::node_element || IsReferenced(child)) continue;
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
    const auto target = byId.find(Trim(clip.substr(5, clip.size() - 6)));
    if (target == byId.end() || twice.contains(target->first)) return true;
    const pugi::xml_node path = target->second;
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
  void Index(const pugi::xml_node& node) {
    for (const pugi::xml_node& child : node.children()) {
      if (child.type() != pugi::node_element) continue;
      if (const char* id = child.attribute("id").value(); *id && !byId.emplace(id, child).second) twice.emplace(id);
      for (const pugi::xml_attribute& attribute : child.attributes()) {
        const std::string_view value = attribute.value();
        const std::string_view name = attribute.name();
        if (IsLinkAttribute(name) && value.starts_with('#')) referenced.emplace(value.substr(1));
        for (std::size_t at = value.find("url(#"); at != std::string_view::npos; at = value.find("url(#", at + 1)) {
          const std::size_t end = value.find(')', at);
          referenced.emplace(Trim(value.substr(at + 5, end == std::string_view::npos ? end : end - at - 5)));
        }
      }
      Index(child);
    }
  }

  bool IsReferenced(const pugi::xml_node& node) const {
    const char* id = node.attribute("id").value();
    return *id && referenced.contains(std::string_view(id));
  }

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
    const auto target = link.starts_with('#') ? byId.find(link.substr(1)) : byId.end();
    const std::optional<double> x = NumberAttribute(use, "x", 0), y = NumberAttribute(use, "y", 0);
    if (depth >= kMostUseDepth || target == byId.end() || twice.contains(target->first) || !x || !y)
      return std::nullopt;
    const std::string_view kind = target->second.name();
    if (kind == "symbol" || kind == "svg") return std::nullopt;
    const Transform2D placed = toRoot * Transform2D{{1, 0}, {0, 1}, {static_cast<float>(*x), static_cast<float>(*y)}};
    // What it refers to is drawn here, whatever holds it.
    const pugi::xml_node shown = target->second;
    if (IsAmong(kNotDrawnInPlace, shown.name())) return std::nullopt;
    return ExtentOf(shown, placed, stroke, depth + 1);
  }

  Rect area;
  std::map<std::string, pugi::xml_node, std::less<>> byId;
  std::set<std::string, std::less<>> referenced;
  /// Ids that more than one element has, which a reference may take either way.
  std::set<std::string, std::less<>> twice;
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
    const bool isShape = std::ranges::any_of(kWeighedShapes, [&](std::string_view name) {
      return rest.starts_with(name) && rest.size() > name.size() &&
             (std::isspace(static_cast<unsigned char>(rest[name.size()])) || rest[name.size()] == '/' ||
              rest[name.size()] == '>');
    });
    count += isShape;
  }
  return count;
}

}  // namespace
}  // namespace culling

bool IsLinkAttribute(std::string_view name) { return name == "href" || name.ends_with(":href"); }

bool HasNone(const pugi::xml_node& node, std::span<const std::string_view> names) {
  return std::ranges::none_of(names, [&](std::string_view name) { return node.attribute(name.data()); });
}

int RemoveShapesOutside(pugi::xml_node root, const Rect& area) { return culling::RemoveOutside(root, area); }

int CountShapes(std::string_view svg) { return culling::CountWeighed(svg); }

}  // namespace qm
