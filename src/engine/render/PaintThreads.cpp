#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include "engine/core/Memory.h"
#include "engine/render/Painters.h"

namespace qm::PaintQueue {
namespace {

/// Painting threads besides the main one, which paints too while it waits.
constexpr unsigned kMostPainters = 4;
/// Threads that paint only art played back from shapes, as texts are, besides those, where the machine has the cores.
/// Such art holds little more than its own pixels while it is painted, where a picture's layers are as large as the
/// part that a thread paints, so it can have threads that the memory of pictures painted at once would not allow.
constexpr unsigned kMostShapePainters = 4;

}  // namespace

Painters::Painters() {
  const unsigned spare = std::max(1u, std::thread::hardware_concurrency()) - 1;
  const unsigned count = std::min(kMostPainters, spare);
  const auto work = [this](const std::stop_token& stop, Takes takes) { Work(stop, takes); };
  for (unsigned index = 0; index < count; ++index) threads.emplace_back(work, Takes::Anything);
  for (unsigned index = 0; index < std::min(kMostShapePainters, spare - count); ++index) {
    threads.emplace_back(work, Takes::OnlyShapes);
  }
}

std::optional<Piece> Painters::Take() {
  const std::scoped_lock lock(mutex);
  return waiting.TakeFirst();
}

void Painters::Run(const Piece& piece) {
  Paint(*piece.job, *piece.band);
  {
    const std::scoped_lock lock(mutex);
    piece.band->isDone = true;
  }
  done.notify_all();
}

void Painters::SetSettling(bool isOn) {
  {
    const std::scoped_lock lock(mutex);
    isSettling = isOn;
  }
  if (isOn) shapesWake.notify_all();
}

Lane* Painters::NextFor(Takes takes) {
  const bool onlyShapes = takes == Takes::OnlyShapes;
  if (onlyShapes && !isSettling) return nullptr;
  for (Lane* lane : {&waiting, &aheadWaiting}) {
    if (lane->Holds(onlyShapes)) return lane;
  }
  return nullptr;
}

void Painters::Work(const std::stop_token& stop, Takes takes) {
  const bool onlyShapes = takes == Takes::OnlyShapes;
  std::condition_variable_any& wakesIt = onlyShapes ? shapesWake : wake;
  // The threads kept for shapes leave giving back memory to the others.
  const auto hasWork = [&] { return NextFor(takes) || (!onlyShapes && isGivingBackWanted); };
  while (true) {
    std::unique_lock lock(mutex);
    if (!wakesIt.wait(lock, stop, hasWork)) return;
    Lane* const next = NextFor(takes);
    if (!next) {
      isGivingBackWanted = false;
      lock.unlock();
      ReturnFreedMemory();
      continue;
    }
    const Piece piece = *next->TakeFirst(onlyShapes);
    lock.unlock();
    Run(piece);
  }
}

Painters& Shared() {
  static Painters painters;
  return painters;
}

}  // namespace qm::PaintQueue
