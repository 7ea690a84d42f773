#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <thread>
#include <utility>

#include "engine/render/Artwork.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/PaintQueue.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "engine/ui/ArtAhead.h"
#include "engine/ui/Button.h"
#include "engine/ui/HiddenCopy.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace qm {
namespace {

/// Each picture takes a texture of its own of nearly 8 MB: seven are over the budget and six within it.
constexpr float kPixelsPerUnit = 2;

Picture Square(const std::string& name) {
  return Picture::FromSvg(name,
                          "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1 1'>"
                          "<rect width='1' height='1' fill='teal'/></svg>");
}

/// Noise as fine as the pixels, which hardly packs: at 600 or 610 units wide, the room for packed art holds one picture
/// and has not the room that a second one asks. Taller than it is wide, it packs into more than the whole room.
Picture Noise(const std::string& name, int height = 1000) {
  const std::string tall = std::to_string(height);
  const std::string filter =
      "<filter id='noise' x='0' y='0' width='1' height='1'>"
      "<feTurbulence type='fractalNoise' baseFrequency='0.7'/></filter>";
  return Picture::FromSvg(name, "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1000 " + tall + "'>" + filter +
                                    "<rect width='1000' height='" + tall + "' filter='url(#noise)'/></svg>");
}

/// Paints a picture, and counts how often.
class CountedArtwork final : public Artwork {
 public:
  explicit CountedArtwork(Picture picture) : painted(std::move(picture)) { size = painted.Size(); }

  void PaintOn(Cairo* cairo) const override {
    ++paintings;
    painted.Art()->PaintOn(cairo);
  }
  bool PaintsOnAnyThread() const override { return true; }

  mutable std::atomic<int> paintings = 0;

 private:
  Picture painted;
};

class ScreenArtTest : public testing::Test {
 protected:
  /// Scenes left behind take what was packed for them, so the room for packed art then holds nothing of what ran
  /// before.
  void EmptyThePackedRoom(const std::string& scene) {
    for (const std::string& name : {scene + " before", scene}) {
      Prefab::Define("Scenes/" + name, "<node/>");
      World::LoadScene(name);
      DrawFrame();
    }
    ASSERT_EQ(Atlas::Shared().PackedAheadBytes(), 0u);
  }

  /// A screen that shows only those pictures, each as large as it says.
  static Prefab DefineScreen(const std::string& key, const std::vector<std::pair<Picture, int>>& pictures) {
    std::string widgets;
    for (const auto& [picture, size] : pictures)
      widgets += "<image picture='" + picture.Name() + "' size='" + std::to_string(size) + "'/>";
    return Prefab::Define("Test/" + key, "<canvas>" + widgets + "</canvas>");
  }

  /// A screen of one image of that size, whose picture its dressing sets.
  static Prefab DefineDressedScreen(const std::string& key, int size, ArtAhead::Dressing dressing) {
    const std::string path = "Test/" + key;
    ArtAhead::DressWith(path, dressing);
    return Prefab::Define(path, "<canvas><image name='picture' size='" + std::to_string(size) + "'/></canvas>");
  }

  /// A screen that shows those pictures, one over the other, each as large as the view is wide unless it says
  /// otherwise.
  Node& Open(const std::vector<std::string>& pictures, Node* parent = nullptr,
             const std::map<std::string, int>& sizes = {}) {
    static int count = 0;
    const std::string key = "Test/screen art " + std::to_string(++count);
    std::string widgets;
    for (const std::string& picture : pictures) {
      const auto size = sizes.find(picture);
      widgets +=
          "<image name='" + picture + "' size='" + std::to_string(size == sizes.end() ? 700 : size->second) + "'/>";
    }
    Node& screen = Prefab::Define(key, "<canvas>" + widgets + "</canvas>").Instantiate(parent);
    for (const std::string& picture : pictures) Ref(screen.Find(picture))->Get<Image>()->SetPicture(Square(picture));
    return screen;
  }

  /// The textures that the frame drew from. Unless it is rendered, what is painted ahead after it is not yet handed to
  /// its textures, whatever the painting threads have done meanwhile.
  std::vector<std::shared_ptr<Texture>> DrawFrame(bool isRendered = true) {
    world.Step(1 / 60.f);
    DrawList list;
    list.Begin(static_cast<int>(kScreenWidth * pixelsPerUnit), static_cast<int>(kScreenHeight * pixelsPerUnit),
               pixelsPerUnit);
    DrawWorld(world, list);
    paintedByFrame = PaintQueue::UnstoredBytes();
    ArtAhead::PaintAfter(list);
    if (isRendered) shot = RenderOffscreen(list);
    std::vector<std::shared_ptr<Texture>> textures;
    for (const DrawList::Batch& batch : list.Batches()) textures.push_back(batch.texture);
    return textures;
  }

  /// Scene art drawn outside any canvas.
  static Node& Place(const std::string& picture, Vec2 size) {
    Node& node = Node::Create(picture);
    node.Add<Sprite>().picture = Square(picture);
    node.Get<Sprite>()->size = size;
    return node;
  }

  static std::shared_ptr<Texture> TextureOf(const std::vector<std::shared_ptr<Texture>>& drawn, bool isPage) {
    const auto texture = std::ranges::find_if(
        drawn, [&](const auto& texture) { return (texture->width == Atlas::kPageSize) == isPage; });
    return texture == drawn.end() ? nullptr : *texture;
  }

  /// What the frames draw for, as painting ahead gathers for it.
  ArtAhead::Target FrameTarget() const {
    DrawList ahead;
    ahead.BeginAhead(static_cast<int>(kScreenWidth * pixelsPerUnit), static_cast<int>(kScreenHeight * pixelsPerUnit),
                     pixelsPerUnit);
    return ArtAhead::TargetOf(ahead);
  }

  /// Until all that is painted ahead has been handed to its textures.
  void DrawUntilPaintedAhead() {
    do {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      DrawFrame();
    } while (PaintQueue::IsPaintingAhead());
  }

  /// Until nothing more is left to paint ahead for the screens expected.
  void DrawUntilResting() {
    do {
      DrawUntilPaintedAhead();
    } while (!ArtAhead::IsResting());
  }

