#include "engine/ui/ArtAheadScreens.h"

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Lists.h"

namespace qm::ArtAhead {
namespace {

/// The texts gathered for the screens expected are held, shaped, so that the labels of a screen that opens take the
/// same shaped texts, and with them what was painted ahead for them; at most so many, those of the screens expected
/// last first.
constexpr std::size_t kMostTextsHeld = 768;

/// A screen expected later ranks higher: its art may take the room of art painted ahead for those expected before it.
/// A screen a tap further ranks below them all, so that its art takes only the room that theirs leaves.
std::uint64_t RankOf(const ExpectedScreen& expected) {
  constexpr std::uint64_t kFurtherRank = 1;
  return expected.isFurther ? kFurtherRank : expected.expectedInFrame + 1;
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

/// The screens that those buttons open that are not expected yet go after all that are, a tap further.
void ExpectFurther(std::vector<ExpectedScreen>& screens, const std::vector<Prefab>& opened) {
  for (const Prefab& screen : opened) {
    if (AnyOf(screens, [&](const ExpectedScreen& expected) { return expected.screen == screen; })) continue;
    ExpectedScreen& further = screens.emplace_back(screen, 0);
    further.isFurther = true;
  }
}

/// Gathers the screen for the target, and what its buttons open unless it is a tap further itself.
void Gather(ExpectedScreen& expected, std::vector<ExpectedScreen>& screens, const Target& target,
            std::vector<Prefab>& opened) {
  const std::optional<std::vector<DrawList::Wanted>> before =
      std::exchange(expected.wanted, WantedBy(expected.screen, target, expected.isFurther ? nullptr : &opened));
  expected.target = target;
  expected.paintedOnce.clear();
  expected.areTextsLetGo = false;
  if (before) LetGoOfUnwanted(*before, screens, target);
  HoldTextsWithinBound(screens);
}

/// What `PaintNextScreen` does but for expecting what the gathered screen's buttons open, which `opened` is given.
bool PaintFirstLacking(std::vector<ExpectedScreen>& screens, const Target& target, std::vector<Prefab>& opened) {
  for (ExpectedScreen& expected : screens) {
    const bool isGathered = expected.wanted && expected.target == target;
    if (!isGathered) Gather(expected, screens, target, opened);
    bool isAnyPainted = false;
    for (const auto& [picture, pixels] : Missing(*expected.wanted, expected.paintedOnce, expected.isFurther)) {
      // A copy of it at a size that takes the same raster may have been painted ahead since it was found missing.
      if (!PixelsAhead(*picture) || !MakeRoomFor(*picture, pixels, RankOf(expected))) continue;
      PaintAhead(*picture, RankOf(expected));
      if (const std::optional<PaintedOnce> once = OnceKeyOf(*picture, pixels, expected.isFurther))
        AddUnique(expected.paintedOnce, *once);
      isAnyPainted = true;
    }
    if (isAnyPainted || !isGathered) return true;
  }
  return false;
}

}  // namespace

ExpectedScreen::ExpectedScreen(Prefab screen, std::uint64_t expectedInFrame)
    : screen(std::move(screen)), expectedInFrame(expectedInFrame) {}
ExpectedScreen::ExpectedScreen(ExpectedScreen&& other) noexcept = default;
ExpectedScreen& ExpectedScreen::operator=(ExpectedScreen&& other) noexcept = default;
ExpectedScreen::~ExpectedScreen() = default;

void RankAhead(const ExpectedScreen& expected) {
  if (!expected.wanted) return;
  for (const DrawList::Wanted& picture : *expected.wanted) RankAhead(picture, RankOf(expected));
}

bool PaintNextScreen(std::vector<ExpectedScreen>& screens, const Target& target) {
  // Added once the screens are no longer walked over.
  std::vector<Prefab> opened;
  const bool isAnyDone = PaintFirstLacking(screens, target, opened);
  ExpectFurther(screens, opened);
  return isAnyDone;
}

}  // namespace qm::ArtAhead
