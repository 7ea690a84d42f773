/*
 * Fills the faction-boss challenge screen from two indexes, the boss on show and the chosen
 * difficulty. Each opening settles both indexes, binds the cards and levels to their callbacks,
 * and then draws everything through LoadInfo. A tap on another card or level stores the new index
 * and draws again by the same path. The hidden copy is drawn by that path too, but its indexes are
 * passed as arguments and never stored. The battle button hands the choice on through
 * LPrepareBattle::idBoss and DynamicValue, which ModeFactionBoss reads when it builds the fight.
 */
#include "features/faction_boss/LFactionBoss.h"

#include <array>

#include "battle/core/unit/BaseBoss.h"
#include "battle/play/prepare/LPrepareBattle.h"
#include "common/cells/CellReward.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/GameUtils.h"
#include "data/campaign/CampaignUtils.h"
#include "data/challenges/ChallengeDifficultyData.h"
#include "data/challenges/UserChallengeData.h"
#include "data/challenges/faction_boss/ModeFactionBossData.h"
#include "data/units/StaticUnitData.h"
#include "engine/core/Lists.h"
#include "engine/ui/ArtAhead.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/DebugCustom.h"
#include "foundation/DynamicValue.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Extensions.h"
#include "foundation/enums/GameMode.h"
#include "foundation/localize/Localize.h"
#include "foundation/time/TimeManager.h"
#include "foundation/ui/UIKey.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

// Indexed by the day numbers in a boss's openDays, so Sunday must stay first: 0 reads Sunday and 6
// reads Saturday.
constexpr std::array kWeekdayNames{Localizable("Sunday"),    Localizable("Monday"),   Localizable("Tuesday"),
                                   Localizable("Wednesday"), Localizable("Thursday"), Localizable("Friday"),
                                   Localizable("Saturday")};

int Today() { return static_cast<int>(TimeManager::GetTimeNow().Weekday()); }

std::string Coloured(Color color, std::string_view text) {
  return Format("<color=#{0}>{1}</color>", GameUtils::GetColorHexCode(color), text);
}

// Throws when the table has no row, so callers can use the reference without a null test.
const FactionData& FactionOf(FactionType faction) {
  const FactionData* data = StaticTable<StaticUnitData>().GetFactionData(faction);
  if (!data) throw ContentError(Format("The faction {0} has no row.", faction));
  return *data;
}

/// The boss that the screen opens on: the day's own, the Human boss when several are open, or the one shown last when
/// none is.
int BossOpenedOn(const std::vector<FactionType>& today) {
  // Faction values run one ahead of boss indexes: if only faction 3 is open, the screen opens on
  // index 2.
  if (today.empty()) return LFactionBoss::indexBoss.Get();
  return today.size() == 1 ? ToInt(today.front()) - 1 : 0;
}

/// The difficulty that the screen opens on: the one chosen last, or else the hardest that the campaign has opened.
int DifficultyOpenedOn() {
  // A negative index means that no difficulty has been chosen yet.
  const int chosen = DynamicValue::challengeDifficultyIndex.Get();
  return chosen < 0 ? ChallengeDifficultyData::GetDefaultIndex() : chosen;
}

const ModeFactionBossData* FactionBossMode() {
  return StaticTable<StaticGameModeData>().GetModeData<ModeFactionBossData>(GameMode::FactionBoss);
}

// The constant exists for its initialiser, which hands DressAhead to ArtAhead under this screen's
// path during static initialisation.
const bool kIsFactionBossDressedAhead =
    ArtAhead::DressWith("UI/" + std::string(UIKey::FACTION_BOSS), &LFactionBoss::DressAhead);

}  // namespace

REGISTER(CardSellectFactionBoss)
REGISTER(LevelSelectFactionBoss)
REGISTER(LFactionBoss)

void CardSellectFactionBoss::Load(int cardIndex, const FactionBossData& bossData, std::function<void(int)> onClick) {
  // The card's position decides its faction, index 0 being faction 1, so the cards must stand in
  // the order of the faction values.
  index = cardIndex;
  clickAction = std::move(onClick);
  const auto faction = static_cast<FactionType>(index + 1);
  icFaction->SetPicture(FactionOf(faction).icon);
  icFaction->Show();
  const auto today =
      StaticTable<StaticGameModeData>().GetModeData<ModeFactionBossData>(GameMode::FactionBoss)->GetFactionBossToday();
  // Only the background tells an open day from a closed one. The button still takes taps, so a
  // closed boss can be looked at.
  button->background = Contains(today, faction) ? bossData.cardEnable : bossData.cardDisable;
  imgBoss->SetPicture(Format("Figures/enemy-{0}@portrait", ToInt(bossData.id)));
  GetNode().Show();
  button->OnClick(this, &CardSellectFactionBoss::OnClick);
}

void CardSellectFactionBoss::HighlightCards(bool isOn) { objHighlight->SetActive(isOn); }

void CardSellectFactionBoss::OnClick() {
  // DressAhead loads the cards with an empty callback, and calling an empty std::function would
  // throw.
  if (clickAction) clickAction(index);
}

