#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/render/Artwork.h"
#include "engine/render/PaintQueue.h"

namespace qm {
namespace {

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

/// The band of the picture in which that point lies.
int BandAt(const Bands& bands, float source) {
  int band = 0;
  while (band < 2 && source > bands.source[band + 1]) ++band;
  return band;
}

/// Shown units for each unit of the picture in that band.
float Stretch(const Bands& bands, int band) {
  const float length = bands.source[band + 1] - bands.source[band];
  return length > 0 ? (bands.shown[band + 1] - bands.shown[band]) / length : 0;
}

/// Where a point of the picture is shown, that many shown units of the picture further in.
float Shown(const Bands& bands, float source, float inward = 0) {
  const int band = BandAt(bands, source);
  return bands.shown[band] + (source - bands.source[band] + inward) * Stretch(bands, band);
}

Bands CutIntoBands(float length, float sourceLength, float first, float last, float borderScale) {
  const float borders = first + last;
  const float scale = borders > 0 ? std::min(borderScale, length / borders) : length / sourceLength;
  return {{0, first * scale, length - last * scale, length},
          {0, first, sourceLength - last, sourceLength},
          borders > 0 ? borderScale : scale};
}

/// The parts of art opaque but for round corners of those radii, in its units: a band across, a band down, and the box
/// whose corners lie halfway round the curves.
std::vector<Rect> OpaqueBands(Vec2 size, Vec2 corners) {
  if (corners == Vec2(0)) return {Rect{Vec2(0), size}};
  const Vec2 halfway = corners * (1 - std::sqrt(0.5f));
  return {Rect{{0, corners.y}, {size.x, size.y - corners.y}}, Rect{{corners.x, 0}, {size.x - corners.x, size.y}},
          Rect{halfway, size - halfway}};
}

/// Where the raster is opaque, in the art's units: as its painting found, from the frame after it was painted, or as
/// the art says of itself. None if not known to be. `isOnTexelEdges` is false where the edges may cut through texels.
std::vector<Rect> OpaqueAreas(const Artwork& artwork, const Raster& raster, bool& isOnTexelEdges) {
  if (const std::optional<std::array<int, 4>>& insets = raster.texture->opaqueInsets) {
    const auto [left, top, right, bottom] = *insets;
    isOnTexelEdges = true;
    return {
        Rect{raster.area.min + Vec2(left, top) / raster.scale, raster.area.max - Vec2(right, bottom) / raster.scale}};
  }
  const std::optional<Vec2> corners = artwork.OpaqueCorners();
  if (!corners) return {};
  const auto isWhole = [](Vec2 texels) {
    return std::abs(texels.x - std::round(texels.x)) < 1e-3f && std::abs(texels.y - std::round(texels.y)) < 1e-3f;
  };
  isOnTexelEdges = isWhole(-raster.area.min * raster.scale) && isWhole((artwork.size - raster.area.min) * raster.scale);
  return OpaqueBands(artwork.size, *corners);
}

/// Each area with a margin of that many of the art's units, taken to pixels.
std::vector<Rect> ShrunkOnto(const std::vector<Rect>& areas, Vec2 margin, const Transform2D& toPixels) {
  std::vector<Rect> pixels;
  for (const Rect& area : areas) pixels.push_back(toPixels.Apply(Rect{area.min + margin, area.max - margin}));
  return pixels;
}

/// Where a nine-slice of art opaque but for round corners is surely opaque: its bands as shown, less two texels as
/// stretched where they end.
std::vector<Rect> SlicedOpaquePixels(const Raster& raster, const Bands& across, const Bands& down, Vec2 corners,
                                     const Transform2D& toPixels) {
  const Vec2 texels = Vec2(2) / raster.scale;
  std::vector<Rect> pixels;
  for (const Rect& band : OpaqueBands({across.source[3], down.source[3]}, corners)) {
    const Rect shown{{Shown(across, band.min.x, texels.x), Shown(down, band.min.y, texels.y)},
                     {Shown(across, band.max.x, -texels.x), Shown(down, band.max.y, -texels.y)}};
    pixels.push_back(toPixels.Apply(shown));
  }
  return pixels;
}

/// Where the raster drawn so is surely opaque. A texel that the edge cuts is partly clear, and unless each texel lies
/// on a pixel, filtering blends the last opaque texel with the one beyond it.
std::vector<Rect> OpaquePixels(const Artwork& artwork, const Raster& raster, const Transform2D& toPixels) {
  bool isOnTexelEdges = false;
  const std::vector<Rect> areas = OpaqueAreas(artwork, raster, isOnTexelEdges);
  if (areas.empty()) return {};
  const Vec2 corner = toPixels.Apply(raster.area.min);
  const bool isTexelForPixel = std::abs(std::abs(toPixels.xAxis.x) - raster.scale.x) < 1e-3f &&
                               std::abs(std::abs(toPixels.yAxis.y) - raster.scale.y) < 1e-3f &&
                               std::abs(corner.x - std::round(corner.x)) < 1e-3f &&
                               std::abs(corner.y - std::round(corner.y)) < 1e-3f;
  const float texels = (isOnTexelEdges ? 0.f : 1.f) + (isTexelForPixel ? 0.f : 1.f);
  return ShrunkOnto(areas, Vec2(texels) / raster.scale, toPixels);
}

}  // namespace

void DrawList::Begin(int targetWidth, int targetHeight, float targetPixelsPerUnit) {
  StartOn(targetWidth, targetHeight, targetPixelsPerUnit, false);
  vertices.clear();
  indices.clear();
  batches.clear();
  quadVertexCount = 0;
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
  state = {};
  state.clip = {0, 0, width, height};
  SetView({});
  isAhead = isGatheringAhead;
  wantedAhead.clear();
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
  const bool isTiled = artwork.IsLargerThan(scale, width, height);
  if (isAhead) {
    if (isTiled) return WantTilesInView(picture, fromFrame, scale);
    return wantedAhead.push_back({picture, scale});
  }
  if (isTiled) return AddTiles(artwork, fromFrame, scale, paint);
  const Raster& raster = artwork.RasterFor(scale);
  const Transform2D toPixels = state.toPixels * fromFrame;
  const CoverStart start{indices.size(), quadVertexCount};
  AddOutlined(raster, toPixels, paint);
  if (IsCover(toPixels, paint)) Cover(OpaquePixels(artwork, raster, toPixels), start);
}

/// Only the tiles in view are painted, so what lies out of view takes no memory.
void DrawList::AddTiles(const Artwork& artwork, const Transform2D& fromFrame, Vec2 scale, const Paint& paint) {
  const Transform2D toPixels = state.toPixels * fromFrame;
  const CoverStart start{indices.size(), quadVertexCount};
  Artwork::Tiling& tiling = artwork.TilingFor(scale);
  for (Artwork::Tile& tile : tiling.tiles) {
    if (!IsVisible(fromFrame, tile.area)) continue;
    AddOutlined(artwork.TileRaster(tile), toPixels, paint);
  }
  // The tiles join as one raster would, whose edges may cut texels, and whose texels may not lie on pixels.
  const std::optional<Vec2> corners = artwork.OpaqueCorners();
  if (corners && IsCover(toPixels, paint)) {
    Cover(ShrunkOnto(OpaqueBands(artwork.size, *corners), Vec2(2) / tiling.scale, toPixels), start);
  }
}

void DrawList::WantTilesInView(const Picture& picture, const Transform2D& fromFrame, Vec2 scale) {
  const Artwork::Tiling& tiling = picture.Art()->TilingFor(scale);
  for (std::size_t tile = 0; tile < tiling.tiles.size(); ++tile) {
    if (IsVisible(fromFrame, tiling.tiles[tile].area))
      wantedAhead.push_back({picture, scale, Artwork::Sizing::Near, tile});
  }
}

void DrawList::AddSliced(const Picture& picture, const Transform2D& transform, const Rect& area, const Paint& paint,
                         float borderScale) {
  if (!picture || !Shows(transform, area, paint)) return;
  const Artwork& artwork = *picture.Art();
  const Bands across = CutIntoBands(area.Width(), artwork.size.x, artwork.slice.left, artwork.slice.right, borderScale);
  const Bands down = CutIntoBands(area.Height(), artwork.size.y, artwork.slice.top, artwork.slice.bottom, borderScale);
  const Vec2 scale = PixelsPerUnit(transform) * Vec2(across.scale, down.scale);
  if (isAhead) return wantedAhead.push_back({picture, scale});
  const Raster& raster = artwork.RasterFor(scale);
  const Transform2D toPixels = state.toPixels * transform * FrameOnto(area.Size(), area);
  const CoverStart start{indices.size(), quadVertexCount};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect cell{{across.shown[column], down.shown[row]}, {across.shown[column + 1], down.shown[row + 1]}};
      if (cell.IsEmpty()) continue;
      const Rect uv{UvOf(raster, {across.source[column], down.source[row]}),
                    UvOf(raster, {across.source[column + 1], down.source[row + 1]})};
      AddQuad(raster, uv, toPixels, cell, paint);
    }
  }
  const std::optional<Vec2> corners = artwork.OpaqueCorners();
  if (corners && IsCover(toPixels, paint)) Cover(SlicedOpaquePixels(raster, across, down, *corners, toPixels), start);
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
  const float scale = pixelsPerUnit * (isNearRest ? 1 : NextScaleStep(std::max(zoom, kMinTextZoom)));
  if (isAhead) {
    if (std::shared_ptr<const Artwork> held = artwork.weak_from_this().lock()) {
      wantedAhead.push_back({Picture(std::move(held)), Vec2(scale), Artwork::Sizing::Exact});
    }
    return;
  }
  const Raster& raster = artwork.ExactRaster(scale);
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
