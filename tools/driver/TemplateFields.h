#pragma once

#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace qm {

/// What the templates write into the fields of their components, held against the values that the classes give.
namespace TemplateFields {

struct Setting {
  std::string file;
  /// The attribute's own line when it can be found, else its element's.
  int line = 0;
  std::string className;
  std::string field;
  Json classValue;
  Json templateValue;
  /// An XML comment ends just before the element that writes it.
  bool isExplained = false;
  /// It takes the place of a value that a used template, a parameter's fallback or the theme gives.
  bool replacesAnother = false;

  bool KeepsClassValue() const { return classValue == templateValue; }
  /// The template could leave it out and nothing would change.
  bool IsIdle() const { return KeepsClassValue() && !replacesAnother; }
};

/// Every XML file below the resource root that makes an instance on its own: not the clips, effects, rigs and theme,
/// which are read another way, nor an abstract template, which only its users instantiate.
std::vector<std::string> Instantiable();

/// Instantiates each of them, hidden, and lists every field that an attribute sets, once for each place, class and
/// value, in order of file and line.
std::vector<Setting> Sweep();

/// "Prefabs/Bullets/arrow.xml:4 Bullet.speed 8 -> 11 (explained)"
std::string Describe(const Setting& setting);

}  // namespace TemplateFields

}  // namespace qm
