/*
 * Finds a box around a shape from its geometry attributes alone, and reads transform lists into
 * one matrix. Path data is walked command by command, with the current point, the subpath's start
 * and the last control point carried along, while the other shapes are read from a few numbers.
 * Boxes are in the shape's own coordinates, with neither stroke nor transform counted, and may be
 * larger than what is drawn. Text that cannot be read gives no result rather than a partial one,
 * so a caller must tell none from an extent to which no point was added.
 */
#include "engine/render/SvgOutline.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Strings.h"

namespace qm::culling {
namespace {

/// Reads the numbers of path data or of a list, where a sign or a second point may start a number without a space.
class NumberReader {
 public:
  // Keeps only a view, so the text must outlive the reader.
  explicit NumberReader(std::string_view text) : text(text) {}

  bool IsAtEnd() {
    SkipSeparators();
    return at >= text.size();
  }

  std::optional<char> Command() {
    SkipSeparators();
    // Takes any letter; whether it is a known command is for the caller to decide.
    if (at < text.size() && std::isalpha(static_cast<unsigned char>(text[at]))) return text[at++];
    return std::nullopt;
  }

  // Finds where the number ends before converting it, so "10-5" is read as 10 and -5, and "1.5.5"
  // as 1.5 and .5. After a failure the position may have moved, so reading cannot be resumed from
  // there.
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
      // An `e` without digits after it is not an exponent: "2em" gives 2 and leaves "em" to be
      // read.
      if (!SkipDigits()) at = mark;
    }
    // `from_chars` takes no leading plus.
    const std::size_t first = text[start] == '+' ? start + 1 : start;
    double number = 0;
    const auto [end, error] = std::from_chars(text.data() + first, text.data() + at, number);
    // A number out of range, such as 1e999, is refused here, so that no infinity gets into an
    // extent.
    if (error != std::errc() || end != text.data() + at || !std::isfinite(number)) return std::nullopt;
    return number;
  }

  /// An arc's flag, which needs no space after it.
  std::optional<bool> Flag() {
    SkipSeparators();
    if (at >= text.size() || (text[at] != '0' && text[at] != '1')) return std::nullopt;
    // Takes exactly one character: from "0110" two flags are read as 0 and 1, and the number after
    // them as 10.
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
  // Empty text gives an empty list, not none; only a piece that is no number fails.
  while (!reader.IsAtEnd()) {
    const std::optional<double> number = reader.Number();
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

// One step of a transform list, as its x axis, y axis and offset. None for an unknown name or a
// wrong count of arguments, since a guessed matrix would put the shape in the wrong place.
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
    // A single factor serves both axes: with "scale(2)" the missing second argument falls back to
    // the first.
    return Transform2D{{argument(0, 1), 0}, {0, argument(1, arguments[0])}, {0, 0}};
  }
  // Worked out before the name and count are checked, hence the guard against an empty list.
  const double radians = count > 0 ? arguments[0] * std::numbers::pi / 180 : 0;
  if (name == "rotate" && (count == 1 || count == 3)) {
    const Vec2 center(argument(1, 0), argument(2, 0));
    const Transform2D turn{{static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians))},
                           {static_cast<float>(-std::sin(radians)), static_cast<float>(std::cos(radians))},
                           {0, 0}};
    // Read from the right: the centre is moved to the origin, the turn is made, and the centre is
    // moved back. With one argument the centre is the origin itself.
    return Transform2D{{1, 0}, {0, 1}, center} * turn * Transform2D{{1, 0}, {0, 1}, -center};
  }
  if (name == "skewX" && count == 1) return Transform2D{{1, 0}, {static_cast<float>(std::tan(radians)), 1}, {0, 0}};
  if (name == "skewY" && count == 1) return Transform2D{{1, static_cast<float>(std::tan(radians))}, {0, 1}, {0, 0}};
  return std::nullopt;
}

struct Point {
  double x = 0, y = 0;
};

