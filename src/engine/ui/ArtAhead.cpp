#include "engine/ui/ArtAhead.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Lists.h"
#include "engine/render/Artwork.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/PaintQueue.h"
#include "engine/scene/World.h"
#include "engine/ui/HiddenCopy.h"

namespace qm {
namespace {

using ArtAhead::IsDressed;
using ArtAhead::Target;
using ArtAhead::TargetOf;
using ArtAhead::WantedBy;

/// A text or a picture at a size, by its pixels.
using PaintedOnce = std::tuple<const Artwork*, int, int>;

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

std::size_t BytesOf(Vec2 pixels) {
  return sizeof(std::uint32_t) * static_cast<std::size_t>(pixels.x + 2) * static_cast<std::size_t>(pixels.y + 2);
}

/// A screen expected later ranks higher: its art may take the room of art painted ahead for those expected before it.
std::uint64_t RankOf(const ExpectedScreen& expected) { return expected.expectedInFrame + 1; }

bool IsText(const DrawList::Wanted& wanted) { return wanted.sizing == Artwork::Sizing::Exact; }

bool IsTile(const DrawList::Wanted& wanted) { return wanted.tile.has_value(); }

// A tile is painted ahead as a frame paints it; other art as a raster that `RasterFor` or `ExactRaster` takes.

std::optional<Vec2> PixelsAhead(const DrawList::Wanted& wanted) {
  const Artwork& art = *wanted.picture.Art();
  return IsTile(wanted) ? art.TilePixelsAhead(wanted.scale, *wanted.tile)
                        : art.PixelsAhead(wanted.scale, wanted.sizing);
}

void PaintAhead(const DrawList::Wanted& wanted, std::uint64_t rank) {
  const Artwork& art = *wanted.picture.Art();
  if (!IsTile(wanted)) return art.PaintAhead(wanted.scale, rank, wanted.sizing);
  art.PaintTileAhead(wanted.scale, *wanted.tile, rank);
}

void RankAhead(const DrawList::Wanted& wanted, std::uint64_t rank) {
  const Artwork& art = *wanted.picture.Art();
  if (!IsTile(wanted)) return art.RankAhead(wanted.scale, rank, wanted.sizing);
  if (const Raster* tile = art.TileAhead(wanted.scale, *wanted.tile)) Atlas::Shared().RankAhead(*tile, rank);
}

void LetGoOfAhead(const DrawList::Wanted& wanted) {
  const Artwork& art = *wanted.picture.Art();
  if (!IsTile(wanted)) return art.LetGoOfAhead(wanted.scale, wanted.sizing);
  if (const Raster* tile = art.TileAhead(wanted.scale, *wanted.tile)) Atlas::Shared().LetGoOfAhead(*tile);
}

/// A screen expected again takes what was painted ahead for it to its new rank, so that the rest of its art does not
/// take that room.
void RankAhead(const ExpectedScreen& expected) {
  if (!expected.wanted) return;
  for (const DrawList::Wanted& picture : *expected.wanted) RankAhead(picture, RankOf(expected));
}

/// Art that goes alone, as every tile does, has a texture of its own; other art shares pages.
bool SharesPages(const DrawList::Wanted& wanted, Vec2 pixels) {
  return !IsTile(wanted) && !Atlas::GoesAlone(static_cast<int>(pixels.x) + 2, static_cast<int>(pixels.y) + 2);
}

/// Art that goes alone makes room for a texture of its own; art that shares pages is painted ahead only where a page
/// that there is has room for it in the rows that it holds already, since a new page takes as much of the budget as two
/// backdrops, and a page that grows holds its old rows and its new ones at once.
bool MakeRoomFor(const DrawList::Wanted& wanted, Vec2 pixels, std::uint64_t rank) {
  Atlas& atlas = Atlas::Shared();
  if (SharesPages(wanted, pixels)) {
    return atlas.FitsOnAPage(static_cast<int>(pixels.x) + 2, static_cast<int>(pixels.y) + 2);
  }
  const std::size_t bytes = BytesOf(pixels);
  return atlas.MakeRoomAhead(bytes, wanted.picture.Art()->PackedBytesAhead(bytes), PaintQueue::UnstoredBytes(), rank);
}

/// What is painted ahead only once until its screen is gathered again: texts, and pictures that share pages.
std::optional<PaintedOnce> OnceKeyOf(const DrawList::Wanted& wanted, Vec2 pixels) {
  if (!IsText(wanted) && !SharesPages(wanted, pixels)) return std::nullopt;
  return PaintedOnce(wanted.picture.Art(), static_cast<int>(pixels.x), static_cast<int>(pixels.y));
}

bool IsPaintedOnce(const ExpectedScreen& expected, const DrawList::Wanted& wanted, Vec2 pixels) {
  const std::optional<PaintedOnce> once = OnceKeyOf(wanted, pixels);
  return once && Contains(expected.paintedOnce, *once);
}

/// The pictures, tiles and texts that are neither painted at their size nor being painted ahead, nor painted ahead once
/// already where they are painted ahead only once, the largest first.
std::vector<std::pair<const DrawList::Wanted*, Vec2>> Missing(const ExpectedScreen& expected) {
  std::vector<std::pair<const DrawList::Wanted*, Vec2>> missing;
  for (const DrawList::Wanted& picture : *expected.wanted) {
    const std::optional<Vec2> pixels = PixelsAhead(picture);
    if (pixels && !IsPaintedOnce(expected, picture, *pixels)) missing.emplace_back(&picture, *pixels);
  }
  SortByDescending(missing, [](const auto& entry) { return entry.second.x * entry.second.y; });
  return missing;
}

/// Screens that show a picture less than a pixel apart want one raster of it, and those that show its tiles at
/// sizes that one tiling serves, its tiles.
bool IsSame(const DrawList::Wanted& picture, const DrawList::Wanted& other) {
  const Artwork& art = *picture.picture.Art();
  if (&art != other.picture.Art() || picture.sizing != other.sizing || picture.tile != other.tile) return false;
  return IsTile(picture) ? art.IsOneTiling(picture.scale, other.scale)
                         : art.MakesOneRaster(picture.scale, other.scale, picture.sizing);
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
    for (const auto& [picture, pixels] : Missing(expected)) {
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