/*
 * Turns rectangles, meshes and rasters into vertices and indices, in batches that each share one
 * texture and one clip. Begin sets the target and empties the list; the view, clip and inherited
 * paint in `state` then apply to the shapes added after them. A shape's transform is joined with
 * the view to reach pixels, Shade works out its colour, and Reserve picks its batch. Reserve has
 * to run before the shape's vertices and indices are pushed, since it takes the base index from
 * the vertex count at that moment.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/Artwork.h"
#include "engine/render/PaintQueue.h"

// A list's state, its views and clips, and the quads, outlines and meshes into which rasters are laid in its batches.

namespace qm {
namespace {

// Half a step of an 8-bit channel: any alpha below this comes out of ToByte as 0.
constexpr float kLeastVisibleAlpha = 0.5f / 255;

std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); }

}  // namespace

void DrawList::Begin(int targetWidth, int targetHeight, float targetPixelsPerUnit) {
  StartOn(targetWidth, targetHeight, targetPixelsPerUnit, false);
  vertices.clear();
  indices.clear();
  batches.clear();
  quadVertexCount = 0;
  // These hold positions in the index list and what was covered by it, so they must go whenever
  // the indices do.
  coveredFrom.reset();
  uncovered.clear();
  PaintQueue::Settle();
  Atlas::Shared().NextFrame();
}

void DrawList::BeginAhead(int targetWidth, int targetHeight, float targetPixelsPerUnit) {
  StartOn(targetWidth, targetHeight, targetPixelsPerUnit, true);
}

void DrawList::StartOn(int targetWidth, int targetHeight, float targetPixelsPerUnit, bool isGatheringAhead) {
  width = targetWidth;
  height = targetHeight;
  pixelsPerUnit = targetPixelsPerUnit;
  // The state is reset before SetView, which writes its result there, and `pixelsPerUnit` is set
  // before it, as SetView scales by it.
  state = {};
  state.clip = {0, 0, width, height};
  SetView({});
  isAhead = isGatheringAhead;
  wantedAhead.clear();
  tilesNearView.clear();
}

// Replaces the view rather than adding to it. With 2 pixels per unit, a point that `toScreen` puts
// at 10 lands on pixel 20.
void DrawList::SetView(const Transform2D& toScreen) {
  state.toPixels = Transform2D{{pixelsPerUnit, 0}, {0, pixelsPerUnit}} * toScreen;
}

void DrawList::SetViewOnWholePixels(const Transform2D& toScreen) {
  SetView(toScreen);
  state.toPixels.origin = {std::round(state.toPixels.origin.x), std::round(state.toPixels.origin.y)};
}

void DrawList::Clip(const Transform2D& transform, const Rect& area) {
  const Rect pixels = (state.toPixels * transform).Apply(area);
  PixelBox& clip = state.clip;
  // The left and top go first, as the right and bottom may then not fall below them, so the box
  // never turns inside out. With a clip of 0 to 100 and an area at 120 to 150, both sides become
  // 100, which is empty.
  clip.left = std::clamp(RoundToInt(pixels.min.x), clip.left, clip.right);
  clip.top = std::clamp(RoundToInt(pixels.min.y), clip.top, clip.bottom);
  clip.right = std::clamp(RoundToInt(pixels.max.x), clip.left, clip.right);
  clip.bottom = std::clamp(RoundToInt(pixels.max.y), clip.top, clip.bottom);
}

// Tints multiply but greys do not add up: a group at alpha 0.5 inside another at 0.5 shows at
// 0.25, while grey 0.3 inside 0.6 stays 0.6.
void DrawList::Inherit(const Color& tint, float grey) {
  state.tint = state.tint * tint;
  state.grey = std::max(state.grey, grey);
}

bool DrawList::IsVisible(const Transform2D& transform, const Rect& area) const {
  const Rect pixels = (state.toPixels * transform).Apply(area);
  const PixelBox& clip = state.clip;
  return pixels.max.x > clip.left && pixels.min.x < clip.right && pixels.max.y > clip.top && pixels.min.y < clip.bottom;
}

bool DrawList::IsNearView(const Transform2D& transform, const Rect& area) const {
  if (IsVisible(transform, area)) return false;
  const Rect pixels = (state.toPixels * transform).Apply(area);
  const PixelBox& clip = state.clip;
  const float near = kNearViewPixels;
  // With the clip's right edge at 1000, an area that begins at 1200 is near, as 1200 < 1256, and
  // one that begins at 1300 is not.
  return pixels.max.x > clip.left - near && pixels.min.x < clip.right + near && pixels.max.y > clip.top - near &&
         pixels.min.y < clip.bottom + near;
}

bool DrawList::Shows(const Transform2D& transform, const Rect& area, const Paint& paint) const {
  // A determinant that is zero, subnormal, infinite or not a number means that the shape has
  // collapsed or cannot be placed.
  return paint.tint.a * state.tint.a >= kLeastVisibleAlpha && !area.IsEmpty() &&
         std::isnormal(transform.Determinant()) && IsVisible(transform, area);
}

Vec2 DrawList::PixelsPerUnit(const Transform2D& transform) const {
  return {Length(state.toPixels.ApplyToVector(transform.xAxis)), Length(state.toPixels.ApplyToVector(transform.yAxis))};
}

void DrawList::AddRect(const Transform2D& transform, const Rect& area, const Paint& paint) {
  if (isAhead || !Shows(transform, area, paint)) return;
  const Raster& raster = Picture::White().Art()->RasterFor({1, 1});
  AddQuad(raster, raster.uv, state.toPixels * transform, area, paint);
}

void DrawList::AddMesh(const Picture& picture, const Transform2D& transform, Vec2 pictureSize,
                       std::span<const MeshVertex> mesh, std::span<const std::uint16_t> triangles, const Paint& paint) {
  if (isAhead || !picture || triangles.empty() || !std::isnormal(transform.Determinant())) return;
  const Artwork& artwork = *picture.Art();
  // Pixels for each of the art's own units: art 100 wide, stretched over 50 local units at 4
  // pixels each, needs 4 * 50 / 100 = 2.
  const Vec2 scale = PixelsPerUnit(transform) * pictureSize / artwork.size;
  const Raster& raster = artwork.RasterFor(picture == Picture::White() ? Vec2(1) : scale);
  const Transform2D toPixels = state.toPixels * transform;
  const std::uint16_t base = Reserve(raster, mesh.size(), triangles.size());
  quadVertexCount += mesh.size();
  for (const MeshVertex& corner : mesh) {
    Paint cornerPaint = paint;
    cornerPaint.tint = paint.tint * corner.color;
    Vertex vertex = Shade(cornerPaint);
    vertex.position = toPixels.Apply(corner.position);
    // Clamped so that a corner outside the picture does not read texels beyond the raster's part
    // of the texture.
    vertex.uv = raster.uv.Clamp(raster.UvAt(corner.uv * artwork.size));
    vertices.push_back(vertex);
  }
  for (const std::uint16_t index : triangles) indices.push_back(base + index);
}

DrawList::Vertex DrawList::Shade(const Paint& paint) const {
  const Color tint = paint.tint * state.tint;
  // Alpha is clamped before it multiplies the colour, so that alpha above 1 does not brighten it.
  // White at alpha 0.5 gives 128 in all four bytes; additive, its alpha byte is 0, so
  // premultiplied blending adds the colour without dimming what lies beneath.
  const float alpha = Clamp01(tint.a);
  return {.color = {ToByte(tint.r * alpha), ToByte(tint.g * alpha), ToByte(tint.b * alpha),
                    ToByte(paint.additive ? 0 : alpha)},
          .fill = {ToByte(paint.fill.r), ToByte(paint.fill.g), ToByte(paint.fill.b), ToByte(paint.fill.a)},
          .grey = std::max(paint.grey, state.grey)};
}

/// Makes the last batch one that can take the shape, and gives the index that the shape's first vertex will have.
std::uint16_t DrawList::Reserve(const Raster& raster, std::size_t vertexCount, std::size_t indexCount) {
  Atlas::Shared().Draw(raster, state.screen);
  // Only the last batch is tried, since joining an earlier one would draw the shape beneath what
  // came between. The vertex limit keeps indices within 16 bits: a batch of 65533 vertices cannot
  // take a quad's 4, so the quad starts another.
  const bool joins = !batches.empty() && batches.back().texture == raster.texture &&
                     batches.back().clip == state.clip &&
                     vertices.size() + vertexCount - batches.back().firstVertex <= kMaxBatchVertices;
  if (!joins) {
    batches.push_back({raster.texture, state.clip, vertices.size(), indices.size(), 0});
    Atlas::Shared().PlaceNear(raster.texture);
  }
  // Counted before they exist: the caller must push exactly this many indices, and the vertices it
  // asked for, before the next Reserve, or later batches would begin at the wrong place.
  batches.back().indexCount += indexCount;
  return static_cast<std::uint16_t>(vertices.size() - batches.back().firstVertex);
}

/// A raster whose outline leaves out less than this part of its quad is drawn as the quad, which takes fewer triangles.
constexpr float kLeastWorthLeavingOut = 1.0f / 50;

namespace {

/// Where `along` lies between the corners of `box`, as fractions of its sides: its corners come out exactly.
Vec2 Between(const Rect& box, Vec2 along) {
  // Measures from the nearer end, so a part of 1 subtracts nothing from `to`, where adding the
  // whole side to `from` might round to slightly beside it.
  const auto between = [](float from, float to, float part) {
    return part < 0.5f ? from + (to - from) * part : to - (to - from) * (1 - part);
  };
  return {between(box.min.x, box.max.x, along.x), between(box.min.y, box.max.y, along.y)};
}

}  // namespace

void DrawList::AddOutlined(const Raster& raster, const Transform2D& toPixels, const Paint& paint) {
  if (!raster.outline || !raster.outline->isKnown) return AddQuad(raster, raster.uv, toPixels, raster.area, paint);
  const Vec2 textureSize(raster.texture->width, raster.texture->height);
  const Rect texels{raster.uv.min * textureSize, raster.uv.max * textureSize};
  const InkOutline* outline = raster.outline.get();
  // A tile shows less than its raster holds.
  InkOutline shown;
  if (outline->count > 0 && !(texels.Contains(outline->bounds.min) && texels.Contains(outline->bounds.max))) {
    // CutTo changes the outline in place, so a copy is cut and the raster's own stays whole.
    shown = *outline;
    shown.CutTo(texels);
    outline = &shown;
  }
  const std::size_t count = outline->count;
  // In a quad of 100 by 100 texels, an outline has to leave out at least about 200 of the 10000 to
  // be used.
  if (count >= 3 && outline->area > texels.Width() * texels.Height() * (1 - kLeastWorthLeavingOut)) {
    return AddQuad(raster, raster.uv, toPixels, raster.area, paint);
  }
  quadVertexCount += 4;
  if (count < 3) {
    // Nothing of it would show, but it is drawn all the same, so that its texture is kept.
    Atlas::Shared().Draw(raster, state.screen);
    return;
  }
  const std::uint16_t base = Reserve(raster, count, 3 * (count - 2));
  Vertex vertex = Shade(paint);
  for (std::size_t index = 0; index < count; ++index) {
    // One fraction places both position and uv, so cutting corners off does not shift the art:
    // with texels from 10 to 30, a corner at 15 lies 0.25 along both.
    const Vec2 along = (outline->corners[index] - texels.min) / texels.Size();
    vertex.position = toPixels.Apply(Between(raster.area, along));
    vertex.uv = Between(raster.uv, along);
    vertices.push_back(vertex);
  }
  // A fan from corner 0, which fills the outline properly only if it is convex. Five corners give
  // 0 1 2, 0 2 3 and 0 3 4, the 3 * (5 - 2) indices reserved.
  for (std::size_t corner = 1; corner + 1 < count; ++corner) {
    for (const std::size_t index : {std::size_t{0}, corner, corner + 1}) {
      indices.push_back(static_cast<std::uint16_t>(base + index));
    }
  }
}

void DrawList::AddQuad(const Raster& raster, const Rect& uv, const Transform2D& toPixels, const Rect& area,
                       const Paint& paint) {
  const std::uint16_t base = Reserve(raster, 4, 6);
  quadVertexCount += 4;
  Vertex vertex = Shade(paint);
  const auto addCorner = [&](float x, float y, float u, float v) {
    vertex.position = toPixels.Apply(Vec2(x, y));
    vertex.uv = {u, v};
    vertices.push_back(vertex);
  };
  addCorner(area.min.x, area.min.y, uv.min.x, uv.min.y);
  addCorner(area.max.x, area.min.y, uv.max.x, uv.min.y);
  addCorner(area.max.x, area.max.y, uv.max.x, uv.max.y);
  addCorner(area.min.x, area.max.y, uv.min.x, uv.max.y);
  // Both triangles share the diagonal from corner 0 to corner 2.
  for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(base + corner);
}

}  // namespace qm
