#include "platform/backend/CollectionRules.h"

#include <algorithm>

#include "engine/core/Lists.h"

namespace qm {
namespace {

using namespace Collections;
using enum Operation;
using enum Right;

const CollectionRules kRules[] = {
    {.pattern = {kUsers},
     .ownerSegment = 1,
     .rights = {{Get, OwnerOrAdmin}, {Set, Owner}, {Delete, Admin}, {Query, Admin}},
     .searchField = "profile.userName"},
    {.pattern = {kBlockedUsers},
     .ownerSegment = 1,
     .rights = {{Get, OwnerOrAdmin}, {Set, Admin}, {Delete, Admin}, {Query, Admin}}},
    {.pattern = {kWorldBoss, "*", "*"},
     .ownerSegment = 3,
     .rights = {{Get, Anyone}, {Query, Anyone}, {Set, Owner}, {Delete, Admin}},
     .order = {{"score", true}}},
    // An attacker changes the defender's Elo, and leaves a record of the battle.
    {.pattern = {kArena, "*", kArenaRanking},
     .ownerSegment = 3,
     .rights = {{Get, Anyone}, {Query, Anyone}, {Set, Owner}, {Update, Player}, {Delete, Admin}},
     .changeableField = "elo",
     .order = {{"elo", true}}},
    {.pattern = {kArena, "*", kArenaRanking, "*", kArenaRecords},
     .ownerSegment = 3,
     .rights = {{Query, OwnerOrAdmin}, {Add, Player}},
     .order = {{"time", true}}},
    {.pattern = {kCampaignRanking},
     .ownerSegment = 1,
     .rights = {{Get, Anyone}, {Query, Anyone}, {Set, Owner}, {Delete, Admin}},
     .order = {{"stageId", true}, {"time", false}}},
    {.pattern = {kGiftcodes}, .rights = {{Get, Anyone}, {Increment, Anyone}}, .changeableField = "totalUses"},
};

}  // namespace

const CollectionRules* CollectionRules::Find(const DocumentPath& collection) {
  const auto fits = [](const std::string& wanted, const std::string& segment) {
    return wanted == "*" || wanted == segment;
  };
  return FindIf(kRules,
                [&](const CollectionRules& rules) { return std::ranges::equal(rules.pattern, collection, fits); });
}

}  // namespace qm
