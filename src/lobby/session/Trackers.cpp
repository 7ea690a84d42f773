/*
 * Carries three kinds of progress across scenes: a level-up that waits for its popup, the stamina
 * countdown text and the listeners of the daily quests. Listeners are removed before they are
 * registered again on a scene load, so that one event is not counted twice. The level-up event
 * only stores its data, and the popup takes it out again when it opens, so one that comes outside
 * the lobby waits for the next scene load.
 */
#include "lobby/session/Trackers.h"

#include "common/popups/LLevelUp.h"
#include "data/GameData.h"
#include "data/items/UserItemData.h"
#include "data/quests/QuestObject.h"
#include "data/quests/UserQuestData.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Extensions.h"
#include "foundation/StaticValue.h"
#include "foundation/time/TimeManager.h"
#include "foundation/ui/UIManager.h"

namespace qm {

bool TrackerLevel::ShowPopupLevelUp(float delay) {
  if (!levelUpData) return false;
  UIManager::ActiveShield(true);
  // Even without a delay the popup waits for the end of the frame. The shield raised above is
  // lowered again in `OpenLevelUp`.
  Delay(delay > 0 ? Seconds(delay) : EndOfFrame(), [this] { OpenLevelUp(); });
  return true;
}

void TrackerLevel::RegisterListeners() {
  RemoveListeners(this);
  RegisterListener(EventID::LevelUp, this, &TrackerLevel::OnLevelUp);
}

void TrackerLevel::OnSceneLoaded() {
  RegisterListeners();
  ShowPopupLevelUp(0);
}

void TrackerLevel::OnLevelUp(const LevelUpData& data) {
  levelUpData = data;
  if (World::SceneName() == StaticValue::SCENE_LOBBY) ShowPopupLevelUp(0.5f);
}

void TrackerLevel::OpenLevelUp() {
  UIManager::ActiveShield(false);
  // Emptying the field lets a second scheduled call find nothing. With level-ups at 0 and 0.3
  // seconds, the call at 0.5 shows the later one and the call at 0.8 returns below.
  const std::optional<LevelUpData> data = std::exchange(levelUpData, std::nullopt);
  if (!data) return;
  UIManager::ShowInTurn([data = *data] { UIManager::LoadUI<LLevelUp>(UIKey::LEVEL_UP)->Open(data); });
}

void TrackerStamina::Reload() {
  UserItemData& items = SavePart<UserItemData>();
  if (items.GetQuantityHave(ItemType::STAMINA) >= StaticValue::STAMINA_MAX) return timeRecover.clear();
  const TimeSpan elapsed = TimeManager::GetTimeNow() - Extensions::ToDateTime(items.lastUpdatedTimeStamina);
  // At a rate of 300 seconds, for example, 100 elapsed seconds leave 200 to format.
  timeRecover = Extensions::ToStringTimer(StaticValue::STAMINA_RECOVERY_RATE_SECOND - elapsed.TotalSeconds());
}

void TrackerStamina::RegisterListeners() {
  RemoveListeners(this);
  RegisterListener(EventID::Timer, this, &TrackerStamina::Reload);
}

void TrackerDailyQuest::Initialize() {
  questObjects.clear();
  const QuestProgression& daily = SavePart<UserQuestData>().daily;
  for (const QuestData& row : StaticTable<StaticDailyQuestData>().quests) {
    if (const std::shared_ptr<UserQuest> quest = daily.GetData(row.detail)) AddQuestObject(quest);
  }
}

void TrackerDailyQuest::RefreshNewDay() {
  questObjects.clear();
  for (const std::shared_ptr<UserQuest>& quest : SavePart<UserQuestData>().daily.quests) AddQuestObject(quest);
  // No scene load follows midnight, so the new quest objects must get their listeners here.
  RegisterListeners();
}

void TrackerDailyQuest::AddQuestObject(const std::shared_ptr<UserQuest>& quest) {
  questObjects.emplace_back(std::make_shared<QuestObject>())->Init(quest);
}

void TrackerDailyQuest::RegisterListeners() {
  for (const std::shared_ptr<QuestObject>& quest : questObjects) {
    RemoveListeners(quest.get());
    quest->RegisterListeners();
  }
}

}  // namespace qm
