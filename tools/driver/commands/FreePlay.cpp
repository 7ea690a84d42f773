// A free player's first weeks, played on the real rules and battles, for tuning the economy. See docs/economy.md.
//
// The player plays two sessions a day, twelve hours apart, of half an hour each, counted as the game's clock runs
// in battle (at double speed once the campaign allows it) plus a fixed cost for each thing done in the menus. A session
// goes like this:
//   1. collect the idle chest;
//   2. raise the team: use soulstones, summon with every scroll and every 2,700 gems, let copies fuse, evolve the five
//      strongest heroes with the weakest food that fits, level them evenly with all the gold and experience there is,
//      and have them put on their best gear;
//   3. fight the next stage on auto with the five strongest, raising the team after each battle, until the time is
//      up or the same stage is lost twice in a row;
//   4. collect the finished quests, the guide quest, the quest chests and the achievements, and the idle chest again.
// It watches no ads and pays nothing.

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <ostream>

#include "app/Game.h"
#include "app/Login.h"
#include "battle/play/BaseMode.h"
#include "battle/play/GameController.h"
#include "battle/play/prepare/LineUp.h"
#include "data/GameData.h"
#include "data/achievements/UserAchievementData.h"
#include "data/campaign/CampaignUtils.h"
#include "data/campaign/StaticCampaignData.h"
#include "data/campaign/UserCampaignData.h"
#include "data/heroes/HeroRoster.h"
#include "data/heroes/UserHero.h"
#include "data/items/ItemUtils.h"
#include "data/online/HeroDataModel.h"
#include "data/profile/TutorialMarks.h"
#include "data/profile/UserSettingData.h"
#include "data/quests/GuideQuestData.h"
#include "data/quests/UserQuestData.h"
#include "data/shop/SummonUtils.h"
#include "data/stats/TeamData.h"
#include "data/units/HeroData.h"
#include "data/units/RarityData.h"
#include "driver/Driver.h"
#include "engine/core/Lists.h"
#include "engine/scene/World.h"
#include "features/progression/idle/IdleRewards.h"
#include "foundation/DynamicValue.h"
#include "foundation/EventDispatcher.h"
#include "foundation/EventID.h"
#include "foundation/StaticValue.h"
#include "foundation/enums/GameMode.h"
#include "foundation/enums/HeroID.h"
#include "heroes/management/HeroUpgrade.h"
#include "heroes/management/dismissal/Dismissal.h"
#include "heroes/management/evolution/Evolution.h"
#include "lobby/bag/BagUtils.h"
#include "platform/Clock.h"

namespace qm {
namespace {

constexpr double kSessionSeconds = 30 * 60;
constexpr double kHoursBetweenSessions = 12;
/// A tap on a menu, with the look at what it shows.
constexpr double kSecondsPerAction = 5;
/// From the lobby through the line-up to the fight, and from the result back.
constexpr double kSecondsAroundBattle = 20;
constexpr int kTeamSize = 5;
constexpr int kLossesBeforeRest = 2;
/// Longer than any battle, intro and result included.
constexpr float kBattlePatience = 400;
constexpr float kSceneSeconds = 1;

UserCampaignData& Campaign() { return SavePart<UserCampaignData>(); }
int64_t Have(ItemType type) { return ItemUtils::GetQuantityHave(type); }
DateTime Now() { return Service<Clock>().UtcNow(); }

std::string Abbreviated(int64_t amount) {
  if (amount >= 10'000'000) return Format("{0}M", amount / 1'000'000);
  if (amount >= 10'000) return Format("{0}k", amount / 1'000);
  return std::to_string(amount);
}

class FreePlayer {
 public:
  FreePlayer(Driver& driver, HeroID starter, bool isVerbose) : driver(driver), starter(starter), isVerbose(isVerbose) {}

  void Begin() {
    if (World::SceneName().empty()) Game::Current().Launch();
    driver.Run("until btTapToPlay 60", "freeplay");
    HeroRoster::RevealHero(starter, false);
    Login::StartWithHero(starter);
    for (TutorialType type : EnumValues<TutorialType>()) {
      if (type != TutorialType::None) TutorialMarks::SetCompleteTutorial(type);
    }
    SavePart<UserSettingData>().autoSkill = true;
    driver.Run("tap btTapToPlay", "freeplay");
    driver.Wait(kSceneSeconds);
  }

