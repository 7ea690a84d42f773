#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/profile/LevelUpData.h"
#include "engine/scene/Component.h"

namespace qm {

class QuestObject;
struct UserQuest;

/// Follows one kind of progress through the whole session, as a child of the `TrackerController`.
class BaseTracker : public Component {
 public:
  virtual void Initialize() {}
  virtual void RefreshNewDay() {}
  /// Registrations end with their scene, so this runs again in each. It replaces those that it made before.
  virtual void RegisterListeners() = 0;

  void OnSceneLoaded() override { RegisterListeners(); }
};

/// Holds an account level-up back until there is a good moment for its popup.
class TrackerLevel final : public BaseTracker {
 public:
  /// False when no level-up is waiting.
  bool ShowPopupLevelUp(float delay);

  void RegisterListeners() override;
  void OnSceneLoaded() override;

 private:
  void OnLevelUp(const LevelUpData& data);
  void OpenLevelUp();

  /// Of several level-ups, the last.
  std::optional<LevelUpData> levelUpData;
};

class TrackerStamina final : public BaseTracker {
 public:
  /// Until the next point; empty at full stamina.
  const std::string& FormattedTimeRecover() const { return timeRecover; }
  void Reload();

  void Initialize() override { Reload(); }
  void RegisterListeners() override;

 private:
  std::string timeRecover;
};

/// Counts the progress of today's quests in every scene.
class TrackerDailyQuest final : public BaseTracker {
 public:
  /// In the order of the table, for each quest that the save holds.
  void Initialize() override;
  /// In the order of the save's new quests.
  void RefreshNewDay() override;
  void RegisterListeners() override;
  void OnHide() override { questObjects.clear(); }

 private:
  void AddQuestObject(const std::shared_ptr<UserQuest>& quest);

  std::vector<std::shared_ptr<QuestObject>> questObjects;
};

}  // namespace qm
