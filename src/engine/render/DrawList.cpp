#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/render/Artwork.h"
#include "engine/render/PaintQueue.h"

namespace qm {
namespace {

constexpr std::size_t kMaxBatchVertices = std::numeric_limits<std::uint16_t>::max();
constexpr float kLeastVisibleAlpha = 0.5f / 255;
/// Text scaled within these bounds, as by a bouncing button, keeps the raster of its resting size.
constexpr float kMinRestingZoom = 0.7f;
constexpr float kMaxRestingZoom = 1.2f;
constexpr float kMinTextZoom = 0.25f;

std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); }

/// Takes a picture's units (y down) to `area` (y up).
Transform2D FrameOnto(Vec2 frameSize, const Rect& area) {
  return {{area.Width() / frameSize.x, 0}, {0, -area.Height() / frameSize.y}, {area.min.x, area.max.y}};
}

Vec2 UvOf(const Raster& raster, Vec2 point) {
  return raster.uv.min + (point - raster.area.min) / raster.area.Size() * raster.uv.Size();
}

/// One axis of a nine-slice: where its three bands begin and end, as shown and in the picture.
struct Bands {
  std::array<float, 4> shown;
  std::array<float, 4> source;
  /// Shown units for each unit of the picture.
  float scale;
};

Bands CutIntoBands(float length, float sourceLength, float first, float last, float borderScale) {
  const float borders = first + last;
  const float scale = borders > 0 ? std::min(borderScale, length / borders) : length / sourceLength;
  return {{0, first * scale, length - last * scale, length},
          {0, first, sourceLength - last, sourceLength},
          borders > 0 ? borderScale : scale};
}

}  // namespace

void DrawList::Begin(int targetWidth, int targetHeight, float targetPixelsPerUnit) {
  width = targetWidth;
  height = targetHeight;
  pixelsPerUnit = targetPixelsPerUnit;
  state = {};
  state.clip = {0, 0, width, height};
  SetView({});
  vertices.clear();
  indices.clear();
  batches.clear();
  quadVertexCount = 0;
  PaintQueue::Settle();
  Atlas::Shared().NextFrame();
}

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
  clip.left = std::clamp(RoundToInt(pixels.min.x), clip.left, clip.right);
  clip.top = std::clamp(RoundToInt(pixels.min.y), clip.top, clip.bottom);
  clip.right = std::clamp(RoundToInt(pixels.max.x), clip.left, clip.right);
  clip.bottom = std::clamp(RoundToInt(pixels.max.y), clip.top, clip.bottom);
}

void DrawList::Inherit(const Color& tint, float grey) {
  state.tint = state.tint * tint;
  state.grey = std::max(state.grey, grey);
}

bool DrawList::IsVisible(const Transform2D& transform, const Rect& area) const {
  const Rect pixels = (state.toPixels * transform).Apply(area);
  const PixelBox& clip = state.clip;
  return pixels.max.x > clip.left && pixels.min.x < clip.right && pixels.max.y > clip.top && pixels.min.y < clip.bottom;
}

bool DrawList::Shows(const Transform2D& transform, const Rect& area, const Paint& paint) const {
  return paint.tint.a * state.tint.a >= kLeastVisibleAlpha && !area.IsEmpty() &&
         std::isnormal(transform.Determinant()) && IsVisible(transform, area);
}

Vec2 DrawList::PixelsPerUnit(const Transform2D& transform) const {
  return {Length(state.toPixels.ApplyToVector(transform.xAxis)), Length(state.toPixels.ApplyToVector(transform.yAxis))};
}

void DrawList::AddPicture(const Picture& picture, const Transform2D& transform, const Paint& paint) {
  const Vec2 size = picture.Size();
  const Vec2 pivot = picture.Pivot();
  AddPicture(picture, transform, Rect::FromSize({-pivot.x, pivot.y - size.y}, size), paint);
}

void DrawList::AddPicture(const Picture& picture, const Transform2D& transform, const Rect& area, const Paint& paint) {
  if (!picture) return;
  const Artwork& artwork = *picture.Art();
  const Transform2D fromFrame = transform * FrameOnto(artwork.size, area);
  if (!Shows(fromFrame, artwork.Ink(), paint)) return;
  const Vec2 scale = paint.steadyScale > 0 ? PixelsPerUnit({}) * paint.steadyScale : PixelsPerUnit(fromFrame);
  if (artwork.IsLargerThan(scale, width, height)) return AddTiles(artwork, fromFrame, scale, paint);
  const Raster& raster = artwork.RasterFor(scale);
  const Transform2D toPixels = state.toPixels * fromFrame;
  if (HidesTheTarget(artwork, raster, toPixels, paint)) ForgetAllBefore();
  AddOutlined(raster, toPixels, paint);
}

