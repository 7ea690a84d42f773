#include "engine/animation/Figure.h"

#include <map>
#include <string>
#include <string_view>

#include "engine/animation/Rig.h"
#include "engine/core/Lists.h"

// The clips that a figure keeps by name: its own, and the rig's motions, fitted when first asked for. With them, what
// the map of clips needs to move and end a figure.
namespace qm {

Figure::Figure() = default;
Figure::Figure(Figure&&) = default;
Figure::~Figure() = default;

const Clip* Figure::FindClip(std::string_view clip) const {
  if (const auto found = clips.find(clip); found != clips.end()) return &found->second;
  const Motion* motion = rig->FindMotion(clip);
  if (!motion) return nullptr;
  const std::string key(clip);
  return &clips.insert_or_assign(key, Clip({key, motion->length, {}}, *motion, *this)).first->second;
}

void Figure::AddClip(Timeline timeline, const Motion& motion) {
  const std::string clip = timeline.name;
  if (!Contains(clipNames, clip)) clipNames.push_back(clip);
  clips.insert_or_assign(clip, Clip(std::move(timeline), motion, *this));
}

}  // namespace qm
