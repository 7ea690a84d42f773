/*
 * Plays particle effects made from XML in a small world and judges them by whether the world draws
 * any vertices. The tests cover how long each kind lasts, how a group drives its children, and
 * that effects leave the shared random numbers untouched.
 */
#include "engine/particles/ParticleEffect.h"

#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "engine/particles/EffectKind.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"

namespace qm {
namespace {

// The XML serves as the prefab's name as well as its content, so different texts do not share a
// name.
ParticleEffect& Make(const std::string& xml) { return Prefab::Define(xml, xml).Instantiate<ParticleEffect>(); }

bool DrawsAnything() {
  DrawList list;
  list.Begin(72, 128, 0.1f);
  DrawWorld(World::Current(), list);
  return !list.Vertices().empty();
}

TEST(ParticleEffectTest, EveryKindShowsAndIsGoneAfterItsDuration) {
  World world;
  for (const EffectKind& kind : EffectKind::All()) {
    SCOPED_TRACE(kind.name);
    const ParticleEffect& effect = Make("<effect duration='1' kind='" + kind.name + "'/>");
    world.StepFor(0.4f);
    // Weather is scattered over a whole battlefield, so its first few particles may all be out of sight.
    EXPECT_TRUE(DrawsAnything() || kind.name.starts_with("ambient"));
    // 0.4 + 0.65 seconds goes just past the duration of 1. A continuous kind is given kind.seconds
    // more before nothing may be left.
    world.StepFor(0.65f + (kind.isContinuous ? kind.seconds : 0));
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_FALSE(DrawsAnything());
  }
}

TEST(ParticleEffectTest, AGroupPlaysAndStopsItsChildren) {
  World world;
  ParticleEffect& group = Make("<effect><effect kind='cloud' autoPlay='false'/></effect>");
  EXPECT_FALSE(group.IsPlaying());
  group.Play();
  world.StepFor(5);
  // Stop lets the particles already out live on, so something is still drawn 0.3 seconds later.
  // Clear, further down, removes them at once.
  group.Stop();
  world.StepFor(0.3f);
  EXPECT_TRUE(DrawsAnything());
  world.StepFor(2);
  EXPECT_FALSE(group.IsPlaying());

  group.Play();
  world.StepFor(0.5f);
  EXPECT_TRUE(DrawsAnything());
  group.Clear();
  EXPECT_FALSE(DrawsAnything());
}

TEST(ParticleEffectTest, LeavesTheGamesRandomSourceAlone) {
  const auto nextRandom = [](bool withEffect) {
    World world(7);
    if (withEffect) Make("<effect kind='explosion'/>");
    world.StepFor(0.2f);
    // Makes sure that the effect really ran; otherwise the two random values would match without
    // proving anything.
    EXPECT_EQ(DrawsAnything(), withEffect);
    return Random::Value();
  };
  EXPECT_EQ(nextRandom(true), nextRandom(false));
}

}  // namespace
}  // namespace qm
