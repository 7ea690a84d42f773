/*
 * Checks that pooled objects are handed out again without being duplicated, lost or miscounted.
 * The projectile and effect tests work on the singleton behind Pools(), the lobby tests reach
 * their pools through Place and Store, and the first test drives a local ObjectPooling whose count
 * it can read. Identity is the main evidence: an object goes in, the next request must return the
 * same address, and the one after that must not. The last test checks the template paths that
 * prefabs are looked up by.
 */
#include "battle/core/PoolingController.h"

#include "battle/core/presentation/BaseFx.h"
#include "battle/core/projectiles/BaseBullet.h"
#include "battle/play/HeroLobby.h"
#include "data/units/PrefabUtils.h"
#include "engine/animation/Skeleton.h"
#include "foundation/enums/HeroID.h"
#include "support/GameTest.h"

namespace qm {
namespace {

class PoolingControllerTest : public GameTest {
 protected:
  static PoolingController& Pools() { return PoolingController::Instance(); }
};

/// The same nodes, each shown or hidden alike.
void ExpectShownAlike(const Node& placed, const Node& stood) {
  EXPECT_EQ(stood.IsActiveSelf(), placed.IsActiveSelf()) << placed.Name();
  // An ASSERT returns from this function, so the loop below cannot index a child that one side
  // lacks. It ends this level alone; the callers further up go on comparing.
  ASSERT_EQ(stood.Children().size(), placed.Children().size()) << placed.Name();
  for (std::size_t child = 0; child < placed.Children().size(); ++child)
    ExpectShownAlike(*placed.Children()[child], *stood.Children()[child]);
}

TEST_F(PoolingControllerTest, APoolHandsBackTheLatestObjectAndLetsGoOfAllButTheFirstEight) {
  ObjectPooling<Node> pool;
  std::vector<Node*> nodes;
  for (int count = 0; count < 12; ++count) pool.Store(nodes.emplace_back(&Node::Create("pooled")));
  // Nodes 0 to 7 stay and 8 to 11 go, so the latest one left, nodes[7], comes out first.
  pool.Clear();
  EXPECT_EQ(pool.Count(), 8);
  EXPECT_EQ(pool.New().Get(), nodes[7]);

  // With nodes[7] handed out, nodes[6] is next in line. The Step lets its destruction take effect
  // before the pool is asked again.
  nodes[6]->Destroy();
  Step();
  EXPECT_EQ(pool.New().Get(), nodes[5]) << "one that went with its scene is passed over";
}

TEST_F(PoolingControllerTest, ProjectilesOfOneTemplateShareAPoolAndAreStoredOnce) {
  const Prefab arrow("Prefabs/Bullets/arrow");
  BaseBullet& first = *Pools().GetBullet(arrow);
  BaseBullet& second = *Pools().GetBullet(Prefab("Prefabs/Bullets/arrow"));
  EXPECT_EQ(first.idBullet, second.idBullet);

  Pools().StoreBullet(first);
  // If this added a second entry, the two requests below would hand one bullet to two owners.
  Pools().StoreBullet(first);
  EXPECT_EQ(Pools().GetBullet(arrow), &first);
  EXPECT_NE(Pools().GetBullet(arrow), &first) << "stored twice, but there once";
}

TEST_F(PoolingControllerTest, ALobbyModelGoesBackOnceAndOnlyIntoThePoolThatHandedItOut) {
  Node& stage = Node::Create("stage");
  HeroLobby& placed = HeroLobby::Place(HeroID::Kenji, HeroLobbyType::HeroInfo, &stage);
  placed.Store();
  placed.Store();
  EXPECT_EQ(&HeroLobby::Place(HeroID::Kenji, HeroLobbyType::HeroInfo, &stage), &placed);
  EXPECT_NE(&HeroLobby::Place(HeroID::Kenji, HeroLobbyType::HeroInfo, &stage), &placed)
      << "stored twice, but there once";

  // Instantiated straight from its template instead of through Place, so the pool has no record of
  // it.
  HeroLobby& stray = PrefabUtils::GetHeroLobbyPrefab(HeroID::Bella).Instantiate<HeroLobby>(&stage);
  stray.InitModel(HeroID::Bella, HeroLobbyType::HeroInfo, &stage, {}, true, 0);
  stray.Store();
  EXPECT_TRUE(stray.IsShown()) << "no pool of Bella's has handed out a model, so none takes one back";
  EXPECT_NE(&HeroLobby::Place(HeroID::Bella, HeroLobbyType::HeroInfo, &stage), &stray);
}

TEST_F(PoolingControllerTest, AModelStoodAheadOnAHiddenCopyShowsWhatAPlacedOneShowsAndTakesNoneFromThePool) {
  Node& stage = Node::Create("stage");
  Node& copy = Node::Create("hidden copy");
  // The tap area, which draws nothing, shows only with a click action.
  HeroLobby& placed = HeroLobby::Place(HeroID::Kenji, HeroLobbyType::Pentagram, &stage, {&stage, [](std::int64_t) {}});
  placed.Store();
  // The placed model is waiting in the pool here, so the Place that follows gets it back only if
  // StandAhead built a model of its own.
  HeroLobby::StandAhead(HeroID::Kenji, HeroLobbyType::Pentagram, copy);
  EXPECT_EQ(&HeroLobby::Place(HeroID::Kenji, HeroLobbyType::Pentagram, &stage, {&stage, [](std::int64_t) {}}), &placed);

  ASSERT_EQ(copy.Children().size(), 1u);
  const Node& stood = *copy.Children().front();
  EXPECT_EQ(stood.LocalScale(), placed.GetNode().LocalScale());
  EXPECT_EQ(stood.Get<HeroLobby>()->skeletonGraphic->figure, placed.skeletonGraphic->figure);
  ExpectShownAlike(placed.GetNode(), stood);
}

TEST_F(PoolingControllerTest, AnEffectHiddenMoreOftenThanShownCountsNone) {
  // The count stops at 0. If it fell to -1, the show that follows would bring it to 0 instead of
  // 1.
  Pools().HideFxInScene(41);
  EXPECT_EQ(Pools().GetActiveInstances(41), 0);
  Pools().AddFxInScene(41);
  EXPECT_EQ(Pools().GetActiveInstances(41), 1);
}

TEST_F(PoolingControllerTest, AnEffectStoredTwiceIsKeptAndCountedOutOnce) {
  BaseFx& fx = Prefab::Define("Test/fx", R"(<node component="BaseFx"/>)").Instantiate<BaseFx>();
  // Set by hand to match the 41 under which the effect is counted and requested below.
  fx.idFx = 41;
  Pools().AddFxInScene(41);
  Pools().AddFxInScene(41);
  Pools().StoreFx(fx);
  Pools().StoreFx(fx);
  // Two shown less one stored leaves 1; the repeated store takes nothing off.
  EXPECT_EQ(Pools().GetActiveInstances(41), 1);
  EXPECT_EQ(Pools().GetEffectFromPool(41), &fx);
  EXPECT_EQ(Pools().GetEffectFromPool(41), nullptr);
}

TEST_F(PoolingControllerTest, TemplatePathsCarryTheSkinAndAtLeastTwoDigitsOfAnEnemy) {
  EXPECT_EQ(PrefabUtils::GetEnemyPrefab(EnemyID::Jungle_1_Bee).Path(), "Prefabs/Enemies/enemy-01");
  EXPECT_EQ(PrefabUtils::GetEnemyPrefab(EnemyID(1002)).Path(), "Prefabs/Enemies/enemy-1002");
  EXPECT_EQ(PrefabUtils::GetHeroPrefab(HeroID(11)).Path(), "Prefabs/Heroes/Ingame/hero-11");

  // The template has to exist before the lookup: skin 2 resolves once it is defined, while skin 3
  // yields a Prefab that tests false.
  Prefab::Define("Prefabs/Heroes/Ingame/hero-11-2", R"(<node/>)");
  EXPECT_EQ(PrefabUtils::GetHeroPrefab(HeroID(11), 2).Path(), "Prefabs/Heroes/Ingame/hero-11-2");
  EXPECT_FALSE(PrefabUtils::GetHeroPrefab(HeroID(11), 3)) << "a skin without a template";
}

}  // namespace
}  // namespace qm
