#include "engine/render/PaintJob.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/render/Artwork.h"
#include "engine/render/PackedPixels.h"
#include "engine/render/PaintQueue.h"

namespace qm::PaintQueue {
namespace {

/// A raster of art that several threads may paint at once is cut into bands of rows of about this many pixels, so
/// that a large backdrop is not left to one thread while the others wait. The cut depends on the raster alone, so the
/// pixels do not depend on the machine.
constexpr std::int64_t kBandPixels = 1 << 18;

/// The errors of the band that this thread paints, if it is a painting thread.
thread_local std::vector<std::string>* jobErrors = nullptr;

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

/// Whichever band starts first makes the raster that they all paint into, of that many pixels, all clear.
void MakeRasterOnce(Job& job, std::size_t pixels) {
  std::call_once(job.isMade, [&] { job.pixels.assign(pixels, 0); });
}

}  // namespace

void Paint(Job& job, Band& band) {
  if (job.unpacks) {
    const PackedPixels& packed = *job.unpacks;
    MakeRasterOnce(job, static_cast<std::size_t>(packed.Width()) * packed.Height());
    const auto index = static_cast<std::size_t>(&band - job.bands.data());
    if (!packed.UnpackBand(index, job.pixels.data())) band.errors.push_back("Packed pixels do not unpack");
    return;
  }
  const int stride = job.width + 2;
  MakeRasterOnce(job, static_cast<std::size_t>(stride) * (job.height + 2));
  jobErrors = &band.errors;
  job.artwork->PaintRowsInto(&job.pixels[stride + 1], job.width, job.height, stride, job.area, band.firstRow,
                             band.endRow);
  jobErrors = nullptr;
  if (job.bandsToPaint.fetch_sub(1, std::memory_order_acq_rel) == 1)
    job.painted = Atlas::Finish(job.place, std::move(job.pixels), job.packs);
}

bool IsDone(const Job& job) {
  for (const Band& band : job.bands) {
    if (!band.isDone) return false;
  }
  return true;
}

void Store(Job& job) {
  if (job.unpacks) {
    for (Texture::Patch& patch : job.place.texture->pendingPatches) {
      if (patch.packed == job.unpacks) patch = {patch.x, patch.y, patch.width, patch.height, std::move(job.pixels)};
    }
    return;
  }
  Atlas::Fill(job.place, std::move(job.painted));
}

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

void ReportErrorsOf(const Job& job) {
  std::vector<std::string> told;
  for (const Band& band : job.bands) {
    for (const std::string& error : band.errors) {
      if (std::find(told.begin(), told.end(), error) != told.end()) continue;
      told.push_back(error);
      qm::ReportError(error);
    }
  }
}

std::vector<int> BandEdges(int height, int count) {
  std::vector<int> edges;
  for (int index = 0; index <= count; ++index) edges.push_back(height * index / count);
  return edges;
}

void ReportError(std::string message) {
  if (jobErrors) {
    jobErrors->push_back(std::move(message));
  } else {
    qm::ReportError(message);
  }
}

}  // namespace qm::PaintQueue
