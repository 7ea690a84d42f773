/*
 * Plays the hero and gear screens through scripts and checks what was saved: evolution, level-up
 * and reset, reversal, the fountain, gear enhancement and sale, the reveal of new heroes and the
 * gallery. A test grants heroes, gear and items, notes what the player should have afterwards,
 * runs a script of taps, and in most cases restarts before it compares. Values that the action
 * will change or consume, such as gold and refunds, are worked out before the script runs. Some
 * tests build a popup or a GearEnhancement directly, where the taps would hide the detail in
 * question.
 */
#include "battle/play/HeroLobby.h"
#include "common/tutorial_guide/HandNavigation.h"
#include "common/widgets/QuantityPicker.h"
#include "data/gears/StaticGearData.h"
#include "data/gears/UserGearData.h"
#include "data/heroes/UserHeroData.h"
#include "data/items/ItemData.h"
#include "data/units/HeroData.h"
#include "data/units/StaticUnitData.h"
#include "driver/Driver.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Json.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/ScrollView.h"
#include "foundation/DynamicValue.h"
#include "foundation/StaticValue.h"
#include "foundation/enums/GearID.h"
#include "foundation/enums/HandNavigationType.h"
#include "foundation/enums/HeroID.h"
#include "foundation/enums/ItemType.h"
#include "foundation/ui/UIManager.h"
#include "heroes/management/HeroUpgrade.h"
#include "heroes/management/evolution/EvolutionPopups.h"
#include "heroes/management/fountain/LPentagram.h"
#include "heroes/management/gallery/LGalleryHero.h"
#include "heroes/management/gear/GearEnhancement.h"
#include "heroes/management/gear/LGearEnhance.h"
#include "heroes/management/info/LHeroInfo.h"
#include "lobby/bag/BagUtils.h"
#include "support/FeatureTest.h"

namespace qm {
namespace {

using enum ItemType;

// The number of slots given to GearEnhancement when a test makes a plan without opening the
// screen.
constexpr int kMaterialSlots = 5;

/// The player starts with one Rare Kenji.
/// Most tests restart the game before they look, so that what they find is what was saved.
class RaisingHeroesTest : public FeatureTest {
 protected:
  RaisingHeroesTest() {
    RestartUnloaded();
    Play("newgame\nstage 510");
    // Marks the heroes as already revealed, so that no reveal of a new hero comes between the taps
    // of a script. The test of the reveal clears this again.
    for (const HeroData& hero : StaticTable<StaticUnitData>().heroes) Roster().RevealHero(hero.id, false);
  }

  static void Play(std::string_view script) { Driver().Run(script); }
  // Fetched at each use: after a Restart the tests ask for the save again instead of relying on a
  // reference from before it.
  static UserHeroData& Roster() { return SavePart<UserHeroData>(); }
  static UserGearData& Gears() { return SavePart<UserGearData>(); }

