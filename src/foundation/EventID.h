#pragma once

#include "engine/core/Enum.h"

namespace qm {

/// These events carry an argument; all others carry none.
///
/// | `int`            | ReceiveExpAccount, ReceiveVipPoint, SpinEnd, SummonDone, CollectIdleRewards, BuySubscription,
/// |                  | BuyBundleCampaignSuccess, ClaimQuestReward, BuyPentagramSlot, UnitDie (battle id),
/// |                  | SetControllingHero (battle id), BeginCooldownSkill (skill index, or battle id in a duel)
/// | `std::int64_t`   | BeginDragHero, RemovePentagramSlot
/// | `bool`           | EndGame (won), PauseBattle (paused)
/// | `float`          | ServitorDisappear (seconds)
/// | an enumeration   | BeginTutorial and CompleteTutorial (`TutorialType`), BeginBattle (`GameMode`),
/// |                  | BuyOfferPackage (`OfferPackageID`), OpenLobbyTab (`LobbyTab`), GoToPlaceOfQuest (`QuestID`)
/// | a record         | LevelUp (`LevelUpData`), UseSkill (`UnitUseSkillData`), UseSkillBySimulate and UseSkillByClick
/// |                  | (`UseSkillData`), BuyStoreItem (the item), CompleteQuest (the quest),
/// |                  | WatchRewardedAd (`RewardedAdRequest`)
NAMED_ENUM(EventID, None, BeginTutorial, CompleteTutorial, BeginStepMove, EndStepMove, ChangeAvatar, ChangeName,
           ReceiveExpAccount, LevelUp, ReceiveVipPoint, ClaimVipFreeRewards, ClaimCampaignGift, AdjustItems,
           UseItemInBag, EventItemChanged, Timer, TimeFetched, NewDay, NewWeek, NewMonth, NewYear, BeginBattle,
           ChangeLanguage, CloseHeroInfo, EvolveDone, SpinEnd, SpinStart, ClaimLoginReward, CompleteAchievement,
           BuyStoreItem, SummonDone, ClosePopupIdleRewards, CollectIdleRewards, ViewAdMerchant, ReloadSceneLogin,
           RetireHero, OpenRemoveAd, LinkDataDone, BuySubscription, BuyBundleCampaignSuccess, BuyCrystalDone,
           BuyOfferPackage, SmashPiggyBank, GoQuest, CompleteQuest, ClaimQuestReward, StartBountyQuest,
           ReloadGuideQuest, HandNavigation, EnhanceGear, ChangeGear, UnequipGear, HideMiniPopupGearInfo, SellGears,
           ShowBagFromGearChange, ShowHeroFromGearInfo, BeginDragHero, EndDragHero, BuyPentagramSlot,
           RemovePentagramSlot, UnitDie, SetControllingHero, ReloadSkillButtons, InitModeDone, UseSkill,
           UseSkillBySimulate, UseSkillByClick, BeginCooldownSkill, BeginSlowMotion, EndSlowMotion, EndGame,
           ServitorDisappear, ServitorAppear, OpenLobbyTab, LeaveLobbyView, ShowMerchantTab, GoToPlaceOfQuest,
           PauseBattle, ReturnToForeground, WatchRewardedAd);

}  // namespace qm
