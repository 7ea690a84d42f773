/*
 * Paints an SVG document, or one group of it, with librsvg onto a Cairo context, and answers for
 * its size, pivot, borders and ink. The parsed handles belong to the shared `Document`: full
 * paints and measurements borrow one and give it back. A partial paint instead parses a copy made
 * for that part, or falls back to the full paint where that would gain nothing or the part reaches
 * outside the picture.
 */
#include "engine/render/SvgArtwork.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/SvgDocument.h"
#include "engine/render/SvgMarkup.h"

namespace qm {
namespace {

/// Room for smooth edges around a group's paint.
constexpr float kGroupMargin = 2;

/// Room around a part for the smooth edges of the shapes beside it, in pixels.
constexpr double kCulledMarginPixels = 2;

/// A handle of the document, borrowed for as long as this lives.
class BorrowedHandle {
 public:
  explicit BorrowedHandle(SvgArtwork::Document& document) : document(document), handle(document.Borrow()) {}
  ~BorrowedHandle() { document.GiveBack(handle); }
  BorrowedHandle(const BorrowedHandle&) = delete;
  BorrowedHandle& operator=(const BorrowedHandle&) = delete;

  RsvgHandle* get() const { return handle; }

 private:
  SvgArtwork::Document& document;
  RsvgHandle* handle;
};

}  // namespace

// `document` is built from a copy of the name and must come first, since the measures are read
// from it.
SvgArtwork::SvgArtwork(std::string pictureName, std::string svg, std::string file)
    : document(std::make_shared<Document>(pictureName, std::move(svg), std::move(file))) {
  name = std::move(pictureName);
  size = document->viewBox.Size();
  pivot = document->Pivot(svg::ValueOf(document->rootAttributes, "data-pivot"));
  slice = svg::ReadBorders(svg::ValueOf(document->rootAttributes, "data-slice"));
}

SvgArtwork::SvgArtwork(std::string pictureName, std::string svg, const Rect& viewBox)
    : document(std::make_shared<Document>(pictureName, std::move(svg), viewBox)) {
  name = std::move(pictureName);
  size = viewBox.Size();
  pivot = document->Pivot({});
}

void SvgArtwork::PaintOn(Cairo* cairo) const {
  const BorrowedHandle handle(*document);
  if (!handle.get()) return;
  const RsvgRectangle viewport = document->Viewport();
  GError* error = nullptr;
  rsvg_handle_render_layer(handle.get(), cairo, layer.empty() ? nullptr : layer.c_str(), &viewport, &error);
  document->Report(error);
}

void SvgArtwork::PaintPartOn(Cairo* cairo, const Rect& part) const {
  // Up to what rounding leaves over at the last row.
  constexpr float kSlack = 1.0f / 1024;
  const Rect whole{{0, 0}, size};
  const Rect around = whole.Expanded(kSlack);
  const bool isWithin = around.Contains(part.min) && around.Contains(part.max);
  const Rect shown = part.Intersection(whole);
  const bool isAll = shown.Width() >= size.x - kSlack && shown.Height() >= size.y - kSlack;
  // A group is painted alone already.
  const bool isCulled = document->isWorthCulling && layer.empty();
  // Falls back to the full paint unless a smaller view box or culling would help and the part is
  // neither empty, nor everything, nor partly outside.
  if ((!document->paintsOnLayers && !isCulled) || !isWithin || shown.IsEmpty() || isAll) return PaintOn(cairo);
  double pixelWidth = 1, pixelHeight = 1;
  cairo_device_to_user_distance(cairo, &pixelWidth, &pixelHeight);
  // The margin is in user units: at two pixels per unit a pixel is 0.5, so two pixels make 1.
  const auto margin = static_cast<float>(kCulledMarginPixels * std::max(std::abs(pixelWidth), std::abs(pixelHeight)));
  GError* error = nullptr;
  RsvgHandle* handle =
      document->ParsePart(shown, isCulled ? std::optional(shown.Expanded(margin)) : std::nullopt, &error);
  document->Report(error);
  if (!handle) return;
  // With layers, the parsed copy's view box is the part, so the viewport must be that part too, or
  // the copy would be fitted to the whole picture.
  const RsvgRectangle viewport = document->paintsOnLayers
                                     ? RsvgRectangle{shown.min.x, shown.min.y, shown.Width(), shown.Height()}
                                     : document->Viewport();
  rsvg_handle_render_layer(handle, cairo, layer.empty() ? nullptr : layer.c_str(), &viewport, &error);
  document->Report(error);
  // This handle was parsed for this call alone, so it is freed here and not given back to the
  // document.
  g_object_unref(handle);
}

std::optional<Vec2> SvgArtwork::OpaqueCorners() const { return layer.empty() ? document->opaqueCorners : std::nullopt; }

Rect SvgArtwork::Ink() const {
  if (layer.empty()) return Artwork::Ink();
  // Measured once and kept; without a handle the ink is an empty box at the origin plus the
  // margin.
  if (!groupInk) {
    const RsvgRectangle viewport = document->Viewport();
    RsvgRectangle ink{};
    if (const BorrowedHandle handle(*document); handle.get()) {
      rsvg_handle_get_geometry_for_layer(handle.get(), layer.c_str(), &viewport, &ink, nullptr, nullptr);
    }
    groupInk = Rect::FromSize(Vec2(ink.x, ink.y), Vec2(ink.width, ink.height)).Expanded(kGroupMargin);
  }
  return *groupInk;
}

std::optional<Rect> SvgArtwork::NamedArea(std::string_view key) const {
  const std::string* attribute = svg::Find(document->rootAttributes, "data-" + std::string(key));
  if (!attribute) return std::nullopt;
  const std::optional<Rect> area = svg::ReadArea(*attribute);
  if (!area) return std::nullopt;
  // The attribute counts in the view box's own coordinates: with a box starting at (10, 10), an
  // area at (15, 30) comes out at (5, 20).
  return Rect::FromSize(area->min - document->viewBox.min, area->Size());
}

}  // namespace qm
