// Reading the save, and setting it up.

#include <ostream>

#include "app/Game.h"
#include "app/Login.h"
#include "data/GameData.h"
#include "data/UserData.h"
#include "data/campaign/StaticCampaignData.h"
#include "data/campaign/UserCampaignData.h"
#include "data/heroes/UserHeroData.h"
#include "data/items/ItemUtils.h"
#include "data/profile/TutorialMarks.h"
#include "driver/Driver.h"
#include "engine/scene/World.h"
#include "foundation/DynamicValue.h"
#include "foundation/enums/HeroID.h"

namespace qm {
namespace {

constexpr HeroID kStarterHero = HeroID::Kenji;
/// Long enough for the fade into the lobby.
constexpr float kArrivalSeconds = 1.5f;

// Reads the live data as it would be serialized now, not a file. The pointer "/" means the whole
// save, and a pointer that leads nowhere gives a null value.
Json ValueInSave(const std::string& pointer) {
  const Json save = GameData::userData->Serialize();
  const Json* value = pointer == "/" ? &save : save.FindPointer(pointer);
  // Returned as a copy, because the pointer leads into the local save, which ends with this
  // function.
  return value ? *value : Json();
}

void Get(Driver& driver, const Arguments& arguments) { driver.output << ValueInSave(arguments.Word(0)).Dump() << '\n'; }

void Expect(Driver&, const Arguments& arguments) {
  const Json actual = ValueInSave(arguments.Word(0));
  // Text that is not JSON is compared as a string: 5 becomes a number, while Kenji fails to parse
  // and becomes the string "Kenji".
  const Json expected = Json::TryParse(arguments.Rest(1)).value_or(Json(arguments.Rest(1)));
  if (actual != expected) throw StepError("it is " + actual.Dump());
}

void ChooseStarterHero() {
  UserHeroData& heroes = SavePart<UserHeroData>();
  // A save that already has a starter hero keeps it, so the command can also run on existing data.
  if (heroes.starterHero != HeroID::None) return;
  heroes.RevealHero(kStarterHero, false);
  Login::StartWithHero(kStarterHero);
}

// The order matters: the title screen must be up first, and the hero, the tutorial marks and the
// calendar flags must be set before the tap that leads into the lobby.
void NewGame(Driver& driver, const Arguments&) {
  // Launches only if no scene is there yet; a game that is already running goes on.
  if (World::SceneName().empty()) Game::Current().Launch();
  driver.Run("until btTapToPlay 60", "newgame");
  ChooseStarterHero();
  for (TutorialType type : EnumValues<TutorialType>()) {
    if (type != TutorialType::None) TutorialMarks::SetCompleteTutorial(type);
  }
  // The login calendars that greet each run count as seen, so that a script begins in a quiet lobby.
  DynamicValue::isRecommend7Day = true;
  DynamicValue::isRecommendLogin = true;
  driver.Run("tap btTapToPlay", "newgame");
  driver.Wait(kArrivalSeconds);
}

void Give(Driver&, const Arguments& arguments) {
  RequireLoadedGame();
  ItemUtils::Receive(arguments.Enum<ItemType>(0), arguments.Integer(1), "");
}

void Hero(Driver&, const Arguments& arguments) {
  RequireLoadedGame();
  UserHeroData& heroes = SavePart<UserHeroData>();
  const auto id = arguments.Enum<HeroID>(0);
  heroes.RevealHero(id, false);
  const std::shared_ptr<UserHero> hero = heroes.ReceiveNewHero(id, arguments.Enum<Rarity>(1), "");
  // ReceiveNewHero gives null for an unknown hero, so this check must come before the level is
  // set.
  if (!hero) throw StepError("that hero is not in the tables");
  hero->level = SaturateToInt(arguments.Integer(2));
  heroes.isOrderByLevel = false;
}

// Also run by lategame, which builds the id from the number of the last map followed by 01: map 20
// would give 2001.
void Stage(Driver&, const Arguments& arguments) {
  RequireLoadedGame();
  const int stageId = SaturateToInt(arguments.Integer(0));
  // Checked before the campaign is touched, so an unknown id leaves the save as it was.
  if (!StaticTable<StaticCampaignData>().GetStageData(stageId)) throw StepError("there is no such stage");
  UserCampaignData& campaign = SavePart<UserCampaignData>();
  campaign.stageId = stageId;
  campaign.isPassedStage = false;
  campaign.UnlockAfkRewards();
  campaign.isDataChanged = true;
}

}  // namespace

REGISTER_COMMAND(Get, "get /json/pointer", "print a part of the save")
REGISTER_COMMAND(Expect, "expect /json/pointer VALUE", "fail unless it has that value; null if it is absent")
REGISTER_COMMAND(NewGame, "newgame",
                 "from launch to the lobby, with a starter hero, every tutorial done and the login calendars seen")
REGISTER_COMMAND(Give, "give ITEM N", "such as: give GOLD 5000")
REGISTER_COMMAND(Hero, "hero ID RARITY LEVEL", "such as: hero Bella Elite 40")
REGISTER_COMMAND(Stage, "stage ID", "make it the next stage of the campaign, such as 214")

}  // namespace qm
