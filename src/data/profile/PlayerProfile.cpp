/*
 * Forwards free functions to the `UserProfileData` part of the save. Each call looks the part up
 * again, and nothing is cached here. Checks, the change flag and events are left to the members
 * called. A second, smaller namespace at the end does the same for the tutorial marks.
 */
#include "data/profile/PlayerProfile.h"

#include "data/online/ProfileDataModel.h"
#include "data/profile/TutorialMarks.h"
#include "data/profile/UserProfileData.h"

namespace qm::PlayerProfile {
namespace {

UserProfileData& Profile() { return SavePart<UserProfileData>(); }

}  // namespace

// The reference is to the string inside the save, not a copy, so a caller that holds it sees later
// renames; copy it to keep the old name.
const std::string& GetUserName() { return Profile().userName; }
bool IsStillUnnamed() { return Profile().IsStillUnnamed(); }
bool IsChangeNameFree() { return Profile().IsChangeNameFree(); }
void SetName(std::string_view newName) { Profile().SetName(newName); }
HeroID GetAvatarId() { return Profile().avatarId; }
bool IsChangedAvatar() { return Profile().isChangedAvatar; }
void ChangeAvatar(HeroID id) { Profile().ChangeAvatar(id); }
int GetAccountLevel() { return Profile().GetAccountLevel(); }
float GetAccountLevelProgress() { return Profile().GetAccountLevelProgress(); }
ProfileDataModel GetProfileDataModel() { return Profile().GetProfileDataModel(); }
int GetStaminaCapacity() { return Profile().GetStaminaCapacity(); }
double GetFirstTimeLogin() { return Profile().firstTimeLogin; }
int GetExp() { return Profile().exp; }
void ReceiveExpAccount(int quantity) { Profile().ReceiveExpAccount(quantity); }

int GetVipPoints() { return Profile().vipPoints; }
void ReceiveVipPoints(int value) { Profile().ReceiveVipPoints(value); }
// The free and the paid reward of one VIP id are tracked apart, so `isFree` picks which of two
// lists is asked.
bool IsClaimVipRewards(int vipId, bool isFree) { return Profile().IsClaimVipRewards(vipId, isFree); }
void ClaimVipRewards(int vipId, bool isFree) { Profile().ClaimVipRewards(vipId, isFree); }

int GetDayClaimedLogin() { return Profile().GetDayClaimedLogin(); }
bool IsClaimedLoginReward() { return Profile().isClaimedLoginReward; }
bool IsAny7DayReady() { return Profile().IsAny7DayReady(); }
void Claim7DayRewards(int index) { Profile().Claim7DayRewards(index); }
void PurchaseLoginBattlePass() { Profile().PurchaseLoginBattlePass(); }
bool IsUsedGiftcode(std::string_view code) { return Profile().IsUsedGiftcode(code); }
void UseGiftcode(std::string_view code) { Profile().UseGiftcode(code); }
bool HasJoinedCommunity() { return Profile().joinedCommunity; }
void JoinCommunity() { Profile().JoinCommunity(); }

bool IsAvailableShowRate() { return Profile().IsAvailableShowRate(); }
void ShowPopupRate() { Profile().ShowPopupRate(); }
void OpenStoreRate() { Profile().OpenStoreRate(); }
std::string GetNoteBackup() { return Profile().GetNoteBackup(); }
double GetLastTimeBackUp() { return Profile().lastTimeBackUp; }
void SaveTimeBackUpData() { Profile().SaveTimeBackUpData(); }
// Sets a mark in the profile and sends nothing by itself.
void SaveDataToServer() { Profile().SaveDataToServer(); }

void ValidateData() { Profile().ValidateData(); }

}  // namespace qm::PlayerProfile

namespace qm::TutorialMarks {

// The `Profile()` helper belongs to the other namespace, so the part is fetched directly here.
bool IsCompletedTutorial(TutorialType type) { return SavePart<UserProfileData>().IsCompletedTutorial(type); }
void SetCompleteTutorial(TutorialType type) { SavePart<UserProfileData>().SetCompleteTutorial(type); }

}  // namespace qm::TutorialMarks
