/*
 * Runs the conquest map screen and its stage buttons and star chests. Opening it picks a stage,
 * derives the chapter from it and redraws the map, then a timer closes the screen when the cycle
 * ends. The saved progress decides which stages are locked, open or won, while the screen's own
 * stage and chapter only say where the player is looking. Each button is handed the screen when it
 * loads and reports clicks back to it, and the screen then opens the stage popup. Chapter changes
 * and teleports redraw the map from inside a fade.
 */
#include "features/conquest/LConquest.h"

#include <exception>

#include "features/conquest/PopupConquestStageInfo.h"
#include "features/conquest/PopupConquestStagePortal.h"

#include "data/GameData.h"
#include "data/Tables.h"
#include "data/items/ItemUtils.h"
#include "data/maze_conquest/conquest/ModeConquestData.h"
#include "data/maze_conquest/conquest/UserModeConquestData.h"
#include "data/profile/PlayerProfile.h"
#include "data/units/HeroData.h"
#include "data/units/StaticUnitData.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/conquest/ModeConquest.h"
#include "foundation/AudioManager.h"
#include "foundation/DebugCustom.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Extensions.h"
#include "foundation/localize/Localize.h"
#include "foundation/time/TimeManager.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

constexpr float kFadeUp = 15;
constexpr float kFadeDown = 3;
constexpr std::string_view kMarkerClip = "idle";
/// An open stage button breathes.
constexpr float kBreathScale = 1.06f;
constexpr float kBreathSeconds = 0.9f;

UserModeConquestData& Conquest() { return SavePart<UserModeConquestData>(); }

}  // namespace

REGISTER(ConquestStage)
REGISTER(ChestConquest)
REGISTER(LConquest)

ConquestStageCondition GetStageCondition(int index) {
  // A stage past the saved one is locked. An earlier stage is won as soon as it has a record, even
  // one without stars, while the saved stage itself needs at least one star. With the saved index
  // at 7, stage 8 is locked, a recorded stage 3 is won, and stage 7 stays open until it earns a
  // star.
  const UserModeConquestData& conquest = Conquest();
  if (index > conquest.stageIndex) return ConquestStageCondition::Locked;
  const ConquestStageProgression* stage = Conquest().GetStageProgression(index);
  const bool isWon = stage && (index != conquest.stageIndex || stage->GetStars() > 0);
  return isWon ? ConquestStageCondition::Won : ConquestStageCondition::Open;
}

int GetStageStars(int index) {
  const ConquestStageProgression* stage = Conquest().GetStageProgression(index);
  return stage ? stage->GetStars() : 0;
}

// A stage button.

void ConquestStage::OnCreate() { btStage->OnClick(this, &ConquestStage::ClickBtStage); }

// Runs again at each redraw of the map, so every part is set both ways and nothing is left over
// from the stage the button showed before.
void ConquestStage::Load(LConquest& controller, int stageIndex, ConquestStageCondition stageCondition, int stars) {
  uiController = &controller;
  index = stageIndex;
  condition = stageCondition;
  const bool isOpen = condition != ConquestStageCondition::Locked;
  txStage->SetText(Localize("Stage") + Format(" {0}", index + 1));
  btStage->interactable = isOpen;
  Animate(isOpen);
  objLock->SetActive(!isOpen);
  imgStage->color = isOpen ? colorUnlock : colorLock;
  // Compares with the stage where the screen stands, not with the saved progress, so a replay or a
  // teleport moves the marker too. In other chapters no button matches and the marker is not seen.
  heroMarker->GetNode().SetActive(index == controller.StageIndex());
  if (index == controller.StageIndex()) LoadMarker();
  for (int star = 0; star < Count(objStars); ++star) objStars[star]->SetActive(star < stars);
  const bool isBoss = index == ModeConquestData::STAGE_INDEX_BOSS;
  objBoss->SetActive(isBoss);
  objFlag->SetActive(isOpen && !isBoss);
}

void ConquestStage::Animate(bool isOn) {
  // The breathing loops without end, so the old tween has to be stopped before another starts. It
  // may stop halfway, at 1.03 for instance, hence the reset to 1 before the next one begins or the
  // button stays still.
  Tween::Kill(*btStage);
  btStage->GetNode().SetLocalScale(1);
  if (isOn) Tween::Scale(*btStage, kBreathScale, kBreathSeconds).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
}

void ConquestStage::LoadMarker() {
  const HeroData* avatar = StaticTable<StaticUnitData>().GetHeroData(PlayerProfile::GetAvatarId());
  heroMarker->SetFigure(avatar ? Format("hero-{0}", ToInt(avatar->id)) : ModeConquestData::Get().heroMarkerDefault);
  heroMarker->Play(kMarkerClip, true);
}

