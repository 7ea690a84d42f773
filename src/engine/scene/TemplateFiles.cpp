#include "engine/scene/Markup.h"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Assets.h"

// The template files and the theme's definitions, read once and kept by name.
namespace qm::markup {
namespace {

/// The template files read or defined so far, by path.
ByName<Markup>& TemplateFiles() {
  static ByName<Markup> files;
  return files;
}

ByName<Markup> LoadTheme() {
  ByName<Markup> definitions;
  for (const std::string& file : Assets::List("Theme", ".xml")) {
    for (Markup& definition : ParseMarkup(file, Assets::Read(file)).children) {
      const std::string name = TakeRequired(definition.attributes, "as", definition).value.AsString();
      if (!definitions.try_emplace(name, std::move(definition)).second)
        definition.place.Fail(fmt::format("\"{}\" is defined twice", name));
    }
  }
  return definitions;
}

}  // namespace

bool HasTemplateFile(std::string_view path) { return TemplateFiles().contains(path); }

void SetTemplateFile(std::string_view path, std::string_view xml) {
  Markup markup = ParseMarkup(fmt::format("{}.xml", path), xml);
  const std::string key(path);
  // Taken in as the theme's definitions are, so that the file builds one insertion of the map.
  if (const auto [file, isNew] = TemplateFiles().try_emplace(key, std::move(markup)); !isNew)
    file->second = std::move(markup);
}

const Markup& TemplateFile(std::string_view path) {
  if (!HasTemplateFile(path)) Blueprint::Define(path, Assets::Read(fmt::format("{}.xml", path)));
  return TemplateFiles().find(path)->second;
}

const Markup* FindInTheme(std::string_view name) {
  static const ByName<Markup> definitions = LoadTheme();
  const auto found = definitions.find(name);
  return found == definitions.end() ? nullptr : &found->second;
}

}  // namespace qm::markup
