/*
 * Plays the giftcode popup as a player would and checks the toast, the save and the use count that
 * follow. Most tests add a record straight to the backend that runs inside the game, redeem it
 * through the popup, and then read the save and that backend again. One test hands the data folder
 * to a separate driver process, and another plays several devices against a real server. Both
 * depend on order: the code must be stored before the other process opens its folder, and the
 * options must be set before the game restarts.
 */
#include <fstream>

#include "data/GameData.h"
#include "data/UserData.h"
#include "data/items/UserItemData.h"
#include "data/online/DBService.h"
#include "data/online/GameCollections.h"
#include "data/profile/UserProfileData.h"
#include "data/shop/UserPurchaseData.h"
#include "driver/Driver.h"
#include "engine/core/Assets.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "features/events/giftcode/LGiftcode.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/popups/PopupToastMessage.h"
#include "platform/Cloud.h"
#include "platform/backend/Backend.h"
#include "support/FeatureTest.h"
#include "support/TestServer.h"

namespace qm {
namespace {

using enum ItemType;

constexpr const char* kError = "An error occurred. Please try again later.";
constexpr const char* kUsed = "You have already used this giftcode";

class GiftcodeTest : public FeatureTest {
 protected:
  // The lambda-free helpers that go through Backend() work on the embedded backend, so a test that
  // plays against a server adds its codes with the operator's command instead.
  static void AddCode(std::string_view code, std::string_view json) { AddGiftcode(Backend(), code, Json::Parse(json)); }
  /// Types the code into the popup and confirms it, and gives the toast that answers.
  std::string Redeem(std::string_view code) {
    // A refused code can leave the popup open, so it is closed first and the script starts from a
    // new one.
    if (LGiftcode* open = World::FindActive<LGiftcode>()) open->Close();
    // The wait below takes a non-empty toast as the answer. Without this blanking, the toast of
    // the previous code would end the wait at once and be returned for this one.
    UIManager::Instance().toast->textContent->SetText("");
    Driver().Run(Format("open ui_giftcode\ntap inputCode\ntype \"{0}\"\ntap btConfirm", code));
    // A code that pays rewards closes the popup and shows no toast, so waiting for text alone
    // would run to the limit of 5. An empty result therefore means a closed popup or no answer in
    // time, and the tests that expect it check the payment too.
    RunUntil([] { return !ToastText().empty() || !UIManager::IsOpen("ui_giftcode"); }, 5);
    RunFor(0.2f);
    return ToastText();
  }
  static bool IsUsed(std::string_view code) { return SavePart<UserProfileData>().IsUsedGiftcode(code); }
  // Asks the backend itself, past the game's own services, so the number is what was counted
  // there. The code is the key of the record and is passed in lower case: "Welcome" is added
  // below, yet its use is found under "welcome".
  static int64_t Uses(std::string_view code) {
    const BackendRequest read{Operation::Get, {Collections::collectionGiftcode, std::string(code)}};
    return Backend().Handle(RequestText(read)).result["totalUses"].AsInteger();
  }
  // The cast to a reference throws if the cloud service is not the embedded one. The return type
  // is qualified because inside the class the plain name means this function.
  static qm::Backend& Backend() { return dynamic_cast<EmbeddedCloud&>(Service<Cloud>()).GetBackend(); }
};

// A paying record exists throughout, so a typed path that resolved to it would show in the gems or
// in the use count and not just in a different toast.
TEST_F(GiftcodeTest, ACodeThatIsNotOneSegmentOfAPathIsRefusedWithoutAsking) {
  // The rewards here are a string that itself holds JSON, hence the escaped quotes. The operator's
  // file in the server test gives a plain array, so both forms are covered.
  AddCode("welcome", R"({"rewards": "[{\"type\": \"GEMS\", \"quantity\": 500}]"})");
  const int64_t gems = Have(GEMS);
  for (const char* code :
       {"a b", "we#lcome", "/", "..", ".", "../giftcodes/welcome", "welcome/", "giftcodes/welcome"}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(Redeem(code), kError);
    EXPECT_EQ(Have(GEMS), gems);
  }
  EXPECT_EQ(Uses("welcome"), 0);
}

TEST_F(GiftcodeTest, EachRefusalHasItsToastAndChangesNothing) {
  const double now = TimeManager::GetMilisecondsNow();
  // A record holds just the fields that bring about its refusal; an empty one means that no code
  // is added for the row.
  const struct {
    const char* name;
    std::string record;
    const char* toast;
  } kCases[] = {
      {"no such code", "", "Invalid giftcode"},
      {"a later build", R"({"versionRequire": 999999})", "Please update the lastest game version!"},
      {"expired", Format(R"({{"expiryDate": {0}}})", now - 1), "This giftcode has expired"},
      {"used up", R"({"limitUses": 1})", "This giftcode has exceeded the maximum limit for usage"},
      {"a higher level", R"({"levelRequire": 50})", "You need level 50 to use this giftcode!"},
      {"rewards that do not read", R"({"isPaid": true, "subscription_1": true, "rewards": "[{\"type\": 7"})", kError},
  };
  int index = 0;
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.name);
    // Rows get codes of their own, "code1" to "code6", so neither a record nor a use carries over
    // to the next row.
    const std::string code = Format("code{0}", ++index);
    if (!row.record.empty()) AddCode(code, row.record);
    // The single permitted use is taken through the service and not through the popup. The save
    // then has no mark for the code, and the toast speaks of the limit instead of saying that the
    // player has used it.
    if (std::string_view(row.name) == "used up") DBService::Instance().UseGiftcodeDone(code);
    // Gives the use just reported time to be counted before the code is tried.
    RunFor(0.2f);
    EXPECT_EQ(Redeem(code), row.toast);
    EXPECT_FALSE(IsUsed(code));
  }
  EXPECT_FALSE(SavePart<UserPurchaseData>().isPaid);
  EXPECT_TRUE(SavePart<UserPurchaseData>().subProgressions.empty());
}

TEST_F(GiftcodeTest, ACodePaysOncePerSaveInAnyCaseAndCountsItsUse) {
  // Five uses are allowed, so the second refusal below can only come from the save's own mark and
  // not from the limit.
  AddCode("Welcome", R"({"limitUses": 5, "rewards": "[{\"type\": \"GEMS\", \"quantity\": 500}]"})");
  const int64_t gems = Have(GEMS);
  EXPECT_EQ(Redeem("WELCOME"), "");
  EXPECT_EQ(Have(GEMS), gems + 500);
  EXPECT_TRUE(IsUsed("welcome"));
  EXPECT_FALSE(UIManager::IsOpen("ui_giftcode"));
  // Closes the reward popup that the payment opened, before the giftcode popup is opened again.
  Driver().Run("tap reward/btBackground");
  EXPECT_EQ(Redeem("welcome"), kUsed);
  EXPECT_EQ(Have(GEMS), gems + 500);
  EXPECT_EQ(Uses("welcome"), 1);
}

TEST_F(GiftcodeTest, EntitlementsWithoutRewardsAreGrantedOnceAndSaySo) {
  AddCode("vip", R"({"isPaid": true, "loginBattlePass": true, "unlockCampaignInvestment": true,
                     "subscription_1": true, "subscription_3": true})");
  // With no rewards to show there is no reward popup, so this toast is what tells the player that
  // the code worked.
  EXPECT_EQ(Redeem("vip"), "Successfully");
  const UserPurchaseData& purchases = SavePart<UserPurchaseData>();
  EXPECT_TRUE(purchases.isPaid);
  EXPECT_TRUE(purchases.isPurchasedCampaignInvestment);
  EXPECT_TRUE(SavePart<UserProfileData>().isPurchasedBattlePass);
  EXPECT_EQ(Count(purchases.subProgressions), 2);
  // Leaves a trace in the subscription: if the second attempt granted it anew and started its days
  // over, the count checked at the end would no longer be 1.
  SavePart<UserPurchaseData>().ClaimDailySubscription(SubscriptionPackID::Monthly);
  EXPECT_EQ(Redeem("vip"), kUsed);
  EXPECT_EQ(purchases.GetSubscriptionDayClaimed(SubscriptionPackID::Monthly), 1);
}

TEST_F(GiftcodeTest, ASecondConfirmDuringASlowAnswerPaysNothingMore) {
  AddCode("twice", R"({"rewards": "[{\"type\": \"GEMS\", \"quantity\": 500}]"})");
  const int64_t gems = Have(GEMS);
  Driver().Run("open ui_giftcode\ntap inputCode\ntype \"twice\"");
  auto& popup = *World::FindActive<LGiftcode>();
  // Both clicks are made directly, with no frame run between them, so the second comes before the
  // first has been answered. One pays, and the other ends in the toast for a used code.
  popup.ClickBtConfirm();
  popup.ClickBtConfirm();
  RunFor(1);
  EXPECT_EQ(Have(GEMS), gems + 500);
  EXPECT_EQ(ToastText(), kUsed);
  EXPECT_EQ(Uses("twice"), 1);
}

TEST_F(GiftcodeTest, ASaveReplacingCodeIgnoresTheLevelAndIsRecordedInTheNewSave) {
  Json save = GameData::userData->Serialize();
  // The name marks the replacing save, so finding it later proves that the save came from the
  // code.
  save.Set("profile", Json::Parse(R"({"userName": "Restored"})"));
  // On its own this level would be refused, as the row for a higher level shows; the new save in
  // the record is what lifts the condition.
  Json record = Json::Parse(R"({"levelRequire": 90})");
  record.Set("newData", save);
  AddCode("restore", record.Dump());
  Redeem("restore");
  RunUntil([] { return World::SceneName() == "Login"; }, 10);
  EXPECT_EQ(SavePart<UserProfileData>().userName, "Restored");
  // The mark has to be written after the replacement. Set in the old save, it would be lost with
  // it and the code could be redeemed again.
  EXPECT_TRUE(IsUsed("restore"));
}

// The code may carry paid goods: the developer's log and the analytics see that one was used, never which.
TEST_F(GiftcodeTest, ACodeNeverReachesTheLog) {
  AddCode("whisper7q", R"({"rewards": "[{\"type\": \"GEMS\", \"quantity\": 500}]"})");
  // The game lets go of the data folder before the driver process opens it. The code was added
  // earlier because that folder is the way it reaches the other process.
  game.reset();
  const std::string driver = (Assets::ShareFolder() / "../../bin/quillmoor-drive").string();
  // The shell sets the variable, feeds the script as input and joins the error stream to the
  // output that is read below. Quoting END keeps the shell from expanding anything in the script.
  ChildProcess run({"sh", "-c",
                    Format("QUILLMOOR_LOG=1 exec '{0}' --data-dir '{1}' - 2>&1 <<'END'\nnewgame\nopen ui_giftcode\n"
                           "tap inputCode\ntype \"WHISPER7Q\"\ntap btConfirm\nuntil reward/btBackground\nEND",
                           driver, dataFolder.Path().string())});
  std::string log;
  for (std::string line = run.ReadLine(); !line.empty(); line = run.ReadLine()) log += line + "\n";
  ASSERT_EQ(run.End(0), 0) << log;
  // Proves that logging was on and that the code was redeemed; without this, the absence of the
  // code from the log would mean nothing.
  EXPECT_NE(log.find("[InputGiftcode] SUCCESS"), std::string::npos) << log;
  // Lowered first, because the code is stored in lower case and typed in capitals, and either
  // spelling would give it away.
  EXPECT_EQ(ToLower(log).find("whisper7q"), std::string::npos) << log;
  std::ifstream analytics(dataFolder.Path() / "analytics.jsonl");
  const std::string events((std::istreambuf_iterator<char>(analytics)), std::istreambuf_iterator<char>());
  EXPECT_NE(events.find("giftcode"), std::string::npos) << "the use is counted";
  EXPECT_EQ(ToLower(events).find("whisper7q"), std::string::npos) << events;
  Restart();
}

TEST_F(GiftcodeTest, TwoPlayersRedeemACodeThatTheOperatorAddedToTheServer) {
  const TemporaryFolder serverFolder;
  std::ofstream(serverFolder.Path() / "spring.json")
      << R"({"limitUses": 2, "isPaid": true, "subscription_2": true, "rewards": [{"type": "GEMS", "quantity": 300}]})";
  // The operator's command writes to the server's folder before the server starts on it.
  ASSERT_EQ(TestServer::Operate(
                {"add-giftcode", "Spring", serverFolder.Path() / "spring.json", "--data-dir", serverFolder.Path()}),
            0);
  TestServer server({"--data-dir", serverFolder.Path()});
  options.serverUrl = server.Url();
  // Gives the toast together with the gems gained, so that one comparison covers both: a paid code
  // is an empty toast and 300, a refused one its text and 0.
  const auto play = [this](const char* code) {
    const int64_t gems = Have(GEMS);
    const std::string toast = Redeem(code);
    return std::pair(toast, Have(GEMS) - gems);
  };
  const TemporaryFolder secondDevice, thirdDevice;
  // The const view gives both addresses the same type, which the braced list needs. These two
  // devices take the two uses that the limit allows, and the repeat on a device is refused without
  // taking another.
  for (const TemporaryFolder* device : {&std::as_const(dataFolder), &secondDevice}) {
    options.dataFolder = device->Path();
    Restart();
    EXPECT_EQ(play("SPRING"), std::pair(std::string(), int64_t{300}));
    EXPECT_TRUE(SavePart<UserPurchaseData>().isPaid);
    EXPECT_TRUE(SavePart<UserPurchaseData>().subProgressions.contains(SubscriptionPackID::SupremeMonthly));
    Driver().Run("tap reward/btBackground");
    EXPECT_EQ(play("spring"), std::pair(std::string(kUsed), int64_t{0}));
  }
  options.dataFolder = thirdDevice.Path();
  Restart();
  EXPECT_EQ(play("spring"),
            std::pair(std::string("This giftcode has exceeded the maximum limit for usage"), int64_t{0}));
  EXPECT_FALSE(SavePart<UserPurchaseData>().isPaid);
  server.Kill();
  // Closes the game before the folders declared in this test are deleted at its end.
  game.reset();
}

}  // namespace
}  // namespace qm