void ConquestStage::ClickBtStage() {
  AudioManager::PlaySfx(SoundType::Select);
  if (condition != ConquestStageCondition::Locked && uiController) uiController->ShowStage(index);
}

// A star chest.

void ChestConquest::OnCreate() { buttonComponent->OnClick(this, &ChestConquest::Claim); }

void ChestConquest::Load(int chestIndex) {
  index = chestIndex;
  // Null for a chest without a milestone. RefreshState and Claim both test it, because the hidden
  // chest keeps that null.
  data = ItemAt(ModeConquestData::Get().starRewards, index);
  GetNode().SetActive(data != nullptr);
  if (!data) return;
  txStars->SetText(std::to_string(data->requirement));
  // Until the frame ends the chest keeps its former state, which is Locked on the first load, and
  // Claim refuses that.
  Delay(EndOfFrame(), [this] { RefreshState(); });
}

void ChestConquest::RefreshState() {
  if (!data) return;
  // Tested before the stars: a claimed chest still meets its requirement and would otherwise read
  // as ready again.
  if (Contains(Conquest().claimedChests, index)) {
    state = ChestState::Claimed;
  } else {
    state = Conquest().GetClaimedStars() >= data->requirement ? ChestState::Ready : ChestState::Locked;
  }
  fxReady->SetActive(state == ChestState::Ready);
  objNotify->SetActive(state == ChestState::Ready);
  imgChest->SetPicture(state == ChestState::Claimed ? imgChestOpen : imgChestClosed);
}

void ChestConquest::Claim() {
  // Only a ready chest pays out, so a second click after a claim does nothing.
  if (state != ChestState::Ready || !data || data->rewards.empty()) return;
  try {
    std::vector<RewardData> pool = data->rewards;
    // Grants one reward drawn from the pool, not the whole pool. It comes before ClaimChest, so if
    // granting throws, the chest is not marked and stays ready. The index is reported from one, so
    // chest 0 is "1".
    ItemUtils::Receive(Random::Pick(pool), true, true, "chest_mode_conquest", std::to_string(index + 1));
    Conquest().ClaimChest(index);
    RefreshState();
  } catch (const std::exception& error) {
    DebugCustom::Log("[ConquestChest] {0}", error.what());
  }
}

// The screen.

void LConquest::OnCreate() {
  btBack->OnClick(this, &LConquest::Back);
  btNext->OnClick(this, &LConquest::NextChapter);
  btPrev->OnClick(this, &LConquest::PrevChapter);
  btGuide->OnClick(this, &LConquest::ClickBtGuide);
  btPortal->OnClick(this, &LConquest::ClickBtPortal);
  btShop->OnClick(this, &LConquest::ClickBtShop);
  popupStageInfo->SetController(*this);
  popupPortal->SetController(*this);
}

void LConquest::OnShow() {
  // The count-down runs only while the game does, so a cycle that ends while the game sleeps is caught here: the
  // reset part has no level, the screen then closes, and the challenge tab offers the level choice.
  ListenWhileShown(EventID::NewDay, this, [this] { Reload(); });
  LoadProgression();
  Start(RunCycleTimer());
}

void LConquest::LoadProgression() {
  // After a replay of a completed stage the screen returns to that stage, otherwise it stands at
  // the saved progress.
  const bool isReplay = ModeConquest::lastPlayedStageIndex != -1 && ModeConquest::isPlayingCompletedStage;
  const int position = isReplay ? ModeConquest::lastPlayedStageIndex.Get() : Conquest().stageIndex;
  // Integer division: with five stages a chapter, stage 7 falls in chapter 1, which the title
  // shows as 2.
  chapterIndex = position / ModeConquestData::STAGE_PER_CHAPTERS;
  stageIndex = position;
  DebugCustom::Log("Stage={0}, Chapter={1}", stageIndex, chapterIndex);
  Reload();
  // Used up by this opening, so the next one stands at the saved stage unless another replay sets
  // it again.
  ModeConquest::isPlayingCompletedStage = false;
  const int stars = Conquest().GetClaimedStars();
  txStars->SetText(Format("{0}/{1}", stars, ModeConquestData::maxStars));
  imgStarProgression->SetFill(stars, ModeConquestData::maxStars);
  for (int index = 0; index < Count(chests); ++index) chests[index]->Load(index);
}

