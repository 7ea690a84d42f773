#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace qm {

class Widget;

/// What a player can see of the interface.
namespace Sight {

/// The part of the widget that the screen and the masks above it leave; empty if it is transparent.
Rect VisiblePart(Widget& widget);
bool IsVisible(Widget& widget);
/// What a text says, without its markup; empty for other widgets.
std::string Words(Widget& widget);
/// The widget if it is a control; else the first one inside it; else the one that it lies in; else null.
Widget* ControlOf(Widget& widget);
/// A point at which a press reaches the control: its middle if that is not covered.
std::optional<Vec2> FreePoint(Widget& control);
/// Why the control cannot be tapped; empty if it can.
std::string Obstacle(Widget& control);

/// The shown widgets, indented, with their rectangles and texts. Layout boxes that have no name are left out.
std::string Tree();
/// One sentence for each text that does not fit, whose letters run into those of another text of its canvas or that a
/// figure in front of it hides, widget that spills out of its row or column, and control that is off the screen or too
/// small.
std::vector<std::string> AuditLayout();

/// Every template "UI/ui_*" is a screen, so a new one is audited and timed just by being there.
std::vector<std::string> ScreenKeys();

}  // namespace Sight

}  // namespace qm
