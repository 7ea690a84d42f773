/*
 * Paints a job's bands into one raster that they share, then hands the result to its texture.
 * Paint leaves each band's errors in the band itself, so threads share no list; Store and
 * ReportErrorsOf take what the bands left, so they belong after the last one.
 */
#include <algorithm>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/render/Artwork.h"
#include "engine/render/PackedPixels.h"
#include "engine/render/PaintJob.h"
#include "engine/render/PaintQueue.h"

namespace qm::PaintQueue {
namespace {

/// The errors of the band that this thread paints, if it is a painting thread.
thread_local std::vector<std::string>* jobErrors = nullptr;

/// Whichever band starts first makes the raster that they all paint into, of that many pixels, all clear.
void MakeRasterOnce(Job& job, std::size_t pixels) {
  // Bands that arrive while the raster is being made wait here, so none writes before it has its
  // size.
  std::call_once(job.isMade, [&] { job.pixels.assign(pixels, 0); });
}

}  // namespace

void Paint(Job& job, Band& band) {
  if (job.unpacks) {
    const PackedPixels& packed = *job.unpacks;
    MakeRasterOnce(job, static_cast<std::size_t>(packed.Width()) * packed.Height());
    // The band has to be an element of job.bands, as its position there picks the packed band.
    const auto index = static_cast<std::size_t>(&band - job.bands.data());
    if (!packed.UnpackBand(index, job.pixels.data())) band.errors.push_back("Packed pixels do not unpack");
    return;
  }
  const int stride = job.width + 2;
  MakeRasterOnce(job, static_cast<std::size_t>(stride) * (job.height + 2));
  jobErrors = &band.errors;
  // Painting starts inside the border: for a width of 4 the stride is 6, and index 7 is row 1,
  // column 1.
  job.artwork->PaintRowsInto(&job.pixels[stride + 1], job.width, job.height, stride, job.area, band.firstRow,
                             band.endRow);
  jobErrors = nullptr;
  // fetch_sub gives the count before it, so 1 means the last band; acquire-release lets this
  // thread see the pixels the others wrote.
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
      // A patch that a frame has unpacked meanwhile no longer holds these packed pixels, so it is
      // left alone.
      if (patch.packed == job.unpacks) patch = {patch.x, patch.y, patch.width, patch.height, std::move(job.pixels)};
    }
    return;
  }
  Atlas::Fill(job.place, std::move(job.painted));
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

void ReportError(std::string message) {
  if (jobErrors) {
    jobErrors->push_back(std::move(message));
  } else {
    // Unqualified, the name would find this very function.
    qm::ReportError(message);
  }
}

}  // namespace qm::PaintQueue
