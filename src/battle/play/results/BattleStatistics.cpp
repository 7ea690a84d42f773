/*
 * Shows the heroes' damage, healing and absorbed damage as bars on a common scale. A click chooses
 * the dual or the campaign dialog by the current mode and passes it the heroes. Each side then
 * creates one row per hero, and the row counts its figures up against the shared `Records`. These
 * cover both teams in a dual battle and team A alone otherwise.
 */
#include "battle/core/unit/BaseHero.h"
#include "battle/play/BaseMode.h"
#include "battle/play/GameController.h"
#include "common/cells/CellHero.h"
#include "common/widgets/Avatar.h"
#include "data/GameData.h"
#include "data/challenges/arena/PlayerArenaData.h"
#include "data/profile/PlayerProfile.h"
#include "data/stats/TeamData.h"
#include "engine/text/RichText.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/DynamicValue.h"
#include "foundation/Extensions.h"
#include "foundation/ui/UIManager.h"

// What each hero did in the battle that has just ended. Templates put `ButtonBattleStatistics` on a button to offer it.
namespace qm {
namespace {

/// The best figures of the battle, which fill their bars.
struct Records {
  // Each figure has its own maximum, so different heroes can hold them. Damage of 800 and 200 with
  // healing of 0 and 500 gives 800 and 500. An empty list leaves all three at 0.
  explicit Records(const HeroList& heroes) {
    for (const BaseHero* hero : heroes) {
      damage = std::max(damage, hero->totalDamageDealt);
      heal = std::max(heal, hero->totalHeal);
      shield = std::max(shield, hero->totalShieldAbsorbDamage);
    }
  }

  float damage = 0;
  float heal = 0;
  float shield = 0;
};

class ElementBattleStatistics final : public Component {
 public:
  void Load(const BaseHero& hero, const Records& highest) {
    // Kills count only in dual modes. Elsewhere 0 is passed, which hides all the marks.
    SetHero(hero.battleData, hero.isDead(), CurrentMode().isDualMode() ? hero.heroKills : 0);
    SetDamage(hero.totalDamageDealt, highest.damage);
    SetHeal(hero.totalHeal, highest.heal);
    SetShield(hero.totalShieldAbsorbDamage, highest.shield);
  }

 private:
  static constexpr float DURATION_ANIMATION = 1;

  void SetHero(const BattleHeroData& battleData, bool isDead, int kills) {
    CellHeroData cell(battleData.id, battleData.rarity, battleData.level);
    cell.isDead = isDead;
    cellHero->Load(cell);
    // Two kills show the first two marks, and more kills than marks show them all.
    for (int index = 0; index < Count(objKills); ++index) objKills[index]->SetActive(index < kills);
  }

  void SetDamage(float value, float highest) { CountUp(*txDamage, *barDamage, value, highest); }
  void SetHeal(float value, float highest) { CountUp(*txHeal, *barHeal, value, highest); }
  void SetShield(float value, float highest) { CountUp(*txShield, *barShield, value, highest); }

  // Text and bar follow the same running value, so they arrive together. The tween outlives this
  // call, so `highest` is captured by value, while the two references lead to widgets that the row
  // refers to itself.
  void CountUp(Text& text, Image& bar, float value, float highest) {
    Tween::Value(this, 0, value, DURATION_ANIMATION, [&text, &bar, highest](float shown) {
      text.SetText(Extensions::ToStringNumberShort(shown));
      bar.SetFill(shown, highest);
    });
  }

