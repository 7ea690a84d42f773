/*
 * Moves whole records between JSON and C++ objects by walking their field lists with a visitor.
 * `ListFields` hands names and addresses to `VisitAll`, which calls `Visit` for each field; the
 * reader's `Visit` looks up the member and the writer's appends one, both through the field's
 * codec.
 */
#include "engine/core/Fields.h"

#include <fmt/format.h>

#include <unordered_map>

#include "engine/core/Assets.h"

namespace qm {
namespace {

constexpr std::string_view kClassMember = "class";

class RecordReader final : public FieldVisitor {
 public:
  RecordReader(const Json::Members& members, const FieldReader& reader)
      : members(members), reader(reader), isRead(members.size()) {}

  // Call this after the whole list was visited: a member still unmarked then is unknown, or is the
  // second copy of a repeated key, since a field marks just one match.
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
      // A failed search makes one full round and so keeps its position. With members a and c, the
      // absent field b moves `next` from 1 to 3, and c is then found at once at 3 % 2 = 1.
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

}  // namespace

void FieldReader::Record(const Json& json, void* record, void (*listFields)(void*, FieldVisitor&)) const {
  // Declared before the visitor, which may hold a reference into it.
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

namespace {

/// The stored names of a `FIELDS` list, split once: the list is a literal, so where it lies tells it apart.
const std::vector<std::string_view>& NamesIn(std::string_view names) {
  // Keyed by address alone, so the text must be a literal that stays in place. References to
  // elements survive rehashing, which matters because reading a nested record can add entries
  // while `VisitAll` still walks this one.
  thread_local std::unordered_map<const char*, std::vector<std::string_view>> split;
  std::vector<std::string_view>& found = split[names.data()];
  if (!found.empty()) return found;
  while (!names.empty()) {
    const size_t end = std::min(names.find(','), names.size());
    std::string_view name = names.substr(0, end);
    names.remove_prefix(std::min(end + 1, names.size()));
    // Stringizing leaves at most one space after a comma, so "hp_, name" gives hp and name.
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

// `Dump` would put quotes around a text key. An enum key of value 3 becomes "3", which
// `FieldReader::Key` turns back into a number.
std::string fields::KeyText(const Json& key) { return key.IsString() ? key.AsString() : key.Dump(); }

Json ReadJsonAsset(std::string_view path) { return Json::Parse(Assets::Read(path), path); }

}  // namespace qm
