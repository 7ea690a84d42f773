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
#include "engine/ui/ArtAheadScreens.h"
#include "engine/ui/Button.h"

namespace qm {
namespace {

using ArtAhead::ExpectedScreen;
using ArtAhead::IsDressed;
using ArtAhead::PaintNextScreen;
using ArtAhead::RankAhead;
using ArtAhead::TargetOf;

/// Once nothing more can be painted ahead, room is looked for again only this often, or at once when another screen is
/// expected: a resting screen's frames then cost what they did before.
constexpr std::uint64_t kRestingFrames = 30;
/// The tiles near the view go below every screen expected.
constexpr std::uint64_t kTileNearViewRank = 1;

/// Where `Expect` puts the screens that it is told of while the buttons of a hidden copy are asked what they open.
std::vector<Prefab>* openedUnderCopy = nullptr;

struct ExpectedScreens final : System {
  /// What a tap can open from the scene in which they were expected: another scene has its own.
  std::string scene;
  std::vector<ExpectedScreen> screens;
  /// Until this frame, nothing more is painted ahead.
  std::uint64_t restsUntilFrame = 0;
};

/// The screens expected in the scene at hand.
ExpectedScreens& ExpectedInScene() {
  ExpectedScreens& expected = World::Get<ExpectedScreens>();
  if (expected.scene != World::SceneName()) {
    expected.scene = World::SceneName();
    expected.screens.clear();
  }
  return expected;
}

/// For a view that moves, as a battle's camera does, bringing the map's tiles into view: paints the tiles near the view
/// that are not painted, as many as find room beside the budget, and only there, so that the frames let go of and paint
/// just what they would without them, but for those tiles, which the frame that brings each into view takes.
void PaintTilesNearView(const DrawList& frame) {
  for (const DrawList::Wanted& tile : frame.TilesNearView()) {
    const std::optional<Vec2> pixels = ArtAhead::PixelsAhead(tile);
    if (!pixels) continue;
    if (!ArtAhead::MakeRoomBesideBudgetFor(tile, *pixels, kTileNearViewRank)) break;
    ArtAhead::PaintAhead(tile, kTileNearViewRank);
  }
}

}  // namespace

void ArtAhead::Expect(const Prefab& screen) {
  if (!screen) return;
  if (openedUnderCopy) {
    AddUnique(*openedUnderCopy, screen);
    return;
  }
  ExpectedScreens& expected = ExpectedInScene();
  std::vector<ExpectedScreen>& screens = expected.screens;
  const std::uint64_t now = Atlas::Shared().Frame();
  ExpectedScreen entry(screen, now);
  const auto known =
      std::find_if(screens.begin(), screens.end(), [&](const ExpectedScreen& other) { return other.screen == screen; });
  if (known != screens.end()) {
    if (known->expectedInFrame == now) return;
    entry = std::move(*known);
    entry.expectedInFrame = now;
    // What was painted ahead for it only once as a screen a tap further may be painted again once it is let go of.
    if (IsDressed(screen) || entry.areTextsLetGo || entry.isFurther) entry.target = {};
    entry.isFurther = false;
    RankAhead(entry);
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
  if (PaintQueue::IsPaintingAhead() || PaintQueue::PaintsForTheFrame()) return;
  if (now >= expected.restsUntilFrame) {
    if (PaintNextScreen(expected.screens, TargetOf(frame))) return;
    expected.restsUntilFrame = now + kRestingFrames;
  }
  // Only once the screens expected have nothing to paint ahead.
  PaintTilesNearView(frame);
}

std::vector<Prefab> ArtAhead::OpenedUnder(const Node& copy) {
  std::vector<Prefab> opened;
  openedUnderCopy = &opened;
  Button::ExpectOpenedUnder(copy);
  openedUnderCopy = nullptr;
  return opened;
}

bool ArtAhead::IsResting() { return Atlas::Shared().Frame() < ExpectedInScene().restsUntilFrame; }

}  // namespace qm