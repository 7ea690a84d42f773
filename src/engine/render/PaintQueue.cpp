#include "engine/render/PaintQueue.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/Memory.h"
#include "engine/render/PackedPixels.h"
#include "engine/render/PaintJob.h"
#include "engine/render/SvgArtwork.h"

namespace qm::PaintQueue {
namespace {

/// Painting threads besides the main one, which paints too while it waits.
constexpr unsigned kMostPainters = 4;
/// Threads that paint only art played back from shapes, as texts are, besides those, where the machine has the cores.
/// Such art holds little more than its own pixels while it is painted, where a picture's layers are as large as the
/// part that a thread paints, so it can have threads that the memory of pictures painted at once would not allow.
constexpr unsigned kMostShapePainters = 4;
/// Painting this much, as a screen that opens does, leaves the painting threads' memory full of freed pieces of the
/// documents that they parsed, which the C library would keep. A frame that only adds a few texts does not.
constexpr std::int64_t kPixelsWorthGivingBack = 1 << 20;

class Painters {
 public:
  Painters() {
    const unsigned spare = std::max(1u, std::thread::hardware_concurrency()) - 1;
    const unsigned count = std::min(kMostPainters, spare);
    for (unsigned index = 0; index < count; ++index) {
      threads.emplace_back([this](std::stop_token stop) { Work(stop, Takes::Anything); });
    }
    for (unsigned index = 0; index < std::min(kMostShapePainters, spare - count); ++index) {
      threads.emplace_back([this](std::stop_token stop) { Work(stop, Takes::OnlyShapes); });
    }
  }

  Painters(const Painters&) = delete;
  Painters& operator=(const Painters&) = delete;

  void Add(std::unique_ptr<Job> job, bool startsAtOnce) {
    jobs.push_back(std::move(job));
    if (startsAtOnce) StartHeld();
  }

  /// Its bands wait behind those of larger art painted ahead, and before those of smaller. Without painting threads,
  /// the next frame paints it.
  void AddAhead(std::unique_ptr<Job> job) {
    if (threads.empty()) {
      job->packs = false;
      return Add(std::move(job), false);
    }
    {
      const std::scoped_lock lock(mutex);
      const auto smaller =
          std::ranges::find_if(aheadWaiting, [&](const Piece& piece) { return PixelsOf(*piece.job) < PixelsOf(*job); });
      std::vector<Piece> pieces;
      for (Band& band : job->bands) pieces.push_back({job.get(), &band});
      aheadWaiting.insert(smaller, pieces.begin(), pieces.end());
    }
    aheadJobs.push_back(std::move(job));
    wake.notify_all();
  }

  /// The frame's painting takes its bands that have not begun, and waits for the rest.
  void Hurry(const Raster& raster) {
    const auto wanted = std::ranges::find_if(
        aheadJobs, [&](const std::unique_ptr<Job>& job) { return job->place.outline == raster.outline; });
    if (wanted == aheadJobs.end()) return UnpackForTheFrame(raster);
    {
      const std::scoped_lock lock(mutex);
      // Unless its last band has begun packing it already: the renderer then unpacks it as it takes it.
      (*wanted)->packs = false;
      std::vector<Piece> pieces;
      std::erase_if(aheadWaiting, [&](const Piece& piece) {
        if (piece.job != wanted->get()) return false;
        pieces.push_back(piece);
        return true;
      });
      waiting.insert(waiting.begin(), pieces.begin(), pieces.end());
    }
    jobs.insert(jobs.begin(), std::move(*wanted));
    aheadJobs.erase(wanted);
    ++started;
  }

  bool IsPaintingAhead() const { return !aheadJobs.empty(); }

  bool PaintsForTheFrame() const {
    const std::uint64_t frame = Atlas::Shared().Frame();
    return std::ranges::any_of(jobs, [frame](const std::unique_ptr<Job>& job) {
      const Texture& texture = *job->place.texture;
      return !texture.isEvicted && texture.lastUsedFrame == frame;
    });
  }