void LevelSelectFactionBoss::Initialize(int levelIndex, std::function<void(int)> onClick) {
  index = levelIndex;
  clickAction = std::move(onClick);
  const ChallengeDifficultyData* difficulty = ItemAt(GameConfig::Instance().challengeDifficulties, index);
  // A level with no configured difficulty hides its node and is given no click handler.
  if (!difficulty) return GetNode().Hide();
  const bool isUnlocked = difficulty->IsUnlocked();
  buttonLevel->background = isUnlocked ? levelEnable : levelDisable;
  // A locked difficulty still shows its number but takes no taps, so OnClickDifficulty is not
  // reached from it.
  buttonLevel->interactable = isUnlocked;
  // Players count from one: index 0 reads "1".
  txLevel->SetText(std::to_string(index + 1));
  GetNode().Show();
  buttonLevel->OnClick(this, &LevelSelectFactionBoss::OnClick);
}

void LevelSelectFactionBoss::HighlightLevels(bool isOn) { objHighlight->SetActive(isOn); }

void LevelSelectFactionBoss::OnClick() {
  if (clickAction) clickAction(index);
}

void LFactionBoss::OnCreate() {
  BaseUI::OnCreate();
  // Fetched before the screen is first shown, since PresetInfo and LoadInfo use modeData without a
  // null test.
  modeData = FactionBossMode();
  buttonBattle->OnClick(this, &LFactionBoss::ClickBtBattle);
}

void LFactionBoss::OnShow() {
  ListenWhileShown(EventID::BeginBattle, this, &BaseUI::ListenOnClose);
  // PresetInfo must come first, because ReloadInfo draws whatever indexes it finds stored.
  PresetInfo();
  ReloadInfo();
}

// The copy shows the boss, the cards, the difficulties, the rewards, the entries and the boss's name, time and figures
// that the opening will, and its mode is the copy's own.
void LFactionBoss::DressAhead(Node& copy) {
  LFactionBoss* screen = copy.Get<LFactionBoss>();
  // The copy fetches its own modeData here instead of relying on OnCreate, and stays undressed if
  // there is no mode data.
  if (!screen || !(screen->modeData = FactionBossMode())) return;
  // Empty callbacks keep the copy's cards and levels from changing the selection.
  screen->LoadCardsAndLevels({}, {});
  screen->LoadInfo(BossOpenedOn(screen->modeData->GetFactionBossToday()), DifficultyOpenedOn());
}

// Stores the opening choice as well as using it, so that the click handlers compare a tap with
// what is really on screen. When any boss is open today, this replaces the one that was tapped
// last.
void LFactionBoss::PresetInfo() {
  todayFactionBoss = modeData->GetFactionBossToday();
  indexBoss = BossOpenedOn(todayFactionBoss);
  DynamicValue::challengeDifficultyIndex = DifficultyOpenedOn();
  LoadCardsAndLevels([this](int index) { OnClickBoss(index); }, [this](int index) { OnClickDifficulty(index); });
  DebugCustom::Log("boss={0}, difficulty={1}", indexBoss.Get(), DynamicValue::challengeDifficultyIndex.Get());
}

void LFactionBoss::LoadCardsAndLevels(const std::function<void(int)>& onBoss,
                                      const std::function<void(int)>& onDifficulty) {
  // Cards and rows are paired by position, and a card without a row in dataBosses is left as it
  // is.
  for (int card = 0; card < Count(cards); ++card) {
    if (const FactionBossData* boss = ItemAt(modeData->dataBosses, card)) cards[card]->Load(card, *boss, onBoss);
  }
  for (int level = 0; level < Count(levels); ++level) levels[level]->Initialize(level, onDifficulty);
}

const FactionBossData& LFactionBoss::SelectedBoss() const { return BossAt(indexBoss.Get()); }

const FactionBossData& LFactionBoss::BossAt(int boss) const { return modeData->dataBosses.at(boss); }

void LFactionBoss::ReloadInfo() { LoadInfo(indexBoss.Get(), DynamicValue::challengeDifficultyIndex.Get()); }

// Draws from its arguments and not from the stored indexes, which lets DressAhead share it. The
// limit and the entries left must be set before LoadBattleButton and LoadEntries, which both read
// them.
void LFactionBoss::LoadInfo(int boss, int difficulty) {
  ShowScene(boss);
  limit = modeData->GetDailyLimitPlayed();
  // Clamped so that the count never goes below zero: with a limit of 3, one play leaves 2 and four
  // plays leave 0. The limit itself must not be negative, as std::clamp needs ordered bounds.
  remainingPlay = std::clamp(limit - SavePart<UserChallengeData>().GetDailyPlayed(GameMode::FactionBoss), 0, limit);
  LoadBattleButton(BossAt(boss));
  LoadName(BossAt(boss));
  LoadTimeLeft(BossAt(boss));
  LoadEntries();
  LoadRewards(difficulty, boss);
  LoadStats(BossAt(boss), difficulty);
  HighlightDifficulty(difficulty);
  HighlightBoss(boss);
}

