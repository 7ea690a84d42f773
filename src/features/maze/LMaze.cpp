#include "features/maze/LMaze.h"

#include <algorithm>

#include "battle/play/prepare/LPrepareBattle.h"
#include "data/GameData.h"
#include "data/maze_conquest/maze/ModeMazeData.h"
#include "data/maze_conquest/maze/UserModeMazeData.h"
#include "data/stats/TeamData.h"
#include "engine/core/Lists.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/maze/MazeBlock.h"
#include "features/maze/PopupMazeGoblin.h"
#include "features/maze/PopupMazeHeroList.h"
#include "features/maze/PopupMazeItemInfo.h"
#include "features/maze/PopupMazeMonsterInfo.h"
#include "features/maze/PopupMazeRecruit.h"
#include "features/maze/PopupMazeTemple.h"
#include "features/maze/relics/LRelicAcquired.h"
#include "features/maze/relics/LRelicChoose.h"
#include "features/maze/relics/RelicCard.h"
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

/// How long the beaten monster is shown before its death sequence.
constexpr float kDeathSequenceDelay = 1;
/// A floor that keeps failing to lay out is tried this often before the screen gives up.
constexpr int kFloorRetries = 3;
/// Seconds for each unit of the way that the picked relic flies.
constexpr float kRelicFlightSecondsPerUnit = 0.07f;
constexpr float kFadeSpeed = 3;

UserModeMazeData& Maze() { return SavePart<UserModeMazeData>(); }

}  // namespace

REGISTER(LMaze)

bool LMaze::Contains(const std::vector<int>& list, int index) { return qm::Contains(list, index); }

void LMaze::OnCreate() {
  btHeroes->OnClick(this, [this] { popupHeroList->Show(); });
  btRelics->OnClick(this, [] { LRelicAcquired::Open(Maze().relics); });
  btShop->OnClick(this, [] { UIManager::OpenStore(StoreType::Maze); });
  btGuide->OnClick(this, [this] { popupGuide->Show(); });
  for (const Ref<MazeBlock>& block : blockViews) block->SetController(*this);
  for (int position = 0; position < Count(storageItems); ++position) {
    storageItems[position]->Bind(position, {this, &LMaze::OnTapStorageItem});
  }
  chestFloor->SetController(*this);
}

void LMaze::Initialize() {
  for (const Ref<MazeFloorDot>& dot : floorDots) dot->Hide();
  const auto& floors = ModeMazeData::Get().floors;
  for (int floor = 0; floor < std::min(Count(floors), Count(floorDots)); ++floor) {
    floorDots[floor]->Load(floors[floor]);
    floorDots[floor]->Highlight(floor == Maze().floorIndex);
  }
}

void LMaze::OnShow() {
  ListenWhileShown(EventID::BeginBattle, this, [this] { Close(); });
  ListenWhileShown(EventID::NewDay, this, [this] {
    if (Maze().dateIndex != shownDateIndex) OnCycleReset();
  });
  Initialize();
  LoadProgression();
  Start(RunCountdown());
}

void LMaze::OnHide() { Tween::Kill(*objBoomerang); }

void LMaze::Back() {
  for (BaseUI* popup : std::initializer_list<BaseUI*>{popupHeroList, popupMonsterInfo, popupItemInfo, popupTemple,
                                                      popupRecruit, popupGoblin, popupGuide}) {
    if (popup->IsActive()) return popup->Close();
  }
  Close();
}

Routine LMaze::RunCountdown() {
  while (true) {
    txTimeLeft->SetText(Extensions::GetFormattedTimerLong(UserModeMazeData::GetDayEnd() - TimeManager::GetTimeNow()));
    co_await RealSeconds(1);
  }
}

// The progression.

void LMaze::LoadProgression() {
  shownDateIndex = Maze().dateIndex;
  if (Maze().blocks.empty()) Maze().GenerateNewMaze();
  CheckFloorChest();
  BuildGrid();
  EndAiming();
  ReloadStorageItems();
}

