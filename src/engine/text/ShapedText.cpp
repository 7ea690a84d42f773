/*
 * Turns markup into one string set in a Pango layout, and records which bytes each run takes, so
 * that a byte offset leads back to its run. The public constructor then fits the text to its box,
 * while the private one stops before that. Copies share the layout and take over the finished
 * measurements.
 */
#include "engine/text/ShapedText.h"

#include <pango/pangocairo.h>

// A text's runs set in one Pango layout, which the copies of a shaped text share.

namespace qm {
namespace {

constexpr std::string_view kSpritePlaceholder = "\uFFFC";

}  // namespace

ShapedText::ShapedText(std::string_view markup, const TextStyle& style, const TextBox& box, const Fonts& fonts)
    : ShapedText(Unfitted{}, markup, style, fonts) {
  Fit(box);
}

ShapedText::ShapedText(Unfitted, std::string_view markup, const TextStyle& style, const Fonts& fonts)
    : style(style), layout(pango_layout_new(fonts.context), g_object_unref) {
  SetText(markup);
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
  // A member of the base, which starts afresh here, so it is copied by hand.
  size = other.size;
}

ShapedText::~ShapedText() = default;

int ShapedText::MissingGlyphs() const { return pango_layout_get_unknown_glyphs_count(layout.get()); }

void ShapedText::SetText(std::string_view markup) {
  std::string text;
  for (TextRun& run : ParseRichText(markup)) {
    // Runs "Hi ", a sprite and "!" take bytes 0 to 3, 3 to 6 and 6 to 7, as the placeholder is
    // three bytes long.
    const int begin = static_cast<int>(text.size());
    text += run.sprite.empty() ? run.text : kSpritePlaceholder;
    spans.push_back({std::move(run), begin, static_cast<int>(text.size())});
  }
  pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
}

}  // namespace qm
