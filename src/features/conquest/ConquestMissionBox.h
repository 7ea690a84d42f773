#pragma once

#include "data/maze_conquest/conquest/ConquestMissionData.h"
#include "engine/scene/Component.h"

namespace qm {

class Image;
class Text;
struct ConquestMissionState;

/// One line of a stage's missions: its description, white until the mission is completed, then yellow by its star.
class ConquestMissionBox : public Component {
 public:
  /// Hides the box for a mission without an asset. False then.
  bool LoadMission(const ConquestMissionState* mission);
  void ShowCompleted(bool isCompleted);

  Ref<Image> starCompleted;
  OptionalRef<Text> txDescription;  ///< Kept for templates that have one; the rich text is what shows.
  Ref<Text> tmpDescription;
  FIELDS(starCompleted, txDescription, tmpDescription)
};

}  // namespace qm
