#pragma once

#include <optional>
#include <vector>

#include "engine/render/PaintJob.h"

namespace qm::PaintQueue {

/// Bands that wait for a painting thread, in the order in which the threads take them. Its members are compiled once,
/// here, rather than by each of the painters' files for itself.
class Lane {
 public:
  /// Each band of the job, after all that waits.
  void Append(Job& job);
  /// Each band of the job, before all that waits.
  void Prepend(Job& job);
  /// Each band of the job, before the first band of a job of fewer pixels, so that the largest art goes first.
  void InsertBySize(Job& job);
  /// The job's bands that wait here go before all that waits in `lane`.
  void MoveFirst(const Job& job, Lane& lane);
  /// The bands of art whose texture has been let go of are taken off, and count as done.
  void DropLetGo();
  /// Whether a band waits, or one of art played back from shapes.
  bool Holds(bool onlyShapes = false) const;
  /// The first band that waits, or the first of art played back from shapes, taken off the lane.
  std::optional<Piece> TakeFirst(bool onlyShapes = false);

 private:
  std::vector<Piece> pieces;
};

}  // namespace qm::PaintQueue
