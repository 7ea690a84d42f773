#include "engine/render/DrawList.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/Atlas.h"
#include "engine/render/PaintQueue.h"

// What opaque art hides is dropped from the list as the art is added, and its drawing taken back from the atlas.

namespace qm {
namespace {

/// Opaque art may fall this far short of the target's edges, which rounding may leave.
constexpr float kCoverSlack = 0.01f;
/// Art covers the target in a few large pieces, such as a backdrop and a panel; smaller ones are not counted.
constexpr float kMostCoverPieces = 16;

/// What is left of `area` outside `hole`, in up to four pieces.
void AddWhatIsLeft(const Rect& area, const Rect& hole, std::vector<Rect>& left) {
  if (!area.Overlaps(hole)) return left.push_back(area);
  const float top = std::max(area.min.y, hole.min.y), bottom = std::min(area.max.y, hole.max.y);
  for (const Rect& piece :
       {Rect{area.min, {area.max.x, top}}, Rect{{area.min.x, bottom}, area.max},
        Rect{{area.min.x, top}, {hole.min.x, bottom}}, Rect{{hole.max.x, top}, {area.max.x, bottom}}}) {
    if (!piece.IsEmpty()) left.push_back(piece);
  }
}

bool IsDrawnBy(const std::vector<DrawList::Batch>& batches, const Texture& texture) {
  for (const DrawList::Batch& batch : batches) {
    if (batch.texture.get() == &texture) return true;
  }
  return false;
}

/// Art that nothing the frame draws shows is not counted as drawn, and new art of its own still waiting for its
/// painting goes.
void LetGoOfHidden(Texture& texture) {
  Atlas::Shared().Undraw(texture);
  PaintQueue::LetGoOfHidden(texture);
}

}  // namespace

/// Upright, at full alpha and not additive: as a backdrop, under which nothing shows where its art is opaque.
bool DrawList::IsCover(const Transform2D& toPixels, const Paint& paint) const {
  return !paint.additive && paint.tint.a * state.tint.a >= 1 && toPixels.xAxis.y == 0 && toPixels.yAxis.x == 0;
}

void DrawList::Cover(std::span<const Rect> pixels, CoverStart start) {
  const Rect clip{Vec2(state.clip.left, state.clip.top), Vec2(state.clip.right, state.clip.bottom)};
  for (const Rect& piece : pixels) {
    const Rect shown = piece.Intersection(clip);
    if (shown.IsEmpty() || shown.Width() * shown.Height() * kMostCoverPieces < static_cast<float>(width * height)) {
      continue;
    }
    ForgetUnder(shown, start);
    if (!coveredFrom) {
      coveredFrom = start;
      uncovered.clear();
      uncovered.push_back(Rect{Vec2(kCoverSlack), Vec2(width, height) - kCoverSlack});
    }
    std::vector<Rect> left;
    for (const Rect& area : uncovered) AddWhatIsLeft(area, shown, left);
    uncovered = std::move(left);
  }
  if (!coveredFrom || !uncovered.empty()) return;
  const CoverStart covered = *coveredFrom;
  coveredFrom.reset();
  ForgetBefore(covered);
}

void DrawList::ForgetBefore(const CoverStart& start) {
  const std::size_t firstIndex = start.firstIndex;
  std::vector<Batch> kept;
  for (const Batch& batch : batches) {
    const std::size_t end = batch.firstIndex + batch.indexCount;
    if (end <= firstIndex) continue;
    kept.push_back(batch);
    Batch& part = kept.back();
    part.firstIndex = std::max(batch.firstIndex, firstIndex);
    part.indexCount = end - part.firstIndex;
  }
  for (const Batch& batch : batches) {
    if (batch.firstIndex + batch.indexCount > firstIndex) break;
    if (!IsDrawnBy(kept, *batch.texture)) LetGoOfHidden(*batch.texture);
  }
  const std::size_t firstVertex = kept.empty() ? vertices.size() : kept.front().firstVertex;
  vertices.erase(vertices.begin(), vertices.begin() + static_cast<std::ptrdiff_t>(firstVertex));
  indices.erase(indices.begin(), indices.begin() + static_cast<std::ptrdiff_t>(firstIndex));
  for (Batch& batch : kept) {
    batch.firstVertex -= firstVertex;
    batch.firstIndex -= firstIndex;
  }
  batches = std::move(kept);
  quadVertexCount -= start.quadVertexCount;
}

void DrawList::ForgetUnder(const Rect& hidden, CoverStart& start) {
  const auto isHidden = [&](const Batch& batch, std::size_t first) {
    if (first >= start.firstIndex) return false;
    for (std::size_t index = first; index < first + 3; ++index) {
      if (!hidden.Contains(vertices[batch.firstVertex + indices[index]].position)) return false;
    }
    return true;
  };
  const auto hasHidden = [&] {
    for (const Batch& batch : batches) {
      for (std::size_t first = batch.firstIndex; first < batch.firstIndex + batch.indexCount; first += 3) {
        if (isHidden(batch, first)) return true;
      }
    }
    return false;
  };
  if (!hasHidden()) return;

  std::vector<std::uint16_t> keptIndices;
  std::vector<Batch> kept;
  const std::size_t coveredIndex = coveredFrom ? coveredFrom->firstIndex : 0;
  std::size_t forgotten = 0, forgottenBeforeCovered = 0;
  // A batch that is left with no triangles is marked so among the list's batches, which those kept then replace.
  for (Batch& batch : batches) {
    Batch part = batch;
    part.firstIndex = keptIndices.size();
    for (std::size_t first = batch.firstIndex; first < batch.firstIndex + batch.indexCount; first += 3) {
      if (!isHidden(batch, first)) {
        for (std::size_t index = first; index < first + 3; ++index) keptIndices.push_back(indices[index]);
        continue;
      }
      forgotten += 3;
      if (first < coveredIndex) forgottenBeforeCovered += 3;
    }
    part.indexCount = keptIndices.size() - part.firstIndex;
    if (part.indexCount > 0) {
      kept.push_back(part);
    } else {
      batch.indexCount = 0;
    }
  }
  for (const Batch& batch : batches) {
    if (batch.indexCount == 0 && !IsDrawnBy(kept, *batch.texture)) LetGoOfHidden(*batch.texture);
  }
  indices = std::move(keptIndices);
  batches = std::move(kept);
  start.firstIndex -= forgotten;
  if (coveredFrom) coveredFrom->firstIndex -= forgottenBeforeCovered;
}

}  // namespace qm
