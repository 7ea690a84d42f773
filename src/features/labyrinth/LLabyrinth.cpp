#include "features/labyrinth/LLabyrinth.h"

#include "battle/play/GameController.h"
#include "battle/play/prepare/LPrepareBattle.h"
#include "data/GameData.h"
#include "data/maze_conquest/labyrinth/UserModeLabyrinthData.h"
#include "data/stats/TeamData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "features/labyrinth/PopupLabyrinthMonsterInfo.h"
#include "foundation/DebugCustom.h"
#include "foundation/DynamicValue.h"
#include "foundation/EventDispatcher.h"
#include "foundation/enums/GameMode.h"
#include "foundation/ui/UIManager.h"

namespace qm {

REGISTER(LabyrinthStage)
REGISTER(LabyrinthBlock)
REGISTER(LLabyrinth)

namespace {

UserModeLabyrinthData& Labyrinth() { return SavePart<UserModeLabyrinthData>(); }

}  // namespace

// A block.

void LabyrinthBlock::OnCreate() {
  button->OnClick(this, [this] {
    if (labyrinthController && data) labyrinthController->ShowPopupMonsterInfo(*data);
  });
}

void LabyrinthBlock::Load(LLabyrinth& controller, const LabyrinthBlockData* blockData) {
  labyrinthController = &controller;
  data = blockData ? std::optional(*blockData) : std::nullopt;
}

bool LabyrinthBlock::ShowType() {
  Image* picture = ItemAt(objects, ToInt(blockType)) ? objects[ToInt(blockType)].Get() : nullptr;
  if (!picture || !iconTransformBlock) {
    DebugCustom::LogError("ErrorLoadImage");
    return picture != nullptr;
  }
  for (const Ref<Image>& object : objects) object->Hide();
  picture->GetNode().SetParent(iconTransformBlock.Get());
  picture->Show();
  return true;
}

// The screen.

void LLabyrinth::OnShow() {
  ListenWhileShown(EventID::BeginBattle, this, [this] { Close(); });
  LoadProgression();
}

void LLabyrinth::Back() {
  if (popupMonsterInfo->IsActive()) return popupMonsterInfo->Close();
  Close();
}

std::vector<LabyrinthBlockType> LLabyrinth::GetListBlockLabyrinthType() const {
  const LabyrinthPattern* pattern = ModeLabyrinthData::Get().GetPattern(labyrinthParttern);
  return pattern ? pattern->GetBlockTypes() : std::vector<LabyrinthBlockType>{};
}

void LLabyrinth::LoadProgression() {
  if (Labyrinth().stages.empty()) Labyrinth().GenerateNewLabyrinth();
  LoadPatternFloor();
  LoadBlock();
  groupStages->Hide();
  groupPopups->sortingLayer = GetNode().Get<Canvas>()->sortingLayer;
  Start(RevealStages());
}

Routine LLabyrinth::RevealStages() {
  co_await EndOfFrame();
  groupStages->Show();
}

void LLabyrinth::LoadPatternFloor() {
  listBlocks.clear();
  const int rows = Count(stages);
  for (const Ref<LabyrinthStage>& row : stages) row->GetNode().Hide();
  for (int row = 0; row < rows; ++row) {
    const std::vector<Ref<Node>>& objects = stages[row]->objBlocks;
    // The first and the last row hold one block; the others alternate between all of them and one fewer.
    const bool isEnd = row == 0 || row == rows - 1;
    const int shown = isEnd ? 1 : row % 2 == 0 ? Count(objects) : Count(objects) - 1;
    for (int place = 0; place < Count(objects); ++place) {
      objects[place]->SetActive(place < shown);
      if (place < shown) listBlocks.push_back(objects[place]);
    }
    stages[row]->GetNode().Show();
  }
}

void LLabyrinth::LoadBlock() {
  blocks.clear();
  const LabyrinthBlockData* data = Labyrinth().GetBlockData();
  for (const Ref<Node>& object : listBlocks) {
    LabyrinthBlock* block = object->Get<LabyrinthBlock>();
    if (!block) continue;
    block->Load(*this, data);
    blocks.emplace_back(block);
  }
  const std::vector<LabyrinthBlockType> types = GetListBlockLabyrinthType();
  const int typed = std::min(Count(blocks), Count(types));
  for (int index = 0; index < typed; ++index) blocks[index]->blockType = types[index];
  for (int index = 0; index < typed; ++index) {
    if (!blocks[index]->ShowType()) break;
  }
}

void LLabyrinth::ShowPopupMonsterInfo(const LabyrinthBlockData& blockData) {
  if (!Labyrinth().GetStageData(Labyrinth().stageIndex)) return;
  const std::optional<LabyrinthMonsterData> monsters = Labyrinth().GetMonsterData(blockData.index);
  if (!monsters) return;
  const int index = blockData.index;
  popupMonsterInfo->Open(*monsters, true, {this, [index] { StartBattle(index); }});
}

void LLabyrinth::StartBattle(int blockIndex) {
  const std::optional<LabyrinthMonsterData> monsters = Labyrinth().GetMonsterData(blockIndex);
  if (!monsters) return;
  // The labyrinth has no battle of its own yet, and a battle without one would leave the player in an empty field.
  if (!GameController::GetModePrefab(GameMode::Labyrinth)) return UIManager::ShowComingSoon();
  DynamicValue::gameMode = GameMode::Labyrinth;
  DynamicValue::lastChallengeLabyrinthIndex = blockIndex;
  DynamicValue::teamB = std::make_shared<TeamData>(monsters->heroes);
  UIManager::OpenPrepareBattle(PrepareBattleMode::DUAL);
}

}  // namespace qm
