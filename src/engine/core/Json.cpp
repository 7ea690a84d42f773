#include "engine/core/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/core/Lists.h"
#include "engine/core/Strings.h"

namespace qm {
namespace {

constexpr size_t kDeepestNesting = 64;

/// Feeds the parser, and counts the lines up to the last character read that is not a line break.
struct LineCountingIterator {
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  const char& operator*() const { return *at; }
  LineCountingIterator& operator++() {
    if (*at++ == '\n') {
      ++breaks;
    } else {
      *line = breaks + 1;
    }
    return *this;
  }
  bool operator==(const LineCountingIterator& other) const { return at == other.at; }

  const char* at;
  int* line;
  int breaks = 0;
};

class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit TreeBuilder(const JsonLimits& limits = {}) : limits(limits) {}

  Json Build(std::string_view text, std::string_view source) {
    const LineCountingIterator begin{text.data(), &line};
    const LineCountingIterator end{text.data() + text.size(), &line};
    if (!nlohmann::json::sax_parse(begin, end, this)) throw ContentError(source, line, problem);
    return std::move(root);
  }

  bool null() override { return Add({}); }
  bool boolean(bool flag) override { return Add(flag); }
  bool number_integer(int64_t number) override { return Add(number); }
  bool number_unsigned(uint64_t number) override {
    return number > INT64_MAX ? Add(static_cast<double>(number)) : Add(number);
  }
  bool number_float(double number, const std::string&) override { return Add(number); }
  bool string(std::string& text) override { return IsShortEnough(text) && Add(text); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Open(Json::MakeObject()); }
  bool start_array(size_t) override { return Open(Json::MakeArray()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(std::string& name) override {
    if (!IsShortEnough(name)) return false;
    open.back().AsObject().push_back({name, {}});
    return true;
  }
  bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
    problem = error.what();
    return false;
  }

 private:
  bool IsShortEnough(const std::string& text) {
    if (text.size() <= limits.longestText) return true;
    problem = "a text is too long";
    return false;
  }
  bool Open(Json container) {
    if (!Count()) return false;
    open.push_back(std::move(container));
    open.back().SetLine(line);
    return open.size() <= kDeepestNesting;
  }
  bool Close() {
    Json container = std::move(open.back());
    open.pop_back();
    return Add(std::move(container));
  }
  bool Count() {
    if (++values <= limits.mostValues) return true;
    problem = "there are too many values";
    return false;
  }
  bool Add(Json value) {
    if (value.Line() == 0 && !Count()) return false;
    if (value.Line() == 0) value.SetLine(line);
    if (open.empty()) {
      root = std::move(value);
    } else if (open.back().IsArray()) {
      open.back().AsArray().push_back(std::move(value));
    } else {
      open.back().AsObject().back().value = std::move(value);
    }
    return true;
  }

  JsonLimits limits;
  size_t values = 0;
  Json root;
  std::vector<Json> open;
  std::string problem = "nested too deeply";
  int line = 1;
};

class Writer {
 public:
  explicit Writer(int indent) : indent(indent) {}

  void Write(const Json& json) {
    if (json.IsObject()) return WriteAll(json.AsObject(), '{', '}');
    if (json.IsArray()) return WriteAll(json.AsArray(), '[', ']');
    if (json.IsString()) return WriteString(json.AsString());
    if (json.IsInteger()) return void(text += fmt::format_int(json.AsInteger()).c_str());
    if (json.IsNumber()) return WriteReal(json.AsNumber());
    text += json.IsNull() ? "null" : json.AsBool() ? "true" : "false";
  }

  std::string text;

 private:
  void Write(const Json::Member& member) {
    WriteString(member.key);
    text += indent > 0 ? ": " : ":";
    Write(member.value);
  }

  template <class Entry>
  void WriteAll(const std::vector<Entry>& entries, char opening, char closing) {
    text += opening;
    ++depth;
    for (const Entry& entry : entries) {
      if (&entry != entries.data()) text += ',';
      BreakLine();
      Write(entry);
    }
    --depth;
    if (!entries.empty()) BreakLine();
    text += closing;
  }

