/*
 * Presents a rectangle of another picture as artwork that holds no pixels of its own. Each paint
 * clips to the rounded outline, shifts the origin and hands over to the whole picture's art. The
 * answers about threads and opacity come from that art too, since it does the painting.
 */
#include "engine/render/CroppedArtwork.h"

#include <cairo.h>

#include <optional>
#include <utility>

#include "engine/render/Artwork.h"

namespace qm {
namespace {

class CroppedArtwork final : public Artwork {
 public:
  CroppedArtwork(std::string cropName, Picture whole, const Rect& area, float cornerRadius)
      : whole(std::move(whole)), corner(area.min), radius(cornerRadius) {
    name = std::move(cropName);
    size = area.Size();
    pivot = size / 2.0f;
  }

  void PaintOn(Cairo* cairo) const override { PaintPartOn(cairo, Ink()); }

  void PaintPartOn(Cairo* cairo, const Rect& part) const override {
    const Rect inner = Ink().Expanded(-radius);
    const Vec2 centres[] = {inner.max, {inner.min.x, inner.max.y}, inner.min, {inner.max.x, inner.min.y}};
    // With y down, angles grow clockwise from the right, so quarter 0 rounds the bottom right
    // corner. Cairo joins each arc to the one before with a line, which draws the straight sides.
    for (int quarter = 0; quarter < 4; ++quarter) {
      cairo_arc(cairo, centres[quarter].x, centres[quarter].y, radius, quarter * kPi / 2, (quarter + 1) * kPi / 2);
    }
    cairo_clip(cairo);
    // The outline is in the crop's coordinates, so the clip comes before the shift. With `corner`
    // at (100, 50), the part from (0, 0) to (20, 20) is asked of the whole as (100, 50) to (120,
    // 70).
    cairo_translate(cairo, -corner.x, -corner.y);
    whole.Art()->PaintPartOn(cairo, {part.min + corner, part.max + corner});
  }

  bool PaintsOnAnyThread() const override { return whole.Art()->PaintsOnAnyThread(); }
  bool PaintsOnThreadsAtOnce() const override { return whole.Art()->PaintsOnThreadsAtOnce(); }
  /// A square cut of opaque art is opaque all over.
  std::optional<Vec2> OpaqueCorners() const override {
    return radius == 0 && whole.Art()->IsOpaque() ? std::optional(Vec2(0)) : std::nullopt;
  }

 private:
  Picture whole;
  Vec2 corner;
  float radius;
};

}  // namespace

std::shared_ptr<const Artwork> CropArtwork(std::string name, Picture whole, const Rect& area, float cornerRadius) {
  return std::make_shared<CroppedArtwork>(std::move(name), std::move(whole), area, cornerRadius);
}

}  // namespace qm
