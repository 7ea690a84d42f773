/*
 * Runs the screen on which a team is chosen, from its opening to the start of the battle. `OnShow`
 * lays out the screen for the mode, creates the line-up, and then fills the cells and models that
 * read from it. Clicks and drops edit `lineUp`, and `ReloadTeam` redraws slots, cells, bonus and
 * power from the result. The battle button checks the team and the stamina, saves the line-up,
 * copies it into `DynamicValue::teamA` and begins the battle, in the arena only after `PlayArena`
 * has succeeded.
 */
#include "battle/play/prepare/LPrepareBattle.h"

#include "battle/play/BaseMode.h"
#include "battle/play/GameController.h"
#include "battle/play/prepare/LFactionBonus.h"
#include "battle/play/prepare/PrepareBattleSlot.h"
#include "common/cells/CellHero.h"
#include "common/tutorial_guide/HandNavigation.h"
#include "common/tutorial_guide/TutorialController.h"
#include "common/widgets/FactionFilter.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/GameUtils.h"
#include "data/campaign/CampaignUtils.h"
#include "data/campaign/StaticCampaignData.h"
#include "data/campaign/UserCampaignData.h"
#include "data/challenges/UserChallengeData.h"
#include "data/items/ItemUtils.h"
#include "data/profile/PlayerProfile.h"
#include "data/stats/TeamData.h"
#include "engine/input/Input.h"
#include "engine/text/RichText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/DynamicValue.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Extensions.h"
#include "foundation/StaticValue.h"
#include "foundation/enums/GameMode.h"
#include "foundation/localize/Localize.h"
#include "foundation/ui/UIManager.h"

