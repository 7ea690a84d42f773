#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Atlas.h"
#include "engine/render/Picture.h"

struct _cairo;

namespace qm {

using Cairo = _cairo;

/// Anything that can paint itself at any size, and the rasters made of it so far. Its units run from the top left
/// corner of its frame, y down.
class Artwork : public std::enable_shared_from_this<Artwork> {
 public:
  /// Out of line, so that the table of its virtual functions, and their bodies, are compiled once, in its own file,
  /// rather than in each file that makes art of some kind; its making too, so that those files need nothing of its
  /// rasters' lists.
  Artwork();
  virtual ~Artwork();

  virtual void PaintOn(Cairo* cairo) const = 0;
  /// The same where the surface shows only `part` of the art, in its units, as a band of rows or a tile does: art that
  /// paints on layers of its own makes them only as large as that part.
  virtual void PaintPartOn(Cairo* cairo, const Rect& /*part*/) const { PaintOn(cairo); }
  /// True if painting touches nothing that another thread may use meanwhile, so that it can be left to the painting
  /// threads; the art must then be owned by a `shared_ptr`. Other art is recorded as shapes on the main thread, and
  /// the painting threads play the shapes back.
  virtual bool PaintsOnAnyThread() const { return false; }
  /// True if, besides, several threads may paint parts of it at once.
  virtual bool PaintsOnThreadsAtOnce() const { return false; }
  /// True if it paints by playing back shapes taken down on the main thread, which holds no more than its own pixels.
  virtual bool IsPlayedBackShapes() const { return false; }
  /// How many bands of rows it is best painted in, each on a thread of its own, where what a band paints is cut to
  /// what reaches into it and the rows of one thing cost far more than its pixels: a text's lines.
  virtual int BandsApart() const { return 1; }
  /// The part that has paint on it.
  virtual Rect Ink() const { return {{0, 0}, size}; }
  virtual Picture Group(std::string_view /*id*/) const { return {}; }
  virtual std::optional<Rect> NamedArea(std::string_view /*key*/) const { return std::nullopt; }
  /// If it paints all of its frame opaque but for round corners of these radii, as it is known before it is painted.
  virtual std::optional<Vec2> OpaqueCorners() const { return std::nullopt; }
  /// True if it paints all of its frame opaque, corners too, as it is known before it is painted.
  bool IsOpaque() const { return OpaqueCorners() == Vec2(0); }

  /// Paints `area` over that many pixels, whose rows lie `stride` pixels apart.
  void PaintInto(std::uint32_t* pixels, int width, int height, int stride, const Rect& area) const;
  /// Paints only the rows from `firstRow` up to `endRow` of what `PaintInto` paints, leaving the others as they are, so
  /// that several threads can share one raster. Shapes fall on the same pixels; gradients may differ by a step or two.
  void PaintRowsInto(std::uint32_t* pixels, int width, int height, int stride, const Rect& area, int firstRow,
                     int endRow) const;
  /// A raster that looks sharp at that many pixels a unit. Near sizes share one, so art may pulse and grow freely.
  const Raster& RasterFor(Vec2 scale) const;
  /// A raster of just that many pixels a unit.
  const Raster& ExactRaster(float scale) const;
  /// How a raster is asked for: by `RasterFor`, which near sizes share, or by `ExactRaster`, as texts are, whose
  /// scale is then the first of the two.
  enum class Sizing { Near, Exact };
  /// The pixels of the raster that `RasterFor` or `ExactRaster` would make now, unless it would take one that is there
  /// or is being painted ahead.
  std::optional<Vec2> PixelsAhead(Vec2 scale, Sizing sizing = Sizing::Near) const;
  /// Paints that raster ahead, while nothing draws it, for a screen of that rank (`Atlas::MakeRoomAhead`): `RasterFor`
  /// or `ExactRaster` takes it once it asks for just that raster, as if it had made it then, so what is drawn does not
  /// depend on what was painted ahead; but for a frame that would make another raster that it serves, which draws it
  /// in that one's place (`Deferred`).
  void PaintAhead(Vec2 scale, std::uint64_t rank = 1, Sizing sizing = Sizing::Near) const;
  /// What was painted ahead for that raster, and has not been drawn since, takes that rank if it is higher.
  void RankAhead(Vec2 scale, std::uint64_t rank, Sizing sizing = Sizing::Near) const;
  /// What was painted ahead for that raster, and has not been drawn since, goes where it has a texture of its own.
  void LetGoOfAhead(Vec2 scale, Sizing sizing = Sizing::Near) const;
  /// True if what `RasterFor` or `ExactRaster` makes where none serves is one raster at either scale, as at two scales
  /// less than a pixel apart.
  bool MakesOneRaster(Vec2 scale, Vec2 other, Sizing sizing = Sizing::Near) const;
  /// What a raster of that many bytes painted ahead on a texture of its own takes once packed, as the art's last such
  /// raster took for its own bytes; unknown until one has been packed.
  std::optional<std::size_t> PackedBytesAhead(std::size_t bytes) const;

