/*
 * Runs small scripts through Driver against hand-made screens and checks both the steps that work
 * and the messages of those that fail. Show() puts widgets on a canvas, and FailureOf() runs a
 * script and returns the text of its StepError, or an empty string on success. Other tests call
 * Sight::AuditLayout() directly and compare the whole list of faults, so an extra finding fails
 * them too. The screen and the save last from one script to the next within a test.
 */
#include "driver/Driver.h"

#include <gmock/gmock.h>

#include "data/GameData.h"
#include "data/items/UserItemData.h"
#include "data/shop/UserPurchaseData.h"
#include "driver/Sight.h"
#include "engine/core/Assets.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Interface.h"
#include "foundation/StaticValue.h"
#include "foundation/enums/ItemType.h"
#include "foundation/localize/LocalizeManager.h"
#include "platform/Http.h"
#include "support/GameTest.h"

namespace qm {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// A server that answers a request only once the game has asked for its answers in so many frames.
class AnswerAfterFrames final : public Http {
 public:
  explicit AnswerAfterFrames(int frames) : framesLeft(frames) {}

  // Holds one callback, so sending again before the answer arrives would replace the earlier one.
  void Send(HttpRequest, Callback<HttpResponse> onAnswer) override { pending = std::move(onAnswer); }
  void Deliver() override {
    // Frames count down just while a request is pending, because the first condition ends the
    // check early. With 3 frames, the third call answers.
    if (!pending || --framesLeft > 0) return;
    // The slot is emptied before the callback runs, so a request sent from inside the callback is
    // kept and IsWaiting() already tells the truth.
    const Callback<HttpResponse> onAnswer = *std::exchange(pending, std::nullopt);
    onAnswer({.status = 200});
  }
  bool IsWaiting() const override { return pending.has_value(); }