  void PlayDay(int day) {
    const DateTime dayStart = Now();
    for (int session = 0; session < 2; ++session) {
      const DateTime start = dayStart.AddHours(kHoursBetweenSessions * session);
      if (Now() < start) SkipTo(start);
      PlaySession();
    }
    PrintDay(day);
    SkipTo(dayStart.AddHours(24));
  }

  void PrintSummary() const {
    const int reached = FirstDayAt(kCheckedStage);
    driver.output << Format("stage {0} reached on day {1}; ", CampaignUtils::GetStageNameId(kCheckedStage),
                            reached > 0 ? std::to_string(reached) : "-");
    const auto [stage, days] = LongestStay(reached > 0 ? kCheckedStage : Campaign().stageId);
    driver.output << Format("longest stay before it {0} days, at {1}; losses on 1-1 to 1-3: {2}\n", days,
                            CampaignUtils::GetStageNameId(stage), firstLosses);
  }

 private:
  static constexpr int kCheckedStage = 501;

  void PlaySession() {
    sessionEnd = Now() + TimeSpan::FromSeconds(kSessionSeconds);
    CollectIdle();
    RaiseTeam();
    int losses = 0;
    while (Now() < sessionEnd && losses < kLossesBeforeRest && !CampaignUtils::IsCompletedAllMaps()) {
      losses = FightNextStage() ? 0 : losses + 1;
      RaiseTeam();
    }
    CollectQuests();
    CollectIdle();
  }

  /// As the device sleeps until then.
  void SkipTo(DateTime instant) {
    const TimeSpan span = instant - Now();
    if (span.TotalSeconds() > 0) Game::Current().SkipTime(span);
    driver.Wait(kSceneSeconds);  // The game looks at its clock once a second.
  }

  /// The time that the menus take, which the battles do not count.
  static void Spend(double seconds) { Game::Current().SkipTime(TimeSpan::FromSeconds(seconds)); }
  static void Act(int actions = 1) { Spend(kSecondsPerAction * actions); }

  // The menus.

  void CollectIdle() {
    if (!Campaign().canReceiveAfkRewards) return;
    const int minutes = static_cast<int>(Campaign().GetAfkTimeInSeconds() / 60);
    if (minutes <= 0) return;
    std::vector<RewardData> rewards = CampaignUtils::GetIdleRewards(minutes);
    Campaign().ClaimAfkRewards();
    IdleRewards::Claim(std::move(rewards));
    Act(2);
  }

  void CollectQuests() {
    QuestProgression& daily = SavePart<UserQuestData>().daily;
    for (const auto& quest : daily.quests) {
      if (daily.CollectQuest(quest->id)) Act();
    }
    for (int chest = 0; chest < Count(StaticTable<StaticDailyQuestData>().chestRewards); ++chest) {
      if (daily.CollectChest(chest)) Act();
    }
    while (GuideQuestChain::CollectCurrent()) Act();
    UserAchievementData& achievements = SavePart<UserAchievementData>();
    for (const UserAchievement& achievement : achievements.GetSorted()) {
      while (achievements.Collect(achievement.id)) Act();
    }
  }

  void RaiseTeam() {
    UseSoulstones();
    Summon();
    if (!Evolution::AutoFuse().empty()) Act(2);
    for (const auto& hero : Strongest()) Evolve(*hero);
    LevelUp(Strongest());
    for (const auto& hero : Strongest()) {
      if (HeroUpgrade::AutoEquip(*hero)) Act();
    }
  }

  void UseSoulstones() {
    for (const ItemType stone : {ItemType::HERO_SOULSTONE_RARE, ItemType::HERO_SOULSTONE_ELITE}) {
      const int uses = static_cast<int>(Have(stone) / BagUtils::GetCostOfUse(stone));
      if (uses <= 0 || !MakeRoom(uses)) continue;
      BagUtils::Use({stone, Have(stone)}, uses);
      Act(2);
    }
  }

  void Summon() {
    // One summon a day, if need be with gems, for the points of the daily quest.
    const auto& quest = SavePart<UserQuestData>().daily.GetData(QuestID::SummonHero);
    if (quest && !quest->IsReady() && !quest->isClaimed) SummonNormal(1);
    while (true) {
      const int64_t scrolls = Have(ItemType::SCROLL_SUMMON_NORMAL);
      const bool isTenfold =
          scrolls >= SummonUtils::kTenfold || Have(ItemType::GEMS) >= SummonUtils::COST_GEM_SUMMON_REGULAR_X10;
      const int times = isTenfold ? SummonUtils::kTenfold : scrolls > 0 ? 1 : 0;
      if (times == 0 || !SummonNormal(times)) return;
    }
  }

