#include "data/UserData.h"

#include "battle/core/stats/StatModifier.h"
#include "data/GameData.h"
#include "data/MasterInfo.h"
#include "data/achievements/UserAchievementData.h"
#include "data/bounty/UserBountyData.h"
#include "data/campaign/UserCampaignData.h"
#include "data/challenges/UserChallengeData.h"
#include "data/challenges/arena/UserModeArenaData.h"
#include "data/events/UserEventData.h"
#include "data/gears/UserGearData.h"
#include "data/heroes/UserHeroData.h"
#include "data/items/UserItemData.h"
#include "data/maze_conquest/conquest/UserModeConquestData.h"
#include "data/maze_conquest/labyrinth/UserModeLabyrinthData.h"
#include "data/maze_conquest/maze/UserModeMazeData.h"
#include "data/profile/UserAdData.h"
#include "data/profile/UserProfileData.h"
#include "data/profile/UserSettingData.h"
#include "data/quests/UserQuestData.h"
#include "data/shop/UserPurchaseData.h"
#include "engine/scene/Time.h"
#include "foundation/DebugCustom.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Extensions.h"
#include "foundation/time/TimeManager.h"
#include "platform/Preferences.h"

namespace qm {
namespace {

constexpr double kSecondsBetweenSaves = 1;

/// Calls `visit(part, name, loadError)` in the order of loading, validating, saving and every rollover.
template <class Save, class Visit>
void ForEachPart(Save& save, Visit visit) {
  visit(save.profile, "profile", "load_profile_error");
  visit(save.campaign, "campaign", "load_campaign_error");
  visit(save.heroes, "heroes", "load_heroes_error");
  visit(save.items, "items", "load_items_error");
  visit(save.quests, "quests", "load_quest_error");
  visit(save.achievements, "achievements", "load_achievement_error");
  visit(save.gears, "gears", "load_gears_error");
  visit(save.purchases, "purchases", "load_purchases_error");
  visit(save.events, "events", "load_events_error");
  visit(save.ads, "ads", "load_ads_error");
  visit(save.settings, "settings", "load_settings_error");
  visit(save.challenges, "challenges", "load_challenges_error");
  visit(save.arena, "arena", "load_arena_error");
  visit(save.maze, "maze", "load_maze_error");
  visit(save.conquest, "conquest", "load_conquest_error");
  visit(save.bounty, "bounty", "load_bounty_error");
  visit(save.labyrinth, "labyrinth", "load_labyrinth_error");
}

template <class Part>
void Renew(std::shared_ptr<Part>& part) {
  part = std::make_shared<Part>();
}

/// After a failure the part may be half read.
bool TryRead(const Json& json, BaseUserData& part) {
  if (!json.IsObject()) return false;
  try {
    FromJson(json, part);
    return true;
  } catch (const ContentError&) {
    return false;
  }
}

/// False if nothing usable is stored.
bool ReadStored(BaseUserData& part, std::string_view loadError) {
  const std::string text = Service<Preferences>().GetString(part.GetDataKey());
  if (text.empty()) return false;
  if (TryRead(Json::TryParse(text).value_or(Json()), part)) return true;
  DebugCustom::LogError(loadError);
  part.SetStoredTextAside();
  return false;
}

}  // namespace

UserData::UserData() {
  ForEachPart(*this, [](auto& part, auto...) { Renew(part); });
}

Json UserData::Serialize() const {
  Json document;
  ForEachPart(*this,
              [&](const auto& part, const char* name, auto) { document.Set(name, ToJson<BaseUserData>(*part)); });
  return document;
}

std::shared_ptr<UserData> UserData::Deserialize(const Json& document) {
  auto save = std::make_shared<UserData>();
  bool isReadable = document.IsObject();
  ForEachPart(*save, [&](auto& part, const char* name, auto) {
    if (!document[name].IsNull() && !TryRead(document[name], *part)) isReadable = false;
  });
  return isReadable ? save : nullptr;
}

void UserData::ReplaceWithNewData(std::shared_ptr<UserData> newData) {
  if (!newData || newData == GameData::userData) return;
  newData->isDataReplaced = true;
  newData->predecessor = std::exchange(GameData::userData.Get(), newData);
}

void UserData::Load() {
  if (!isDataReplaced) LoadParts();
  LoadDone();
}

void UserData::LoadParts() {
  listData.clear();
  hasNewProfile = false;
  ForEachPart(*this, [&](auto& part, auto, const char* loadError) {
    Renew(part);
    if (ReadStored(*part, loadError)) return;
    Renew(part);
    part->InitData();
    if (part->GetDataKey() == DATA_KEY_PROFILE) hasNewProfile = true;
  });
}

void UserData::LoadDone() {
  predecessor.reset();
  ValidateData();
  isDisableSaveDataLocal = false;
  if (isNewUser()) {
    RefreshNewDay();
  } else {
    CheckNewDay();
  }
  if (isNewUser() || isDataReplaced) Save(true);
  isDataReplaced = false;
}

void UserData::ValidateData() {
  if (listData.empty()) ForEachPart(*this, [&](auto& part, auto...) { listData.push_back(part.get()); });
  for (BaseUserData* part : listData) Guarded([&] { part->ValidateData(); });
}

void UserData::Save(bool isForceSave) {
  if (isDisableSaveDataLocal || listData.empty()) return;
  if (!isForceSave && Time::RealNow() - lastTimeSaveData <= kSecondsBetweenSaves) return;
  lastTimeSaveData = Time::RealNow();

  for (BaseUserData* part : listData) part->Save(isForceSave);
  if (Preferences& preferences = Service<Preferences>(); preferences.HasPendingChanges()) preferences.Flush();
}

void UserData::CheckNewDay() {
  if (!MasterInfo::isFetchedTime()) return;
  const DateTime now = TimeManager::GetTimeNow();
  if (now.Date() <= Extensions::ToDateTime(profile->lastDayLogin).Date()) return;
  DebugCustom::Log("[NewDay] lastDayLogin={0}, now={1}", profile->lastDayLogin, now.ToString());
  RefreshNewDay();
}

void UserData::RefreshNewDay() {
  if (!MasterInfo::isFetchedTime()) return;
  const DateTime now = TimeManager::GetTimeNow();
  const DateTime last = Extensions::ToDateTime(profile->lastDayLogin);
  const bool isNewYear = now.Year() != last.Year();
  if (isNewYear) RefreshNewYear();
  if (isNewYear || now.Month() != last.Month()) RefreshNewMonth();
  if (TimeManager::GetWeekRangeString(now) != TimeManager::GetWeekRangeString(last)) RefreshNewWeek();
  RollOver(&BaseUserData::RefreshNewDay, EventID::NewDay);
}

void UserData::RefreshNewWeek() { RollOver(&BaseUserData::RefreshNewWeek, EventID::NewWeek); }

void UserData::RefreshNewMonth() { RollOver(&BaseUserData::RefreshNewMonth, EventID::NewMonth); }

void UserData::RefreshNewYear() { RollOver(&BaseUserData::RefreshNewYear, EventID::NewYear); }

void UserData::RollOver(void (BaseUserData::*refresh)(), EventID event) {
  DebugCustom::Log("[UserData] Refresh {0}", event);
  for (BaseUserData* part : listData) Guarded([&] { (part->*refresh)(); });
  PostEvent(event);
}

std::vector<StatModifier> UserData::GetTeamModifiers() const { return {}; }

}  // namespace qm