namespace {

/// Where the raster is opaque, in the art's units: as its painting found, from the frame after it was painted, or as
/// the art says of itself. False if not known to be, or if the edges may cut through texels.
bool OpaqueArea(const Artwork& artwork, const Raster& raster, Rect& area, bool& isOnTexelEdges) {
  if (const std::optional<std::array<int, 4>>& insets = raster.texture->opaqueInsets) {
    const auto [left, top, right, bottom] = *insets;
    area = {raster.area.min + Vec2(left, top) / raster.scale, raster.area.max - Vec2(right, bottom) / raster.scale};
    isOnTexelEdges = true;
    return true;
  }
  if (!artwork.IsOpaque()) return false;
  area = {Vec2(0, 0), artwork.size};
  const auto isWhole = [](Vec2 texels) {
    return std::abs(texels.x - std::round(texels.x)) < 1e-3f && std::abs(texels.y - std::round(texels.y)) < 1e-3f;
  };
  isOnTexelEdges =
      isWhole((area.min - raster.area.min) * raster.scale) && isWhole((area.max - raster.area.min) * raster.scale);
  return true;
}

}  // namespace

/// Upright, wholly opaque over all of the target and unclipped: as a full-screen backdrop, under which nothing shows.
bool DrawList::HidesTheTarget(const Artwork& artwork, const Raster& raster, const Transform2D& toPixels,
                              const Paint& paint) const {
  if (paint.additive || paint.tint.a * state.tint.a < 1 || state.clip != PixelBox{0, 0, width, height} ||
      toPixels.xAxis.y != 0 || toPixels.yAxis.x != 0) {
    return false;
  }
  Rect opaque;
  bool isOnTexelEdges = false;
  if (!OpaqueArea(artwork, raster, opaque, isOnTexelEdges)) return false;
  // A texel that the edge cuts is partly clear, and unless each texel lies on a pixel, filtering blends the last
  // opaque texel with the one beyond it.
  const Vec2 corner = toPixels.Apply(raster.area.min);
  const bool isTexelForPixel = std::abs(std::abs(toPixels.xAxis.x) - raster.scale.x) < 1e-3f &&
                               std::abs(std::abs(toPixels.yAxis.y) - raster.scale.y) < 1e-3f &&
                               std::abs(corner.x - std::round(corner.x)) < 1e-3f &&
                               std::abs(corner.y - std::round(corner.y)) < 1e-3f;
  const float texels = (isOnTexelEdges ? 0.f : 1.f) + (isTexelForPixel ? 0.f : 1.f);
  const Vec2 margin = Vec2(texels) / raster.scale;
  const Rect shown = toPixels.Apply(Rect{opaque.min + margin, opaque.max - margin});
  // Within a hundredth of a pixel, which rounding may leave.
  constexpr float kSlack = 0.01f;
  return shown.min.x <= kSlack && shown.min.y <= kSlack && shown.max.x >= static_cast<float>(width) - kSlack &&
         shown.max.y >= static_cast<float>(height) - kSlack;
}

void DrawList::ForgetAllBefore() {
  for (const Batch& batch : batches) Atlas::Shared().Undraw(*batch.texture);
  vertices.clear();
  indices.clear();
  batches.clear();
  quadVertexCount = 0;
}

/// Only the tiles in view are painted, so what lies out of view takes no memory.
void DrawList::AddTiles(const Artwork& artwork, const Transform2D& fromFrame, Vec2 scale, const Paint& paint) {
  const Transform2D toPixels = state.toPixels * fromFrame;
  for (Artwork::Tile& tile : artwork.TilingFor(scale).tiles) {
    if (!IsVisible(fromFrame, tile.area)) continue;
    AddOutlined(artwork.TileRaster(tile), toPixels, paint);
  }
}

void DrawList::AddSliced(const Picture& picture, const Transform2D& transform, const Rect& area, const Paint& paint,
                         float borderScale) {
  if (!picture || !Shows(transform, area, paint)) return;
  const Artwork& artwork = *picture.Art();
  const Bands across = CutIntoBands(area.Width(), artwork.size.x, artwork.slice.left, artwork.slice.right, borderScale);
  const Bands down = CutIntoBands(area.Height(), artwork.size.y, artwork.slice.top, artwork.slice.bottom, borderScale);
  const Raster& raster = artwork.RasterFor(PixelsPerUnit(transform) * Vec2(across.scale, down.scale));
  const Transform2D toPixels = state.toPixels * transform * FrameOnto(area.Size(), area);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect cell{{across.shown[column], down.shown[row]}, {across.shown[column + 1], down.shown[row + 1]}};
      if (cell.IsEmpty()) continue;
      const Rect uv{UvOf(raster, {across.source[column], down.source[row]}),
                    UvOf(raster, {across.source[column + 1], down.source[row + 1]})};
      AddQuad(raster, uv, toPixels, cell, paint);
    }
  }
}

