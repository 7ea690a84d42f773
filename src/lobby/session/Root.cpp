/*
 * Sets the target frame rate to 30 and loads the login scene on the first frame.
 */
#include "lobby/session/Root.h"

#include "engine/scene/World.h"
#include "foundation/StaticValue.h"

namespace qm {

REGISTER(Root)

void Root::OnCreate() { Time::SetTargetFrameRate(30); }

void Root::OnFirstFrame() { World::LoadScene(StaticValue::SCENE_LOGIN); }

}  // namespace qm
