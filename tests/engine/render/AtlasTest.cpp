#include "engine/render/Atlas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace qm {
namespace {

struct Reserved {
  Atlas::Place place;
  Raster raster;
};

Reserved ReserveOn(Atlas& atlas, int width, int height) {
  Reserved reserved;
  reserved.raster = atlas.Reserve(width, height, reserved.place);
  return reserved;
}

bool Overlap(const Atlas::Place& one, const Atlas::Place& other) {
  return one.x < other.x + other.width && other.x < one.x + one.width && one.y < other.y + other.height &&
         other.y < one.y + one.height;
}

/// The parts of a large figure, each of its own height, and then small art: all of it on one page, side by side and
/// over each other where there is room, in rows that the page keeps.
TEST(AtlasTest, ArtOfManyHeightsLiesSideBySideOnOnePageThatKeepsFewRows) {
  Atlas atlas;
  std::vector<Reserved> reserved;
  for (int part = 0; part < 9; ++part) reserved.push_back(ReserveOn(atlas, 216 + 22 * part, 222 + 22 * part));
  for (int icon = 0; icon < 60; ++icon) reserved.push_back(ReserveOn(atlas, 40 + icon % 7 * 9, 30 + icon % 5 * 11));

  const std::shared_ptr<Texture> page = reserved.front().place.texture;
  // Stood side by side, the parts alone would need a shelf of each height, more rows than the page has.
  EXPECT_LE(page->storedHeight, page->height / 2);
  for (std::size_t index = 0; index < reserved.size(); ++index) {
    const Atlas::Place& place = reserved[index].place;
    EXPECT_EQ(place.texture, page);
    EXPECT_GE(place.x, 0);
    EXPECT_LE(place.x + place.width, page->width);
    EXPECT_LE(place.y + place.height, page->storedHeight);
    for (std::size_t other = 0; other < index; ++other) {
      EXPECT_FALSE(Overlap(place, reserved[other].place)) << index << " overlaps " << other;
    }
  }
}

TEST(AtlasTest, APageGrowsByTheRowsThatNewArtNeedsAndANewPageStartsOnceItIsFull) {
  Atlas atlas;
  const Reserved first = ReserveOn(atlas, 500, 100);
  const std::shared_ptr<Texture> page = first.place.texture;
  EXPECT_EQ(page->storedHeight, Atlas::kFirstPageRows);

  // Too wide to lie beside it or each other, so that each bar lies under the one before.
  std::vector<Reserved> bars;
  for (int bar = 0; bar < 4; ++bar) bars.push_back(ReserveOn(atlas, 1600, 100));
  EXPECT_EQ(bars.back().place.texture, page);
  EXPECT_EQ(bars.back().place.y, 400);
  EXPECT_EQ(page->storedHeight, 512);
  // What is placed before it grows keeps its place, which counts on all the page's rows.
  EXPECT_FLOAT_EQ(first.raster.uv.min.y, 1.0f / Atlas::kPageSize);

  Reserved last;
  do {
    last = ReserveOn(atlas, 400, 400);
  } while (last.place.texture == page);
  EXPECT_EQ(page->storedHeight, page->height);
  // A quarter of its rows, as many as its first raster needs.
  EXPECT_EQ(last.place.texture->storedHeight, Atlas::kPageSize / 4);
}

/// A page just begun keeps only its first rows and takes no more than those from the budget, so the art that the frames
/// still draw from the full page before it stays there rather than being painted again beside the new art.
TEST(AtlasTest, APageJustBegunTakesOnlyTheRowsThatItKeepsFromTheBudget) {
  Atlas atlas;
  std::vector<Reserved> small;
  do {
    small.push_back(ReserveOn(atlas, 400, 400));
  } while (small.back().place.texture == small.front().place.texture);
  const std::shared_ptr<Texture> fullPage = small.front().place.texture;
  const std::shared_ptr<Texture> newPage = small.back().place.texture;
  // Two large pictures, which leave room under the budget for one full page and a quarter of another.
  std::vector<Reserved> large(2);
  for (Reserved& picture : large) picture.raster = atlas.ReserveAlone(2000, 1600, picture.place);

  for (int frame = 0; frame < 3; ++frame) {
    atlas.NextFrame();
    // Far less than half of the full page, which would make it the first to go were the budget short.
    for (const Reserved& drawn : {small.front(), small.back(), large.front(), large.back()}) atlas.Draw(drawn.raster);
  }
  EXPECT_FALSE(fullPage->isEvicted);
  EXPECT_FALSE(large.front().place.texture->isEvicted);
  EXPECT_EQ(newPage->Bytes(), sizeof(std::uint32_t) * Atlas::kPageSize * Atlas::kPageSize / 4);
  EXPECT_EQ(atlas.Bytes(), fullPage->Bytes() + newPage->Bytes() + 2 * sizeof(std::uint32_t) * 2000 * 1600);
}

std::vector<Reserved> DrawnAlone(Atlas& atlas, std::size_t count, Atlas::ScreenId screen) {
  std::vector<Reserved> pictures(count);
  for (Reserved& picture : pictures) {
    picture.raster = atlas.ReserveAlone(2000, 1000, picture.place);
    atlas.Draw(picture.raster, screen);
  }
  return pictures;
}

long Evicted(const std::vector<Reserved>& pictures) {
  return std::count_if(pictures.begin(), pictures.end(),
                       [](const Reserved& picture) { return picture.place.texture->isEvicted; });
}

/// Pictures of 8 MB each, all drawn in one frame and then by none: without keeping its art, the scene's goes as the
/// screens' does, the stalest first, to the budget of 48 MiB. A scene that keeps it, as a battle does, loses it only
/// beyond its room of 12 MiB besides, after what only screens hold has gone.
TEST(AtlasTest, ASceneThatKeepsItsArtLosesItOnlyBeyondItsRoomAfterTheScreensArt) {
  constexpr std::size_t kPicture = sizeof(std::uint32_t) * 2000 * 1000;
  for (const bool keepsSceneArt : {false, true}) {
    SCOPED_TRACE(keepsSceneArt);
    Atlas atlas;
    const Atlas::ScreenId scene = atlas.OpenScene();
    const Atlas::ScreenId screen = atlas.OpenScreen();
    if (keepsSceneArt) atlas.KeepSceneArt();
    atlas.NextFrame();
    std::vector<Reserved> sceneArt = DrawnAlone(atlas, 7, scene);
    const std::vector<Reserved> screenArt = DrawnAlone(atlas, 1, screen);
    for (int frame = 0; frame < 3; ++frame) atlas.NextFrame();
    EXPECT_EQ(Evicted(screenArt), keepsSceneArt ? 1 : 0);
    EXPECT_EQ(Evicted(sceneArt), keepsSceneArt ? 0 : 2);
    EXPECT_EQ(atlas.Bytes(), (keepsSceneArt ? 7 : 6) * kPicture);

    // Two more, drawn now, take the scene's art beyond its room too.
    const std::vector<Reserved> more = DrawnAlone(atlas, 2, scene);
    for (int frame = 0; frame < 3; ++frame) atlas.NextFrame();
    EXPECT_EQ(Evicted(more), 0);
    EXPECT_EQ(Evicted(sceneArt), keepsSceneArt ? 2 : 4);
    EXPECT_EQ(atlas.Bytes(), 7 * kPicture - (keepsSceneArt ? 0 : kPicture));

    // The next scene keeps nothing unless it asks.
    atlas.CloseScreen(screen);
    atlas.LeaveScene(scene);
    EXPECT_EQ(atlas.Bytes(), 0u);
    const std::vector<Reserved> nextArt = DrawnAlone(atlas, 8, atlas.OpenScene());
    for (int frame = 0; frame < 3; ++frame) atlas.NextFrame();
    EXPECT_EQ(Evicted(nextArt), 2);
  }
}

/// Once the art of the newest page reaches into the rows that it keeps free, the page gains a quarter of its rows ahead
/// of the art to come, and not again while it has them; painting ahead, which leaves those rows to the frames' own art,
/// has the page grow for what does not fit before them. The room in the budget is made from what no open screen holds
/// and the last two frames did not draw, but not from what was painted ahead nor from the page itself: if that is not
/// enough, the page stays as it is.
TEST(AtlasTest, TheNewestPageGrowsAheadOfItsArtInTheRoomThatTheBudgetCanMake) {
  constexpr int kQuarter = Atlas::kRowsGrownAtOnce;
  Atlas atlas;
  const Atlas::ScreenId screen = atlas.OpenScreen();
  atlas.NextFrame();
  const Reserved icon = ReserveOn(atlas, 500, 100);
  atlas.Draw(icon.raster, screen);
  const std::shared_ptr<Texture> page = icon.place.texture;
  for (int time = 0; time < 2; ++time) {
    atlas.KeepRoomOnNewestPage(0);
    EXPECT_EQ(page->storedHeight, Atlas::kFirstPageRows + kQuarter);
  }

  // Three large pictures leave the budget no room for a quarter of a page more.
  std::vector<Reserved> large(3);
  for (Reserved& picture : large) picture.raster = atlas.ReserveAlone(2000, 1800, picture.place);
  atlas.Draw(large[0].raster, screen);
  atlas.Draw(large[1].raster, screen);
  atlas.PaintAhead(large[2].raster, 1);
  // Too wide to lie beside each other, so that each lies under the one before, the last down to row 550.
  const auto addBars = [&](int count) {
    for (int bar = 0; bar < count; ++bar) {
      const Reserved drawn = ReserveOn(atlas, 1600, 90);
      atlas.Draw(drawn.raster, screen);
      ASSERT_EQ(drawn.place.texture, page);
    }
  };
  addBars(5);
  for (int frame = 0; frame < 2; ++frame) atlas.NextFrame();
  atlas.KeepRoomOnNewestPage(0);
  EXPECT_EQ(page->storedHeight, Atlas::kFirstPageRows + kQuarter);
  EXPECT_EQ(Evicted(large), 0);

  atlas.CloseScreen(screen);
  atlas.KeepRoomOnNewestPage(0);
  EXPECT_EQ(page->storedHeight, Atlas::kFirstPageRows + 2 * kQuarter);
  EXPECT_FALSE(page->isEvicted);
  EXPECT_EQ(Evicted(large), 1);
  EXPECT_FALSE(large[2].place.texture->isEvicted);
  EXPECT_FALSE(atlas.IsOverBudget());

  // Down to row 1000, short of the rows kept free: another bar would end in them, and the page grows for it.
  addBars(5);
  EXPECT_EQ(page->storedHeight, Atlas::kFirstPageRows + 2 * kQuarter);
  for (int time = 0; time < 2; ++time) {
    EXPECT_TRUE(atlas.MakeRoomOnAPage(1600, 90));
    EXPECT_EQ(page->storedHeight, Atlas::kFirstPageRows + 3 * kQuarter);
  }
}

/// The newest page grows ahead where the room that the budget needs for it is made by letting go of a page before it,
/// which no open screen holds and no frame has drawn for long.
TEST(AtlasTest, TheNewestPageGrowsAheadInTheRoomThatAnOlderPageLeaves) {
  Atlas atlas;
  const Atlas::ScreenId screen = atlas.OpenScreen();
  atlas.NextFrame();
  std::vector<Reserved> icons;
  do {
    icons.push_back(ReserveOn(atlas, 400, 400));
    atlas.Draw(icons.back().raster);
  } while (icons.back().place.texture == icons.front().place.texture);
  const std::shared_ptr<Texture> oldPage = icons.front().place.texture;
  const std::shared_ptr<Texture> newestPage = icons.back().place.texture;
  atlas.Draw(icons.back().raster, screen);
  // Art on show that leaves the budget no room for a quarter of a page more.
  std::vector<Reserved> large(4);
  for (Reserved& picture : large) {
    picture.raster = atlas.ReserveAlone(2000, 900, picture.place);
    atlas.Draw(picture.raster, screen);
  }
  for (int frame = 0; frame < 2; ++frame) atlas.NextFrame();
  ASSERT_FALSE(atlas.IsOverBudget());
  const int rows = newestPage->storedHeight;

  atlas.KeepRoomOnNewestPage(0);
  EXPECT_TRUE(oldPage->isEvicted);
  EXPECT_EQ(Evicted(large), 0);
  EXPECT_EQ(newestPage->storedHeight, rows + Atlas::kRowsGrownAtOnce);
  EXPECT_FALSE(atlas.IsOverBudget());
}

/// A backdrop painted ahead beside the budget, while the art of the screen on show takes more than the budget: the
/// screen's art goes until it is within the budget, and the backdrop, whose going would bring it no nearer, stays, both
/// as the frames go by and when a screen of a higher rank asks for room within the budget.
TEST(AtlasTest, ArtPaintedAheadBesideTheBudgetIsNotLetGoOfToBringTheBudgetDown) {
  Atlas atlas;
  const Atlas::ScreenId screen = atlas.OpenScreen();
  atlas.NextFrame();
  Reserved backdrop;
  backdrop.raster = atlas.ReserveAlone(1400, 1400, backdrop.place);
  atlas.PaintAhead(backdrop.raster, 1);
  const std::size_t backdropBytes = backdrop.place.texture->Bytes();
  ASSERT_EQ(atlas.BytesPaintedBesideBudget(), backdropBytes);
  const std::vector<Reserved> screenArt = DrawnAlone(atlas, 7, screen);

  for (int frame = 0; frame < 3; ++frame) atlas.NextFrame();
  EXPECT_EQ(Evicted(screenArt), 1);
  EXPECT_FALSE(backdrop.place.texture->isEvicted);
  EXPECT_EQ(atlas.BytesPaintedBesideBudget(), backdropBytes);

  EXPECT_FALSE(atlas.MakeRoomAhead(backdropBytes, std::nullopt, 0, 2)) << "only the screen's art is in the budget";
  EXPECT_FALSE(backdrop.place.texture->isEvicted);
  EXPECT_EQ(Evicted(screenArt), 1);
}

/// Seven pictures of 8 MB on show take the budget of 48 MiB and 5.7 MB more, which the room of 9 MiB beside it for art
/// being painted ahead gives them first: a backdrop of 7.8 MB waits until they are within the budget again, and a
/// picture that fits in what is left of the room is painted there, not against the budget.
TEST(AtlasTest, WhatTheTexturesOnShowTakeOverTheBudgetTakesTheRoomBesideItForArtPaintedAheadFirst) {
  constexpr std::size_t kBackdropBytes = sizeof(std::uint32_t) * 1400 * 1400;
  Atlas atlas;
  const Atlas::ScreenId screen = atlas.OpenScreen();
  atlas.NextFrame();
  const std::vector<Reserved> screenArt = DrawnAlone(atlas, 7, screen);
  atlas.NextFrame();
  ASSERT_TRUE(atlas.IsOverBudget());

  EXPECT_FALSE(atlas.MakeRoomBesideBudget(kBackdropBytes, std::nullopt, 1));
  EXPECT_FALSE(atlas.MakeRoomAhead(kBackdropBytes, std::nullopt, 0, 1));
  constexpr std::size_t kSmallBytes = sizeof(std::uint32_t) * 900 * 900;
  EXPECT_TRUE(atlas.MakeRoomBesideBudget(kSmallBytes, std::nullopt, 1));
  Reserved small;
  small.raster = atlas.ReserveAlone(900, 900, small.place);
  atlas.PaintAhead(small.raster, 1);
  EXPECT_EQ(atlas.BytesPaintedBesideBudget(), kSmallBytes);
  atlas.LetGoOfAhead(small.raster);

  atlas.CloseScreen(screen);
  for (int frame = 0; frame < 2; ++frame) atlas.NextFrame();
  EXPECT_EQ(Evicted(screenArt), 1);
  ASSERT_FALSE(atlas.IsOverBudget());
  EXPECT_TRUE(atlas.MakeRoomBesideBudget(kBackdropBytes, std::nullopt, 1));
}

/// Icons of 400 x 400 on that many full shared pages, a page to each list, and one on the newest page after them.
std::vector<std::vector<Reserved>> IconsOnFullPages(Atlas& atlas, std::size_t fullPages) {
  std::vector<std::vector<Reserved>> pages(1);
  while (pages.size() <= fullPages) {
    Reserved icon = ReserveOn(atlas, 400, 400);
    if (!pages.back().empty() && icon.place.texture != pages.back().front().place.texture) pages.emplace_back();
    pages.back().push_back(icon);
  }
  return pages;
}

/// A copy of a raster, as a stand-in is of the raster painted ahead that it stands in for, lies on the same pixels:
/// drawn with it in one frame, the page counts them once.
TEST(AtlasTest, APageCountsThePixelsOfARasterDrawnWithItsCopyInOneFrameOnce) {
  Atlas atlas;
  atlas.NextFrame();
  const Reserved icon = ReserveOn(atlas, 400, 400);
  const Raster copy = icon.raster;
  atlas.Draw(icon.raster);
  atlas.Draw(copy);
  EXPECT_EQ(icon.place.texture->drawnPixels, std::size_t{398 * 398});
  atlas.NextFrame();
  atlas.Draw(copy);
  atlas.Draw(icon.raster);
  EXPECT_EQ(icon.place.texture->drawnPixels, std::size_t{398 * 398});
}

/// Painting ahead on a page in a frame that draws nothing from it uses the page without drawing from it: what an
/// earlier frame drew there is not counted as the frame before's, so that page is the sparsest once it keeps nothing
/// more.
TEST(AtlasTest, APageCountsAsDrawnByTheFrameBeforeOnlyWhatThatFrameDrewOnIt) {
  Atlas atlas;
  const Atlas::ScreenId screen = atlas.OpenScreen();
  atlas.NextFrame();
  const std::vector<std::vector<Reserved>> pages = IconsOnFullPages(atlas, 2);
  for (const Reserved& icon : pages[0]) atlas.Draw(icon.raster, screen);
  atlas.NextFrame();
  atlas.PaintAhead(pages[0].back().raster, 2);
  atlas.LetGoOfAhead(pages[0].back().raster);
  Reserved large;
  large.raster = atlas.ReserveAlone(2000, 1600, large.place);
  for (int icon = 0; icon < 3; ++icon) atlas.Draw(pages[1][icon].raster, screen);
  atlas.Draw(pages[2][0].raster, screen);
  atlas.Draw(large.raster, screen);
  ASSERT_TRUE(atlas.IsOverBudget());
  atlas.NextFrame();
  EXPECT_TRUE(pages[0][0].place.texture->isEvicted);
  EXPECT_FALSE(pages[1][0].place.texture->isEvicted);
}

/// Over the budget with every texture drawn in the frame before, the shared page that goes is the one that keeps
/// least: what that frame drew on it and what was painted ahead on it for the screens still expected, which its first
/// frame would paint again. Painting ahead on a page that the frame before did not draw from counts nothing as drawn.
TEST(AtlasTest, TheSparsestPageThatGoesCountsWhatWasPaintedAheadOnItAsKept) {
  Atlas atlas;
  const Atlas::ScreenId screen = atlas.OpenScreen();
  atlas.NextFrame();
  const std::vector<std::vector<Reserved>> pages = IconsOnFullPages(atlas, 2);
  const std::vector<Reserved>& aheadPage = pages[0];
  const std::vector<Reserved>& stalePage = pages[1];
  // Drawn by all of the first frame, and then the art of a screen that takes the textures over the budget.
  for (const Reserved& icon : aheadPage) atlas.Draw(icon.raster, screen);
  atlas.NextFrame();
  for (std::size_t icon = 1; icon < aheadPage.size(); ++icon) atlas.PaintAhead(aheadPage[icon].raster, 2);
  Reserved large;
  large.raster = atlas.ReserveAlone(2000, 1600, large.place);
  const auto drawFrame = [&] {
    atlas.Draw(aheadPage[0].raster, screen);
    for (int icon = 0; icon < 3; ++icon) atlas.Draw(stalePage[icon].raster, screen);
    atlas.Draw(pages[2][0].raster, screen);
    atlas.Draw(large.raster, screen);
  };
  drawFrame();
  ASSERT_TRUE(atlas.IsOverBudget());
  atlas.NextFrame();
  EXPECT_TRUE(stalePage[0].place.texture->isEvicted);
  EXPECT_FALSE(aheadPage[0].place.texture->isEvicted);
  EXPECT_FALSE(atlas.IsOverBudget());
}

/// Art painted ahead on a shared page goes after stale art to make room for more, and only for a screen of a higher
/// rank than the one for which it was painted, as art painted ahead on a texture of its own does; once no screen wants
/// it, the page keeps it no longer.
TEST(AtlasTest, ArtPaintedAheadOnAPageGoesOnlyForTheArtOfAScreenOfAHigherRank) {
  for (const std::uint64_t rank : {1, 3}) {
    SCOPED_TRACE(rank);
    Atlas atlas;
    const Atlas::ScreenId screen = atlas.OpenScreen();
    atlas.NextFrame();
    const std::vector<std::vector<Reserved>> pages = IconsOnFullPages(atlas, 2);
    for (const Reserved& icon : pages[1]) atlas.Draw(icon.raster);
    for (const Reserved& icon : pages[0]) atlas.PaintAhead(icon.raster, 2);
    atlas.Draw(pages[2][0].raster, screen);
    const std::vector<Reserved> screenArt = DrawnAlone(atlas, 3, screen);
    // Both pages have gone unused as long, and one of them is enough to bring the textures within the budget.
    for (int frame = 0; frame < 2; ++frame) atlas.NextFrame();
    EXPECT_TRUE(pages[1][0].place.texture->isEvicted);
    EXPECT_FALSE(pages[0][0].place.texture->isEvicted);

    // A backdrop too large for the room beside the budget, for which the page painted ahead must go too.
    EXPECT_EQ(atlas.MakeRoomAhead(sizeof(std::uint32_t) * 2500 * 1000, std::nullopt, 0, rank), rank == 3);
    EXPECT_EQ(pages[0][0].place.texture->isEvicted, rank == 3);
    EXPECT_EQ(Evicted(screenArt), 0);
  }

  Atlas atlas;
  atlas.NextFrame();
  const std::vector<std::vector<Reserved>> pages = IconsOnFullPages(atlas, 1);
  const std::shared_ptr<Texture> page = pages[0][0].place.texture;
  for (const Reserved& icon : pages[0]) atlas.PaintAhead(icon.raster, 2);
  atlas.Draw(pages[0][0].raster);
  EXPECT_EQ(page->aheadPixels, (pages[0].size() - 1) * 398 * 398);
  for (const Reserved& icon : pages[0]) atlas.LetGoOfAhead(icon.raster);
  EXPECT_EQ(page->aheadPixels, 0u);
  EXPECT_EQ(page->paintedAheadRank, 0u);
  EXPECT_FALSE(page->isEvicted);
}

/// Art painted ahead on a shared page that goes undrawn with its last copy, as a text let go of for the bound on those
/// held, can be taken by no frame: from the next frame the page keeps only what is still held, and its rank goes with
/// the last of it.
TEST(AtlasTest, APageKeepsNoLongerTheArtPaintedAheadOnItThatNothingHoldsAnyLonger) {
  Atlas atlas;
  atlas.NextFrame();
  std::vector<std::vector<Reserved>> pages = IconsOnFullPages(atlas, 1);
  const std::shared_ptr<Texture> page = pages[0][0].place.texture;
  for (const Reserved& icon : pages[0]) atlas.PaintAhead(icon.raster, 2);
  std::optional<Raster> held = pages[0][1].raster;
  pages.clear();
  atlas.NextFrame();
  EXPECT_EQ(page->aheadPixels, std::size_t{398 * 398});
  EXPECT_EQ(page->paintedAheadRank, 2u);
  held.reset();
  atlas.NextFrame();
  EXPECT_EQ(page->aheadPixels, 0u);
  EXPECT_EQ(page->paintedAheadRank, 0u);
}

/// A page takes the highest rank of the art painted ahead that it keeps: once that art is drawn, the rank of what it
/// still keeps from the next frame, so that painting ahead for a screen between the two may let it go.
TEST(AtlasTest, APageTakesTheRankOfTheArtPaintedAheadThatItStillKeeps) {
  Atlas atlas;
  atlas.NextFrame();
  const std::vector<std::vector<Reserved>> pages = IconsOnFullPages(atlas, 1);
  const std::shared_ptr<Texture> page = pages[0][0].place.texture;
  atlas.PaintAhead(pages[0][0].raster, 2);
  atlas.PaintAhead(pages[0][1].raster, 5);
  EXPECT_EQ(page->paintedAheadRank, 5u);
  atlas.Draw(pages[0][1].raster);
  atlas.NextFrame();
  EXPECT_EQ(page->paintedAheadRank, 2u);
  EXPECT_EQ(page->aheadPixels, std::size_t{398 * 398});
}

/// A battle played where no scene is open, as in a world that draws no frame, or after its scene closed, keeps nothing:
/// no world would end its keeping.
TEST(AtlasTest, OnlyASceneThatIsOpenKeepsItsArt) {
  Atlas atlas;
  atlas.KeepSceneArt();
  atlas.NextFrame();
  const std::vector<Reserved> pictures = DrawnAlone(atlas, 7, Atlas::kNoScreen);
  EXPECT_TRUE(atlas.IsOverBudget());
  const Atlas::ScreenId scene = atlas.OpenScene();
  atlas.KeepSceneArt();
  EXPECT_FALSE(atlas.IsOverBudget());
  atlas.CloseScene(scene);
  atlas.KeepSceneArt();
  EXPECT_TRUE(atlas.IsOverBudget());
}

}  // namespace
}  // namespace qm
