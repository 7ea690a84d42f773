#include "engine/core/Json.h"

#include <array>
#include <charconv>

#include "engine/core/Errors.h"
#include "engine/core/Lists.h"
#include "engine/core/Strings.h"

namespace qm {
namespace {

template <class Kind, class Variant>
auto& Expect(Variant& value, std::string_view description) {
  auto* held = std::get_if<Kind>(&value);
  if (!held) throw ContentError("expected " + std::string(description));
  return *held;
}

/// The number that the float's shortest decimal form stands for. Written in scientific notation, which gives its
/// digits alone: a plain form may spell out every digit of a large whole number.
double ShortestDecimal(float number) {
  std::array<char, 32> text;
  const auto [end, error] =
      std::to_chars(text.data(), text.data() + text.size(), number, std::chars_format::scientific);
  return ParseNumber(std::string_view(text.data(), end)).value_or(number);
}

}  // namespace

Json::Json() = default;
Json::Json(bool flag) : value(flag) {}
Json::Json(int64_t number) : value(number) {}
Json::Json(float number) : value(ShortestDecimal(number)) {}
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