void LFactionBoss::ShowScene(int boss) {
  // Switches the other figures off as well as this one on, since the previous boss's figure may
  // still be showing.
  for (int model = 0; model < Count(modelBosses); ++model) modelBosses[model]->SetActive(model == boss);
  const FactionData& faction = FactionOf(FactionOfBoss(boss));
  bgFaction->SetPicture(faction.bg);
  grounded->SetPicture(faction.baseGrounded);
  bgFaction->Show();
  grounded->Show();
}

// Starts from the look of a closed day, with the disabled button in place of the real one, and
// changes it only if today is among the open days. The label and tint are reset first because the
// boss drawn before may have left them in the spent colours.
void LFactionBoss::LoadBattleButton(const FactionBossData& boss) {
  buttonBattleFalse->Show();
  buttonBattleFalse->interactable = false;
  buttonBattle->Hide();
  txFight->SetText(Localize("Fight"));
  bgBtBattle->color = Color(1, 1, 1, 1);
  for (const int day : boss.openDays) {
    if (day != Today()) continue;
    buttonBattleFalse->Hide();
    buttonBattle->Show();
    buttonBattle->interactable = remainingPlay > 0;
    buttonBattle->background = remainingPlay > 0 ? spBattleActive : spBattleDeactive;
    // With entries left the button is finished. The lines below are for an open day whose entries
    // are used up.
    if (remainingPlay > 0) continue;
    txRemaining->SetText(Coloured(colorTxRemaining, Format("{0}/{1}", remainingPlay, limit)));
    txFight->SetText(Coloured(colorTxFightFalse, Localize("Fight")));
    bgBtBattle->color = colorTxEntries;
  }
}

void LFactionBoss::LoadName(const FactionBossData& boss) { txName->SetText(Localize(boss.Name)); }

void LFactionBoss::LoadTimeLeft(const FactionBossData& boss) {
  const std::vector<int>& openDays = boss.openDays;
  // An open boss counts down to the end of the day, while a closed one names a weekday. With no
  // open days the text stays as it was, since front() on an empty list is undefined.
  if (boss.IsOpenToday()) {
    txTimeLeft->SetText(Localize("Refresh in") +
                        Format(": {0}", Extensions::GetFormattedTimerLong(TimeManager::GetDayTimeLeft())));
  } else if (!openDays.empty()) {
    txTimeLeft->SetText(Localize("Available on {0}", Localize(kWeekdayNames.at(openDays.front()))));
  }
}

void LFactionBoss::LoadEntries() {
  // On an open day with no entries left, LoadBattleButton has already written the coloured count,
  // which must not be overwritten here.
  if (remainingPlay > 0) txRemaining->SetText(Format("{0}/{1}", remainingPlay, limit));
}

void LFactionBoss::LoadRewards(int difficulty, int boss) {
  // A negative difficulty has no rewards to look up, so the cells keep what they show.
  if (difficulty < 0) return;
  CellReward::LoadAll(rewardCells, modeData->GetRewards(difficulty, FactionOfBoss(boss)));
}

void LFactionBoss::LoadStats(const FactionBossData& boss, int difficultyIndex) {
  const ChallengeDifficultyData* difficulty = ItemAt(GameConfig::Instance().challengeDifficulties, difficultyIndex);
  if (!difficulty) return;
  // Uses the enemyLevel at which ModeFactionBoss places the boss, so the figures follow the chosen
  // difficulty.
  const Stats stats = boss.CalculateStats(difficulty->enemyLevel, BaseBossDual::GetBossModifiers());
  txAttack->SetText(Extensions::ToStringN(stats.attack));
  txHp->SetText(Extensions::ToStringN(stats.maxHp));
  txDef->SetText(Extensions::ToStringN(stats.def));
}

void LFactionBoss::HighlightDifficulty(int difficulty) {
  for (int level = 0; level < Count(levels); ++level) levels[level]->HighlightLevels(level == difficulty);
}

void LFactionBoss::HighlightBoss(int boss) {
  for (int card = 0; card < Count(cards); ++card) cards[card]->HighlightCards(card == boss);
}

void LFactionBoss::OnClickDifficulty(int index) {
  // Tapping the difficulty already on show changes nothing, so the redraw is skipped.
  if (index == DynamicValue::challengeDifficultyIndex) return;
  DynamicValue::challengeDifficultyIndex = index;
  ReloadInfo();
}

void LFactionBoss::OnClickBoss(int index) {
  if (index == indexBoss.Get()) return;
  // Stored before the redraw, because ReloadInfo reads it back. It is static, so it outlasts this
  // screen.
  indexBoss = index;
  ReloadInfo();
}

void LFactionBoss::ClickBtBattle() {
  AudioManager::PlaySfxClick();
  // The mode and the boss's id are both set before the preparation screen opens. CreateTeamB later
  // finds the boss's template by this id.
  DynamicValue::gameMode = GameMode::FactionBoss;
  LPrepareBattle::idBoss = SelectedBoss().id;
  UIManager::OpenPrepareBattle(PrepareBattleMode::BOSS);
}

}  // namespace qm
