/*
 * Draws the blocks of the maze, the floor markers, the floor chest and the cells of the item
 * storage. A block works on a copy of its saved data: `Initialize` sets the copy and picks the
 * picture, then `ReloadState` refreshes it and asks the maze screen which blocks are ready or near
 * a monster, so the screen's lists must be up to date first. Taps on blocks and the end of the
 * chest's opening go back to the screen, while storage cells call the action they were bound to.
 * Drawing mostly reads the save, but a revealed monster without a team gets one generated here.
 */
#include "features/maze/MazeBlock.h"

#include <numeric>

#include "data/GameData.h"
#include "data/maze_conquest/maze/ModeMazeData.h"
#include "data/maze_conquest/maze/UserModeMazeData.h"
#include "engine/core/Lists.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/maze/LMaze.h"
#include "foundation/AudioManager.h"
#include "foundation/DebugCustom.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

constexpr float kBurstSeconds = 0.6f;
// As with the boomerang, time follows distance: a bullet crossing 10 units flies for 0.7 seconds.
constexpr float kBulletSecondsPerUnit = 0.07f;
constexpr float kBreathScale = 1.06f;
constexpr float kBreathSeconds = 0.9f;

UserModeMazeData& Maze() { return SavePart<UserModeMazeData>(); }

/// Openings after which the monster's ability fires; 0 for a monster without one.
int AbilityThreshold(MazeBlockType type) {
  // These must stay the thresholds that `LMaze::ProcessMonsterAbility` tests, or the countdown on
  // the block will not match the moment the ability fires.
  switch (type) {
    case MazeBlockType::Watcher: return MazeBlockDetail::BLOCK_OPENED_TO_USE_ABILITY_WATCHER;
    case MazeBlockType::Shaman: return MazeBlockDetail::BLOCK_OPENED_TO_USE_ABILITY_SHAMAN;
    case MazeBlockType::Priest: return MazeBlockDetail::BLOCK_OPENED_TO_USE_ABILITY_PRIEST;
    default: return 0;
  }
}

float AverageHp(const MazeMonsterData& team) {
  // Guards the division below. Beaten units count as well: 1, 0.5 and 0 left give an average of
  // 0.5.
  if (team.heroes.empty()) return 0;
  float total = 0;
  for (const auto& [slot, unit] : team.heroes) total += unit.hpRemaining;
  return total / static_cast<float>(team.heroes.size());
}

}  // namespace

REGISTER(MazeBlock)
REGISTER(MazeFloorDot)
REGISTER(MazeChestFloor)
REGISTER(CellMazeStorageItem)

void MazeBlock::OnCreate() { button->OnClick(this, &MazeBlock::OnClick); }

void MazeBlock::Initialize(const MazeBlockData& blockData) {
  data = blockData;
  for (int position = 0; position < Count(objects); ++position) {
    Image& object = *objects[position];
    // The pictures stand in the order of the block types, starting from value 1: type 3 shows the
    // object at position 2, and type 0 shows none.
    object.SetActive(position + 1 == ToInt(data.type));
    // The breathing loops without end, so a block loaded again must stop the old one and return to
    // scale 1 before a new one starts.
    Tween::Kill(object);
    object.GetNode().SetLocalScale(1);
    // What stands on a block breathes; the gate stands still.
    if (object.IsActiveSelf() && data.type != MazeBlockType::Gate) {
      Tween::Scale(object, kBreathScale, kBreathSeconds).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
    }
  }
  for (const Ref<Node>& effect : fx) effect->Hide();
  fxMuzzle->Hide();
  bullet->Hide();
}

