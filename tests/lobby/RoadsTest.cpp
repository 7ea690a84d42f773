/*
 * Drives the game through scripted taps and compares the save before and after one confirmed
 * action, the road. Tables of `Road` entries are combined with the three finishes into
 * parameterised tests. In each test `arrange` prepares the save and returns an `Outcome`, the
 * approach script runs, holdings are counted, the control is confirmed and the game is restarted,
 * so the comparison reads what reached storage. Counting comes after the approach, so preparation
 * never shows in the expected change, while the cost of the confirmation does. A last, separate
 * test covers the popup for a risen VIP level.
 */
#include <fstream>

#include "data/UserData.h"
#include "data/gears/StaticGearData.h"
#include "data/gears/UserGear.h"
#include "data/gears/UserGearData.h"
#include "data/heroes/UserHero.h"
#include "data/heroes/UserHeroData.h"
#include "data/items/ItemData.h"
#include "data/items/UserItemData.h"
#include "data/online/DBService.h"
#include "data/profile/UserAdData.h"
#include "data/profile/UserProfileData.h"
#include "data/shop/UserPurchaseData.h"
#include "data/units/HeroData.h"
#include "data/units/StaticUnitData.h"
#include "data/vip/VipData.h"
#include "data/vip/VipUtils.h"
#include "driver/Driver.h"
#include "engine/core/Assets.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Text.h"
#include "foundation/DynamicValue.h"
#include "foundation/enums/GearID.h"
#include "foundation/enums/HeroID.h"
#include "foundation/enums/ItemType.h"
#include "foundation/localize/LocalizeManager.h"
#include "heroes/management/HeroUpgrade.h"
#include "heroes/management/dismissal/Dismissal.h"
#include "heroes/management/gear/GearEnhancement.h"
#include "lobby/bag/BagUtils.h"
#include "lobby/stamina/StaminaOffers.h"
#include "support/FeatureTest.h"