void DrawList::AddRect(const Transform2D& transform, const Rect& area, const Paint& paint) {
  if (!Shows(transform, area, paint)) return;
  const Raster& raster = Picture::White().Art()->RasterFor({1, 1});
  AddQuad(raster, raster.uv, state.toPixels * transform, area, paint);
}

void DrawList::AddMesh(const Picture& picture, const Transform2D& transform, Vec2 pictureSize,
                       std::span<const MeshVertex> mesh, std::span<const std::uint16_t> triangles, const Paint& paint) {
  if (!picture || triangles.empty() || !std::isnormal(transform.Determinant())) return;
  const Artwork& artwork = *picture.Art();
  const Vec2 scale = PixelsPerUnit(transform) * pictureSize / artwork.size;
  const Raster& raster = artwork.RasterFor(picture == Picture::White() ? Vec2(1) : scale);
  const Transform2D toPixels = state.toPixels * transform;
  const std::uint16_t base = Reserve(raster, mesh.size(), triangles.size());
  quadVertexCount += mesh.size();
  for (const MeshVertex& corner : mesh) {
    Paint cornerPaint = paint;
    cornerPaint.tint = paint.tint * corner.color;
    Vertex& vertex = vertices.emplace_back(Shade(cornerPaint));
    vertex.position = toPixels.Apply(corner.position);
    vertex.uv = raster.uv.Clamp(UvOf(raster, corner.uv * artwork.size));
  }
  for (const std::uint16_t index : triangles) indices.push_back(base + index);
}

void DrawList::AddCrisp(const Artwork& artwork, const Transform2D& transform, Vec2 topLeft, const Paint& paint) {
  const Transform2D fromFrame = transform * Transform2D{{1, 0}, {0, -1}, topLeft};
  if (!Shows(fromFrame, artwork.Ink(), paint)) return;
  const Vec2 shown = PixelsPerUnit(fromFrame);
  const float zoom = std::max(shown.x, shown.y) / pixelsPerUnit;
  const bool isNearRest = zoom >= kMinRestingZoom && zoom <= kMaxRestingZoom;
  const Raster& raster =
      artwork.ExactRaster(pixelsPerUnit * (isNearRest ? 1 : NextScaleStep(std::max(zoom, kMinTextZoom))));
  Transform2D toPixels = state.toPixels * fromFrame;
  if (std::abs(zoom - 1) < 0.001f) toPixels.origin = {std::round(toPixels.origin.x), std::round(toPixels.origin.y)};
  AddOutlined(raster, toPixels, paint);
}

DrawList::Vertex DrawList::Shade(const Paint& paint) const {
  const Color tint = paint.tint * state.tint;
  const float alpha = Clamp01(tint.a);
  return {.color = {ToByte(tint.r * alpha), ToByte(tint.g * alpha), ToByte(tint.b * alpha),
                    ToByte(paint.additive ? 0 : alpha)},
          .fill = {ToByte(paint.fill.r), ToByte(paint.fill.g), ToByte(paint.fill.b), ToByte(paint.fill.a)},
          .grey = std::max(paint.grey, state.grey)};
}

/// Makes the last batch one that can take the shape, and gives the index that the shape's first vertex will have.
std::uint16_t DrawList::Reserve(const Raster& raster, std::size_t vertexCount, std::size_t indexCount) {
  Atlas::Shared().Draw(raster, state.screen);
  const bool joins = !batches.empty() && batches.back().texture == raster.texture &&
                     batches.back().clip == state.clip &&
                     vertices.size() + vertexCount - batches.back().firstVertex <= kMaxBatchVertices;
  if (!joins) {
    batches.push_back({raster.texture, state.clip, vertices.size(), indices.size(), 0});
    Atlas::Shared().PlaceNear(raster.texture);
  }
  batches.back().indexCount += indexCount;
  return static_cast<std::uint16_t>(vertices.size() - batches.back().firstVertex);
}

/// A raster whose outline leaves out less than this part of its quad is drawn as the quad, which takes fewer triangles.
constexpr float kLeastWorthLeavingOut = 1.0f / 50;

namespace {

/// Where `along` lies between the corners of `box`, as fractions of its sides: its corners come out exactly.
Vec2 Between(const Rect& box, Vec2 along) {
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
    shown = *outline;
    shown.CutTo(texels);
    outline = &shown;
  }
  const std::size_t count = outline->count;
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
    const Vec2 along = (outline->corners[index] - texels.min) / texels.Size();
    vertex.position = toPixels.Apply(Between(raster.area, along));
    vertex.uv = Between(raster.uv, along);
    vertices.push_back(vertex);
  }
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
  for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(base + corner);
}

}  // namespace qm
