// The monsters' doings on the maze screen: their abilities as blocks are opened, and what follows a death in battle.
#include "data/GameData.h"
#include "data/heroes/HeroRoster.h"
#include "data/maze_conquest/maze/ModeMazeData.h"
#include "data/maze_conquest/maze/UserModeMazeData.h"
#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "features/maze/LMaze.h"
#include "features/maze/MazeBlock.h"
#include "foundation/AudioManager.h"
#include "foundation/enums/GameMode.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

constexpr float kWatcherShieldSeconds = 0.5f;

UserModeMazeData& Maze() { return SavePart<UserModeMazeData>(); }

float ValueOf(MazeBlockType type, int position) { return ModeMazeData::Get().GetBlockValue(type, position); }

// Takes the same amount from every acquired hero's maze health and stops at zero: 0.2 left minus
// 0.3 gives 0, not a negative value. The change is marked once, after the loop.
void HurtEveryHero(float share) {
  for (const auto& hero : HeroRoster::GetAcquiredHeroes()) {
    hero->SetHpRemaining(GameMode::Maze, std::max(hero->GetHpRemaining(GameMode::Maze) - share, 0.0f));
  }
  HeroRoster::MarkDataChanged();
}

}  // namespace

/// Runs before the opened block is revealed, so a monster that it uncovers does not count this time.
void LMaze::ProcessMonsterAbility() {
  const std::vector<int> revealed = Maze().GetRevealedMonsters();
  for (const int index : revealed) {
    MazeMonsterData* team = Maze().GetMonsterData(index);
    // A frozen monster neither counts this opening nor acts; its count stays where it was.
    if (!team || team->isFreeze) continue;
    ++team->blockOpened;
    const float value = ValueOf(team->type, 0);
    switch (team->type) {
      case MazeBlockType::Watcher:
        // The count goes up before this test. With a threshold of 3, two openings only count, and
        // the third fires the ability and starts again from zero.
        if (team->blockOpened < MazeBlockDetail::BLOCK_OPENED_TO_USE_ABILITY_WATCHER) break;
        team->blockOpened = 0;
        HurtEveryHero(value);
        UIManager::ActiveShield(true, kWatcherShieldSeconds);
        // Only the picture of the attack: the heroes have already lost their health above, whether
        // or not the bullet has arrived.
        BlockView(index).WatcherAttack(btHeroes->Position());
        AudioManager::PlaySfx(sfxWatcher);
        break;
      case MazeBlockType::Shaman:
        if (team->blockOpened < MazeBlockDetail::BLOCK_OPENED_TO_USE_ABILITY_SHAMAN) break;
        team->blockOpened = 0;
        // The list holds the shaman too, so it strengthens itself along with the others, frozen
        // ones included.
        for (const int other : revealed) {
          if (MazeMonsterData* buffed = Maze().GetMonsterData(other)) ++buffed->shamanBuffs;
          BlockView(other).ShowFx(MazeBlockFx::FxBuffDamage);
        }
        break;
      case MazeBlockType::Priest:
        if (team->blockOpened < MazeBlockDetail::BLOCK_OPENED_TO_USE_ABILITY_PRIEST) break;
        team->blockOpened = 0;
        // As with the shaman, the priest is in the list and heals itself as well.
        for (const int other : revealed) {
          Maze().HealBlock(other, value);
          BlockView(other).ShowFx(MazeBlockFx::FxHeal);
          AudioManager::PlaySfx(sfxHeal);
        }
        break;
      default: break;
    }
  }
  // The counters and buffs above were written straight through the team pointers, so the save part
  // is flagged here by hand.
  Maze().isDataChanged = true;
}

/// `revealed` was taken before the beaten block was drawn again, so it holds the others only.
void LMaze::PlayDeathSequence(int beatenIndex, std::vector<int> revealed) {
  BlockView(beatenIndex).ShowFx(MazeBlockFx::FxDie);
  const MazeMonsterData* beaten = Maze().GetMonsterData(beatenIndex);
  // Freezing a bomber before beating it prevents the blast.
  if (beaten && !beaten->isFreeze && beaten->type == MazeBlockType::Bomber) {
    for (const int other : revealed) {
      Maze().DamageToBlock(other, ValueOf(MazeBlockType::Bomber, 0));
      BlockView(other).ShowFx(MazeBlockFx::FxExplode);
    }
    AudioManager::PlaySfx(sfxExplode);
  }
  // Ghouls feed after the blast, so one hurt by a bomber is healed on top of that damage. Each
  // death adds one buff to every ghoul that is not frozen.
  for (const int other : revealed) {
    MazeMonsterData* ghoul = Maze().GetMonsterData(other);
    if (!ghoul || ghoul->isFreeze || ghoul->type != MazeBlockType::Ghoul) continue;
    ++ghoul->ghoulBuffs;
    Maze().HealBlock(other, ValueOf(MazeBlockType::Ghoul, 1));
    BlockView(other).ShowFx(MazeBlockFx::FxHeal);
    BlockView(other).ShowFx(MazeBlockFx::FxBuffDamage);
  }
  // Completing the block comes last, after the beaten team's type and frozen state have been read.
  Maze().CompleteBlock(beatenIndex);
  ReloadBlocks();
}

}  // namespace qm
