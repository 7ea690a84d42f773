#include "engine/render/DrawPasses.h"

#include <algorithm>
#include <cmath>

namespace qm {
namespace {

std::size_t VertexEnd(const DrawList& list, std::size_t batch) {
  const std::vector<DrawList::Batch>& batches = list.Batches();
  return batch + 1 < batches.size() ? batches[batch + 1].firstVertex : list.Vertices().size();
}

/// The pixels that the triangles of the range cover, counted as often as they overlap.
double PixelsOf(const DrawList& list, const DrawList::Batch& batch, const IndexRange& range) {
  const DrawList::Vertex* vertices = &list.Vertices()[batch.firstVertex];
  const std::uint16_t* indices = &list.Indices()[batch.firstIndex];
  double pixels = 0;
  for (std::size_t index = range.first; index + 2 < range.end; index += 3) {
    const Vec2 a = vertices[indices[index]].position, b = vertices[indices[index + 1]].position,
               c = vertices[indices[index + 2]].position;
    pixels += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return pixels;
}

/// Whether the batch can be drawn in the pass's call: of its clip, of one of its pages or as its second, and with
/// vertices near enough to the pass's first for one call to reach them.
bool CanJoin(const DrawList& list, std::size_t batch, double pixels, const DrawPass& pass, double mostOnTwoPages) {
  const std::vector<DrawList::Batch>& batches = list.Batches();
  const DrawList::Batch& first = batches[pass.batch];
  if (first.clip != batches[batch].clip || VertexEnd(list, batch) - first.firstVertex > DrawList::kMaxBatchVertices) {
    return false;
  }
  const bool isFirstPage = first.texture == batches[batch].texture;
  if (isFirstPage && !pass.HasTwoPages()) return true;
  const bool isSecondPage =
      pass.HasTwoPages() ? batches[pass.secondBatch].texture == batches[batch].texture : !isFirstPage;
  return (isFirstPage || isSecondPage) && pass.pixels + pixels <= mostOnTwoPages;
}

/// The pass that the batch can join: the last one that it can be drawn with and that no pass after it overlaps it in.
/// Null if none can.
DrawPass* PassToJoin(const DrawList& list, std::size_t batch, const Damage::Redraw& redraw, double pixels,
                     std::vector<DrawPass>& passes) {
  const double mostOnTwoPages = list.Width() * list.Height() * DrawPasses::kMostOfTargetOnTwoPages;
  for (auto pass = passes.rbegin(); pass != passes.rend(); ++pass) {
    if (CanJoin(list, batch, pixels, *pass, mostOnTwoPages)) return &*pass;
    const auto overlaps = [&](const DrawPass::Part& part) { return !part.box.Overlap(redraw.box).IsEmpty(); };
    if (!pass->box.Overlap(redraw.box).IsEmpty() && std::ranges::any_of(pass->parts, overlaps)) return nullptr;
  }
  return nullptr;
}

void Join(const DrawList& list, std::size_t batch, const Damage::Redraw& redraw, double pixels, DrawPass& pass) {
  if (list.Batches()[batch].texture != list.Batches()[pass.batch].texture && !pass.HasTwoPages()) {
    pass.secondBatch = batch;
  }
  pass.box = pass.box.Join(redraw.box);
  pass.pixels += pixels;
  pass.parts.push_back({batch, redraw.indices, redraw.box});
}

/// Each pass's indices, counting from its first batch's first vertex.
void GatherIndices(const DrawList& list, DrawPasses& drawn) {
  const std::vector<DrawList::Batch>& batches = list.Batches();
  for (DrawPass& pass : drawn.passes) {
    pass.firstIndex = drawn.indices.size();
    for (const DrawPass::Part& part : pass.parts) {
      const DrawList::Batch& batch = batches[part.batch];
      const auto offset = static_cast<std::uint16_t>(batch.firstVertex - batches[pass.batch].firstVertex);
      for (std::size_t index = part.indices.first; index < part.indices.end; ++index) {
        drawn.indices.push_back(static_cast<std::uint16_t>(list.Indices()[batch.firstIndex + index] + offset));
      }
    }
  }
}

void MarkSecondPages(const DrawList& list, DrawPasses& drawn) {
  const std::vector<DrawList::Batch>& batches = list.Batches();
  for (const DrawPass& pass : drawn.passes) {
    if (!pass.HasTwoPages()) continue;
    if (drawn.pages.empty()) drawn.pages.resize(list.Vertices().size());
    for (const DrawPass::Part& part : pass.parts) {
      if (batches[part.batch].texture != batches[pass.secondBatch].texture) continue;
      std::fill(drawn.pages.begin() + static_cast<std::ptrdiff_t>(batches[part.batch].firstVertex),
                drawn.pages.begin() + static_cast<std::ptrdiff_t>(VertexEnd(list, part.batch)), 1);
    }
  }
}

}  // namespace

DrawPasses DrawPasses::Of(const DrawList& list, const std::vector<Damage::Redraw>& redraws) {
  DrawPasses drawn;
  for (std::size_t batch = 0; batch < redraws.size(); ++batch) {
    const Damage::Redraw& redraw = redraws[batch];
    if (redraw.indices.first == redraw.indices.end) continue;
    const double pixels = PixelsOf(list, list.Batches()[batch], redraw.indices);
    DrawPass* pass = PassToJoin(list, batch, redraw, pixels, drawn.passes);
    if (!pass) pass = &drawn.passes.emplace_back(DrawPass{.batch = batch, .box = redraw.box});
    Join(list, batch, redraw, pixels, *pass);
  }
  GatherIndices(list, drawn);
  MarkSecondPages(list, drawn);
  return drawn;
}

}  // namespace qm
