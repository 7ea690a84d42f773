/*
 * Works out the rectangle a sprite covers about its node, and draws that same rectangle plain,
 * stretched or sliced.
 */
#include "engine/render/Sprite.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Prefab.h"

namespace qm {

REGISTER(Sprite)
REGISTER_ELEMENT(sprite, Sprite)

Rect Sprite::Bounds() const {
  const Vec2 frame = picture ? picture.Size() : Vec2(kPictureUnitsPerWorldUnit);
  Vec2 shown = size;
  if (picture && size == Vec2(0)) {
    shown = frame / kPictureUnitsPerWorldUnit;
  } else if (picture && !IsSliced()) {
    // A 200 x 100 picture with size (0, 3) becomes 3 * 200 / 100 = 6 wide.
    if (size.x == 0) shown.x = size.y * frame.x / frame.y;
    if (size.y == 0) shown.y = size.x * frame.y / frame.x;
  }
  // The picture counts its pivot down from the top, the bounds up from the bottom: (50, 20) of 100
  // x 80 gives (0.5, 0.75).
  const Vec2 ownPivot = picture ? Vec2(picture.Pivot().x, frame.y - picture.Pivot().y) / frame : Vec2(0.5f);
  return Rect::FromSize(-pivot.value_or(ownPivot) * shown, shown);
}

bool Sprite::IsSliced() const {
  const Picture::Borders slice = picture.Slice();
  return slice.left + slice.top + slice.right + slice.bottom > 0;
}

void Sprite::Draw(DrawList& list) {
  // The flip applies before the node's transform, so it mirrors about the pivot.
  const Transform2D transform = GetNode().WorldTransform() * Transform2D{{flipX ? -1 : 1, 0}, {0, flipY ? -1 : 1}};
  const Paint paint{.tint = color, .additive = additive};
  if (!picture) {
    list.AddRect(transform, Bounds(), paint);
  } else if (IsSliced()) {
    list.AddSliced(picture, transform, Bounds(), paint, 1 / kPictureUnitsPerWorldUnit);
  } else {
    list.AddPicture(picture, transform, Bounds(), paint);
  }
}

}  // namespace qm
