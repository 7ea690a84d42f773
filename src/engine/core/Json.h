#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qm {

/// A JSON value that is cheap to include. Members keep their order, and parsed
/// values know their line. What text from outside may make a parser build: the
/// number of values, and the length of each text and key.
struct JsonLimits {
  size_t mostValues = SIZE_MAX;
  size_t longestText = SIZE_MAX;
};

class Json {
 public:
  struct Member;
  using Array = std::vector<Json>;
  using Members = std::vector<Member>;

  Json();
  Json(std::nullptr_t) : Json() {}
  Json(bool flag);
  Json(int64_t number);
  Json(std::integral auto number) : Json(static_cast<int64_t>(number)) {}
  /// Keeps the float's shortest decimal form: 0.1f is written as 0.1.
  Json(float number);
  Json(double number);
  Json(const char* text);
  Json(std::string_view text);
  Json(std::string text);
  Json(Array items);
  Json(Members members);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  /// `Json::MakeObject({{"stage", 101}, {"won", true}})`
  static Json MakeObject(Members members);
  static Json MakeObject();
  static Json MakeArray(Array items = {});
  /// Throws a `ContentError` that names `source` and the line. Refuses nesting
  /// deeper than 64.
  static Json Parse(std::string_view text, std::string_view source = "JSON");
  static std::optional<Json> TryParse(std::string_view text, const JsonLimits& limits = {});
  /// On one line, unless an indent is given. A whole floating-point number
  /// keeps its ".0".
  std::string Dump(int indent = 0) const;

  bool IsNull() const;
  bool IsBool() const;
  bool IsInteger() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;

  /// These throw a `ContentError` for a value of another kind.
  bool AsBool() const;
  int64_t AsInteger() const;
  double AsNumber() const;
  const std::string& AsString() const;
  const Array& AsArray() const;
  Array& AsArray();
  const Members& AsObject() const;
  Members& AsObject();

  /// Null when the member is absent or this is no object.
  const Json* Find(std::string_view key) const;
  /// Follows a pointer such as "/items/consumables/10".
  const Json* FindPointer(std::string_view pointer) const;
  /// Reads as null when the member is absent.
  const Json& operator[](std::string_view key) const;
  /// Adds or replaces a member. A null value becomes an object first.
  Json& Set(std::string_view key, Json value);

  int Line() const { return line; }
  void SetLine(int number) { line = number; }

  /// Numbers compare by value, and the order of members does not count.
  bool operator==(const Json& other) const;

 private:
  enum class Kind : uint8_t { Null, Bool, Integer, Number, Text, List, Object };

  /// Plain switches over the kind, which compile far quicker than the visitors
  /// of a `std::variant`.
  void ConstructFrom(const Json& other);
  void ConstructFrom(Json&& other) noexcept;
  void Destroy() noexcept;
  void Expect(Kind wanted, std::string_view description) const;

  Kind kind = Kind::Null;
  union {
    bool flag;
    int64_t integer;
    double number;
    std::string text;
    Array items;
    Members members;
  };
  int line = 0;
};

struct Json::Member {
  std::string key;
  Json value;
};

}  // namespace qm
