#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/BaseUserData.h"
#include "foundation/RunState.h"

namespace qm {

class Json;
struct StatModifier;
enum class EventID;

/// The whole save: the parts that `REGISTER_SAVE_PART` names, in the order of their places. Reach one with
/// `Get<UserHeroData>()`, which needs the part's header.
class UserData {
 public:
  /// A text that cannot be read is kept under its key plus this, so that the default part does not wipe it out.
  static constexpr std::string_view kUnreadableSuffix = "_unreadable";

  /// Set while signing out; the next load clears it.
  static inline PerRun<bool> isDisableSaveDataLocal{false};

  UserData();
  UserData(const UserData&) = delete;
  UserData& operator=(const UserData&) = delete;

  /// That part of this save; `SavePart` reaches the save of the run.
  template <class Part>
  Part& Get() const {
    static const int index = SavePartIndex(typeid(Part));
    return static_cast<Part&>(*parts[index]);
  }
  BaseUserData& GetAt(int index) const { return *parts[index]; }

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
  /// The titles of the parts whose stored text could not be read whole at the last load, and was kept aside.
  std::vector<std::string_view> SetAsideParts() const;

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

  /// Each of `SavePartKinds`, never null.
  std::vector<std::shared_ptr<BaseUserData>> parts;
  /// False until the first validation, which keeps a save that was never loaded from being stored.
  bool isValidated = false;
  /// The save that this one replaced. The scene that did so may point into it until it is gone.
  std::shared_ptr<UserData> predecessor;
  double lastTimeSaveData = 0;
  bool isDataReplaced = false;
  bool hasNewProfile = false;
};

}  // namespace qm
