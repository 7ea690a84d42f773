/*
 * Describes the town as one component class told apart by data: each building carries its id,
 * screen key and unlock rules as fields, and the view holds the list of them.
 */
#pragma once

#include <string>
#include <vector>

#include "data/campaign/CampaignUtils.h"
#include "foundation/enums/HandNavigationType.h"
#include "lobby/LobbyManager.h"

namespace qm {

// The id also picks behaviour in code: the unlock stage, the news check and the fountain's extra
// condition depend on it.
NAMED_ENUM(TownBuildingID, Guild, Library, Evolution, FountainOfLife, Dismissal, Tavern, Store, BountyQuest);

class TownBuilding final : public Component {
 public:
  void OnCreate() override;
  void OnShow() override;

  bool CheckNotify();
  bool isLocked() const;
  /// False if a toast has said why it stays shut.
  bool Open() const;

  TownBuildingID id = TownBuildingID::Guild;

 private:
  int StageUnlock() const;
  bool HasNews() const;
  void OnClick();

  /// The key of its screen.
  std::string opens;
  bool needsServerTime = false;
  bool isComingSoon = false;
  // The default is the campaign's first stage, which leaves a building open from the start. It has
  // no effect on the bounty quest.
  int campaignStageUnlock = CampaignUtils::DEFAULT_CAMPAIGN_STAGE_ID;
  HandNavigationType handType = HandNavigationType::None;
  Ref<Node> BgLabel, Notify, IcLock;
  FIELDS(id, opens, needsServerTime, isComingSoon, campaignStageUnlock, handType, BgLabel, Notify, IcLock)
};

class ViewLobbyTown final : public LobbyView {
 public:
  bool OpenBuilding(TownBuildingID id) const;
  bool CheckNotify() override;

 private:
  std::vector<Ref<TownBuilding>> buildings;
  FIELDS(buildings)
};

}  // namespace qm
