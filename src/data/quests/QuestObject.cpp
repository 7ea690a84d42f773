/*
 * Moves one shared quest record along as game events arrive. Init must hand over the record before
 * RegisterListeners runs, since the record's id decides which event is listened for. Each listener
 * ends in IncreaseProgress, which changes the record and flags the quest save as changed.
 */
#include "data/quests/QuestObject.h"

#include <utility>

#include "data/GameData.h"
#include "data/quests/UserQuestData.h"
#include "foundation/EventDispatcher.h"
#include "foundation/enums/GameMode.h"

namespace qm {

void QuestObject::Init(std::shared_ptr<UserQuest> record) { data = std::move(record); }

void QuestObject::RegisterListeners() {
  const auto countOnce = [this] { IncreaseProgress(1); };
  const auto countArgument = [this](int times) { IncreaseProgress(times); };
  switch (data->id) {
    case QuestID::PlayModeCampaign: return CountBattlesOf(GameMode::Campaign);
    case QuestID::PlayModeGold: return CountBattlesOf(GameMode::Gold);
    case QuestID::PlayModeGems: return CountBattlesOf(GameMode::Gems);
    case QuestID::PlayModeWorldBoss: return CountBattlesOf(GameMode::WorldBoss);
    // This event and SummonDone carry a number, which is added whole: a tenfold summon adds 10,
    // not 1.
    case QuestID::CollectAfkRewards: return RegisterListener(EventID::CollectIdleRewards, this, countArgument);
    case QuestID::SummonHero: return RegisterListener(EventID::SummonDone, this, countArgument);
    case QuestID::SpinWheel: return RegisterListener(EventID::SpinStart, this, countOnce);
    case QuestID::ViewAdMerchant: return RegisterListener(EventID::ViewAdMerchant, this, countOnce);
    case QuestID::Login: return RegisterListener(EventID::ClaimLoginReward, this, countOnce);
    case QuestID::StartBountyQuest: return RegisterListener(EventID::StartBountyQuest, this, countOnce);
    default: return;  // The other kinds serve the guide quests, which read their progress from the save.
  }
}

bool QuestObject::IsCompleted() const { return data->isClaimed; }

void QuestObject::IncreaseProgress(int times) {
  // There is no cap at the target and no check for a claim, so readiness is left to
  // UserQuest::IsReady.
  data->progress += times;
  SavePart<UserQuestData>().isDataChanged = true;
}

void QuestObject::CountBattlesOf(GameMode mode) {
  // BeginBattle carries the mode that began, so the listener must drop the modes this quest does
  // not count.
  RegisterListener(EventID::BeginBattle, this, [this, mode](GameMode begun) {
    if (begun == mode) IncreaseProgress(1);
  });
}

}  // namespace qm
