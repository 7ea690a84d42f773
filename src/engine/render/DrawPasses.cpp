#include "engine/render/DrawPasses.h"

#include <algorithm>

namespace qm {
namespace {

/// The pass that the batch can join: the last one of its texture and clip that no pass after it overlaps it in, and
/// whose vertices lie near enough for one draw call to reach the batch's too. Null if none can.
DrawPass* PassToJoin(const DrawList& list, std::size_t batch, const DrawList::PixelBox& box,
                     std::vector<DrawPass>& passes) {
  const std::vector<DrawList::Batch>& batches = list.Batches();
  const std::size_t vertexEnd = batch + 1 < batches.size() ? batches[batch + 1].firstVertex : list.Vertices().size();
  for (auto pass = passes.rbegin(); pass != passes.rend(); ++pass) {
    const DrawList::Batch& first = batches[pass->batch];
    if (first.texture == batches[batch].texture && first.clip == batches[batch].clip &&
        vertexEnd - first.firstVertex <= DrawList::kMaxBatchVertices) {
      return &*pass;
    }
    const auto overlaps = [&](const DrawPass::Part& part) { return !part.box.Overlap(box).IsEmpty(); };
    if (!pass->box.Overlap(box).IsEmpty() && std::ranges::any_of(pass->parts, overlaps)) return nullptr;
  }
  return nullptr;
}

}  // namespace

DrawPasses DrawPasses::Of(const DrawList& list, const std::vector<Damage::Redraw>& redraws) {
  DrawPasses drawn;
  for (std::size_t batch = 0; batch < redraws.size(); ++batch) {
    const Damage::Redraw& redraw = redraws[batch];
    if (redraw.indices.first == redraw.indices.end) continue;
    DrawPass* pass = PassToJoin(list, batch, redraw.box, drawn.passes);
    if (!pass) pass = &drawn.passes.emplace_back(DrawPass{.batch = batch, .box = redraw.box});
    pass->box = pass->box.Join(redraw.box);
    pass->parts.push_back({batch, redraw.indices, redraw.box});
  }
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
  return drawn;
}

}  // namespace qm