namespace qm {

namespace {

bool IsCampaign() { return DynamicValue::gameMode == GameMode::Campaign; }

/// The maze's heroes show their health and energy under them, so its lines stand further apart.
constexpr float kMazeLineGap = 30;
constexpr float kMazeSpaceAfterList = 30;

// An exact match is enough: 6 stamina covers a cost of 6, and a cost of 0 passes with none left.
bool HasEnoughStamina() { return ItemUtils::GetQuantityHave(ItemType::STAMINA) >= DynamicValue::staminaConsume; }

/// Each of these texts stands in a box with its decoration.
void ShowBox(Text& text, bool isOn) { text.GetNode().Parent()->SetActive(isOn); }

// The name is escaped before the colour is put around it, so markup characters in a name show as
// plain text while the colour still works. An empty name hides the text.
void ShowName(Text& text, const std::string& name, Color color) {
  text.SetText(GameUtils::Colored(EscapeRichText(name), color));
  text.SetActive(!name.empty());
}

}  // namespace

REGISTER(LPrepareBattle)

void LPrepareBattle::OnCreate() {
  btBattle->OnClick(this, &LPrepareBattle::ClickBtBattle);
  btFactionAdvantages->OnClick(this, &LPrepareBattle::ClickBtFactionAdvantages);
  factionFilter->Init({this, &LPrepareBattle::OnFilterFaction});
  if (DynamicValue::gameMode == GameMode::Maze) {
    scroller->gap = kMazeLineGap;
    scroller->spaceAfter = kMazeSpaceAfterList;
  }
  RegisterListener(EventID::BeginDragHero, this, &LPrepareBattle::OnBeginDragHero);
  RegisterListener(EventID::EndDragHero, this, &LPrepareBattle::OnEndDragHero);
  // The cost is red or white depending on what the player owns, so it is worked out again when
  // items change.
  RegisterListener(EventID::AdjustItems, this, &LPrepareBattle::LoadStamina);
  HandNavigation::Offer(HandNavigationType::BattlePrepareBattle, btBattle);
}

void LPrepareBattle::OnShow() {
  // The screen can also open with no battle controller around, and then there is nothing to pause.
  // `OnHide` makes the same test.
  if (GameController::Exists()) CurrentMode().Pause();
  LoadUIByMode();
  // Has to come before the cells and the models, because both read `lineUp`, which is empty until
  // this call first creates it.
  LoadSaveTeam();
  ReloadCells();
  ReloadTeam();
  CreateTeamB();
}

void LPrepareBattle::OnHide() {
  if (GameController::Exists()) CurrentMode().Resume();
}

void LPrepareBattle::OnFrame() {
  if (!draggedHero) return;
  for (int index = 0; index < Count(slots); ++index) {
    // Nothing resets `dropSlot` while the pointer is between slots. A hero released outside all of
    // them therefore goes to the last slot it crossed, or back home if it crossed none.
    if (slots[index]->Get<Widget>()->ScreenRect().Contains(Input::PointerPosition())) dropSlot = index;
  }
}

void LPrepareBattle::LoadUIByMode() {
  groupModeDual->SetActive(uiType != PrepareBattleMode::ADVENTURE);
  groupSlots_B->SetActive(uiType == PrepareBattleMode::DUAL);
  if (const Picture* background = backgrounds.Find(DynamicValue::gameMode)) imgBg->SetPicture(*background);
  ShowBox(*txCampaignStage, IsCampaign());
  if (IsCampaign()) LoadCampaign();
  // `LoadCampaign` has set the campaign's cost by now, and other modes that use stamina keep the
  // amount they came with. A cost of 0 hides the box in `LoadStamina` and lets the battle button
  // pass its stamina check.
  if (!GameUtils::IsModeConsumeStamina(DynamicValue::gameMode)) DynamicValue::staminaConsume = 0;
  LoadStamina();
  const bool isArena = DynamicValue::gameMode == GameMode::Arena;
  ShowName(*txNamePlayerA, isArena ? PlayerProfile::GetUserName() : "", GameConfig::Instance().colorGreen);
}

void LPrepareBattle::LoadCampaign() {
  const int stageId = DynamicValue::lastPlayedCampaignStage;
  const bool isStandard = DynamicValue::campaignMode == CampaignMode::Standard;
  DynamicValue::staminaConsume =
      isStandard ? CampaignMapData::STAMINA_REQUIRE_STAGE_NORMAL : CampaignMapData::STAMINA_REQUIRE_STAGE_RANKING;
  icCampaignNormal->SetActive(isStandard);
  txCampaignStage->SetText(Format("{0} {1}", Localize("Stage"), CampaignUtils::GetStageNameId(stageId)));
  if (const CampaignMapData* map = StaticTable<StaticCampaignData>().GetMapDataByStageId(stageId))
    imgBg->SetPicture(map->bgCanvas());
  // Shown only on standard stages below the given one, and not while a tutorial is active.
  handBattle->SetActive(stageId < CampaignUtils::STAGE_UNLOCK_TOWN && isStandard &&
                        !TutorialController::isActivating());
}

void LPrepareBattle::LoadStamina() {
  txStamina->SetText(Format("x{0}", DynamicValue::staminaConsume.Get()));
  txStamina->color = HasEnoughStamina() ? GameConfig::Instance().colorWhite : GameConfig::Instance().colorRed;
  ShowBox(*txStamina, CampaignUtils::IsTownOpen() && DynamicValue::staminaConsume > 0);
}

void LPrepareBattle::LoadSaveTeam() {
  const bool isAdventure = uiType == PrepareBattleMode::ADVENTURE;
  // The campaign goes by the stage being prepared, so an early stage has three slots however far
  // the player has come. Other modes go by the current stage.
  const int stageId = IsCampaign() ? DynamicValue::lastPlayedCampaignStage : CampaignUtils::GetCurrentStageId();
  const bool hasThree =
      isAdventure && LineUp::AdventureSlotCount(DynamicValue::gameMode, stageId) == Count(slotNormalModes_3);
  // `slots` points at the layout in use, and the rest of the screen works through it alone. The
  // dual and boss layouts share `slotDualModes_A`, whatever the stage.
  slots = !isAdventure ? slotDualModes_A : hasThree ? slotNormalModes_3 : slotNormalModes_5;
  objSlotX3->SetActive(hasThree);
  objSlotX5->SetActive(isAdventure && !hasThree);
  btFactionA->SetActive(!hasThree);
  // Replaces the line-up of an earlier showing. Its edits survive where the mode has a stored
  // team, since `LineUp` copies them there at once. `slots` must be set by now, as its size limits
  // the team.
  lineUp.emplace(DynamicValue::gameMode, Count(slots), TutorialController::IsRunning(TutorialType::UnlockChallenges));
}

void LPrepareBattle::CreateTeamB() {
  if (uiType == PrepareBattleMode::BOSS) {
    if (const Prefab boss = Prefab::Find(Format("Prefabs/Enemies/Lobby/enemy-lobby-{0:00}", ToInt(idBoss.Get()))))
      boss.Instantiate(bossPosition);
  }
  const std::shared_ptr<TeamData> team = DynamicValue::teamB;
  if (uiType != PrepareBattleMode::DUAL || !team) return;
  ShowName(*txNamePlayerB, team->userName, GameConfig::Instance().colorRed);
  for (const auto& [index, hero] : team->slots) {
    // A fallen opponent, or one without source data, leaves its slot empty. For the others `at`
    // throws if the index lies beyond the template's slots, so there must be one for each index in
    // use.
    if (hero.hpRemaining > 0 && hero.sourceData()) slotDualModes_B.at(index)->SetOpponentHero(hero);
  }
  txPowerTeamB->SetText(Extensions::ToStringN(team->GetBattlePower()));
  btFactionB->Load(*team);
}

void LPrepareBattle::OnFilterFaction(FactionType) { ReloadCells(); }

void LPrepareBattle::ReloadCells() {
  candidates = LineUp::Candidates(DynamicValue::gameMode, factionFilter->curFaction);
  // A tutorial points at cells by their place.
  if (TutorialController::isActivating()) SortBy(candidates, &UserHero::id);
  // The cells are filled from `candidates` by index, so the list has to be complete before this
  // call and stay as it is until the next `ReloadCells`.
  scroller->Show<CellHero>(this, candidates.size(), [this](CellHero& cell, int index) { FillCell(cell, index); });
  scroller->SetScroll(0);
}

void LPrepareBattle::FillCell(CellHero& cell, int index) {
  const UserHero& hero = *candidates[index];
  CellHeroData data(candidates[index]);
  data.clickAction = {this, &LPrepareBattle::OnClickCellHero};
  // A hero that can be chosen answers with its own sound, and one that cannot with none.
  cell.buttonComponent->sound.clear();
  // A chosen hero is never locked, so a click can take it out again. Of two heroes of one kind,
  // choosing the first locks the second.
  data.isSelected = lineUp->SlotOf(hero.id).has_value();
  data.isLocked = !data.isSelected && lineUp->HoldsKind(hero.sourceId);
  if (DynamicValue::gameMode == GameMode::Maze)
    data.ShowVitals(hero.GetHpRemaining(GameMode::Maze), hero.GetEnergyRemaining(GameMode::Maze));
  cell.Load(std::move(data));
}

void LPrepareBattle::ReloadTeam() {
  ReloadModels();
  HighlightTeamA();
}

void LPrepareBattle::ReloadModels() {
  const HeroLobbyType modelType =
      uiType == PrepareBattleMode::ADVENTURE ? HeroLobbyType::PrepareBattle : HeroLobbyType::PrepareBattleDualModes;
  // All slots are visited after each edit, but `SetUserHero` returns early where the right model
  // already stands in place.
  for (int index = 0; index < Count(slots); ++index)
    slots[index]->SetUserHero(lineUp->HeroAt(index), modelType, {this, &LPrepareBattle::OnClickModel});
}

// The cells show who is chosen, and which kinds are taken.
void LPrepareBattle::HighlightTeamA() {
  scroller->Refresh();
  ReloadFactionBonus();
  ReloadPower();
}

void LPrepareBattle::ReloadPower() { txPower->SetText(Extensions::ToStringN(lineUp->GetTeamData().GetBattlePower())); }

void LPrepareBattle::ReloadFactionBonus() { btFactionA->Load(lineUp->GetTeamData()); }

void LPrepareBattle::OnClickCellHero(const CellHeroData& cell) {
  // Comes before the checks, so a click on a locked or dead hero reaches the tutorial too.
  TutorialController::Next();
  if (cell.isLocked || cell.isDead) return;
  AudioManager::PlaySfx(SoundType::Select);
  const int64_t heroId = cell.userHeroData->id;
  // A click works as a switch: it takes out a chosen hero and adds any other. When the team is
  // full, `Add` returns nothing, so no effect plays and the team stays as it was.
  if (const std::optional<int> taken = lineUp->SlotOf(heroId)) {
    lineUp->Remove(*taken);
  } else if (const std::optional<int> slot = lineUp->Add(heroId)) {
    slots[*slot]->PlayEffect();
  }
  ReloadTeam();
}

void LPrepareBattle::OnClickModel(int64_t heroId) {
  // While a tutorial is active, heroes cannot be taken out by clicking their models.
  if (TutorialController::isActivating()) return;
  lineUp->Remove(lineUp->SlotOf(heroId).value());
  ReloadTeam();
}

void LPrepareBattle::OnBeginDragHero(int64_t heroId) {
  draggedHero = heroId;
  // The drag starts over the hero's own slot, so a release without crossing another one moves
  // nobody.
  dropSlot = lineUp->SlotOf(heroId).value();
  // Under this parent the model no longer stands at its slot's position, which is how
  // `SetUserHero` later knows that it must be placed anew.
  slots[dropSlot]->heroModel->GetNode().SetParent(objParentDrag);
}

void LPrepareBattle::OnEndDragHero() {
  // Empties `draggedHero` first, which stops the tracking in `OnFrame`. An end without a begun
  // drag finds no hero and only redraws.
  const std::optional<int64_t> heroId = std::exchange(draggedHero, std::nullopt);
  if (heroId && lineUp->SlotOf(*heroId) != dropSlot) {
    lineUp->Move(*heroId, dropSlot);
    TutorialController::Next();
  }
  // Needed even if nobody changed places, because the dragged model still hangs under
  // `objParentDrag` and has to come back.
  ReloadTeam();
}

void LPrepareBattle::ClickBtBattle() {
  TutorialController::Next();
  HandNavigation::Next();
  // This refusal and the one for stamina return before `Save`, so they leave both the saved team
  // and `teamA` as they were.
  if (lineUp->Team().heroes.empty()) {
    UIManager::ShowToastMessage("You need at least one hero");
    return AudioManager::PlaySfx(SoundType::Error);
  }
  AudioManager::PlaySfxClick();
  if (!HasEnoughStamina()) {
    UIManager::ShowToastMessageError(MessageErrorType::NOT_ENOUGH_STAMINA);
    UIManager::LoadUI(UIKey::BUY_STAMINA);
    return;
  }
  lineUp->Save();
  // Must be set before `PlayArena`, which builds the uploaded entry from it. It is an object of
  // its own, so later edits of the line-up do not replace it.
  DynamicValue::teamA = std::make_shared<TeamData>(lineUp->GetTeamData());
  if (IsCampaign()) SavePart<UserCampaignData>().Play();
  if (DynamicValue::gameMode == GameMode::WorldBoss) SavePart<UserChallengeData>().Play(GameMode::WorldBoss);
  if (DynamicValue::gameMode != GameMode::Arena) return BeginBattle();
  UIManager::ShowWaiting(true);
  // The waiting sign goes away on either outcome. After a failure the screen stays open and the
  // player can try again.
  PlayArena({this, [this](bool success) {
               UIManager::ShowWaiting(false);
               success ? BeginBattle() : UIManager::ShowToastMessageError();
             }});
}

void LPrepareBattle::ClickBtFactionAdvantages() { UIManager::LoadUI(UIKey::FACTION_ADVANTAGES); }

void LPrepareBattle::BeginBattle() {
  // Set before the fade, because the screen stays open until the callback below closes it.
  isBackable = false;
  UIManager::FadeToLoadScene(StaticValue::SCENE_GAME, {this, [this] {
                                                         Close();
                                                         PostEvent(EventID::BeginBattle, DynamicValue::gameMode.Get());
                                                       }});
}

void UIManager::OpenPrepareBattle(PrepareBattleMode uiType, bool isOverlay) {
  // Must be set before the screen loads, since `OnShow` chooses the layout by it.
  LPrepareBattle::uiType = uiType;
  LoadUI(UIKey::PREPARE_BATTLE, {.isOverlay = isOverlay});
}

}  // namespace qm
