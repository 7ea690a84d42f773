/*
 * Loads the piggy bank's tiers from JSON into the game config.
 */
#include "data/shop/offers/PiggyBankLevelData.h"

#include "data/ConfigTables.h"
#include "data/GameConfig.h"

namespace qm {

REGISTER_CONFIG_TABLE(piggyBankLevels, 50, "Scriptable Objects/Shop/PiggyBank.json")

}  // namespace qm
