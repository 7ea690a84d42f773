/*
 * Checks how rich text is parsed, how text blocks wrap and shrink, how outlined text is painted in
 * bands on threads, and how long shaped texts and fonts are kept. A block shapes its text when its
 * size is asked for, and texts already shaped are shared through a store that lasts for the whole
 * process, so tests compare counts from before and after a step instead of absolute ones. Blocks
 * with fonts apart use a set of fonts that closes after the last text shaped with it, which the
 * tests see in the process's file mappings.
 */
#include "engine/text/TextBlock.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include <fmt/format.h>

#include "engine/render/PaintQueue.h"
#include "engine/text/RichText.h"
#include "engine/text/ShapedText.h"
#include "engine/text/WorldText.h"

namespace qm {
namespace {

TextBlock Block(std::string_view text, const TextBox& box = {}) {
  TextBlock block;
  block.SetText(text);
  block.SetStyle({.size = 30});
  block.SetBox(box);
  return block;
}

/// How many of the process's mappings are of a file whose name holds `part`.
int MapsOfFilesNamed(std::string_view part) {
  // Linux lists one mapping a line here, so a font mapped in several pieces counts several times.
  // The callers therefore compare with a count that they took earlier.
  std::ifstream maps("/proc/self/maps");
  int count = 0;
  for (std::string line; std::getline(maps, line);) count += line.find(part) != std::string::npos;
  return count;
}

// Nothing is shaped yet and no font is opened until the size is asked for.
TextBlock BlockApart(std::string_view text) {
  TextBlock block = Block(text);
  block.SetFontsApart(true);
  return block;
}

TEST(RichTextTest, TagsNestAndAnythingElseIsText) {
  // Four runs: a, b, c and the sprite. Closing the inner color goes back to the outer one for c,
  // and closing the size leaves c with none.
  const std::vector<TextRun> runs =
      ParseRichText("<color=#f00>a<size=40><color=#00f>b</color></size>c</color><sprite=2>");
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[1].color, Color::Parse("#00f"));
  EXPECT_EQ(runs[1].size, 40);
  EXPECT_EQ(runs[2].color, Color::Parse("#f00"));
  EXPECT_EQ(runs[2].size, std::nullopt);
  EXPECT_EQ(runs[3].sprite, "2");
  // Unknown tags and a size that is no number stay as text, but a closing tag with nothing to
  // close vanishes.
  EXPECT_EQ(PlainText("1 < 2 <x> <size=big><i>3</i></color> <"), "1 < 2 <x> <size=big>3 <");
}

TEST(RichTextTest, OutsideTextShowsAsItIsWritten) {
  // Each of these would lose characters or change the style if it were put between tags unescaped;
  // "a</color>" would close the color around it.
  for (const char* text : {"<size=300>me", "<lt>", "<<i>>", "a</color>"}) {
    EXPECT_EQ(PlainText("<color=#f00>" + EscapeRichText(text) + "</color>"), text);
  }
  // A byte that is not valid UTF-8 turns into the replacement character.
  EXPECT_EQ(PlainText("a\xff"), "a\uFFFD");
}

TEST(TextBlockTest, LinesAreEquallyTallInEveryScript) {
  // The height is 1.2 times the size of 30, also for an empty text, so a layout does not jump when
  // the language or the text changes.
  for (const char* text : {"", "Hero", "Chiến đấu", "Герой", "英雄", "ฮีโร่"})
    EXPECT_FLOAT_EQ(Block(text).Size().y, 36) << text;
}

TEST(TextBlockTest, WrapsThenShrinksThenOverflows) {
  const char* text = "Collect the daily reward";
  const TextBlock wrapped = Block(text, {.width = 250});
  // Two lines of 36. The box gives no height, which sets no limit.
  EXPECT_FLOAT_EQ(wrapped.Size().y, 72);
  EXPECT_FALSE(wrapped.Overflows());

  // Two lines would need 72 and the box has 40, so the text shrinks. It must still nearly fill the
  // width of 250, or it shrank further than it had to.
  const TextBlock shrunk = Block(text, {.width = 250, .height = 40, .minSize = 12});
  EXPECT_THAT(shrunk.Size().x, testing::AllOf(testing::Gt(230), testing::Le(251)));
  EXPECT_FALSE(shrunk.Overflows());

  // Without wrapping, the text would have to go under 20 to fit a width of 100, so it stops at the
  // least size and spills out.
  const TextBlock spilt = Block(text, {.width = 100, .wraps = false, .minSize = 20});
  EXPECT_FLOAT_EQ(spilt.FontSize(), 20);
  EXPECT_TRUE(spilt.Overflows());

  EXPECT_FLOAT_EQ(Block(text, {.width = Block(text).Size().x}).Size().y, 36) << "fits the width that it measured";
}

TEST(TextBlockTest, AWordWiderThanItsLineShrinksALittleUnderTheLeastSizeBeforeItIsBroken) {
  const char* word = "Einstellungen";
  const float widthAtThirty = Block(word).Size().x;

  // Fitting the whole word takes about 0.6 of 30, so 18. That is a little under the least size of
  // 20 and is preferred to breaking the word.
  const TextBlock whole = Block(word, {.width = widthAtThirty * 0.6f, .minSize = 20});
  EXPECT_THAT(whole.FontSize(), testing::AllOf(testing::Ge(15), testing::Lt(20)));
  EXPECT_LT(whole.Size().y, 36) << "on one line";
  EXPECT_FALSE(whole.BreaksAWord());

  // Here about 12 would be needed, too far under 20. The word is broken at the least size instead,
  // and thereby fits.
  const TextBlock broken = Block(word, {.width = widthAtThirty * 0.4f, .minSize = 20});
  EXPECT_FLOAT_EQ(broken.FontSize(), 20);
  EXPECT_TRUE(broken.BreaksAWord());
  EXPECT_FALSE(broken.Overflows());

  EXPECT_FALSE(Block("Collect the daily reward", {.width = 250}).BreaksAWord()) << "lines break between words";
}

/// The text's pixels, painted as a raster of it would be.
std::vector<std::uint32_t> Painted(const ShapedText& shaped) {
  const Rect ink = shaped.Ink();
  const int width = static_cast<int>(std::ceil(ink.Width())), height = static_cast<int>(std::ceil(ink.Height()));
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  shaped.PaintInto(pixels.data(), width, height, width, ink);
  return pixels;
}

/// That the pixels which the painting threads put into the raster's place, without its border, are those of the text
/// painted whole.
void ExpectPaintedAsAWhole(const ShapedText& shaped, const Raster& raster) {
  // The painting threads may still be at work, so the patch can be read only after this.
  PaintQueue::Settle();
  // Takes the patch added last, so the raster must have been made just before the call. The width
  // check below guards that.
  const Texture::Patch& patch = raster.texture->pendingPatches.back();
  std::vector<std::uint32_t> pixels;
  // Skips the border of one pixel on each side: a patch of 12 by 8 gives 10 by 6 pixels to
  // compare.
  for (int row = 1; row + 1 < patch.height; ++row) {
    const auto first = patch.pixels.begin() + row * patch.width + 1;
    pixels.insert(pixels.end(), first, first + patch.width - 2);
  }
  EXPECT_EQ(patch.width - 2, RoundToInt(raster.area.Width() * raster.scale.x)) << "the patch is the raster's";
  std::vector<std::uint32_t> whole(pixels.size());
  shaped.PaintInto(whole.data(), patch.width - 2, patch.height - 2, patch.width - 2, raster.area);
  EXPECT_EQ(pixels, whole);
}

TEST(TextBlockTest, AnOutlinedTextIsPaintedALineAThreadWithThePixelsOfTheWholeText) {
  const TextStyle outlined{.size = 20, .outline = 3, .shadow = 1};
  const TextStyle graded{
      .size = 40, .color = Color::White(), .colorBottom = Color{1, 0.8f, 0.2f}, .outline = 4.5f, .shadow = 3};
  struct Case {
    const char* text;
    TextStyle style;
    TextBox box;
    int lines;
  };
  // The last number of a case is how many bands are expected. The last text has two lines but one
  // band, as it has no outline.
  const Case cases[] = {
      {"Consume <color=yellow>5 Treasure Pick</color> and select a square to seek out the "
       "<color=yellow>Ultimate Rewards</color>.",
       outlined,
       {.width = 520},
       2},
      {"Level 1\n<i>Locked</i> <size=30>now</size>\n<sprite=icon:two-coins/gold> 1,000", graded, {}, 3},
      {"ฮีโร่ที่แข็งแกร่งที่สุด 英雄を召喚する Призвать героя", outlined, {.width = 200}, 3},
      {"One line", outlined, {}, 1},
      {"Without an outline\non two lines", {.size = 20}, {}, 1},
  };
  for (const auto& [text, style, box, lines] : cases) {
    SCOPED_TRACE(text);
    const auto shaped = std::make_shared<ShapedText>(text, style, box);
    EXPECT_EQ(shaped->BandsApart(), lines) << "a band for each line of an outlined text";
    // Scales that are not whole put the edges of the lines between pixels, where bands joined
    // carelessly would show a seam.
    for (const float scale : {1.0f, 1.5f, 0.75f}) ExpectPaintedAsAWhole(*shaped, shaped->ExactRaster(scale));
  }
}

TEST(TextBlockTest, ATextThatFitsItsBoxIsDrawnAsItsMeasureWithoutABoxShapedIt) {
  const TextStyle style{.size = 30, .outline = 2, .shadow = 3, .align = TextAlign::Right};
  // Shaped texts are kept for the whole process, so a run repeated in it breaks its lines a pixel narrower each time.
  static int runsBefore = 0;
  // Zero in the first run of the process. With tests repeated, the narrow box below differs each
  // time, or its text would be found in the store and the count would not rise.
  const float narrower = static_cast<float>(runsBefore++);
  for (const char* text :
       {"Battle", "Collect the daily reward", "Level 1\n<color=#f00>Locked</color> <b>now</b>", "ฮีโร่ 英雄"}) {
    const ShapedText loose(text, style, {});
    TextBlock block;
    block.SetText(text);
    block.SetStyle(style);
    // Measures without a box, which shapes the text once and keeps it. The count is taken after
    // this, so the boxes that follow must add nothing.
    EXPECT_EQ(block.Measure({}), loose.size) << text;
    const std::size_t shapes = TextBlock::ShapeCount();
    // One box is barely larger than the text, the other is wider with no height limit, no wrapping
    // and a least size. Neither gives a reason to break or shrink.
    for (const TextBox& box :
         {TextBox{loose.size.x + 0.2f, loose.size.y + 4}, TextBox{loose.size.x + 40, 0, false, 12}}) {
      // Built directly and not through a block, so it does not raise the count that is compared
      // below.
      const ShapedText boxed(text, style, box);
      ASSERT_TRUE(loose.FitsUnchanged(box)) << text;
      EXPECT_EQ(boxed.size, loose.size) << text;
      EXPECT_EQ(boxed.FontSize(), loose.FontSize()) << text;
      EXPECT_EQ(boxed.Ink(), loose.Ink()) << text;
      EXPECT_EQ(Painted(boxed), Painted(loose)) << text;
      block.SetBox(box);
      EXPECT_EQ(block.Size(), loose.size) << text;
    }
    EXPECT_EQ(TextBlock::ShapeCount(), shapes) << "drawn as it was measured: " << text;

    // At 0.6 of its width the text has to break, so what was measured no longer serves and exactly
    // one more shaping is due.
    const TextBox narrow{loose.size.x * 0.6f - narrower, 0};
    EXPECT_FALSE(loose.FitsUnchanged(narrow)) << text;
    block.SetBox(narrow);
    EXPECT_GT(block.Size().y, loose.size.y) << "a box that the text does not fit breaks its lines: " << text;
    EXPECT_EQ(TextBlock::ShapeCount(), shapes + 1) << text;
  }
}

TEST(TextBlockTest, KnownTextsAndNewNumbersAreNotShapedAgain) {
  World world;
  DrawList list;
  list.Begin(720, 1280, 1);
  WorldText& number = Node::Create("number").Add<WorldText>();
  // Holds each of the ten digits, so any later number can be put together from glyphs that are
  // already there.
  number.text = "1234567890";
  number.Draw(list);
  // Asking for the size is what shapes the text and puts it into the store.
  Block("Battle").Size();

  const std::size_t shapes = TextBlock::ShapeCount();
  number.text = "9075";
  number.Draw(list);
  Block("Battle").Size();
  EXPECT_EQ(TextBlock::ShapeCount(), shapes);
}

TEST(TextBlockTest, FontsApartCloseWithTheLastTextShapedThroughThem) {
  // The shared fonts keep what they open for the whole process, where an earlier test may have shaped these scripts.
  const int cjk = MapsOfFilesNamed("NotoSansCJK"), thai = MapsOfFilesNamed("NotoSansThai");
  const TextBlock shown = Block("Battle");
  shown.Size();
  {
    auto first = std::make_unique<TextBlock>(BlockApart("中文"));
    const TextBlock second = BlockApart("<b>日本語</b> ไทย");
    // Both sizes are asked for here, which shapes the texts and opens the fonts. Until then there
    // would be nothing to count.
    EXPECT_EQ(first->Size().y, second.Size().y);
    first.reset();
    EXPECT_GT(MapsOfFilesNamed("NotoSansCJK"), cjk) << "a block apart is left";
  }
  // Both blocks have gone with the scope. The files must be closed by now, without waiting.
  EXPECT_EQ(MapsOfFilesNamed("NotoSansCJK"), cjk);
  EXPECT_EQ(MapsOfFilesNamed("NotoSansThai"), thai);
  const std::size_t shapes = TextBlock::ShapeCount();
  Block("Battle").Size();
  EXPECT_EQ(TextBlock::ShapeCount(), shapes) << "the shared fonts' texts are kept";

  {
    const Fonts apart;
    // Declared after its fonts and so destroyed before them, which is the usual order. The next
    // test turns it round.
    const ShapedText painted("<b>英雄</b>", {.size = 30}, {}, apart);
    std::vector<std::uint32_t> pixels(64 * 64);
    painted.PaintInto(pixels.data(), 64, 64, 64, painted.Ink());
    EXPECT_GT(MapsOfFilesNamed("NotoSansCJK"), cjk);
  }
  EXPECT_EQ(MapsOfFilesNamed("NotoSansCJK"), cjk) << "Cairo, which drew the text, lets go of its font too";
}

TEST(TextBlockTest, FontsApartThatGoWhileATextShapedThroughThemIsKeptCloseOnceItGoes) {
  const int cjk = MapsOfFilesNamed("NotoSansCJK");
  auto apart = std::make_unique<Fonts>();
  auto kept = std::make_unique<ShapedText>("中文", TextStyle{.size = 30}, TextBox{}, *apart);
  EXPECT_GT(MapsOfFilesNamed("NotoSansCJK"), cjk);
  // The fonts go before the text that was shaped with them, so the text alone has to keep the
  // files open.
  apart.reset();
  EXPECT_GT(MapsOfFilesNamed("NotoSansCJK"), cjk) << "the fonts stay open for the text kept";
  kept.reset();
  // They close on a thread of their own.
  for (int check = 0; check < 1000 && MapsOfFilesNamed("NotoSansCJK") != cjk; ++check) {
    // Looks again every 10 milliseconds for up to 10 seconds, and goes on as soon as the files are
    // closed.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(MapsOfFilesNamed("NotoSansCJK"), cjk);
}

TEST(TextBlockTest, ABlockApartAssignedOverLetsGoOfItsTextBeforeItsFonts) {
  const int cjk = MapsOfFilesNamed("NotoSansCJK");
  // Copying and moving are separate assignments, and both must drop the old text first and the
  // fonts it came from after it.
  for (const bool isMoved : {false, true}) {
    TextBlock block = BlockApart("中文");
    block.Size();
    const TextBlock shared = Block("Battle");
    if (isMoved) {
      block = Block("Battle");
    } else {
      block = shared;
    }
    EXPECT_EQ(block.Size(), shared.Size());
    // The block itself is still alive here, so it is the assignment that closed the fonts and not
    // its end.
    EXPECT_EQ(MapsOfFilesNamed("NotoSansCJK"), cjk) << (isMoved ? "moved" : "copied");
  }
}

TEST(TextBlockTest, FontsApartMadeAheadOpenNoFontUntilATextIsShapedAndShapeItAsFontsMadeAtOnce) {
  const int cjk = MapsOfFilesNamed("NotoSansCJK"), thai = MapsOfFilesNamed("NotoSansThai");
  const std::vector<TextBlock> expected = {BlockApart("中文"), BlockApart("<b>日本語</b> ไทย"), BlockApart("Русский")};
  std::vector<Vec2> sizesAtOnce;
  // Sizes a copy that goes at once. Sizing the listed blocks themselves would leave them holding
  // their texts, and the fonts would stay open through the checks below.
  for (const TextBlock& text : expected) sizesAtOnce.push_back(TextBlock(text).Size());

  // The second round shows that a set can be made ahead again after the first was used and closed.
  for (int opening = 0; opening < 2; ++opening) {
    TextBlock::ExpectApart(expected);
    // Waits until the set is ready, so the mapping counts below do not depend on how far the
    // making has come.
    TextBlock::FinishFontsApart();
    EXPECT_EQ(MapsOfFilesNamed("NotoSansCJK"), cjk);
    EXPECT_EQ(MapsOfFilesNamed("NotoSansThai"), thai);
    {
      std::vector<TextBlock> shown = expected;
      for (std::size_t index = 0; index < shown.size(); ++index) EXPECT_EQ(shown[index].Size(), sizesAtOnce[index]);
      EXPECT_GT(MapsOfFilesNamed("NotoSansCJK"), cjk);
    }
    EXPECT_EQ(MapsOfFilesNamed("NotoSansCJK"), cjk) << "the set made ahead closes with its last text too";
    EXPECT_EQ(MapsOfFilesNamed("NotoSansThai"), thai);
  }
}

TEST(TextBlockTest, ACountdownKeepsNoMoreTextsTheLongerItRunsAndTextsOnShowStayShared) {
  const TextBlock shown = Block("Claim");
  shown.Size();
  TextBlock countdown = Block("");
  std::size_t mostKeptEarly = 0, mostKeptLater = 0;
  // From 00:00 to 39:59 no text comes twice, so each one is new to the store.
  for (int second = 0; second < 2400; ++second) {
    countdown.SetText(fmt::format("{:02}:{:02}", second / 60, second % 60));
    countdown.Size();
    // Keeps the peak of the first 800 seconds apart from that of the 1600 after them. A store that
    // grew with each text would show a higher second peak.
    std::size_t& mostKept = second < 800 ? mostKeptEarly : mostKeptLater;
    mostKept = std::max(mostKept, TextBlock::KeptCount());
  }
  EXPECT_LE(mostKeptLater, mostKeptEarly);

  const std::size_t shapes = TextBlock::ShapeCount();
  // The block made at the start still holds this text, so it must have outlasted the 2400 that
  // came after it.
  Block("Claim").Size();
  EXPECT_EQ(TextBlock::ShapeCount(), shapes) << "a text on show is shared however many came after it";
}

}  // namespace
}  // namespace qm
