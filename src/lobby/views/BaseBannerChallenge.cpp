/*
 * Draws the banners of the challenge modes and opens a mode when its banner is tapped. Reload
 * shows the lock, the time left and the testers' button, then ends in CheckNotify, which draws the
 * entries and the dot. Both work through virtual hooks, and the classes at the end override just
 * the hooks in which their mode differs, such as where its played count is saved or when its
 * period ends. Nothing is cached: each call reads the save and the static tables again, so a
 * banner is as fresh as its last Reload or CheckNotify.
 */
#include "lobby/views/BaseBannerChallenge.h"

#include "common/tutorial_guide/HandNavigation.h"
#include "common/tutorial_guide/TutorialController.h"
#include "data/GameData.h"
#include "data/campaign/CampaignUtils.h"
#include "data/challenges/BaseModeData.h"
#include "data/challenges/UserChallengeData.h"
#include "data/challenges/arena/ModeArenaData.h"
#include "data/challenges/arena/UserModeArenaData.h"
#include "data/heroes/UserHeroData.h"
#include "data/items/ItemUtils.h"
#include "data/maze_conquest/conquest/UserModeConquestData.h"
#include "data/maze_conquest/maze/UserModeMazeData.h"
#include "data/online/DBService.h"
#include "data/profile/PlayerProfile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/Extensions.h"
#include "foundation/enums/GameMode.h"
#include "foundation/localize/Localize.h"
#include "foundation/time/TimeManager.h"
#include "lobby/views/ViewLobbyChallenge.h"

