#include "app/Root.h"

#include "engine/scene/World.h"
#include "foundation/StaticValue.h"

namespace qm {

REGISTER(Root)

// Nothing else is set up at boot: the window keeps the game running in the background and the screen awake,
// analytics always collect, the number masks are drawn on their first use and the tweens need no set-up.
void Root::OnCreate() { Time::SetTargetFrameRate(30); }

void Root::OnFirstFrame() { World::LoadScene(StaticValue::SCENE_LOGIN); }

}  // namespace qm