  /// A screen of those pictures, each as large as the view is wide, under a button that opens the screens named.
  static Prefab DefineOpener(const std::string& key, const std::vector<std::string>& pictures,
                             const std::string& opens) {
    std::string widgets = opens.empty() ? "" : "<tapArea size='10' opens='" + opens + "'/>";
    for (const std::string& picture : pictures) {
      Square(picture);
      widgets += "<image picture='" + picture + "' size='700'/>";
    }
    return Prefab::Define("Test/" + key, "<canvas>" + widgets + "</canvas>");
  }

  static void ExpectWhatButtonsOpen() {
    Button::SetOpensHook([](std::string_view key) { ArtAhead::Expect(Prefab::Find("Test/" + std::string(key))); });
  }

  /// Opens the screen and draws its first frame, whose own painting `paintedByFrame` then gives.
  Node& OpenAndDrawFirstFrame(const Prefab& screen) {
    Node& node = screen.Instantiate();
    DrawFrame();
    return node;
  }

  World world;
  /// The frames' scale, which the window's size sets.
  float pixelsPerUnit = kPixelsPerUnit;
  Bitmap shot;
  /// The pixels that the last frame's list had to paint for itself.
  std::size_t paintedByFrame = 0;
};

TEST_F(ScreenArtTest, OverTheBudgetTheArtOfAClosedScreenGoesBeforeThatOfAnOpenOneNotDrawnJustNow) {
  Node& lobby = Open({"lobby backdrop"});
  const std::shared_ptr<Texture> lobbyArt = DrawFrame().at(0);
  // The lobby stays open under what follows, but its backdrop is not drawn for a while.
  Ref(lobby.Find("lobby backdrop"))->Hide();
  Node& bag = Open({"bag 0", "bag 1", "bag 2", "bag 3", "bag 4"});
  for (int index = 1; index < 5; ++index) Ref(bag.Find("bag " + std::to_string(index)))->Hide();
  DrawFrame();
  Node& notice = Open({"notice"});
  const std::shared_ptr<Texture> noticeArt = DrawFrame().back();
  notice.Hide();
  ASSERT_NE(noticeArt, lobbyArt);
  ASSERT_FALSE(lobbyArt->isEvicted);

  // The bag shows more, and the textures go over the budget by one picture.
  for (int index = 1; index < 5; ++index) Ref(bag.Find("bag " + std::to_string(index)))->Show();
  const std::vector<std::shared_ptr<Texture>> bagArt = DrawFrame();
  EXPECT_EQ(bagArt.size(), 5u);
  EXPECT_TRUE(noticeArt->isEvicted);
  EXPECT_FALSE(lobbyArt->isEvicted);
  EXPECT_TRUE(std::ranges::none_of(bagArt, &Texture::isEvicted));
  EXPECT_FALSE(Atlas::Shared().IsOverBudget());
}

TEST_F(ScreenArtTest, OverTheBudgetTheArtOfAClosedScreenMakesRoomForTheNewPixelsBeforeTheyArePainted) {
  Node& left = Open({"left 0", "left 1", "left 2", "left 3", "left 4"});
  const std::vector<std::shared_ptr<Texture>> leftArt = DrawFrame();
  left.Hide();

  // Seven textures are one over the budget, and the pixels of the two new ones wait to be handed over beside them.
  Open({"next 0", "next 1"});
  const std::vector<std::shared_ptr<Texture>> nextArt = DrawFrame();
  EXPECT_EQ(std::ranges::count_if(leftArt, &Texture::isEvicted), 3);
  EXPECT_TRUE(std::ranges::none_of(nextArt, &Texture::isEvicted));
}

TEST_F(ScreenArtTest,
       TheLargePicturesOfAScreenThatMayOpenNextArePaintedAheadInTheRoomThatTheBudgetLeavesAndWaitPacked) {
  EmptyThePackedRoom("art packed");
  Node& lobby = Open({"lobby 0", "lobby 1", "lobby 2", "lobby 3"});
  const std::vector<std::shared_ptr<Texture>> lobbyArt = DrawFrame();
  Node& closed = Open({"closed"});
  const std::shared_ptr<Texture> closedArt = DrawFrame().back();
  closed.Hide();
  DrawFrame();
  // Of its three large pictures, the room that the open lobby leaves in the budget holds two while they are painted,
  // once the art of the closed screen has gone, and the third once those are packed beside the budget.
  const Prefab next = DefineScreen(
      "screen art ahead",
      {{Square("ahead 0"), 700}, {Square("ahead 1"), 690}, {Square("ahead 2"), 680}, {Square("ahead small"), 40}});
  ArtAhead::Expect(next);
  DrawUntilPaintedAhead();
  DrawUntilPaintedAhead();
  EXPECT_TRUE(closedArt->isEvicted);
  EXPECT_TRUE(std::ranges::none_of(lobbyArt, &Texture::isEvicted));
  EXPECT_FALSE(Atlas::Shared().IsOverBudget());
  const std::size_t packed = Atlas::Shared().PackedAheadBytes();
  EXPECT_GT(packed, 0u);
  EXPECT_LT(packed, std::size_t{1} << 20);

  // The screen's first frame paints none of its large pictures, and shows them as painted.
  lobby.Hide();
  OpenAndDrawFirstFrame(next);
  constexpr std::size_t kLargeBytes = 4 * 1362 * 1362;
  EXPECT_LT(paintedByFrame, kLargeBytes);
  EXPECT_EQ(shot.At(720, 1280), Color::FromBytes(0, 128, 128));
  EXPECT_EQ(Atlas::Shared().PackedAheadBytes(), 0u) << "what it draws is unpacked";
}

TEST_F(ScreenArtTest, TheLargePicturesOfAScreenThatMayOpenNextArePaintedAheadBesideABudgetThatTheScreenOnShowFills) {
  EmptyThePackedRoom("art beside");
  // The lobby draws six pictures, nearly all that the budget holds, in every frame.
  Node& lobby = Open({"full 0", "full 1", "full 2", "full 3", "full 4", "full 5"});
  const std::vector<std::shared_ptr<Texture>> lobbyArt = DrawFrame();
  const Prefab next = DefineScreen("screen art beside", {{Square("beside 0"), 700}, {Square("beside 1"), 690}});
  ArtAhead::Expect(next);
  DrawUntilResting();
  EXPECT_TRUE(std::ranges::none_of(lobbyArt, &Texture::isEvicted));
  EXPECT_FALSE(Atlas::Shared().IsOverBudget());
  EXPECT_EQ(Atlas::Shared().BytesPaintedBesideBudget(), 0u) << "both are packed";
  EXPECT_GT(Atlas::Shared().PackedAheadBytes(), 0u);

  lobby.Hide();
  OpenAndDrawFirstFrame(next);
  EXPECT_EQ(paintedByFrame, 0u);
  EXPECT_EQ(shot.At(720, 1280), Color::FromBytes(0, 128, 128));
}

TEST_F(ScreenArtTest, AScreenThatAButtonOfTheScreenAtHandOpensIsPaintedAheadBeforeThoseThatScreensUnderItExpect) {
  ExpectWhatButtonsOpen();
  const auto define = &ScreenArtTest::DefineOpener;
  define("far 1", {"far 1 a", "far 1 b", "far 1 c", "far 1 d"}, "");
  define("near 1", {"near 1 a"}, "");
  define("near 2", {"near 2 a"}, "");
  // The lobby and what its button may open fill five of the six pictures that the budget holds.
  const Prefab lobby = define("lobby", {"lobby backdrop"}, "far 1");
  lobby.Instantiate();
  DrawUntilPaintedAhead();
  const std::vector<std::shared_ptr<Texture>> lobbyFrame = DrawFrame();
  ASSERT_EQ(lobbyFrame.size(), 1u);

  // A menu opened over it fills the sixth, and its buttons may open two more screens: their art takes the room of what
  // was painted ahead for the screen that the lobby expected before.
  define("menu", {"menu backdrop"}, "near 1, near 2").Instantiate();
  DrawUntilPaintedAhead();
  DrawUntilPaintedAhead();
  EXPECT_FALSE(Atlas::Shared().IsOverBudget());
  EXPECT_FALSE(lobbyFrame[0]->isEvicted);
  for (const char* near : {"near 1", "near 2"}) {
    Node& screen = Prefab("Test/" + std::string(near)).Instantiate();
    DrawFrame();
    EXPECT_LT(paintedByFrame, 1000u) << near << " is painted ahead";
    EXPECT_EQ(shot.At(720, 1280), Color::FromBytes(0, 128, 128)) << near;
    screen.Destroy();
  }
}

TEST_F(ScreenArtTest, AScreenThatAnExpectedScreensButtonOpensIsPaintedAheadButNotWhatItsOwnButtonsOpen) {
  // Ranked below all else that is painted ahead, its art finds room only where what ran before left some.
  EmptyThePackedRoom("screen art a tap further");
  ExpectWhatButtonsOpen();
  DefineOpener("three taps", {"three taps a"}, "");
  DefineOpener("two taps", {"two taps a"}, "three taps");
  DefineOpener("one tap", {"one tap a"}, "two taps");
  DefineOpener("tapped from", {"tapped from backdrop"}, "one tap").Instantiate();
  DrawUntilResting();

  // The one a tap further than that is not expected: opened first, before the other's buttons expect it.
  for (const auto& [key, isPaintedAhead] : {std::pair{"three taps", false}, {"two taps", true}}) {
    Node& screen = Prefab("Test/" + std::string(key)).Instantiate();
    DrawFrame();
    EXPECT_EQ(paintedByFrame < 1000u, isPaintedAhead) << key;
    EXPECT_EQ(shot.At(720, 1280), Color::FromBytes(0, 128, 128)) << key;
    screen.Destroy();
  }
}

TEST_F(ScreenArtTest, ABackdropOfAScreenATapFurtherLetGoOfIsPaintedAheadAgainOnlyOnceTheScreenOnShowExpectsIt) {
  EmptyThePackedRoom("screen art a tap further once");
  ExpectWhatButtonsOpen();
  static std::shared_ptr<const CountedArtwork> backdrop;
  backdrop = std::make_shared<const CountedArtwork>(Square("further backdrop"));
  const Prefab further = DefineDressedScreen("further counted", 700, [](Node& copy) {
    Ref(copy.Find("picture"))->Get<Image>()->SetPicture(Picture(backdrop));
  });
  DefineOpener("opener of further counted", {}, "further counted");
  Node& shown = DefineOpener("shown before further counted", {}, "opener of further counted").Instantiate();
  DrawUntilResting();
  ASSERT_EQ(backdrop->paintings, 1);

  // Let go of with the rest that no open screen holds, it is not painted again at every rest.
  Atlas::Shared().LeaveScene(Atlas::kNoScreen);
  for (int frame = 0; frame < 100; ++frame) DrawFrame();
  DrawUntilResting();
  EXPECT_EQ(backdrop->paintings, 1);

  // Expected by the screen on show, it is painted again.
  ArtAhead::Expect(further);
  DrawUntilResting();
  EXPECT_EQ(backdrop->paintings, 2);
  shown.Destroy();
}

TEST_F(ScreenArtTest, AScreenExpectedAgainKeepsWhatWasPaintedAheadForIt) {
  Open({"held 0", "held 1", "held 2"});
  const Prefab next = DefineScreen(
      "screen art again",
      {{Square("again 0"), 700}, {Square("again 1"), 690}, {Square("again 2"), 680}, {Square("again 3"), 670}});
  ArtAhead::Expect(next);
  DrawUntilPaintedAhead();
  DrawFrame();
  DrawFrame();

  // Expected again in a later frame, as by another button that opens it: its own art does not make room for the rest.
  ArtAhead::Expect(next);
  DrawUntilPaintedAhead();
  DrawUntilPaintedAhead();
  OpenAndDrawFirstFrame(next);
  EXPECT_EQ(paintedByFrame, 0u);
}

TEST_F(ScreenArtTest, AFrameThatPaintsArtOfItsOwnLeavesPaintingAheadToTheNext) {
  EmptyThePackedRoom("screen art after");
  const Prefab next = DefineScreen("screen art after", {{Square("after 0"), 700}});
  ArtAhead::Expect(next);
  Open({"opening 0"});
  DrawFrame();
  EXPECT_GT(paintedByFrame, 0u);
  EXPECT_FALSE(PaintQueue::IsPaintingAhead());
  EXPECT_EQ(Atlas::Shared().PackedAheadBytes(), 0u);

  DrawUntilPaintedAhead();
  OpenAndDrawFirstFrame(next);
  EXPECT_EQ(paintedByFrame, 0u);
}

TEST_F(ScreenArtTest, InAFullPackedRoomTheArtOfAScreenExpectedLaterIsNotLetGoOfForThatOfOneExpectedBefore) {
  EmptyThePackedRoom("art packed by rank");
  const Prefab before = DefineScreen("screen art packed before", {{Noise("packed before"), 610}});
  const Prefab later = DefineScreen("screen art packed later", {{Noise("packed later"), 600}});
  ArtAhead::Expect(before);
  DrawUntilPaintedAhead();
  const std::size_t packedBefore = Atlas::Shared().PackedAheadBytes();
  ASSERT_GT(packedBefore, 0u);

  // The screen expected later takes the room, and the first one's art, missing again, does not take it back.
  ArtAhead::Expect(later);
  DrawUntilPaintedAhead();
  const std::size_t packedLater = Atlas::Shared().PackedAheadBytes();
  EXPECT_NE(packedLater, packedBefore);
  DrawUntilPaintedAhead();
  DrawUntilPaintedAhead();
  EXPECT_EQ(Atlas::Shared().PackedAheadBytes(), packedLater);
  OpenAndDrawFirstFrame(later);
  EXPECT_EQ(paintedByFrame, 0u);
}

TEST_F(ScreenArtTest, InAFullPackedRoomAScreenExpectedAgainKeepsWhatWasPackedForIt) {
  EmptyThePackedRoom("art packed again");
  const Prefab next =
      DefineScreen("screen art packed again", {{Noise("packed again 0"), 610}, {Noise("packed again 1"), 600}});
  ArtAhead::Expect(next);
  DrawUntilPaintedAhead();
  DrawUntilPaintedAhead();
  const std::size_t packed = Atlas::Shared().PackedAheadBytes();
  ASSERT_GT(packed, 0u);

  // Expected again in a later frame, its other picture does not take the room of the one packed for it.
  ArtAhead::Expect(next);
  DrawUntilPaintedAhead();
  DrawUntilPaintedAhead();
  EXPECT_EQ(Atlas::Shared().PackedAheadBytes(), packed);
}

TEST_F(ScreenArtTest, InAFullPackedRoomWhatWasPackedAtTheWindowsOldSizeMakesRoomForTheNewSize) {
  EmptyThePackedRoom("art packed resized");
  const Prefab next = DefineScreen("screen art packed resized", {{Noise("packed resized"), 610}});
  ArtAhead::Expect(next);
  DrawUntilPaintedAhead();
  ASSERT_GT(Atlas::Shared().PackedAheadBytes(), 0u);

  // The window grows smaller, and what was packed at its old size fills the room that the new size asks.
  pixelsPerUnit = 1.5f;
  // Once nothing was left to paint ahead, the frames rest before looking again.
  for (int frame = 0; frame < 40; ++frame) DrawFrame();
  DrawUntilPaintedAhead();
  OpenAndDrawFirstFrame(next);
  EXPECT_EQ(paintedByFrame, 0u);
}

TEST_F(ScreenArtTest, InAFullPackedRoomWhatWasPackedForWhatADressingShowedBeforeMakesRoomForWhatItShowsNow) {
  EmptyThePackedRoom("art packed redressed");
  const std::string path = "Test/screen art packed redressed";
  const Prefab next = Prefab::Define(path, "<canvas><image name='hero' size='610'/></canvas>");
  // As the screen's code sets it, from what its opener leaves for it.
  static Picture shown;
  shown = Noise("hero shown before");
  ArtAhead::DressWith(path, [](Node& copy) { Ref(copy.Find("hero"))->Get<Image>()->SetPicture(shown); });
  ArtAhead::Expect(next);
  DrawUntilPaintedAhead();
  ASSERT_GT(Atlas::Shared().PackedAheadBytes(), 0u);

  // Its opener now leaves another hero, and shows the screen's button again.
  shown = Noise("hero shown now");
  DrawFrame();
  ArtAhead::Expect(next);
  DrawUntilPaintedAhead();
  DrawUntilPaintedAhead();
  Ref(next.Instantiate().Find("hero"))->Get<Image>()->SetPicture(shown);
  DrawFrame();
  EXPECT_EQ(paintedByFrame, 0u);
}

TEST_F(ScreenArtTest, APictureThatPacksLargerThanItsRoomIsPaintedAheadOnceAndLeavesWhatWasPackedForScreensBefore) {
  EmptyThePackedRoom("art packed too large");
  static std::shared_ptr<const CountedArtwork> before, tooLarge;
  before = std::make_shared<const CountedArtwork>(Noise("packed under too large"));
  tooLarge = std::make_shared<const CountedArtwork>(Noise("packed too large", 1700));
  ArtAhead::Expect(DefineDressedScreen("screen art packed under too large", 610, [](Node& copy) {
    Ref(copy.Find("picture"))->Get<Image>()->SetPicture(Picture(before));
  }));
  DrawUntilPaintedAhead();
  const std::size_t packedBefore = Atlas::Shared().PackedAheadBytes();
  ASSERT_GT(packedBefore, 0u);

  // So large, the noise packs into more than the whole room. It takes the room of the screen expected before, whose
  // art is painted again once it has gone; once that is known, it is not painted ahead again, nor does it take that
  // room again, even once its screen has rested.
  const std::string tallPath = "Test/screen art packed too large";
  ArtAhead::DressWith(tallPath,
                      [](Node& copy) { Ref(copy.Find("picture"))->Get<Image>()->SetPicture(Picture(tooLarge)); });
  ArtAhead::Expect(Prefab::Define(tallPath, "<canvas><image name='picture' width='600' height='1020'/></canvas>"));
  const auto isStillCounting = [] { return tooLarge->paintings < 2 && before->paintings < 3; };
  // Until painting ahead rests: the frame that hands the packed picture over may do so after its own painting ahead,
  // and then only the next one paints again what went for it.
  do {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    DrawFrame();
  } while ((PaintQueue::IsPaintingAhead() || !ArtAhead::IsResting()) && isStillCounting());
  int framesPaintingAhead = 0;
  for (int frame = 0; frame < 45 && isStillCounting(); ++frame) {
    DrawFrame();
    framesPaintingAhead += PaintQueue::IsPaintingAhead();
  }
  EXPECT_EQ(tooLarge->paintings, 1);
  EXPECT_EQ(before->paintings, 2);
  EXPECT_EQ(framesPaintingAhead, 0);
  EXPECT_EQ(Atlas::Shared().PackedAheadBytes(), packedBefore);
  if (isStillCounting()) DrawUntilPaintedAhead();
}

/// Two screens that show one picture less than a pixel apart take one raster of it, so once one of them shows another
/// picture, what was painted ahead stays for the other rather than going and being painted again.
TEST_F(ScreenArtTest, ArtPaintedAheadForTwoScreensAHairApartStaysForOneOnceTheOtherShowsOtherArt) {
  static std::shared_ptr<const CountedArtwork> shared;
  static Picture firstShows;
  shared = std::make_shared<const CountedArtwork>(Square("shown a hair apart"));
  firstShows = Picture(shared);
  const Prefab first = DefineDressedScreen("screen art a hair apart", 300, [](Node& copy) {
    Ref(copy.Find("picture"))->Get<Image>()->SetPicture(firstShows);
  });
  // 599.6 pixels across where the first is 600: one raster.
  const std::string secondPath = "Test/screen art a hair apart too";
  ArtAhead::DressWith(secondPath,
                      [](Node& copy) { Ref(copy.Find("picture"))->Get<Image>()->SetPicture(Picture(shared)); });
  const Prefab second = Prefab::Define(secondPath, "<canvas><image name='picture' size='299.8'/></canvas>");
  // Until both are gathered and painting ahead rests.
  const auto rest = [this] {
    do {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      DrawFrame();
    } while (PaintQueue::IsPaintingAhead() || !ArtAhead::IsResting());
  };
  ArtAhead::Expect(first);
  ArtAhead::Expect(second);
  rest();
  ASSERT_EQ(shared->paintings, 1);

  firstShows = Square("shown in place of one a hair apart");
  ArtAhead::Expect(first);
  rest();
  EXPECT_EQ(shared->paintings, 1);

  Ref(second.Instantiate().Find("picture"))->Get<Image>()->SetPicture(Picture(shared));
  DrawFrame();
  EXPECT_EQ(paintedByFrame, 0u);
  EXPECT_EQ(shared->paintings, 1);
}

TEST_F(ScreenArtTest, PicturesWhosePackingIsKnownArePaintedAheadOnlyAsFarAsTheirPackedRoomHoldsThemAll) {
  EmptyThePackedRoom("art packed known");
  const Prefab next =
      DefineScreen("screen art packed known", {{Noise("packed known 0"), 610}, {Noise("packed known 1"), 600}});
  ArtAhead::Expect(next);
  DrawUntilPaintedAhead();
  DrawUntilPaintedAhead();
  ASSERT_GT(Atlas::Shared().PackedAheadBytes(), 0u);

  // In the next scene, the room holds one of the two as it has packed before, and the other is not painted beside it.
  EmptyThePackedRoom("art packed known again");
  ArtAhead::Expect(next);
  const auto paintingBytes = [] { return Atlas::Shared().Bytes() + Atlas::Shared().BytesPaintedBesideBudget(); };
  const std::size_t bytes = paintingBytes();
  DrawFrame(false);
  const std::size_t painting = paintingBytes() - bytes;
  EXPECT_GT(painting, 0u);
  EXPECT_LT(painting, 2 * 4 * 1202 * 1202) << "the smaller one's pixels, twice";
  DrawUntilPaintedAhead();
}

TEST_F(ScreenArtTest, TheFigureOfAScreenThatMayOpenNextIsPaintedAheadPartByPartAsItsFirstFrameDrawsIt) {
  // A small picture on show, so that small parts find a page with room.
  Open({"figure lobby"}, nullptr, {{"figure lobby", 40}});
  DrawFrame();
  const Prefab next = Prefab::Define("Test/screen art figure",
                                     "<canvas><box size='0' top='900'><node scale='50'>"
                                     "<figure figure='hero-11'/></node></box></canvas>");
  ArtAhead::Expect(next);
  DrawUntilPaintedAhead();

  OpenAndDrawFirstFrame(next);
  EXPECT_EQ(paintedByFrame, 0u);
}

TEST_F(ScreenArtTest, TheTilesOfAnEffectOfAScreenThatMayOpenNextArePaintedAheadAsItsFirstFramesDrawThem) {
  EmptyThePackedRoom("screen art effect");
  // A glow wider than the view, and so shown in tiles, every one of them in view as it comes in and once it has.
  const Prefab next = Prefab::Define("Test/screen art effect",
                                     "<canvas><box size='0' top='640'><node scale='480'>"
                                     "<effect kind='glow'/></node></box></canvas>");
  const std::vector<DrawList::Wanted> wanted = ArtAhead::WantedBy(next, FrameTarget());
  ASSERT_GT(std::ranges::count_if(wanted, [](const DrawList::Wanted& art) { return art.tile.has_value(); }), 1);
  ArtAhead::Expect(next);
  DrawUntilPaintedAhead();

  // It grows as it comes in, so its frames ask for as many sizes, all of which the tiles painted ahead serve.
  OpenAndDrawFirstFrame(next);
  EXPECT_EQ(paintedByFrame, 0u);
  for (int frame = 1; frame < 12; ++frame) {
    DrawFrame();
    EXPECT_EQ(paintedByFrame, 0u) << "frame " << frame;
  }
}

TEST_F(ScreenArtTest, OnlyTheEffectsThatBeginAsAScreenShowsAreGatheredAheadAndATrailIsNot) {
  const std::pair<std::string, bool> effects[] = {{"kind='rays'", true},
                                                  {"kind='rays' delay='1'", false},
                                                  {"kind='rays' autoPlay='false'", false},
                                                  // It follows where it has been, which a hidden copy has not.
                                                  {"kind='bolt'", false}};
  for (int index = 0; const auto& [effect, isGathered] : effects) {
    const Prefab screen = Prefab::Define(
        "Test/screen art effect gathered " + std::to_string(index++),
        "<canvas><box size='0' top='640'><node scale='150'><effect " + effect + "/></node></box></canvas>");
    EXPECT_EQ(!ArtAhead::WantedBy(screen, FrameTarget()).empty(), isGathered) << effect;
  }
}

TEST_F(ScreenArtTest, APictureThatAScreenShowsManyTimesAtOneSizeIsWantedOnce) {
  const Prefab screen = DefineScreen(
      "screen art many times", {{Square("many times"), 40}, {Square("many times"), 40}, {Square("many times"), 40}});
  EXPECT_EQ(ArtAhead::WantedBy(screen, FrameTarget()).size(), 1u);

  // Among others, each picture at each size is wanted where it first shows.
  const Picture first = Square("many times first"), second = Square("many times second");
  const Prefab mixed = DefineScreen("screen art many times mixed",
                                    {{first, 40}, {second, 40}, {first, 40}, {first, 60}, {second, 40}, {first, 60}});
  const std::vector<DrawList::Wanted> wanted = ArtAhead::WantedBy(mixed, FrameTarget());
  ASSERT_EQ(wanted.size(), 3u);
  EXPECT_EQ(wanted[0].picture.Art(), first.Art());
  EXPECT_EQ(wanted[1].picture.Art(), second.Art());
  EXPECT_EQ(wanted[2].picture.Art(), first.Art());
  EXPECT_GT(wanted[2].scale.x, wanted[0].scale.x);
}

TEST_F(ScreenArtTest, ASmallPictureLetGoOfWithItsPageIsPaintedAheadAgainOnlyOnceItsScreenIsGatheredAgain) {
  // A small picture on show, so that the small one of the screen expected finds a page with room.
  Node& shown = Open({"small on show"}, nullptr, {{"small on show", 40}});
  DrawFrame();
  static std::shared_ptr<const CountedArtwork> small;
  small = std::make_shared<const CountedArtwork>(Square("small painted ahead"));
  const Prefab next = DefineDressedScreen("screen art small let go", 40, [](Node& copy) {
    Ref(copy.Find("picture"))->Get<Image>()->SetPicture(Picture(small));
  });
  ArtAhead::Expect(next);
  DrawUntilPaintedAhead();
  ASSERT_EQ(small->paintings, 1);

  // Its page goes with the screen that drew from it, and another screen makes another page, long before the screen
  // expected opens.
  shown.Destroy();
  DrawFrame();
  Atlas::Shared().LeaveScene(Atlas::kNoScreen);
  Open({"small on show after"}, nullptr, {{"small on show after", 40}});
  for (int frame = 0; frame < 100; ++frame) DrawFrame();
  DrawUntilPaintedAhead();
  EXPECT_EQ(small->paintings, 1);

  // A dressed screen expected again is gathered again.
  ArtAhead::Expect(next);
  DrawUntilPaintedAhead();
  EXPECT_EQ(small->paintings, 2);
}

TEST_F(ScreenArtTest, APictureThatAScreensDressingNamesIsPaintedAheadAndStandsInAtAnotherSizeOnlyForTheFirstFrame) {
  const std::string path = "Test/screen art dressed";
  const Prefab next = Prefab::Define(path, "<canvas><image name='portrait' size='300'/></canvas>");
  const Picture portrait = Square("dressed portrait");
  // As the screen's code sets it, from what its opener leaves for it.
  static Picture shown;
  shown = portrait;
  ArtAhead::DressWith(path, [](Node& copy) { Ref(copy.Find("portrait"))->Get<Image>()->SetPicture(shown); });
  ArtAhead::Expect(next);
  DrawUntilPaintedAhead();

  Node& screen = next.Instantiate();
  Ref(screen.Find("portrait"))->Get<Image>()->SetPicture(portrait);
  DrawFrame();
  EXPECT_EQ(paintedByFrame, 0u);
  EXPECT_EQ(shot.At(720, 1280), Color::FromBytes(0, 128, 128));

  // Named at one size and drawn at another near it, it is drawn in the first frame, and painted anew at that size by
  // the next.
  const std::string otherPath = "Test/screen art dressed apart";
  const Prefab other = Prefab::Define(otherPath, "<canvas><image name='portrait' size='200'/></canvas>");
  shown = Square("portrait at another size");
  ArtAhead::DressWith(otherPath, [](Node& copy) {
    Image& image = *Ref(copy.Find("portrait"))->Get<Image>();
    image.SetPicture(shown);
    image.size = 300;
  });
  ArtAhead::Expect(other);
  DrawUntilPaintedAhead();
  screen.Destroy();
  Ref(other.Instantiate().Find("portrait"))->Get<Image>()->SetPicture(shown);
  DrawFrame();
  EXPECT_EQ(paintedByFrame, 0u);
  DrawFrame();
  EXPECT_EQ(paintedByFrame, std::size_t{4} * 402 * 402);
}

TEST_F(ScreenArtTest, AScreenExpectedInASceneThatIsLeftIsNotPaintedAhead) {
  Prefab::Define("Scenes/art expected", "<node/>");
  Prefab::Define("Scenes/art expected after", "<node/>");
  World::LoadScene("art expected");
  DrawFrame();
  Square("left behind");
  const Prefab next =
      Prefab::Define("Test/screen art left behind", "<canvas><image picture='left behind' size='700'/></canvas>");
  ArtAhead::Expect(next);
  World::LoadScene("art expected after");
  DrawUntilPaintedAhead();

  OpenAndDrawFirstFrame(next);
  EXPECT_GT(paintedByFrame, 4u * 1400 * 1400);
}

TEST_F(ScreenArtTest, ATemplatesLabelsArePaintedAheadWithThePixelsOfTheFirstFrameUnlessTheScreenChangesThem) {
  Prefab::Define("Scenes/labels ahead", "<node/>");
  Prefab::Define("Scenes/labels painted then", "<node/>");
  World::LoadScene("labels ahead");
  DrawFrame();
  // Small art is painted ahead only on a shared page that there is.
  Open({"labels page"}, nullptr, {{"labels page", 4}});
  DrawFrame();
  const Prefab titled = Prefab::Define("Test/titled",
                                       "<canvas><text text='The treasure hunt' fontSize='40' outline='3' shadow='2'/>"
                                       "<text text='Seek out the prize' fontSize='24'/></canvas>");
  const Prefab counted =
      Prefab::Define("Test/counted", "<canvas><text name='count' text='0 of 3' fontSize='30' outline='2'/></canvas>");
  ArtAhead::Expect(titled);
  ArtAhead::Expect(counted);
  DrawUntilPaintedAhead();
  DrawUntilPaintedAhead();

  // The first frame takes what was painted ahead, and draws it as it would have drawn the texts painted then.
  Node& first = OpenAndDrawFirstFrame(titled);
  EXPECT_EQ(paintedByFrame, 0u) << "painted ahead";
  DrawFrame();
  const Bitmap paintedAhead = shot;
  first.Destroy();

  // A label that the screen's code sets before its first frame is painted then.
  Node& changed = counted.Instantiate();
  Ref(changed.Find("count"))->Get<Text>()->SetText("2 of 3");
  DrawFrame();
  EXPECT_GT(paintedByFrame, 0u) << "set by the screen";
  changed.Destroy();

  World::LoadScene("labels painted then");
  DrawFrame();
  OpenAndDrawFirstFrame(titled);
  EXPECT_GT(paintedByFrame, 0u) << "painted in its frame";
  DrawFrame();
  EXPECT_EQ(shot.pixels, paintedAhead.pixels);
}

TEST_F(ScreenArtTest, AChangeOfLanguagePaintsTheLabelsOfAScreenThatMayOpenNextAheadAgainInTheNewOne) {
  Prefab::Define("Scenes/labels translated", "<node/>");
  World::LoadScene("labels translated");
  DrawFrame();
  Open({"translated labels page"}, nullptr, {{"translated labels page", 4}});
  DrawFrame();
  const Prefab hunt =
      Prefab::Define("Test/translated labels", "<canvas><text name='title' text='hunt title' fontSize='24'/></canvas>");
  const auto openedIn = [&](const std::string& translation) {
    Text::SetTranslator([translation](std::string_view) { return translation; });
    ArtAhead::Expect(hunt);
    // Once nothing was left to paint ahead, the frames rest before looking again.
    for (int frame = 0; frame < 40; ++frame) DrawFrame();
    DrawUntilPaintedAhead();
    Node& opened = OpenAndDrawFirstFrame(hunt);
    const std::size_t painted = paintedByFrame;
    EXPECT_EQ(Ref(opened.Find("title"))->Get<Text>()->GetText(), translation);
    opened.Destroy();
    DrawFrame();
    return painted;
  };
  EXPECT_EQ(openedIn("The treasure hunt"), 0u);
  EXPECT_EQ(openedIn("La chasse au trésor"), 0u) << "painted ahead again in the new language";

  // Leaves no page full of these texts, on which another test's small art would find no room.
  Prefab::Define("Scenes/labels translated after", "<node/>");
  World::LoadScene("labels translated after");
  DrawFrame();
}

TEST_F(ScreenArtTest, AScreenExpectedAgainWhoseTextsTheBoundLetGoOfHasThemPaintedAheadBeforeThoseOfTheOthers) {
  Prefab::Define("Scenes/labels bound", "<node/>");
  World::LoadScene("labels bound");
  DrawFrame();
  Open({"bound labels page"}, nullptr, {{"bound labels page", 4}});
  DrawFrame();
  // The long list and the short one together hold more labels than the bound, each list's of one text.
  const auto define = [](const std::string& key, const std::string& text, int count) {
    std::string labels;
    for (int index = 0; index < count; ++index) labels += "<text text='" + text + "' fontSize='20'/>";
    return Prefab::Define("Test/" + key, "<canvas>" + labels + "</canvas>");
  };
  const Prefab longList = define("bound long", "Long", 700), shortList = define("bound short", "Short", 100);
  // Expected in one frame, the long list goes first, and the short one's texts are let go of.
  ArtAhead::Expect(longList);
  ArtAhead::Expect(shortList);
  DrawUntilPaintedAhead();
  DrawUntilPaintedAhead();

  // Expected again, the short list now goes first, and has its texts gathered and painted ahead.
  ArtAhead::Expect(shortList);
  DrawUntilPaintedAhead();
  DrawUntilPaintedAhead();
  Node& opened = OpenAndDrawFirstFrame(shortList);
  EXPECT_EQ(paintedByFrame, 0u);
  opened.Destroy();

  // Leaves no page full of these texts, on which another test's small art would find no room.
  Prefab::Define("Scenes/labels bound after", "<node/>");
  World::LoadScene("labels bound after");
  DrawFrame();
}

TEST_F(ScreenArtTest, TheArtOfTheSceneIsHeldUntilTheSceneIsLeftAndThatOfAScreenUntilItCloses) {
  Prefab::Define("Scenes/screen art", "<node/>");
  Prefab::Define("Scenes/screen art after", "<node/>");
  World::LoadScene("screen art");
  DrawFrame();
  Node& map = Node::Create("map");
  map.Add<Sprite>().picture = Square("map");
  map.Get<Sprite>()->size = {4, 4};
  Node& screen = Open({"hud"});
  const std::vector<std::shared_ptr<Texture>> drawn = DrawFrame();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0]->heldBy.size(), 1u);
  EXPECT_EQ(drawn[1]->heldBy.size(), 1u);

  screen.Hide();
  EXPECT_TRUE(drawn[1]->heldBy.empty());
  World::LoadScene("screen art after");
  DrawFrame();
  EXPECT_TRUE(drawn[0]->heldBy.empty());
}

