#include "engine/ui/ArtAhead.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Lists.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/PaintQueue.h"
#include "engine/scene/World.h"
#include "engine/ui/ArtAheadPictures.h"
#include "engine/ui/HiddenCopy.h"

namespace qm {
namespace {

using ArtAhead::IsDressed;
using ArtAhead::IsSame;
using ArtAhead::IsText;
using ArtAhead::LetGoOfAhead;
using ArtAhead::MakeRoomFor;
using ArtAhead::Missing;
using ArtAhead::OnceKeyOf;
using ArtAhead::PaintAhead;
using ArtAhead::PaintedOnce;
using ArtAhead::PixelsAhead;
using ArtAhead::RankAhead;
using ArtAhead::Target;
using ArtAhead::TargetOf;
using ArtAhead::WantedBy;

struct ExpectedScreen {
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
};

/// Once nothing more can be painted ahead, room is looked for again only this often, or at once when another screen is
/// expected: a resting screen's frames then cost what they did before.
constexpr std::uint64_t kRestingFrames = 30;

/// The texts gathered for the screens expected are held, shaped, so that the labels of a screen that opens take the
/// same shaped texts, and with them what was painted ahead for them; at most so many, those of the screens expected
/// last first.
constexpr std::size_t kMostTextsHeld = 768;

struct ExpectedScreens final : System {
  /// What a tap can open from the scene in which they were expected: another scene has its own.
  std::string scene;
  std::vector<ExpectedScreen> screens;
  /// Until this frame, nothing more is painted ahead.
  std::uint64_t restsUntilFrame = 0;
};

/// A screen expected later ranks higher: its art may take the room of art painted ahead for those expected before it.
std::uint64_t RankOf(const ExpectedScreen& expected) { return expected.expectedInFrame + 1; }

/// A screen expected again takes what was painted ahead for it to its new rank, so that the rest of its art does not
/// take that room.
void RankAhead(const ExpectedScreen& expected) {
  if (!expected.wanted) return;
  for (const DrawList::Wanted& picture : *expected.wanted) RankAhead(picture, RankOf(expected));
}

/// Whether a screen gathered for that target wants the raster of that picture at that size.
bool IsWanted(const DrawList::Wanted& picture, const std::vector<ExpectedScreen>& screens, const Target& target) {
  return AnyOf(screens, [&](const ExpectedScreen& expected) {
    return expected.wanted && expected.target == target &&
           AnyOf(*expected.wanted, [&](const DrawList::Wanted& other) { return IsSame(picture, other); });
  });
}

/// Of what was gathered for a screen before it was gathered again, as for the window's old size or what its dressing
/// showed before, what goes alone and was painted ahead at a size that no screen wants now goes: it would keep its
/// screen's rank, and with it the room from what the screens want now.
void LetGoOfUnwanted(const std::vector<DrawList::Wanted>& before, const std::vector<ExpectedScreen>& screens,
                     const Target& target) {
  for (const DrawList::Wanted& picture : before) {
    if (!IsWanted(picture, screens, target)) LetGoOfAhead(picture);
  }
}

/// Lets go of the texts of the screens expected first, beyond the most that are held.
void HoldTextsWithinBound(std::vector<ExpectedScreen>& screens) {
  std::size_t held = 0;
  for (ExpectedScreen& expected : screens) {
    if (!expected.wanted) continue;
    const auto texts = static_cast<std::size_t>(CountIf(*expected.wanted, IsText));
    if (held + texts > kMostTextsHeld) {
      std::erase_if(*expected.wanted, IsText);
      expected.areTextsLetGo = true;
    } else {
      held += texts;
    }
  }
}

/// Paints ahead the pictures of the first expected screen that lacks some and finds room for them, gathered first where
/// they have not been for this target: one screen a frame, so that a frame lays out at most one hidden screen. False if
/// there was nothing to do.
bool PaintNextScreen(std::vector<ExpectedScreen>& screens, const Target& target) {
  for (ExpectedScreen& expected : screens) {
    const bool isGathered = expected.wanted && expected.target == target;
    if (!isGathered) {
      const std::optional<std::vector<DrawList::Wanted>> before =
          std::exchange(expected.wanted, WantedBy(expected.screen, target));
      expected.target = target;
      expected.paintedOnce.clear();
      expected.areTextsLetGo = false;
      if (before) LetGoOfUnwanted(*before, screens, target);
      HoldTextsWithinBound(screens);
    }
    bool isAnyPainted = false;
    for (const auto& [picture, pixels] : Missing(*expected.wanted, expected.paintedOnce)) {
      // A copy of it at a size that takes the same raster may have been painted ahead since it was found missing.
      if (!PixelsAhead(*picture) || !MakeRoomFor(*picture, pixels, RankOf(expected))) continue;
      PaintAhead(*picture, RankOf(expected));
      if (const std::optional<PaintedOnce> once = OnceKeyOf(*picture, pixels)) AddUnique(expected.paintedOnce, *once);
      isAnyPainted = true;
    }
    if (isAnyPainted || !isGathered) return true;
  }
  return false;
}

/// The screens expected in the scene at hand.
ExpectedScreens& ExpectedInScene() {
  ExpectedScreens& expected = World::Get<ExpectedScreens>();
  if (expected.scene != World::SceneName()) {
    expected.scene = World::SceneName();
    expected.screens.clear();
  }
  return expected;
}

}  // namespace

void ArtAhead::Expect(const Prefab& screen) {
  if (!screen) return;
  ExpectedScreens& expected = ExpectedInScene();
  std::vector<ExpectedScreen>& screens = expected.screens;
  const std::uint64_t now = Atlas::Shared().Frame();
  ExpectedScreen entry{screen, now, std::nullopt, {}};
  const auto known =
      std::find_if(screens.begin(), screens.end(), [&](const ExpectedScreen& other) { return other.screen == screen; });
  if (known != screens.end()) {
    if (known->expectedInFrame == now) return;
    entry = std::move(*known);
    entry.expectedInFrame = now;
    RankAhead(entry);
    if (IsDressed(screen) || entry.areTextsLetGo) entry.target = {};
    screens.erase(known);
  }
  // After those expected in this frame, in the order in which they were, and before all expected earlier.
  const auto before = std::find_if(screens.begin(), screens.end(),
                                   [now](const ExpectedScreen& other) { return other.expectedInFrame != now; });
  screens.insert(before, std::move(entry));
  expected.restsUntilFrame = 0;
}

void ArtAhead::PaintAfter(const DrawList& frame) {
  ExpectedScreens& expected = ExpectedInScene();
  const std::uint64_t now = Atlas::Shared().Frame();
  // A frame that paints art of its own, as a screen's first does, is not held back by gathering another screen.
  if (PaintQueue::IsPaintingAhead() || PaintQueue::PaintsForTheFrame() || now < expected.restsUntilFrame) return;
  if (!PaintNextScreen(expected.screens, TargetOf(frame))) expected.restsUntilFrame = now + kRestingFrames;
}

bool ArtAhead::IsResting() { return Atlas::Shared().Frame() < ExpectedInScene().restsUntilFrame; }

}  // namespace qm