void MazeBlock::ReloadState() {
  // If the save holds no such block, the last copy is kept.
  if (const MazeBlockData* saved = Maze().GetBlockData(data.index)) data = *saved;
  const bool isCompleted = data.state == MazeBlockState::Completed;
  fxGateReady->SetActive(data.type == MazeBlockType::Gate && mazeController->IsCompletedFloor());
  box->SetActive(data.state == MazeBlockState::Unrevealed);
  // A beaten monster leaves its relic on the block until it is picked.
  relic->SetActive(isCompleted && data.isMonster() && !data.isPickedRelic);
  // Hidden through alpha, so the choice of picture made in `Initialize` is left alone.
  groupObjects->Get<Widget>()->alpha = isCompleted ? 0 : 1;

  isReady = mazeController->IsReady(data.index);
  isAroundMonster_4 = mazeController->IsAroundMonster4(data.index);
  isAroundMonster_8 = mazeController->IsAroundMonster8(data.index);
  objDisableMove->SetActive(isForbiddenMove());

  const bool hasPath = Maze().HasPathTo(data.index);
  // Anything opened is usable, and so is a closed block that is ready or beside a monster.
  // Monsters also need a path, so a revealed one that cannot be reached is still faded.
  bool isUsable = data.state != MazeBlockState::Unrevealed || isReady || isAroundMonster_4;
  if (data.isMonster()) isUsable = isUsable && hasPath;
  SetColor(isUsable ? Color::White() : colorFade);

  // Both labels go off before the early return below, because `ReloadAbilityLabel` only ever turns
  // them on. Otherwise a beaten monster would keep its old numbers.
  txWereWolfBuffs->Hide();
  ShowAbilityLabel(false);
  if (!data.isMonster() || data.state != MazeBlockState::Revealed) {
    hpFrame->Hide();
    fxFreeze->Hide();
    return;
  }
  ReloadMonster(hasPath);
}

void MazeBlock::ReloadMonster(bool hasPath) {
  const MazeMonsterData* team = Maze().GetMonsterData(data.index);
  // The first drawing of a revealed monster creates its team, so this step can change the save and
  // is not a pure redraw.
  if (!team) team = Maze().GenerateMonsterData(data.index);
  if (!team) return;
  hpFrame->SetActive(hasPath);
  hp->fillAmount = AverageHp(*team);
  ReloadAbilityLabel(*team);
  fxFreeze->SetActive(team->isFreeze);
}

void MazeBlock::ReloadAbilityLabel(const MazeMonsterData& team) {
  if (const int threshold = AbilityThreshold(team.type); threshold > 0 && !team.isFreeze) {
    // Shows the openings still to come: with a threshold of 3 and one block opened, the label says
    // 2.
    txAbility->SetText(std::to_string(threshold - team.blockOpened));
    ShowAbilityLabel(true);
  }
  if (team.type != MazeBlockType::Werewolf) return;
  // The werewolf is itself among the revealed monsters, hence the minus one. Three revealed
  // monsters show 2, and a lone werewolf shows no label.
  const int pack = Count(Maze().GetRevealedMonsters()) - 1;
  if (pack < 1) return;
  txWereWolfBuffs->SetText(std::to_string(pack));
  txWereWolfBuffs->Show();
}

/// The count sits in a badge of its own.
void MazeBlock::ShowAbilityLabel(bool isOn) { txAbility->GetNode().Parent()->SetActive(isOn); }

// Changes the view and not the data, so the next `ReloadState` draws the block from its saved
// state again.
void MazeBlock::ShowAsRevealed() {
  box->Hide();
  relic->Hide();
  groupObjects->Get<Widget>()->alpha = 1;
}

// Reads the effect that `ReloadState` switched, so the answer is as old as the last reload.
bool MazeBlock::IsGateReady() const { return fxGateReady->IsActiveSelf(); }

void MazeBlock::OnClick() { mazeController->OnTapBlock(*this); }

void MazeBlock::ShowFx(MazeBlockFx type) {
  // The effect's enum value is its place in `fx`; a type without an entry plays nothing.
  if (const Ref<Node>* effect = ItemAt(fx, ToInt(type))) PlayBurst(**effect);
}

void MazeBlock::ShowFxFreeze() {
  fxFreeze->Hide();
  fxFreeze->Show();
  // Shrinks onto the monster and stays, unlike the bursts, which hide themselves. `ReloadMonster`
  // later decides whether it remains.
  fxFreeze->SetLocalScale(1.4f);
  Tween::Scale(*fxFreeze, 1, kBurstSeconds);
}

/// Restarts an effect: it swells and fades out.
void MazeBlock::PlayBurst(Node& effect) {
  // A burst still running would go on scaling and fading the same node, so it is stopped first.
  Tween::Kill(effect);
  effect.Show();
  effect.SetLocalScale(0.5f);
  // The previous burst faded the alpha to 0; without this the effect would play unseen.
  if (auto* widget = effect.Get<Widget>()) widget->alpha = 1;
  Tween::Scale(effect, 1.3f, kBurstSeconds);
  Tween::Fade(effect, 0, kBurstSeconds).OnComplete(&effect, [&effect] { effect.Hide(); });
}

