#pragma once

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
  /// Keeps the art that the scene draws beside the textures' budget until the scene is left or its world ends
  /// (`Atlas::KeepSceneArt`).
  static void KeepSceneArt();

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

/// Draws the renderers on and below `node` here and now: this is how figures and particles appear among widgets.
void DrawRenderers(Node& node, DrawList& list);

/// Draws a whole frame as the main camera sees it, into a list that has been begun.
void DrawWorld(World& world, DrawList& list);

}  // namespace qm
