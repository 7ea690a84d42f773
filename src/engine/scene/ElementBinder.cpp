/*
 * Sets a node's settings and its components' fields from one blueprint entry. `Bind` joins a
 * component's own attributes to the node's shared ones and visits its fields; `Visit` picks the
 * attribute that counts and passes its text to the field's codec, with a reader that finds objects
 * in the instance. Attributes picked or outranked go into `used`, by which `FailOnUnused` tells
 * the unknown ones. `ReadSettings` belongs before the first `Bind`, as `part` and `names` keep the
 * component bound last.
 */
#include "engine/scene/ElementBinder.h"

#include <fmt/format.h>

#include "engine/core/Lists.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldPlaces.h"

namespace qm {
namespace {

class TemplateReader final : public FieldReader {
 public:
  using Naming = ElementBinder::Naming;

  TemplateReader(const Instance& instance, size_t index, std::string_view file, Naming naming)
      : FieldReader(Mode::Template, file), instance(instance), index(index), file(file), naming(naming) {}

  std::vector<Object*> FindObjects(const Json& name, Accepts accepts, bool wantsAll) const override {
    // An attribute written as an empty text asks for no object, so it is no error here.
    if (Text(name).empty()) return {};
    std::vector<Object*> found = instance.Find(index, Text(name), file, accepts, wantsAll, naming == Naming::Written);
    // Only the name of an optional field may find nothing; a written name or a required field's
    // name must fit a node.
    if (found.empty() && naming != Naming::OptionalFieldName)
      Fail(name, fmt::format("there is no fitting node {} to bind", name.Dump()));
    return found;
  }

 private:
  const Instance& instance;
  size_t index;
  std::string_view file;
  Naming naming;
};

}  // namespace

ElementBinder::ElementBinder(const Instance& instance, size_t index)
    : instance(instance),
      index(index),
      blueprint(*instance.entries[index].blueprint),
      sharedNames(blueprint.attributes),
      names(sharedNames) {}

NodeSettings ElementBinder::ReadSettings() {
  NodeSettings settings;
  settings.ListFields(*this);
  return settings;
}

void ElementBinder::Bind(Component& component, const Blueprint::Part& description) {
  part = &description;
  // Starts again from the shared names, so that those of the component bound before do not linger.
  names = sharedNames;
  names.Add(part->attributes);
  Polymorphic& record = component;
  const std::vector<FieldPlace>& places = FieldPlacesOf(*part->type, record);
  if (places.empty()) {
    part->type->listFields(record, *this);
  } else {
    // A field that no attribute names and that binds nothing is left as its class made it.
    char* const start = FieldsStart(record);
    for (const FieldPlace& place : places) {
      if (place.binds || names.MayHoldBit(place.nameBit)) Visit(place.name, {start + place.offset, place.codec});
    }
  }
  // Only the component's own attributes are checked here, as a shared one may be meant for another
  // component of the node.
  FailOnUnused(part->attributes);
}

void ElementBinder::FailOnUnused(const std::vector<Attribute>& attributes) const {
  for (const Attribute& attribute : attributes) {
    if (!Contains(used, &attribute)) attribute.Place().Fail(fmt::format("unknown attribute \"{}\"", attribute.name));
  }
}

void ElementBinder::Visit(std::string_view name, Field field) {
  const bool isNamed = names.MayHold(name);
  const Attribute* shared = isNamed ? blueprint.Find(name) : nullptr;
  const Attribute* own = isNamed ? OwnAttribute(name) : nullptr;
  // Both count as used, even the one that loses below, or an outranked attribute would be reported
  // as unknown.
  if (shared) used.push_back(shared);
  if (own) used.push_back(own);
  if (const Attribute* attribute = own && !OverridesFromOutside(shared) ? own : shared) {
    const FieldSettingWatch* watch =
        part && field.codec->binding == Codec::Binding::None ? FieldSettingWatch::Current() : nullptr;
    // A component is bound as soon as it is made, so the field still holds its class's value.
    const Json classValue = watch ? field.codec->write(field.address) : Json();
    Read(field, attribute->value.AsJson(), attribute->file, Naming::Written);
    if (watch) {
      watch->Tell({*attribute, NameOfType(*part->type->type), name, classValue, field.codec->write(field.address),
                   attribute->replacesAnother || (own && shared)});
    }
  } else if (field.codec->binding != Codec::Binding::None) {
    // Without an attribute, a binding field looks for a node by the field's own name, and an error
    // points to the component's place.
    Json fieldName = name;
    fieldName.SetLine(part->place.line);
    Read(field, fieldName, part->place.file,
         field.codec->binding == Codec::Binding::Required ? Naming::FieldName : Naming::OptionalFieldName);
  }
}

const Attribute* ElementBinder::OwnAttribute(std::string_view name) const {
  return part ? FindIf(part->attributes, [name](const Attribute& each) { return each.name == name; }) : nullptr;
}

// Own attributes win unless this holds. If the component is written in `a.xml` and the node's
// place is in `b.xml`, a shared attribute from `b.xml` wins, but one from `a.xml` does not. `part`
// must be set, which finding an own attribute ensures.
bool ElementBinder::OverridesFromOutside(const Attribute* shared) const {
  return shared && shared->file != part->place.file && shared->file == blueprint.place.file;
}

void ElementBinder::Read(Field field, const Json& value, std::string_view file, Naming naming) const {
  field.codec->read(field.address, value, TemplateReader(instance, index, file, naming));
}

}  // namespace qm
