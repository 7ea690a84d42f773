/*
 * Loads, validates, stores and replaces the player's save, and rolls it over into new days, weeks,
 * months and years. `parts` runs parallel to `SavePartKinds`, so one index gives both a part and
 * its name, maker and messages. `Load` reads the parts from the preferences, unless the save was
 * just installed by `ReplaceWithNewData`, and `LoadDone` then validates, rolls over and stores.
 * Until validation `Save` does nothing and the rollovers leave the parts alone.
 */
#include "data/UserData.h"

#include "data/GameData.h"
#include "data/MasterInfo.h"
#include "data/profile/UserProfileData.h"
#include "data/stats/StatModifier.h"
#include "engine/scene/Time.h"
#include "foundation/DebugCustom.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Extensions.h"
#include "foundation/time/TimeManager.h"
#include "platform/Preferences.h"

namespace qm {
namespace {

constexpr double kSecondsBetweenSaves = 1;

std::vector<std::shared_ptr<BaseUserData>> NewParts() {
  std::vector<std::shared_ptr<BaseUserData>> parts;
  for (const SavePartKind& kind : SavePartKinds()) parts.push_back(kind.make());
  return parts;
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

enum class StoredText { Absent, Read, Unreadable };

StoredText ReadStored(BaseUserData& part) {
  const std::string text = Service<Preferences>().GetString(part.GetDataKey());
  if (text.empty()) return StoredText::Absent;
  // Text that is not JSON becomes a null value, which `TryRead` refuses, so broken text and a part
  // with bad fields both end as Unreadable.
  return TryRead(Json::TryParse(text).value_or(Json()), part) ? StoredText::Read : StoredText::Unreadable;
}

}  // namespace

BaseUserData& CurrentSavePart(int index) { return GameData::userData->GetAt(index); }

UserData::UserData() : parts(NewParts()) {}

Json UserData::Serialize() const {
  Json document;
  for (int index = 0; index < Count(parts); ++index)
    document.Set(SavePartKinds()[index].name, ToJson<BaseUserData>(*parts[index]));
  return document;
}

std::shared_ptr<UserData> UserData::Deserialize(const Json& document) {
  auto save = std::make_shared<UserData>();
  bool isReadable = document.IsObject();
  for (int index = 0; index < Count(save->parts); ++index) {
    const Json& member = document[SavePartKinds()[index].name];
    // A bad part does not end the loop, but it makes the whole result null: a save is taken over
    // entire or not at all.
    if (!member.IsNull() && !TryRead(member, *save->parts[index])) isReadable = false;
  }
  return isReadable ? save : nullptr;
}

void UserData::ReplaceWithNewData(std::shared_ptr<UserData> newData) {
  // Installing the current save again would make it its own predecessor, a cycle of shared
  // pointers that keeps it alive.
  if (!newData || newData == GameData::userData) return;
  newData->isDataReplaced = true;
  // The old save moves into `predecessor` in the same step, which keeps references into it valid
  // until `LoadDone` lets it go.
  newData->predecessor = std::exchange(GameData::userData.Get(), newData);
}

void UserData::Load() {
  // A replaced save already holds its parts in memory. Reading the preferences now would overwrite
  // them with the texts stored for the old save.
  if (!isDataReplaced) LoadParts();
  LoadDone();
}

void UserData::LoadParts() {
  // Closes `Save` while parts are being swapped, until `LoadDone` has validated them again.
  isValidated = false;
  hasNewProfile = false;
  for (int index = 0; index < Count(parts); ++index) {
    const SavePartKind& kind = SavePartKinds()[index];
    parts[index] = kind.make();
    const StoredText stored = ReadStored(*parts[index]);
    if (stored == StoredText::Read) continue;
    // Made a second time because a failed read may have filled some of the fields; the defaults
    // must start from an untouched part.
    parts[index] = kind.make();
    if (stored == StoredText::Unreadable) {
      DebugCustom::LogError(kind.loadError);
      parts[index]->SetStoredTextAside();
    }
    parts[index]->InitData();
    // An unreadable profile gets here as well as an absent one, so both make the player a new
    // user.
    if (*kind.type == typeid(UserProfileData)) hasNewProfile = true;
  }
}

// The order counts. Validation comes first because the rollover skips unvalidated parts and `Save`
// refuses them. The sign-out flag is cleared before the forced save, which it would block, and
// `isDataReplaced` goes last because the condition for that save reads it.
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

std::vector<std::string_view> UserData::SetAsideParts() const {
  std::vector<std::string_view> titles;
  for (int index = 0; index < Count(parts); ++index) {
    if (parts[index]->isTextSetAside) titles.push_back(SavePartKinds()[index].title);
  }
  return titles;
}

void UserData::ValidateData() {
  isValidated = true;
  for (const auto& part : parts) Guarded([&] { part->ValidateData(); });
}

void UserData::Save(bool isForceSave) {
  if (isDisableSaveDataLocal || !isValidated) return;
  // A call that comes too early is dropped, not queued: after a save at 10.0, one at 11.0 is
  // skipped and one at 11.5 goes through. A forced save also restarts the interval.
  if (!isForceSave && Time::RealNow() - lastTimeSaveData <= kSecondsBetweenSaves) return;
  lastTimeSaveData = Time::RealNow();

  for (const auto& part : parts) part->Save(isForceSave);
  if (Preferences& preferences = Service<Preferences>(); preferences.HasPendingChanges()) preferences.Flush();
}

void UserData::CheckNewDay() {
  // Without a fetched time no day counts as new, and a later call has to try again.
  if (!MasterInfo::isFetchedTime()) return;
  const DateTime now = TimeManager::GetTimeNow();
  // Dates are compared, not hours: a last login at 23:50 and a call at 00:10 are two days. A date
  // before the last login is no new day either.
  if (now.Date() <= Extensions::ToDateTime(Get<UserProfileData>().lastDayLogin).Date()) return;
  // When a clock that went back reaches that earlier day again, the day is not rolled over twice.
  if (now.Date() == Get<UserProfileData>().DayBeforeClockWentBack()) return;
  DebugCustom::Log("[NewDay] lastDayLogin={0}, now={1}", Get<UserProfileData>().lastDayLogin, now.ToString());
  RefreshNewDay();
}

void UserData::RefreshNewDay() {
  if (!MasterInfo::isFetchedTime()) return;
  DebugCustom::Log("[NewDay]");
  // Both instants are taken before any rollover, so every period is judged against the same pair
  // even if a part changes `lastDayLogin` on the way.
  const DateTime now = TimeManager::GetTimeNow();
  const DateTime last = Extensions::ToDateTime(Get<UserProfileData>().lastDayLogin);
  const std::optional<DateTime> dayBeforeClockWentBack = Get<UserProfileData>().DayBeforeClockWentBack();
  // A period is new when it is neither the last rollover's nor that of a day rolled into before the clock went back.
  const auto isNew = [&](auto periodOf) {
    return periodOf(now) != periodOf(last) &&
           (!dayBeforeClockWentBack || periodOf(now) != periodOf(*dayBeforeClockWentBack));
  };
  const bool isNewYear = isNew([](DateTime instant) { return instant.Year(); });
  if (isNewYear) RefreshNewYear();
  // Months are counted through the years, so January 2024 (24289) differs from January 2025
  // (24301). A new year is a new month in any case.
  if (isNewYear || isNew([](DateTime instant) { return instant.Year() * 12 + instant.Month(); })) RefreshNewMonth();
  // Tested on its own, since a month can begin in the middle of a week and a week in the middle of
  // a month.
  if (isNew([](DateTime instant) { return TimeManager::GetWeekRangeString(instant); })) RefreshNewWeek();
  // The day rolls over without a test of its own; whether it is due is for the caller to settle,
  // as `CheckNewDay` does.
  RollOver(&BaseUserData::RefreshNewDay, EventID::NewDay);
}

void UserData::RefreshNewWeek() {
  DebugCustom::Log("[UserData] Refresh New Week");
  RollOver(&BaseUserData::RefreshNewWeek, EventID::NewWeek);
}

void UserData::RefreshNewMonth() {
  DebugCustom::Log("[UserData] Refresh New Month");
  RollOver(&BaseUserData::RefreshNewMonth, EventID::NewMonth);
}

void UserData::RefreshNewYear() {
  DebugCustom::Log("[UserData] Refresh New Year");
  RollOver(&BaseUserData::RefreshNewYear, EventID::NewYear);
}

void UserData::RollOver(void (BaseUserData::*refresh)(), EventID event) {
  // The event goes out even when the parts are skipped. Otherwise it follows them, so its
  // listeners find the parts already refreshed.
  if (isValidated) {
    for (const auto& part : parts) Guarded([&] { ((*part).*refresh)(); });
  }
  PostEvent(event);
}

std::vector<StatModifier> UserData::GetTeamModifiers() const { return {}; }

}  // namespace qm