namespace qm {
namespace {

constexpr Color colorGreen = Color::FromBytes(74, 255, 80);
constexpr Color colorRed = Color::FromBytes(255, 77, 77);
/// The stage that opens a banner whose mode the tables do not know.
constexpr int kStageUnlockWithoutData = CampaignUtils::STAGE_UNLOCK_RAID;

/// Each of a banner's texts stands in a row with its icon.
void ShowRow(Text& text, bool isOn) { text.GetNode().Parent()->SetActive(isOn); }

}  // namespace

void BaseBannerChallenge::OnCreate() {
  Get<Button>()->OnClick(this, &BaseBannerChallenge::OnClick);
  HandNavigation::Offer(handType, this);
  // The reset button is optional, so a banner without one is finished here.
  if (!btReset) return;
  btReset->OnClick(this, [this] {
    ResetProgress();
    // Hidden after one use; the next Reload brings it back for a tester.
    btReset->Hide();
  });
}

void BaseBannerChallenge::Reload() {
  Get<Button>()->interactable = isUnlocked();
  ModeImage->grey = !isUnlocked();
  TxUnlock->SetText(Localize("Unlock at campaign stage {0}", CampaignUtils::GetStageNameId(stageUnlock())));
  ShowRow(*TxUnlock, !isUnlocked());
  // A locked banner does not ask for its time. An empty value, whether from the lock or from a
  // mode without a period, hides the row.
  const std::optional<TimeSpan> timeLeft = isUnlocked() ? TimeLeft() : std::nullopt;
  if (timeLeft) TxTime->SetText(Extensions::GetFormattedTimerLong(*timeLeft));
  ShowRow(*TxTime, timeLeft.has_value());
  if (btReset) btReset->SetActive(isUnlocked() && DBService::Instance().IsTesters());
  CheckNotify();
}

// Besides giving the answer, this redraws the entry text and the dot, so it can be called alone
// after entries have changed. With 1 of 3 played the numbers read 2/3 in green; with 3 of 3 played
// they read 0/3 in red and the dot goes out.
bool BaseBannerChallenge::CheckNotify() {
  const auto [left, limit] = CountEntries();
  TxEntry->SetText(Format("{0}: {1}/{2}", EntryLabel(), left, limit));
  TxEntry->color = left > 0 ? colorGreen : colorRed;
  // A limit of 0 means that there are no entries to count, so the row is hidden rather than
  // showing 0/0.
  ShowRow(*TxEntry, isUnlocked() && limit > 0);
  Notify->SetActive(isUnlocked() && left > 0);
  return Notify->IsActiveSelf();
}

// Turns a played count into entries left. With a limit of 3, a count of 1 gives 2 left, and a
// count of 5 is clamped to 3 and gives 0, never a negative number. A mode without data gives 0 of
// 0.
BaseBannerChallenge::Entries BaseBannerChallenge::EntriesOf(GameMode mode, int played) {
  const BaseModeData* modeData = StaticTable<StaticGameModeData>().GetModeData(mode);
  // A negative limit is raised to 0, because std::clamp below needs an upper bound that is not
  // under its lower one.
  const int limit = modeData ? std::max(modeData->GetDailyLimitPlayed(), 0) : 0;
  return {limit - std::clamp(played, 0, limit), limit};
}

int BaseBannerChallenge::GetDailyPlayed() const { return SavePart<UserChallengeData>().GetDailyPlayed(mode); }

std::string BaseBannerChallenge::EntryLabel() const { return Localize("Entry"); }

int BaseBannerChallenge::stageUnlock() const {
  const BaseModeData* modeData = StaticTable<StaticGameModeData>().GetModeData(mode);
  return modeData ? modeData->stageUnlock : kStageUnlockWithoutData;
}

void BaseBannerChallenge::Open() const { ViewLobbyChallenge::OpenMode(mode); }

// The unlock stage itself counts as unlocked.
bool BaseBannerChallenge::isUnlocked() const { return CampaignUtils::GetCurrentStageId() >= stageUnlock(); }

void BaseBannerChallenge::OnClick() {
  // Returning here keeps both the hand navigation and Open out of the tap while the banner's own
  // tutorial runs.
  if (tutorial != TutorialType::None && TutorialController::IsRunning(tutorial)) return TutorialController::Next();
  HandNavigation::NextIf(handType);
  Open();
}

namespace {

// The arena keeps its played count in its own save part, so only that source is replaced; the
// limit still comes from the mode table.
class BannerChallengeArena final : public BaseBannerChallenge {
  int GetDailyPlayed() const override { return SavePart<UserModeArenaData>().dailyPlayed; }
  std::optional<TimeSpan> TimeLeft() const override { return ModeArenaData::GetSeasonTimeLeft(); }
};

class BannerChallengeConquest final : public BaseBannerChallenge {
  std::optional<TimeSpan> TimeLeft() const override {
    return UserModeConquestData::GetDayEnd() - TimeManager::GetTimeNow();
  }
  void ResetProgress() const override { SavePart<UserModeConquestData>().Reset(); }
};

class BannerChallengeMaze final : public BaseBannerChallenge {
  std::optional<TimeSpan> TimeLeft() const override {
    return UserModeMazeData::GetDayEnd() - TimeManager::GetTimeNow();
  }
  void ResetProgress() const override {
    // The maze's reset reaches into the hero data too: the recorded dual team power starts again
    // from 0. The field is assigned directly, so the changed flag has to be set by hand.
    SavePart<UserHeroData>().highestDualTeamPower = 0;
    SavePart<UserHeroData>().isDataChanged = true;
    SavePart<UserModeMazeData>().Reset();
  }
};

class BannerChallengeFactionBoss final : public BaseBannerChallenge {
  std::optional<TimeSpan> TimeLeft() const override { return TimeManager::GetDayTimeLeft(); }
};

// The entries are still counted by day, through the base class, while the time shown runs to the
// end of the week.
class BannerChallengeWorldBoss final : public BaseBannerChallenge {
  std::optional<TimeSpan> TimeLeft() const override { return TimeManager::GetWeekTimeLeft(); }
};

/// One banner for the four raids.
class BannerChallengeRaid final : public BaseBannerChallenge {
  void Reload() override {
    // The base draws the lock, entries and dot as for the other banners; the stamina is added
    // after it.
    BaseBannerChallenge::Reload();
    txStamina->SetText(
        Format("{0}/{1}", ItemUtils::GetQuantityHave(ItemType::STAMINA), PlayerProfile::GetStaminaCapacity()));
  }
  // Adds up the four raids in place of the banner's own mode. With 2, 1, 0 and 2 entries left at a
  // limit of 2 each, the banner shows 5/8. Each raid is clamped before it is added, so one played
  // beyond its limit takes nothing from the others.
  Entries CountEntries() const override {
    Entries total;
    for (const GameMode raid : {GameMode::Gold, GameMode::Gems, GameMode::Gears, GameMode::HeroExp}) {
      const auto [left, limit] = EntriesOf(raid, SavePart<UserChallengeData>().GetDailyPlayed(raid));
      total = {total.left + left, total.limit + limit};
    }
    return total;
  }
  std::string EntryLabel() const override { return Localize("Free"); }
  // Fixed for the raids as a group, without a look at the mode table.
  int stageUnlock() const override { return CampaignUtils::STAGE_UNLOCK_RAID; }
  void Open() const override { ViewLobbyChallenge::OpenRaid(); }

  Ref<Text> txStamina;
  FIELDS(txStamina)
};

// The classes sit in an unnamed namespace and cannot be named from another source file, so they
// are registered here.
REGISTER(BannerChallengeArena)
REGISTER(BannerChallengeConquest)
REGISTER(BannerChallengeMaze)
REGISTER(BannerChallengeFactionBoss)
REGISTER(BannerChallengeWorldBoss)
REGISTER(BannerChallengeRaid)

}  // namespace
}  // namespace qm
