#pragma once

#include "engine/core/Enum.h"

namespace qm {

/// Campaign enemies are numbered by map theme; bosses start at 1000.
NAMED_ENUM(EnemyID, None = 0, Jungle_1_Bee = 1, Jungle_2_Wolf = 2, Jungle_3_Mushroom = 3, Jungle_4_Hedgehog = 4,
           Jungle_5_ThoDan = 5, Jungle_6_Poppi = 6, Village_20_Goblin = 20, Village_21_Thief = 21, Village_22_Pig = 22,
           Village_23_Chicken = 23, Ocean_40_Fish = 40, Ocean_41_Crab = 41, Ocean_42_Snail = 42, Ocean_43_Shell = 43,
           Ocean_44_CrabHermit = 44, Desert_60_Mummy = 60, Desert_61_Bandist = 61, Desert_62_Scorpion = 62,
           Desert_63_Scarab = 63, Desert_64_Chest = 64, Death_80_Bat = 80, Death_81_Sword = 81, Death_82_Tanker = 82,
           Death_83_Sling = 83, Death_84_Archer = 84, HyenaGold = 900, OrcCart = 901, Jungle_1000_Boss_Bear = 1000,
           Jungle_1001_Boss_Mushroom = 1001, Jungle_1002_Boss_Wolf = 1002, Village_1020_Boss_Pig = 1020,
           Village_1021_Boss_Mouse = 1021, Village_1022_Boss_Orge = 1022, Ocean_1040_Boss_Octopus = 1040,
           Ocean_1041_Boss_KingCrab = 1041, Ocean_1042_Boss_Shark = 1042, Ocean_1043_Boss_Turtle = 1043,
           Desert_1060_Boss_Camel = 1060, Desert_1061_Boss_Cactus = 1061, Desert_1062_Boss_SandKing = 1062,
           Desert_1063_Boss_Vulture = 1063, Death_1080_Boss_Coffin = 1080, Death_1081_Boss_Reaper = 1081,
           Death_1082_Boss_Skeleton = 1082, Death_1083_Boss_MrDog = 1083, WorldBoss = 2000, BossElderwood = 2001,
           FactionBoss_3001_Human = 3001, FactionBoss_3002_Nature = 3002, FactionBoss_3003_Beast = 3003,
           FactionBoss_3004_Dark = 3004, FactionBoss_3005_Light = 3005);

}  // namespace qm
