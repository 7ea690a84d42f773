#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "data/GameData.h"
#include "data/UserData.h"
#include "data/heroes/UserHeroData.h"
#include "data/items/ItemUtils.h"
#include "data/shop/SummonUtils.h"
#include "data/units/HeroData.h"
#include "data/vip/VipUtils.h"
#include "driver/Driver.h"
#include "driver/Sight.h"
#include "engine/render/Artwork.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/PaintQueue.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/ui/ArtAhead.h"
#include "engine/ui/ArtAheadPictures.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HiddenCopy.h"
#include "features/faction_boss/LFactionBoss.h"
#include "features/shop/summon/LTavern.h"
#include "foundation/DynamicValue.h"
#include "foundation/enums/HeroID.h"
#include "foundation/enums/ItemType.h"
#include "foundation/enums/Rarity.h"
#include "foundation/ui/BaseUI.h"
#include "foundation/ui/UIKey.h"
#include "foundation/ui/UIManager.h"
#include "heroes/management/gallery/CardHeroGallery.h"
#include "heroes/management/gallery/LGalleryHero.h"
#include "heroes/management/info/LHeroInfo.h"
#include "lobby/widgets/CurrencyBar.h"
#include "support/GameTest.h"

namespace qm {
namespace {

/// The bytes of a backdrop as large as the screen.
constexpr std::size_t kBackdropBytes = 4 * 720 * 1280;

int CountNodes(const Node& node) {
  int count = 1;
  for (const auto& child : node.Children()) count += CountNodes(*child);
  return count;
}

class ScreensAheadTest : public GameTest {
 protected:
  /// What is painted ahead depends on the room that the textures leave, so each test starts with none, as a launch
  /// does, rather than with what the games before it in the process left.
  ScreensAheadTest() {
    PaintQueue::Settle();
    Atlas::Shared().LetGoOfAll();
  }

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

  /// Frames painting ahead for a second, and longer while art is still being painted ahead.
  void RestPaintingAhead() {
    for (int frame = 0; frame < 60 || PaintQueue::IsPaintingAhead(); ++frame) DrawFramePaintingAhead();
  }

  /// Of the art that the screen's first frame would draw from textures of their own, its large pictures and the tiles
  /// of what it shows in tiles, how much is neither painted nor painted ahead.
  static int LargeArtNotPaintedAhead(std::string_view key) {
    DrawList list;
    list.Begin(static_cast<int>(kScreenWidth), static_cast<int>(kScreenHeight), 1);
    int missing = 0;
    for (const DrawList::Wanted& art : ArtAhead::WantedBy(Prefab("UI/" + std::string(key)), ArtAhead::TargetOf(list))) {
      const Artwork& artwork = *art.picture.Art();
      const std::optional<Vec2> pixels =
          art.tile ? artwork.TilePixelsAhead(art.scale, *art.tile) : artwork.PixelsAhead(art.scale, art.sizing);
      missing +=
          pixels && (art.tile || Atlas::GoesAlone(static_cast<int>(pixels->x) + 2, static_cast<int>(pixels->y) + 2));
    }
    return missing;
  }

