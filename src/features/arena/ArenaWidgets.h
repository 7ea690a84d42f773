/*
 * Declares the parts that show a player's arena standing: a tier badge driven by Elo, and a
 * leaderboard row driven by a plain data struct. The row serves both the scrolling board and the
 * player's own line, which is why a place may be unknown.
 */
#pragma once

#include <string>
#include <vector>

#include "data/challenges/arena/PlayerArenaData.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace qm {

class Avatar;
class Button;
class Image;
class Text;
class VipBadge;
class Widget;

/// The badge of the tier that an Elo falls in; tier 0 has none.
class ArenaTierBadge final : public Component {
 public:
  void Load(int elo);

 private:
  Ref<Image> icBadge;
  Ref<Text> txTier;
  FIELDS(icBadge, txTier)
};

/// One row of the arena's leaderboard, as shown.
struct ElementArenaRankingData {
  int index = -1;  ///< From 0; -1 when the player is not on the board.
  std::string userId;
  ProfileDataModel profile;
  int power = 0;
  int elo = 0;
  HeroLineUp heroes;

  static ElementArenaRankingData From(const PlayerArenaData& entry, int index = -1);
};

class ElementArenaRanking final : public Component {
 public:
  // Copies the row, so the pointer need only be valid during the call; null hides the element.
  void SetData(const ElementArenaRankingData* row);

 private:
  void OnCreate() override;
  void ClickBtBlock();
  void ShowPlace(int place);

  ElementArenaRankingData data;

  Ref<Button> buttonComponent;
  // Indexed by place from 0; at most one icon is lit.
  std::vector<Ref<Node>> iconRank;
  Ref<Text> txRank, txUserName, txPower, txElo;
  Ref<ArenaTierBadge> badge;
  Ref<Avatar> cellAvatar;
  Ref<VipBadge> vipBadge;
  Ref<Widget> bgRank, bgPower;
  // Its length sets how many top places get the medal look.
  std::vector<Picture> spCellRank;
  // Indexed by the same place as spCellRank.
  std::vector<Color> colorNameRank, colorBgPowerRank;
  Color colorOther, colorMine;
  Picture spCellOther, spCellMine;
  Ref<Node> groupEditorButtons;
  Ref<Button> btBlock, btSearch;
  FIELDS(buttonComponent, iconRank, txRank, badge, cellAvatar, vipBadge, txUserName, colorNameRank, bgPower, txPower,
         colorBgPowerRank, txElo, colorOther, spCellOther, colorMine, spCellMine, spCellRank, bgRank,
         groupEditorButtons, btBlock, btSearch)
};

}  // namespace qm
