#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/render/DrawList.h"
#include "engine/scene/Prefab.h"

namespace qm {

REGISTER(Image)
REGISTER_ELEMENT(image, Image)

namespace {

/// Where the ray at so many degrees clockwise from the top leaves the square from (-1, -1) to (1, 1).
Vec2 OnSquare(float degrees) {
  const Vec2 direction = DirectionOf(90 - degrees);
  return direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

void Image::SetPicture(const Picture& value) {
  if (picture == value) return;
  picture = value;
  if (!OwnWidth() || !OwnHeight()) Invalidate();
}

void Image::SetPicture(std::string_view name) { SetPicture(Picture::Load(name)); }

void Image::SetFill(double value, double total) { fillAmount = total > 0 ? Clamp01(value / total) : 0; }

bool Image::IsSliced() const {
  if (!picture) return false;
  const Picture::Borders borders = picture.Slice();
  return borders.left + borders.top + borders.right + borders.bottom > 0;
}

Vec2 Image::MeasureContent(Vec2 room) {
  if (!picture || IsSliced()) return Widget::MeasureContent(room);
  const Vec2 natural = picture.Size();
  if (OwnWidth()) return natural * (room.x / natural.x);
  if (OwnHeight()) return natural * (room.y / natural.y);
  return natural * std::min({room.x / natural.x, room.y / natural.y, 1.f});
}

Rect Image::PictureArea() const {
  const Rect area = ContentBounds();
  if (fit == ImageFit::Stretch || IsSliced()) return area;
  const Vec2 ratios = area.Size() / picture.Size();
  const float scale = fit == ImageFit::Cover ? std::max(ratios.x, ratios.y) : std::min(ratios.x, ratios.y);
  return Rect::FromCenter(area.Center(), picture.Size() * scale);
}

Rect Image::FilledPart(const Rect& area) const {
  const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
  const float empty = area.Size()[axis] * (1 - Clamp01(fillAmount));
  Rect part = area;
  fillReversed ? part.min[axis] += empty : part.max[axis] -= empty;
  return part;
}

Transform2D Image::PictureTransform() const {
  return GetNode().WorldTransform() * Transform2D::FromPose({0, 0}, 0, {flipX ? -1 : 1, 1});
}

void Image::Draw(DrawList& list) {
  const Transform2D transform = PictureTransform();
  if (background) list.AddSliced(background, transform, Bounds(), {.tint = picture ? Color::White() : color});
  if (!picture || !(fillAmount > 0)) return;
  const Rect area = PictureArea();
  if (fillMethod == FillMethod::Radial && fillAmount < 1) return DrawRadial(list, area);

  const Paint paint{.tint = color, .additive = additive};
  const DrawList::Scope scope(list);
  // A bar keeps its round end, unless it is too short to have one.
  const Rect filled = FilledPart(area);
  const bool hasRoomForEnds = fillAmount >= 1 || filled.Width() >= picture.Slice().left + picture.Slice().right;
  if (IsSliced() && hasRoomForEnds) return list.AddSliced(picture, transform, filled, paint);
  if (fit == ImageFit::Cover) list.Clip(transform, ContentBounds());
  if (fillAmount < 1) list.Clip(transform, filled);
  if (IsSliced()) return list.AddSliced(picture, transform, area, paint);
  if (fit == ImageFit::Cover && fillAmount >= 1) return DrawShownPart(list, transform, area, paint);
  list.AddPicture(picture, transform, area, paint);
}

/// A picture that covers its box but shows less than half of itself there is drawn as the part that shows, so that only
/// that part is painted.
void Image::DrawShownPart(DrawList& list, const Transform2D& transform, const Rect& area, const Paint& paint) const {
  const Rect shown = area.Intersection(ContentBounds());
  if (shown.IsEmpty() || 2 * shown.Width() * shown.Height() >= area.Width() * area.Height()) {
    return list.AddPicture(picture, transform, area, paint);
  }
  // The picture's units run down from its top left corner.
  const Vec2 unitsPerShown = picture.Size() / area.Size();
  const Vec2 corner{shown.min.x - area.min.x, area.max.y - shown.max.y};
  list.AddPicture(picture.Cropped(Rect::FromSize(corner * unitsPerShown, shown.Size() * unitsPerShown)), transform,
                  shown, paint);
}

/// A fan from the centre, over the start of the sweep, the corners that it passes and its end: a sweep of less than a
/// whole turn passes at most four corners.
void Image::DrawRadial(DrawList& list, const Rect& area) const {
  std::array<MeshVertex, 7> fan;
  std::size_t points = 0;
  const auto add = [&](Vec2 point) {
    if (fillReversed) point.x = -point.x;
    fan[points++] = {.position = area.Center() + point * area.Size() / 2.f, .uv = Vec2(1 + point.x, 1 - point.y) / 2.f};
  };
  const float sweep = fillAmount * 360;
  add({0, 0});
  add(OnSquare(0));
  for (float corner = 45; corner < sweep; corner += 90) add(OnSquare(corner));
  add(OnSquare(sweep));

  std::array<std::uint16_t, 3 * (fan.size() - 2)> triangles;
  std::size_t indices = 0;
  for (std::uint16_t last = 1, next = 2; next < points; last = next++) {
    for (const std::uint16_t corner : {std::uint16_t{0}, last, next}) triangles[indices++] = corner;
  }
  list.AddMesh(picture, PictureTransform(), area.Size(), std::span<const MeshVertex>(fan).first(points),
               std::span<const std::uint16_t>(triangles).first(indices), {.tint = color, .additive = additive});
}

}  // namespace qm
