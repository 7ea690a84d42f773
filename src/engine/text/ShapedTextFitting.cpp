#include "engine/text/ShapedText.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "engine/text/PangoUnits.h"

// How a shaped text is fitted to its box: laid out at a size, its lines placed, and shrunk until it fits.

namespace qm {
namespace {

constexpr float kFitTolerance = 0.5f;
constexpr int kShrinkSteps = 5;
/// How far under its least size a text may shrink so that a word wider than its line stays whole.
constexpr float kWholeWordShrink = 0.75f;

}  // namespace

// Pango breaks a line only where it is wider than the layout, and lines are placed here rather than by Pango, so a
// box that every line fits changes nothing.
bool ShapedText::FitsUnchanged(const TextBox& box) const {
  return fitsAtFullSize && (box.width <= 0 || size.x <= box.width + kFitTolerance) &&
         (box.height <= 0 || size.y <= box.height + kFitTolerance);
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
