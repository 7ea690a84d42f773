/*
 * Turns marked-up text into runs that each carry one style, and offers the reverse escape, the
 * bare text and the lookup of sprites. The parser collects plain characters until a tag ends the
 * run, and gives the run the style in force at that moment. Whatever is not a valid tag stays in
 * the text as written.
 */
#include "engine/text/RichText.h"

#include <glib.h>

#include <utility>

#include "engine/core/Strings.h"

namespace qm {
namespace {

/// The tag that stands for a plain opening bracket.
constexpr std::string_view kBracketTag = "lt";
constexpr float kMaxFontSize = 400;

std::string ValidUtf8(std::string_view text) {
  // An empty view may hold a null pointer, which GLib does not accept.
  if (text.empty()) return {};
  gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
  std::string result = valid;
  g_free(valid);
  return result;
}

std::optional<float> ParseSize(std::string_view text) {
  const std::optional<double> size = ParseNumber(text);
  // A size outside 1 to 400 makes the tag invalid, so "size=500" is shown as text, brackets
  // included.
  if (!size || *size < 1 || *size > kMaxFontSize) return std::nullopt;
  return static_cast<float>(*size);
}

template <typename T>
bool Push(std::vector<T>& stack, const std::optional<T>& value) {
  if (value) stack.push_back(*value);
  return value.has_value();
}

template <typename T>
void Pop(std::vector<T>& stack) {
  if (!stack.empty()) stack.pop_back();
}

class Parser {
 public:
  std::vector<TextRun> Parse(std::string_view markup) {
    while (!markup.empty()) {
      const std::size_t close = markup.front() == '<' ? markup.find('>') : std::string_view::npos;
      if (close != std::string_view::npos && ApplyTag(markup.substr(1, close - 1))) {
        markup.remove_prefix(close + 1);
        continue;
      }
      // The search starts at the second character, so a bracket that opens no tag is consumed as
      // text and the loop moves on. "a < b" is read as "a " and then "< b".
      const std::string_view plain = markup.substr(0, markup.find('<', 1));
      pending += plain;
      markup.remove_prefix(plain.size());
    }
    EndRun();
    return std::move(runs);
  }

 private:
  /// False if it is no tag.
  bool ApplyTag(std::string_view tag) {
    // Handled before the run is ended, so an escaped bracket stays in the same run as the text
    // around it.
    if (tag == kBracketTag) {
      pending += '<';
      return true;
    }
    // Text collected so far must take the old style, so its run is closed before any tag changes
    // it.
    EndRun();
    if (tag.starts_with("color=")) return Push(colors, Color::Parse(tag.substr(6)));
    if (tag.starts_with("size=")) return Push(sizes, ParseSize(tag.substr(5)));
    if (tag.starts_with("sprite=") && tag.size() > 7) {
      StartRun().sprite = tag.substr(7);
    } else if (tag == "/color") {
      Pop(colors);
    } else if (tag == "/size") {
      Pop(sizes);
    } else if (tag == "i" || tag == "/i") {
      // Italic and bold are switches, not stacks: one closing tag ends them however often they
      // were opened, while colors and sizes return to the enclosing value.
      italic = tag == "i";
    } else if (tag == "b" || tag == "/b") {
      bold = tag == "b";
    } else {
      return false;
    }
    return true;
  }

  TextRun& StartRun() {
    TextRun& run = runs.emplace_back();
    if (!colors.empty()) run.color = colors.back();
    if (!sizes.empty()) run.size = sizes.back();
    run.italic = italic;
    run.bold = bold;
    return run;
  }

  void EndRun() {
    if (!pending.empty()) StartRun().text = std::exchange(pending, {});
  }

  std::vector<TextRun> runs;
  std::string pending;
  std::vector<Color> colors;
  std::vector<float> sizes;
  bool italic = false;
  bool bold = false;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view markup) { return Parser().Parse(ValidUtf8(markup)); }

std::string EscapeRichText(std::string_view text) {
  std::string escaped;
  for (const char letter : text) {
    escaped += letter;
    // "a<b" becomes "a<lt>b", which parses back to the original. A closing bracket needs no
    // escape, since it means something only after an opening one.
    if (letter == '<') escaped.append(kBracketTag).push_back('>');
  }
  return escaped;
}

std::string PlainText(std::string_view markup) {
  std::string plain;
  for (const TextRun& run : ParseRichText(markup)) plain += run.text;
  return plain;
}

Picture SpriteOf(std::string_view sprite, std::span<const Picture> sprites) {
  const std::optional<std::int64_t> index = ParseInteger(sprite);
  if (!index) return Picture::Load(sprite);
  // With three sprites, "2" picks the last, while "3" and "-1" give an empty picture. Text that is
  // no integer was loaded by name above.
  return *index >= 0 && *index < std::ssize(sprites) ? sprites[*index] : Picture();
}

}  // namespace qm
