#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace qm {

class Artwork;

/// The outline of icons and, unless a style says otherwise, of text.
inline constexpr Color kInkColor = Color::FromBytes(0x24, 0x17, 0x33);

/// A cheap handle to vector art, which is rasterised only once it is drawn, at the size at which it is shown.
/// Templates and tables name a picture in one of these ways:
///
///     UI/panel                    the file assets/Art/UI/panel.svg
///     Figures/hero-11#head        one group of a file
///     Figures/hero-11@portrait    the crop that the file's root gives as data-portrait="x y width height"
///     icon:crossed-swords/gold    an icon, filled with a theme gradient or colour, over an ink outline
///     glyph:padlock               an icon in plain white without outline, for tinting
///
/// Measures are in the file's own units, from the top left corner of its view box, y down.
class Picture {
 public:
  Picture() = default;
  explicit Picture(std::shared_ptr<const Artwork> artwork);

  /// An unknown name is reported as an error and gives the empty picture, as does (silently) the empty name.
  static Picture Load(std::string_view name);
  /// The empty picture if there is none of that name.
  static Picture Find(std::string_view name);
  /// As `Load`, but an unknown name is a `ContentError`.
  static Picture FromText(std::string_view name);
  static Picture Icon(std::string_view icon, std::string_view gradient);
  /// Art that code has put together. The text is kept under `name` for good, and `Find(name)` answers with it.
  static Picture FromSvg(std::string_view name, std::string svg);
  /// A plain white square.
  static Picture White();

  /// Keeps the frame of the whole file, so the groups of one file line up. Empty if there is no such group.
  Picture Group(std::string_view id) const;
  Picture Cropped(const Rect& area, float cornerRadius = 0) const;

  /// The name that loads this picture.
  const std::string& Name() const;
  Vec2 Size() const;
  /// `data-pivot="x,y"` of the group or the root; else the centre.
  Vec2 Pivot() const;
  /// The borders that do not stretch: `data-slice="all"` or `"left top right bottom"` on the root.
  struct Borders {
    float left = 0, top = 0, right = 0, bottom = 0;
  };
  Borders Slice() const;

  const Artwork* Art() const { return artwork.get(); }
  explicit operator bool() const { return artwork != nullptr; }
  bool operator==(const Picture&) const = default;

 private:
  /// What the name stands for, made afresh.
  static Picture Make(std::string_view name);
  static Picture OfSvg(std::string_view name, std::string svg);

  std::shared_ptr<const Artwork> artwork;
};

/// A picture, and a list of them, as templates and tables name them, are read by code compiled once, in
/// PictureFields.cpp.
extern template void ReadField(Picture&, const Json&, const FieldReader&);
extern template Json ToJson(const Picture&);
extern template void ReadField(std::vector<Picture>&, const Json&, const FieldReader&);
extern template Json ToJson(const std::vector<Picture>&);

}  // namespace qm
