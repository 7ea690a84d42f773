#pragma once

#include "engine/core/Enum.h"

namespace qm {

/// A control on which the guide hand can be placed.
NAMED_ENUM(HandNavigationType, None = 0, LobbyFooterTown = 1, LobbyFooterChallenge, LobbyFooterHeroes,
           LobbyFooterMerchant, LobbyButtonSpin = 10, TownTavern = 50, TownEvolution, TownStore, TownBounty,
           TownFountainOfLife, TavernSummonX1 = 60, SpinByAd, FirstHeroInventory, LevelUpHero, AfkChest,
           BountyOpenDispatch, FountainChooseHero, EvolutionGuide, EvolutionHeroMain, EvolutionHeroFood_1,
           EvolutionHeroFood_2, ClickButtonEvolve, MerchantTabAds = 80, ChallengeBannerRaid = 100, RaidModeGems,
           RaidModeGold, RaidModeExp, RaidModeGears, WorldBoss, Arena, Maze, Conquest, FactionBoss, GearAutoEquip = 120,
           GearInfo, GearClickButtonEnhance, GearEnhanceAutoSelect, GearEnhance, BattleCampaign = 150,
           BattlePrepareBattle, BattleWorldBoss);

}  // namespace qm
