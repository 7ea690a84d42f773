#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/Prefab.h"

namespace qm {

/// What painting ahead learns of a screen that has not opened: the pictures and texts of a hidden copy of it, laid out
/// and dressed as its first frame would show it.
namespace ArtAhead {

/// The target for which a screen's pictures and texts were gathered, and the language of its texts.
struct Target {
  int width = 0, height = 0;
  float pixelsPerUnit = 0;
  int translation = 0;
  bool operator==(const Target&) const = default;
};

/// What the list draws on, in the language at hand.
Target TargetOf(const DrawList& list);
/// What the widget and its children draw of pictures and texts, without running anything of the screen: images, the
/// labels' texts, every widget's background, the parts of figures at the pose in which they stand, and the particles
/// of effects as they stand once they have come in. Texts shaped through fonts apart are left out, since the screen's
/// own are shaped through another set.
void GatherDrawn(Node& node, DrawList& list);
/// Lays a hidden copy of the screen out on the target, dressed, and gathers its pictures and texts; with the screens
/// that the buttons that the copy shows open, if `opened` is given.
std::vector<DrawList::Wanted> WantedBy(const Prefab& screen, const Target& target,
                                       std::vector<Prefab>* opened = nullptr);
/// True if a dressing sets on the screen's hidden copy what its code sets, which may change from one gathering to the
/// next.
bool IsDressed(const Prefab& screen);

}  // namespace ArtAhead

}  // namespace qm
