#include "engine/text/ShapedText.h"

#include <pango/pangocairo.h>

#include <cstring>

#include "engine/core/Lists.h"
#include "engine/text/PangoUnits.h"

// The fonts that a shaped text's spans are set in, their choice made ahead of shaping, and the families that texts
// can use.

namespace qm {
namespace {

constexpr const char* kFamilies = "Nunito, Noto Sans, Noto Sans Thai, Noto Sans CJK SC, sans-serif";
constexpr const char* kJapaneseFamilies = "Nunito, Noto Sans, Noto Sans Thai, Noto Sans CJK JP, sans-serif";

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

std::vector<std::string> ShapedText::FontFamilies() {
  PangoFontFamily** families = nullptr;
  int count = 0;
  pango_font_map_list_families(Fonts::Shared().map, &families, &count);
  const auto name = [&](std::size_t index) { return pango_font_family_get_name(families[index]); };
  // Byte by byte, as strings compare.
  const std::vector<std::size_t> order =
      StableOrder(count, [&](std::size_t a, std::size_t b) { return std::strcmp(name(a), name(b)) < 0; });
  std::vector<std::string> names;
  names.reserve(order.size());
  for (const std::size_t index : order) names.emplace_back(name(index));
  g_free(families);
  return names;
}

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

}  // namespace qm