/// A battle keeps its art, and a frame of it that paints a tile or two paints them while the driver still fills the
/// frame before; one that paints more, or a frame anywhere else, has the frame before handed over first.
TEST_F(ScreenArtTest, OnlyAFrameOfASceneThatKeepsItsArtAndPaintsLittleLeavesTheFrameBeforeToTheDriver) {
  Prefab::Define("Scenes/art kept", "<node/>");
  Prefab::Define("Scenes/art kept after", "<node/>");
  World::LoadScene("art kept");
  DrawFrame();
  int handedOver = 0;
  PaintQueue::CallBeforePainting([&] { ++handedOver; });
  // Of about 0.4 and 2.6 MB.
  const auto paint = [&](const std::string& name, float side) {
    handedOver = 0;
    const Picture square = Square(name);
    square.Art()->RasterFor({side, side});
    PaintQueue::Settle();
    return handedOver;
  };
  EXPECT_EQ(paint("tile before keeping", 300), 1);
  Atlas::Shared().KeepSceneArt();
  EXPECT_EQ(paint("tile kept", 300), 0);
  EXPECT_EQ(paint("glow kept", 800), 1);
  PaintQueue::CallBeforePainting(nullptr);
  World::LoadScene("art kept after");
  DrawFrame();
  EXPECT_FALSE(Atlas::Shared().IsKeepingSceneArt());
}

