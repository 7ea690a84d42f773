/*
 * Fills one mission line: the saved state gives an id, the id finds the asset, and the asset gives
 * the text. Callers load first and then mark completion, and a false from loading tells them that
 * the box is hidden.
 */
#include "features/conquest/ConquestMissionBox.h"

#include <exception>

#include "data/maze_conquest/conquest/ModeConquestData.h"
#include "data/maze_conquest/conquest/UserModeConquestData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/DebugCustom.h"

namespace qm {
namespace {

constexpr Color kCompletedColor = Color::FromBytes(255, 235, 4);

/// A description that cannot be built reads as nothing.
std::string Describe(const ConquestMissionData& mission) {
  try {
    return mission.GetDescription();
  } catch (const std::exception& error) {
    // The line stays blank but its box still counts as loaded, so LoadMission returns true.
    DebugCustom::Log("[ConquestMission] {0}={1}", mission.id, error.what());
    return {};
  }
}

}  // namespace

bool ConquestMissionBox::LoadMission(const ConquestMissionState* mission) {
  const ConquestMissionData* data = mission ? ModeConquestData::Get().GetMissionData(mission->id) : nullptr;
  GetNode().SetActive(data != nullptr);
  if (!data) return false;
  tmpDescription->SetText(Describe(*data));
  return true;
}

void ConquestMissionBox::ShowCompleted(bool isCompleted) {
  starCompleted->SetActive(isCompleted);
  // Set both ways, since a reused box may still be yellow.
  tmpDescription->color = isCompleted ? kCompletedColor : Color::White();
}

}  // namespace qm