  Ref<CellHero> cellHero;
  Ref<Text> txDamage, txHeal, txShield;
  Ref<Image> barDamage, barHeal, barShield;
  std::vector<Ref<Node>> objKills;
  FIELDS(cellHero, txDamage, txHeal, txShield, barDamage, barHeal, barShield, objKills)
};

/// One team's heading and rows.
class SideBattleStatistics final : public Component {
 public:
  void Load(const std::string& userName, bool hasWon, HeroList team, const Records& highest) {
    txName->SetText(EscapeRichText(userName));
    objWin->SetActive(hasWon);
    objLose->SetActive(!hasWon);
    // `team` is the function's own copy, so sorting it by slot leaves the caller's list in its
    // order.
    SortBy(team, &BaseHero::slotIndex);
    for (const BaseHero* hero : team) row.Instantiate<ElementBattleStatistics>(this).Load(*hero, highest);
  }

  Ref<Avatar> avatar;

 private:
  Prefab row;
  Ref<Text> txName;
  Ref<Node> objWin, objLose;
  FIELDS(avatar, row, txName, objWin, objLose)
};

class LBattleStatistics_Campaign : public BaseUI {
 public:
  void OnCreate() override { btConfirm->OnClick(this, &BaseUI::Back); }

  // The records come from the caller because the dual dialog has to measure team A against both
  // teams.
  void Open(const HeroList& teamA, bool isTeamAWin, const Records& highest) {
    sideA->avatar->SetInfoLocalPlayer(true);
    sideA->Load(PlayerProfile::GetUserName(), isTeamAWin, teamA, highest);
  }

 private:
  Ref<Button> btConfirm;
  Ref<SideBattleStatistics> sideA;
  FIELDS(btConfirm, sideA)
};

class LBattleStatistics_Dual final : public LBattleStatistics_Campaign {
 public:
  void Open(const HeroList& teamA, const HeroList& teamB, bool isTeamAWin) {
    // Joined in a copy so that one scale spans both sides: if team B's best dealt 1000 damage, a
    // hero of team A with 500 is measured against 1000.
    HeroList everyone = teamA;
    Append(everyone, teamB);
    const Records highest(everyone);
    LBattleStatistics_Campaign::Open(teamA, isTeamAWin, highest);

    // Only the arena has an entry for the opponent. In other dual modes the pointer is null and
    // the avatar is hidden.
    const PlayerArenaData* opponent =
        CurrentMode().isArenaMode() ? DynamicValue::opponentArenaData.Get().get() : nullptr;
    sideB->avatar->SetActive(opponent != nullptr);
    if (opponent) sideB->avatar->SetInfo(opponent->profile.avatarId, opponent->profile.level, true);
    // The result is the reverse of team A's, so exactly one side is shown as the winner. Without a
    // stored team B the name stays empty.
    sideB->Load(DynamicValue::teamB ? DynamicValue::teamB->userName : "", !isTeamAWin, teamB, highest);
  }

 private:
  Ref<SideBattleStatistics> sideB;
  FIELDS(sideB)
};

class ButtonBattleStatistics final : public Component {
  void OnCreate() override { Get<Button>()->OnClick(this, OpenStatistics); }

  static void OpenStatistics() {
    // The mode is read at the click, so it must still exist while the button is on offer.
    const BaseMode& mode = CurrentMode();
    const HeroList teamA = mode.GetHeroes(TeamID::A);
    if (mode.isDualMode()) {
      UIManager::LoadUI<LBattleStatistics_Dual>(UIKey::BATTLE_STATISTICS_DUAL)
          ->Open(teamA, mode.GetHeroes(TeamID::B), mode.isTeamAWin);
    } else {
      // The temporary `Records` lives until `Open` returns. That is long enough, as the rows pass
      // its figures on by value.
      UIManager::LoadUI<LBattleStatistics_Campaign>(UIKey::BATTLE_STATISTICS_CAMPAIGN)
          ->Open(teamA, mode.isTeamAWin, Records(teamA));
    }
  }
};

REGISTER(ElementBattleStatistics)
REGISTER(SideBattleStatistics)
REGISTER(LBattleStatistics_Campaign)
REGISTER(LBattleStatistics_Dual)
REGISTER(ButtonBattleStatistics)

}  // namespace
}  // namespace qm
