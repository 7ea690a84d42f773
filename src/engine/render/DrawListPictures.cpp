#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "engine/render/Artwork.h"

// How pictures, slices and crisp art are drawn: the raster that their scale takes, laid whole, in nine slices or as the
// tiles in view, and where it is surely opaque; in a list begun ahead, what they would want painted.

namespace qm {
namespace {

/// Text scaled within these bounds, as by a bouncing button, keeps the raster of its resting size.
constexpr float kMinRestingZoom = 0.7f;
constexpr float kMaxRestingZoom = 1.2f;
constexpr float kMinTextZoom = 0.25f;

/// Takes a picture's units (y down) to `area` (y up).
Transform2D FrameOnto(Vec2 frameSize, const Rect& area) {
  return {{area.Width() / frameSize.x, 0}, {0, -area.Height() / frameSize.y}, {area.min.x, area.max.y}};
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

/// Where art is opaque, as up to three upright parts: no list of its own is needed for so few.
class OpaqueParts {
 public:
  OpaqueParts() = default;
  OpaqueParts(std::initializer_list<Rect> all) {
    for (const Rect& part : all) Add(part);
  }
  void Add(const Rect& part) { parts[count++] = part; }
  bool IsEmpty() const { return count == 0; }
  std::span<const Rect> All() const { return std::span<const Rect>(parts).first(count); }

 private:
  std::array<Rect, 3> parts{};
  std::size_t count = 0;
};

/// The parts of art opaque but for round corners of those radii, in its units: a band across, a band down, and the box
/// whose corners lie halfway round the curves.
OpaqueParts OpaqueBands(Vec2 size, Vec2 corners) {
  if (corners == Vec2(0)) return {Rect{Vec2(0), size}};
  const Vec2 halfway = corners * (1 - std::sqrt(0.5f));
  return {Rect{{0, corners.y}, {size.x, size.y - corners.y}}, Rect{{corners.x, 0}, {size.x - corners.x, size.y}},
          Rect{halfway, size - halfway}};
}

/// Where the raster is opaque, in the art's units: as its painting found, from the frame after it was painted, or as
/// the art says of itself. None if not known to be. `isOnTexelEdges` is false where the edges may cut through texels.
OpaqueParts OpaqueAreas(const Artwork& artwork, const Raster& raster, bool& isOnTexelEdges) {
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
OpaqueParts ShrunkOnto(const OpaqueParts& areas, Vec2 margin, const Transform2D& toPixels) {
  OpaqueParts pixels;
  for (const Rect& area : areas.All()) pixels.Add(toPixels.Apply(Rect{area.min + margin, area.max - margin}));
  return pixels;
}

/// Where a nine-slice of art opaque but for round corners is surely opaque: its bands as shown, less two texels as
/// stretched where they end.
OpaqueParts SlicedOpaquePixels(const Raster& raster, const Bands& across, const Bands& down, Vec2 corners,
                               const Transform2D& toPixels) {
  const Vec2 texels = Vec2(2) / raster.scale;
  const OpaqueParts bands = OpaqueBands({across.source[3], down.source[3]}, corners);
  OpaqueParts pixels;
  for (const Rect& band : bands.All()) {
    const Rect shown{{Shown(across, band.min.x, texels.x), Shown(down, band.min.y, texels.y)},
                     {Shown(across, band.max.x, -texels.x), Shown(down, band.max.y, -texels.y)}};
    pixels.Add(toPixels.Apply(shown));
  }
  return pixels;
}

/// Where the raster drawn so is surely opaque. A texel that the edge cuts is partly clear, and unless each texel lies
/// on a pixel, filtering blends the last opaque texel with the one beyond it.
OpaqueParts OpaquePixels(const Artwork& artwork, const Raster& raster, const Transform2D& toPixels) {
  bool isOnTexelEdges = false;
  const OpaqueParts areas = OpaqueAreas(artwork, raster, isOnTexelEdges);
  if (areas.IsEmpty()) return {};
  const Vec2 corner = toPixels.Apply(raster.area.min);
  const bool isTexelForPixel = std::abs(std::abs(toPixels.xAxis.x) - raster.scale.x) < 1e-3f &&
                               std::abs(std::abs(toPixels.yAxis.y) - raster.scale.y) < 1e-3f &&
                               std::abs(corner.x - std::round(corner.x)) < 1e-3f &&
                               std::abs(corner.y - std::round(corner.y)) < 1e-3f;
  const float texels = (isOnTexelEdges ? 0.f : 1.f) + (isTexelForPixel ? 0.f : 1.f);
  return ShrunkOnto(areas, Vec2(texels) / raster.scale, toPixels);
}

}  // namespace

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
  if (isTiled) return AddTiles(picture, fromFrame, scale, paint);
  const Raster& raster = artwork.RasterFor(scale);
  const Transform2D toPixels = state.toPixels * fromFrame;
  const CoverStart start{indices.size(), quadVertexCount};
  AddOutlined(raster, toPixels, paint);
  if (IsCover(toPixels, paint)) Cover(OpaquePixels(artwork, raster, toPixels).All(), start);
}

/// Only the tiles in view are painted, so what lies out of view takes no memory; those near it may be painted ahead.
void DrawList::AddTiles(const Picture& picture, const Transform2D& fromFrame, Vec2 scale, const Paint& paint) {
  const Artwork& artwork = *picture.Art();
  const Transform2D toPixels = state.toPixels * fromFrame;
  const CoverStart start{indices.size(), quadVertexCount};
  Artwork::Tiling& tiling = artwork.TilingFor(scale);
  for (std::size_t index = 0; index < tiling.tiles.size(); ++index) {
    Artwork::Tile& tile = tiling.tiles[index];
    if (IsVisible(fromFrame, tile.area)) {
      AddOutlined(artwork.TileRaster(tile), toPixels, paint);
    } else if (IsNearView(fromFrame, tile.area)) {
      tilesNearView.push_back({picture, scale, Artwork::Sizing::Near, index});
    }
  }
  // The tiles join as one raster would, whose edges may cut texels, and whose texels may not lie on pixels.
  const std::optional<Vec2> corners = artwork.OpaqueCorners();
  if (corners && IsCover(toPixels, paint)) {
    Cover(ShrunkOnto(OpaqueBands(artwork.size, *corners), Vec2(2) / tiling.scale, toPixels).All(), start);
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
      const Rect uv{raster.UvAt({across.source[column], down.source[row]}),
                    raster.UvAt({across.source[column + 1], down.source[row + 1]})};
      AddQuad(raster, uv, toPixels, cell, paint);
    }
  }
  const std::optional<Vec2> corners = artwork.OpaqueCorners();
  if (corners && IsCover(toPixels, paint))
    Cover(SlicedOpaquePixels(raster, across, down, *corners, toPixels).All(), start);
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

}  // namespace qm
