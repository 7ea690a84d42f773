/*
 * Converts JSON values into plain C++ values and throws a `ContentError` with source and line when
 * one does not fit. Text from a template is first split or parsed where a list or an object is
 * wanted, and the pieces then pass through the same checks as values from a file.
 */
#include "engine/core/Fields.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"

// How a reader takes each kind of value from JSON, or from the text of a template's attribute, as strictly as its
// mode asks.

namespace qm {
namespace {

// A line counted within an attribute's text means nothing in the template, so the whole tree takes
// the line of its source.
Json AtLineOf(const Json& source, Json value) {
  value.SetLine(source.Line());
  if (value.IsArray()) {
    for (Json& item : value.AsArray()) item = AtLineOf(source, std::move(item));
  } else if (value.IsObject()) {
    for (Json::Member& member : value.AsObject()) member.value = AtLineOf(source, std::move(member.value));
  }
  return value;
}

Json ParseInlineJson(const Json& attribute, const FieldReader& reader) {
  std::optional<Json> parsed = Json::TryParse(ReplaceAll(attribute.AsString(), "'", "\""));
  if (!parsed)
    reader.Fail(attribute, fmt::format("expected JSON with single quotes, not \"{}\"", attribute.AsString()));
  return AtLineOf(attribute, std::move(*parsed));
}

Json SplitAttribute(const Json& attribute, std::string_view separators) {
  return AtLineOf(attribute,
                  Mapped(Split(attribute.AsString(), separators), [](std::string_view piece) { return Json(piece); }));
}

}  // namespace

void FieldReader::Fail(const Json& at, std::string_view message) const {
  throw ContentError(source, at.Line(), message);
}

bool FieldReader::Bool(const Json& json) const {
  if (json.IsBool()) return json.AsBool();
  if (mode == Mode::Template && json.IsString() && (json.AsString() == "true" || json.AsString() == "false"))
    return json.AsString() == "true";
  Fail(json, fmt::format("expected true or false, not {}", json.Dump()));
}

int64_t FieldReader::Integer(const Json& json, int64_t min, int64_t max) const {
  std::optional<int64_t> number;
  if (json.IsInteger()) {
    number = json.AsInteger();
  } else if (json.IsNumber() && std::trunc(json.AsNumber()) == json.AsNumber() && std::abs(json.AsNumber()) < 0x1p63) {
    // The bound is tested before this cast, because converting a double outside the range of
    // int64_t is undefined. So 3.0 becomes 3, while 3.5 stays empty and fails below.
    number = static_cast<int64_t>(json.AsNumber());
  } else if (mode == Mode::Template && json.IsString()) {
    number = ParseInteger(json.AsString());
  }
  if (!number || *number < min || *number > max)
    Fail(json, fmt::format("expected a whole number in range, not {}", json.Dump()));
  return *number;
}

double FieldReader::Number(const Json& json, double limit) const {
  std::optional<double> number;
  if (json.IsNumber()) {
    number = json.AsNumber();
  } else if (mode == Mode::Template && json.IsString()) {
    number = ParseNumber(json.AsString());
  }
  // `limit` is the largest value of the field's type, so a float field refuses 1e39 rather than
  // overflow in the later cast.
  if (!number || std::abs(*number) > limit) Fail(json, fmt::format("expected a number, not {}", json.Dump()));
  return *number;
}

const std::string& FieldReader::Text(const Json& json) const {
  if (!json.IsString()) Fail(json, fmt::format("expected a text, not {}", json.Dump()));
  return json.AsString();
}

int FieldReader::Enum(const Json& json, const EnumTable& table) const {
  // Text that holds a number goes to `Integer`, which takes text only in a template: in a table
  // "3" fails, while a plain 3 is read.
  const bool isName = json.IsString() && !ParseInteger(json.AsString());
  const std::optional<int> value =
      isName ? table.ValueOf(json.AsString()) : static_cast<int>(Integer(json, INT32_MIN, INT32_MAX));
  // A stored number may be one without a name, but an unknown name has no value and fails in every
  // mode.
  if (!value || (mode != Mode::Stored && !table.Contains(*value)))
    Fail(json, fmt::format("{} is no {}", json.Dump(), table.TypeName()));
  return *value;
}

std::vector<float> FieldReader::Coordinates(const Json& json) const {
  const Json list = mode == Mode::Template && json.IsString() ? SplitAttribute(json, " ,") : json;
  if (!list.IsArray()) Fail(json, "expected a list of numbers");
  return Mapped(list.AsArray(), [this](const Json& item) {
    return static_cast<float>(Number(item, std::numeric_limits<float>::max()));
  });
}

Vec2 FieldReader::Vector(const Json& json) const {
  const std::vector<float> numbers = Coordinates(json);
  if (numbers.empty() || numbers.size() > 2) Fail(json, fmt::format("expected one number or two, not {}", json.Dump()));
  // With a single number, front and back are the same element, so [5] gives {5, 5}.
  return {numbers.front(), numbers.back()};
}

Rect FieldReader::Rectangle(const Json& json) const {
  const std::vector<float> numbers = Coordinates(json);
  if (numbers.size() != 4) Fail(json, "expected four numbers: the lowest x and y, then the highest");
  return {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

// The result refers into `json` or `scratch`, so both must outlive its use. In a template "a,b"
// becomes two texts, while text that begins with a bracket is parsed and can nest.
const Json::Array& FieldReader::Items(const Json& json, Json& scratch) const {
  if (json.IsArray()) return json.AsArray();
  if (mode != Mode::Template || !json.IsString()) Fail(json, "expected a list");
  scratch = Trim(json.AsString()).starts_with('[') ? ParseInlineJson(json, *this) : SplitAttribute(json, ",");
  return scratch.AsArray();
}

const Json::Members& FieldReader::Members(const Json& json, Json& scratch) const {
  if (json.IsObject()) return json.AsObject();
  if (mode == Mode::Template && json.IsString()) scratch = ParseInlineJson(json, *this);
  // Outside a template `scratch` is still as the caller passed it, so it must arrive without an
  // object for this check to work.
  if (!scratch.IsObject()) Fail(json, "expected an object");
  return scratch.AsObject();
}

// Keys are text in JSON, so "3" becomes the number 3, which lets an enum or integer key be read in
// the modes that refuse numbers as text.
Json FieldReader::Key(const Json::Member& member) const {
  const std::optional<int64_t> number = ParseInteger(member.key);
  return AtLineOf(member.value, number ? Json(*number) : Json(member.key));
}

std::vector<Object*> FieldReader::FindObjects(const Json& name, Accepts, bool) const {
  Fail(name, "only a template can bind a reference");
}

}  // namespace qm
