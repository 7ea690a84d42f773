/*
 * Shows the campaign leaderboard and starts ranking battles from it. Each time it is shown it asks
 * `DBService` for the entries; the reply is sorted and filtered into `dataLeaderboard`, from which
 * the list fills its rows by index. The stage to fight is chosen at the same time and handed to
 * the preparation screen through `DynamicValue`. Rows also carry buttons for admins, one of which
 * can block a player and delete their data.
 */
#include "battle/play/prepare/LPrepareBattle.h"
#include "common/cells/CellHero.h"
#include "common/widgets/Avatar.h"
#include "data/GameData.h"
#include "data/campaign/UserCampaignData.h"
#include "data/online/CampaignRankingData.h"
#include "data/online/DBService.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "foundation/DebugCustom.h"
#include "foundation/DynamicValue.h"
#include "foundation/Extensions.h"
#include "foundation/enums/GameMode.h"
#include "foundation/localize/Localize.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

// Applied only while exceptional users are being hidden; otherwise the whole list is shown.
constexpr size_t kShownEntries = 50;

/// The stage whose time the player can try to beat: their ranked one, or else the last that they have won.
int RankingStage() {
  const UserCampaignData& campaign = SavePart<UserCampaignData>();
  if (campaign.rankingStageId >= 1) return campaign.rankingStageId;
  // The first stage has no earlier one to fall back on, so it is returned even if it has not been
  // won.
  if (campaign.stageId <= CampaignUtils::DEFAULT_CAMPAIGN_STAGE_ID) return CampaignUtils::DEFAULT_CAMPAIGN_STAGE_ID;
  // With stage 12 reached but not passed, the answer is the stage before it.
  return campaign.isPassedStage ? campaign.stageId : CampaignUtils::GetPreviousStageId(campaign.stageId);
}

std::vector<CampaignRankingData> VisibleEntries(std::vector<CampaignRankingData> entries) {
  // The stage is negated to put the furthest first, and equal stages go by the shorter time: stage
  // 20 in 40 seconds, stage 20 in 55, then stage 19 in 10.
  SortBy(entries, [](const CampaignRankingData& entry) { return std::pair(-int64_t{entry.stageId}, entry.time); });
  if (!DBService::Instance().IsHideExceptionalUser()) return entries;
  std::erase_if(entries,
                [](const CampaignRankingData& entry) { return DBService::Instance().IsExceptionalUser(entry.userId); });
  // Cutting after the removal lets later players move up: 60 entries with 5 removed leave 55, cut
  // to 50. The minimum matters because `resize` would pad a shorter list with blank entries.
  entries.resize(std::min(entries.size(), kShownEntries));
  return entries;
}

void Ban(const std::string& userId, const std::string& userName) {
  DBService& online = DBService::Instance();
  // The data is deleted only once the block has succeeded. The callback belongs to the service and
  // holds its own copy of the id, so it does not depend on the row that was clicked.
  online.Block(userId, userName, {&online, [&online, userId](bool success) {
                                    if (!success) return;
                                    online.DeleteUserData(userId);
                                    online.DeleteCampaignRanking(userId);
                                  }});
}

class ElementCampaignRanking final : public Component {
 public:
  void OnCreate() override {
    groupEditorButtons->SetActive(DBService::Instance().IsAdmin());
    btBlock->OnClick(this, &ElementCampaignRanking::ClickBtBlock);
    btSearch->OnClick(this, &ElementCampaignRanking::ClickBtSearch);
  }

  /// `index` counts from 0.
  void SetData(const CampaignRankingData& entry, int index) {
    // Kept because the buttons and `LoadHero` read it after this call.
    data = entry;
    // The leading places show an icon instead of a number. With three icons, index 2 shows the
    // third icon and no text, and index 3 shows "4".
    for (int place = 0; place < Count(iconRank); ++place) iconRank[place]->SetActive(place == index);
    txRank->SetText(index < Count(iconRank) ? "" : std::to_string(index + 1));
    cellAvatar->SetInfo(data.profile.avatarId, data.profile.level, true);
    vipBadge->LoadVipByPoint(data.profile.vipPoints, true);
    txUserName->SetText(data.profile.GetDisplayName());
    txStage->SetText(CampaignUtils::GetStageNameId(data.stageId));
    txTime->SetText(Extensions::ToStringTimer(data.time));
    txPower->SetText(Extensions::ToStringN(data.power));
    Get<Widget>()->background = data.userId == DBService::Instance().GetUserId() ? backgroundMine : backgroundOther;
    for (int slot = 0; slot < Count(cellHeroes); ++slot) LoadHero(slot);
  }

