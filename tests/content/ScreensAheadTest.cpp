#include <chrono>
#include <thread>

#include "data/GameData.h"
#include "data/UserData.h"
#include "data/heroes/UserHeroData.h"
#include "driver/Driver.h"
#include "driver/Sight.h"
#include "engine/render/DrawList.h"
#include "engine/render/PaintQueue.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/ui/ArtAhead.h"
#include "features/faction_boss/LFactionBoss.h"
#include "features/shop/summon/LTavern.h"
#include "foundation/DynamicValue.h"
#include "foundation/enums/HeroID.h"
#include "foundation/ui/UIManager.h"
#include "heroes/management/gallery/LGalleryHero.h"
#include "heroes/management/info/LHeroInfo.h"
#include "support/GameTest.h"

namespace qm {
namespace {

int CountNodes(const Node& node) {
  int count = 1;
  for (const auto& child : node.Children()) count += CountNodes(*child);
  return count;
}

class ScreensAheadTest : public GameTest {
 protected:
  /// A frame as the window draws it, after which the art of what may open next is painted, once what was painted ahead
  /// before has been handed to its textures: a frame while it is still being painted gathers no screen.
  void DrawFramePaintingAhead() {
    while (PaintQueue::IsPaintingAhead()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      PaintQueue::Settle();
    }
    Step();
    DrawList list;
    list.Begin(static_cast<int>(kScreenWidth), static_cast<int>(kScreenHeight), 1);
    DrawWorld(game->GetWorld(), list);
    ArtAhead::PaintAfter(list);
    PaintQueue::Settle();
  }
};

/// A dressing stands its heroes and scenes on the hidden copy alone: what the screens read and the save stay as they
/// were, and nothing is made outside the copies, not even the singletons that a screen's opening would make.
TEST_F(ScreensAheadTest, EveryScreenDressedAheadLeavesTheGameAsItWas) {
  Driver().Run("lategame");
  DynamicValue::revealHeroes->push_back(HeroID::Bella);
  LGalleryHero::id = HeroID::Bella;
  const std::vector<HeroID> revealed = *DynamicValue::revealHeroes;
  const int boss = LFactionBoss::indexBoss.Get(), tab = LTavern::curIndex.Get();
  const int difficulty = DynamicValue::challengeDifficultyIndex.Get();
  const int sceneNodes = CountNodes(World::SceneRoot()), lastingNodes = CountNodes(World::PersistentRoot());
  // A hero of the fountain, whose level is the shared one, and the best hero starts again, so that the roster is no
  // longer in the order that shows the top heroes and sets that level.
  UserHeroData& roster = SavePart<UserHeroData>();
  const std::shared_ptr<UserHero> fountainHero = roster.acquiredHeroes.at(roster.GetTopLevelHeroes().size());
  fountainHero->ShareLevel(true);
  roster.GetTopLevelHeroes().front()->ResetLevel();
  LHeroInfo::firstListedHero = fountainHero->id;
  const std::string save = GameData::userData->Serialize().Dump();

  // One screen is gathered a frame.
  for (const std::string& key : Sight::ScreenKeys()) UIManager::MayOpenNext(key);
  for (std::size_t frame = 0; frame < 2 * Sight::ScreenKeys().size() || PaintQueue::IsPaintingAhead(); ++frame) {
    DrawFramePaintingAhead();
  }

  EXPECT_EQ(*DynamicValue::revealHeroes, revealed);
  EXPECT_EQ(LGalleryHero::id.Get(), HeroID::Bella);
  EXPECT_EQ(LHeroInfo::firstListedHero.Get(), fountainHero->id);
  EXPECT_EQ(LFactionBoss::indexBoss.Get(), boss);
  EXPECT_EQ(DynamicValue::challengeDifficultyIndex.Get(), difficulty);
  EXPECT_EQ(LTavern::curIndex.Get(), tab);
  EXPECT_EQ(CountNodes(World::SceneRoot()), sceneNodes);
  EXPECT_EQ(CountNodes(World::PersistentRoot()), lastingNodes);
  EXPECT_EQ(GameData::userData->Serialize().Dump(), save);
}

}  // namespace
}  // namespace qm
