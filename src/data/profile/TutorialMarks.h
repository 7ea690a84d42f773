#pragma once

#include "foundation/enums/TutorialType.h"

namespace qm::TutorialMarks {

// The profile's marks of the lessons done, in the save of this run, without the profile's header.

bool IsCompletedTutorial(TutorialType type);
void SetCompleteTutorial(TutorialType type);

}  // namespace qm::TutorialMarks