  /// Art shown larger than the view it is drawn in is cut into tiles, and each is painted only once it is seen. The
  /// tiles lie on the pixels of the raster that `RasterFor` would make, and each holds its neighbours' edge pixels in
  /// its border, so they join as that raster would.
  struct Tile {
    /// What it shows, in the art's units.
    Rect area;
    /// What is painted: `area` and, towards its neighbours, one pixel of theirs.
    Rect paintedArea;
    int width = 0, height = 0;
    /// The neighbours' pixels on each side, in pixels.
    Vec2 leadingBorder, trailingBorder;
    Raster raster;
    /// Painted ahead, and drawn by no frame since: the frame that first draws it waits for it.
    bool isPaintedAhead = false;
  };
  struct Tiling {
    Vec2 scale;
    std::vector<Tile> tiles;
  };
  /// True if the raster that `RasterFor` would make is wider or taller than that.
  bool IsLargerThan(Vec2 scale, int width, int height) const;
  Tiling& TilingFor(Vec2 scale) const;
  /// Paints the tile if it has not been painted, or has been evicted.
  const Raster& TileRaster(Tile& tile) const;
  /// True if the tilings that `TilingFor` gives for both scales are one that there is.
  bool IsOneTiling(Vec2 scale, Vec2 other) const;
  /// The pixels of that tile of the tiling for that scale, unless it is painted or being painted ahead.
  std::optional<Vec2> TilePixelsAhead(Vec2 scale, std::size_t tile) const;
  /// Paints that tile ahead, while nothing draws it, for a screen of that rank (`Atlas::MakeRoomAhead`), as
  /// `TileRaster` would paint it: a frame whose tiling for its scale is that one takes it, as art shown in tiles grows
  /// and shrinks while it comes in and goes, so that no two frames ask for just one size.
  void PaintTileAhead(Vec2 scale, std::size_t tile, std::uint64_t rank) const;
  /// That tile's raster, if it was painted ahead and nothing has drawn it since.
  const Raster* TileAhead(Vec2 scale, std::size_t tile) const;

  std::string name;
  Vec2 size{0, 0};
  Vec2 pivot{0, 0};
  Picture::Borders slice;

 private:
  /// What a raster that is to be made covers, and over how many pixels.
  struct NewRaster {
    Rect area;
    int width = 0, height = 0;
  };
  const Raster& Rasterise(const NewRaster& raster) const;
  enum class Lane { Frame, Ahead };
  Raster PaintRaster(const Rect& area, int width, int height, bool isAlone, Lane lane = Lane::Frame) const;
  /// The scale that `RasterFor` gives a new raster, with the pixels that it then has.
  Vec2 NewRasterScale(Vec2 scale, bool isFirst) const;
  /// The painted raster that `RasterFor` takes for that scale, if any.
  const Raster* ServingRaster(Vec2 scale) const;
  /// The pixels of the raster that `RasterFor` makes for that scale where none serves.
  Vec2 NewRasterPixels(Vec2 scale) const;
  /// The same raster, with what it covers.
  NewRaster NewNearRaster(Vec2 scale) const;
  /// The scale that `ExactRaster` gives a raster asked for at that one: no larger than a texture takes.
  float ExactScale(float scale) const;
  /// The painted raster that `ExactRaster` takes for that scale, if any.
  const Raster* ServingExactRaster(float scale) const;
  /// The raster that `ExactRaster` makes for that scale where none serves.
  NewRaster NewExactRaster(float scale) const;
  /// The raster that would be made now, unless one that is painted serves.
  std::optional<NewRaster> Unserved(Vec2 scale, Sizing sizing) const;
  /// The raster painted ahead just as that one would be made, if any.
  std::vector<Raster>::iterator AheadRaster(const NewRaster& raster) const;
  /// Takes how the rasters painted ahead packed, those that have been let go of too, before they are forgotten.
  void LearnPacking() const;
  /// The raster painted ahead just as that one would be made, hurried and kept as painted now; or else one painted
  /// ahead at a nearby size, in its place for this frame (`Deferred`); or else a new one.
  const Raster& TakeAheadOrRasterise(const NewRaster& raster) const;
  /// A raster that a frame would have made, in whose place it drew one painted ahead at a nearby size, as a popup's
  /// first frame draws its art at the scale from which it springs open rather than at the one at which it rests. It
  /// serves the scales that it would have served, and is made only once a later frame draws it, so that every frame
  /// after the first draws what it drew before, and which rasters are made does not change. It lasts as long as what
  /// was drawn in its place is painted.
  struct Deferred {
    NewRaster raster;
    Vec2 scale;
    Raster standIn;
    std::uint64_t frame = 0;
  };
  /// The raster painted ahead, its pixels in, that serves where that one would be made, if any.
  const Raster* NearbyAhead(const NewRaster& raster) const;
  /// The deferred raster that `serving` is the stand-in of is made, unless the frame that deferred it draws again.
  const Raster& MadeIfDeferred(const Raster& serving) const;
  static Vec2 ScaleOf(const NewRaster& raster);
  Tiling CutIntoTiles(Vec2 scale) const;
  /// The tiling that there is for that scale, if any.
  Tiling* ServingTiling(Vec2 scale) const;
  Tile* TileOf(Vec2 scale, std::size_t tile) const;
  void PaintTile(Tile& tile, Lane lane) const;

  mutable std::vector<Raster> rasters;
  /// Painted ahead, and drawn nowhere yet.
  mutable std::vector<Raster> aheadRasters;
  mutable std::vector<Deferred> deferred;
  /// Of the bytes of the last raster painted ahead and packed, the part that it took packed; 0 until one was.
  mutable double packing = 0;
  mutable std::vector<Tiling> tilings;
};

/// Rounds up to a power of the square root of 2.
float NextScaleStep(float scale);

}  // namespace qm