void LConquest::Reload() {
  // Without a chosen level there is nothing to draw. NewDay also leads here, which is how a reset
  // cycle closes the screen.
  if (Conquest().level < 1) return Close();
  txLevel->SetText(
      Format("{0} {1} - {2} {3}", Localize("Level"), Conquest().level, Localize("Chapter"), chapterIndex + 1));
  if (const Picture* map = ItemAt(chapterMaps, chapterIndex)) imgMap->SetPicture(*map);
  btPrev->SetActive(chapterIndex > 0);
  btNext->SetActive(chapterIndex < ModeConquestData::TOTAL_CHAPTERS - 1);
  for (int place = 0; place < Count(stages); ++place) {
    // Turns a place on the map into a stage index over all chapters: at five a chapter, chapter 1
    // and place 2 give stage 7.
    const int index = chapterIndex * ModeConquestData::STAGE_PER_CHAPTERS + place;
    const ConquestStageCondition condition = GetStageCondition(index);
    stages[place]->Load(*this, index, condition,
                        condition == ConquestStageCondition::Locked ? 0 : GetStageStars(index));
  }
}

/// Counts down to the cycle's end, when the stages go with it.
Routine LConquest::RunCycleTimer() {
  const std::string format = Localize("Ends in") + ": <color=green>{0}</color>";
  // Taken once: read again at the end, the clock would already name the next cycle's end.
  double seconds = (UserModeConquestData::GetDayEnd() - TimeManager::GetTimeNow()).TotalSeconds();
  // A cycle already over skips the loop and closes at once. With 2.5 seconds left, the text is set
  // at 2.5, 1.5 and 0.5, and the screen closes after the third wait.
  while (seconds > 0) {
    // Hours past a day stay in the count: a two-day cycle would otherwise read a day short.
    txTime->SetText(Format(format, Extensions::GetFormattedTimerShort(TimeSpan::FromSeconds(seconds))));
    co_await RealSeconds(1);
    --seconds;
  }
  Close();
}

void LConquest::Back() {
  // One press closes one thing: the first open popup in this order, and the screen itself only
  // when none is open.
  for (BaseUI* popup : std::initializer_list<BaseUI*>{popupStageInfo, popupPortal, popupGuide}) {
    if (popup->IsActive()) return popup->Close();
  }
  Close();
}

void LConquest::NextChapter() { ChangeChapter(1); }

void LConquest::PrevChapter() { ChangeChapter(-1); }

void LConquest::ChangeChapter(int step) {
  AudioManager::PlaySfx(SoundType::Select);
  // Worked out at the click and not inside the fade, so two quick clicks before the redraw lead to
  // the same chapter instead of skipping one. The stage index is left alone, so the marker keeps
  // its stage while the player browses.
  const int chapter = chapterIndex + step;
  if (chapter < 0 || chapter >= ModeConquestData::TOTAL_CHAPTERS) return;
  UIManager::Fade(FadeColor::Black, kFadeUp, kFadeDown, {this, [this, chapter] {
                                                           chapterIndex = chapter;
                                                           Reload();
                                                         }});
}

void LConquest::ClickBtGuide() {
  AudioManager::PlaySfxClick();
  popupGuide->Show();
}

void LConquest::ClickBtPortal() {
  AudioManager::PlaySfxClick();
  popupPortal->Show();
}

void LConquest::ClickBtShop() {
  AudioManager::PlaySfxClick();
  UIManager::OpenStore(StoreType::Conquest);
}

void LConquest::ShowStage(int index) {
  // A stage gets its record the first time it is opened. The record is then looked up afresh,
  // since the first lookup may have found none, and validated before the popup reads it.
  if (!Conquest().GetStageProgression(index)) Conquest().AddStage(ModeConquestData::Get().CreateStageData(index));
  ConquestStageProgression* stage = Conquest().GetStageProgression(index);
  stage->Validate();
  popupStageInfo->Open(*stage, index == ModeConquestData::STAGE_INDEX_BOSS);
}

void LConquest::Teleport(int index) {
  // Moves only where the screen stands and leaves the saved progress as it is. Choosing the
  // current stage does nothing, not even opening its popup.
  if (index == stageIndex) return;
  UIManager::Fade(FadeColor::Black, kFadeUp, kFadeDown,
                  {this,
                   [this, index] {
                     // Stage and chapter change together before the redraw, or the marker's stage
                     // would not be on the chapter shown. The second callback then opens the popup
                     // of the stage set here.
                     stageIndex = index;
                     chapterIndex = index / ModeConquestData::STAGE_PER_CHAPTERS;
                     Reload();
                   }},
                  {this, [this] { ShowStage(stageIndex); }});
}

}  // namespace qm
