#pragma once

#include <optional>
#include <vector>

#include "common/cells/CellHero.h"
#include "data/heroes/UserHero.h"
#include "engine/audio/Sound.h"
#include "foundation/RunState.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class CellHero;
class FactionFilter;
class HeroLobby;
class Image;
class ListView;
class ParticleEffect;
class Text;
class UserHero;

/// The temple in which one hero consumes others to rise a rarity.
class LEvolution final : public BaseUI {
 public:
  /// Set by a hero's page before it opens this screen: that hero is chosen at once, and the page returns afterwards.
  static inline PerRun<std::optional<int64_t>> navigationHeroId;
  /// Lists the starter's copies first, where the guide hand expects them.
  static inline PerRun<bool> isGuideQuestNavigation{false};

  void Back() override;
  void Close() override;
  void OnCreate() override;
  void OnShow() override;

 private:
  void ReloadCells();
  CellHeroData GetCell(int index);
  /// Null goes back to choosing one.
  void SetMainHero(std::shared_ptr<UserHero> hero);
  void ShowMainHero();
  bool ShowsMainHero() const;
  void PlaceMainHeroModel();
  void Refresh();
  void OnClickCellHero(CellHeroData& cell);
  void FollowGuide(int cellIndex);
  void ToggleFood(const std::shared_ptr<UserHero>& hero);
  int GetFoodNeeded() const;
  void ClickBtEvolve();
  void ClickBtAuto();
  Routine Evolve();
  void OnNextHandNavigation();

  std::shared_ptr<UserHero> mainHeroData;
  UserHeroList food;  ///< By slot; null where one is empty.
  UserHeroList filterHeroes;
  Ref<HeroLobby> heroModel;
  bool isEvolving = false;

  Ref<Node> heroPosition, groupInfo, groupCells, guide;
  Ref<ParticleEffect> fxSetHero, fxEvolve;
  Sound sfxEvolve, sfxEvolveDone;
  Ref<Image> badgeRarity;
  Ref<Text> txHeroName, txRarity;
  Ref<Button> btEvolve, btAuto, btGuide;
  Ref<FactionFilter> factionFilter;
  Ref<ListView> scroller;
  Ref<CellHero> cellMainHero;
  std::vector<Ref<CellHero>> cellFoodHeroes;
  FIELDS(heroPosition, groupInfo, groupCells, guide, fxSetHero, fxEvolve, sfxEvolve, sfxEvolveDone, badgeRarity,
         txHeroName, txRarity, btEvolve, btAuto, btGuide, factionFilter, scroller, cellMainHero, cellFoodHeroes)
};

}  // namespace qm
