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
  for (unsigned index = 0; index < count; ++index) {
    threads.emplace_back([this](std::stop_token stop) { Work(stop, Takes::Anything); });
  }
  for (unsigned index = 0; index < std::min(kMostShapePainters, spare - count); ++index) {
    threads.emplace_back([this](std::stop_token stop) { Work(stop, Takes::OnlyShapes); });
  }
}

std::optional<Piece> Painters::Take() {
  const std::scoped_lock lock(mutex);
  if (waiting.empty()) return std::nullopt;
  const Piece piece = waiting.front();
  waiting.erase(waiting.begin());
  return piece;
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

std::optional<std::pair<std::vector<Piece>*, std::vector<Piece>::iterator>> Painters::NextFor(Takes takes) {
  if (takes == Takes::OnlyShapes && !isSettling) return std::nullopt;
  for (std::vector<Piece>* lane : {&waiting, &aheadWaiting}) {
    const auto piece = std::find_if(lane->begin(), lane->end(), [&](const Piece& piece) {
      return takes == Takes::Anything || piece.job->isShapes;
    });
    if (piece != lane->end()) return std::pair(lane, piece);
  }
  return std::nullopt;
}

void Painters::Work(const std::stop_token& stop, Takes takes) {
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

Painters& Shared() {
  static Painters painters;
  return painters;
}

}  // namespace qm::PaintQueue
