#pragma once

#include "engine/ui/Widget.h"

namespace qm {

struct Paint;

/// `Sliced` pictures always stretch. Others keep their proportions, inside the widget or covering it, or stretch.
NAMED_ENUM(ImageFit, Contain, Cover, Stretch);
/// From the left, from the bottom, or clockwise from the top.
NAMED_ENUM(FillMethod, Horizontal, Vertical, Radial);

/// A picture, or a part of one: icons, bars and cooldowns. A side left out follows the picture's proportions.
class Image : public Widget {
 public:
  void SetPicture(const Picture& value);
  void SetPicture(std::string_view name);
  /// Fills by `value / total`, and not at all if the total is 0.
  void SetFill(double value, double total);

  void Draw(DrawList& list) override;

  /// Drawn inside the padding, over the background.
  Picture picture;
  ImageFit fit = ImageFit::Contain;
  /// From 0 to 1.
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::Horizontal;
  /// Fills from the other end, or anticlockwise.
  bool fillReversed = false;
  bool flipX = false;
  bool additive = false;

 protected:
  Vec2 MeasureContent(Vec2 room) override;
  bool FillsColumn() const override { return IsSliced(); }

 private:
  bool IsSliced() const;
  Rect PictureArea() const;
  Transform2D PictureTransform() const;
  Rect FilledPart(const Rect& area) const;
  void DrawRadial(DrawList& list, const Rect& area) const;
  void DrawShownPart(DrawList& list, const Transform2D& transform, const Rect& area, const Paint& paint) const;

  FIELDS(picture, fit, fillAmount, fillMethod, fillReversed, flipX, additive)
};

}  // namespace qm