/// Around the whole ellipse of which the arc is a part, found as painters do, its radii grown where they cannot span
/// the two ends.
void AddArc(Extent& extent, Point from, double rx, double ry, double degrees, bool isLarge, bool isSweep, Point to) {
  // The ends are added first, since with a radius of 0 the arc is a straight line between them and
  // nothing more is needed.
  extent.Add(from.x, from.y);
  extent.Add(to.x, to.y);
  rx = std::abs(rx), ry = std::abs(ry);
  if (rx == 0 || ry == 0) return;
  const double angle = degrees * std::numbers::pi / 180, cosine = std::cos(angle), sine = std::sin(angle);
  const double halfX = (from.x - to.x) / 2, halfY = (from.y - to.y) / 2;
  // Half the way between the ends, turned into the ellipse's own axes, where the equations below
  // need no rotation.
  const double x1 = cosine * halfX + sine * halfY, y1 = -sine * halfX + cosine * halfY;
  const double reach = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
  // Above 1 the ends lie too far apart for the radii. From (0, 0) to (10, 0) with radii of 2,
  // `reach` is 25 / 4 = 6.25, so both grow by 2.5 to 5.
  if (reach > 1) rx *= std::sqrt(reach), ry *= std::sqrt(reach);
  const double numerator = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
  const double denominator = rx * rx * y1 * y1 + ry * ry * x1 * x1;
  // After growing, the numerator is about 0 and may round to just below it, which the root could
  // not take. The denominator is 0 where the ends coincide, and the centre then falls on them.
  const double root = denominator > 0 ? std::sqrt(std::max(0.0, numerator / denominator)) : 0;
  // Two ellipses pass through both ends, and the flags choose one. From (0, 0) to (10, 0) with
  // radii of 13, `root` is 2.4, and the centre is (5, -12) if the flags are equal, otherwise (5,
  // 12).
  const double sign = isLarge == isSweep ? -1 : 1;
  const double centerX1 = sign * root * rx * y1 / ry, centerY1 = -sign * root * ry * x1 / rx;
  const double centerX = cosine * centerX1 - sine * centerY1 + (from.x + to.x) / 2;
  const double centerY = sine * centerX1 + cosine * centerY1 + (from.y + to.y) / 2;
  // A little more than the larger radius, for what the steps above round.
  const double radius = std::max(rx, ry) * 1.001 + 1e-3;
  // A square of the larger radius holds the ellipse however it is turned, so the angle need not be
  // considered again.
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
    // Without a letter the last command is repeated with new numbers.
    if (const std::optional<char> letter = reader.Command()) {
      command = *letter;
    } else if (command == 'M' || command == 'm') {
      // Further pairs after a move are lines: "M0 0 10 10" moves to (0, 0) and draws to (10, 10).
      command = command == 'M' ? 'L' : 'l';
    } else if (command == 0 || command == 'Z' || command == 'z') {
      // Numbers before any command, or straight after a close, belong to nothing. A close takes no
      // numbers, so repeating it would also never move the reader on.
      return std::nullopt;
    }
    const bool isRelative = std::islower(static_cast<unsigned char>(command));
    // Fixed for the whole segment: in a relative curve the control points and the end are all
    // counted from where the segment starts.
    const Point base = isRelative ? current : Point{};
    const auto point = [&]() -> std::optional<Point> {
      const std::optional<double> x = reader.Number();
      const std::optional<double> y = reader.Number();
      if (!x || !y) return std::nullopt;
      return Point{base.x + *x, base.y + *y};
    };
    const auto add = [&](Point added) { extent.Add(added.x, added.y); };
    const auto reflected = [&](std::string_view after) {
      // Mirrors the last control point about the current point, if the segment before was of the
      // same family. After a cubic with its second control at (8, 6) and its end at (10, 10), an
      // `S` starts with (12, 14). `previous` is kept in upper case, so relative commands match
      // too.
      return after.find(previous) != std::string_view::npos
                 ? Point{2 * current.x - control.x, 2 * current.y - control.y}
                 : current;
    };
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
    std::optional<Point> end;
    switch (kind) {
      // Goes on with the loop, since a close has no end point to add. `start` stays, so drawing
      // may continue from there without a new move.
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
        // The points must be read in the order in which they are written. `S` and `T` leave the
        // first one out, and a quadratic curve has a single control point, which then stands for
        // both.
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
        // Variables declared in one statement are initialized from left to right, which the reader
        // relies on; as arguments of a call, these reads would have no fixed order.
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
    // Only curves leave a control point behind for a following `S` or `T`.
    if (kind != 'C' && kind != 'S' && kind != 'Q' && kind != 'T') control = current;
    previous = kind;
  }
  return extent;
}

}  // namespace

