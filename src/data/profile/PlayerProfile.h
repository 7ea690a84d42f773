#pragma once

#include <string>
#include <string_view>

#include "foundation/enums/HeroIDType.h"

namespace qm {
struct ProfileDataModel;
}

namespace qm::PlayerProfile {

// What the screens and the other records read and do of the player's profile in the save of this run, without the
// profile's header, so that a change to the profile rebuilds only its own books. Each is the member of
// `UserProfileData` of its name; the tutorials' marks are in `TutorialMarks.h`.

// Name, face and level.
const std::string& GetUserName();
bool IsStillUnnamed();
bool IsChangeNameFree();
void SetName(std::string_view newName);
HeroID GetAvatarId();
bool IsChangedAvatar();
void ChangeAvatar(HeroID id);
int GetAccountLevel();
float GetAccountLevelProgress();
ProfileDataModel GetProfileDataModel();
int GetStaminaCapacity();
/// Epoch milliseconds.
double GetFirstTimeLogin();
int GetExp();
/// Also grants the rewards of the levels gained.
void ReceiveExpAccount(int quantity);

// VIP.
int GetVipPoints();
void ReceiveVipPoints(int value);
bool IsClaimVipRewards(int vipId, bool isFree);
void ClaimVipRewards(int vipId, bool isFree);

// Calendars, gift codes and the community.
int GetDayClaimedLogin();
bool IsClaimedLoginReward();
bool IsAny7DayReady();
void Claim7DayRewards(int index);
void PurchaseLoginBattlePass();
bool IsUsedGiftcode(std::string_view code);
void UseGiftcode(std::string_view code);
bool HasJoinedCommunity();
void JoinCommunity();

// Rating and backups.
bool IsAvailableShowRate();
void ShowPopupRate();
void OpenStoreRate();
std::string GetNoteBackup();
/// Epoch milliseconds.
double GetLastTimeBackUp();
void SaveTimeBackUpData();
void SaveDataToServer();

/// Repairs the profile's instants, as on load; called again once the server's time is known.
void ValidateData();

}  // namespace qm::PlayerProfile
