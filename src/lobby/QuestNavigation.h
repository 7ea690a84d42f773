#pragma once

#include "data/quests/StaticQuestData.h"

namespace qm {

/// Takes the player to where that kind of quest is done. False if a toast has said why the place is still shut.
bool GoToPlaceOf(QuestID id);

}  // namespace qm