  /// As the tavern's normal banner does it. False if there is no room or the player cannot pay.
  bool SummonNormal(int times) {
    if (!MakeRoom(times) || !SummonUtils::PayNormalSummon(times)) return false;
    SummonUtils::GrantHeroes(SummonUtils::SummonNormal(times));
    SummonUtils::CountSummons(times, SummonType::Normal);
    Act(2);
    return true;
  }

  /// Retires the weakest Common heroes outside the team until so many more fit; false if they do not.
  bool MakeRoom(int heroes) {
    const int excess = Count(HeroRoster::GetOwnHeroes()) + heroes - HeroRoster::GetSlotCapacity();
    if (excess <= 0) return true;
    UserHeroList spare = Filtered(Spare(), [](const auto& hero) { return hero->rarity == Rarity::Common; });
    if (Count(spare) < excess) return false;
    spare.resize(excess);
    Dismissal::Retire(spare);
    Act(2);
    return true;
  }

  void Evolve(UserHero& hero) {
    while (hero.IsReadyToEvolve()) {
      UserHeroList food = Filtered(Spare(), [&](const auto& other) { return other->CanBeFood(hero.id); });
      const int needed = hero.GetNextEvolutionRequirement()->quantity;
      if (Count(food) < needed) return;
      food.resize(needed);
      Evolution::Evolve(hero, food);
      Act(needed + 1);
    }
  }

  /// The lowest first, a level at a time, so that the team rises evenly and passes its level gates.
  void LevelUp(UserHeroList team) {
    int levels = 0;
    while (true) {
      SortBy(team, [](const auto& hero) { return hero->level; });
      const auto* next = FindIf(team, [](const auto& hero) {
        return !HeroUpgrade::IsAtLevelCap(*hero) && !HeroUpgrade::GetClosedGate(*hero) &&
               HeroUpgrade::LevelCost::ToLeave(hero->level).IsAffordable();
      });
      if (!next) break;
      HeroUpgrade::LevelUp(**next);
      ++levels;
    }
    if (levels > 0) Act(std::min(levels, 2 * kTeamSize));
  }

  /// The five strongest of different kinds, those who fight at close range first. A rarer hero, who can rise further,
  /// comes before a stronger one.
  static UserHeroList Strongest() {
    UserHeroList ranked = HeroUpgrade::Ranked(HeroRoster::GetOwnHeroes(), false);
    SortByDescending(ranked, [](const auto& hero) { return std::pair(hero->rarity, hero->GetCombatPower()); });
    UserHeroList team;
    for (const auto& hero : ranked) {
      const auto sameKind = [&](const auto& member) { return member->sourceId == hero->sourceId; };
      if (Count(team) < kTeamSize && !AnyOf(team, sameKind)) team.push_back(hero);
    }
    SortBy(team, [](const auto& hero) { return hero->sourceData()->baseStats.attackRange; });
    return team;
  }

  /// The heroes outside the team, weakest first.
  static UserHeroList Spare() {
    const UserHeroList team = Strongest();
    UserHeroList spare = Filtered(HeroRoster::GetOwnHeroes(), [&](const auto& hero) { return !Contains(team, hero); });
    SortBy(spare, [](const auto& hero) { return std::pair(hero->level, hero->GetCombatPower()); });
    return spare;
  }

  // The battle.

  bool FightNextStage() {
    if (Campaign().isPassedStage) {
      Campaign().NextMap();
      Act();
    }
    const int stageId = Campaign().stageId;
    Enter(stageId);
    const DateTime start = Now();
    driver.WaitUntil([] { return CurrentMode().isEndMode; }, kBattlePatience);
    const bool isWin = CurrentMode().isEndMode && CurrentMode().isTeamAWin;
    driver.Wait(kSceneSeconds);  // The rewards are paid.
    battleSeconds += (Now() - start).TotalSeconds();
    ++battles;
    if (isVerbose) {
      driver.output << Format("  {0} {1} in {2} s\n", CampaignUtils::GetStageNameId(stageId), isWin ? "won" : "lost",
                              CurrentMode().battleTimer);
    }
    Spend(kSecondsAroundBattle);
    if (!isWin && stageId <= CampaignUtils::TUTORIAL_STAGE_UPGRADE_HEROES) ++firstLosses;
    if (isWin) stageDays.emplace(CampaignUtils::GetNextStageId(stageId), currentDay);
    return isWin;
  }

