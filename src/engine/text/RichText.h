#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Picture.h"

namespace qm {

/// A stretch of text with one look, or one inline picture.
struct TextRun {
  std::string text;
  std::optional<Color> color;
  std::optional<float> size;
  bool italic = false;
  bool bold = false;
  /// An index into the style's sprites, or the name of a picture.
  std::string sprite;
};

/// Understands `<color=#rrggbb|name>`, `<size=N>`, `<i>`, `<b>`, `<sprite=N>` and `<sprite=picture name>`.
/// Anything else in angle brackets is ordinary text, and bytes that are not UTF-8 become replacement characters.
std::vector<TextRun> ParseRichText(std::string_view markup);

/// Makes text from outside the game, such as a player's name, show just as it is written.
std::string EscapeRichText(std::string_view text);

/// What a reader sees, without tags or sprites.
std::string PlainText(std::string_view markup);

/// The picture that a run's `sprite` stands for; empty if `sprites` has none of that number.
Picture SpriteOf(std::string_view sprite, std::span<const Picture> sprites);

}  // namespace qm
