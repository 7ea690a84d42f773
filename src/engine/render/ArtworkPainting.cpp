#include "engine/render/Artwork.h"

#include <cairo.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/PaintQueue.h"

// How art is painted into a raster's pixels, on the painting threads or recorded for them.

namespace qm {
namespace {

/// Makes `area` fill the target of that many pixels.
void Frame(cairo_t* cairo, int width, int height, const Rect& area) {
  cairo_scale(cairo, width / area.Width(), height / area.Height());
  cairo_translate(cairo, -area.min.x, -area.min.y);
}

/// The rows from `firstRow` up to `endRow` of `area` painted over `height` rows, in its units.
Rect RowsOf(const Rect& area, int height, int firstRow, int endRow) {
  const float unitsPerRow = area.Height() / static_cast<float>(height);
  return {{area.min.x, area.min.y + unitsPerRow * static_cast<float>(firstRow)},
          {area.max.x, area.min.y + unitsPerRow * static_cast<float>(endRow)}};
}

/// What some art paints over so many pixels, taken down where the art may be painted and played back on any thread.
/// The shapes are kept in pixels, so playing them back paints what painting the art would. Art that paints its bands
/// apart is taken down band by band, each with only what reaches into it, so that threads can play the bands at once.
class Recording final : public Artwork {
 public:
  Recording(const Artwork& artwork, const Rect& area, int width, int height) {
    const std::vector<int> edges = PaintQueue::BandEdges(height, std::clamp(artwork.BandsApart(), 1, height));
    for (std::size_t index = 0; index + 1 < edges.size(); ++index) {
      const Rect part = RowsOf(area, height, edges[index], edges[index + 1]);
      bands.push_back({part, width, edges[index], edges[index + 1],
                       Record(artwork, area, width, height, edges.size() > 2 ? &part : nullptr)});
    }
  }
  ~Recording() override {
    for (const Band& band : bands) cairo_surface_destroy(band.surface);
  }
  Recording(const Recording&) = delete;
  Recording& operator=(const Recording&) = delete;

  /// Each band only over its own rows, since a band holds what reaches into it from beyond them.
  void PaintOn(Cairo* cairo) const override {
    if (bands.size() == 1) return PlayBack(cairo, bands.front());
    for (const Band& band : bands) {
      cairo_save(cairo);
      cairo_identity_matrix(cairo);
      cairo_rectangle(cairo, 0, band.firstRow, band.width, band.endRow - band.firstRow);
      cairo_clip(cairo);
      PlayBack(cairo, band);
      cairo_restore(cairo);
    }
  }
  /// `part` is one of its bands, as the painting threads paint them.
  void PaintPartOn(Cairo* cairo, const Rect& part) const override {
    const Vec2 middle = part.Center();
    const auto band =
        std::find_if(bands.begin(), bands.end(), [&](const Band& band) { return band.part.Contains(middle); });
    PlayBack(cairo, band == bands.end() ? bands.back() : *band);
  }
  bool PaintsOnAnyThread() const override { return true; }
  bool PaintsOnThreadsAtOnce() const override { return bands.size() > 1; }
  bool IsPlayedBackShapes() const override { return true; }
  int BandsApart() const override { return static_cast<int>(bands.size()); }

 private:
  struct Band {
    Rect part;
    int width, firstRow, endRow;
    cairo_surface_t* surface;
  };

  /// All of the art where `part` is null.
  static cairo_surface_t* Record(const Artwork& artwork, const Rect& area, int width, int height, const Rect* part) {
    const cairo_rectangle_t extents{0, 0, static_cast<double>(width), static_cast<double>(height)};
    cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
    cairo_t* cairo = cairo_create(surface);
    Frame(cairo, width, height, area);
    if (part) {
      artwork.PaintPartOn(cairo, *part);
    } else {
      artwork.PaintOn(cairo);
    }
    cairo_destroy(cairo);
    return surface;
  }

  static void PlayBack(Cairo* cairo, const Band& band) {
    cairo_identity_matrix(cairo);
    cairo_set_source_surface(cairo, band.surface, 0, 0);
    cairo_paint(cairo);
  }

  std::vector<Band> bands;
};
}  // namespace

Raster Artwork::PaintRaster(const Rect& area, int width, int height, bool isAlone, Lane lane) const {
  Atlas& atlas = Atlas::Shared();
  Atlas::Place place;
  Raster raster =
      isAlone ? atlas.ReserveAlone(width + 2, height + 2, place) : atlas.Reserve(width + 2, height + 2, place);
  raster.area = area;
  raster.scale = Vec2(width, height) / area.Size();
  std::shared_ptr<const Artwork> painter = weak_from_this().lock();
  if (!painter || !PaintsOnAnyThread()) painter = std::make_shared<Recording>(*this, area, width, height);
  if (lane == Lane::Ahead) {
    PaintQueue::AddAhead(std::move(painter), area, width, height, place);
  } else {
    PaintQueue::Add(std::move(painter), area, width, height, place);
  }
  return raster;
}

void Artwork::PaintInto(std::uint32_t* pixels, int width, int height, int stride, const Rect& area) const {
  PaintRowsInto(pixels, width, height, stride, area, 0, height);
}

void Artwork::PaintRowsInto(std::uint32_t* pixels, int width, int height, int stride, const Rect& area, int firstRow,
                            int endRow) const {
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels + std::ptrdiff_t{stride} * firstRow),
                                          CAIRO_FORMAT_ARGB32, width, endRow - firstRow, stride * 4);
  // The surface holds only these rows, so that the layers that the art paints on are no larger.
  cairo_surface_set_device_offset(surface, 0, -firstRow);
  cairo_t* cairo = cairo_create(surface);
  Frame(cairo, width, height, area);
  PaintPartOn(cairo, RowsOf(area, height, firstRow, endRow));
  cairo_destroy(cairo);
  cairo_surface_finish(surface);
  cairo_surface_destroy(surface);
}
}  // namespace qm