namespace qm {
namespace {

using enum ItemType;
using Holdings = std::map<ItemType, std::int64_t>;

// Each road is taken by taps from the lobby, on a save with stage 510 open and every hero revealed. It is finished in
// three ways, and what the save holds afterwards must be what its rules grant and take, once for each confirmation.

/// What a road should leave behind, and how to reach its confirming control.
struct Outcome {
  // Script run after `arrange` and before the holdings are counted. It has to stop short of
  // paying, or the cost would be missing from the measured difference.
  std::string approach;
  /// What it adds to each item (or takes, below 0), heroes and gears counted as items. Every other stays as it was.
  Holdings change;
  /// The heroes, gear and profile afterwards, as they were saved.
  std::function<void()> check = [] {};
  /// A road that ends in another save, which `check` describes.
  bool replacesSave = false;
  /// What the player does once the road has been confirmed.
  std::string afterwards;
};

// `arrange` is a function because the tables are built apart from any save: its body runs inside
// the test, after the fixture has started a new game.
struct Road {
  // Becomes part of the GoogleTest name through `NameOf`, so it must be unique within its table
  // and hold nothing but letters, digits and underscores.
  std::string name;
  /// Sets the save up for so many confirmations.
  std::function<Outcome(int confirmations)> arrange;
  // A view, so the text must outlive the static tables; the roads here pass string literals.
  std::string_view confirm;
  /// Each tap on the confirming control is one more level or purchase, paid as such.
  bool repeats = false;
};

// The values index `kFinishNames` in `NameOf`, so both lists must keep the same order.
enum class Finish { Plainly, WithADoubleTap, WithBackDuringItsAnimation };

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const Road& road, std::ostream* output) { *output << road.name; }

// Looks the pointer up on each call, so checks that run after the restart read the save that is
// current then.
UserData& Save() { return *GameData::userData; }
UserHeroData& Roster() { return Save().Get<UserHeroData>(); }
std::int64_t Have(ItemType type) { return ItemUtils::GetQuantityHave(type); }
void Hold(ItemType type, std::int64_t quantity) { Save().Get<UserItemData>().SetQuantity(type, quantity); }
void Play(std::string_view script) { Driver().Run(script); }

// A snapshot as one map, so that heroes, fragments and gears are compared by the same rule as
// items. A type missing from the map counts as 0 in `ExpectChanged`.
Holdings Held() {
  Holdings held(Save().Get<UserItemData>().consumables.begin(), Save().Get<UserItemData>().consumables.end());
  // These three are read through `Have` and written over whatever entry the consumables gave.
  for (const ItemType type : {STAMINA, EXP_ACCOUNT, VIP_POINT}) held[type] = Have(type);
  held[HERO] = Count(Save().Get<UserHeroData>().acquiredHeroes);
  // Fragments of all heroes are summed under one type; a check that cares which hero they belong
  // to has to ask the roster.
  held[HERO_FRAGMENTS] = SumOf(Save().Get<UserHeroData>().fragments, [](const auto& entry) { return entry.second; });
  held[GEAR] = Count(Save().Get<UserGearData>().acquiredGears);
  return held;
}

// The level is written straight to the hero, so no gold or experience is taken for it.
std::shared_ptr<UserHero> AddHero(HeroID kind, Rarity rarity, int level) {
  const std::shared_ptr<UserHero> hero = Roster().ReceiveNewHero(kind, rarity, "");
  hero->level = level;
  return hero;
}

/// The first hero of the save.
std::shared_ptr<UserHero> Starter() {
  // The lowest id marks the hero the new game began with, even after others are added. The roster
  // must not be empty, since the result is dereferenced at once.
  return *std::ranges::min_element(Roster().acquiredHeroes, {}, [](const auto& hero) { return hero->id; });
}

// Matches kind and rarity together, so a hero who evolves leaves one list and appears in the next.
UserHeroList Copies(HeroID kind, Rarity rarity) {
  return Filtered(Roster().acquiredHeroes,
                  [=](const auto& hero) { return hero->sourceId == kind && hero->rarity == rarity; });
}

std::shared_ptr<UserGear> AddGear(GearID kind, int level = 0) {
  // The id is asked for before the gear is received, because `Receive` is not used to return it.
  // This relies on the gear being given that same id; swapping the two lines would look up a
  // different one.
  const int id = Save().Get<UserGearData>().GetNewGearId();
  ItemUtils::Receive(RewardData::Gear(kind, level), false, false, "");
  return Save().Get<UserGearData>().GetData(id);
}

// Takes the first weapon in the table whose attribute equals the hero's. The table must contain
// one, as the result is used without a test.
GearID WeaponFor(const UserHero& hero) {
  return FindIf(StaticTable<StaticGearData>().inventory,
                [&](const GearData& gear) {
                  return gear.slot == GearSlotType::Weapon && gear.attribute == hero.sourceData()->attributeType;
                })
      ->id;
}

/// Puts a new weapon on the hero.
int Arm(UserHero& hero) {
  const std::shared_ptr<UserGear> weapon = AddGear(WeaponFor(hero));
  hero.ChangeGear(*weapon);
  // An id is returned instead of the pointer because checks run after the restart and must find
  // the gear in the reloaded save.
  return weapon->id;
}

// Also needs the gear to exist still: a weapon worn by a hero who is spent has to come back unworn
// and not vanish with him.
void ExpectFree(int gear) { EXPECT_EQ(Save().Get<UserGearData>().GetData(gear)->equippedHeroId, UserGear::kNobody); }

// Adds to what is there, so two rewards of one type sum up and a reward can offset a cost already
// entered.
void AddTo(Holdings& change, const std::vector<RewardData>& rewards) {
  for (const RewardData& reward : rewards) change[reward.type] += reward.quantity;
}

std::string TapInBag(ItemType type) {
  // The cell number is worked out from what the bag shows at this moment, so the item must be held
  // before this is called.
  const auto types = Mapped(BagUtils::GetMiscCells(false), [](const auto& cell) { return cell.rwData.type; });
  return Format("tap tabTown\ntap btBag\ntap tabItems\ntap ui_bag/cell{0}", IndexOf(types, type));
}

/// The levels and their costs, refunded when the hero goes.
Holdings RefundOf(const UserHero& hero, int copies = 1, Holdings refund = {}) {
  // Reads what the hero has used so far, so call it before the road resets or spends him. With
  // `copies` 2, an item used 50 times is refunded as 100; entries passed in `refund` are kept.
  for (const RewardData& item : hero.GetUsedResources()) refund[item.type] += copies * item.quantity;
  return refund;
}

/// Gives plenty for levels, and says what going from one level to another takes.
Holdings PayForLevels(int from, int to) {
  // Given before the holdings are counted, so the million does not appear in the change.
  for (const ItemType type : {GOLD, EXP_HERO, DUST}) Hold(type, 1'000'000);
  Holdings cost;
  for (int level = from; level < to; ++level) {
    // Costs are per level left, hence `to` is excluded: going from 1 to 3 sums the costs of
    // leaving 1 and 2. They are subtracted, so the result can serve directly as a change.
    for (const RewardData& item : HeroUpgrade::LevelCost::ToLeave(level).Items()) cost[item.type] -= item.quantity;
  }
  return cost;
}

/// A hero who wears nothing, and a weapon that the taps from the hero's screen put on.
Road PutOnAWeapon(std::string name, std::string taps, std::string_view confirm) {
  // `taps` is appended to the script as it stands, so it is either empty or begins with a newline.
  return {std::move(name),
          [=](int) {
            const auto hero = AddHero(HeroID::Kenji, Rarity::Elite, 60);
            const int gear = AddGear(WeaponFor(*hero))->id;
            // The lambda keeps ids, not the hero or gear themselves, since it runs after the
            // restart. The empty change means that putting the weapon on must neither cost
            // anything nor alter the number of gears.
            return Outcome{"tap tabHeroes\ntap inventory/cell0" + taps, {}, [=, id = hero->id] {
                             EXPECT_EQ(Save().Get<UserGearData>().GetData(gear)->equippedHeroId, id);
                           }};
          },
          confirm};
}

const std::vector<Road>& HeroRoads() {
  static const std::vector<Road> roads{
      {"LevelUp",
       [](int levels) {
         // This road repeats: a double tap arranges for 2 levels, so the costs of leaving 1 and 2
         // are expected and the starter ends at level 3. The other finishes expect level 2.
         return Outcome{"tap tabHeroes\ntap inventory/cell0", PayForLevels(1, 1 + levels),
                        [=] { EXPECT_EQ(Starter()->level, 1 + levels); }};
       },
       "btLevelUp", true},
      {"LevelUpToANewSkill",
       [](int) {
         // The approach already taps `btLevelUp`, yet the cost of leaving level 20 is still
         // expected afterwards: payment belongs to the confirmation in the new skill popup. A
         // double tap there must still give one level.
         Starter()->level = 20;
         return Outcome{"tap tabHeroes\ntap inventory/cell0\ntap btLevelUp", PayForLevels(20, 21),
                        [] { EXPECT_EQ(Starter()->level, 21); }};
       },
       "ui_new_skill/btConfirm"},
      PutOnAWeapon("EquipAutomatically", "", "btAutoEquip"),
      PutOnAWeapon("EquipIntoAnEmptySlot", "\ntap slotWeapon", "cell0/btChange"),
      {"ChangeGear",
       [](int) {
         const auto hero = AddHero(HeroID::Kenji, Rarity::Elite, 60);
         const int worn = Arm(*hero);
         // Same kind of weapon as the worn one, so the ids are what tells them apart in the check.
         const int spare = AddGear(WeaponFor(*hero))->id;
         return Outcome{"tap tabHeroes\ntap inventory/cell0\ntap slotWeapon\ntap btChange", {}, [=, id = hero->id] {
                          EXPECT_EQ(Save().Get<UserGearData>().GetData(spare)->equippedHeroId, id);
                          ExpectFree(worn);
                        }};
       },
       "cell0/btChange"},
      {"TakeAllGearOff",
       [](int) {
         const int gear = Arm(*AddHero(HeroID::Kenji, Rarity::Elite, 60));
         return Outcome{"tap tabHeroes\ntap inventory/cell0", {}, [=] { ExpectFree(gear); }};
       },
       "btUnequip"},
      {"EvolveByHand",
       [](int) {
         Starter()->level = 10;
         AddHero(HeroID::Kenji, Rarity::Rare, 10);
         // Together with the starter this makes three Kenji of rarity Rare at level 10. The armed
         // one shows whether gear is released when its wearer is evolved or consumed.
         const int gear = Arm(*AddHero(HeroID::Kenji, Rarity::Rare, 10));
         return Outcome{
             "tap tabTown\ntap btEvolution\ntap scroller/cell0\ntap scroller/cell1\ntap scroller/cell2\n"
             "tap btEvolve",
             RefundOf(*Starter(), 2, {{HERO, -2}}), [=] {
               ExpectFree(gear);
               EXPECT_EQ(Count(Copies(HeroID::Kenji, Rarity::Rare)), 0);
               ASSERT_EQ(Count(Copies(HeroID::Kenji, Rarity::RarePlus)), 1);
               EXPECT_EQ(Copies(HeroID::Kenji, Rarity::RarePlus).front()->level, 10);
             }};
       },
       "ui_evolution_details/btConfirm"},
      {"EvolveAutomatically",
       [](int) {
         // With the starter there are five Rare copies: three make one RarePlus and two remain.
         // The two Elite copies make one ElitePlus. Seven heroes become four, hence -3, and at
         // level 1 no refund is expected.
         for (int copy = 0; copy < 4; ++copy) AddHero(HeroID::Kenji, Rarity::Rare, 1);
         for (int copy = 0; copy < 2; ++copy) AddHero(HeroID::Kenji, Rarity::Elite, 1);
         // Fixed at Elite, so that finding ElitePlus afterwards shows the evolution raised it.
         Roster().highestRarity = Rarity::Elite;
         return Outcome{"tap tabTown\ntap btEvolution\ntap btAuto", {{HERO, -3}}, [] {
                          EXPECT_EQ(Count(Copies(HeroID::Kenji, Rarity::Rare)), 2);
                          EXPECT_EQ(Count(Copies(HeroID::Kenji, Rarity::RarePlus)), 1);
                          EXPECT_EQ(Count(Copies(HeroID::Kenji, Rarity::Elite)), 0);
                          EXPECT_EQ(Count(Copies(HeroID::Kenji, Rarity::ElitePlus)), 1);
                          EXPECT_EQ(Roster().highestRarity, Rarity::ElitePlus);
                        }};
       },
       "btnYes"},
      {"ResetLevels",
       [](int) {
         Starter()->level = 30;
         const int gear = Arm(*Starter());
         Hold(GEMS, 100);
         // Taken while the starter is still at level 30; after the reset there would be a
         // different amount to read.
         Holdings change = RefundOf(*Starter());
         change[GEMS] = -Dismissal::kResetGems;
         return Outcome{"tap tabTown\ntap btDismissal\ntap reset/cell0\ntap btDismiss", change, [=] {
                          ExpectFree(gear);
                          EXPECT_EQ(Starter()->level, 1);
                        }};
       },
       "btnYes"},
      {"Retire",
       [](int) {
         const auto hero = AddHero(HeroID::Guardman, Rarity::Common, 20);
         const int gear = Arm(*hero);
         Holdings change = RefundOf(*hero, 1, {{HERO, -1}});
         // `+=` matters: the level refund may already hold an entry for this type, and plain
         // assignment would drop it.
         change[DUST] += Dismissal::kRetireDust;
         change[TOKEN_HERO] += Dismissal::kRetireTokens;
         return Outcome{"tap tabTown\ntap btDismissal\ntap tabRetire\ntap btSelectAll\ntap btDismiss", change,
                        [=, kind = hero->sourceId] {
                          ExpectFree(gear);
                          // The road selects everything offered for retirement, so this together
                          // with the expected loss of one hero shows that just the Guardman went.
                          EXPECT_EQ(Count(Copies(kind, Rarity::Common)), 0);
                          EXPECT_EQ(Roster().totalRetire, 1);
                        }};
       },
       "btnYes"},
      {"Reverse",
       [](int) {
         AddHero(HeroID::Kenji, Rarity::Legendary, 30);
         // The two Legendary copies differ in level, and rewards are computed from this one, so
         // `reverse/cell0` must be the level 10 hero.
         const auto spare = AddHero(HeroID::Kenji, Rarity::Legendary, 10);
         const int gear = Arm(*spare);
         const int copies = spare->GetNextEvolutionRequirement()->reverseEliteCopies;
         // Exactly the price of one reversal, leaving no gems behind.
         Hold(GEMS, Dismissal::kReverseGems);
         Holdings change{{GEMS, -Dismissal::kReverseGems}, {HERO, -1}};
         // The lost hero and the rewards go into one map, so any heroes among the rewards are
         // netted against the -1.
         AddTo(change, Dismissal::GetReverseRewards(*spare));
         return Outcome{"tap tabTown\ntap btDismissal\ntap tabReverse\ntap reverse/cell0\ntap btDismiss", change, [=] {
                          ExpectFree(gear);
                          EXPECT_EQ(Count(Copies(HeroID::Kenji, Rarity::Legendary)), 1);
                          EXPECT_EQ(Count(Copies(HeroID::Kenji, Rarity::ElitePlus)), copies);
                        }};
       },
       "btnYes"},
      {"PlaceInTheFountain",
       [](int) {
         // Five heroes at level 40 set the shared level, so the starter at 5 must report 40 once
         // placed.
         for (int copy = 0; copy < 5; ++copy) AddHero(HeroID::Kenji, Rarity::Elite, 40);
         Starter()->level = 5;
         return Outcome{"tap tabTown\ntap btFountain\ntap scroller/cell0", {}, [] {
                          EXPECT_TRUE(Starter()->isSharedLevel);
                          EXPECT_EQ(Starter()->GetLevel(), 40);
                        }};
       },
       "btConfirm"},
      {"TakeOutOfTheFountain",
       [](int) {
         for (int copy = 0; copy < 5; ++copy) AddHero(HeroID::Kenji, Rarity::Elite, 40);
         Starter()->level = 5;
         // Sharing leaves the hero's own `level` field at 5, which is the value `GetLevel` must
         // return to when he is taken out.
         Starter()->ShareLevel(true);
         return Outcome{"tap tabTown\ntap btFountain\ntap scroller/cell0", {}, [] {
                          EXPECT_FALSE(Starter()->isSharedLevel);
                          EXPECT_EQ(Starter()->GetLevel(), 5);
                        }};
       },
       "btnYes"},
      {"BuyAFountainSlot",
       [](int) {
         for (int copy = 0; copy < 5; ++copy) AddHero(HeroID::Kenji, Rarity::Elite, 40);
         // One slot costs 250, so 10 shards are left.
         Hold(TOKEN_MANA_SHARD, 260);
         return Outcome{"tap tabTown\ntap btFountain\ntap scroller/cell3", {{TOKEN_MANA_SHARD, -250}}, [] {
                          EXPECT_EQ(Roster().buyPentagramSlot, 1);
                        }};
       },
       "btnYes"},
  };
  return roads;
}

const std::vector<Road>& GearRoads() {
  static const std::vector<Road> roads{
      {"Enhance",
       [](int) {
         const auto gear = AddGear(GearID::STR_MYTHIC_WEAPON, 11);
         const int tokenExp = TruncateToInt(StaticTable<StaticItemData>().GetData(GEAR_MATERIAL_RARE)->value);
         // Integer division rounds down, so one token is added to be sure of reaching level 13. If
         // 250 experience were missing at 100 a token, this gives 2 + 1 = 3.
         const int tokens = (gear->gearData()->rarityData()->GetExpOfLevel(13) - gear->exp) / tokenExp + 1;
         // Widened before multiplying so that the product is computed in 64 bits. Gold is charged
         // for the full experience of the tokens, including any beyond the level's need.
         const std::int64_t gold = std::int64_t{tokens} * tokenExp * GearEnhancement::COST_GOLD_PER_EXP;
         Hold(GEAR_MATERIAL_RARE, tokens);
         // Enough for two enhancements, so a second charge could go through and would show up as a
         // wrong change.
         Hold(GOLD, 2 * gold);
         return Outcome{
             "tap tabTown\ntap btBag\ntap tabGears\ntap ui_bag/cell0\ntap btEnhance\ntap scroller/cell0\n"
             "tap btMax\ntap btConfirm",
             {{GEAR_MATERIAL_RARE, -tokens}, {GOLD, -gold}},
             [id = gear->id] {
               EXPECT_EQ(Save().Get<UserGearData>().GetData(id)->GetLevel(), 13);
               // The gear jumps from 11 to 13, and level 12, passed on the way, must still be
               // counted once.
               EXPECT_EQ(Save().Get<UserGearData>().GetObtainLevel(12), 1);
             }};
       },
       "ui_gear_enhance/btEnhance"},
      {"SellAGear",
       [](int) {
         // The price is copied out before the sale removes the gear.
         const int price = AddGear(GearID::STR_COMMON_HEAD)->gearData()->rarityData()->sellPrice;
         return Outcome{"tap tabTown\ntap btBag\ntap tabGears\ntap ui_bag/cell0\ntap btSell",
                        {{GOLD, price}, {GEAR, -1}},
                        [] { EXPECT_TRUE(Save().Get<UserGearData>().acquiredGears.empty()); }};
       },
       "btnYes"},
      {"SellGearsInBulk",
       [](int) {
         AddGear(GearID::STR_COMMON_HEAD);
         // Both gears are common and the price belongs to the rarity, so one price serves for
         // both: 2 * `price`.
         const int price = AddGear(GearID::STR_COMMON_BODY)->gearData()->rarityData()->sellPrice;
         return Outcome{"tap tabTown\ntap btBag\ntap tabGears\ntap btMultiSell\ntap btConfirm",
                        {{GOLD, 2 * price}, {GEAR, -2}},
                        [] { EXPECT_TRUE(Save().Get<UserGearData>().acquiredGears.empty()); }};
       },
       "btnYes"},
  };
  return roads;
}

/// A bag item that pays in items.
Road UseFromTheBag(ItemType type, int held) {
  // The item's name doubles as the test name, so a type can appear once in the table.
  return {ToString(type),
          [=](int) {
            // Comes first because `TapInBag` looks for the item's cell among what is held.
            Hold(type, held);
            Holdings change{{type, -held}};
            // One confirmation uses the whole stack: with 2 stamina packs held, both go and the
            // rewards for 2 are expected. A double tap must not pay them again.
            AddTo(change, StaticTable<StaticItemData>().GetData(type)->GetUseRewards(held));
            return Outcome{TapInBag(type), change};
          },
          "btUse"};
}

/// A bag item that recruits heroes.
Road RecruitFromTheBag(ItemType type, int held, int heroes) {
  return {ToString(type),
          [=](int) {
            Hold(type, held);
            // Payment is for whole recruits, so a remainder stays in the bag. The heroes are
            // checked by number alone, as their kinds are not fixed here.
            return Outcome{TapInBag(type), {{type, -heroes * BagUtils::GetCostOfUse(type)}, {HERO, heroes}}};
          },
          "btUse"};
}

/// A bag item that leads to the screen where it is spent, and spends nothing on the way.
Road SpendElsewhere(ItemType type) {
  return {ToString(type),
          [=](int) {
            // The same five heroes that the fountain roads set up.
            for (int copy = 0; copy < 5; ++copy) AddHero(HeroID::Kenji, Rarity::Elite, 40);
            Hold(type, 10);
            // No change is listed, so the ten held and all other counted holdings must be just as
            // they were.
            return Outcome{TapInBag(type)};
          },
          "btUse"};
}

const std::vector<Road>& BagRoads() {
  static const std::vector<Road> roads{
      UseFromTheBag(STAMINA_PACK, 2),
      UseFromTheBag(TIME_MACHINE_GOLD_2, 3),
      UseFromTheBag(TIME_MACHINE_GOLD_8, 1),
      UseFromTheBag(TIME_MACHINE_EXP_HERO_2, 1),
      UseFromTheBag(TIME_MACHINE_EXP_HERO_8, 1),
      UseFromTheBag(TIME_MACHINE_DUST_2, 2),
      UseFromTheBag(TIME_MACHINE_DUST_8, 1),
      RecruitFromTheBag(HERO_SOULSTONE_RARE, 60, 1),
      RecruitFromTheBag(HERO_SOULSTONE_ELITE, 130, 2),
      RecruitFromTheBag(CARD_RANDOM_SR_BEAST, 3, 3),
      RecruitFromTheBag(CARD_RANDOM_SSR_HUMAN, 2, 2),
      SpendElsewhere(SCROLL_SUMMON_NORMAL),
      SpendElsewhere(SCROLL_SUMMON_FACTION),
      SpendElsewhere(TOKEN_MANA_SHARD),
      SpendElsewhere(TICKET_SPIN_NORMAL),
      SpendElsewhere(TICKET_SPIN_GOLDEN),
      SpendElsewhere(TOKEN_HERO),
      SpendElsewhere(TOKEN_ARENA),
      SpendElsewhere(TOKEN_MAZE),
      {"HERO_FRAGMENTS",
       [](int) {
         Roster().ReceiveFragments(HeroID::Bella, 130);
         // Two heroes at 60 fragments each take 120 of the 130, leaving 10 for Bella. The recruits
         // may be Rare or Elite, so the check adds both counts.
         return Outcome{
             TapInBag(HERO_FRAGMENTS), {{HERO_FRAGMENTS, -120}, {HERO, 2}}, [] {
               EXPECT_EQ(Roster().GetQuantityFragmentHave(HeroID::Bella), 10);
               EXPECT_EQ(Count(Copies(HeroID::Bella, Rarity::Rare)) + Count(Copies(HeroID::Bella, Rarity::Elite)), 2);
             }};
       },
       "btUse"},
      {"CARD_RANDOM_SSR_SELECT_FACTION",
       [](int) {
         Hold(CARD_RANDOM_SSR_SELECT_FACTION, 2);
         const auto& pool =
             static_cast<const ItemChoiceData*>(StaticTable<StaticItemData>().GetData(CARD_RANDOM_SSR_SELECT_FACTION))
                 ->GetPoolRewards();
         Holdings change{{CARD_RANDOM_SSR_SELECT_FACTION, -2}};
         // The approach adds one of `cell0` and one of `cell1`, which must stand in the order of
         // the pool. Two picks use up the two cards.
         AddTo(change, {pool[0], pool[1]});
         // This `btUse` opens the choice and spends nothing; the confirming button has the same
         // name, so its path includes `ui_item_choice`.
         return Outcome{TapInBag(CARD_RANDOM_SSR_SELECT_FACTION) + "\ntap btUse\ntap cell0/btAdd\ntap cell1/btAdd",
                        change};
       },
       "ui_item_choice/btUse"},
  };
  return roads;
}

/// Takes all stamina away; the campaign's battle then leads to the stamina popup.
std::string RunOutOfStamina() {
  Hold(STAMINA, 0);
  return "tap tabCampaign\ntap btBattle\ntap ui_prepare_battle/cell0\ntap ui_prepare_battle/btBattle";
}

const std::vector<Road>& ProfileRoads() {
  static const std::vector<Road> roads{
      {"UseStaminaPacks",
       [](int) {
         // All three packs go in one confirmation, so stamina rises from 0 by three times the
         // value of a pack.
         Hold(STAMINA_PACK, 3);
         const auto value = static_cast<std::int64_t>(StaticTable<StaticItemData>().GetData(STAMINA_PACK)->value);
         return Outcome{RunOutOfStamina(), {{STAMINA_PACK, -3}, {STAMINA, 3 * value}}};
       },
       "btUsePack"},
      {"BuyStaminaWithGems",
       [](int purchases) {
         Hold(GEMS, 1000);
         Holdings change{{STAMINA, 60 * purchases}, {GEMS, 0}};
         // The price climbs by 50: the first purchase costs 100 gems and a second would cost 150.
         // As the road leaves `repeats` false, `purchases` is 1, and 100 gems are expected to go
         // for 60 stamina.
         for (int purchase = 0; purchase < purchases; ++purchase) change[GEMS] -= 100 + 50 * purchase;
         return Outcome{RunOutOfStamina(), change,
                        [=] { EXPECT_EQ(Save().Get<UserPurchaseData>().dailyBuyStamina, purchases); }};
       },
       "btSpendGems"},
      {"WatchAnAdForStamina",
       [](int) {
         // Named fields let `replacesSave` keep its default while `afterwards` is set. The ad must
         // be waited for and continued before the game restarts.
         return Outcome{.approach = RunOutOfStamina(),
                        .change = {{STAMINA, StaminaOffers::STAMINA_WATCH_AD}},
                        .check = [] { EXPECT_EQ(Save().Get<UserAdData>().dailyAdStamina, 1); },
                        .afterwards = "until btAdContinue\ntap btAdContinue"};
       },
       "btWatchAd"},
      {"NameFirstForFree",
       [](int) {
         return Outcome{"tap btChangeName\ntap inputFieldName\ntype \"Wren\"", {}, [] {
                          EXPECT_EQ(Save().Get<UserProfileData>().userName, "Wren");
                          EXPECT_EQ(Save().Get<UserProfileData>().nameChanges, 1);
                        }};
       },
       "btFree"},
      {"NameAgainForCrystals",
       [](int) {
         // Uses up the first, free naming, so the next one is paid for: 60 of 100 crystals go and
         // `nameChanges` reaches 2.
         Save().Get<UserProfileData>().SetName("Quill");
         Hold(CRYSTAL, 100);
         return Outcome{"tap tabTown\ntap btSettings\ntap ui_settings/btChangeName\ntap inputFieldName\ntype \"Wren\"",
                        {{CRYSTAL, -60}},
                        [] {
                          EXPECT_EQ(Save().Get<UserProfileData>().userName, "Wren");
                          EXPECT_EQ(Save().Get<UserProfileData>().nameChanges, 2);
                        }};
       },
       "btBuyTicket"},
      {"ChangeLanguage",
       [](int) {
         // Static, so the folder outlives this function: the overlay is still needed when the
         // language is chosen and after the restart. The three finishes share it.
         static const TemporaryFolder content;
         const std::filesystem::path tables = content.Path() / LocalizeManager::PATH_LOCALIZE_FILES;
         std::filesystem::create_directories(tables);
         // The stream is a temporary and closes at the end of this statement, so the file is
         // complete before the overlay is added.
         std::ofstream(tables / LocalizeManager::FileName(LanguageID::French)) << R"({"Settings": "Options"})";
         Assets::AddOverlay(content.Path());
         return Outcome{"tap tabTown\ntap btSettings\ntap btLanguage\ntap French", {}, [] {
                          EXPECT_EQ(LocalizeManager::curLanguage(), LanguageID::French);
                        }};
       },
       "btConfirm"},
      {"ChooseAnAvatar",
       [](int) {
         // The avatar is noted before the taps, as the check runs when the old value is gone.
         return Outcome{"tap avatar\ntap cell2", {}, [before = Save().Get<UserProfileData>().avatarId] {
                          EXPECT_NE(Save().Get<UserProfileData>().avatarId, before);
                        }};
       },
       "btConfirm"},
  };
  return roads;
}

// Ends with name and password typed but nothing submitted, so a road can go on to either creating
// an account or signing in.
constexpr std::string_view kSignInSheet =
    "tap tabTown\ntap btSettings\ntap btLoginFacebook\ntap inputAccountName\ntype \"wanderer\"\ntap inputPassword\n"
    "type \"long enough\"";

const std::vector<Road>& AccountRoads() {
  static const std::vector<Road> roads{
      {"SignIn",
       [](int) {
         return Outcome{std::string(kSignInSheet), {}, [] { EXPECT_TRUE(DBService::Instance().isLoggedIn()); }};
       },
       "btCreateAccount"},
      {"SignOut",
       [](int) {
         // Signs in and closes the settings while arranging. The town tab is then already open, so
         // the approach starts at `btSettings`.
         Play(Format("{0}\ntap btCreateAccount\ntap ui_create_name/btConfirm\nuntil btLogout\ntap btClose",
                     kSignInSheet));
         return Outcome{"tap btSettings\ntap btLogout",
                        {},
                        [] {
                          EXPECT_FALSE(DBService::Instance().isLoggedIn());
                          EXPECT_TRUE(Roster().acquiredHeroes.empty());
                          // Signing out must leave a fresh save with the configured starting
                          // amounts, which is why the comparison with the earlier holdings is
                          // skipped.
                          EXPECT_EQ(Have(GOLD), GameConfig::Instance().gold);
                          EXPECT_EQ(Have(GEMS), GameConfig::Instance().gems);
                        },
                        true};
       },
       "btnYes"},
      {"SignInToAnAccountWithASave",
       [](int) {
         // A recognisable amount, set before the account is created so that it goes into the
         // account's save.
         Hold(GOLD, 777'777);
         // After signing out, a new game is started on the device, so that two different saves
         // exist when the player signs in again. Confirming must bring back the one with 777,777
         // gold.
         Play(
             Format("{0}\ntap btCreateAccount\ntap ui_create_name/btConfirm\nuntil btLogout\ntap btLogout\n"
                    "tap btnYes\nuntil btTapToPlay 20\nnewgame\nstage 510",
                    kSignInSheet));
         return Outcome{Format("{0}\ntap btSignIn\nuntil btnYes", kSignInSheet),
                        {},
                        [] {
                          EXPECT_TRUE(DBService::Instance().isLoggedIn());
                          EXPECT_EQ(Have(GOLD), 777'777);
                        },
                        true};
       },
       "btnYes"},
  };
  return roads;
}

class RoadsTest : public FeatureTest, public testing::WithParamInterface<std::tuple<Road, Finish>> {
 protected:
  // The script has to run before the loop, because the heroes are revealed in the roster of the
  // save that `newgame` creates.
  RoadsTest() {
    RestartUnloaded();
    Play("newgame\nstage 510");
    for (const HeroData& hero : StaticTable<StaticUnitData>().heroes) Roster().RevealHero(hero.id, false);
  }

  /// Taps the confirming control as the finish says, and lets whatever it started play out.
  static void Confirm(const Road& road, const Outcome& outcome, Finish finish) {
    Play(Format(finish == Finish::WithADoubleTap ? "doubletap {0}" : "tap {0}", road.confirm));
    // The first Back comes right after the tap and the second 0.3 later, while the result is still
    // being shown. Neither may undo the action or repeat it.
    if (finish == Finish::WithBackDuringItsAnimation) Play("key Back\nwait 0.3\nkey Back");
    Play(outcome.afterwards);
    Play("wait 3");
  }

  // `change` is taken by value because `change[type]` inserts a 0 for types it does not list,
  // which is what makes them expected to stay the same.
  static void ExpectChanged(const Holdings& before, Holdings change) {
    Holdings after = Held();
    // An item that was held and has since left the map is put back as 0, so its loss is compared
    // too and not passed over.
    for (const auto& [type, quantity] : before) after.try_emplace(type, 0);
    for (const auto& [type, quantity] : after) {
      EXPECT_EQ(quantity, (before.contains(type) ? before.at(type) : 0) + change[type]) << ToString(type);
    }
  }
};

TEST_P(RoadsTest, GrantsAndTakesWhatItsRulesSayOnce) {
  const auto& [road, finish] = GetParam();
  // Two taps count as two on a repeating road alone: `LevelUp` gets 2, while `Retire` gets 1 and
  // must ignore the second tap.
  const int confirmations = finish == Finish::WithADoubleTap && road.repeats ? 2 : 1;
  const Outcome outcome = road.arrange(confirmations);
  Play(outcome.approach);
  // Must stand between the approach and the confirmation: earlier it would include what `arrange`
  // gives, later it would miss the cost.
  const Holdings before = Held();
  Confirm(road, outcome, finish);
  // Reloads the game, so a change that was shown but not saved fails the test. Pointers into the
  // old save must not be used from here on.
  Restart();
  if (!outcome.replacesSave) ExpectChanged(before, outcome.change);
  outcome.check();
}

std::string NameOf(const testing::TestParamInfo<std::tuple<Road, Finish>>& info) {
  // In the order of `Finish`, whose value is the index. A full name reads like
  // `LevelUp_WithADoubleTap`.
  constexpr std::array kFinishNames{"Plainly", "WithADoubleTap", "WithBackDuringItsAnimation"};
  return Format("{0}_{1}", std::get<Road>(info.param).name, kFinishNames[ToInt(std::get<Finish>(info.param))]);
}

const auto kFinishes = testing::Values(Finish::Plainly, Finish::WithADoubleTap, Finish::WithBackDuringItsAnimation);

// Each table is multiplied by the finishes: the three gear roads, for example, make nine tests.
// The prefix keeps the groups apart and allows one to be run by filter.
INSTANTIATE_TEST_SUITE_P(Heroes, RoadsTest, testing::Combine(testing::ValuesIn(HeroRoads()), kFinishes), NameOf);
INSTANTIATE_TEST_SUITE_P(Gear, RoadsTest, testing::Combine(testing::ValuesIn(GearRoads()), kFinishes), NameOf);
INSTANTIATE_TEST_SUITE_P(Bag, RoadsTest, testing::Combine(testing::ValuesIn(BagRoads()), kFinishes), NameOf);
INSTANTIATE_TEST_SUITE_P(Profile, RoadsTest, testing::Combine(testing::ValuesIn(ProfileRoads()), kFinishes), NameOf);
INSTANTIATE_TEST_SUITE_P(Account, RoadsTest, testing::Combine(testing::ValuesIn(AccountRoads()), kFinishes), NameOf);

// Starts from the same stage as `RoadsTest` but takes no parameters and reveals no heroes.
class PopupsAfterARoadTest : public FeatureTest {
 protected:
  PopupsAfterARoadTest() {
    RestartUnloaded();
    Play("newgame\nstage 510");
  }
};

TEST_F(PopupsAfterARoadTest, AGrantAndItsCostShowTheRisenVipLevelOnce) {
  // Exactly the points where level 2 begins. They are written directly, with no reward involved,
  // so the popup is left to the use of the pack below.
  Save().Get<UserProfileData>().vipPoints = VipUtils::GetVipData(2)->point;
  // The last level shown is 0, so the rise covers two levels and must appear as one popup from 0
  // to 2.
  DynamicValue::lastVipLevel = 0;
  // Needed before `TapInBag`, which looks for the pack's cell.
  Hold(STAMINA_PACK, 1);
  // The new level waits until the rewards are closed.
  Play(TapInBag(STAMINA_PACK) +
       "\ntap btUse\nuntil reward/btBackground\ntap reward/btBackground\nuntil ui_vip_level_up");
  // Gives the popup a moment after it appears before its texts are read.
  RunFor(1);
  EXPECT_EQ(static_cast<Text*>(Interface::Find("vipPrev/txVip"))->GetText(), "0");
  EXPECT_EQ(static_cast<Text*>(Interface::Find("vipCurrent/txVip"))->GetText(), "2");
}

}  // namespace
}  // namespace qm