 private:
  int framesLeft;
  std::optional<Callback<HttpResponse>> pending;
};

class DriverTest : public GameTest {
 protected:
  Node& Show(const std::string& widgets) {
    return Prefab::Define("Test/driven", "<canvas>" + widgets + "</canvas>").Instantiate();
  }
  // Each call makes a new Driver, so line numbers in messages start again at 1. Exceptions other
  // than StepError pass through and fail the test.
  std::string FailureOf(std::string_view script) {
    try {
      Driver().Run(script);
    } catch (const StepError& error) {
      return error.what();
    }
    return {};
  }
};

TEST_F(DriverTest, TapsByNameOrTextAndScrollsToTheTarget) {
  Node& root = Show(
      R"(<scroll inset="0"><input name="name"/><box height="3000"/><button name="btBuy" text="Buy now"/></scroll>)");
  int clicks = 0;
  root.GetInChildren<Button>()->OnClick(&root, [&] { ++clicks; });
  // The tall box pushes the button out of view, so tapping it needs scrolling down and tapping the
  // input needs scrolling back. The button is hit once by its name and once by part of its text,
  // which makes two clicks.
  EXPECT_EQ(FailureOf("tap btBuy\ntap \"Buy\"\n# a note\ntap name\ntype \"Sir Quill\"\nuntil \"Sir Quill\""), "");
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(FailureOf("doubletap btBuy"), "");
  EXPECT_EQ(clicks, 4);
}

TEST_F(DriverTest, AFailedStepNamesItsLineAndTheReason) {
  // The button called off comes after the dim and lies on top of it, so its tap fails for being
  // disabled rather than covered.
  Show(R"(<button name="under"/><dim name="cover"/><button name="off" top="0" interactable="false"/>)");
  EXPECT_THAT(FailureOf("wait 0.1\ntap under"), HasSubstr("script:2: tap under: it is covered by"));
  EXPECT_THAT(FailureOf("tap off"), HasSubstr("disabled"));
  EXPECT_THAT(FailureOf("until nothing 1"), HasSubstr("did not appear"));
  EXPECT_THAT(FailureOf("wait soon"), HasSubstr("not a number"));
  // An error reported by the game fails the next script, even one whose step does nothing.
  ReportError("boom");
  EXPECT_THAT(FailureOf("wait 0"), HasSubstr("boom"));
}

// Frames keep to real time while an answer is due, so a server slowed by a busy machine takes more of them.
TEST_F(DriverTest, ATapWaitsForWhatAServersAnswerShowsHoweverManyFramesTheAnswerTakes) {
  game->services.Provide<Http, AnswerAfterFrames>(4 * Time::TargetFrameRate());  // Beyond the three seconds of a tap.
  Node& root = Show(R"(<button name="btLater"/>)");
  Node& later = Interface::Find("btLater")->GetNode();
  // The button comes back only in the callback of the answer, so the tap cannot succeed unless the
  // driver waits that long.
  later.SetActive(false);
  Service<Http>().Send({}, {&root, [&](const HttpResponse&) { later.SetActive(true); }});
  EXPECT_EQ(FailureOf("tap btLater"), "");
}

// A window shows a frame only once it is handed over, so the driver hands over the last one before it waits for a line.
TEST_F(DriverTest, TheWaitBeforeEachLineComesAfterEveryFrameOfTheLinesBefore) {
  Driver driver;
  int frames = 0;
  std::vector<int> framesBeforeWaiting;
  driver.showFrame = [&] { ++frames; };
  driver.beforeWaiting = [&] { framesBeforeWaiting.push_back(frames); };
  driver.Run("wait 0.1\nwait 0.2");
  const int framesOfTheFirst = RoundToInt(0.1f * static_cast<float>(Time::TargetFrameRate()));
  // There are three waits for two lines, the last one after the script has ended. At a rate of 60,
  // the waits would see 0, 6 and 6 + 12 = 18 frames.
  EXPECT_THAT(framesBeforeWaiting, ElementsAre(0, framesOfTheFirst, 3 * framesOfTheFirst));
}

TEST_F(DriverTest, SetsUpAndChecksTheSave) {
  EXPECT_EQ(FailureOf("newgame\nstage 214\nhero Bella Elite 40\nexpect /campaign/stageId 214\n"
                      "expect /heroes/acquiredHeroes/1/level 40"),
            "");
  EXPECT_THAT(FailureOf("expect /campaign/stageId 101"), HasSubstr("it is 214"));
}

TEST_F(DriverTest, TheLanguageThatItChoosesLastsAcrossARestart) {
  EXPECT_EQ(FailureOf("language German"), "");
  Restart();
  LoadScene(StaticValue::SCENE_LOGIN);
  EXPECT_EQ(LocalizeManager::curLanguage(), LanguageID::German);
  // Without this check, a missing translation would let the next one pass on the English text.
  EXPECT_NE(Localize("Every hero writes a legend"), "Every hero writes a legend");
  EXPECT_TRUE(IsTextShown(Localize("Every hero writes a legend")));
}

TEST_F(DriverTest, TheSetUpCommandsAskForANewGameFirst) {
  RestartUnloaded();
  // The game is launched but no new game has been started, and each command is run alone so that
  // none can prepare the save for another.
  game->Launch();
  for (const std::string_view step : {"lategame", "stage 214", "hero Bella Elite 40", "give GOLD 5", "winrates 1 61"}) {
    EXPECT_THAT(FailureOf(step), HasSubstr("begin the script with newgame")) << step;
  }
}

TEST_F(DriverTest, TheAuditFindsFaultsOfLayout) {
  Show(R"(<text width="60" height="20" text="far too many words for this"/>
          <row width="100"><box size="200"/></row>
          <button top="-40"/>
          <tapArea size="40"/>
          <text text="𓀀" localize="false" top="200"/>)");
  // Each widget has one fault, and the matcher asks for exactly these five in the order of the
  // widgets.
  EXPECT_THAT(Sight::AuditLayout(),
              ElementsAre(HasSubstr("does not fit"), HasSubstr("spills"), HasSubstr("off the screen"),
                          HasSubstr("too small"), HasSubstr("characters that no font can draw")));
}

TEST_F(DriverTest, TheAuditFindsLettersThatRunIntoOrTouchOtherLettersOfTheirScreenButNotThoseAPanelHides) {
  // Left and Right share the same area but are aligned to opposite ends, so their boxes overlap
  // while their letters do not. A gap of 0 makes two labels run together, and a gap of 12 is
  // enough. The text on the second canvas lies exactly over Lives and is not reported, because it
  // belongs to another screen.
  Show(R"(<box inset="0">
            <text text="Left" width="600" align="Start" top="300" left="0"/>
            <text text="Right" width="600" align="End" top="300" left="0"/>
            <text name="lives" text="Lives" top="100" left="100"/>
            <text name="level" text="Level" top="106" left="110"/>
            <row top="400" left="100" gap="0"><text name="rewards" text="Rewards"/><text name="checkIn" text="Check-in"/></row>
            <row top="500" left="100" gap="12"><text text="Apart"/><text text="enough"/></row>
            <text name="hidden" text="Hidden" top="200" left="100"/>
            <panel top="180" left="80" width="300" height="100"><text text="Panel over it"/></panel>
          </box>)");
  Show(R"(<box inset="0"><text name="other" text="Lives" top="100" left="100"/></box>)");
  EXPECT_THAT(Sight::AuditLayout(),
              ElementsAre(AllOf(HasSubstr("level"), HasSubstr("overlaps"), HasSubstr("lives")),
                          AllOf(HasSubstr("checkIn"), HasSubstr("runs into"), HasSubstr("rewards"))));
}

TEST_F(DriverTest, TheAuditFindsLettersThatAFigureInFrontOfThemHidesButNotThoseBeforeOrBesideIt) {
  // Order decides what is in front: the text listed before the stage is hidden, and the one listed
  // after it is not. The others stay clear by lying to the left of the figure or below its feet.
  Show(R"(<box inset="0">
            <text name="hidden" text="Hidden" fontSize="40" top="330" left="250"/>
            <text name="beside" text="Beside" fontSize="40" top="330" left="20"/>
            <text name="underFeet" text="Under its feet" fontSize="28" top="445" left="240"/>
            <stage top="200" left="200"><figure figure="hero-11"/></stage>
            <text name="inFront" text="In front" fontSize="40" top="250" left="250"/>
          </box>)");
  Show(R"(<box inset="0"><text name="otherCanvas" text="Other canvas" fontSize="40" top="300" left="250"/></box>)");
  EXPECT_THAT(Sight::AuditLayout(), ElementsAre(AllOf(HasSubstr("hidden"), HasSubstr("behind the figure"))));
}

TEST_F(DriverTest, TheAuditFindsALineOfTheWorldThatTheEdgeOfTheScreenCuts) {
  const Prefab line = Prefab::Define("Test/line", R"(<worldText text="98765"/>)");
  const Rect shown = Camera::MainShownWorld();
  line.Instantiate().SetLocalPosition({shown.max.x, shown.Center().y});
  line.Instantiate().SetLocalPosition(shown.Center());
  // A line wholly outside the view is not reported; the fault is the one at the right edge, which
  // is half shown.
  line.Instantiate().SetLocalPosition(shown.max + Vec2(5));
  EXPECT_THAT(Sight::AuditLayout(), ElementsAre(AllOf(HasSubstr("98765"), HasSubstr("cut by the edge"))));
}

TEST_F(DriverTest, TheGalleryOfTheThemePassesTheAuditAndTheMonkey) {
  // canonical() resolves links and relative parts first, so the parent is that of the real asset
  // folder.
  Assets::AddOverlay(std::filesystem::canonical(Assets::Root()).parent_path() / "tests/content");
  Node& gallery = Prefab("Gallery").Instantiate();
  EXPECT_EQ(FailureOf("audit\nmonkey 100"), "");
  gallery.Find("popup")->Show();
  EXPECT_EQ(FailureOf("wait 1\naudit"), "");
}

TEST_F(DriverTest, TheMonkeyFailsWhereThereIsNoWayOutAndOnANegativeBalance) {
  Node& cover = Show(R"(<dim/>)");
  EXPECT_THAT(FailureOf("monkey 300"), HasSubstr("nothing could be tapped"));
  // With the dim alone there is nothing to tap. The inert button can be tapped but changes
  // nothing, which leads to the other message after many more steps.
  cover.Destroy();
  Show(R"(<dim/><button name="inert"/>)");
  EXPECT_THAT(FailureOf("monkey 2000"), HasSubstr("did not lead out of"));

  SavePart<UserItemData>().SetQuantity(ItemType::STAMINA, -5);
  // A single step is enough, since the balance is reported before the lack of a way out.
  EXPECT_THAT(FailureOf("monkey 1"), HasSubstr("/items/stamina = -5"));
}

TEST_F(DriverTest, TheMonkeyTakesAStoreSlotWithNothingToOfferForNoNegativeBalance) {
  SavePart<UserPurchaseData>().SetStoreData(
      StoreType::Standard,
      {StoreElementData{.storeId = StoreType::Standard, .indexReward = StoreElementData::kNothing}});
  EXPECT_EQ(FailureOf("monkey 1"), "");
}

}  // namespace
}  // namespace qm