 private:
  void ClickBtSearch() { DBService::Instance().GetUserData(data.userId, {}, true); }

  // A team smaller than the row of cells passes null for the rest, so that a cell does not keep a
  // hero from an earlier entry.
  void LoadHero(int slot) { cellHeroes[slot]->LoadSummary(HasIndex(data.heroes, slot) ? &data.heroes[slot] : nullptr); }

  void ClickBtBlock() {
    // The entry is copied when the question opens, so a "yes" concerns the player who was named in
    // it even if the row has been given other data since.
    UIManager::ShowNotice({.content = Format("Block <color=yellow>{0}</color>?", data.profile.GetDisplayName()),
                           .isLocalizeContent = false,
                           .popupType = PopupNoticeType::YesNo,
                           .yesCallback = {this, [entry = data] { Ban(entry.userId, entry.profile.userName); }}});
  }

  CampaignRankingData data;

  Picture backgroundMine, backgroundOther;
  std::vector<Ref<Node>> iconRank;
  Ref<Text> txRank, txUserName, txStage, txTime, txPower;
  Ref<Avatar> cellAvatar;
  Ref<VipBadge> vipBadge;
  std::vector<Ref<CellHero>> cellHeroes;
  Ref<Node> groupEditorButtons;
  Ref<Button> btBlock, btSearch;
  FIELDS(backgroundMine, backgroundOther, iconRank, txRank, txUserName, txStage, txTime, txPower, cellAvatar, vipBadge,
         cellHeroes, groupEditorButtons, btBlock, btSearch)
};

/// The furthest stages won, and the fastest times on them.
class LCampaignRanking final : public BaseUI {
 public:
  void OnCreate() override {
    btPlay->OnClick(this, &LCampaignRanking::ClickBtPlay);
    btLinkAccount->OnClick(this, &LCampaignRanking::ClickBtLinkAccount);
    txNoteRefresh->SetText(
        Localize("Leaderboard is refreshed every {0} minutes.", DBService::INTERVAL_QUERY_RANK_CAMPAIGN / 60));
  }

  void OnShow() override {
    GetLeaderboard();
    CheckButtons();
  }

 private:
  void GetLeaderboard() {
    noteLoading->Show();
    DBService::Instance().GetCampaignRanking({this, &LCampaignRanking::ShowLeaderboard});
  }

  void CheckButtons() {
    // Exactly one of the two buttons shows: playing needs a login, and without one the player is
    // sent to the settings.
    btPlay->SetActive(DBService::Instance().isLoggedIn());
    btLinkAccount->SetActive(!DBService::Instance().isLoggedIn());
    battleStageId = RankingStage();
    DebugCustom::Log("battleStageId={0}", battleStageId);
    txStage->SetText(Format("{0} {1}", Localize("Stage"), CampaignUtils::GetStageNameId(battleStageId)));
  }

  void ShowLeaderboard(const std::vector<CampaignRankingData>& entries) {
    noteLoading->Hide();
    // Held in a member because the row callback reads it by index whenever the list asks for a
    // row.
    dataLeaderboard = VisibleEntries(entries);
    scroller->Show<ElementCampaignRanking>(
        this, dataLeaderboard.size(),
        [this](ElementCampaignRanking& row, int index) { row.SetData(dataLeaderboard[index], index); });
  }

  void ClickBtPlay() {
    Close();
    // These values must be set before the preparation screen opens. `ModeCampaign` later takes its
    // stage from `lastPlayedCampaignStage`, and `campaignMode` tells it that this is a ranking
    // battle.
    DynamicValue::campaignMode = CampaignMode::Ranking;
    DynamicValue::gameMode = GameMode::Campaign;
    DynamicValue::lastPlayedCampaignStage = battleStageId;
    UIManager::OpenPrepareBattle(PrepareBattleMode::ADVENTURE);
  }

  void ClickBtLinkAccount() {
    Close();
    UIManager::LoadUI(UIKey::SETTINGS);
  }

  std::vector<CampaignRankingData> dataLeaderboard;
  /// The stage that a ranking battle would fight.
  int battleStageId = CampaignUtils::DEFAULT_CAMPAIGN_STAGE_ID;

  Ref<Button> btPlay, btLinkAccount;
  Ref<Text> txStage, txNoteRefresh;
  Ref<Node> noteLoading;
  Ref<ListView> scroller;
  FIELDS(btPlay, btLinkAccount, txStage, txNoteRefresh, noteLoading, scroller)
};

REGISTER(ElementCampaignRanking)
REGISTER(LCampaignRanking)

}  // namespace
}  // namespace qm
