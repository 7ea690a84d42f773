#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Blueprint.h"

// The templates and the theme as they are written, which a blueprint is expanded from.
namespace qm::markup {

using Attributes = std::vector<Attribute>;
template <class Value>
using ByName = std::map<std::string, Value, std::less<>>;

/// An element as it is written.
struct Markup {
  std::string tag;
  SourcePlace place;
  Attributes attributes;
  std::vector<Markup> children;
};

const Attribute* FindAttribute(const Attributes& attributes, std::string_view name);
std::optional<Attribute> Take(Attributes& attributes, std::string_view name);
Attribute TakeRequired(Attributes& attributes, std::string_view name, const Markup& markup);
/// Puts each of the overrides in place of the attribute of its name, or after the others.
void Override(Attributes& attributes, Attributes overrides);
Attribute MakeAttribute(std::string_view name, std::string_view text, SourcePlace place);

Markup ParseMarkup(std::string file, std::string_view xml);
/// Whether the template file has been read or defined so far.
bool HasTemplateFile(std::string_view path);
/// Reads the template file's markup, in place of what it held before.
void SetTemplateFile(std::string_view path, std::string_view xml);
/// Reads the template file at first need.
const Markup& TemplateFile(std::string_view path);
/// The theme's definition of that name, if it has one.
const Markup* FindInTheme(std::string_view name);
/// The components that a plain element of the tag is made with; null for a tag that is not registered.
const std::vector<ClassInfo>* FindElementKind(std::string_view tag);

}  // namespace qm::markup