// Multiplies the steps of a list such as "translate(10) scale(2)" into one matrix. A single
// unreadable step makes the whole list none; text without steps gives a default `Transform2D`.
std::optional<Transform2D> ParseTransform(std::string_view text) {
  Transform2D whole;
  std::size_t at = 0;
  while ((at = text.find_first_not_of(" \t\r\n,", at)) != std::string_view::npos) {
    const std::size_t open = text.find('(', at);
    // Without an opening bracket there is no closing one to look for either, so one test below
    // covers both.
    const std::size_t close = open == std::string_view::npos ? open : text.find(')', open);
    if (close == std::string_view::npos) return std::nullopt;
    const std::optional<std::vector<double>> arguments = NumbersOf(text.substr(open + 1, close - open - 1));
    if (!arguments) return std::nullopt;
    const std::optional<Transform2D> step = TransformStep(Trim(text.substr(at, open - at)), *arguments);
    if (!step) return std::nullopt;
    // Each step goes on the right, so the one written last acts first: in "translate(10) scale(2)"
    // an x of 1 is doubled, then moved to 12.
    whole = whole * *step;
    at = close + 1;
  }
  return whole;
}

std::optional<double> NumberAttribute(const pugi::xml_node& node, const char* name, double byDefault) {
  const pugi::xml_attribute attribute = node.attribute(name);
  // Only a missing attribute takes the default; one that is there but cannot be read gives none.
  if (!attribute) return byDefault;
  return ParseNumber(Trim(attribute.value()));
}

std::optional<Extent> OutlineExtent(const pugi::xml_node& shape) {
  const std::string_view name = shape.name();
  if (name == "path") return PathExtent(shape.attribute("d").value());
  Extent extent;
  if (name == "polyline" || name == "polygon") {
    const std::optional<std::vector<double>> numbers = NumbersOf(shape.attribute("points").value());
    if (!numbers) return std::nullopt;
    // A last number without a partner is left out: "0 0 10 10 5" gives two points.
    for (std::size_t index = 0; index + 1 < numbers->size(); index += 2)
      extent.Add((*numbers)[index], (*numbers)[index + 1]);
    return extent;
  }
  std::vector<double> values;
  // Appends the values in the order of the names, which the indices below rely on. It runs only
  // for the branch whose element name matches, so `values` is empty at that time.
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
    // The centre less and plus the radius: a circle of radius 4 around (10, 10) spans (6, 6) to
    // (14, 14).
    extent.Add(values[0] - values[2], values[1] - values[2]);
    extent.Add(values[0] + values[2], values[1] + values[2]);
  } else if (name == "ellipse" && read({"cx", "cy", "rx", "ry"})) {
    extent.Add(values[0] - values[2], values[1] - values[3]);
    extent.Add(values[0] + values[2], values[1] + values[3]);
  } else if (name == "line" && read({"x1", "y1", "x2", "y2"})) {
    extent.Add(values[0], values[1]);
    extent.Add(values[2], values[3]);
  } else {
    // Reached by elements of other kinds, and by a known one with an attribute that could not be
    // read, since no later name matches it.
    return std::nullopt;
  }
  return extent;
}

}  // namespace qm::culling
