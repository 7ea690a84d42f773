/*
 * Paints the arena's tier badge and leaderboard rows from Elo values and player entries. From
 * turns an entry into plain row data; SetData copies that data into the row, has ShowPlace apply
 * the look of the place, and then recolours the row if it is the signed-in player's. The click
 * handlers, offered to administrators, act on the copied data, so they follow whichever player the
 * row shows at that moment.
 */
#include "features/arena/ArenaWidgets.h"

#include "common/widgets/Avatar.h"
#include "data/challenges/arena/ModeArenaData.h"
#include "data/online/DBService.h"
#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/DebugCustom.h"
#include "foundation/Extensions.h"
#include "foundation/localize/Localize.h"
#include "foundation/ui/UIManager.h"

namespace qm {

REGISTER(ArenaTierBadge)
REGISTER(ElementArenaRanking)

void ArenaTierBadge::Load(int elo) {
  const ArenaRankData* rank = ModeArenaData::Get().GetRankDataByElo(elo);
  if (!rank) return Hide();
  icBadge->SetPicture(rank->icBadge);
  txTier->SetText(std::to_string(rank->tier));
  // Setting it both ways brings back a badge that an earlier load had hidden.
  SetActive(rank->tier > 0);
}

ElementArenaRankingData ElementArenaRankingData::From(const PlayerArenaData& entry, int index) {
  return {.index = index,
          .userId = entry.userId,
          .profile = entry.profile,
          .power = entry.GetPower(),
          .elo = entry.elo,
          .heroes = entry.heroes};
}

void ElementArenaRanking::OnCreate() {
  DBService& online = DBService::Instance();
  buttonComponent->OnClick(this, [this] { DebugCustom::Log("name={0}, id={1}", data.profile.userName, data.userId); });
  btBlock->OnClick(this, &ElementArenaRanking::ClickBtBlock);
  btSearch->OnClick(this, [this, &online] { online.GetUserData(data.userId, {}, true); });
  groupEditorButtons->SetActive(online.IsAdmin());
  buttonComponent->interactable = online.IsAdmin();
}

void ElementArenaRanking::SetData(const ElementArenaRankingData* row) {
  if (!row) return Hide();
  // The copy lets the click handlers work after the caller's row is gone.
  data = *row;
  // Comes before the check for the player's own row, which overwrites the background and colours
  // set here.
  ShowPlace(data.index);
  badge->Load(data.elo);
  cellAvatar->SetInfo(data.profile.avatarId, data.profile.level, true);
  txUserName->SetText(data.profile.GetDisplayName());
  vipBadge->LoadVipByPoint(data.profile.vipPoints, true);
  txPower->SetText(Extensions::ToStringN(data.power));
  txElo->SetText(Extensions::ToStringN(data.elo));
  // Two empty ids would compare equal, so a row without an id is never taken for the player's own.
  if (!data.userId.empty() && data.userId == DBService::Instance().GetUserId()) {
    Get<Widget>()->background = spCellMine;
    txUserName->color = bgRank->color = bgPower->color = colorMine;
  }
  Show();
}

// Places count from 0. With three medal pictures, place 2 lights the third icon and hides the
// number, place 3 shows "4", and -1 shows "?" in the ordinary colours. The length of spCellRank
// decides what counts as a medal, so colorNameRank and colorBgPowerRank need at least as many
// entries.
void ElementArenaRanking::ShowPlace(int place) {
  for (int medal = 0; medal < Count(iconRank); ++medal) iconRank[medal]->SetActive(medal == place);
  const bool isMedal = place >= 0 && place < Count(spCellRank);
  txRank->SetActive(!isMedal);
  txRank->SetText(place < 0 ? "?" : std::to_string(place + 1));
  Get<Widget>()->background = isMedal ? spCellRank[place] : spCellOther;
  txUserName->color = isMedal ? colorNameRank[place] : colorOther;
  bgRank->color = colorOther;
  bgPower->color = isMedal ? colorBgPowerRank[place] : colorOther;
}

// Id and name are copied into the answer's callback, because the row may show another player by
// the time the notice is answered.
void ElementArenaRanking::ClickBtBlock() {
  UIManager::ShowNotice({.content = Localize("Block <color=yellow>{0}</color>?", data.profile.GetDisplayName()),
                         .isLocalizeContent = false,
                         .popupType = PopupNoticeType::YesNo,
                         .yesCallback = {this, [userId = data.userId, userName = data.profile.userName] {
                                           DBService& online = DBService::Instance();
                                           online.Block(userId, userName, {&online, [&online, userId](bool success) {
                                                                             // The player's data and current arena entry are
                                                                             // deleted only once the block has succeeded.
                                                                             if (!success) return;
                                                                             online.DeleteUserData(userId);
                                                                             online.DeleteArenaData(
                                                                                 userId,
                                                                                 ModeArenaData::GetCurrentSeason());
                                                                           }});
                                         }}});
}

}  // namespace qm
