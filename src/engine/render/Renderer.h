#pragma once

#include <tuple>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace qm {

class DrawList;
class RenderQueue;
class World;

/// Back to front. At one order and depth of `Default`, whatever stands lower on the screen is in front.
NAMED_ENUM(SortingLayer, Background, Ground, Default, Effects, Overlay, UI, PopupOverlay, ScreenOverlay);

/// A component that shows something. Drawing is sorted by layer, order, depth and last by place in the tree.
/// It happens only when a frame is shown, so it must never change the course of the game.
class Renderer : public Component {
 public:
  /// The list's view takes the world to the screen, so a renderer draws with its node's world transform.
  virtual void Draw(DrawList& list) = 0;
  /// Draws what lies in the `Ground` layer whatever the renderer's own, if `Enqueue` has asked for it.
  virtual void DrawOnGround(DrawList&) {}
  /// True if `Draw` takes care of all else on this node and below it, as a sorting group or a canvas does.
  virtual bool DrawsChildren() const { return false; }
  /// Lets a renderer that draws its children queue those of them that sort on their own.
  virtual void Enqueue(RenderQueue& queue);

  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;
  FIELDS(sortingLayer, sortingOrder)
};

extern template void ListFieldsOf(Renderer&, FieldVisitor&);

/// Sorts all renderers on and below its node as one thing, so that two figures never interleave.
class SortingGroup final : public Renderer {
 public:
  void Draw(DrawList& list) override;
  bool DrawsChildren() const override { return true; }
};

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

/// Draws the renderers on and below `node` here and now: this is how figures and particles appear among widgets.
void DrawRenderers(Node& node, DrawList& list);

/// Draws a whole frame as the main camera sees it, into a list that has been begun.
void DrawWorld(World& world, DrawList& list);

}  // namespace qm
