#pragma once

#include <string_view>
#include <vector>

#include "foundation/enums/GameModeType.h"

namespace qm {

class Component;
struct RewardData;

/// How every raid ends: a paying end grants at once and counts the play before the victory popup opens, so that the
/// popup prices its retry by the entries that are left.
namespace RaidResult {

void PayAndShowVictory(Component& mode, GameMode gameMode, const std::vector<RewardData>& rewards,
                       std::string_view source, float delay);
void ShowDefeat(Component& mode, float delay);

}  // namespace RaidResult
}  // namespace qm
