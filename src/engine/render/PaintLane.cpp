/*
 * Keeps pieces waiting to be painted in the order they are to be taken, front first. A job's
 * pieces go in together, at the back, at the front or by size. They are plain pointers, so a job
 * and its bands must stay in place while any piece is here.
 */
#include "engine/render/PaintLane.h"

#include <cstddef>
#include <cstdint>

namespace qm::PaintQueue {
namespace {

std::vector<Piece> PiecesOf(Job& job) {
  std::vector<Piece> pieces;
  pieces.reserve(job.bands.size());
  for (Band& band : job.bands) pieces.push_back({&job, &band});
  return pieces;
}

// Gives the size of the list if no piece fits, which Holds and TakeFirst read as none.
std::size_t FirstIndex(const std::vector<Piece>& pieces, bool onlyShapes) {
  std::size_t index = 0;
  while (index < pieces.size() && onlyShapes && !pieces[index].job->isShapes) ++index;
  return index;
}

}  // namespace

void Lane::Append(Job& job) {
  for (Band& band : job.bands) pieces.push_back({&job, &band});
}

void Lane::Prepend(Job& job) {
  const std::vector<Piece> added = PiecesOf(job);
  pieces.insert(pieces.begin(), added.begin(), added.end());
}

// Counts on a lane already ordered largest first. Equals go behind: 400 put into 900, 400, 100
// lands at index 2.
void Lane::InsertBySize(Job& job) {
  const std::int64_t pixels = PixelsOf(job);
  std::size_t index = 0;
  while (index < pieces.size() && PixelsOf(*pieces[index].job) >= pixels) ++index;
  const std::vector<Piece> added = PiecesOf(job);
  pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(index), added.begin(), added.end());
}

// Pieces already taken are no longer here, so only the waiting ones move, in their old order.
void Lane::MoveFirst(const Job& job, Lane& lane) {
  std::vector<Piece> moved;
  std::size_t kept = 0;
  for (const Piece& piece : pieces) {
    if (piece.job == &job) {
      moved.push_back(piece);
    } else {
      // The write position never passes the piece being read, so nothing unread is overwritten.
      pieces[kept++] = piece;
    }
  }
  pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(kept), pieces.end());
  lane.pieces.insert(lane.pieces.begin(), moved.begin(), moved.end());
}

void Lane::DropLetGo() {
  std::size_t kept = 0;
  for (const Piece& piece : pieces) {
    if (piece.job->place.texture->isEvicted) {
      // A dropped band will not be painted, so without this mark IsDone would stay false for its
      // job.
      piece.band->isDone = true;
    } else {
      pieces[kept++] = piece;
    }
  }
  pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(kept), pieces.end());
}

bool Lane::Holds(bool onlyShapes) const { return FirstIndex(pieces, onlyShapes) < pieces.size(); }

std::optional<Piece> Lane::TakeFirst(bool onlyShapes) {
  const std::size_t index = FirstIndex(pieces, onlyShapes);
  if (index == pieces.size()) return std::nullopt;
  const Piece piece = pieces[index];
  pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(index));
  return piece;
}

}  // namespace qm::PaintQueue
