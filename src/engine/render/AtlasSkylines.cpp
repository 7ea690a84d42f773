#include "engine/render/Atlas.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

// The skylines of the shared pages: where a raster fits on a page, and what it takes of the page's columns.

namespace qm {

/// Rasters of many heights lie side by side, each as high as what lies under it lets it, so that a page takes only a
/// little more rows than its art.
Atlas::Spot Atlas::SpotOn(const std::shared_ptr<Texture>& page, int width, int height, int rows) {
  Skyline& skyline = SkylineOf(page);
  Spot best;
  int bestBottom = rows + 1;
  std::int64_t bestRoomUnder = 0;
  const std::vector<Span>& spans = skyline.spans;
  for (auto first = spans.begin(); first != spans.end() && first->x + width <= kPageSize; ++first) {
    int top = 0;
    auto last = first;
    for (; last != spans.end() && last->x < first->x + width; ++last) top = std::max(top, last->y);
    const int bottom = top + height;
    if (bottom > bestBottom) continue;
    std::int64_t roomUnder = 0;
    for (auto span = first; span != last; ++span) {
      roomUnder +=
          static_cast<std::int64_t>(top - span->y) * (std::min(span->x + span->width, first->x + width) - span->x);
    }
    if (bottom < bestBottom || roomUnder < bestRoomUnder) {
      best = {&skyline, first->x, top};
      bestBottom = bottom;
      bestRoomUnder = roomUnder;
    }
  }
  return best;
}

int Atlas::ArtRowsOf(const std::shared_ptr<Texture>& page) {
  const std::vector<Span>& spans = SkylineOf(page).spans;
  return std::ranges::max(spans, {}, &Span::y).y;
}

Atlas::Skyline& Atlas::SkylineOf(const std::shared_ptr<Texture>& page) {
  const auto skyline =
      std::find_if(skylines.begin(), skylines.end(), [&](const Skyline& skyline) { return skyline.page == page; });
  if (skyline != skylines.end()) return *skyline;
  return skylines.emplace_back(Skyline{page, {Span{0, 0, kPageSize}}});
}

/// The raster's bottom becomes the top of the columns it takes.
void Atlas::Take(const Spot& spot, int width, int height) {
  std::vector<Span>& spans = spot.skyline->spans;
  const int end = spot.x + width;
  auto first = std::find_if(spans.begin(), spans.end(), [&](const Span& span) { return span.x == spot.x; });
  auto last = first;
  while (last != spans.end() && last->x + last->width <= end) ++last;
  // What the raster leaves of the span that it ends in.
  if (last != spans.end() && last->x < end) {
    last->width -= end - last->x;
    last->x = end;
  }
  first = spans.erase(first, last);
  first = spans.insert(first, Span{spot.x, spot.y + height, width});
  // Beside one as high, a span joins it.
  if (first != spans.begin() && std::prev(first)->y == first->y) {
    std::prev(first)->width += first->width;
    first = std::prev(spans.erase(first));
  }
  if (std::next(first) != spans.end() && std::next(first)->y == first->y) {
    first->width += std::next(first)->width;
    spans.erase(std::next(first));
  }
}

}  // namespace qm