  /// The bytes that the frame, that of a screen just opened, has to paint for itself.
  std::size_t PaintedByFrame() {
    Step();
    DrawList list;
    list.Begin(static_cast<int>(kScreenWidth), static_cast<int>(kScreenHeight), 1);
    DrawWorld(game->GetWorld(), list);
    return PaintQueue::UnstoredBytes();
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

/// A summon that grants new heroes expects their reveal while its cards turn: the reveal's large art is painted ahead,
/// its hero and scene as its dressing stands them and the tiles of its rays and glow.
TEST_F(ScreensAheadTest, ASummonOfNewHeroesPaintsTheirRevealAheadWhileItsCardsTurn) {
  ItemUtils::Receive(ItemType::GEMS, SummonUtils::COST_GEM_SUMMON_REGULAR_X10, "");
  Driver().Run("open ui_tavern\ntap tabNormal\ntap btSummonX10\nuntil btOpenAll 8");
  ASSERT_FALSE(DynamicValue::revealHeroes->empty());
  RestPaintingAhead();
  EXPECT_EQ(LargeArtNotPaintedAhead(UIKey::REVEAL_HERO), 0);
}

/// Heroes won away from the summon are revealed a moment after the lobby shows: their reveal's large art is painted
/// ahead in that moment, before it opens.
TEST_F(ScreensAheadTest, HeroesWaitingForTheLobbyHaveTheirRevealPaintedAheadBeforeItOpens) {
  Driver().Run("lategame");
  DynamicValue::revealHeroes->push_back(HeroID::Bella);
  UIManager::RevealNewHeroes(1);
  for (int frame = 0; frame < 20; ++frame) DrawFramePaintingAhead();
  ASSERT_FALSE(UIManager::IsOpen(UIKey::REVEAL_HERO));
  EXPECT_EQ(LargeArtNotPaintedAhead(UIKey::REVEAL_HERO), 0);
  EXPECT_TRUE(RunUntil([] { return UIManager::IsOpen(UIKey::REVEAL_HERO); }, 2));
}

/// Below VIP 1 the lobby's header hides its VIP badge, and the VIP hall opens from the box of VIP points on the
/// merchant's first page, which the lobby expects with the screens of the views that the other tabs show.
TEST_F(ScreensAheadTest, TheLobbyBelowTheFirstVipLevelExpectsTheVipHallOfTheMerchantsFirstPage) {
  std::vector<std::string> expected;
  Button::SetOpensHook([&](std::string_view key) {
    expected.emplace_back(key);
    UIManager::MayOpenNext(key);
  });
  Driver().Run("newgame\nlategame\nwait 1");
  // Put back before `expected` goes, as the game outlives the test's body.
  Button::SetOpensHook(&UIManager::MayOpenNext);
  ASSERT_EQ(VipUtils::GetCurrentVipLevel(), 0);
  EXPECT_TRUE(AnyOf(expected, [](const std::string& key) { return key == UIKey::VIP; }));
}

/// The gallery's cards name the hero's page only as they are made, so the gallery expects it again whenever it shows:
/// shown again after every other screen was expected, it has the page that a tap on its first card opens painted ahead
/// before them, which then paints less than a quarter of a backdrop for itself, where its cards, skills and texts are
/// far more.
TEST_F(ScreensAheadTest, TheGalleryPaintsItsHerosPageAheadWhenItShowsAgain) {
  Driver().Run("newgame\nlategame\nwait 1\ntap tabHeroes\ntap tabGallery\ntap tabInventory");
  for (const std::string& key : Sight::ScreenKeys()) {
    if (key != UIKey::GALLERY_HERO) UIManager::MayOpenNext(key);
  }
  RestPaintingAhead();
  Driver().Run("tap tabGallery");
  RestPaintingAhead();

  UIManager::LoadUI(UIKey::GALLERY_HERO);
  EXPECT_LT(PaintedByFrame(), kBackdropBytes / 4);
}

/// Screens whose code sets texts, cells and prices as they open set them on their hidden copies too: what the
/// screen's first frame draws, its hidden copy wants at the same size. The store shows its stock once one is drawn.
/// The currency bars, which fill themselves in as they show, are left out: no copy fills them in.
class ScreensDressedAheadTest : public ScreensAheadTest, public testing::WithParamInterface<std::string_view> {};

TEST_P(ScreensDressedAheadTest, WantAheadAllThatTheirFirstFrameDraws) {
  Driver().Run("newgame\nlategame\nopen ui_store\nkey Back\nwait 1");
  DrawList list;
  list.BeginAhead(static_cast<int>(kScreenWidth), static_cast<int>(kScreenHeight), 1);
  list.SetView(Canvas::ScreenView());
  const std::vector<DrawList::Wanted> wanted =
      ArtAhead::WantedBy(Prefab("UI/" + std::string(GetParam())), ArtAhead::TargetOf(list));

  Ref<BaseUI> screen = UIManager::LoadUI(GetParam());
  Step();
  for (CurrencyBar* bar : screen->GetNode().GetAllInChildren<CurrencyBar>()) bar->GetNode().SetActive(false);
  ArtAhead::GatherDrawn(screen->GetNode(), list);
  for (const DrawList::Wanted& drawn : list.WantedAhead()) {
    EXPECT_TRUE(AnyOf(wanted, [&](const DrawList::Wanted& other) { return ArtAhead::IsSame(drawn, other); }))
        << drawn.picture.Art()->name << " at " << drawn.scale.x;
  }
}

INSTANTIATE_TEST_SUITE_P(SetAsTheyOpen, ScreensDressedAheadTest,
                         testing::Values(UIKey::PACKAGE_WELCOME, UIKey::SPIN_GOLDEN, UIKey::EVENT_TREASURE_HUNT,
                                         UIKey::PENTAGRAM, UIKey::STORE, UIKey::EVENT_LEGION_WAR));

/// The hero's page makes its strip of cards in code as it opens, and so on its hidden copy too: their portraits are
/// among what is painted ahead for it.
TEST_F(ScreensAheadTest, TheGallerysHeroPageWantsThePortraitsOfItsCardsAhead) {
  Driver().Run("lategame");
  DrawList list;
  list.Begin(static_cast<int>(kScreenWidth), static_cast<int>(kScreenHeight), 1);
  const std::vector<DrawList::Wanted> wanted =
      ArtAhead::WantedBy(Prefab("UI/" + std::string(UIKey::GALLERY_HERO)), ArtAhead::TargetOf(list));
  const Picture portrait = CardHeroGallery::GetHeroes({Tier::SR, Tier::SSR}).at(1)->artwork();
  EXPECT_TRUE(AnyOf(wanted, [&](const DrawList::Wanted& art) { return art.picture.Art() == portrait.Art(); }));
}

}  // namespace
}  // namespace qm