TEST_F(ScreenArtTest, APictureThatCoversItsBoxIsPaintedOnlyWhereTheBoxShowsIt) {
  // Bands as tall as the box over a red ground, of which the box shows the lower half of the second and the upper of
  // the third.
  const Picture bands = Picture::FromSvg("bands",
                                         "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 400'>"
                                         "<rect width='100' height='400' fill='#f00'/>"
                                         "<rect y='100' width='100' height='100' fill='#0f0'/>"
                                         "<rect y='200' width='100' height='100' fill='#00f'/>"
                                         "<rect y='300' width='100' height='100' fill='#ff0'/></svg>");
  Node& screen =
      Prefab::Define("Test/covered box", "<canvas><image name='map' fit='Cover' size='100'/></canvas>").Instantiate();
  Ref(screen.Find("map"))->Get<Image>()->SetPicture(bands);
  const std::vector<std::shared_ptr<Texture>> drawn = DrawFrame();

  ASSERT_EQ(drawn.size(), 1u);
  const float boxPixels = 100 * kPixelsPerUnit;
  EXPECT_LE(drawn[0]->drawnPixels, static_cast<std::size_t>((boxPixels + 2) * (boxPixels + 2)));
  const auto at = [&](float x, float y) {
    return shot.At(static_cast<int>(x * kPixelsPerUnit), static_cast<int>(y * kPixelsPerUnit));
  };
  const Vec2 centre(kScreenWidth / 2, kScreenHeight / 2);
  EXPECT_EQ(at(centre.x, centre.y - 25), Color::FromBytes(0, 255, 0));
  EXPECT_EQ(at(centre.x, centre.y + 25), Color::FromBytes(0, 0, 255));
  EXPECT_EQ(at(centre.x - 40, centre.y + 45), Color::FromBytes(0, 0, 255));
  // The part shown hides what lies under it as the whole would, unless its corners are rounded off.
  const Rect shown = Rect::FromSize({0, 150}, {100, 100});
  EXPECT_TRUE(bands.Art()->IsOpaque() && bands.Cropped(shown).Art()->IsOpaque());
  EXPECT_FALSE(bands.Cropped(shown, 10).Art()->IsOpaque());
}