void LMaze::CheckFloorChest() {
  groupStorageItems->Show();
  const MazeFloorData* floor = Maze().GetFloorData();
  const bool isRewardedFloor = floor && floor->type == MazeFloorType::Rewarded;
  chestFloor->SetActive(isRewardedFloor);
  if (!isRewardedFloor) return;
  chestFloor->SetReady(!Maze().isRewarded);
  groupStorageItems->Hide();
}

void LMaze::BuildGrid() {
  for (int attempt = 0;; ++attempt) {
    try {
      LayBlocks();
      break;
    } catch (const std::exception& error) {
      DebugCustom::LogError("[CreateMaze] {0}", error.what());
      if (attempt >= kFloorRetries) throw;
      Maze().blocks.clear();
      Maze().GenerateNewMaze();
    }
  }
  CheckLastBattle();
  usingItemIndex = -1;
  DynamicValue::lastChallengeMazeIndex = -1;
}

void LMaze::LayBlocks() {
  for (int index = 0; index < ModeMazeData::TOTAL_BLOCKS; ++index) {
    const MazeBlockData* data = Maze().GetBlockData(index);
    if (!data) throw std::runtime_error(Format("Block {0} is missing.", index));
    blockViews.at(index)->Initialize(*data);
  }
  for (const auto& [index, block] : Maze().blocks) {
    if (!block.isMonster() || block.state == MazeBlockState::Completed || !block.monsters) continue;
    const bool isAllDown = AllOf(block.monsters->heroes, [](const auto& unit) { return unit.second.hpRemaining <= 0; });
    if (isAllDown) Maze().CompleteBlock(index);
  }
}

/// A won battle has completed its block already; the beaten monster is drawn once more, to fall before the player.
void LMaze::CheckLastBattle() {
  const int beaten = DynamicValue::lastChallengeMazeIndex;
  const MazeBlockData* block = Maze().GetBlockData(beaten);
  if (!block || !block->isMonster() || block->state != MazeBlockState::Completed) return ReloadBlocks();
  std::vector<int> revealed = Maze().GetRevealedMonsters();
  ReloadBlocks();
  BlockView(beaten).ShowAsRevealed();
  UIManager::ActiveShield(true, kDeathSequenceDelay);
  Delay(kDeathSequenceDelay, [this, beaten, revealed] { PlayDeathSequence(beaten, revealed); });
}

void LMaze::ReloadBlocks() {
  readyBlocks = Maze().GetReadyBlocks();
  aroundMonsterBlocks_4 = Maze().GetForbiddenBlockAroundMonster(false);
  aroundMonsterBlocks_8 = Maze().GetForbiddenBlockAroundMonster(true);
  isCompletedFloor = Maze().IsCompleteFloor();
  for (const Ref<MazeBlock>& block : blockViews) block->ReloadState();
}

MazeBlock& LMaze::BlockView(int index) const { return *blockViews.at(index); }

/// The run on show has ended under the player's eyes: whatever was open belongs to the old run.
void LMaze::OnCycleReset() {
  DebugCustom::Log("[Maze] The cycle has ended while the screen was open");
  StopAllRoutines();
  Tween::Kill(*objBoomerang);
  objBoomerang->Hide();
  chestFloor->CancelOpening();
  pickedRelic->Hide();
  UIManager::ActiveShield(false);
  CloseAllPopups();
  Initialize();
  LoadProgression();
  Start(RunCountdown());
}

void LMaze::CloseAllPopups() {
  for (BaseUI* popup : std::initializer_list<BaseUI*>{popupHeroList, popupMonsterInfo, popupItemInfo, popupTemple,
                                                      popupRecruit, popupGoblin, popupGuide}) {
    if (popup->IsActive()) popup->Close();
  }
  for (const std::string_view key : {UIKey::RELIC_CHOOSE, UIKey::RELIC_ACQUIRED, UIKey::RELIC_INFO}) {
    if (UIManager::IsOpen(key)) UIManager::LoadUI(key)->Close();
  }
}

// Taps.

