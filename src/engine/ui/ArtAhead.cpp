#include "engine/ui/ArtAhead.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Lists.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/PaintQueue.h"
#include "engine/scene/World.h"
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
  if (PaintQueue::IsPaintingAhead() || PaintQueue::PaintsForTheFrame() || now < expected.restsUntilFrame) return;
  if (!PaintNextScreen(expected.screens, TargetOf(frame))) expected.restsUntilFrame = now + kRestingFrames;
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