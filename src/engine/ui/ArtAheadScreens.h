#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/ArtAheadPictures.h"
#include "engine/ui/HiddenCopy.h"

namespace qm::ArtAhead {

/// A screen that may open next, and what painting ahead has gathered and painted for it.
struct ExpectedScreen {
  /// Made, moved and let go of by code compiled once, in ArtAheadScreens.cpp, as both painting ahead's files move
  /// screens about.
  ExpectedScreen(Prefab screen, std::uint64_t expectedInFrame);
  ExpectedScreen(ExpectedScreen&& other) noexcept;
  ExpectedScreen& operator=(ExpectedScreen&& other) noexcept;
  ~ExpectedScreen();

  Prefab screen;
  /// The frame in which it was last expected: what the latest screen expects goes before what those under it did.
  std::uint64_t expectedInFrame = 0;
  /// Its pictures, for `target`; gathered once it comes to be painted ahead, and again for another target.
  std::optional<std::vector<DrawList::Wanted>> wanted;
  /// None where what its dressing sets may have changed, so that it is gathered again.
  Target target;
  /// Of its texts and the pictures that share pages, those painted ahead since it was gathered. One that has been let
  /// go of for room is not painted ahead again: each time costs the main thread the taking down of a text's shapes, and
  /// a shared page goes as a whole with all that it holds, in the window most often before the screen opens, so that
  /// what was painted ahead on it would be painted again at every rest and seldom drawn.
  std::vector<PaintedOnce> paintedOnce;
  /// Its texts were let go of for the bound on those held, so that it is gathered again once it is expected again.
  bool areTextsLetGo = false;
  /// Expected as a screen that a button of another expected screen opens, a tap further than the screens on show.
  bool isFurther = false;
};

/// A screen expected again takes what was painted ahead for it to its new rank, so that the rest of its art does not
/// take that room.
void RankAhead(const ExpectedScreen& expected);
/// Paints ahead the pictures of the first expected screen that lacks some and finds room for them, gathered first where
/// they have not been for this target: one screen a frame, so that a frame lays out at most one hidden screen. A screen
/// that the screens on show expect, gathered, expects what its buttons open after all the others. False if there was
/// nothing to do.
bool PaintNextScreen(std::vector<ExpectedScreen>& screens, const Target& target);

}  // namespace qm::ArtAhead