  void WriteString(const std::string& string) {
    const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    if (std::ranges::all_of(string, isPlain)) {
      text.append(1, '"').append(string).append(1, '"');
    } else {
      text += nlohmann::json(string).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
  }

  void WriteReal(double number) {
    const std::string digits = std::isfinite(number) ? fmt::to_string(number) : "null";
    text += digits;
    if (digits.find_first_not_of("-0123456789") == std::string::npos) text += ".0";
  }

  void BreakLine() {
    if (indent > 0) text.append(1, '\n').append(static_cast<size_t>(indent) * depth, ' ');
  }

  int indent;
  int depth = 0;
};

template <class Kind, class Variant>
auto& Expect(Variant& value, std::string_view description) {
  auto* held = std::get_if<Kind>(&value);
  if (!held) throw ContentError(fmt::format("expected {}", description));
  return *held;
}

}  // namespace

Json::Json() = default;
Json::Json(bool flag) : value(flag) {}
Json::Json(int64_t number) : value(number) {}
Json::Json(float number) : value(ParseNumber(fmt::to_string(number)).value_or(number)) {}
Json::Json(double number) : value(number) {}
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(std::string_view text) : value(std::string(text)) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(Array items) : value(std::move(items)) {}
Json::Json(Members members) : value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::MakeObject(Members members) { return members; }
Json Json::MakeObject() { return Members(); }
Json Json::MakeArray(Array items) { return items; }

Json Json::Parse(std::string_view text, std::string_view source) { return TreeBuilder().Build(text, source); }

std::optional<Json> Json::TryParse(std::string_view text, const JsonLimits& limits) {
  try {
    return TreeBuilder(limits).Build(text, "JSON");
  } catch (const ContentError&) {
    return std::nullopt;
  }
}

std::string Json::Dump(int indent) const {
  Writer writer(indent);
  writer.Write(*this);
  return std::move(writer.text);
}

bool Json::IsNull() const { return std::holds_alternative<std::monostate>(value); }
bool Json::IsBool() const { return std::holds_alternative<bool>(value); }
bool Json::IsInteger() const { return std::holds_alternative<int64_t>(value); }
bool Json::IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }
bool Json::IsString() const { return std::holds_alternative<std::string>(value); }
bool Json::IsArray() const { return std::holds_alternative<Array>(value); }
bool Json::IsObject() const { return std::holds_alternative<Members>(value); }

bool Json::AsBool() const { return Expect<bool>(value, "true or false"); }
int64_t Json::AsInteger() const { return Expect<int64_t>(value, "a whole number"); }
double Json::AsNumber() const {
  return IsInteger() ? static_cast<double>(AsInteger()) : Expect<double>(value, "a number");
}
const std::string& Json::AsString() const { return Expect<std::string>(value, "a text"); }
const Json::Array& Json::AsArray() const { return Expect<Array>(value, "a list"); }
Json::Array& Json::AsArray() { return Expect<Array>(value, "a list"); }
const Json::Members& Json::AsObject() const { return Expect<Members>(value, "an object"); }
Json::Members& Json::AsObject() { return Expect<Members>(value, "an object"); }

const Json* Json::Find(std::string_view key) const {
  if (!IsObject()) return nullptr;
  const Member* found = FindIf(AsObject(), [key](const Member& member) { return member.key == key; });
  return found ? &found->value : nullptr;
}

const Json* Json::FindPointer(std::string_view pointer) const {
  const Json* at = this;
  for (const std::string_view step : Split(pointer, "/")) {
    if (at->IsArray()) {
      const int64_t index = ParseInteger(step).value_or(-1);
      at = index >= 0 && index < Count(at->AsArray()) ? &at->AsArray()[index] : nullptr;
    } else {
      at = at->Find(step);
    }
    if (!at) break;
  }
  return at;
}

const Json& Json::operator[](std::string_view key) const {
  static const Json absent;
  const Json* found = Find(key);
  return found ? *found : absent;
}

Json& Json::Set(std::string_view key, Json member) {
  if (IsNull()) value = Members();
  if (const Json* existing = Find(key)) return const_cast<Json&>(*existing) = std::move(member);
  AsObject().push_back({std::string(key), std::move(member)});
  return AsObject().back().value;
}

bool Json::operator==(const Json& other) const {
  if (IsInteger() && other.IsInteger()) return AsInteger() == other.AsInteger();
  if (IsNumber() && other.IsNumber()) return AsNumber() == other.AsNumber();
  if (value.index() != other.value.index()) return false;
  if (IsBool()) return AsBool() == other.AsBool();
  if (IsString()) return AsString() == other.AsString();
  if (IsArray()) return AsArray() == other.AsArray();
  if (IsNull()) return true;
  return AsObject().size() == other.AsObject().size() && AllOf(AsObject(), [&](const Member& member) {
           const Json* counterpart = other.Find(member.key);
           return counterpart && *counterpart == member.value;
         });
}

}  // namespace qm
