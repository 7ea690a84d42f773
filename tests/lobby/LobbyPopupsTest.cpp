/*
 * Drives the lobby's popups by scripted taps, then checks what reached the save, the shown text
 * and services such as the clipboard. The fixture's constructor restarts the game and plays
 * "newgame"; a test then gives items or edits the save, runs newline-separated steps through
 * Driver, and compares. A step that cannot be done throws StepError, which two tests use to show
 * that a tap is refused. After a use or purchase that pays out, DismissRewards() clears the reward
 * popup before the next tap.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/Tables.h"
#include "data/campaign/CampaignUtils.h"
#include "data/heroes/UserHeroData.h"
#include "data/items/ItemData.h"
#include "data/online/DBService.h"
#include "data/profile/UserProfileData.h"
#include "data/units/HeroData.h"
#include "data/units/StaticUnitData.h"
#include "data/vip/VipUtils.h"
#include "driver/Driver.h"
#include "engine/core/Assets.h"
#include "engine/ui/Interface.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/DynamicValue.h"
#include "foundation/EventDispatcher.h"
#include "foundation/EventID.h"
#include "foundation/StaticValue.h"
#include "foundation/enums/GearID.h"
#include "foundation/enums/HeroID.h"
#include "foundation/enums/ItemType.h"
#include "foundation/localize/Localize.h"
#include "foundation/localize/LocalizeManager.h"
#include "foundation/ui/UIManager.h"
#include "lobby/bag/BagUtils.h"
#include "lobby/settings/LSettings.h"
#include "lobby/stamina/StaminaOffers.h"
#include "platform/Desktop.h"
#include "platform/Service.h"
#include "support/FeatureTest.h"

namespace qm {
namespace {

using enum ItemType;

class LobbyPopupsTest : public FeatureTest {
 protected:
  LobbyPopupsTest() {
    RestartUnloaded();
    Play("newgame");
  }

  static void Play(std::string_view script) { Driver().Run(script); }
  static int Heroes() { return Count(SavePart<UserHeroData>().acquiredHeroes); }

  void DismissRewards() {
    RunFor(1.5f);
    UIManager::Back();
    RunFor(0.5f);
  }

  // The cell's number is the item's place in the list from GetMiscCells(false), so a type listed
  // third is tapped as ui_bag/cell2. That list is read before the bag opens, so the item must
  // already be held.
  static void TapInBag(ItemType type) {
    const auto types = Mapped(BagUtils::GetMiscCells(false), [](const auto& cell) { return cell.rwData.type; });
    Play(Format("open ui_bag\ntap ui_bag/cell{0}\nwait 0.5\naudit", IndexOf(types, type)));
  }

  // Types the same name and password for either button, so an account made with btCreateAccount is
  // the one a later btSignIn enters. Returns right after the tap; the caller has to deal with the
  // popup that follows.
  static void SignIn(std::string_view button) {
    Play(
        Format("open ui_settings\ntap btLoginFacebook\ntap inputAccountName\ntype \"wanderer\"\n"
               "tap inputPassword\ntype \"long enough\"\ntap {0}",
               button));
  }
};

TEST_F(LobbyPopupsTest, ANoticeGoesWithItsSceneUnlessAnAnswerOutlivesIt) {
  SignIn("btCreateAccount");
  // Back is pressed just after the log-out is confirmed, while the game is on its way to the login
  // scene. An exit question raised there must not be left standing once btTapToPlay appears.
  Play("tap ui_create_name/btConfirm\nuntil btLogout\ntap btLogout\ntap btnYes\nkey Back\nwait 0.6\nkey Back");
  Play("until btTapToPlay 20\nwait 1");
  EXPECT_FALSE(IsTextShown("Do you want to exit game?"));

  // Owner::Forever() ties the answer to nothing in the scene, so this notice has to survive the
  // scene load.
  UIManager::ShowNotice({.content = "Kept", .isBackable = false, .yesCallback = {Owner::Forever(), [] {}}});
  LoadScene(StaticValue::SCENE_LOGIN);
  EXPECT_TRUE(IsTextShown("Kept"));
}

// These screens' frames stand in canvases of their own, inside the canvas of the screen.
TEST_F(LobbyPopupsTest, TheBackArrowOfAScreenInsideAnotherCanvasClosesIt) {
  Play("stage 317");
  for (const std::string_view key : {UIKey::BOUNTY, UIKey::MAZE, UIKey::WORLD_BOSS, UIKey::FACTION_BOSS}) {
    SCOPED_TRACE(key);
    // Putting the screen's key before btBack picks that screen's own arrow, not another one of the
    // same name.
    Play(Format("open {0}\nwait 0.5\ntap {0}/btBack\nwait 0.5", key));
    EXPECT_FALSE(UIManager::IsOpen(key));
  }
}

TEST_F(LobbyPopupsTest, TheCampaignTabsOwnLabelsTakeANewLanguageAtOnce) {
  Play("stage 301\ntap tabTown\ntap tabCampaign\nlanguage German");
  // Reads the labels with no wait after the language step, so a label refreshed only on the next
  // visit to the tab would fail. Localize() runs after the switch too, so it gives the expected
  // words in the new language.
  const auto shown = [](std::string_view path) { return Ref(Interface::Find(path))->Get<Text>()->GetText(); };
  EXPECT_THAT(shown("txStageBattle"), testing::StartsWith(Localize("Stage") + " "));
  EXPECT_THAT(shown("bannerCampaignGift/txProgression"), testing::StartsWith(Localize("Progression") + ":"));
  Play("language English");
}

TEST_F(LobbyPopupsTest, StaminaComesFromPacksAndFromGemsAtRisingPrices) {
  const std::int64_t before = Have(STAMINA);
  Give(STAMINA_PACK, 4);
  // Tops the gems up to exactly 1000. The five purchases then cost 100, 150, 200, 250 and 300,
  // which leaves 900, 750, 550, 300 and 0.
  Give(GEMS, 1000 - Have(GEMS));
  Play("open ui_buy_stamina");
  for (const int gemsLeft : {900, 750, 550, 300, 0}) {
    Play("tap btSpendGems");
    DismissRewards();
    EXPECT_EQ(Have(GEMS), gemsLeft);
  }
  // The gem button goes after the fifth purchase. One tap on btMinus lowers the choice from the
  // four packs held to three, so one pack is left over.
  Play("gone btSpendGems\ntap btMinus\ntap btUsePack\ngone ui_buy_stamina");
  // Five purchases of 60 and three packs of 30 add 390.
  EXPECT_EQ(Have(STAMINA), before + 5 * 60 + 3 * 30);
  EXPECT_EQ(Have(STAMINA_PACK), 1);

  // A new day brings the price back to 100, but the gems are all spent, so buying fails.
  PassDays(1);
  EXPECT_EQ(StaminaOffers::GetPriceGems(), 100);
  EXPECT_FALSE(StaminaOffers::BuyWithGems());
}

TEST_F(LobbyPopupsTest, ThreeAdsADayPayStamina) {
  const std::int64_t before = Have(STAMINA);
  SavePart<UserProfileData>().vipPoints = 100'000'000;
  // Brings the remembered VIP level up to the new one, so the jump in points does not look like a
  // level gained during the test.
  DynamicValue::lastVipLevel = VipUtils::GetCurrentVipLevel();
  Play("open ui_buy_stamina");
  for (int ad = 0; ad < 3; ++ad) {
    Play("tap btWatchAd");
    DismissRewards();
  }
  EXPECT_TRUE(IsTextShown("Daily Limit: 0/3"));
  // The label counts the ads still left, so 0/3 means that three were watched and a fourth tap
  // must fail.
  EXPECT_THROW(Play("tap btWatchAd"), StepError);
  EXPECT_EQ(Have(STAMINA), before + 3 * 40);
}

TEST_F(LobbyPopupsTest, OnlyTheFirstValidNameIsFree) {
  // Each name breaks a different rule: empty, two characters, digits alone, a space, seventeen
  // characters. A refusal must not use up the free change, which "1234a" takes afterwards.
  for (const char* refused : {"", "ab", "12345", "two words", "seventeen_letters"}) {
    Play(Format("open ui_change_name\ntap inputFieldName\ntype \"{0}\"\ntap btFree\ntap btClose", refused));
    EXPECT_TRUE(SavePart<UserProfileData>().IsStillUnnamed()) << refused;
  }
  Play("open ui_settings\ntap ui_settings/btChangeName\ntap inputFieldName\ntype \"1234a\"\ntap btFree");
  EXPECT_EQ(SavePart<UserProfileData>().userName, "1234a");

  // One crystal short of the price of 60, so the tap leads to the crystal shop. Back returns to
  // the popup with "Wren" still typed, and one more crystal lets the same button succeed.
  Give(CRYSTAL, 59);
  Play(
      "tap ui_settings/btChangeName\ntap inputFieldName\ntype \"Wren\"\ntap btBuyTicket\nuntil ui_shop_crystal\nkey "
      "Back");
  EXPECT_EQ(SavePart<UserProfileData>().userName, "1234a");
  Give(CRYSTAL, 1);
  Play("tap btBuyTicket");
  EXPECT_EQ(SavePart<UserProfileData>().userName, "Wren");
  EXPECT_EQ(Have(CRYSTAL), 0);
}

TEST_F(LobbyPopupsTest, AnAvatarMustBeRevealedAndConfirmed) {
  const HeroID before = SavePart<UserProfileData>().avatarId;
  SavePart<UserHeroData>().revealedHeroes.clear();
  EXPECT_THROW(Play("open ui_preferences\ntap cell2"), StepError);
  // Tapping a revealed avatar merely selects it. The save changes on btConfirm, and moving to the
  // frame tab in between must not lose the selection.
  Play("tap btClose\nlategame\nopen ui_preferences\ntap cell2");
  EXPECT_EQ(SavePart<UserProfileData>().avatarId, before);
  Play("tap tabFrame\ntap btConfirm");
  EXPECT_NE(SavePart<UserProfileData>().avatarId, before);
}

TEST_F(LobbyPopupsTest, OnlyFiveStarsOpenTheStorePage) {
  Play("open ui_rate\ntap btRate");
  EXPECT_FALSE(SavePart<UserProfileData>().isRated);
  // The last star tapped counts, so this is a rating of four: it is recorded, but opens no page.
  Play("tap star5\ntap star4\ntap btRate");
  EXPECT_TRUE(SavePart<UserProfileData>().isRated);
  EXPECT_TRUE(Service<Desktop>().openedUrls.empty());
  Play("open ui_rate\ntap star5\ntap btRate");
  EXPECT_EQ(Count(Service<Desktop>().openedUrls), 1);
}

TEST_F(LobbyPopupsTest, SoundAndLanguageAreKept) {
  const TemporaryFolder content;
  const std::filesystem::path tables = content.Path() / LocalizeManager::PATH_LOCALIZE_FILES;
  std::filesystem::create_directories(tables);
  // Lays a small French table over the assets, so choosing French does not depend on the tables
  // already there.
  std::ofstream(tables / LocalizeManager::FileName(LanguageID::French)) << R"({"Settings": "Options"})";
  Assets::AddOverlay(content.Path());

  Play("open ui_settings\ntap toggleMusic\ntap btLanguage\nkey Back\ntap btLanguage\ntap French\ntap btConfirm");
  Play("gone ui_settings");
  // The restart makes the checks below read what was stored, not what was still in memory.
  Restart();
  EXPECT_TRUE(AudioManager::isMuteMusic());
  EXPECT_FALSE(AudioManager::isMuteSfx());
  EXPECT_EQ(LocalizeManager::curLanguage(), LanguageID::French);
}

TEST_F(LobbyPopupsTest, SigningOutStartsAfreshAndSigningInBringsTheSaveBack) {
  const std::int64_t goldBefore = Have(GOLD);
  Give(GOLD, 777);
  SignIn("btCreateAccount");
  Play("tap ui_create_name/btConfirm\nuntil btLogout\naudit\ntap btCopyId");
  EXPECT_FALSE(SavePart<UserProfileData>().IsStillUnnamed());
  EXPECT_EQ(Service<Desktop>().Clipboard(), DBService::Instance().GetUserId());

  // Logging out leaves a save from before "newgame": no heroes at all, and the starting amounts
  // from GameConfig.
  Play("tap btLogout\ntap btnYes\nuntil btTapToPlay 20");
  EXPECT_FALSE(DBService::Instance().isLoggedIn());
  EXPECT_EQ(Heroes(), 0);
  EXPECT_EQ(Have(GOLD), GameConfig::Instance().gold);
  EXPECT_EQ(Have(GEMS), GameConfig::Instance().gems);
  EXPECT_EQ(CampaignUtils::GetCurrentStageId(), GameConfig::Instance().campaignStageId);

  // Signs in over a fresh game that lacks the extra 777 gold, so finding it after the restart
  // proves that the account's save replaced the local one.
  Play("newgame");
  SignIn("btSignIn");
  Play("tap btnYes\nuntil btTapToPlay 20");
  Restart();
  EXPECT_EQ(Have(GOLD), goldBefore + 777);
}

TEST_F(LobbyPopupsTest, NoBackupStartsBeforeThePlayerHasAnsweredTheSignIn) {
  SignIn("btCreateAccount");
  Play("tap ui_create_name/btClose\ntap btClose\nlategame");
  DBService::Instance().Logout();
  // Tells whether a backup was tried by watching lastTimeBackUp move away from its value just
  // before the request; false means it stayed put until RunUntil gave up.
  const auto triesBackup = [this] {
    const double before = SavePart<UserProfileData>().lastTimeBackUp;
    GameData::SaveDataToServer(true);
    return RunUntil([&] { return SavePart<UserProfileData>().lastTimeBackUp != before; }, 3);
  };

  SignIn("btSignIn");
  Play("until btnYes");
  PostEvent(EventID::ReloadSceneLogin);
  // Must hold first, so that the backup held back below is due to the unanswered question and not
  // to an open settings screen.
  ASSERT_FALSE(LSettings::isOpening);
  EXPECT_FALSE(triesBackup());
  // Back counts as an answer, after which backups may run again.
  Play("key Back\nwait 0.2");
  EXPECT_TRUE(triesBackup());
}

TEST_F(LobbyPopupsTest, EachKindOfItemPaysAndIsSpentByWholeUses) {
  struct Case {
    ItemType type;
    int held, left, newHeroes;
    // The amount that has to grow on use; NONE for items that bring heroes instead.
    ItemType pays = NONE;
  };
  // Only whole uses are spent: 130 elite soulstones at 60 a hero bring 2 heroes and leave 10.
  for (const Case& row : {Case{STAMINA_PACK, 2, 0, 0, STAMINA}, Case{TIME_MACHINE_GOLD_2, 3, 0, 0, GOLD},
                          Case{HERO_SOULSTONE_ELITE, 130, 10, 2}, Case{CARD_RANDOM_SR_BEAST, 3, 0, 3}}) {
    SCOPED_TRACE(ToString(row.type));
    // With every hero revealed beforehand, no row depends on whether its random hero is met for
    // the first time.
    for (const HeroData& hero : StaticTable<StaticUnitData>().heroes)
      SavePart<UserHeroData>().RevealHero(hero.id, false);
    Give(row.type, row.held);
    const int heroesBefore = Heroes();
    const std::int64_t paidBefore = Have(row.pays);
    TapInBag(row.type);
    Play("tap btUse");
    DismissRewards();
    EXPECT_EQ(Have(row.type), row.left);
    EXPECT_EQ(Heroes(), heroesBefore + row.newHeroes);
    EXPECT_EQ(Have(row.pays) > paidBefore, row.pays != NONE);
    Play("tap btBack");
  }
}

TEST_F(LobbyPopupsTest, FlasksBeyondTwoBillionCanAllBeChosenAndUsed) {
  // Far above 2,147,483,647, the largest 32-bit int, so the held count, the chosen count and the
  // stamina paid must all be carried in 64 bits.
  constexpr std::int64_t flasks = 10'000'000'000;
  Give(STAMINA_PACK, flasks);
  const std::int64_t staminaBefore = Have(STAMINA);
  TapInBag(STAMINA_PACK);
  EXPECT_EQ(Interface::Find("ui_item_info/txQuantity")->GetNode().Get<Text>()->GetText(), "10B");
  Play("tap btUse");
  DismissRewards();
  EXPECT_EQ(Have(STAMINA_PACK), 0);
  EXPECT_EQ(Have(STAMINA) - staminaBefore, flasks * StaticTable<StaticItemData>().GetData(STAMINA_PACK)->value);
}

TEST_F(LobbyPopupsTest, FragmentsAndCardsNeedFreeHeroSlots) {
  SavePart<UserHeroData>().ReceiveFragments(HeroID::Kenji, 130);
  TapInBag(HERO_FRAGMENTS);
  Play("tap btUse");
  DismissRewards();
  EXPECT_EQ(SavePart<UserHeroData>().GetQuantityFragmentHave(HeroID::Kenji), 10);
  EXPECT_EQ(Heroes(), 3);

  // One card more than there are free slots: a capacity of 100 with 3 heroes would give 98 cards
  // for 97 slots. The use is refused as a whole and spends nothing, while one card fewer fits.
  const int cards = SavePart<UserHeroData>().GetSlotCapacity() - Heroes() + 1;
  Give(CARD_RANDOM_SR_HUMAN, cards);
  Play("tap btBack");
  TapInBag(CARD_RANDOM_SR_HUMAN);
  Play("tap btUse\nuntil ui_item_info");
  EXPECT_EQ(Have(CARD_RANDOM_SR_HUMAN), cards);
  EXPECT_TRUE(BagUtils::HasRoomToUse(CARD_RANDOM_SR_HUMAN, cards - 1));
  EXPECT_TRUE(BagUtils::HasRoomToUse(HERO_SOULSTONE_RARE, cards));
}

TEST_F(LobbyPopupsTest, ChoiceCardsAreSpreadOverThePoolAndScrollsLeadToTheTavern) {
  Give(CARD_RANDOM_SSR_SELECT_FACTION, 2);
  Give(SCROLL_SUMMON_NORMAL, 1);
  TapInBag(CARD_RANDOM_SSR_SELECT_FACTION);
  // Two cards allow two picks. Cells 0 and 1 take them, so the last add, on cell2, has nothing
  // left to place and no beast card is paid.
  Play("tap btUse\ntap cell2/btMinus\ntap cell0/btAdd\ntap cell1/btAdd\ntap cell2/btAdd\naudit\ntap btUse");
  DismissRewards();
  EXPECT_EQ(Have(CARD_RANDOM_SSR_SELECT_FACTION), 0);
  EXPECT_EQ(Have(CARD_RANDOM_SSR_HUMAN), 1);
  EXPECT_EQ(Have(CARD_RANDOM_SSR_NATURE), 1);
  EXPECT_EQ(Have(CARD_RANDOM_SSR_BEAST), 0);

  TapInBag(SCROLL_SUMMON_NORMAL);
  Play("tap btUse\nuntil ui_tavern\ngone ui_bag");
}

TEST_F(LobbyPopupsTest, EightChoicesFitAndTenScroll) {
  const std::string_view table = "Scriptable Objects/Items.json";
  const std::string lastChoice = R"({"type": "CARD_RANDOM_SSR_BEAST", "quantity": 1})";
  for (const auto& [choices, scrolls] : {std::pair(8, false), std::pair(10, true)}) {
    std::string items = Assets::Read(table);
    std::string extra;
    // The table already lists three choices, so 8 needs five more and 10 needs seven. The
    // differing gold amounts keep the added rows distinct.
    for (int gold = 1; gold <= choices - 3; ++gold) extra += Format(R"(, {"type": "GOLD", "quantity": {0}})", gold);
    items.insert(items.find(lastChoice) + lastChoice.size(), extra);
    const TemporaryFolder content;
    std::filesystem::create_directories(content.Path() / "Scriptable Objects");
    std::ofstream(content.Path() / table) << items;
    Assets::AddOverlay(content.Path());
    // The fixture started the game before the overlay existed, so a second start is needed for the
    // longer table to be used.
    RestartUnloaded();
    Play("newgame");

    Give(CARD_RANDOM_SSR_SELECT_FACTION, 1);
    TapInBag(CARD_RANDOM_SSR_SELECT_FACTION);
    Play("tap btUse\naudit");
    auto& rows = dynamic_cast<ListView&>(*Interface::Find("ui_item_choice/scroller"));
    // A list whose rows fit has nowhere to go, so its scroll stays at 0 after the wheel turns.
    rows.Wheel(-5);
    RunFor(1);
    EXPECT_EQ(rows.Scroll() > 0, scrolls) << choices;
  }
}

TEST_F(LobbyPopupsTest, ATutorialFindsTheSoulstonesFirst) {
  for (ItemType type : {HERO_SOULSTONE_RARE, DUST, HERO_SOULSTONE_ELITE}) Give(type, 60);
  // With true the elite soulstones come first; with false, the order TapInBag() relies on, dust
  // does.
  EXPECT_EQ(BagUtils::GetMiscCells(true).front().rwData.type, HERO_SOULSTONE_ELITE);
  EXPECT_EQ(BagUtils::GetMiscCells(false).front().rwData.type, DUST);
}

}  // namespace

}  // namespace qm
