#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/RunState.h"

namespace qm {

class BaseUserData;
class Json;
class UserAchievementData;
class UserAdData;
class UserBountyData;
class UserCampaignData;
class UserChallengeData;
class UserEventData;
class UserGearData;
class UserHeroData;
class UserItemData;
class UserModeArenaData;
class UserModeConquestData;
class UserModeLabyrinthData;
class UserModeMazeData;
class UserProfileData;
class UserPurchaseData;
class UserQuestData;
class UserSettingData;
struct StatModifier;
enum class EventID;

/// The whole save. Its parts are only declared here, so include the header of each part that you use.
class UserData {
 public:
  static constexpr std::string_view DATA_KEY_PROFILE = "key_user_profile";
  static constexpr std::string_view DATA_KEY_CAMPAIGN = "key_user_campaign";
  static constexpr std::string_view DATA_KEY_HEROES = "key_user_heroes";
  static constexpr std::string_view DATA_KEY_ITEMS = "key_user_items";
  static constexpr std::string_view DATA_KEY_QUESTS = "key_user_quests";
  static constexpr std::string_view DATA_KEY_ACHIEVEMENTS = "key_user_achievements";
  static constexpr std::string_view DATA_KEY_GEARS = "key_user_gears";
  static constexpr std::string_view DATA_KEY_PURCHASE = "key_user_purchases";
  static constexpr std::string_view DATA_KEY_EVENTS = "key_user_events";
  static constexpr std::string_view DATA_KEY_ADS = "key_user_ads";
  static constexpr std::string_view DATA_KEY_SETTING = "key_user_settings";
  static constexpr std::string_view DATA_KEY_CHALLENGES = "key_user_challenges";
  static constexpr std::string_view DATA_KEY_MODE_ARENA = "key_user_arena";
  static constexpr std::string_view DATA_KEY_MODE_MAZE = "key_user_maze";
  static constexpr std::string_view DATA_KEY_MODE_CONQUEST = "key_user_conquest";
  static constexpr std::string_view DATA_KEY_BOUNTY = "key_user_bounty";
  static constexpr std::string_view DATA_KEY_MODE_LABYRINTH = "key_user_labyrinth";
  /// A text that cannot be read is kept under its key plus this, so that the default part does not wipe it out.
  static constexpr std::string_view kUnreadableSuffix = "_unreadable";

  /// Set while signing out; the next load clears it.
  static inline PerRun<bool> isDisableSaveDataLocal{false};

  // Never null.
  std::shared_ptr<UserProfileData> profile;
  std::shared_ptr<UserCampaignData> campaign;
  std::shared_ptr<UserHeroData> heroes;
  std::shared_ptr<UserItemData> items;
  std::shared_ptr<UserQuestData> quests;
  std::shared_ptr<UserAchievementData> achievements;
  std::shared_ptr<UserGearData> gears;
  std::shared_ptr<UserPurchaseData> purchases;
  std::shared_ptr<UserEventData> events;
  std::shared_ptr<UserAdData> ads;
  std::shared_ptr<UserSettingData> settings;
  std::shared_ptr<UserChallengeData> challenges;
  std::shared_ptr<UserModeArenaData> arena;
  std::shared_ptr<UserModeMazeData> maze;
  std::shared_ptr<UserModeConquestData> conquest;
  std::shared_ptr<UserBountyData> bounty;
  std::shared_ptr<UserModeLabyrinthData> labyrinth;

  UserData();
  UserData(const UserData&) = delete;
  UserData& operator=(const UserData&) = delete;

  /// The whole save as one object, with the parts under their member names.
  Json Serialize() const;
  /// The inverse of `Serialize`. Absent parts stay as constructed; null if any part cannot be read.
  static std::shared_ptr<UserData> Deserialize(const Json& document);
  /// Installs another save, which the next `Load` validates and stores. The caller goes on to the login scene.
  static void ReplaceWithNewData(std::shared_ptr<UserData> newData);

  void Load();
  void ValidateData();
  /// Stores the changed parts, at most once a second; when forced, all parts and at once.
  void Save(bool isForceSave);
  /// The last load found no profile.
  bool isNewUser() const { return hasNewProfile; }

  void CheckNewDay();
  /// Runs the year, month and week rollovers that are due, then the day's.
  void RefreshNewDay();
  void RefreshNewWeek();
  void RefreshNewMonth();
  void RefreshNewYear();

  std::vector<StatModifier> GetTeamModifiers() const;
  void TrackUserProperties() const;
  /// A summary for administrators.
  std::string LogEditor() const;

 private:
  void LoadParts();
  void LoadDone();
  void RollOver(void (BaseUserData::*refresh)(), EventID event);

  /// Empty until the first validation, which keeps a save that was never loaded from being stored.
  std::vector<BaseUserData*> listData;
  /// The save that this one replaced. The scene that did so may point into it until it is gone.
  std::shared_ptr<UserData> predecessor;
  double lastTimeSaveData = 0;
  bool isDataReplaced = false;
  bool hasNewProfile = false;
};

}  // namespace qm
