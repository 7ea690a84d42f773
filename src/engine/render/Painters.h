#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include "engine/render/PaintJob.h"
#include "engine/render/PaintLane.h"

namespace qm::PaintQueue {

/// The painting threads and what waits for them: the frame's own art (`PaintQueue.cpp`), the art painted ahead
/// (`PaintingAhead.cpp`), and the threads' own loop (`PaintThreads.cpp`).
class Painters {
 public:
  Painters();
  Painters(const Painters&) = delete;
  Painters& operator=(const Painters&) = delete;

  void Add(std::unique_ptr<Job> job, bool startsAtOnce);
  /// Its bands wait behind those of larger art painted ahead, and before those of smaller. Without painting threads,
  /// the next frame paints it.
  void AddAhead(std::unique_ptr<Job> job);
  /// The frame's painting takes its bands that have not begun, and waits for the rest.
  void Hurry(const Raster& raster);
  void LetGoOfHidden(const Texture& texture);
  bool IsPaintingAhead() const { return !aheadJobs.empty(); }
  bool PaintsForTheFrame() const;
  /// What was painted ahead and packed is unpacked on the painting threads while the frame that draws it is put
  /// together, as art that the frame paints would be painted.
  void UnpackForTheFrame(const Raster& raster);
  /// Its bands go before all else, and this thread unpacks them too.
  std::vector<std::uint32_t> Unpack(std::shared_ptr<const PackedPixels> packed);
  /// Unpacked art was painted ahead, and its texture counts whole against the budget already.
  std::size_t UnstoredBytes() const;
  void Settle();

  /// See `CallBeforePainting`.
  std::function<void()> beforePainting;

 private:
  enum class Takes { Anything, OnlyShapes };

  /// On a painting thread, so that the frame does not wait for it.
  void GiveBackFreedMemory();
  /// Gives the pixels that it painted.
  std::int64_t PaintAndStore();
  /// Hands the art painted ahead that is done to its textures, and drops what waits to be painted into textures that
  /// have been let go of meanwhile. Gives the pixels that it stored.
  std::int64_t StoreAheadDone();
  /// Hands the painters the jobs that have not been handed to them yet.
  void StartHeld();
  std::optional<Piece> Take();
  void Run(const Piece& piece);
  /// The threads kept for shapes paint only while the main thread waits for the frame's art, and are woken only
  /// then, so that where the machine's cores are all busy they take none of its time while it builds the frame.
  void SetSettling(bool isOn);
  /// The lane of the next band for such a thread: the frame's painting comes first, then what is painted ahead.
  Lane* NextFor(Takes takes);
  void Work(const std::stop_token& stop, Takes takes);

  /// Touched by the main thread only, in the order asked for.
  std::vector<std::unique_ptr<Job>> jobs;
  /// Touched by the main thread only.
  std::vector<std::unique_ptr<Job>> aheadJobs;
  /// Jobs before this one have been handed to the painters.
  std::size_t started = 0;
  std::mutex mutex;
  Lane waiting;
  /// The largest art first.
  Lane aheadWaiting;
  bool isGivingBackWanted = false;
  bool isSettling = false;
  std::condition_variable_any wake;
  std::condition_variable_any shapesWake;
  std::condition_variable done;
  std::vector<std::jthread> threads;
};

/// The one set of painters, whose threads start as they are first asked for.
Painters& Shared();

}  // namespace qm::PaintQueue
