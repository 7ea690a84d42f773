/*
 * Lists the component fields that XML templates set, each with the class's own value, the
 * template's value and the place where it is written. Sweep builds every instantiable template
 * once, hidden, while a watch reports the settings applied on the way. Each report is checked
 * against those already seen, then traced to its source line through a cache of file lines that
 * lives as long as the sweep. The result is sorted, and Describe turns one entry into a line of
 * text.
 */
#include "driver/TemplateFields.h"

#include <fmt/format.h>

#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "engine/core/Assets.h"
#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "engine/core/Xml.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Prefab.h"

namespace qm::TemplateFields {
namespace {

/// Whether the line sets that attribute: its name at the line's start or after a space or a '<', then '=' after any
/// spaces.
bool SetsAttribute(std::string_view text, std::string_view name) {
  // The cast matters: std::isspace is undefined for negative values, which a plain char may hold
  // for letters beyond ASCII.
  const auto isSpace = [](char letter) { return std::isspace(static_cast<unsigned char>(letter)) != 0; };
  // Goes on past a hit inside a longer name: for "size" in `<a maxsize="9" size = "4">`, the first
  // hit follows an x and is passed over, and the second follows a space and leads to '='.
  for (size_t at = text.find(name); at != std::string_view::npos; at = text.find(name, at + 1)) {
    size_t after = at + name.size();
    while (after < text.size() && isSpace(text[after])) ++after;
    const bool startsAName = at == 0 || isSpace(text[at - 1]) || text[at - 1] == '<';
    if (startsAName && after < text.size() && text[after] == '=') return true;
  }
  return false;
}

/// The lines of the files that the settings come from, read once.
class SourceLines {
 public:
  /// Where the attribute itself is written, from its element's first line to the end of the element's tag.
  int LineOf(const Attribute& attribute) {
    const int elementLine = attribute.value.Line();
    const std::vector<std::string>& lines = Of(attribute.file);
    // Lines are numbered from 1 and the vector from 0. A file that could not be found has no
    // lines, so the loop is skipped and the element's line is the answer.
    for (int line = elementLine; line >= 1 && line <= static_cast<int>(lines.size()); ++line) {
      const std::string& text = lines[static_cast<size_t>(line - 1)];
      if (SetsAttribute(text, attribute.name)) return line;
      // Checked after the attribute, since the tag's last line may hold both. Going further could
      // find an attribute of the same name on a child element.
      if (text.find('>') != std::string::npos) break;
    }
    return elementLine;
  }

  /// Whether a comment ends on the line before the element, or stands before it on its own line.
  bool HasLeadingComment(const Attribute& attribute) {
    const int elementLine = attribute.value.Line();
    const std::vector<std::string>& lines = Of(attribute.file);
    if (elementLine < 1 || elementLine > static_cast<int>(lines.size())) return false;
    if (Trim(lines[static_cast<size_t>(elementLine - 1)]).starts_with("<!--")) return true;
    // The line before the element has index elementLine - 2, so the first line of a file has none.
    // A blank line between comment and element breaks the tie.
    return elementLine >= 2 && Trim(lines[static_cast<size_t>(elementLine - 2)]).ends_with("-->");
  }

 private:
  const std::vector<std::string>& Of(std::string_view file) {
    auto found = byFile.find(file);
    if (found == byFile.end()) {
      std::vector<std::string> lines;
      if (Assets::Exists(file)) {
        std::istringstream text(Assets::Read(file));
        for (std::string line; std::getline(text, line);) lines.push_back(std::move(line));
      }
      // A missing file is kept as an empty list, so it is not looked for again. References handed
      // out earlier stay valid, as a map does not move its entries when it grows.
      found = byFile.emplace(std::string(file), std::move(lines)).first;
    }
    return found->second;
  }

  // The transparent comparison lets Of search by string_view without building a string.
  std::map<std::string, std::vector<std::string>, std::less<>> byFile;
};

bool IsInstantiable(const std::string& file) {
  const XmlElement root = XmlElement::Load(file);
  // Leaves out files whose root holds clips, effects, a rig or a theme, and those whose root has
  // any non-empty "abstract" attribute.
  return !Contains(Split("clips effects rig theme", " "), root.tag) && root.Attribute("abstract").empty();
}

}  // namespace

std::vector<std::string> Instantiable() { return Filtered(Assets::List("", ".xml"), IsInstantiable); }

std::vector<Setting> Sweep() {
  SourceLines sources;
  std::vector<Setting> settings;
  // Building several templates can apply the same attribute again. It is listed once for each
  // class and value that it yields, so one that resolves to different values keeps an entry for
  // each.
  std::set<std::tuple<std::string, int, std::string, std::string, std::string>> seen;
  // Declared after the three objects that its callback refers to, so it is destroyed before them.
  // It must exist before the loop below, whose instantiation sets off the reports.
  const FieldSettingWatch watch([&](const FieldSetting& written) {
    const Attribute& attribute = written.attribute;
    const std::string value = written.templateValue.Dump();
    if (!seen.emplace(attribute.file, attribute.value.Line(), attribute.name, written.className, value).second) return;
    settings.push_back({std::string(attribute.file), sources.LineOf(attribute), written.className,
                        std::string(written.field), written.classValue, written.templateValue,
                        sources.HasLeadingComment(attribute), written.replacesAnother});
  });
  for (const std::string& file : Instantiable()) {
    // Prefab takes the path without its extension, as "UI/ui_shop" for "UI/ui_shop.xml". The built
    // node is destroyed at once, since only the reports made while building it are wanted.
    Prefab(file.substr(0, file.rfind('.'))).InstantiateHidden().Destroy();
  }
  SortBy(settings, [](const Setting& setting) { return std::tie(setting.file, setting.line, setting.field); });
  return settings;
}

std::string Describe(const Setting& setting) {
  return fmt::format("{}:{} {}.{} {} -> {}{}{}", setting.file, setting.line, setting.className, setting.field,
                     setting.classValue.Dump(), setting.templateValue.Dump(), setting.isExplained ? " (explained)" : "",
                     setting.replacesAnother ? " (over another)" : "");
}

}  // namespace qm::TemplateFields