TEST_F(ScreenArtTest, LeavingASceneEvictsWhatNoOpenScreenHoldsAndThePagesThatItDrewFromAndTheRendererLetsGoAtOnce) {
  Prefab::Define("Scenes/art left", "<node/>");
  Prefab::Define("Scenes/art found", "<node/>");
  World::LoadScene("art left");
  DrawFrame();
  // A screen that outlasts scenes: a large banner of its own and a small badge on a shared page.
  Node& bar = Open({"banner", "badge"}, &World::PersistentRoot(), {{"badge", 4}});
  // Translucent, so that the scene's art under it is drawn.
  Ref(bar.Find("banner"))->Get<Image>()->color = Color::White().WithAlpha(0.5f);
  const std::vector<std::shared_ptr<Texture>> barArt = DrawFrame();
  const std::shared_ptr<Texture> banner = TextureOf(barArt, false), sharedPage = TextureOf(barArt, true);
  ASSERT_TRUE(banner && sharedPage);
  // The scene's own: a backdrop, and a mark beside the badge.
  Place("backdrop", {3, 3});
  Place("mark", {0.04f, 0.04f});
  const std::vector<std::shared_ptr<Texture>> sceneArt = DrawFrame();
  const auto backdrop = std::ranges::find_if(
      sceneArt, [&](const auto& texture) { return texture->width != Atlas::kPageSize && texture != banner; });
  ASSERT_NE(backdrop, sceneArt.end());
  ASSERT_TRUE(std::ranges::all_of(
      sceneArt, [&](const auto& texture) { return texture->width != Atlas::kPageSize || texture == sharedPage; }));
  ASSERT_EQ(sharedPage->heldBy.size(), 2u);
  // And a notice that it showed and closed.
  Node& notice = Open({"notice"});
  const std::shared_ptr<Texture> noticeArt = DrawFrame().back();
  notice.Hide();

  int lettingsGo = 0;
  std::vector<bool> evictedWhenLetGo;
  const std::function<void()> renderer = std::exchange(Atlas::Shared().letGoOfEvicted, [&] {
    ++lettingsGo;
    evictedWhenLetGo = {(*backdrop)->isEvicted, noticeArt->isEvicted, sharedPage->isEvicted, banner->isEvicted};
  });
  World::LoadScene("art found");
  world.Step(1 / 60.f);
  Atlas::Shared().letGoOfEvicted = renderer;
  EXPECT_EQ(lettingsGo, 1);
  EXPECT_EQ(evictedWhenLetGo, (std::vector{true, true, true, false}));

  // What the screen that outlasts the scene draws of the page is painted again beside the rest.
  const std::vector<std::shared_ptr<Texture>> nextArt = DrawFrame();
  EXPECT_EQ(nextArt.size(), 2u);
  EXPECT_TRUE(std::ranges::none_of(nextArt, &Texture::isEvicted));
  EXPECT_EQ(std::ranges::count(nextArt, banner), 1);
}

}  // namespace
}  // namespace qm
