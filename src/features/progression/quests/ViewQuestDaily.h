#pragma once

#include <vector>

#include "data/quests/StaticQuestData.h"
#include "engine/scene/Component.h"

namespace qm {

class Button;
class CellReward;
class Image;
class ListView;
class Text;
struct UserQuest;

/// A quest's row. It keeps only the kind, so that it can never pay for a record of yesterday.
class ElementQuest final : public Component {
 public:
  void OnCreate() override;
  void LoadInfo(const UserQuest& quest);

 private:
  void GoTo() const;
  void Collect() const;

  QuestID id = QuestID::PlayModeCampaign;

  Ref<Text> txPoint, txDescription, txProgress;
  Ref<Image> imgProgress;
  Ref<CellReward> cellReward;
  Ref<Button> btGo, btClaim;
  Ref<Node> objReady, objCompleted;
  FIELDS(txPoint, txDescription, txProgress, imgProgress, cellReward, btGo, btClaim, objReady, objCompleted)
};

/// A chest that the day's points open.
class ChestQuest final : public Component {
 public:
  void OnCreate() override;
  void Load(int chestIndex);

 private:
  int index = 0;

  Ref<Node> objClosed, objOpened, fxReady, objNotify;
  Ref<Text> txRequirePoint;
  FIELDS(objClosed, objOpened, fxReady, objNotify, txRequirePoint)
};

class ViewQuestDaily final : public Component {
 public:
  void OnShow() override;

 private:
  void Reload();
  void OnCompleteQuest();
  Routine RunTimer();

  Ref<Text> txRefreshTime, txPoints;
  Ref<Image> imgPoints;
  Ref<ListView> scroller;
  /// One for each chest of the daily set.
  std::vector<Ref<ChestQuest>> chests;
  FIELDS(txRefreshTime, txPoints, imgPoints, scroller, chests)
};

}  // namespace qm
