#pragma once

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Errors.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

/// Lists the members that templates bind, tables load and saves store, after those that the base class lists.
/// It stands last in a class at namespace scope. A trailing underscore is not part of a member's stored name.
///
/// A member can be a number, bool, string, enum, `Vec2`, `Rect`, `Json`, `Ref`, another class with `FIELDS`, a vector,
/// array, map, optional or smart pointer of those, a class with `static T FromText(std::string_view)` (and `ToText()`
/// if it is stored), or a class with `void ReadJson(const Json&, const FieldReader&)` and `Json WriteJson() const`.
///
/// The list costs nothing to include: it is compiled only where the class is read, written or registered.
// `FieldsBase` is declared first, so its `FieldsOwner` is still the base class's, or else the fallback below.
#define FIELDS(...)                                           \
 public:                                                      \
  auto FieldsBase() -> decltype(FieldsOwner());               \
  auto FieldsOwner() -> decltype(this);                       \
  template <class Visitor>                                    \
  void ListFields(Visitor& visitor) {                         \
    visitor.template Inherited<decltype(FieldsBase())>(this); \
    visitor.Each(#__VA_ARGS__, __VA_ARGS__);                  \
  }

/// Makes a component or a `Polymorphic` record known by its name: to templates as `component="Name"`, and to tables as
/// `"class": "Name"`. It stands in the class's .cpp file.
#define REGISTER(Class) [[maybe_unused]] static const bool kIsRegistered##Class = ::qm::RegisterClass<Class>(#Class);

namespace qm {

class FieldVisitor;

void* FieldsOwner();

template <class T>
concept HasFields = requires(T& record) { record.FieldsOwner(); };

/// A class's `FIELDS` with those of its bases. A base class that many files derive from has its list compiled once:
/// its header declares `extern template void ListFieldsOf(Base&, FieldVisitor&);` after the class, and its .cpp file
/// instantiates it with `template void ListFieldsOf(Base&, FieldVisitor&);`.
template <class T>
void ListFieldsOf(T& record, FieldVisitor& visitor) {
  record.ListFields(visitor);
}

/// Where values come from, which decides how strictly they are read.
class FieldReader {
 public:
  enum class Mode {
    Stored,    ///< A save or a document: unknown members and enum numbers are tolerated.
    Table,     ///< Shipped JSON: anything unknown is an error.
    Template,  ///< An attribute: as strict as a table, and every value arrives as text.
  };
  using Accepts = bool (*)(Object&);

  FieldReader(Mode mode, std::string_view source) : mode(mode), source(source) {}
  virtual ~FieldReader() = default;

  [[noreturn]] void Fail(const Json& at, std::string_view message) const;

  bool Bool(const Json& json) const;
  int64_t Integer(const Json& json, int64_t min, int64_t max) const;
  double Number(const Json& json, double limit) const;
  const std::string& Text(const Json& json) const;
  int Enum(const Json& json, const EnumTable& table) const;
  Vec2 Vector(const Json& json) const;
  Rect Rectangle(const Json& json) const;
  /// An attribute writes a list with commas, and anything nested as JSON with single quotes. `scratch` holds the
  /// result.
  const Json::Array& Items(const Json& json, Json& scratch) const;
  const Json::Members& Members(const Json& json, Json& scratch) const;
  /// A map's key as the value it stands for.
  Json Key(const Json::Member& member) const;
  void Record(const Json& json, void* record, void (*listFields)(void*, FieldVisitor&)) const;
  /// Creates the class that the member "class" names; null if there is no such member.
  std::unique_ptr<Polymorphic> CreateNamedClass(const Json& json) const;

  /// The nodes or components that a template means by `name`. Only a template has any.
  virtual std::vector<Object*> FindObjects(const Json& name, Accepts accepts, bool wantsAll) const;

 private:
  std::vector<float> Coordinates(const Json& json) const;

  Mode mode;
  std::string_view source;
};

/// How one type is read and written.
struct Codec {
  enum class Binding { None, Required, Optional };

  void (*read)(void* field, const Json& json, const FieldReader& reader);
  Json (*write)(const void* field);
  /// Whether a template that does not mention the field binds it to the node of its name.
  Binding binding;
};

template <class T>
void ReadField(T& field, const Json& json, const FieldReader& reader);
template <class T>
Json ToJson(const T& value);

namespace fields {

template <class T>
struct Referent {};
template <class T>
struct Referent<Ref<T>> : std::type_identity<T> {};
template <class T>
struct Referent<OptionalRef<T>> : std::type_identity<T> {};

template <class T>
concept Reference = requires { typename Referent<T>::type; };
template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept List = !Map<T> && requires(T list) { list.emplace_back(); };
template <class T>
concept FixedList = requires(T list) { list.fill(list[0]); };
template <class T>
concept ReferenceList = List<T> && Reference<typename T::value_type>;
template <class T>
concept Pointer = requires { typename T::element_type; };
template <class T>
concept Optional = requires(T optional) { optional.has_value(); };

template <class T>
constexpr Codec::Binding BindingOf() {
  if constexpr (Reference<T>) {
    return std::same_as<T, Ref<typename Referent<T>::type>> ? Codec::Binding::Required : Codec::Binding::Optional;
  }
  return ReferenceList<T> ? Codec::Binding::Optional : Codec::Binding::None;
}

template <class T>
void Read(void* field, const Json& json, const FieldReader& reader) {
  ReadField(*static_cast<T*>(field), json, reader);
}

template <class T>
Json Write(const void* field) {
  return ToJson(*static_cast<const T*>(field));
}

template <class T>
inline constexpr Codec kCodec = {Read<T>, Write<T>, BindingOf<T>()};

}  // namespace fields

struct Field {
  void* address;
  const Codec* codec;
};

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;

  template <class BasePointer, class Class>
  void Inherited(Class* record) {
    if constexpr (!std::same_as<BasePointer, void*>) ListFieldsOf(*static_cast<BasePointer>(record), *this);
  }
  template <class... Types>
  void Each(std::string_view names, Types&... members) {
    const Field list[] = {{&members, &fields::kCodec<Types>}...};
    VisitAll(names, list, sizeof...(Types));
  }

 protected:
  virtual void Visit(std::string_view name, Field field) = 0;

 private:
  /// A plain array rather than a span: a span's constructor, instantiated in every file that lists fields, cost each
  /// of them about a tenth of a second.
  void VisitAll(std::string_view names, const Field* list, std::size_t count);
};

/// What `REGISTER` records of a class.
struct ClassInfo {
  std::string_view name;
  const std::type_info* type;
  std::unique_ptr<Polymorphic> (*create)();
  void (*listFields)(Polymorphic& record, FieldVisitor& visitor);

  static bool Add(const ClassInfo& info);
  static const ClassInfo* Find(std::string_view name);
  static const ClassInfo& Of(const std::type_info& type);
};

/// Components are made through their own overload, in Component.h.
template <class T>
std::unique_ptr<Polymorphic> CreateRegistered(Polymorphic*) {
  return std::make_unique<T>();
}

template <class T>
ClassInfo DescribeClass(std::string_view name) {
  return {name, &typeid(T), [] { return CreateRegistered<T>(static_cast<T*>(nullptr)); },
          [](Polymorphic& record, FieldVisitor& visitor) {
            if constexpr (HasFields<T>) ListFieldsOf(static_cast<T&>(record), visitor);
          }};
}

template <class T>
bool RegisterClass(std::string_view name) {
  return ClassInfo::Add(DescribeClass<T>(name));
}

namespace fields {

using Lister = void (*)(void*, FieldVisitor&);
Json WriteRecord(const void* record, Lister listFields);
void ListRegistered(Polymorphic& record, FieldVisitor& visitor);
Json WithClassName(Json record, const std::type_info& type);
std::string KeyText(const Json& key);

/// Lists the fields of the record's real class, which is registered if it is not `T` itself.
template <class T>
void ListRecord(void* address, FieldVisitor& visitor) {
  T& record = *static_cast<T*>(address);
  if constexpr (std::derived_from<T, Polymorphic>) {
    if (typeid(record) != typeid(T)) return ListRegistered(record, visitor);
  }
  if constexpr (HasFields<T>) ListFieldsOf(record, visitor);
}

template <class T>
bool IsA(Object& object) {
  return dynamic_cast<T*>(&object) != nullptr;
}

template <class T>
void ReadReference(T& field, const Json& json, const FieldReader& reader) {
  using Target = typename Referent<T>::type;
  for (Object* found : reader.FindObjects(json, IsA<Target>, false)) field = dynamic_cast<Target*>(found);
}

template <class T>
void ReadList(T& list, const Json& json, const FieldReader& reader) {
  using Item = typename T::value_type;
  Json scratch;
  list.clear();
  for (const Json& entry : reader.Items(json, scratch)) {
    if constexpr (Reference<Item>) {
      using Target = typename Referent<Item>::type;
      for (Object* found : reader.FindObjects(entry, IsA<Target>, true)) list.push_back(dynamic_cast<Target*>(found));
    } else {
      Item item{};
      ReadField(item, entry, reader);
      list.push_back(std::move(item));
    }
  }
}

template <class T>
void ReadFixedList(T& list, const Json& json, const FieldReader& reader) {
  Json scratch;
  const Json::Array& items = reader.Items(json, scratch);
  if (items.size() != list.size()) reader.Fail(json, "expected " + std::to_string(list.size()) + " entries");
  for (size_t index = 0; index < items.size(); ++index) ReadField(list[index], items[index], reader);
}

template <class T>
void ReadMap(T& map, const Json& json, const FieldReader& reader) {
  Json scratch;
  map.clear();
  for (const Json::Member& member : reader.Members(json, scratch)) {
    typename T::key_type key{};
    if constexpr (std::same_as<decltype(key), std::string>) {
      key = member.key;
    } else {
      ReadField(key, reader.Key(member), reader);
    }
    ReadField(map[key], member.value, reader);
  }
}

template <class T>
void ReadPointer(T& pointer, const Json& json, const FieldReader& reader) {
  using Target = std::remove_const_t<typename T::element_type>;
  std::unique_ptr<Target> created;
  if constexpr (std::derived_from<Target, Polymorphic>) {
    if (std::unique_ptr<Polymorphic> named = reader.CreateNamedClass(json)) {
      if (!dynamic_cast<Target*>(named.get())) reader.Fail(json, "this class does not belong here");
      created.reset(static_cast<Target*>(named.release()));
    }
  }
  if constexpr (!std::is_abstract_v<Target>) {
    if (!created) created = std::make_unique<Target>();
  }
  if (!created) reader.Fail(json, "expected a member \"class\"");
  ReadField(*created, json, reader);
  pointer = std::move(created);
}

template <class T>
void ReadText(T& field, const Json& json, const FieldReader& reader) {
  try {
    field = T::FromText(reader.Text(json));
  } catch (const ContentError& error) {
    if (error.NamesItsPlace()) throw;
    reader.Fail(json, error.what());
  }
}

template <class T>
Json WritePointer(const T& pointer) {
  if (!pointer) return {};
  const auto& record = *pointer;
  if constexpr (std::derived_from<typename T::element_type, Polymorphic>) {
    if (typeid(record) != typeid(typename T::element_type)) return WithClassName(ToJson(record), typeid(record));
  }
  return ToJson(record);
}

}  // namespace fields

/// A null empties an optional or a pointer, and leaves anything else as it is.
template <class T>
void ReadField(T& field, const Json& json, const FieldReader& reader) {
  if constexpr (std::same_as<T, Json>) {
    field = json;
  } else if (json.IsNull()) {
    if constexpr (fields::Optional<T> || fields::Pointer<T>) field.reset();
  } else if constexpr (std::same_as<T, bool>) {
    field = reader.Bool(json);
  } else if constexpr (std::integral<T>) {
    using Limits = std::numeric_limits<std::conditional_t<sizeof(T) == sizeof(int64_t), int64_t, T>>;
    field = static_cast<T>(reader.Integer(json, Limits::min(), Limits::max()));
  } else if constexpr (std::floating_point<T>) {
    field = static_cast<T>(reader.Number(json, std::numeric_limits<T>::max()));
  } else if constexpr (std::is_enum_v<T>) {
    static_assert(NamedEnum<T>, "Declare the enum with NAMED_ENUM.");
    field = static_cast<T>(reader.Enum(json, EnumTableOf(field)));
  } else if constexpr (std::same_as<T, std::string>) {
    field = reader.Text(json);
  } else if constexpr (std::same_as<T, Vec2>) {
    field = reader.Vector(json);
  } else if constexpr (std::same_as<T, Rect>) {
    field = reader.Rectangle(json);
  } else if constexpr (requires { field.ReadJson(json, reader); }) {
    field.ReadJson(json, reader);
  } else if constexpr (requires { T::FromText(std::string_view()); }) {
    fields::ReadText(field, json, reader);
  } else if constexpr (HasFields<T> || std::derived_from<T, Polymorphic>) {
    reader.Record(json, &field, fields::ListRecord<T>);
  } else if constexpr (fields::Reference<T>) {
    fields::ReadReference(field, json, reader);
  } else if constexpr (fields::Optional<T>) {
    ReadField(field.emplace(), json, reader);
  } else if constexpr (fields::Pointer<T>) {
    fields::ReadPointer(field, json, reader);
  } else if constexpr (fields::Map<T>) {
    fields::ReadMap(field, json, reader);
  } else if constexpr (fields::List<T>) {
    fields::ReadList(field, json, reader);
  } else {
    static_assert(fields::FixedList<T>, "This type cannot be a field: see FIELDS.");
    fields::ReadFixedList(field, json, reader);
  }
}

/// Members in the order of their `FIELDS`, enums as numbers, map keys as decimal text, absent records as null.
template <class T>
Json ToJson(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return ToInt(value);
  } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string> || std::same_as<T, Json>) {
    return value;
  } else if constexpr (std::same_as<T, Vec2>) {
    return Json::MakeArray({value.x, value.y});
  } else if constexpr (std::same_as<T, Rect>) {
    return Json::MakeArray({value.min.x, value.min.y, value.max.x, value.max.y});
  } else if constexpr (requires { value.WriteJson(); }) {
    return value.WriteJson();
  } else if constexpr (requires { value.ToText(); }) {
    return value.ToText();
  } else if constexpr (HasFields<T> || std::derived_from<T, Polymorphic>) {
    return fields::WriteRecord(&value, fields::ListRecord<T>);
  } else if constexpr (fields::Optional<T>) {
    return value ? ToJson(*value) : Json();
  } else if constexpr (fields::Pointer<T>) {
    return fields::WritePointer(value);
  } else if constexpr (fields::Map<T>) {
    Json::Members members;
    for (const auto& [key, item] : value) members.push_back({fields::KeyText(ToJson(key)), ToJson(item)});
    return members;
  } else if constexpr (fields::List<T> || fields::FixedList<T>) {
    Json::Array items;
    for (const auto& item : value) items.push_back(ToJson<typename T::value_type>(item));
    return items;
  } else {
    return {};  // References and resources are bound, never stored.
  }
}

