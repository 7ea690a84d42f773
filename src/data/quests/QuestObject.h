#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "foundation/enums/GameModeType.h"

namespace qm {

struct UserQuest;

/// Turns game events into the progress of one quest. It listens until it is destroyed or the scene ends.
class QuestObject final : public Object {
 public:
  void Init(std::shared_ptr<UserQuest> record);
  void RegisterListeners();
  bool IsCompleted() const;
  void IncreaseProgress(int times);

 private:
  void CountBattlesOf(GameMode mode);

  std::shared_ptr<UserQuest> data;
};

}  // namespace qm
