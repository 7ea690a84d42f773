#pragma once

namespace qm {

class Component;

/// Draws a panel that lies inside an event's screen over that screen, whatever place the screen has taken among those
/// open. Call it each time the panel is shown.
void LiftAboveScreen(Component& panel);

}  // namespace qm