void LMaze::OnTapBlock(MazeBlock& block) {
  const MazeBlockData* saved = Maze().GetBlockData(block.data.index);
  if (!saved) return;
  const MazeBlockData data = *saved;
  if (IsAiming()) return UseItemOnBlock(data, usingItemStorageIndex != -1);
  switch (data.state) {
    case MazeBlockState::Unrevealed:
      if (!block.isReady || block.isForbiddenMove()) return;
      block.ShowFx(MazeBlockFx::FxOpen);
      if (data.isMonster()) Maze().GenerateMonsterData(data.index);
      return OpenBlock(data.index);
    case MazeBlockState::Completed:
      if (data.isMonster() && !data.isPickedRelic) PickRelic(data);
      return;
    case MazeBlockState::Revealed:
      if (data.isMonster()) return ShowPopupMonsterInfo(data);
      if (data.isItem()) return ShowPopupItemInfo(data);
      if (data.isUtility()) return ShowPopupUtility(data);
      if (data.type == MazeBlockType::Gate && block.IsGateReady()) PlayGateConfirm();
      return;
  }
}

void LMaze::OpenBlock(int index) {
  AudioManager::PlaySfx(sfxBlockOpen);
  ProcessMonsterAbility();
  Maze().OpenBlock(index);
  ReloadBlocks();
}

/// The answer may come after the cycle has ended; the new run's first floor is not the one that was asked about.
void LMaze::PlayGateConfirm() {
  const auto isAskedRun = [askedRun = shownDateIndex] { return Maze().dateIndex == askedRun; };
  UIManager::ShowNotice({.content = "Go to the next floor?",
                         .popupType = PopupNoticeType::YesNo,
                         .yesCallback = {this, [this, isAskedRun] {
                                           if (!isAskedRun()) return;
                                           UIManager::Fade(FadeColor::Black, kFadeSpeed, kFadeSpeed,
                                                           {this, [this, isAskedRun] {
                                                              if (isAskedRun()) NextFloor();
                                                            }});
                                         }}});
}

void LMaze::NextFloor() {
  Maze().NextFloor();
  Close();
  UIManager::LoadUI(UIKey::MAZE);
}

void LMaze::ShowPopupMonsterInfo(const MazeBlockData& data) {
  if (!data.monsters) return;
  const int index = data.index;
  popupMonsterInfo->Open(data, Maze().HasPathTo(index), {this, [index] {
                                                           const MazeMonsterData* team = Maze().GetMonsterData(index);
                                                           if (!team) return;
                                                           DynamicValue::gameMode = GameMode::Maze;
                                                           DynamicValue::lastChallengeMazeIndex = index;
                                                           DynamicValue::teamB =
                                                               std::make_shared<TeamData>(team->heroes);
                                                           UIManager::OpenPrepareBattle(PrepareBattleMode::DUAL);
                                                         }});
}

// Relics.

void LMaze::PickRelic(const MazeBlockData& data) {
  const int index = data.index;
  if (!data.relics) Maze().GenerateRelics(index);
  const MazeBlockData* block = Maze().GetBlockData(index);
  if (!block || !block->relics) return;
  LRelicChoose::Open(*block->relics,
                     {this, [this, index](int chosen) {
                        const MazeBlockData* picked = Maze().GetBlockData(index);
                        if (chosen < 0 || !picked || !picked->relics || chosen >= Count(*picked->relics)) return;
                        const RelicModelData relic = picked->relics->at(chosen);
                        Maze().PickRelic(index, relic);
                        ReloadBlocks();
                        FlyRelicCard(BlockView(index), relic);
                      }});
}

void LMaze::FlyRelicCard(const MazeBlock& from, const RelicModelData& relic) {
  const Vec2 destination = btRelics->Position();
  const float seconds = Distance(from.Position(), destination) * kRelicFlightSecondsPerUnit;
  UIManager::ActiveShield(true);
  pickedRelic->Load(relic);
  pickedRelic->ShowAt(from.Position());
  Tween::Move(*pickedRelic, destination, seconds).OnComplete(this, [this] {
    pickedRelic->Hide();
    UIManager::ActiveShield(false);
  });
}

}  // namespace qm