/// Reads a save or a document. Absent members keep their values; a value of the wrong kind is a `ContentError`.
template <class T>
void FromJson(const Json& json, T& value) {
  ReadField(value, json, FieldReader(FieldReader::Mode::Stored, "JSON"));
}

/// Empty when the text does not read as a `T`.
template <class T>
std::optional<T> TryFromJsonText(std::string_view text) {
  try {
    const Json json = Json::Parse(text);
    if (json.IsNull()) return std::nullopt;
    std::optional<T> value(std::in_place);
    FromJson(json, *value);
    return value;
  } catch (const ContentError&) {
    return std::nullopt;
  }
}

/// The field types that most lists hold are read and written by code compiled once, in FieldTypes.cpp.
extern template void ReadField(std::string&, const Json&, const FieldReader&);
extern template Json ToJson(const std::string&);
extern template void ReadField(float&, const Json&, const FieldReader&);
extern template Json ToJson(const float&);
extern template void ReadField(int&, const Json&, const FieldReader&);
extern template Json ToJson(const int&);
extern template void ReadField(bool&, const Json&, const FieldReader&);
extern template Json ToJson(const bool&);
extern template void ReadField(Vec2&, const Json&, const FieldReader&);
extern template Json ToJson(const Vec2&);
extern template void ReadField(std::optional<float>&, const Json&, const FieldReader&);
extern template Json ToJson(const std::optional<float>&);
extern template void ReadField(std::optional<Vec2>&, const Json&, const FieldReader&);
extern template Json ToJson(const std::optional<Vec2>&);
extern template void ReadField(std::vector<std::string>&, const Json&, const FieldReader&);
extern template Json ToJson(const std::vector<std::string>&);

Json ReadJsonAsset(std::string_view path);

/// Reads a JSON file below the resource root. Anything unknown in it is a `ContentError` that names file and line.
template <class T>
void LoadTable(std::string_view path, T& table) {
  ReadField(table, ReadJsonAsset(path), FieldReader(FieldReader::Mode::Table, path));
}

}  // namespace qm
