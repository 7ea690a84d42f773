#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/InternedText.h"

namespace qm {

/// Where something was written. The file's name lives as long as the program.
struct SourcePlace {
  [[noreturn]] void Fail(std::string_view message) const { throw ContentError(file, line, message); }

  std::string_view file;
  int line = 0;
};

/// An attribute's value as it is written, always a text, and the line where it is.
class AttributeValue {
 public:
  AttributeValue() = default;
  AttributeValue(std::string_view text, int line) : text(text), line(line) {}

  const std::string& AsString() const { return text.Text(); }
  int Line() const { return line; }
  /// The text quoted, as an error message shows it.
  std::string Dump() const { return AsJson().Dump(); }
  /// As a field's reader takes it: a JSON text that carries the line.
  Json AsJson() const;

 private:
  InternedText text;
  int line = 0;
};

/// The templates resolved hold tens of thousands of these for good, so each text in them is held once for the program.
struct Attribute {
  InternedText name;
  AttributeValue value;
  InternedText file;
  /// It took the place of one that a used template or the theme gave.
  bool replacesAnother = false;

  SourcePlace Place() const { return {file, value.Line()}; }
};

/// One node of a template, with every use, style, parameter and slot resolved.
struct Blueprint {
  struct Part {
    const ClassInfo* type;
    SourcePlace place;
    /// Those meant for this component alone.
    std::vector<Attribute> attributes;
  };

  /// Reads and resolves the template on first use.
  static const Blueprint& Of(std::string_view path);
  static bool IsKnown(std::string_view path);
  static void Define(std::string_view path, std::string_view xml);

  const Attribute* Find(std::string_view name) const;

  SourcePlace place;
  std::vector<Attribute> attributes;
  std::vector<Part> components;
  std::vector<Blueprint> children;
  /// While templates are being resolved: the slot that this entry stands for, and the one that takes added children.
  int slotMarker = 0;
  int openSlot = 0;
};

/// A value that an attribute gave to a field of a component, beside the value that the component held as its class made
/// it.
struct FieldSetting {
  const Attribute& attribute;
  std::string className;
  std::string_view field;
  const Json& classValue;
  const Json& templateValue;
  /// The attribute took the place of another one for this field.
  bool replacesAnother;
};

/// While one lives, each attribute that sets a value field of a component in a new instance is reported to it
/// (references are bound, not set). For tools that hold templates to their classes.
class FieldSettingWatch {
 public:
  using Report = std::function<void(const FieldSetting&)>;

  explicit FieldSettingWatch(Report report);
  ~FieldSettingWatch();
  FieldSettingWatch(const FieldSettingWatch&) = delete;
  FieldSettingWatch& operator=(const FieldSettingWatch&) = delete;

  /// Null while none lives.
  static const FieldSettingWatch* Current();
  void Tell(const FieldSetting& setting) const { report(setting); }

 private:
  Report report;
  const FieldSettingWatch* outer;
};

}  // namespace qm
