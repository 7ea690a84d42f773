#include "engine/render/PaintQueue.h"

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Memory.h"
#include "engine/render/PackedPixels.h"
#include "engine/render/Painters.h"
#include "engine/render/SvgArtwork.h"

namespace qm::PaintQueue {
namespace {

/// Painting this much, as a screen that opens does, leaves the painting threads' memory full of freed pieces of the
/// documents that they parsed, which the C library would keep. A frame that only adds a few texts does not.
constexpr std::int64_t kPixelsWorthGivingBack = 1 << 20;

/// In a scene that keeps its art, the frame's own art waits for the frame before to be handed over
/// (`CallBeforePainting`) only once it comes to this much: a battle's frame that paints a tile or two of its map, 0.9
/// MB each, paints them while the driver fills the frame before. One that paints more, as the smoke bomb's glows (5.2
/// MB) or the tiles of a part of the map first reached, waits, since the battle's memory otherwise rose by about 9 MB;
/// and so does every frame elsewhere, as a screen's first frame paints beside all that the lobby holds.
constexpr std::size_t kBytesWorthHandingOverFor = 2u << 20;

bool HandsOverBeforePainting(std::size_t pixelBytes) {
  return pixelBytes >= kBytesWorthHandingOverFor || !Atlas::Shared().IsKeepingSceneArt();
}

bool AreAllDone(const std::vector<std::unique_ptr<Job>>& jobs) {
  for (const std::unique_ptr<Job>& job : jobs) {
    if (!IsDone(*job)) return false;
  }
  return true;
}

}  // namespace

void Painters::Add(std::unique_ptr<Job> job, bool startsAtOnce) {
  jobs.push_back(std::move(job));
  if (beforePainting && HandsOverBeforePainting(UnstoredBytes())) beforePainting();
  if (startsAtOnce) StartHeld();
}

bool Painters::PaintsForTheFrame() const {
  const std::uint64_t frame = Atlas::Shared().Frame();
  for (const std::unique_ptr<Job>& job : jobs) {
    const Texture& texture = *job->place.texture;
    if (!texture.isEvicted && texture.lastUsedFrame == frame) return true;
  }
  return false;
}

void Painters::LetGoOfHidden(const Texture& texture) {
  if (!texture.holdsOneRaster || texture.isEvicted) return;
  // Art painted ahead waits only to be unpacked.
  const auto isForIt = [&](const std::unique_ptr<Job>& job) {
    return !job->unpacks && job->place.texture.get() == &texture;
  };
  if (std::any_of(jobs.begin() + static_cast<std::ptrdiff_t>(started), jobs.end(), isForIt)) {
    Atlas::Shared().LetGoOfHidden(texture);
  }
}

std::vector<std::uint32_t> Painters::Unpack(std::shared_ptr<const PackedPixels> packed) {
  Job job;
  job.unpacks = std::move(packed);
  job.bands.resize(job.unpacks->BandCount());
  {
    const std::scoped_lock lock(mutex);
    waiting.Prepend(job);
  }
  wake.notify_all();
  while (const std::optional<Piece> piece = Take()) Run(*piece);
  {
    std::unique_lock lock(mutex);
    done.wait(lock, [&] { return IsDone(job); });
  }
  ReportErrorsOf(job);
  return std::move(job.pixels);
}

std::size_t Painters::UnstoredBytes() const {
  std::size_t bytes = 0;
  for (const std::unique_ptr<Job>& job : jobs) {
    // Art let go of, as what the frame found hidden, is never handed to its texture.
    if (job->unpacks || job->place.texture->isEvicted) continue;
    bytes +=
        sizeof(std::uint32_t) * static_cast<std::size_t>(job->width + 2) * static_cast<std::size_t>(job->height + 2);
  }
  return bytes;
}

void Painters::Settle() {
  std::int64_t painted = jobs.empty() ? 0 : PaintAndStore();
  painted += StoreAheadDone();
  SvgArtwork::ReleaseParsedDocuments();
  if (painted >= kPixelsWorthGivingBack) GiveBackFreedMemory();
}

void Painters::GiveBackFreedMemory() {
  if (threads.empty()) return ReturnFreedMemory();
  {
    const std::scoped_lock lock(mutex);
    isGivingBackWanted = true;
  }
  wake.notify_one();
}

std::int64_t Painters::PaintAndStore() {
  StartHeld();
  SetSettling(true);
  while (const std::optional<Piece> piece = Take()) Run(*piece);
  {
    std::unique_lock lock(mutex);
    done.wait(lock, [this] { return AreAllDone(jobs); });
  }
  SetSettling(false);
  started = 0;
  std::int64_t painted = 0;
  for (const std::unique_ptr<Job>& job : std::exchange(jobs, {})) {
    ReportErrorsOf(*job);
    painted += std::int64_t{job->width} * job->height;
    Store(*job);
  }
  return painted;
}

void Painters::StartHeld() {
  if (started == jobs.size()) return;
  {
    const std::scoped_lock lock(mutex);
    for (std::size_t index = started; index < jobs.size(); ++index) {
      // Art let go of while it waited, as what a full-screen picture hides, is not painted.
      Job& job = *jobs[index];
      if (!job.place.texture->isEvicted) {
        waiting.Append(job);
        continue;
      }
      for (Band& band : job.bands) band.isDone = true;
    }
  }
  started = jobs.size();
  wake.notify_all();
}

void Add(std::shared_ptr<const Artwork> artwork, const Rect& area, int width, int height, const Atlas::Place& place) {
  Shared().Add(MakeJob(std::move(artwork), area, width, height, place), !Atlas::Shared().IsOverBudget());
}

void AddAhead(std::shared_ptr<const Artwork> artwork, const Rect& area, int width, int height,
              const Atlas::Place& place) {
  Shared().AddAhead(MakeJob(std::move(artwork), area, width, height, place, true));
}

std::vector<std::uint32_t> Unpack(std::shared_ptr<const PackedPixels> packed) {
  return Shared().Unpack(std::move(packed));
}

void Hurry(const Raster& raster) { Shared().Hurry(raster); }

void LetGoOfHidden(const Texture& texture) { Shared().LetGoOfHidden(texture); }

void CallBeforePainting(std::function<void()> call) { Shared().beforePainting = std::move(call); }

bool IsPaintingAhead() { return Shared().IsPaintingAhead(); }

bool PaintsForTheFrame() { return Shared().PaintsForTheFrame(); }

void Settle() { Shared().Settle(); }

void SettleFrame(const std::function<void()>& afterEvicting) {
  Atlas& atlas = Atlas::Shared();
  atlas.EvictUndrawn(UnstoredBytes());
  if (!PaintsForTheFrame()) atlas.KeepRoomOnNewestPage(UnstoredBytes());
  if (afterEvicting) afterEvicting();
  Settle();
}

std::size_t UnstoredBytes() { return Shared().UnstoredBytes(); }

}  // namespace qm::PaintQueue
