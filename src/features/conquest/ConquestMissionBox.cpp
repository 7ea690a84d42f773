#include "features/conquest/ConquestMissionBox.h"

#include "data/maze_conquest/conquest/ModeConquestData.h"
#include "data/maze_conquest/conquest/UserModeConquestData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace qm {
namespace {

constexpr Color kCompletedColor = Color::FromBytes(255, 235, 4);

}  // namespace

bool ConquestMissionBox::LoadMission(const ConquestMissionState* mission) {
  const ConquestMissionData* data = mission ? ModeConquestData::Get().GetMissionData(mission->id) : nullptr;
  GetNode().SetActive(data != nullptr);
  if (!data) return false;
  tmpDescription->SetText(data->GetDescription());
  return true;
}

void ConquestMissionBox::ShowCompleted(bool isCompleted) {
  starCompleted->SetActive(isCompleted);
  tmpDescription->color = isCompleted ? kCompletedColor : Color::White();
}

}  // namespace qm