  static void AddKenjis(int count, Rarity rarity, int level = 1) {
    for (int copy = 0; copy < count; ++copy) Play(Format("hero Kenji {0} {1}", ToString(rarity), level));
  }
  static UserHeroList Kenjis(Rarity rarity) {
    return Filtered(Roster().acquiredHeroes,
                    [=](const auto& hero) { return hero->sourceId == HeroID::Kenji && hero->rarity == rarity; });
  }
  static std::shared_ptr<UserGear> AddGear(GearID kind, int level = 0) {
    // Must come before Receive: the id asked for here is the one that the new gear gets, and it is
    // how the gear is found afterwards.
    const int id = Gears().GetNewGearId();
    ItemUtils::Receive(RewardData::Gear(kind, level), false, false, "");
    return Gears().GetData(id);
  }
  static void OpenForge(const UserGear& gear) { UIManager::LoadUI<LGearEnhance>(UIKey::GEAR_ENHANCE)->Open(gear.id); }
  // The first tap chooses the hero to evolve and the next two fill its food slots, food0 and
  // food1.
  static void ChooseThreeToEvolve() {
    Play("open ui_hero_evolution\ntap scroller/cell0\ntap scroller/cell1\ntap scroller/cell2");
  }
};

TEST_F(RaisingHeroesTest, AutomaticEvolutionFusesWholeBatchesAndRaisesTheHighestRarity) {
  // With the starting Kenji there are five Rare ones. One batch of three becomes a single RarePlus
  // and two are left over; the two Elite ones become one ElitePlus.
  AddKenjis(4, Rarity::Rare);
  AddKenjis(2, Rarity::Elite);
  // Only a highest rarity of Common is worked out again from the roster when the save is loaded.
  Roster().highestRarity = Rarity::Elite;
  Play("open ui_hero_evolution\ntap btAuto\ntap btnYes\nwait 2");
  Restart();
  EXPECT_EQ(Count(Kenjis(Rarity::Rare)), 2);
  EXPECT_EQ(Count(Kenjis(Rarity::RarePlus)), 1);
  EXPECT_EQ(Count(Kenjis(Rarity::Elite)), 0);
  EXPECT_EQ(Count(Kenjis(Rarity::ElitePlus)), 1);
  EXPECT_EQ(Roster().highestRarity, Rarity::ElitePlus);
}

TEST_F(RaisingHeroesTest, BackDuringTheEvolutionIsIgnoredAndTheRefundIsShown) {
  // The starting Kenji is raised to the level of the two copies, so it does not matter which of
  // the three is evolved and which are consumed.
  Kenjis(Rarity::Rare).front()->level = 10;
  AddKenjis(2, Rarity::Rare, 10);
  // The evolved hero keeps its level, so the gold of the two consumed copies comes back. It has to
  // be worked out now, while they still exist.
  const std::int64_t goldAfter = Have(GOLD) + 2 * Kenjis(Rarity::Rare).front()->GetTotalGoldUsed();
  ChooseThreeToEvolve();
  // The two Back keys come while the evolution is playing. The screen must still be open after the
  // wait, and Back works again once the reward is shown.
  Play("tap btEvolve\ntap ui_evolution_details/btConfirm\nkey Back\nkey Back\nwait 3.5");
  EXPECT_TRUE(UIManager::IsOpen(UIKey::HERO_EVOLUTION));
  Play("until reward\nkey Back\ntap btBack\ngone ui_hero_evolution");
  Restart();
  EXPECT_EQ(Have(GOLD), goldAfter);
  EXPECT_EQ(Count(Kenjis(Rarity::Rare)), 0);
  EXPECT_EQ(Count(Kenjis(Rarity::RarePlus)), 1);
}

TEST_F(RaisingHeroesTest, TheEvolvedHeroStaysStandingOnItsIdleLoop) {
  AddKenjis(2, Rarity::Rare);
  ChooseThreeToEvolve();
  const Node& screen = Interface::Find("ui_hero_evolution")->GetNode();
  const HeroLobby* before = screen.GetInChildren<HeroLobby>();
  ASSERT_NE(before, nullptr);
  Play("tap btEvolve\ntap ui_evolution_details/btConfirm\nwait 2.2");
  ASSERT_EQ(Count(Kenjis(Rarity::RarePlus)), 1);
  const HeroLobby* after = screen.GetInChildren<HeroLobby>();
  // The same figure is kept and given the new hero's skin, not replaced by another one.
  EXPECT_EQ(after, before);
  EXPECT_EQ(after->skinId, Kenjis(Rarity::RarePlus).front()->skinId);
  EXPECT_EQ(after->skeletonGraphic->CurrentClip(), "idle");
}

TEST_F(RaisingHeroesTest, EmptyingAFoodSlotTwiceLeavesTheOtherFilled) {
  AddKenjis(2, Rarity::Rare);
  ChooseThreeToEvolve();
  // Empties one slot, which disables the button. The next script empties the other slot as well
  // and fills both again, and reaching the details popup proves that evolving is possible once
  // more.
  Play("tap food0");
  EXPECT_FALSE(Interface::Find("btEvolve")->IsInteractable()) << "evolving waits for every copy";
  Play("tap food1\ntap scroller/cell1\ntap scroller/cell2");
  Play("tap btEvolve\nuntil ui_evolution_details");
}

TEST_F(RaisingHeroesTest, AGradeWithoutANextStepOpensTheEvolutionEmpty) {
  // At the highest level of its rarity, the hero's page offers the way to evolution in place of
  // another level.
  const int capped = StaticTable<StaticUnitData>().GetRarityData(Rarity::Common)->maxLevelUpgrade;
  AddKenjis(1, Rarity::Common, capped);
  UIManager::LoadUI<LHeroInfo>(UIKey::HERO_INFO)->OpenUserHero(Roster().acquiredHeroes.back()->id);
  Play("tap btGoToEvolve\nuntil ui_hero_evolution\nuntil guide");
}

TEST_F(RaisingHeroesTest, AHerosPageShowsTheFigureHalfAgainAsLarge) {
  Play("tap tabHeroes\ntap inventory/cell0\nuntil ui_hero_info");
  const HeroLobby* figure = Interface::Find("ui_hero_info")->GetNode().GetInChildren<HeroLobby>();
  ASSERT_NE(figure, nullptr);
  // One and a half times the normal size in both directions.
  EXPECT_EQ(figure->GetNode().LocalScale(), Vec2(1.5f));
}

TEST_F(RaisingHeroesTest, HoldingTheLevelUpButtonPaysForEachLevel) {
  // Tops each item up to exactly a million, whatever the new game has given, so that the gold left
  // can be worked out from the levels alone.
  for (const ItemType type : {GOLD, EXP_HERO, DUST}) Give(type, 1'000'000 - Have(type));
  Play("tap tabHeroes\ntap inventory/cell0\nhold btLevelUp 1");
  Restart();
  const int level = Kenjis(Rarity::Rare).front()->level;
  // More than a single tap or two would give, so the button must have repeated while it was held.
  EXPECT_GT(level, 3);
  std::int64_t gold = 1'000'000;
  // Adds up the price of leaving each level below the one reached: at level 4 these are levels 1,
  // 2 and 3.
  for (int step = 1; step < level; ++step) gold -= HeroUpgrade::LevelCost::ToLeave(step).goldNeed;
  EXPECT_EQ(Have(GOLD), gold);
}

TEST_F(RaisingHeroesTest, AResetReturnsWhatTheLevelsCost) {
  for (const ItemType type : {GOLD, EXP_HERO, GEMS}) Give(type, 50'000 - Have(type));
  Play("tap tabHeroes\ntap inventory/cell0\ntap btLevelUp\ntap btLevelUp");
  // Makes sure that the two levels did cost gold; otherwise the full amount at the end would say
  // nothing about the refund.
  EXPECT_LT(Have(GOLD), 50'000);
  Play("tap btResetLevel\ntap btDismiss\ntap btnYes\nwait 2");
  Restart();
  EXPECT_EQ(Kenjis(Rarity::Rare).front()->level, 1);
  EXPECT_EQ(Have(GOLD), 50'000);
  EXPECT_EQ(Have(EXP_HERO), 50'000);
  // Gold and experience come back in full, while the reset itself costs 20 gems.
  EXPECT_EQ(Have(GEMS), 50'000 - 20);
}

TEST_F(RaisingHeroesTest, ReversalNeedsItsGemsAndSparesTheBestCopy) {
  AddKenjis(1, Rarity::Legendary, 30);
  AddKenjis(1, Rarity::Legendary, 10);
  // Copies the shared pointer, so the hero can still be read after it has left the roster.
  const auto spare = *FindIf(Roster().acquiredHeroes, [](const auto& hero) { return hero->level == 10; });
  const int copies = spare->GetNextEvolutionRequirement()->reverseEliteCopies;
  const std::int64_t goldAfter = Have(GOLD) + spare->GetTotalGoldUsed();
  // One gem short of the price of 500. The first try must leave both copies in place; the gem
  // given below makes the second one succeed and leaves none.
  Give(GEMS, 499 - Have(GEMS));
  // Waiting for the second cell to be gone shows that a single copy is offered: the one at level
  // 30 is not on the list.
  Play("open ui_hero_dismissal\ntap tabReverse\ngone reverse/cell1\ntap reverse/cell0\ntap btDismiss\ntap btnYes");
  EXPECT_EQ(Count(Kenjis(Rarity::Legendary)), 2);

  Give(GEMS, 1);
  Play("audit\ntap btDismiss\ntap btnYes\nwait 2");
  Restart();
  EXPECT_EQ(Mapped(Kenjis(Rarity::Legendary), [](const auto& hero) { return hero->level; }), std::vector{30});
  EXPECT_EQ(Count(Kenjis(Rarity::ElitePlus)), copies);
  EXPECT_EQ(Have(GEMS), 0);
  EXPECT_EQ(Have(GOLD), goldAfter);
}

TEST_F(RaisingHeroesTest, TheFountainSharesTheFifthLevelAndSellsSlots) {
  AddKenjis(5, Rarity::Elite, 40);
  AddKenjis(1, Rarity::Rare, 5);
  // Enough for one slot at 250, which leaves the 10 checked at the end.
  Give(TOKEN_MANA_SHARD, 260);
  // Taps the fifth slot while the fourth is still locked, since slots are sold in order.
  Play("open ui_pentagram\ntap scroller/cell4");
  EXPECT_EQ(ToastText(), "Unlock the preceding slot first.");
  // Buys the fourth slot, puts the hero in, then takes him out again. He is then back at his own
  // level 5.
  Play("tap scroller/cell3\ntap btnYes\ntap scroller/cell3\ntap btConfirm\nuntil \"1/4\"");
  Play("tap scroller/cell3\ntap btnYes\nuntil \"0/4\"");
  EXPECT_EQ(Kenjis(Rarity::Rare).front()->GetLevel(), 5);

  Play("tap scroller/cell0\ntap btConfirm\naudit");
  Restart();
  // The five Elite copies are all at 40, so the fifth highest level is 40, and the hero in the
  // fountain shares it.
  EXPECT_EQ(Kenjis(Rarity::Rare).front()->GetLevel(), 40);
  EXPECT_EQ(Roster().buyPentagramSlot, 1);
  EXPECT_EQ(Have(TOKEN_MANA_SHARD), 10);
}

TEST_F(RaisingHeroesTest, APopupOpenedAgainConfirmsOnlyItsLastRequest) {
  AddKenjis(6, Rarity::Rare);
  int confirms = 0;
  // Opens the popup twice without closing it. If the first request were still connected, one tap
  // on confirm would count 2.
  for (int opening = 0; opening < 2; ++opening)
    UIManager::LoadUI<PopupEvolutionDetails>(UIKey::EVOLUTION_DETAILS)
        ->Open(*Kenjis(Rarity::Rare).front(), {Owner::Forever(), [&] { ++confirms; }});
  Play("tap ui_evolution_details/btConfirm\ngone ui_evolution_details");
  EXPECT_EQ(confirms, 1);

  for (int opening = 0; opening < 2; ++opening)
    UIManager::LoadUI<PopupSelectHeroPentagram>(UIKey::PENTAGRAM_SELECT)
        ->Open({Owner::Forever(), [&](const std::shared_ptr<UserHero>&) { ++confirms; }});
  Play("tap ui_pentagram_select/btConfirm\ngone ui_pentagram_select");
  // The counter goes on from 1, so the second popup has added one confirm, not two.
  EXPECT_EQ(confirms, 2);

  // A listener between two offers sees what the button did before it: only the latest offer.
  const auto materials = UIManager::LoadUI<PopupAddGearMaterial>(UIKey::GEAR_MATERIAL);
  materials->Open(GEAR_MATERIAL_RARE, 10, {Owner::Forever(), [](ItemType, int) {}});
  Button& autoAdd = *materials->GetNode().Find("btAutoAdd")->Get<Button>();
  const QuantityPicker& picker = *materials->GetNode().Find("picker")->Get<QuantityPicker>();
  std::vector<std::int64_t> seen;
  materials->OfferAutoAdd(3);
  // Connected between the two offers, so it runs after a handler left over from the first. Were
  // the offer of 3 still there, it would record 3 instead of 5.
  autoAdd.onClick.Connect(Owner::Forever(), [&] { seen.push_back(picker.Quantity()); });
  materials->OfferAutoAdd(5);
  autoAdd.Click();
  EXPECT_EQ(seen, std::vector<std::int64_t>{5});
  EXPECT_EQ(picker.Quantity(), 5);
}

TEST_F(RaisingHeroesTest, AnEnhancementCountsTheMilestoneThatItPasses) {
  const auto gear = AddGear(GearID::STR_MYTHIC_WEAPON, 11);
  const int tokenExp = TruncateToInt(StaticTable<StaticItemData>().GetData(GEAR_MATERIAL_RARE)->value);
  // The division rounds down and the 1 makes up for it: a gap of 250 with tokens worth 100 gives 3
  // tokens, or 300. The gear goes from 11 to 13 and so passes 12 without stopping there.
  const int tokens = (gear->gearData()->rarityData()->GetExpOfLevel(13) - gear->exp) / tokenExp + 1;
  // Read after the gear has been added at level 11, so the count must not rise again when the gear
  // is enhanced from there.
  const int ninesBefore = Gears().GetObtainLevel(9);
  Give(GEAR_MATERIAL_RARE, tokens);
  Give(GOLD, tokens * tokenExp * GearEnhancement::COST_GOLD_PER_EXP);
  // Exactly the gold given for the enhancement is spent, so this is what the player had before it.
  const std::int64_t goldAfter = Have(GOLD) - tokens * tokenExp * GearEnhancement::COST_GOLD_PER_EXP;
  Play("open ui_bag\ntap tabGears\ntap ui_bag/cell0\ntap btEnhance\ntap scroller/cell0\ntap btMax\ntap btConfirm");
  Play("audit\ntap btEnhance");
  EXPECT_FALSE(Interface::Find("btEnhance")->IsInteractable()) << "with nothing chosen there is nothing to enhance";
  EXPECT_EQ(Gears().GetObtainLevel(9), ninesBefore);
  Restart();
  EXPECT_EQ(Gears().GetData(gear->id)->GetLevel(), 13);
  EXPECT_EQ(Gears().GetObtainLevel(12), 1);
  EXPECT_EQ(Have(GEAR_MATERIAL_RARE), 0);
  EXPECT_EQ(Have(GOLD), goldAfter);
}

TEST_F(RaisingHeroesTest, RareTokensComeFirstInTheSlotsAndInWhatIsSpent) {
  const auto gear = AddGear(GearID::STR_MYTHIC_WEAPON);
  ASSERT_TRUE(GearEnhancement(gear, kMaterialSlots).GetCandidates().empty());
  const int need = gear->gearData()->rarityData()->GetExpOfLevel(1);
  const auto exp = [](ItemType token) { return TruncateToInt(StaticTable<StaticItemData>().GetData(token)->value); };
  // A whole division: the next level takes at least three elite tokens, so the two given below
  // leave a rest for the rare ones.
  ASSERT_GT(need / exp(GEAR_MATERIAL_ELITE), 2) << "the elite tokens alone fall short of the next level";
  Give(GEAR_MATERIAL_ELITE, 2);
  Give(GEAR_MATERIAL_RARE, 1000);
  Give(GOLD, 1'000'000);

  // Auto select counts the elite tokens first, and the rare ones fill up what is left.
  GearEnhancement plan(gear, kMaterialSlots);
  plan.AutoSelect();
  ASSERT_EQ(Count(plan.materials), 2);
  EXPECT_EQ(plan.materials[0].token, GEAR_MATERIAL_RARE);
  EXPECT_EQ(plan.materials[0].slot, 0);
  // The rest is divided downwards, so the plan does not overshoot the level. With a need of 1000,
  // elite tokens worth 300 and rare ones worth 100, it is (1000 - 600) / 100 = 4.
  EXPECT_EQ(plan.materials[0].quantity, (need - 2 * exp(GEAR_MATERIAL_ELITE)) / exp(GEAR_MATERIAL_RARE));
  EXPECT_EQ(plan.materials[1].token, GEAR_MATERIAL_ELITE);
  EXPECT_EQ(plan.materials[1].quantity, 2);

  // Placed the other way round, they are still spent rare tokens first, then elite ones, then the gold.
  GearEnhancement byHand(gear, kMaterialSlots);
  // The first plan was not applied, so its tokens are still there to be spent. Elite goes in first
  // on purpose, against the order expected below.
  byHand.AddToken(GEAR_MATERIAL_ELITE, 1);
  byHand.AddToken(GEAR_MATERIAL_RARE, 1);
  byHand.Apply();
  const auto spent = Mapped(LoggedEvents("spend_resource"), [](const std::string& event) {
    return Json::Parse(event)["parameters"]["item_name"].Dump();
  });
  // Dump writes a JSON string with its quotes, so the expected names carry them too.
  EXPECT_EQ(spent, (std::vector<std::string>{R"("GEAR_MATERIAL_RARE")", R"("GEAR_MATERIAL_ELITE")", R"("GOLD")"}));
}

TEST_F(RaisingHeroesTest, TheGuideHandPointsAtEnhanceOnceTheGearPopupHasSettled) {
  const auto kenji = Kenjis(Rarity::Rare).front();
  // Looks up a Common weapon of the hero's own attribute in the gear table, so the test does not
  // depend on a certain id.
  const GearID kind = FindIf(StaticTable<StaticGearData>().inventory, [&](const GearData& gear) {
                        return gear.slot == GearSlotType::Weapon && gear.rarity == Rarity::Common &&
                               gear.attribute == kenji->sourceData()->attributeType;
                      })->id;
  kenji->ChangeGear(*AddGear(kind));
  Play("tap tabHeroes\ntap inventory/cell0");
  HandNavigation::Begin(
      {HandNavigationType::GearInfo, HandNavigationType::GearClickButtonEnhance, HandNavigationType::GearEnhance});
  Play("tap slotWeapon\nwait 0.15");
  EXPECT_EQ(HandNavigation::Pointed(), nullptr) << "a quarter of a second passes first";
  // Makes 0.35 s in all since the tap, past the quarter of a second that the hand waits.
  Play("wait 0.2");
  EXPECT_EQ(HandNavigation::Pointed(), &Interface::Find("btEnhance")->GetNode());
  Play("tap btEnhance");
  EXPECT_EQ(HandNavigation::currentType.Get(), HandNavigationType::GearEnhance);
}

TEST_F(RaisingHeroesTest, ADoubleTapOnAMaterialSlotTakesOutOnlyItsGear) {
  const auto gear = AddGear(GearID::STR_MYTHIC_WEAPON);
  // The head is made first and lies in slot 0, the body in slot 1. The test depends on this order.
  const int kept = AddGear(GearID::STR_COMMON_HEAD)->id;
  const int used = AddGear(GearID::STR_COMMON_BODY)->id;
  Give(GOLD, 1'000'000);
  OpenForge(*gear);
  // Holding slot 1 shows the gear's details, which are gone after the release, and it must not
  // take the gear out. The first tap on slot 0 removes the head; the second must not reach the
  // body, which is then used up.
  Play("tap btAutoSelect\nhold material1 1\ngone ui_gear_info\ntap material0\ntap material0\ntap btEnhance");
  EXPECT_TRUE(Gears().GetData(kept));
  EXPECT_FALSE(Gears().GetData(used));
}

TEST_F(RaisingHeroesTest, ChangingGearTakesItFromItsWearer) {
  AddKenjis(1, Rarity::Elite, 60);
  AddKenjis(1, Rarity::Rare, 50);
  const auto hero = Kenjis(Rarity::Elite).front();
  const GearID kind = FindIf(StaticTable<StaticGearData>().inventory, [&](const GearData& gear) {
                        return gear.slot == GearSlotType::Weapon && gear.attribute == hero->sourceData()->attributeType;
                      })->id;
  const int spare = AddGear(kind)->id;
  const auto worn = AddGear(kind);
  Kenjis(Rarity::Rare).front()->ChangeGear(*worn);
  // The first cell is the Elite hero. Automatic equipping gives him the spare weapon and leaves
  // the other on its wearer.
  Play("tap tabHeroes\ntap inventory/cell0\ntap btAutoEquip");
  EXPECT_EQ(Gears().GetData(spare)->equippedHeroId, hero->id);

  // Choosing the worn weapon by hand does take it from the Rare hero. The spare one then belongs
  // to nobody.
  Play("tap slotWeapon\ntap btChange\naudit\ntap cell0/btChange\ngone ui_gear_change");
  Restart();
  EXPECT_EQ(Gears().GetData(worn->id)->equippedHeroId, hero->id);
  EXPECT_EQ(Gears().GetData(spare)->equippedHeroId, UserGear::kNobody);
}

TEST_F(RaisingHeroesTest, ABulkSaleSparesLockedGearButASingleSaleDoesNot) {
  AddGear(GearID::STR_COMMON_HEAD);
  AddGear(GearID::STR_COMMON_HEAD);
  // All three pieces are of one kind, so a single price serves for the sums below.
  const int price = AddGear(GearID::STR_COMMON_HEAD)->gearData()->rarityData()->sellPrice;
  const std::int64_t gold = Have(GOLD);
  Play("open ui_bag\ntap tabGears\ntap ui_bag/cell0\ntap btLock\nkey Back");
  Play("tap btMultiSell\ntap btConfirm\ntap btnYes\nwait 2\nkey Back");
  // Two of the three are sold and the locked one is left, which the bag shows as its count.
  EXPECT_TRUE(IsTextShown(Format("1/{0}", StaticValue::MAX_CAPACITY_GEARS_BAG)));
  EXPECT_EQ(Have(GOLD), gold + 2 * price);

  // Sells the locked piece on its own, without unlocking it first.
  Play("tap ui_bag/cell0\ntap btSell\ntap btnYes\nwait 2\nkey Back");
  Restart();
  EXPECT_EQ(Have(GOLD), gold + 3 * price);
  EXPECT_TRUE(Gears().acquiredGears.empty());
}

TEST_F(RaisingHeroesTest, AGrantAndItsCostRevealTheHeroOnce) {
  // Undoes what the fixture has set, so that the hero from the card counts as new.
  Roster().revealedHeroes.clear();
  Give(CARD_RANDOM_SR_BEAST, 1);
  // The card's place in the bag depends on what else is in it, so its cell is looked up in the
  // same list that the bag shows.
  const auto types = Mapped(BagUtils::GetMiscCells(false), [](const auto& cell) { return cell.rwData.type; });
  Play(Format("open ui_bag\ntap ui_bag/cell{0}\ntap btUse", IndexOf(types, CARD_RANDOM_SR_BEAST)));
  // The new hero waits until the rewards are closed.
  Play("until reward/btBackground\ntap reward/btBackground\nuntil ui_reveal_hero\nwait 2");
  EXPECT_EQ(Ref(Interface::Find("ui_reveal_hero"))->Get<Canvas>()->sortingOrder, 100) << "above the stack";
  Play("tap ui_reveal_hero/btBack\nwait 2");
  EXPECT_FALSE(UIManager::IsOpen(UIKey::REVEAL_HERO));
  // After the reveal is closed it does not come a second time, and nothing is left waiting in the
  // queue.
  EXPECT_FALSE(IsTextShown("New hero!"));
  EXPECT_TRUE(DynamicValue::revealHeroes->empty());
}

TEST_F(RaisingHeroesTest, TheGalleryStripBringsTheChosenCardToItsMiddleOrAsNearAsItsEndsAllow) {
  std::vector<HeroID> strip;
  for (const HeroData& hero : StaticTable<StaticUnitData>().heroes) {
    // Heroes of tier R are left out. After sorting, an index in this list is also the index of the
    // card in the strip, as the count of children and the look-up by index below assume.
    if (hero.tier() != Tier::R) strip.push_back(hero.id);
  }
  std::ranges::sort(strip);
  ASSERT_GT(strip.size(), 10u);
  // The first, a middle and the last card. The first and the last cannot reach the middle of the
  // view, so for them the strip must stand at its very start or end.
  for (const int index : {0, static_cast<int>(strip.size()) / 2, static_cast<int>(strip.size()) - 1}) {
    SCOPED_TRACE(ToString(strip[index]));
    // The screen reads the chosen hero from this static member, so it is set before the screen
    // opens.
    LGalleryHero::id = strip[index];
    Play("open ui_gallery_hero\nwait 0.5");
    Node& cards = *World::FindActive<LGalleryHero>()->GetNode().Find("groupCards");
    ScrollView& view = *cards.Get<ScrollView>();
    ASSERT_EQ(cards.ChildCount(), static_cast<int>(strip.size()));
    if (index == 0) {
      EXPECT_EQ(view.Scroll(), 0);
    } else if (index + 1 == cards.ChildCount()) {
      EXPECT_EQ(view.Scroll(), view.MaxScroll());
    } else {
      EXPECT_NEAR(cards.Child(index).Get<Widget>()->ScreenCenter().x, view.ScreenCenter().x, 1);
    }
    // Closes the screen, so that the next round opens it afresh with another card.
    Play("key Back\nwait 0.5");
  }
}

}  // namespace
}  // namespace qm
