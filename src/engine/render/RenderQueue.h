#pragma once

#include <tuple>
#include <vector>

#include "engine/render/Renderer.h"

namespace qm {

/// The renderers of a frame, or of one thing's parts, put in their drawing order. In a header of its own, as only the
/// drawing and the renderers that queue their own parts use it.
class RenderQueue {
 public:
  /// The parts of one thing are not sorted by their height on the screen.
  enum class Content { World, Parts };

  explicit RenderQueue(Content content) : content(content) {}

  void Add(Renderer& renderer);
  /// In another place than its own.
  void Add(Renderer& renderer, std::tuple<SortingLayer, int> sorting);
  void AddOnGround(Renderer& renderer);
  /// Adds the enabled renderers on and below `node`, but for `except`.
  void Collect(Node& node, const Renderer* except = nullptr);
  void Draw(DrawList& list);

 private:
  struct Entry {
    SortingLayer layer;
    int order;
    float nearness;
    float lowness;
    Renderer* renderer;
    void (Renderer::*draw)(DrawList&) = &Renderer::Draw;
  };
  Content content;
  std::vector<Entry> entries;
};

}  // namespace qm
