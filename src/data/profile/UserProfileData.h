#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/BaseUserData.h"
#include "foundation/StaticValue.h"
#include "foundation/enums/HeroIDType.h"
#include "foundation/enums/TutorialType.h"
#include "platform/DateTime.h"

namespace qm {

struct ProfileDataModel;

/// Who the player is, and the account's level, calendars and one-time marks. Instants are epoch milliseconds.
class UserProfileData final : public BaseUserData {
 public:
  static constexpr int kLoginCycleDays = 30;

  std::string userName{StaticValue::DEFAULT_NAME};
  int nameChanges = 0;
  int exp = 0;
  HeroID avatarId = {};
  bool isChangedAvatar = false;
  double firstTimeLogin = StaticValue::defaultDateMiliseconds;
  double lastDayLogin = StaticValue::defaultDateMiliseconds;  ///< Midnight of the last daily rollover.
  double lastTimeBackUp = StaticValue::defaultDateMiliseconds;
  int loginDayIndex = 0;
  int loginMonthIndex = -1;  ///< Completed calendar cycles; -1 until the second day.
  bool isClaimedLoginReward = false;
  bool isPurchasedBattlePass = false;
  std::vector<int> claimedBattlePassRewards;
  std::vector<int> claimed7Day;
  std::vector<std::string> usedGiftcodes;
  bool savedDataToday = false;
  bool joinedCommunity = false;
  int vipPoints = 0;
  std::vector<int> vipFreeClaimed;
  std::vector<int> vipPaidClaimed;
  std::vector<TutorialType> completedTutorials;
  bool isRated = false;
  bool isShowedRateToday = false;
  int countShowRate = 0;
  /// Midnight of the latest day rolled into, kept once the clock is seen to have gone back before it, so that coming
  /// forward again does not roll into that day, its week, month or year a second time.
  double dayBeforeClockWentBack = StaticValue::defaultDateMiliseconds;
  FIELDS(userName, nameChanges, exp, avatarId, isChangedAvatar, firstTimeLogin, lastDayLogin, lastTimeBackUp,
         loginDayIndex, loginMonthIndex, isClaimedLoginReward, isPurchasedBattlePass, claimedBattlePassRewards,
         claimed7Day, usedGiftcodes, savedDataToday, joinedCommunity, vipPoints, vipFreeClaimed, vipPaidClaimed,
         completedTutorials, isRated, isShowedRateToday, countShowRate, dayBeforeClockWentBack)

  void ValidateData() override;
  void RefreshNewDay() override;
  /// The latest day rolled into before the clock went back, until the clock passes it again.
  std::optional<DateTime> DayBeforeClockWentBack() const;

  void SetName(std::string_view newName);
  bool IsChangeNameFree() const { return nameChanges < 1; }
  bool IsStillUnnamed() const { return userName == StaticValue::DEFAULT_NAME && IsChangeNameFree(); }
  void ChangeAvatar(HeroID id);
  ProfileDataModel GetProfileDataModel() const;

  int GetAccountLevel() const;
  float GetAccountLevelProgress() const;
  /// Also grants the rewards of the levels gained.
  void ReceiveExpAccount(int quantity);
  int GetStaminaCapacity() const { return StaticValue::STAMINA_MAX; }

  void ReceiveVipPoints(int value);
  bool IsClaimVipRewards(int vipId, bool isFree) const;
  void ClaimVipRewards(int vipId, bool isFree);

  // The claims below only keep the books; the screens grant the rewards.
  void ClaimLoginReward();
  void PurchaseLoginBattlePass();
  void ClaimBattlePassReward(int index);
  void ClaimAllRewards();
  int GetDayClaimedLogin() const;

  void Claim7DayRewards(int index);
  bool IsReady7Day(int index) const;
  bool IsAny7DayReady() const;
  bool IsClaimedAll7DayRewards() const;

  bool IsCompletedTutorial(TutorialType type) const;
  void SetCompleteTutorial(TutorialType type);

  bool IsUsedGiftcode(std::string_view code) const;
  void UseGiftcode(std::string_view code);

  bool IsAvailableShowRate() const;
  void ShowPopupRate();
  void OpenStoreRate();
  void JoinCommunity();

  void SaveTimeBackUpData();
  void SaveDataToServer();
  /// How long ago the last backup was made, in words.
  std::string GetNoteBackup() const;

 private:
  void AdvanceLoginCalendar();
  void RewardLevelUp(int before, int after);
};

}  // namespace qm
