#pragma once

#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/render/Picture.h"

namespace qm {

NAMED_ENUM(FontWeight, Bold = 700, ExtraBold = 800, Black = 900);
NAMED_ENUM(TextAlign, Left, Center, Right);

/// How much of the spare width lies to the left of a line.
constexpr float AlignmentShare(TextAlign align) { return static_cast<float>(align) / 2; }

/// Lengths are in the units of the space that the text is drawn in.
struct TextStyle {
  float size = 28;
  FontWeight weight = FontWeight::Black;
  Color color = Color::White();
  /// Makes each line a gradient from `color` down to this.
  std::optional<Color> colorBottom;
  /// How far the outline reaches beyond the letters; 0 for none. It shrinks with the text.
  float outline = 0;
  Color outlineColor = kInkColor;
  /// How far the outline is drawn out downwards, as a lip.
  float shadow = 0;
  TextAlign align = TextAlign::Center;
  /// The height of a line as a multiple of the size, the same in every script.
  float lineHeight = 1.2f;
  /// What `<sprite=N>` shows.
  std::vector<Picture> sprites;

  bool operator==(const TextStyle&) const = default;
};

/// The room that a text has. A side of 0 is unlimited.
struct TextBox {
  float width = 0;
  float height = 0;
  bool wraps = true;
  /// A text that does not fit shrinks, but not below this size. 0 never shrinks.
  float minSize = 0;

  bool operator==(const TextBox&) const = default;
};

}  // namespace qm
