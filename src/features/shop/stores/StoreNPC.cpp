/*
 * Alternates a looping idle clip with a random taunt: OnFrame starts the taunt after
 * timeChangeAnim seconds of idling, and the taunt's completion brings the idle back.
 */
#include "features/shop/stores/StoreNPC.h"

#include "engine/animation/Skeleton.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/scene/Time.h"

namespace qm {

REGISTER(StoreNPC)

void StoreNPC::OnCreate() { skeleton->onComplete.Connect(this, &StoreNPC::OnAnimationComplete); }

void StoreNPC::Idle() {
  timer = 0;
  flagIdle = true;
  skeleton->Play(animIdle, true);
}

void StoreNPC::Taunt() {
  flagIdle = false;
  skeleton->Play(Random::Pick(tauntAnims));
}

void StoreNPC::OnFrame() {
  if (!flagIdle) return;
  timer += Time::Delta();
  if (timer < timeChangeAnim) return;
  timer = 0;
  Taunt();
}

void StoreNPC::OnAnimationComplete(const std::string& clip) {
  // Completion of animIdle is ignored, since Idle would set the timer back to 0.
  if (Contains(tauntAnims, clip)) Idle();
}

}  // namespace qm
