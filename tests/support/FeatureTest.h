#pragma once

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/items/ItemUtils.h"
#include "foundation/time/TimeManager.h"
#include "support/GameTest.h"

namespace qm {

class UserData;

/// Short words for tests of the rules that stand on the save and the calendar.
class FeatureTest : public GameTest {
 protected:
  static UserData& Player() { return *GameData::userData; }
  static DateTime Now() { return TimeManager::GetTimeNow(); }
  static std::int64_t Have(ItemType type) { return ItemUtils::GetQuantityHave(type); }
  static void Give(ItemType type, std::int64_t quantity) { ItemUtils::Receive(type, quantity, ""); }

  /// Moves the clock on and runs the rollovers that are due.
  void PassHours(double hours);
  void PassDays(double days) { PassHours(days * 24); }
};

}  // namespace qm
