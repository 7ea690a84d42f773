#pragma once

#include <tuple>

#include "engine/core/Math.h"
#include "engine/render/Atlas.h"
#include "engine/render/Renderer.h"

namespace qm {

class Widget;

/// Draws the widgets on and below its node and lets them catch the pointer, in its own place in the sorting order.
///
/// The outermost canvas covers the screen whatever the camera does. It scales its node so that the positions of widgets
/// are in world units, as a camera of the default size at the origin sees them; never move or scale that node.
/// A canvas inside another keeps its place in the layout, which is how a control is lifted above a dim.
class Canvas final : public Renderer {
 public:
  static constexpr float kUnitsPerWorldUnit = 100;

  /// Takes the world positions of widgets to screen units.
  static Transform2D ScreenView();
  /// The canvas on that very node, if it is shown.
  static Canvas* Of(const Node& node);
  /// Back to front.
  static std::vector<Canvas*> AllShown();

  Canvas() { sortingLayer = SortingLayer::UI; }

  void Draw(DrawList& list) override;
  bool DrawsChildren() const override { return true; }
  void Enqueue(RenderQueue& queue) override;
  /// Where it is drawn and catches the pointer: its own place, or the place of the canvas that holds it where that is
  /// higher, and then just after it. So a popup that is part of a screen opens over the screen wherever the screen has
  /// been put among those open.
  std::tuple<SortingLayer, int> DrawnSorting() const;

  /// Covers the screen even inside another widget, as a popup that is part of a screen does.
  bool coversScreen = false;

  void OnShow() override;
  void OnHide() override;
  void OnParentChanged() override;

 private:
  Widget* WidgetAbove() const;
  void CoverScreen();

  /// While shown, it holds the art that it draws, which outlasts that of closed screens.
  Atlas::ScreenId screen = Atlas::kNoScreen;

  FIELDS(coversScreen)
};

}  // namespace qm
