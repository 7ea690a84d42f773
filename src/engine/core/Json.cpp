/*
 * Stores a JSON value as a kind and a union, and gives checked access to it. The kind tells which
 * union member is alive, so constructors, ConstructFrom, Destroy and Set must change the two
 * together. The As methods check the kind through Expect before they touch the union, and the
 * lookups, Set and the comparison build on them.
 */
#include "engine/core/Json.h"

#include <array>
#include <charconv>

#include "engine/core/Errors.h"
#include "engine/core/Lists.h"
#include "engine/core/Strings.h"

namespace qm {
namespace {

/// The number that the float's shortest decimal form stands for. Written in
/// scientific notation, which gives its digits alone: a plain form may spell
/// out every digit of a large whole number.
double ShortestDecimal(float number) {
  std::array<char, 32> text;
  const auto [end, error] =
      std::to_chars(text.data(), text.data() + text.size(), number, std::chars_format::scientific);
  // Going through text turns 0.1f into the double 0.1, where a plain widening gives 0.10000000149.
  // If the text cannot be read back, the widened float is used.
  return ParseNumber(std::string_view(text.data(), end)).value_or(number);
}

}  // namespace

// Leaves the kind at Null with no union member alive, so Destroy has nothing to end.
Json::Json() {}
Json::Json(bool flag) : kind(Kind::Bool), flag(flag) {}
Json::Json(int64_t number) : kind(Kind::Integer), integer(number) {}
Json::Json(float number) : kind(Kind::Number), number(ShortestDecimal(number)) {}
Json::Json(double number) : kind(Kind::Number), number(number) {}
Json::Json(const char* text) : kind(Kind::Text), text(text) {}
Json::Json(std::string_view text) : kind(Kind::Text), text(text) {}
Json::Json(std::string text) : kind(Kind::Text), text(std::move(text)) {}
Json::Json(Array items) : kind(Kind::List), items(std::move(items)) {}
Json::Json(Members members) : kind(Kind::Object), members(std::move(members)) {}
Json::Json(const Json& other) : line(other.line) { ConstructFrom(other); }
Json::Json(Json&& other) noexcept : line(other.line) { ConstructFrom(std::move(other)); }
Json::~Json() { Destroy(); }

Json& Json::operator=(const Json& other) {
  // The copy is complete before the old value goes, so a copy that throws leaves this value
  // unchanged, and `other` may lie within it.
  if (this != &other) *this = Json(other);
  return *this;
}

Json& Json::operator=(Json&& other) noexcept {
  if (this == &other) return *this;
  // `other` may lie within this value, as a member that replaces the object holding it does, so it is taken out
  // before this value is destroyed.
  Json taken(std::move(other));
  Destroy();
  ConstructFrom(std::move(taken));
  // ConstructFrom does not carry the line over, so it is set here, as the constructors do in their
  // initializers.
  line = taken.line;
  return *this;
}

/// Only a constructor calls these, or an assignment that has destroyed the old value.
void Json::ConstructFrom(const Json& other) {
  // No union member is alive yet, so text, list and object are built in place with new; assigning
  // to them would use an object that was never constructed.
  switch (other.kind) {
    case Kind::Null: break;
    case Kind::Bool: flag = other.flag; break;
    case Kind::Integer: integer = other.integer; break;
    case Kind::Number: number = other.number; break;
    case Kind::Text: new (&text) std::string(other.text); break;
    case Kind::List: new (&items) Array(other.items); break;
    case Kind::Object: new (&members) Members(other.members); break;
  }
  kind = other.kind;
}

/// Leaves `other` of its kind, as a moved-from text or list.
void Json::ConstructFrom(Json&& other) noexcept {
  switch (other.kind) {
    case Kind::Null: break;
    case Kind::Bool: flag = other.flag; break;
    case Kind::Integer: integer = other.integer; break;
    case Kind::Number: number = other.number; break;
    case Kind::Text: new (&text) std::string(std::move(other.text)); break;
    case Kind::List: new (&items) Array(std::move(other.items)); break;
    case Kind::Object: new (&members) Members(std::move(other.members)); break;
  }
  kind = other.kind;
}

// The union does not end its members by itself. The kinds left to the default need no destructor,
// and the reset to Null makes a second call harmless.
void Json::Destroy() noexcept {
  switch (kind) {
    case Kind::Text: text.~basic_string(); break;
    case Kind::List: items.~vector(); break;
    case Kind::Object: members.~vector(); break;
    default: break;
  }
  kind = Kind::Null;
}

// Comes before a read of the union, as reading a member that is not alive is undefined.
void Json::Expect(Kind wanted, std::string_view description) const {
  if (kind != wanted) throw ContentError("expected " + std::string(description));
}

Json Json::MakeObject(Members members) { return members; }
Json Json::MakeObject() { return Members(); }
Json Json::MakeArray(Array items) { return items; }

bool Json::IsNull() const { return kind == Kind::Null; }
bool Json::IsBool() const { return kind == Kind::Bool; }
bool Json::IsInteger() const { return kind == Kind::Integer; }
bool Json::IsNumber() const { return IsInteger() || kind == Kind::Number; }
bool Json::IsString() const { return kind == Kind::Text; }
bool Json::IsArray() const { return kind == Kind::List; }
bool Json::IsObject() const { return kind == Kind::Object; }

bool Json::AsBool() const {
  Expect(Kind::Bool, "true or false");
  return flag;
}
int64_t Json::AsInteger() const {
  // A real number is refused even if it is whole: 2.0 has the kind Number.
  Expect(Kind::Integer, "a whole number");
  return integer;
}
double Json::AsNumber() const {
  // Integers beyond 2^53 may be rounded here.
  if (IsInteger()) return static_cast<double>(integer);
  Expect(Kind::Number, "a number");
  return number;
}
const std::string& Json::AsString() const {
  Expect(Kind::Text, "a text");
  return text;
}
const Json::Array& Json::AsArray() const {
  Expect(Kind::List, "a list");
  return items;
}
Json::Array& Json::AsArray() {
  Expect(Kind::List, "a list");
  return items;
}
const Json::Members& Json::AsObject() const {
  Expect(Kind::Object, "an object");
  return members;
}
Json::Members& Json::AsObject() {
  Expect(Kind::Object, "an object");
  return members;
}

// The pointer leads into the vector of members, so adding a member may leave it dangling.
const Json* Json::Find(std::string_view key) const {
  if (!IsObject()) return nullptr;
  const Member* found = FindIf(AsObject(), [key](const Member& member) { return member.key == key; });
  return found ? &found->value : nullptr;
}

const Json* Json::FindPointer(std::string_view pointer) const {
  const Json* at = this;
  for (const std::string_view step : Split(pointer, "/")) {
    // The value at hand decides how a step is read: "10" is an index in a list and a key in an
    // object. A step that is no number becomes -1 and fails the range check.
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
  // One shared null serves all absent members, so lookups can be chained: in value["a"]["b"], a
  // missing "a" gives null, and so does the search within it.
  static const Json absent;
  const Json* found = Find(key);
  return found ? *found : absent;
}

// Any kind but null and object ends in the ContentError of AsObject. The reference returned holds
// only until the members' vector next moves its elements.
Json& Json::Set(std::string_view key, Json member) {
  if (IsNull()) {
    new (&members) Members();
    kind = Kind::Object;
  }
  // A replaced member keeps its place in the order. Casting const away is sound because this
  // object is not const here.
  if (const Json* existing = Find(key)) return const_cast<Json&>(*existing) = std::move(member);
  AsObject().push_back({std::string(key), std::move(member)});
  return AsObject().back().value;
}

bool Json::operator==(const Json& other) const {
  // Compared as integers, since as doubles 9007199254740992 and 9007199254740993 would be equal.
  if (IsInteger() && other.IsInteger()) return AsInteger() == other.AsInteger();
  // Must precede the check of the kinds, which would make 1 and 1.0 unequal.
  if (IsNumber() && other.IsNumber()) return AsNumber() == other.AsNumber();
  if (kind != other.kind) return false;
  if (IsBool()) return AsBool() == other.AsBool();
  if (IsString()) return AsString() == other.AsString();
  if (IsArray()) return AsArray() == other.AsArray();
  if (IsNull()) return true;
  // Members are matched by key, and the equal sizes rule out extra ones on the other side. Lines
  // are not compared.
  return AsObject().size() == other.AsObject().size() && AllOf(AsObject(), [&](const Member& member) {
           const Json* counterpart = other.Find(member.key);
           return counterpart && *counterpart == member.value;
         });
}

}  // namespace qm