  /// As the line-up's battle button does it.
  void Enter(int stageId) {
    SavePart<UserSettingData>().speedX2 = stageId >= CampaignUtils::STAGE_UNLOCK_SPEED_X2;
    LineUp lineUp(GameMode::Campaign, LineUp::AdventureSlotCount(GameMode::Campaign, stageId));
    for (int slot = 0; slot < TeamData::kSlotCount; ++slot) lineUp.Remove(slot);
    for (const auto& hero : Strongest()) lineUp.Add(hero->id);
    lineUp.Save();
    DynamicValue::gameMode = GameMode::Campaign;
    DynamicValue::campaignMode = CampaignMode::Standard;
    DynamicValue::lastPlayedCampaignStage = stageId;
    DynamicValue::staminaConsume = CampaignMapData::STAMINA_REQUIRE_STAGE_NORMAL;
    DynamicValue::teamA = std::make_shared<TeamData>(lineUp.GetTeamData());
    Campaign().Play();
    World::LoadScene(StaticValue::SCENE_GAME);
    driver.Step();
    const auto hasBegun = [] { return GameController::Exists() && GameController::Instance().mode; };
    if (!driver.WaitUntil(hasBegun, kSceneSeconds)) throw StepError("the battle did not begin");
    PostEvent(EventID::BeginBattle, GameMode::Campaign);
  }

  // The record.

  void PrintDay(int day) {
    currentDay = day + 1;
    const UserHeroList team = Strongest();
    float power = 0;
    for (const auto& hero : team) power += hero->GetCombatPower();
    const auto [lowest, highest] = std::ranges::minmax(Mapped(team, [](const auto& hero) { return hero->level; }));
    const int stageId =
        Campaign().isPassedStage ? CampaignUtils::GetNextStageId(Campaign().stageId) : Campaign().stageId;
    driver.output << fmt::format(
        "day {:>2}  stage {:>5}  power {:>5}  levels {:>3}-{:<3}  heroes {:>3}  gold {:>5}  exp {:>5}  dust {:>5}  "
        "gems {:>5}  battles {:>2} ({:.0f} min)\n",
        day, CampaignUtils::GetStageNameId(stageId), Abbreviated(static_cast<int64_t>(power)), lowest, highest,
        Count(HeroRoster::GetOwnHeroes()), Abbreviated(Have(ItemType::GOLD)), Abbreviated(Have(ItemType::EXP_HERO)),
        Abbreviated(Have(ItemType::DUST)), Have(ItemType::GEMS), battles, battleSeconds / 60);
    battles = 0;
    battleSeconds = 0;
  }

  int FirstDayAt(int stageId) const {
    const auto found = stageDays.find(stageId);
    return found == stageDays.end() ? 0 : found->second;
  }

  /// The stage before `until` that held the player for the most days, and how many.
  std::pair<int, int> LongestStay(int until) const {
    std::pair<int, int> longest{CampaignUtils::DEFAULT_CAMPAIGN_STAGE_ID, 0};
    int previousDay = 1;
    for (const auto& [stageId, day] : stageDays) {
      if (stageId > until) break;
      const int stay = day - previousDay;
      if (stay > longest.second) longest = {CampaignUtils::GetPreviousStageId(stageId), stay};
      previousDay = day;
    }
    return longest;
  }

  Driver& driver;
  HeroID starter;
  bool isVerbose;
  DateTime sessionEnd;
  int currentDay = 1;
  int battles = 0;
  double battleSeconds = 0;
  int firstLosses = 0;
  /// The day on which each stage was first open to play.
  std::map<int, int> stageDays;
};

void FreePlay(Driver& driver, const Arguments& arguments) {
  const HeroID starter = arguments.Count() > 1 ? arguments.Enum<HeroID>(1) : HeroID::Kenji;
  FreePlayer player(driver, starter, arguments.Count() > 2 && arguments.Word(2) == "battles");
  player.Begin();
  for (int day = 1; day <= arguments.Integer(0); ++day) player.PlayDay(day);
  player.PrintSummary();
}

}  // namespace

REGISTER_COMMAND(FreePlay, "freeplay DAYS [STARTER] [battles]",
                 "from a new game, play as a free player an hour a day; print the progress by day, or by battle too")

}  // namespace qm
