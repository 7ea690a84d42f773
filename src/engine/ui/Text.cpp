/*
 * Keeps a text or a translation key and leaves measuring, fitting and drawing to a TextBlock.
 * MeasureContent asks the block for a size within the room on offer; FittedBlock later gives it
 * the bounds that layout settled on, and drawing goes through that. The queries about the fit
 * bring the layout up to date first, as they depend on those bounds, and answer for an empty text
 * without the block.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/text/TextBlock.h"

namespace qm {

REGISTER(Text)
REGISTER_ELEMENT(text, Text)

namespace {

/// Keeps rounding from wrapping a text anew in the very room that it asked for.
constexpr float kSlack = 1;

}  // namespace

Text::Text() : block(std::make_unique<TextBlock>()) {}

// Defined here because destroying the block needs the complete type TextBlock.
Text::~Text() = default;

void Text::SetText(std::string_view value) { Assign(value, false); }

void Text::SetKey(std::string_view key, std::vector<FormatArgument> filling) { Assign(key, true, std::move(filling)); }

void Text::Assign(std::string_view value, bool isKey, std::vector<FormatArgument> filling) {
  // Setting the same text again costs no new layout.
  if (text == value && localize == isKey && arguments == filling) return;
  text = value;
  localize = isKey;
  arguments = std::move(filling);
  translation = 0;
  // With both lengths of its own, the widget's size does not depend on the text.
  if (!OwnWidth() || !OwnHeight()) Invalidate();
}

const std::string& Text::GetText() { return Block().Text(); }

void Text::SetFontSize(float value) {
  if (std::exchange(fontSize, value) != value) Invalidate();
}

void Text::SetAlign(Align value) { align = value; }

void Text::SetAlign(TextAlign value) {
  align = value == TextAlign::Left ? Align::Start : value == TextAlign::Right ? Align::End : Align::Center;
}

bool Text::Overflows() {
  UpdateLayout();
  return !text.empty() && FittedBlock().Overflows();
}

bool Text::BreaksAWord() {
  UpdateLayout();
  return !text.empty() && FittedBlock().BreaksAWord();
}

int Text::MissingGlyphs() {
  UpdateLayout();
  return text.empty() ? 0 : FittedBlock().MissingGlyphs();
}

float Text::ShownFontSize() {
  UpdateLayout();
  return text.empty() ? fontSize : FittedBlock().FontSize();
}

float Text::WidthOf(std::string_view markup) {
  TextBlock sample;
  sample.SetFontsApart(fontsApart);
  sample.SetStyle(Block().Style());
  sample.SetText(markup);
  // Scales to the font size shown: a sample 120 wide at size 30 counts as 96 if the text was
  // shrunk to 24.
  return markup.empty() ? 0 : sample.Size().x * FittedBlock().FontSize() / fontSize;
}

TextBox Text::BoxOf(Vec2 room) const { return {room.x, room.y, wraps, std::min(minFontSize, fontSize)}; }

TextBlock& Text::FittedBlock() {
  TextBlock& fitted = Block();
  fitted.SetBox(BoxOf(ContentBounds().Size() + kSlack));
  return fitted;
}

Vec2 Text::MeasureContent(Vec2 room) {
  if (text.empty()) return {0, 0};
  Vec2 wanted = Block().Measure({});
  // Only a text too wide for the room is measured again within it. Rounding up turns a width of
  // 80.3 into 81, but never beyond the room.
  if (wanted.x > room.x + kSlack) wanted = Block().Measure(BoxOf({room.x + kSlack, 0}));
  return {std::min(std::ceil(wanted.x), room.x), std::min(std::ceil(wanted.y), room.y)};
}

bool Text::IsVacant() const { return text.empty() && grow == 0 && !OwnWidth() && !OwnHeight(); }

float Text::VerticalShare() const { return verticalAlign == Align::Start ? 0 : verticalAlign == Align::End ? 1 : 0.5f; }

Rect Text::InkBounds() {
  if (text.empty()) return {};
  const Rect area = ContentBounds();
  const TextBlock& fitted = FittedBlock();
  const Vec2 size = fitted.Size();
  const float left = area.min.x + (area.Width() - size.x) * AlignmentShare(fitted.Style().align);
  // y grows upwards here, so the spare height comes off the top: a text 40 high, centred in 0 to
  // 100, reaches from 30 to 70.
  const float top = area.max.y - (area.Height() - size.y) * VerticalShare();
  return {{left, top - size.y}, {left + size.x, top}};
}

void Text::Draw(DrawList& list) {
  const Transform2D& transform = GetNode().WorldTransform();
  if (background) list.AddSliced(background, transform, Bounds());
  if (text.empty()) return;
  // Of `color` only the alpha is passed on in the tint.
  FittedBlock().Draw(list, transform, ContentBounds(), {.tint = Color::White().WithAlpha(color.a)}, VerticalShare());
}

}  // namespace qm
