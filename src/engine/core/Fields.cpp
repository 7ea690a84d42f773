#include "engine/core/Fields.h"

#include <fmt/format.h>

#include <cmath>
#include <unordered_map>

#include "engine/core/Assets.h"
#include "engine/core/Lists.h"
#include "engine/core/Strings.h"

namespace qm {
namespace {

constexpr std::string_view kClassMember = "class";

class RecordReader final : public FieldVisitor {
 public:
  RecordReader(const Json::Members& members, const FieldReader& reader)
      : members(members), reader(reader), isRead(members.size()) {}

  void FailOnUnknownMember() const {
    for (size_t index = 0; index < members.size(); ++index) {
      const auto& [key, value] = members[index];
      if (!isRead[index] && key != kClassMember)
        reader.Fail(value, fmt::format("unknown or repeated member \"{}\"", key));
    }
  }

 private:
  void Visit(std::string_view name, Field field) override {
    // Members mostly stand in the order of the fields, so the search begins after the last match.
    for (size_t tries = 0; tries < members.size(); ++tries) {
      const size_t index = next++ % members.size();
      if (members[index].key != name) continue;
      isRead[index] = true;
      return field.codec->read(field.address, members[index].value, reader);
    }
  }

  const Json::Members& members;
  const FieldReader& reader;
  std::vector<bool> isRead;
  size_t next = 0;
};

class RecordWriter final : public FieldVisitor {
 public:
  Json::Members members;

 private:
  void Visit(std::string_view name, Field field) override {
    members.push_back({std::string(name), field.codec->write(field.address)});
  }
};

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
  if (!number || std::abs(*number) > limit) Fail(json, fmt::format("expected a number, not {}", json.Dump()));
  return *number;
}

const std::string& FieldReader::Text(const Json& json) const {
  if (!json.IsString()) Fail(json, fmt::format("expected a text, not {}", json.Dump()));
  return json.AsString();
}

int FieldReader::Enum(const Json& json, const EnumTable& table) const {
  const bool isName = json.IsString() && !ParseInteger(json.AsString());
  const std::optional<int> value =
      isName ? table.ValueOf(json.AsString()) : static_cast<int>(Integer(json, INT32_MIN, INT32_MAX));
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
  return {numbers.front(), numbers.back()};
}

Rect FieldReader::Rectangle(const Json& json) const {
  const std::vector<float> numbers = Coordinates(json);
  if (numbers.size() != 4) Fail(json, "expected four numbers: the lowest x and y, then the highest");
  return {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

const Json::Array& FieldReader::Items(const Json& json, Json& scratch) const {
  if (json.IsArray()) return json.AsArray();
  if (mode != Mode::Template || !json.IsString()) Fail(json, "expected a list");
  scratch = Trim(json.AsString()).starts_with('[') ? ParseInlineJson(json, *this) : SplitAttribute(json, ",");
  return scratch.AsArray();
}

const Json::Members& FieldReader::Members(const Json& json, Json& scratch) const {
  if (json.IsObject()) return json.AsObject();
  if (mode == Mode::Template && json.IsString()) scratch = ParseInlineJson(json, *this);
  if (!scratch.IsObject()) Fail(json, "expected an object");
  return scratch.AsObject();
}

Json FieldReader::Key(const Json::Member& member) const {
  const std::optional<int64_t> number = ParseInteger(member.key);
  return AtLineOf(member.value, number ? Json(*number) : Json(member.key));
}

void FieldReader::Record(const Json& json, void* record, void (*listFields)(void*, FieldVisitor&)) const {
  Json scratch;
  RecordReader visitor(Members(json, scratch), *this);
  listFields(record, visitor);
  if (mode != Mode::Stored) visitor.FailOnUnknownMember();
}

std::unique_ptr<Polymorphic> FieldReader::CreateNamedClass(const Json& json) const {
  const Json* name = json.Find(kClassMember);
  if (!name) return nullptr;
  const ClassInfo* info = ClassInfo::Find(Text(*name));
  if (!info) Fail(*name, fmt::format("unknown class {}", name->Dump()));
  return info->create();
}

std::vector<Object*> FieldReader::FindObjects(const Json& name, Accepts, bool) const {
  Fail(name, "only a template can bind a reference");
}

namespace {

/// The stored names of a `FIELDS` list, split once: the list is a literal, so where it lies tells it apart.
const std::vector<std::string_view>& NamesIn(std::string_view names) {
  thread_local std::unordered_map<const char*, std::vector<std::string_view>> split;
  std::vector<std::string_view>& found = split[names.data()];
  if (!found.empty()) return found;
  while (!names.empty()) {
    const size_t end = std::min(names.find(','), names.size());
    std::string_view name = names.substr(0, end);
    names.remove_prefix(std::min(end + 1, names.size()));
    if (name.front() == ' ') name.remove_prefix(1);
    while (name.back() == '_' || name.back() == ' ') name.remove_suffix(1);
    found.push_back(name);
  }
  return found;
}

}  // namespace

void FieldVisitor::VisitAll(std::string_view names, const Field* list, std::size_t count) {
  const std::vector<std::string_view>& split = NamesIn(names);
  for (size_t index = 0; index < count && index < split.size(); ++index) Visit(split[index], list[index]);
}

Json fields::WriteRecord(const void* record, Lister listFields) {
  RecordWriter writer;
  listFields(const_cast<void*>(record), writer);  // One list serves reading and writing; the writer changes nothing.
  return std::move(writer.members);
}

void fields::ListRegistered(Polymorphic& record, FieldVisitor& visitor) {
  ClassInfo::Of(typeid(record)).listFields(record, visitor);
}

Json fields::WithClassName(Json record, const std::type_info& type) {
  record.Set(kClassMember, ClassInfo::Of(type).name);
  return record;
}

std::string fields::KeyText(const Json& key) { return key.IsString() ? key.AsString() : key.Dump(); }

Json ReadJsonAsset(std::string_view path) { return Json::Parse(Assets::Read(path), path); }

template void ReadField(std::string&, const Json&, const FieldReader&);
template Json ToJson(const std::string&);
template void ReadField(float&, const Json&, const FieldReader&);
template Json ToJson(const float&);
template void ReadField(int&, const Json&, const FieldReader&);
template Json ToJson(const int&);
template void ReadField(bool&, const Json&, const FieldReader&);
template Json ToJson(const bool&);
template void ReadField(Vec2&, const Json&, const FieldReader&);
template Json ToJson(const Vec2&);
template void ReadField(std::optional<float>&, const Json&, const FieldReader&);
template Json ToJson(const std::optional<float>&);
template void ReadField(std::optional<Vec2>&, const Json&, const FieldReader&);
template Json ToJson(const std::optional<Vec2>&);
template void ReadField(std::vector<std::string>&, const Json&, const FieldReader&);
template Json ToJson(const std::vector<std::string>&);

}  // namespace qm
