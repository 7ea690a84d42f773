#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Atlas.h"

namespace qm {

class Artwork;

namespace PaintQueue {

/// Rows `firstRow` up to `endRow` of a job's raster.
struct Band {
  int firstRow = 0, endRow = 0;
  std::vector<std::string> errors;
  bool isDone = false;
};

struct Job {
  /// Compiled once, as the queue and the threads let go of jobs in files of their own.
  ~Job();

  std::shared_ptr<const Artwork> artwork;
  Rect area;
  int width = 0, height = 0;
  Atlas::Place place;
  std::vector<std::uint32_t> pixels;
  /// Whichever band starts first makes the raster, with its border, for all of them.
  std::once_flag isMade;
  std::vector<Band> bands;
  /// Whichever band is painted last finishes the raster for its texture, on the thread that painted it.
  std::atomic<std::size_t> bandsToPaint = 0;
  Atlas::Painted painted;
  /// The threads kept for art played back from shapes may paint it.
  bool isShapes = false;
  /// Art painted ahead on a texture of its own, which its last band packs too, so that it waits small, unless a frame
  /// wants it before.
  std::atomic<bool> packs = false;
  /// In place of art, the packed pixels that its bands unpack into `pixels`, border and all.
  std::shared_ptr<const PackedPixels> unpacks;
};

struct Piece {
  Job* job;
  Band* band;
};

/// A job for that much of the art; art painted ahead that goes on a texture of its own is packed once painted.
std::unique_ptr<Job> MakeJob(std::shared_ptr<const Artwork> artwork, const Rect& area, int width, int height,
                             const Atlas::Place& place, bool isAhead = false);
/// Paints or unpacks one band of the job's raster, on whichever thread takes it; the last band finishes the raster.
void Paint(Job& job, Band& band);
bool IsDone(const Job& job);
/// Hands a job's pixels to its texture.
void Store(Job& job);
std::int64_t PixelsOf(const Job& job);
/// Each band may meet the same fault in the art, which is told once.
void ReportErrorsOf(const Job& job);

}  // namespace PaintQueue

}  // namespace qm
