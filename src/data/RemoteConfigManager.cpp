/*
 * Asks the remote configuration service for its values and writes them into settings spread over
 * the game. `Fetch` hands the answer to `Apply`, which sets the time provider, then the lists,
 * then the numbers, and marks the configuration as fetched only after that. `ValueOr` and the two
 * `Update` overloads do the reading: a setting's current value is its own fallback. Errors in the
 * lists are caught apart from the rest, so they do not decide the outcome.
 */
#include "data/RemoteConfigManager.h"

#include "data/GameConfig.h"
#include "data/MasterInfo.h"
#include "data/campaign/CampaignUtils.h"
#include "data/challenges/arena/ModeArenaData.h"
#include "data/events/GameEventUtils.h"
#include "data/online/DBService.h"
#include "foundation/DebugCustom.h"
#include "foundation/time/TimeManager.h"
#include "platform/RemoteConfig.h"

namespace qm {
namespace {

// The service also carries keys for the other phone platform (its update, save and review versions, ads and event
// times); a desktop build reads none of them, so they have no constants here.
constexpr std::string_view ADMINS = "admins";
constexpr std::string_view TESTERS = "testers";
constexpr std::string_view EXCEPTIONAL_USERS = "exceptional_users";
constexpr std::string_view TIME_PROVIDER = "time_provider";
constexpr std::string_view RANKING_CAMPAIGN = "enable_ranking_campaign";
constexpr std::string_view ARENA_SERVER_STATUS = "arena_status";
constexpr std::string_view LEGION_WAR_HEROES = "legion_war_heroes";
constexpr std::string_view ANDROID_SHOULD_UPDATE_VERSION = "version_should_update_android";
constexpr std::string_view ANDROID_FORCE_UPDATE_VERSION = "version_force_update_android";
constexpr std::string_view ANDROID_SAVE_DATA_VERSION = "version_save_data_android";
constexpr std::string_view INTERSTITIAL_ANDROID = "interstitial_android";
constexpr std::string_view BANNER_ANDROID = "banner_android";
constexpr std::string_view DURATION_EVENT = EventScheduleKeys::kDurationDays;
constexpr std::string_view TIME_EVENT_TREASURE_HUNT = EventScheduleKeys::kStartTreasureHunt;
constexpr std::string_view TIME_EVENT_SLOT_MACHINE = EventScheduleKeys::kStartSlotMachine;
constexpr std::string_view TIME_EVENT_LEGION_WAR = EventScheduleKeys::kStartLegionWar;

/// A number or a list may also arrive as its JSON text. Throws a `ContentError` for a value of the wrong kind.
template <class T>
T ValueOr(const Json& values, std::string_view key, T fallback) {
  // An explicit null in the answer counts as an absent key and gives the fallback.
  const Json& value = values[key];
  if (value.IsNull()) return fallback;
  // The value is read into a fresh result, so a conversion that throws leaves the caller's setting
  // as it was.
  T result{};
  // A string is parsed as JSON before the conversion, so the text "[1,2]" reads like the list
  // [1,2]. The key is passed along to the parser.
  FromJson(value.IsString() ? Json::Parse(value.AsString(), key) : value, result);
  return result;
}

template <class T>
void Update(T& setting, const Json& values, std::string_view key) {
  setting = ValueOr(values, key, setting);
}

template <class T>
void Update(PerRun<T>& setting, const Json& values, std::string_view key) {
  // Overload resolution prefers this form for a `PerRun`, as the more specialised one. It unwraps
  // the setting, and the plain form then does the work on the value inside.
  Update(setting.Get(), values, key);
}

void ApplyNumbers(const Json& values) {
  GameConfig& config = GameConfig::Instance();
  Update(CampaignUtils::STAGE_UNLOCK_CAMPAIGN_RANKING, values, RANKING_CAMPAIGN);
  Update(ModeArenaData::serverStatus, values, ARENA_SERVER_STATUS);
  Update(GameEventUtils::DURATION_BY_DAYS, values, DURATION_EVENT);
  Update(MasterInfo::SHOULD_UPDATE_VERSION, values, ANDROID_SHOULD_UPDATE_VERSION);
  Update(MasterInfo::FORCE_UPDATE_VERSION, values, ANDROID_FORCE_UPDATE_VERSION);
  Update(MasterInfo::SAVE_DATA_VERSION, values, ANDROID_SAVE_DATA_VERSION);
  // The two ad settings fall back to 0 and not to their current value, so an answer without these
  // keys resets them. The banner is on for exactly 1; any other number turns it off.
  config.intervalAd = ValueOr(values, INTERSTITIAL_ANDROID, 0);
  config.enableBanner = ValueOr(values, BANNER_ANDROID, 0) == 1;
  Update(GameEventUtils::TIME_START_TREASURE_HUNT, values, TIME_EVENT_TREASURE_HUNT);
  Update(GameEventUtils::TIME_START_SLOT_MACHINE, values, TIME_EVENT_SLOT_MACHINE);
  Update(GameEventUtils::TIME_START_LEGION_WAR, values, TIME_EVENT_LEGION_WAR);
}

}  // namespace

void RemoteConfigManager::Fetch(Callback<bool> callback) {
  if (isFetching) return;
  // Answered at once, before `Fetch` returns and without another request, so the caller must be
  // ready for its callback at this point.
  if (isFetched()) return callback(true);

  isFetching = true;
  Service<RemoteConfig>().Fetch({this, [this, callback](const std::optional<Json>& values) {
                                   // Cleared before the callback runs. A callback that reacts to a
                                   // failure by calling `Fetch` again would otherwise find a fetch
                                   // still under way and be dropped.
                                   isFetching = false;
                                   // An empty optional means that there is no answer to apply;
                                   // `Apply` is then skipped and the caller gets false.
                                   const bool isApplied = values && Apply(*values);
                                   callback(isApplied);
                                   if (isApplied) LogVersions();
                                 }});
}

bool RemoteConfigManager::Apply(const Json& values) {
  try {
    // The provider and the numbers share this `try`, so an unreadable value in either gives false.
    // `ApplyLists` catches its own `ContentError`, and the numbers follow even when a list was
    // bad.
    Update(MasterInfo::time().provider, values, TIME_PROVIDER);
    ApplyLists(values);
    ApplyNumbers(values);
  } catch (const ContentError& error) {
    DebugCustom::LogError(error.what());
    return false;
  }
  hasApplied = true;
  return true;
}

void RemoteConfigManager::LogVersions() {
  DebugCustom::Log("TIME_PROVIDER={0}", MasterInfo::time().provider);
  DebugCustom::Log("SHOULD_UPDATE_VERSION={0}", MasterInfo::SHOULD_UPDATE_VERSION.Get());
  DebugCustom::Log("FORCE_UPDATE_VERSION={0}", MasterInfo::FORCE_UPDATE_VERSION.Get());
}

/// The game can run without these, so an unreadable list does not fail the fetch.
void RemoteConfigManager::ApplyLists(const Json& values) {
  // The first unreadable list ends the block. If the testers are bad, the admins are already
  // updated, while the exceptional users and the event's heroes keep what they had.
  try {
    DBService& online = DBService::Instance();
    Update(online.admins, values, ADMINS);
    Update(online.testers, values, TESTERS);
    Update(online.exceptionalUsers, values, EXCEPTIONAL_USERS);
    const std::vector heroes = ValueOr(values, LEGION_WAR_HEROES, std::vector<HeroID>());
    // A list of one hero or none is ignored, and the heroes already in `GameConfig` stay.
    if (heroes.size() > 1) GameConfig::Instance().eventLegionWarHeroes = heroes;
  } catch (const ContentError& error) {
    DebugCustom::LogError(error.what());
  }
}

}  // namespace qm
