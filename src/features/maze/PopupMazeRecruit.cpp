/*
 * Offers a recruit block's heroes and reports the chosen position to the opener, which does the
 * recruiting. The heroes are generated on the block's first opening, with the strength of the
 * player's own heroes as a yardstick, and then kept in the save. Cells report taps to the popup,
 * which holds the single choice and redraws the highlights.
 */
#include "features/maze/PopupMazeRecruit.h"

#include <algorithm>

#include "common/cells/CellHero.h"
#include "data/GameData.h"
#include "data/heroes/HeroRoster.h"
#include "data/maze_conquest/maze/ModeMazeData.h"
#include "data/maze_conquest/maze/UserModeMazeData.h"
#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/ui/UIKey.h"
#include "foundation/ui/UIManager.h"
#include "heroes/management/info/LHeroInfo.h"

namespace qm {
namespace {

constexpr int kReferenceHeroes = 3;

/// The average combat power of the player's three strongest own heroes.
float ReferencePower() {
  std::vector<float> powers =
      Mapped(HeroRoster::GetOwnHeroes(), [](const auto& hero) { return hero->GetCombatPower(); });
  std::ranges::sort(powers, std::greater{});
  // Fewer heroes are averaged over their own number. Powers of 900, 700, 500 and 100 give 700,
  // while 900 and 700 alone give 800.
  powers.resize(std::min<std::size_t>(powers.size(), kReferenceHeroes));
  // Without own heroes the result is 0, which also avoids a division by zero.
  if (powers.empty()) return 0;
  float total = 0;
  for (const float power : powers) total += power;
  return total / static_cast<float>(powers.size());
}

}  // namespace

REGISTER(CellMazeRecruit)
REGISTER(PopupMazeRecruit)

void CellMazeRecruit::OnCreate() {
  button->OnClick(this, [this] {
    AudioManager::PlaySfx(SoundType::Select);
    selectAction(index);
  });
  btInfo->OnClick(this, [this] {
    AudioManager::PlaySfx(SoundType::Select);
    if (const auto info = UIManager::LoadUI<LHeroInfo>(UIKey::HERO_INFO)) info->OpenOtherHero(battleData);
  });
}

void CellMazeRecruit::Load(int position, const HeroDataModel& hero, Callback<int> select) {
  index = position;
  selectAction = std::move(select);
  // Kept in the cell because both the power text and the info button use it.
  battleData = BattleHeroData(hero);
  cellHero->Load(CellHeroData(hero));
  txPower->SetText(std::to_string(TruncateToInt(battleData.GetStats().GetCombatPower())));
  Show();
}

void CellMazeRecruit::Highlight(bool isOn) { highlight->SetActive(isOn); }

void PopupMazeRecruit::OnCreate() { btConfirm->OnClick(this, &PopupMazeRecruit::Confirm); }

void PopupMazeRecruit::Open(int blockIndex, Callback<int> choice) {
  UserModeMazeData& maze = SavePart<UserModeMazeData>();
  MazeBlockData* block = maze.GetBlockData(blockIndex);
  if (!block || block->type != MazeBlockType::Recruit) return;
  // Heroes already on the block are reused, so reopening neither redraws them nor follows a later
  // change in the player's power.
  if (block->assistHeroes.empty()) {
    block->GenerateAssistHeroes(ReferencePower());
    maze.isDataChanged = true;
  }
  // A choice left from an earlier opening must not be confirmable for this block.
  heroIndex = -1;
  choiceAction = std::move(choice);
  for (const Ref<CellMazeRecruit>& cell : cells) cell->Hide();
  // The smaller count bounds both lists; cells beyond the heroes stay hidden.
  for (int position = 0; position < std::min(Count(block->assistHeroes), Count(cells)); ++position) {
    cells[position]->Load(position, block->assistHeroes[position], {this, &PopupMazeRecruit::Select});
    cells[position]->Highlight(false);
  }
  Show();
}

void PopupMazeRecruit::Select(int position) {
  // Tapping the chosen hero again clears the choice: after tapping 1 twice, heroIndex is back to
  // -1.
  heroIndex = heroIndex == position ? -1 : position;
  for (int other = 0; other < Count(cells); ++other) cells[other]->Highlight(other == heroIndex);
}

void PopupMazeRecruit::Confirm() {
  AudioManager::PlaySfxClick();
  // With nothing chosen, the popup stays open.
  if (heroIndex == -1) return;
  choiceAction(heroIndex);
  Close();
}

}  // namespace qm
