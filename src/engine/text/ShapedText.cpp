#include "engine/text/ShapedText.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "engine/core/Lists.h"
#include "engine/text/PangoUnits.h"

namespace qm {
namespace {

constexpr const char* kFamilies = "Nunito, Noto Sans, Noto Sans Thai, Noto Sans CJK SC, sans-serif";
constexpr const char* kJapaneseFamilies = "Nunito, Noto Sans, Noto Sans Thai, Noto Sans CJK JP, sans-serif";
constexpr std::string_view kSpritePlaceholder = "\uFFFC";
constexpr float kFitTolerance = 0.5f;
constexpr int kShrinkSteps = 5;
/// How far under its least size a text may shrink so that a word wider than its line stays whole.
constexpr float kWholeWordShrink = 0.75f;

PangoAttribute* FontAttribute(float size, FontWeight weight, bool italic) {
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family_static(font, ShapedText::usesJapaneseForms ? kJapaneseFamilies : kFamilies);
  pango_font_description_set_absolute_size(font, ToPango(size));
  pango_font_description_set_weight(font, static_cast<PangoWeight>(weight));
  pango_font_description_set_style(font, italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  PangoAttribute* attribute = pango_attr_font_desc_new(font);
  pango_font_description_free(font);
  return attribute;
}

PangoAttribute* SpriteAttribute(float fontSize) {
  const int side = ToPango(fontSize * ShapedText::kSpriteSide);
  const PangoRectangle room{0, -(side + ToPango(fontSize * ShapedText::kCapitalHeight)) / 2, side, side};
  return pango_attr_shape_new(&room, &room);
}

}  // namespace

ShapedText::ShapedText(std::string_view markup, const TextStyle& style, const TextBox& box, const Fonts& fonts)
    : ShapedText(Unfitted{}, markup, style, fonts) {
  Fit(box);
}

ShapedText::ShapedText(Unfitted, std::string_view markup, const TextStyle& style, const Fonts& fonts)
    : style(style), layout(pango_layout_new(fonts.context), g_object_unref) {
  SetText(markup);
}

// Pango chooses a text's fonts as it splits the text into items, and keeps the fonts sorted for each font and language
// that it was asked for; only shaping opens them. Breaking the text into words loads what the breaking of its scripts
// needs, once for the process.
void ShapedText::ChooseFonts(std::string_view markup, const TextStyle& style, const Fonts& fonts) {
  ShapedText text(Unfitted{}, markup, style, fonts);
  text.ApplyFonts();
  const char* characters = pango_layout_get_text(text.layout.get());
  const int length = static_cast<int>(std::strlen(characters));
  GList* items =
      pango_itemize(fonts.context, characters, 0, length, pango_layout_get_attributes(text.layout.get()), nullptr);
  g_list_free_full(items, [](gpointer item) { pango_item_free(static_cast<PangoItem*>(item)); });
  std::vector<PangoLogAttr> breaks(g_utf8_strlen(characters, length) + 1);
  pango_get_log_attrs(characters, length, -1, pango_context_get_language(fonts.context), breaks.data(),
                      static_cast<int>(breaks.size()));
}

ShapedText::ShapedText(const ShapedText& other)
    : Artwork(),
      style(other.style),
      layout(other.layout),
      spans(other.spans),
      lines(other.lines),
      ink(other.ink),
      shrink(other.shrink),
      fitsAtFullSize(other.fitsAtFullSize),
      overflows(other.overflows),
      breaksAWord(other.breaksAWord) {
  size = other.size;
}

int ShapedText::MissingGlyphs() const { return pango_layout_get_unknown_glyphs_count(layout.get()); }

// Pango breaks a line only where it is wider than the layout, and lines are placed here rather than by Pango, so a
// box that every line fits changes nothing.
bool ShapedText::FitsUnchanged(const TextBox& box) const {
  return fitsAtFullSize && (box.width <= 0 || size.x <= box.width + kFitTolerance) &&
         (box.height <= 0 || size.y <= box.height + kFitTolerance);
}

std::vector<std::string> ShapedText::FontFamilies() {
  PangoFontFamily** families = nullptr;
  int count = 0;
  pango_font_map_list_families(Fonts::Shared().map, &families, &count);
  std::vector<std::string> names;
  for (int index = 0; index < count; ++index) names.emplace_back(pango_font_family_get_name(families[index]));
  g_free(families);
  SortBy(names, std::identity());
  return names;
}

void ShapedText::SetText(std::string_view markup) {
  std::string text;
  for (TextRun& run : ParseRichText(markup)) {
    const int begin = static_cast<int>(text.size());
    text += run.sprite.empty() ? run.text : kSpritePlaceholder;
    spans.push_back({std::move(run), begin, static_cast<int>(text.size())});
  }
  pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
}

void ShapedText::Fit(const TextBox& box) {
  if (box.wraps && box.width > 0) pango_layout_set_width(layout.get(), ToPango(box.width + kFitTolerance));
  fitsAtFullSize = Arrange(box, 1);
  if (fitsAtFullSize) return;

  float fitting = box.minSize > 0 ? std::min(box.minSize / style.size, 1.0f) : 1;
  if (!Arrange(box, fitting)) {
    // A word wider than its line is shrunk a little under the least size rather than broken in two.
    const bool isAWordTooWide = box.wraps && (size.x > box.width + kFitTolerance || BreaksInsideAWord());
    if (const float whole = fitting * kWholeWordShrink; isAWordTooWide && Arrange(box, whole)) {
      return ShrinkToFit(box, whole, fitting);
    }
    // Breaking inside a word is the last resort.
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    overflows = !Arrange(box, fitting);
    breaksAWord = BreaksInsideAWord();
    return;
  }
  ShrinkToFit(box, fitting, 1);
}

void ShapedText::ShrinkToFit(const TextBox& box, float fitting, float tooLarge) {
  for (int step = 0; step < kShrinkSteps; ++step) {
    // Whole font sizes keep the number of fonts in use small.
    const float middle = std::floor((fitting + tooLarge) / 2 * style.size + 0.001f) / style.size;
    if (middle <= fitting) break;
    (Arrange(box, middle) ? fitting : tooLarge) = middle;
  }
  if (shrink != fitting) Arrange(box, fitting);
}

bool ShapedText::Arrange(const TextBox& box, float fraction) {
  shrink = fraction;
  ApplyFonts();
  PlaceLines();
  const bool fitsWordsWhole = pango_layout_get_wrap(layout.get()) != PANGO_WRAP_WORD || !BreaksInsideAWord();
  return (box.width <= 0 || size.x <= box.width + kFitTolerance) &&
         (box.height <= 0 || size.y <= box.height + kFitTolerance) && fitsWordsWhole;
}

bool ShapedText::BreaksInsideAWord() const {
  int count = 0;
  const PangoLogAttr* breaks = pango_layout_get_log_attrs_readonly(layout.get(), &count);
  const char* text = pango_layout_get_text(layout.get());
  for (GSList* line = pango_layout_get_lines_readonly(layout.get()); line; line = line->next) {
    const int start = static_cast<PangoLayoutLine*>(line->data)->start_index;
    const auto offset = g_utf8_pointer_to_offset(text, text + start);
    if (start > 0 && offset < count && !breaks[offset].is_line_break) return true;
  }
  return false;
}

float ShapedText::SizeOf(const TextRun& run) const { return run.size.value_or(style.size) * shrink; }

void ShapedText::ApplyFonts() {
  PangoAttrList* attributes = pango_attr_list_new();
  for (guint16 index = 0; const Span& span : spans) {
    const auto apply = [&](PangoAttribute* attribute) {
      attribute->start_index = span.begin;
      attribute->end_index = span.end;
      pango_attr_list_insert(attributes, attribute);
    };
    apply(FontAttribute(SizeOf(span.run), span.run.bold ? FontWeight::Black : style.weight, span.run.italic));
    // Never painted: a colour of its own keeps each span in glyph runs of its own.
    apply(pango_attr_foreground_new(index++, 0, 0));
    if (!span.run.sprite.empty()) apply(SpriteAttribute(SizeOf(span.run)));
  }
  pango_layout_set_attributes(layout.get(), attributes);
  pango_attr_list_unref(attributes);
}

/// Lines are spaced here and not by Pango, whose spacing differs with each fallback font. Capitals stand in the
/// middle of their line, so a label looks centred on its button.
void ShapedText::PlaceLines() {
  lines.clear();
  size = {0, 0};
  std::vector<float> widths;
  for (GSList* item = pango_layout_get_lines_readonly(layout.get()); item; item = item->next) {
    auto* line = static_cast<PangoLayoutLine*>(item->data);
    float fontSize = 0;
    for (const Span& span : spans) {
      const bool isInLine = span.begin < line->start_index + line->length && span.end > line->start_index;
      if (isInLine) fontSize = std::max(fontSize, SizeOf(span.run));
    }
    if (fontSize == 0) fontSize = FontSize();
    PangoRectangle extents;
    pango_layout_line_get_extents(line, nullptr, &extents);
    lines.push_back({{0, size.y + fontSize * (style.lineHeight + kCapitalHeight) / 2}, fontSize});
    widths.push_back(FromPango(extents.width));
    size = {std::max(size.x, widths.back()), size.y + fontSize * style.lineHeight};
  }
  for (std::size_t index = 0; index < lines.size(); ++index) {
    lines[index].baselineStart.x = (size.x - widths[index]) * AlignmentShare(style.align);
  }
  // Stacked accents and italics reach beyond their line.
  const float overhang = std::ranges::max(lines, {}, &Line::fontSize).fontSize * 0.25f;
  const float margin = overhang + style.outline * shrink + 1;
  ink = Rect{{0, 0}, {size.x, size.y + style.shadow * shrink}}.Expanded(margin);
}

int ShapedText::BandsApart() const {
  const bool isOutlined = style.outline > 0 || style.shadow > 0;
  return isOutlined ? static_cast<int>(lines.size()) : 1;
}

}  // namespace qm
