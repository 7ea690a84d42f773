#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"

namespace qm {

/// An element of a content file, with all below it. It knows its place, so that faults can name file and line.
struct XmlElement {
  /// The root of a file below the resource root.
  static XmlElement Load(std::string_view path);
  static XmlElement Parse(std::string_view text, std::string_view file);

  [[noreturn]] void Fail(std::string_view message) const;
  void RequireTag(std::string_view expected) const;
  /// Empty when absent.
  std::string_view Attribute(std::string_view name) const;

  /// Sets the `FIELDS` of a record from the attributes, each of which must name one.
  template <class Record>
  Record Read(Record record = {}) const {
    ReadField(record, attributes, FieldReader(FieldReader::Mode::Template, file));
    return record;
  }
  /// The same element with only the attributes that begin with `prefix`, which they lose.
  XmlElement WithPrefix(std::string_view prefix) const;

  std::string tag;
  /// An object of strings.
  Json attributes;
  std::vector<XmlElement> children;
  std::string file;
  int line = 0;
  bool holdsText = false;
};

}  // namespace qm