  /// What was painted ahead and packed is unpacked on the painting threads while the frame that draws it is put
  /// together, as art that the frame paints would be painted.
  void UnpackForTheFrame(const Raster& raster) {
    const std::vector<Texture::Patch>& patches = raster.texture->pendingPatches;
    if (patches.size() != 1 || !patches.front().packed) return;
    auto job = std::make_unique<Job>();
    job->unpacks = patches.front().packed;
    job->place = {raster.texture, 0, 0, job->unpacks->Width(), job->unpacks->Height()};
    job->width = job->unpacks->Width() - 2;
    job->height = job->unpacks->Height() - 2;
    job->bands.resize(job->unpacks->BandCount());
    Add(std::move(job), !Atlas::Shared().IsOverBudget());
  }

  /// Its bands go before all else, and this thread unpacks them too.
  std::vector<std::uint32_t> Unpack(std::shared_ptr<const PackedPixels> packed) {
    Job job;
    job.unpacks = std::move(packed);
    job.bands.resize(job.unpacks->BandCount());
    std::vector<Piece> pieces;
    for (Band& band : job.bands) pieces.push_back({&job, &band});
    {
      const std::scoped_lock lock(mutex);
      waiting.insert(waiting.begin(), pieces.begin(), pieces.end());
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

  /// Unpacked art was painted ahead, and its texture counts whole against the budget already.
  std::size_t UnstoredBytes() const {
    std::size_t bytes = 0;
    for (const std::unique_ptr<Job>& job : jobs) {
      if (job->unpacks) continue;
      bytes +=
          sizeof(std::uint32_t) * static_cast<std::size_t>(job->width + 2) * static_cast<std::size_t>(job->height + 2);
    }
    return bytes;
  }

  void Settle() {
    std::int64_t painted = jobs.empty() ? 0 : PaintAndStore();
    painted += StoreAheadDone();
    SvgArtwork::ReleaseParsedDocuments();
    if (painted >= kPixelsWorthGivingBack) GiveBackFreedMemory();
  }

 private:
  /// On a painting thread, so that the frame does not wait for it.
  void GiveBackFreedMemory() {
    if (threads.empty()) return ReturnFreedMemory();
    {
      const std::scoped_lock lock(mutex);
      isGivingBackWanted = true;
    }
    wake.notify_one();
  }

  /// Gives the pixels that it painted.
  std::int64_t PaintAndStore() {
    StartHeld();
    SetSettling(true);
    while (const std::optional<Piece> piece = Take()) Run(*piece);
    {
      std::unique_lock lock(mutex);
      done.wait(lock, [this] { return std::ranges::all_of(jobs, [](const auto& job) { return IsDone(*job); }); });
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

  /// Hands the art painted ahead that is done to its textures, and drops what waits to be painted into textures that
  /// have been let go of meanwhile. Gives the pixels that it stored.
  std::int64_t StoreAheadDone() {
    std::vector<std::unique_ptr<Job>> done;
    {
      const std::scoped_lock lock(mutex);
      std::erase_if(aheadWaiting, [](const Piece& piece) {
        if (!piece.job->place.texture->isEvicted) return false;
        piece.band->isDone = true;
        return true;
      });
      std::erase_if(aheadJobs, [&](std::unique_ptr<Job>& job) {
        if (!IsDone(*job)) return false;
        done.push_back(std::move(job));
        return true;
      });
    }
    std::int64_t painted = 0;
    for (const std::unique_ptr<Job>& job : done) {
      ReportErrorsOf(*job);
      painted += PixelsOf(*job);
      Store(*job);
    }
    return painted;
  }

  /// Hands the painters the jobs that have not been handed to them yet.
  void StartHeld() {
    if (started == jobs.size()) return;
    {
      const std::scoped_lock lock(mutex);
      for (std::size_t index = started; index < jobs.size(); ++index) {
        // Art let go of while it waited, as what a full-screen picture hides, is not painted.
        const bool isLetGo = jobs[index]->place.texture->isEvicted;
        for (Band& band : jobs[index]->bands) {
          if (isLetGo) {
            band.isDone = true;
          } else {
            waiting.push_back({jobs[index].get(), &band});
          }
        }
      }
    }
    started = jobs.size();
    wake.notify_all();
  }

  std::optional<Piece> Take() {
    const std::scoped_lock lock(mutex);
    if (waiting.empty()) return std::nullopt;
    const Piece piece = waiting.front();
    waiting.erase(waiting.begin());
    return piece;
  }

  void Run(const Piece& piece) {
    Paint(*piece.job, *piece.band);
    {
      const std::scoped_lock lock(mutex);
      piece.band->isDone = true;
    }
    done.notify_all();
  }

  /// The threads kept for shapes paint only while the main thread waits for the frame's art, and are woken only
  /// then, so that where the machine's cores are all busy they take none of its time while it builds the frame.
  void SetSettling(bool isOn) {
    {
      const std::scoped_lock lock(mutex);
      isSettling = isOn;
    }
    if (isOn) shapesWake.notify_all();
  }

  enum class Takes { Anything, OnlyShapes };

  /// The frame's painting comes first, then what is painted ahead.
  std::optional<std::pair<std::vector<Piece>*, std::vector<Piece>::iterator>> NextFor(Takes takes) {
    if (takes == Takes::OnlyShapes && !isSettling) return std::nullopt;
    for (std::vector<Piece>* lane : {&waiting, &aheadWaiting}) {
      const auto piece = std::ranges::find_if(
          *lane, [&](const Piece& piece) { return takes == Takes::Anything || piece.job->isShapes; });
      if (piece != lane->end()) return std::pair(lane, piece);
    }
    return std::nullopt;
  }

  void Work(const std::stop_token& stop, Takes takes) {
    while (true) {
      std::unique_lock lock(mutex);
      const bool isWoken = takes == Takes::OnlyShapes
                               ? shapesWake.wait(lock, stop, [&] { return NextFor(takes).has_value(); })
                               : wake.wait(lock, stop, [&] { return NextFor(takes) || isGivingBackWanted; });
      if (!isWoken) return;
      const auto next = NextFor(takes);
      if (!next) {
        isGivingBackWanted = false;
        lock.unlock();
        ReturnFreedMemory();
        continue;
      }
      const Piece piece = *next->second;
      next->first->erase(next->second);
      lock.unlock();
      Run(piece);
    }
  }

  /// Touched by the main thread only, in the order asked for.
  std::vector<std::unique_ptr<Job>> jobs;
  /// Touched by the main thread only.
  std::vector<std::unique_ptr<Job>> aheadJobs;
  /// Jobs before this one have been handed to the painters.
  std::size_t started = 0;
  std::mutex mutex;
  std::vector<Piece> waiting;
  /// The largest art first.
  std::vector<Piece> aheadWaiting;
  bool isGivingBackWanted = false;
  bool isSettling = false;
  std::condition_variable_any wake;
  std::condition_variable_any shapesWake;
  std::condition_variable done;
  std::vector<std::jthread> threads;
};

Painters& Shared() {
  static Painters painters;
  return painters;
}

}  // namespace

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

bool IsPaintingAhead() { return Shared().IsPaintingAhead(); }

bool PaintsForTheFrame() { return Shared().PaintsForTheFrame(); }

void Settle() { Shared().Settle(); }

void SettleFrame(const std::function<void()>& afterEvicting) {
  Atlas::Shared().EvictUndrawn(UnstoredBytes());
  if (afterEvicting) afterEvicting();
  Settle();
}

std::size_t UnstoredBytes() { return Shared().UnstoredBytes(); }

}  // namespace qm::PaintQueue
