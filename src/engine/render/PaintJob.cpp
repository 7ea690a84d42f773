#include "engine/render/PaintJob.h"

#include <algorithm>

#include "engine/render/Artwork.h"
#include "engine/render/PaintQueue.h"

namespace qm::PaintQueue {
namespace {

/// A raster of art that several threads may paint at once is cut into bands of rows of about this many pixels, so
/// that a large backdrop is not left to one thread while the others wait. The cut depends on the raster alone, so the
/// pixels do not depend on the machine.
constexpr std::int64_t kBandPixels = 1 << 18;

int BandCount(const Artwork& artwork, int width, int height) {
  if (!artwork.PaintsOnThreadsAtOnce()) return 1;
  if (artwork.BandsApart() > 1) return std::min(artwork.BandsApart(), height);
  const std::int64_t pixels = std::int64_t{width} * height;
  return static_cast<int>(std::clamp<std::int64_t>(pixels / kBandPixels, 1, height));
}

std::vector<Band> BandsOf(const Artwork& artwork, int width, int height) {
  const std::vector<int> edges = BandEdges(height, BandCount(artwork, width, height));
  std::vector<Band> bands(edges.size() - 1);
  for (std::size_t index = 0; index < bands.size(); ++index) {
    bands[index].firstRow = edges[index];
    bands[index].endRow = edges[index + 1];
  }
  return bands;
}

}  // namespace

std::int64_t PixelsOf(const Job& job) { return std::int64_t{job.width} * job.height; }

Job::~Job() = default;

std::unique_ptr<Job> MakeJob(std::shared_ptr<const Artwork> artwork, const Rect& area, int width, int height,
                             const Atlas::Place& place, bool isAhead) {
  auto job = std::make_unique<Job>();
  job->packs = isAhead && place.TakesWholeTexture();
  job->bands = BandsOf(*artwork, width, height);
  job->bandsToPaint = job->bands.size();
  job->isShapes = artwork->IsPlayedBackShapes();
  job->artwork = std::move(artwork);
  job->area = area;
  job->width = width;
  job->height = height;
  job->place = place;
  return job;
}

std::vector<int> BandEdges(int height, int count) {
  std::vector<int> edges;
  for (int index = 0; index <= count; ++index) edges.push_back(height * index / count);
  return edges;
}

}  // namespace qm::PaintQueue
