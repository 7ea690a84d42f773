/*
 * Turns the back key into an event for the lobby's listeners.
 */
#include "common/LobbyView.h"

#include "foundation/EventDispatcher.h"

namespace qm {

void LobbyView::Back() { PostEvent(EventID::LeaveLobbyView); }

}  // namespace qm
