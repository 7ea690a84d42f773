/*
 * Holds a text, its style and its box, and shapes them only once a measurement or a drawing needs
 * it. A setter that changes a value drops the shaped text, and the next reader fetches it again
 * from the cache of the block's fonts: the one shared here, or one opened apart on first need.
 */
#include "engine/text/TextBlock.h"

#include <utility>

#include "engine/text/ShapeCache.h"
#include "engine/text/ShapedText.h"
#include "engine/text/TextsApart.h"

namespace qm {
namespace {

ShapeCache& Cache() {
  static ShapeCache cache(Fonts::Shared());
  return cache;
}

}  // namespace

TextBlock::TextBlock() = default;
TextBlock::TextBlock(const TextBlock& other) = default;
TextBlock::TextBlock(TextBlock&& other) noexcept = default;
// Members go in reverse order of declaration, which would release `apart` before `shaped`.
TextBlock::~TextBlock() { shaped.reset(); }

void TextBlock::SetText(std::string_view markup) {
  if (text == markup) return;
  text = markup;
  shaped.reset();
}

void TextBlock::SetStyle(const TextStyle& newStyle) {
  if (style == newStyle) return;
  style = newStyle;
  shaped.reset();
}

void TextBlock::SetBox(const TextBox& newBox) {
  if (box == newBox) return;
  box = newBox;
  shaped.reset();
}

void TextBlock::SetFontsApart(bool isOn) {
  if (isOn == fontsApart) return;
  fontsApart = isOn;
  shaped.reset();
  apart.reset();
}

ShapeCache& TextBlock::CacheOfItsFonts() const {
  if (!fontsApart) return Cache();
  if (!apart) apart = TextsApart::Open();
  return apart->cache;
}

// The reference holds until a setter drops the text or the block goes.
const ShapedText& TextBlock::Shaped() const {
  if (!shaped) shaped = CacheOfItsFonts().Get({text, style, box});
  return *shaped;
}

Vec2 TextBlock::Size() const { return Shaped().size; }
Vec2 TextBlock::Measure(const TextBox& other) const { return CacheOfItsFonts().Get({text, style, other})->size; }
float TextBlock::FontSize() const { return Shaped().FontSize(); }
bool TextBlock::Overflows() const { return Shaped().Overflows(); }
bool TextBlock::BreaksAWord() const { return Shaped().BreaksAWord(); }
int TextBlock::MissingGlyphs() const { return Shaped().MissingGlyphs(); }
std::size_t TextBlock::ShapeCount() { return ShapeCache::shapeCount; }
std::size_t TextBlock::KeptCount() { return Cache().KeptCount(); }

void TextBlock::UseJapaneseForms(bool isOn) {
  if (ShapedText::usesJapaneseForms.exchange(isOn) == isOn) return;
  // Requests do not carry the choice of forms, so a kept text would come back in the old ones. A
  // block that already holds its shaped text keeps it until a setter drops it.
  Cache().Clear();
  TextsApart::Forget();
}

void TextBlock::Draw(DrawList& list, const Transform2D& transform, const Rect& area, const Paint& paint,
                     float vertical) const {
  if (text.empty()) return;
  const Vec2 size = Size();
  // With y up, a text 20 high in an area from 0 to 100 has its top at 100 - 80 * 0.5 = 60 when
  // `vertical` is 0.5.
  const Vec2 topLeft{area.min.x + (area.Width() - size.x) * AlignmentShare(style.align),
                     area.max.y - (area.Height() - size.y) * vertical};
  list.AddCrisp(Shaped(), transform, topLeft, paint);
}

}  // namespace qm
