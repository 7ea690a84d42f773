#include "engine/text/ShapedText.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "engine/text/PangoUnits.h"

// How a shaped text paints its glyphs, their outline and shadow, and the sprites among them.

namespace qm {
namespace {

void TraceGlyphs(cairo_t* cairo, PangoFont* font, PangoGlyphString* glyphs, Vec2 baselineStart) {
  cairo_move_to(cairo, baselineStart.x, baselineStart.y);
  pango_cairo_glyph_string_path(cairo, font, glyphs);
}

/// How far beyond a glyph's outline, as its font gives it, painting may touch a pixel: the stroke and two pixels for
/// the smooth edge and the curves' flattening.
float ReachBeyondGlyphs(cairo_t* cairo, float stroke) {
  double x = 2, y = 2;
  cairo_device_to_user_distance(cairo, &x, &y);
  return stroke + static_cast<float>(std::max(std::abs(x), std::abs(y)));
}

/// Whether the box of that many Pango units from `origin` reaches into `part` from within `reach`.
bool Reaches(const PangoRectangle& box, Vec2 origin, float reach, const Rect& part) {
  const Vec2 corner = origin + Vec2(FromPango(box.x), FromPango(box.y));
  return Rect::FromSize(corner, {FromPango(box.width), FromPango(box.height)}).Expanded(reach).Overlaps(part);
}

/// Traces only the glyphs that reach into `part`. The others are left blank rather than left out, so that those
/// traced lie just where tracing the whole run puts them.
void TraceGlyphsIn(cairo_t* cairo, const PangoGlyphItem& glyphs, Vec2 baselineStart, const Rect* part, float reach) {
  PangoFont* font = glyphs.item->analysis.font;
  if (!part) return TraceGlyphs(cairo, font, glyphs.glyphs, baselineStart);
  PangoGlyphString* kept = pango_glyph_string_copy(glyphs.glyphs);
  bool isAnyKept = false;
  int x = 0;
  for (int index = 0; index < kept->num_glyphs; ++index) {
    PangoGlyphInfo& glyph = kept->glyphs[index];
    PangoRectangle ink;
    pango_font_get_glyph_extents(font, glyph.glyph, &ink, nullptr);
    const Vec2 origin =
        baselineStart + Vec2(FromPango(x + glyph.geometry.x_offset), FromPango(glyph.geometry.y_offset));
    if (Reaches(ink, origin, reach, *part)) {
      isAnyKept = true;
    } else {
      glyph.glyph = PANGO_GLYPH_EMPTY;
    }
    x += glyph.geometry.width;
  }
  if (isAnyKept) TraceGlyphs(cairo, font, kept, baselineStart);
  pango_glyph_string_free(kept);
}

}  // namespace

template <typename Visitor>
void ShapedText::ForEachGlyphRun(Visitor visit) const {
  GSList* item = pango_layout_get_lines_readonly(layout.get());
  for (const Line& line : lines) {
    Vec2 pen = line.baselineStart;
    for (GSList* run = static_cast<PangoLayoutLine*>(item->data)->runs; run; run = run->next) {
      const auto& glyphs = *static_cast<PangoGlyphItem*>(run->data);
      if (const TextRun* textRun = RunAt(glyphs.item->offset)) visit(*textRun, glyphs, pen);
      pen.x += FromPango(pango_glyph_string_get_width(glyphs.glyphs));
    }
    item = item->next;
  }
}

// The spans lie in order, so the first that ends after the byte holds it.
const TextRun* ShapedText::RunAt(int offset) const {
  for (const Span& span : spans) {
    if (span.end > offset) return &span.run;
  }
  return nullptr;
}

void ShapedText::PaintOn(Cairo* cairo) const { PaintParts(cairo, nullptr); }

void ShapedText::PaintPartOn(Cairo* cairo, const Rect& part) const { PaintParts(cairo, &part); }

void ShapedText::PaintParts(Cairo* cairo, const Rect* part) const {
  if (style.outline > 0 || style.shadow > 0) PaintOutline(cairo, part);
  const float reach = ReachBeyondGlyphs(cairo, 0);
  ForEachGlyphRun([&](const TextRun& run, const PangoGlyphItem& glyphs, Vec2 pen) {
    if (!run.sprite.empty()) return PaintSprite(cairo, run, pen, part);
    SetFill(cairo, run, pen.y);
    TraceGlyphsIn(cairo, glyphs, pen, part, reach);
    cairo_fill(cairo);
  });
}

void ShapedText::PaintOutline(Cairo* cairo, const Rect* part) const {
  const float reach = ReachBeyondGlyphs(cairo, style.outline * shrink);
  const auto traceLowered = [&](float drop) {
    ForEachGlyphRun([&](const TextRun& run, const PangoGlyphItem& glyphs, Vec2 pen) {
      if (run.sprite.empty()) TraceGlyphsIn(cairo, glyphs, {pen.x, pen.y + drop}, part, reach);
    });
  };
  traceLowered(0);
  if (style.shadow > 0) traceLowered(style.shadow * shrink);
  const Color& color = style.outlineColor;
  cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
  cairo_set_line_width(cairo, 2 * style.outline * shrink);
  cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
  cairo_fill_preserve(cairo);
  cairo_stroke(cairo);
}

void ShapedText::SetFill(Cairo* cairo, const TextRun& run, float baseline) const {
  const Color top = run.color.value_or(style.color);
  if (run.color || !style.colorBottom) return cairo_set_source_rgba(cairo, top.r, top.g, top.b, top.a);
  const Color& bottom = *style.colorBottom;
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, baseline - SizeOf(run) * kCapitalHeight, 0, baseline);
  cairo_pattern_add_color_stop_rgba(gradient, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(gradient, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cairo, gradient);
  cairo_pattern_destroy(gradient);
}

void ShapedText::PaintSprite(Cairo* cairo, const TextRun& run, Vec2 baselineStart, const Rect* part) const {
  const Picture picture = SpriteOf(run.sprite, style.sprites);
  if (!picture) return;
  const float side = SizeOf(run) * kSpriteSide;
  const Vec2 center{baselineStart.x + side / 2, baselineStart.y - SizeOf(run) * kCapitalHeight / 2};
  if (part && !Rect::FromCenter(center, Vec2(side)).Expanded(ReachBeyondGlyphs(cairo, 0)).Overlaps(*part)) return;
  const float scale = side / std::max(picture.Size().x, picture.Size().y);
  cairo_save(cairo);
  cairo_translate(cairo, center.x, center.y);
  cairo_scale(cairo, scale, scale);
  cairo_translate(cairo, -picture.Size().x / 2, -picture.Size().y / 2);
  picture.Art()->PaintOn(cairo);
  cairo_restore(cairo);
}

}  // namespace qm