void MazeBlock::HighlightForItem(bool isOn) { SetColor(isOn ? Color::White() : colorUnusable); }

void MazeBlock::WatcherAttack(Vec2 endPoint) {
  PlayBurst(*fxMuzzle);
  const Vec2 start = Position();
  bullet->ShowAt(start);
  const float seconds = Distance(start, endPoint) * kBulletSecondsPerUnit;
  Tween::Move(*bullet, endPoint, seconds).OnComplete(this, [this, start] {
    // Back to the block once it has landed, ready for the next shot.
    bullet->SetPosition(start);
    bullet->Hide();
  });
}

void MazeBlock::SetColor(Color color) {
  for (const Ref<Image>& object : objects) object->color = color;
  ground->color = color;
  box->color = color;
  objDisableMove->color = color;
}

// The floor markers.

void MazeFloorDot::Load(const MazeFloorData& floorData) {
  data = floorData;
  // A type without a picture keeps the icon shown before.
  if (const Picture* picture = ItemAt(typeIcons, ToInt(data.type))) icon->SetPicture(*picture);
  Show();
}

void MazeFloorDot::Highlight(bool isOn) { highlight->SetActive(isOn); }

// The floor chest.

void MazeChestFloor::OnCreate() { button->OnClick(this, &MazeChestFloor::OnClick); }

void MazeChestFloor::SetReady(bool isReady) {
  button->interactable = isReady;
  lidClosed->SetActive(isReady);
  lidOpen->SetActive(!isReady);
  glow->SetActive(isReady);
  // Stops the earlier loop, so repeated calls do not pile up punches on the lid, and a chest that
  // is not ready stands still.
  Tween::Kill(*lidClosed);
  if (isReady) Tween::Punch(*lidClosed, 0.08f, 1.2f).SetLoops(-1);
}

void MazeChestFloor::CancelOpening() {
  // The opening runs first on the closed lid and then on the open one, so both are stopped,
  // whichever stage it has reached.
  Tween::Kill(*lidClosed);
  Tween::Kill(*lidOpen);
}

/// The lid shakes, bursts open and the chest pays.
void MazeChestFloor::OnClick() {
  // The shield holds until `OnOpeningDone`, and the disabled button keeps a second tap from
  // starting the opening again.
  UIManager::ActiveShield(true);
  button->interactable = false;
  AudioManager::PlaySfx(sfxOpen);
  Tween::Kill(*lidClosed);
  // The reward waits for both steps: 0.5 seconds of shaking and 0.3 of growing, 0.8 in all.
  Tween::Shake(*lidClosed, 0.08f, 0.5f).OnComplete(this, [this] {
    lidClosed->Hide();
    lidOpen->Show();
    lidOpen->SetLocalScale(0.7f);
    Tween::Scale(*lidOpen, 1, 0.3f).OnComplete(this, [this] { OnOpeningDone(); });
  });
}

void MazeChestFloor::OnOpeningDone() {
  DebugCustom::Log("ChestMazeOpen");
  UIManager::ActiveShield(false);
  glow->Hide();
  // The chest grants nothing itself; the screen checks the floor, pays the reward and marks the
  // chest opened.
  mazeController->OnOpenChestDone();
}

// The item storage.

void CellMazeStorageItem::OnCreate() {
  // The position and the action are read at the tap, so `Bind` must have run before the cell can
  // be pressed.
  button->OnClick(this, [this] { action(storageIndex); });
}

void CellMazeStorageItem::Bind(int position, Callback<int> useAction) {
  storageIndex = position;
  action = std::move(useAction);
}

void CellMazeStorageItem::Load(MazeBlockType item) {
  // `None` and a type without details end up the same: a cell with no icon that cannot be tapped.
  const MazeBlockDetail* detail = item == MazeBlockType::None ? nullptr : ModeMazeData::Get().GetBlockDetail(item);
  icon->SetActive(detail != nullptr);
  if (detail) icon->SetPicture(detail->icon);
  button->interactable = detail != nullptr;
}

}  // namespace qm
