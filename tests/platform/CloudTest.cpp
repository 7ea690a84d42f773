/*
 * Holds one contract for the back end and runs it against each way of hosting it: inside the game,
 * or as a server on SQLite or PostgreSQL. The fixture prepares the storage, starts a server where
 * one is needed and hands out clients, each with a session of its own. A request is sent with a
 * callback, and the fixture then pumps the transport and the world until the answer comes, so the
 * tests read as plain questions and answers. Several tests send many requests before any answer is
 * delivered, to check that counters and daily limits hold when requests meet. The last suites need
 * a real server, to kill it, to send it broken requests or to speak TLS.
 */
#include "platform/Cloud.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <span>
#include <thread>

#include "data/challenges/SeasonCalendar.h"
#include "data/online/GameCollections.h"
#include "platform/Http.h"
#include "support/TestServer.h"

namespace qm {
namespace {

/// A request of a table of steps, with who sends it and the status that it must get.
struct RequestStep {
  const char* what;
  // A reference, so the client must outlive the table. The fixture keeps its clients to the end of
  // the test.
  Cloud& caller;
  BackendRequest request;
  ReplyStatus status;
};

using enum Operation;
using testing::ElementsAre;

constexpr const char* kPassword = "correct horse";

NAMED_ENUM(Hosting, Embedded, ServerOnSqlite, ServerOnPostgres);

/// The arena's season, or the world boss's, that runs `days` from now.
std::string Season(const SeasonCalendar& seasons = kArenaSeasons, double days = 0) {
  // Counts from the real time of the system, so the id changes from run to run. Negative days give
  // a season in the past.
  return seasons.IdAt(Backend::SystemTime().UtcNow().AddDays(days));
}

/// What an arena match leaves under its attacker's entry, and under the defender's.
Json ArenaRecord(int type, const std::string& opponentId, bool isWin = true) {
  // Type 0 marks an attack and 1 a defence, and `oppId` names the other side in both.
  return Json::MakeObject({{"type", type}, {"oppId", opponentId}, {"time", 1'741'780'800'000}, {"isWin", isWin}});
}
Json Attack(const std::string& defenderId, bool isWin = true) { return ArenaRecord(0, defenderId, isWin); }
// Is never a win, which matches an attack that was won.
Json Defence(const std::string& attackerId) { return ArenaRecord(1, attackerId, false); }

/// The game's transport, but each exchange may take a minute: a machine busy with other work can hold up the server's
/// password hashing for longer than the game would wait, and these tests are of what it answers.
class PatientHttp final : public Http {
 public:
  void Send(HttpRequest request, Callback<HttpResponse> onAnswer) override {
    // Only ever lengthens the wait: a request that already allows more than a minute keeps its own
    // limit.
    request.timeoutSeconds = std::max(request.timeoutSeconds, kPatientSeconds);
    transport.Send(std::move(request), std::move(onAnswer));
  }
  void Deliver() override { transport.Deliver(); }
  bool IsWaiting() const override { return transport.IsWaiting(); }

 private:
  static constexpr float kPatientSeconds = 60;
  ThreadedHttp transport;
};

/// One contract for the three ways to run the back end.
class CloudTest : public testing::TestWithParam<Hosting> {
 protected:
  // The transport comes first, since the clients find it through the services. The storage options
  // are kept, because the operator's commands, a second server and a restarted one must all open
  // the same data. PostgreSQL is started only for the hosting that uses it.
  CloudTest() {
    services.Provide<Http, PatientHttp>();
    storage = {"--data-dir", folder.Path()};
    if (GetParam() == Hosting::ServerOnPostgres)
      Append(storage, std::vector<std::string>{"--database", postgres.emplace().Url()});
    if (GetParam() != Hosting::Embedded) server.emplace(storage);
  }

  // Gives a new client without a session. The embedded clients share one folder, so the session
  // file of the one before is removed first, or the new client could take up that session. The
  // clients are held by pointer, so a reference stays valid while the list grows.
  Cloud& Connect() {
    if (server) return *clients.emplace_back(std::make_unique<RemoteCloud>("", server->Url()));
    std::filesystem::remove(folder.Path() / "session.json");
    return *clients.emplace_back(
        std::make_unique<EmbeddedCloud>(folder.Path(), GameCollections(), Backend::SystemTime()));
  }
  // The sign-up only returns the session; the client acts for the account once it is given to
  // `BeginSession`. A refused sign-up yields no session, and `value()` then throws and ends the
  // test.
  Cloud& SignUpAs(const std::string& name) {
    Cloud& client = Connect();
    const BackendReply reply = Ask(client, {.operation = SignUp, .accountName = name, .password = kPassword});
    client.BeginSession(TryFromJsonText<Session>(reply.result.Dump()).value());
    return client;
  }
  static std::string IdOf(const Cloud& client) { return client.CurrentSession()->userId; }

  // Stands in for the game's frames: it delivers the HTTP answers and steps the world until the
  // condition holds. It has no time limit of its own, so the condition must be one that comes
  // about.
  void WaitUntil(const std::function<bool()>& isMet) {
    while (!isMet()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Service<Http>().Deliver();
      world.Step(0.01f);
    }
  }
  // The callback writes to a local variable, which works because this does not return before the
  // callback has run.
  BackendReply Ask(Cloud& client, BackendRequest request) {
    std::optional<BackendReply> answer;
    client.Send(std::move(request), {&client, [&](const BackendReply& reply) { answer = reply; }});
    EXPECT_FALSE(answer) << "An answer must wait for a later frame.";
    WaitUntil([&] { return answer.has_value(); });
    return *answer;
  }
  /// Asks each in turn, and expects each answer's status.
  void ExpectEachAnswered(std::span<const RequestStep> steps) {
    // Compares the statuses as text, so that a failure shows their names.
    for (const auto& [what, caller, request, status] : steps)
      EXPECT_EQ(ToString(Ask(caller, request).status), ToString(status)) << what;
  }
  // Runs one of the server's operator commands on the test's own storage and returns its exit
  // code, 0 for success.
  int Operate(std::vector<std::string> arguments) {
    Append(arguments, storage);
    return TestServer::Operate(arguments);
  }
  int AddGiftcode(const std::string& code, const std::string& settings = R"("limitUses": 100)") {
    // The stream is a temporary, closed at the end of this statement, so the file is complete when
    // the command reads it.
    std::ofstream(folder.Path() / "code.json") << "{" << settings << R"(, "rewards": []})";
    return Operate({"add-giftcode", code, folder.Path() / "code.json"});
  }
  // Sets no value, which counts as one use. Neither -1 nor 2 is accepted for this field.
  static BackendRequest CountUse(const std::string& code = "welcome") {
    return {.operation = Increment, .path = {"giftcodes", code}, .field = "totalUses"};
  }
  int64_t UsesCounted(const std::string& code = "welcome") {
    return Ask(Connect(), {Get, {"giftcodes", code}}).result["totalUses"].AsInteger();
  }
  /// Sends them all at once, and waits for every answer.
  std::vector<ReplyStatus> AskAtOnce(const std::vector<std::pair<Cloud*, BackendRequest>>& requests) {
    std::vector<ReplyStatus> answers;
    for (const auto& [client, request] : requests)
      client->Send(request, {client, [&](const BackendReply& reply) { answers.push_back(reply.status); }});
    WaitUntil([&] { return answers.size() == requests.size(); });
    return answers;
  }

  // Members are destroyed from the last to the first: the clients go before the services they use,
  // the server goes before its database, and the folder goes last.
  TemporaryFolder folder;
  std::vector<std::string> storage;
  std::optional<ThrowawayPostgres> postgres;
  std::optional<TestServer> server;
  Services services;
  World world;
  std::vector<std::unique_ptr<Cloud>> clients;
};

TEST_P(CloudTest, SignsInByPasswordAndSlowsGuessing) {
  Cloud& ann = SignUpAs("Ann");
  Cloud& other = Connect();
  const auto signIn = [&](const char* password) {
    // The account was made as "Ann", and both this spelling and "ann" below must mean the same
    // one.
    return Ask(other, {.operation = SignIn, .accountName = "ANN", .password = password});
  };
  EXPECT_EQ(Ask(other, {.operation = SignUp, .accountName = "ann", .password = kPassword}).status,
            ReplyStatus::NameTaken);
  EXPECT_EQ(signIn(kPassword).result["userId"], Json(IdOf(ann)));

  // Stops at the first answer other than a plain refusal. At least 5 wrong guesses must be let
  // through, and the twelfth must not be reached, or the loop would end at 12 and fail.
  int guesses = 0;
  while (guesses < 12 && signIn("wrong guess").status == ReplyStatus::NotSignedIn) ++guesses;
  EXPECT_THAT(guesses, testing::AllOf(testing::Ge(5), testing::Lt(12)));

  // A copy, because the client has no session left once it is signed out.
  const Session ended = *ann.CurrentSession();
  ASSERT_TRUE(Ask(ann, {SignOut}).IsOk());
  EXPECT_EQ(Ask(ann, {Get, {"users", ended.userId}}).status, ReplyStatus::NotSignedIn);
  EXPECT_FALSE(ann.CurrentSession());
}

TEST_P(CloudTest, StoresReplacesAndQueriesDocuments) {
  // The third entry carries a quote, SQL punctuation and a letter outside ASCII, which have to
  // come back unchanged.
  const char* kWritten[] = {R"({"stageId":620,"time":300})", R"({"stageId":701,"time":500})",
                            R"({"stageId":620,"time":250,"profile":{"userName":"Ánh'; --"}})"};
  std::vector<std::string> kEntries;
  for (const char* written : kWritten) {
    Cloud& player = SignUpAs(Format("player{0}", clients.size()));
    const DocumentPath path = {"campaign_ranking", IdOf(player)};
    const auto entry = [&](const char* text) {
      Json json = Json::Parse(text);
      json.Set("userId", IdOf(player));
      return json;
    };
    // Written first and then replaced. The comparison with the stored text fails if `power` is
    // left over, so the second write must replace the entry and not merge into it.
    ASSERT_TRUE(Ask(player, {Set, path, entry(R"({"stageId":101,"time":1,"power":9})")}).IsOk());
    ASSERT_TRUE(Ask(player, {Set, path, entry(written)}).IsOk());
    kEntries.push_back(entry(written).Dump());
  }
  Cloud& stranger = Connect();
  // Asks without a session, since the rankings can be read by anyone. The flag beside each field
  // of `orderBy` is true for descending.
  const auto find = [&](qm::Query query) {
    const Json found =
        Ask(stranger, {.operation = Operation::Query, .path = {"campaign_ranking"}, .query = query}).result;
    return Mapped(found.AsArray(), [](const Json& document) { return document.Dump(); });
  };
  // Stage 701 comes first, and of the two at 620 the time of 250 comes before 300.
  EXPECT_THAT(find({.orderBy = {{"stageId", true}, {"time", false}}}),
              ElementsAre(kEntries[1], kEntries[2], kEntries[0]));
  // The bounds apply to the first field of the order. 620 is the lowest stage, and with the longer
  // time first the limit of 1 leaves the entry with 300.
  EXPECT_THAT(find({.orderBy = {{"stageId", false}, {"time", true}}, .atLeast = 620, .limit = 1}),
              ElementsAre(kEntries[0]));
  // 701 is not below 700, so only the two at 620 remain.
  EXPECT_THAT(find({.orderBy = {{"stageId", true}, {"time", false}}, .below = 700}),
              ElementsAre(kEntries[2], kEntries[0]));
  // A document that does not exist is answered with null.
  EXPECT_TRUE(Ask(stranger, {Get, {"campaign_ranking", "nobody"}}).result.IsNull());
}

TEST_P(CloudTest, EnforcesTheRights) {
  Cloud &ann = SignUpAs("ann"), &eve = SignUpAs("eve"), &admin = SignUpAs("admin"), &stranger = Connect();
  // An account becomes an administrator by a command on the storage, not by a request, and only
  // after it has signed up.
  ASSERT_EQ(Operate({"add-admin", "admin"}), 0);
  ASSERT_EQ(AddGiftcode("Welcome"), 0);
  // Codes are compared without regard to case, so this one is taken already.
  EXPECT_NE(AddGiftcode("welcome"), 0);
  const Json entry = Json::MakeObject({{"userId", IdOf(ann)}, {"elo", 1000}});
  const Json record = Json::MakeObject({{"time", 1}, {"isWin", true}});
  const Json block = Json::MakeObject({{"userName", "eve"}});
  const Json save = Json::Parse(R"({"profile":{"userName":"Ann"}})");
  const DocumentPath annsSave = {"users", IdOf(ann)};
  const DocumentPath annsEntry = {"arena", Season(), "ranking", IdOf(ann)};
  const DocumentPath evesEntry = {"arena", Season(), "ranking", IdOf(eve)};
  const DocumentPath annsRecords = {"arena", Season(), "ranking", IdOf(ann), "records"};
  const DocumentPath evesRecords = {"arena", Season(), "ranking", IdOf(eve), "records"};
  const DocumentPath evesBlock = {"blocked_users", IdOf(eve)};
  const BackendRequest search = {
      .operation = Operation::Query, .path = {"users"}, .query = {.where = "profile.userName", .equals = "Ann"}};
  using enum ReplyStatus;

  // The order matters, as the steps share their state. Eve's one recorded attack allows one change
  // of Ann's Elo and one defence record, so the same step is forbidden before it, accepted once
  // and forbidden again. Likewise Eve can write until she is blocked near the end. A request is
  // refused as malformed for its values and as forbidden for who sends it or which field it
  // touches.
  const RequestStep kSteps[] = {
      {"write one's save", ann, {Set, annsSave, save}, Ok},
      {"write one's entry", ann, {Set, annsEntry, entry}, Ok},
      {"read a save signed out", stranger, {Get, annsSave}, NotSignedIn},
      {"read another's save", eve, {Get, annsSave}, Forbidden},
      {"write another's save", eve, {Set, annsSave, save}, Forbidden},
      {"write another's save as administrator", admin, {Set, annsSave, save}, Forbidden},
      {"delete another's save", eve, {Delete, annsSave}, Forbidden},
      {"search the saves", eve, search, Forbidden},
      {"write another's entry", eve, {Set, annsEntry, entry}, Forbidden},
      {"pass for another", eve, {Set, evesEntry, Json::MakeObject({{"elo", 1}, {"userId", IdOf(ann)}})}, Forbidden},
      {"delete an entry", ann, {Delete, annsEntry}, Forbidden},
      {"write an entry without one's id", ann, {Set, annsEntry, Json::MakeObject({{"elo", 1}})}, Forbidden},
      {"change the defender's Elo without a match", eve, {Increment, annsEntry, -10, "elo"}, Forbidden},
      {"record one's attack", eve, {Add, evesRecords, Attack(IdOf(ann))}, Ok},
      {"change the defender's Elo", eve, {Increment, annsEntry, -10, "elo"}, Ok},
      {"change it twice for one match", eve, {Increment, annsEntry, -10, "elo"}, Forbidden},
      {"set the defender's Elo", eve, {Update, annsEntry, 990, "elo"}, Forbidden},
      {"change it more than a match can", eve, {Increment, annsEntry, kLargestEloChange + 1, "elo"}, Malformed},
      {"change another field", eve, {Increment, annsEntry, 1, "power"}, Forbidden},
      {"change it by a text", eve, {Increment, annsEntry, "high", "elo"}, Malformed},
      {"change a missing entry", ann, {Increment, evesEntry, 5, "elo"}, NotFound},
      {"leave a record of another kind", eve, {Add, annsRecords, record}, Forbidden},
      {"leave the defence's record", eve, {Add, annsRecords, Defence(IdOf(eve))}, Ok},
      {"leave it twice for one match", eve, {Add, annsRecords, Defence(IdOf(eve))}, Forbidden},
      {"leave one signed out", stranger, {Add, annsRecords, record}, NotSignedIn},
      {"list the gift codes", admin, {Operation::Query, {"giftcodes"}}, Forbidden},
      {"write a gift code", eve, {Set, {"giftcodes", "mine"}, entry}, Forbidden},
      {"set a code's counter", eve, {Update, {"giftcodes", "welcome"}, 0, "totalUses"}, Forbidden},
      {"raise a code's limit", eve, {Increment, {"giftcodes", "welcome"}, {}, "limitUses"}, Forbidden},
      {"take back a code's use", eve, {Increment, {"giftcodes", "welcome"}, -1, "totalUses"}, Malformed},
      {"leave the collection", eve, {Get, {"giftcodes", "../users/" + IdOf(ann)}}, Malformed},
      {"invent a collection", eve, {Set, {"notes", IdOf(eve)}, entry}, NotFound},
      {"block somebody", ann, {Set, evesBlock, block}, Forbidden},
      {"block as administrator", admin, {Set, evesBlock, block}, Ok},
      {"see one's own block", eve, {Get, evesBlock}, Ok},
      {"unblock oneself", eve, {Delete, evesBlock}, Forbidden},
      {"write a save while blocked", eve, {Set, {"users", IdOf(eve)}, save}, Forbidden},
      {"write an entry while blocked", eve, {Set, evesEntry, entry}, Forbidden},
      {"attack while blocked", eve, {Increment, annsEntry, 1, "elo"}, Forbidden},
  };
  ExpectEachAnswered(kSteps);

  // Of all the attempts on Ann's Elo just one of -10 was accepted: 1000 - 10 = 990.
  EXPECT_EQ(Ask(stranger, {Get, annsEntry}).result["elo"], Json(990));
  EXPECT_EQ(Ask(admin, search).result, Json::MakeArray({save}));
  // An administrator may search and delete the saves of others, although writing them was refused
  // above.
  EXPECT_TRUE(Ask(admin, {Delete, annsSave}).IsOk());
  EXPECT_TRUE(Ask(ann, {Get, annsSave}).result.IsNull());
}

TEST_P(CloudTest, CountsAGiftCodeExactlyWhenManyUseItAtOnce) {
  constexpr int kClients = 32;
  ASSERT_EQ(AddGiftcode("welcome"), 0);
  std::optional<TestServer> second;  // Two servers share the one database.
  if (server) second.emplace(storage);
  int answers = 0;
  for (int index = 0; index < kClients; ++index) {
    // With a second server, the clients with odd numbers use it, so each server gets 16 of the 32
    // uses. A count kept in one server's memory, or read and written back in two steps, would lose
    // some.
    Cloud& client =
        second && index % 2 ? *clients.emplace_back(std::make_unique<RemoteCloud>("", second->Url())) : Connect();
    client.Send(CountUse(), {&client, [&](const BackendReply&) { ++answers; }});
  }
  WaitUntil([&] { return answers == kClients; });
  EXPECT_EQ(UsesCounted(), kClients);
}

TEST_P(CloudTest, CountsAGiftCodeOnlyWhileUnderItsLimitAndUnexpired) {
  ASSERT_EQ(AddGiftcode("twice", R"("limitUses": 2)"), 0);
  ASSERT_EQ(AddGiftcode("past", R"("expiryDate": 1000)"), 0);
  // A limit of 0 means no limit, and an expiry date of 0 means that the code does not expire.
  ASSERT_EQ(AddGiftcode("open", R"("limitUses": 0, "expiryDate": 0)"), 0);
  std::vector<std::pair<Cloud*, BackendRequest>> uses;
  for (int use = 0; use < 5; ++use) uses.emplace_back(&Connect(), CountUse("twice"));
  // All five are sent before any is answered, so checking the limit and counting the use must be
  // one step for exactly two to pass.
  EXPECT_EQ(std::ranges::count(AskAtOnce(uses), ReplyStatus::Ok), 2);
  EXPECT_EQ(UsesCounted("twice"), 2);

  // A code that can no longer be used is answered with `NameTaken`, and its counter stays as it
  // was.
  EXPECT_EQ(Ask(Connect(), CountUse("past")).status, ReplyStatus::NameTaken);
  EXPECT_EQ(UsesCounted("past"), 0);
  for (int use = 0; use < 3; ++use) EXPECT_TRUE(Ask(Connect(), CountUse("open")).IsOk());
  EXPECT_EQ(
      Ask(Connect(), {.operation = Increment, .path = {"giftcodes", "open"}, .value = 2, .field = "totalUses"}).status,
      ReplyStatus::Malformed);
  EXPECT_EQ(UsesCounted("open"), 3);
}

TEST_P(CloudTest, KeepsEveryEloChangeOfMatchesPlayedAtOnce) {
  Cloud& defender = SignUpAs("defender");
  const DocumentPath entry = {"arena", Season(), "ranking", IdOf(defender)};
  ASSERT_TRUE(Ask(defender, {Set, entry, Json::MakeObject({{"userId", IdOf(defender)}, {"elo", 1000}})}).IsOk());
  std::vector<std::pair<Cloud*, BackendRequest>> matches;
  // The matches are recorded one after another, because each change of Elo needs one to stand on.
  // Only the changes are sent at once.
  for (int attacker = 0; attacker < 8; ++attacker) {
    Cloud& client = SignUpAs(Format("attacker{0}", attacker));
    const DocumentPath records = {"arena", Season(), "ranking", IdOf(client), "records"};
    for (int match = 0; match < 3; ++match) {
      ASSERT_TRUE(Ask(client, {Add, records, Attack(IdOf(defender))}).IsOk());
      matches.emplace_back(&client, BackendRequest{Increment, entry, -4, "elo"});
    }
  }
  EXPECT_EQ(std::ranges::count(AskAtOnce(matches), ReplyStatus::Ok), 24);
  // 8 players with 3 matches each make 24 changes of -4, so 1000 - 96 = 904 must be left. A lost
  // update would leave more.
  EXPECT_EQ(Ask(defender, {Get, entry}).result["elo"], Json(1000 - 24 * 4));
}

TEST_P(CloudTest, MovesAnothersEloOnlyAsItsMatchesWentAndNoMoreOftenThanTheArenaHasBattlesADay) {
  Cloud &defender = SignUpAs("defender"), &attacker = SignUpAs("attacker");
  const DocumentPath entry = {"arena", Season(), "ranking", IdOf(defender)};
  const DocumentPath records = {"arena", Season(), "ranking", IdOf(attacker), "records"};
  ASSERT_TRUE(Ask(defender, {Set, entry, Json::MakeObject({{"userId", IdOf(defender)}, {"elo", 1000}})}).IsOk());
  const auto changeBy = [&](int change) { return Ask(attacker, {Increment, entry, change, "elo"}).status; };

  // A lost attack may only raise the defender's Elo, as a won one may only lower it.
  ASSERT_TRUE(Ask(attacker, {Add, records, Attack(IdOf(defender), false)}).IsOk());
  EXPECT_EQ(changeBy(-4), ReplyStatus::Forbidden) << "The attacker lost.";
  EXPECT_EQ(changeBy(6), ReplyStatus::Ok) << "The refused change left the match unspent.";
  EXPECT_EQ(changeBy(6), ReplyStatus::Forbidden) << "once";

  EXPECT_EQ(Ask(attacker, {Add, records, Attack(IdOf(attacker))}).status, ReplyStatus::Forbidden) << "oneself";
  // Starts from 1, because the lost match above already counts towards the day. The refused attack
  // on oneself does not.
  for (int match = 1; match < kArenaDailyMaxEntries; ++match)
    ASSERT_TRUE(Ask(attacker, {Add, records, Attack(IdOf(defender))}).IsOk()) << match;
  EXPECT_EQ(Ask(attacker, {Add, records, Attack(IdOf(defender))}).status, ReplyStatus::TooManyTries);
  // Only the one accepted change of 6 shows. The later attacks were recorded, but changed no Elo.
  EXPECT_EQ(Ask(defender, {Get, entry}).result["elo"], Json(1006));
}

TEST_P(CloudTest, SpendsEachMatchOnceAndCountsEveryBattleOfTheDayWhenSentAtOnce) {
  Cloud &defender = SignUpAs("defender"), &attacker = SignUpAs("attacker");
  const DocumentPath attacks = {"arena", Season(), "ranking", IdOf(attacker), "records"};
  const DocumentPath defences = {"arena", Season(), "ranking", IdOf(defender), "records"};
  // Few enough to leave part of the day's battles for the second half of the test.
  constexpr int kMatches = 2;
  for (int match = 0; match < kMatches; ++match)
    ASSERT_TRUE(Ask(attacker, {Add, attacks, Attack(IdOf(defender))}).IsOk());
  // The attacker's session on many connections, each of which sends its requests at once.
  std::vector<std::pair<Cloud*, BackendRequest>> defencesAtOnce, attacksAtOnce;
  for (int copy = 0; copy < 8; ++copy) {
    Cloud& same = Connect();
    // Every connection uses the same session, so what is spent must be tracked by account and not
    // by connection.
    same.BeginSession(*attacker.CurrentSession());
    for (int request = 0; request < 2; ++request)
      defencesAtOnce.emplace_back(&same, BackendRequest{Add, defences, Defence(IdOf(attacker))});
    for (int request = 0; request < 6; ++request)
      attacksAtOnce.emplace_back(&same, BackendRequest{Add, attacks, Attack(IdOf(defender))});
  }
  // The 16 defences go first, while only two attacks are recorded. Sent after the attacks below,
  // more of them would have a match to stand for.
  EXPECT_EQ(std::ranges::count(AskAtOnce(defencesAtOnce), ReplyStatus::Ok), kMatches) << "One defence for each match.";
  // 48 more attacks are sent, but the two from the start already count towards the day.
  EXPECT_EQ(std::ranges::count(AskAtOnce(attacksAtOnce), ReplyStatus::Ok), kArenaDailyMaxEntries - kMatches);
}

TEST_P(CloudTest, KeepsTheNumbersOfAnEntryWithinWhatTheGameAllows) {
  Cloud& player = SignUpAs("player");
  const std::string id = IdOf(player);
  const DocumentPath arena = {"arena", Season(), "ranking", id};
  const DocumentPath boss = {"world_boss", Season(kWorldBossSeasons), "league", id};
  const DocumentPath campaign = {"campaign_ranking", id};
  const auto entry = [&](const char* field, Json value) { return Json::MakeObject({{"userId", id}, {field, value}}); };
  const auto stage = [&](Json stageId) {
    return Json::MakeObject({{"userId", id}, {"stageId", stageId}, {"time", 90}});
  };
  using enum ReplyStatus;
  // A stage id is the map times 100 plus the stage in it. So 620 is stage 20 of map 6 and its
  // last, 621 goes past it, and 20 would lie in a map 0. The numbers of no whole value must be
  // refused, not rounded.
  const struct {
    const char* what;
    DocumentPath path;
    Json entry;
    ReplyStatus status;
  } kCases[] = {
      {"an Elo", arena, entry("elo", 975), Ok},
      {"the highest Elo", arena, entry("elo", kHighestArenaElo), Ok},
      {"an Elo beyond any season", arena, entry("elo", 2'147'483'647), Malformed},
      {"an Elo of no whole number", arena, entry("elo", 1e300), Malformed},
      {"a fraction of an Elo", arena, entry("elo", 975.5), Malformed},
      {"an Elo below nothing", arena, entry("elo", -1), Malformed},
      {"a score", boss, entry("score", 123'456), Ok},
      {"a score beyond what the game counts", boss, entry("score", 1e15), Malformed},
      {"a stage", campaign, stage(620), Ok},
      {"a stage of no map", campaign, stage(99'999), Malformed},
      {"a stage beyond its map's last", campaign, stage(621), Malformed},
      {"a stage before any map", campaign, stage(20), Malformed},
      {"a stage of no whole number", campaign, stage(620.5), Malformed},
  };
  for (const auto& [what, path, written, status] : kCases)
    EXPECT_EQ(ToString(Ask(player, {Set, path, written}).status), ToString(status)) << what;

  ASSERT_TRUE(Ask(player, {Set, arena, entry("elo", 10)}).IsOk());
  // The change is refused as a whole and not cut off at zero, so the Elo is still 10 afterwards.
  EXPECT_EQ(Ask(player, {Increment, arena, -kLargestEloChange, "elo"}).status, Malformed) << "below nothing";
  EXPECT_EQ(Ask(player, {Get, arena}).result["elo"], Json(10));
}

TEST_P(CloudTest, WritesEntriesOnlyIntoTheSeasonThatRuns) {
  Cloud &player = SignUpAs("player"), &attacker = SignUpAs("attacker");
  const std::string id = IdOf(player);
  const Json elo = Json::MakeObject({{"userId", id}, {"elo", 1000}});
  const Json score = Json::MakeObject({{"userId", id}, {"score", 100}});
  const auto arena = [&](const std::string& season) { return DocumentPath{"arena", season, "ranking", id}; };
  const auto boss = [&](const std::string& week) { return DocumentPath{"world_boss", week, "league", id}; };
  const auto attacks = [&](const std::string& season) {
    return DocumentPath{"arena", season, "ranking", IdOf(attacker), "records"};
  };
  using enum ReplyStatus;
  // An arena season lasts 14 days and a world boss's 7, so these offsets reach the next one, or go
  // two back. The refused attacks leave no match behind, so the change of Elo in the last step
  // rests on the one attack accepted just before it.
  const RequestStep kSteps[] = {
      {"an entry of the season", player, {Set, arena(Season()), elo}, Ok},
      {"an entry of a made-up season", player, {Set, arena("week"), elo}, Malformed},
      {"an entry of a season long over", player, {Set, arena(Season(kArenaSeasons, -28)), elo}, Malformed},
      {"an entry of the next season", player, {Set, arena(Season(kArenaSeasons, 14)), elo}, Malformed},
      {"a score of the week", player, {Set, boss(Season(kWorldBossSeasons)), score}, Ok},
      {"a score of a made-up week", player, {Set, boss("week"), score}, Malformed},
      {"a score of a week long over", player, {Set, boss(Season(kWorldBossSeasons, -14)), score}, Malformed},
      {"a score of next week", player, {Set, boss(Season(kWorldBossSeasons, 7)), score}, Malformed},
      {"an attack in a made-up season", attacker, {Add, attacks("week"), Attack(id)}, Malformed},
      {"an attack in the next season", attacker, {Add, attacks(Season(kArenaSeasons, 14)), Attack(id)}, Malformed},
      {"an attack in the season", attacker, {Add, attacks(Season()), Attack(id)}, Ok},
      {"its change of the defender's Elo", attacker, {Increment, arena(Season()), -4, "elo"}, Ok},
  };
  ExpectEachAnswered(kSteps);
  // Nothing may be stored under a season that was refused.
  EXPECT_TRUE(Ask(player, {Get, arena("week")}).result.IsNull());
}

TEST_P(CloudTest, KeepsOnlyTheBoundedFieldsThatTheGameReadsInARankingEntry) {
  Cloud& player = SignUpAs("player");
  const DocumentPath path = {"campaign_ranking", IdOf(player)};
  Json entry = Json::MakeObject({{"userId", IdOf(player)}, {"stageId", 620}, {"time", 90}});
  // A field that the ranking does not know is dropped and the write still succeeds, whereas a
  // known field that is too long, as below, has the whole entry refused.
  entry.Set("padding", std::string(50000, 'x'));
  ASSERT_TRUE(Ask(player, {Set, path, entry}).IsOk());
  EXPECT_EQ(Ask(player, {Get, path}).result.Find("padding"), nullptr);

  entry.Set("profile", Json::MakeObject({{"userName", std::string(50000, 'x')}}));
  EXPECT_EQ(Ask(player, {Set, path, entry}).status, ReplyStatus::TooLarge);
  EXPECT_EQ(Ask(player, {Set, {"users", IdOf(player)}, entry}).status, ReplyStatus::Ok) << "A save may be large.";
}

// The same fixture under a name of its own, so that its tests run only where there is a server
// process.
class RemoteCloudTest : public CloudTest {};

TEST_P(RemoteCloudTest, LosesNoAcknowledgedWriteWhenKilledUnderLoad) {
  ASSERT_EQ(AddGiftcode("welcome"), 0);
  Cloud& client = Connect();
  int acknowledged = 0;
  int busyLanes = 8;
  // Eight lanes run side by side, and each sends its next request when the last one is answered. A
  // failed answer ends its lane, so all of them end once the server is gone.
  std::function<void()> sendNext = [&] {
    client.Send(CountUse(), {&client, [&](const BackendReply& reply) {
                               if (!reply.IsOk()) return void(--busyLanes);
                               // Equality, so that the server is killed only once: answers already
                               // on their way can still raise the count past 60.
                               if (++acknowledged == 60) server->Kill();
                               sendNext();
                             }});
  };
  for (int lane = 0; lane < busyLanes; ++lane) sendNext();
  WaitUntil([&] { return busyLanes == 0; });

  // A new server on the same storage, which must find everything that the killed one had
  // acknowledged.
  server.emplace(storage);
  EXPECT_GE(acknowledged, 60);
  // Not an equality, since the server may have counted a use and been killed before its answer got
  // out.
  EXPECT_GE(UsesCounted(), acknowledged);
}

TEST_P(RemoteCloudTest, RefusesBadBodiesAndGoesOn) {
  // Broken or unexpected JSON gets 400. The 50,000 open brackets must not bring down the parser by
  // their depth. The last body is 4,194,305 bytes, one more than 4 MiB, and gets 413 for its size.
  const std::pair<std::string, int> kBodies[] = {
      {"", 400},
      {"{\"operation\":", 400},
      {R"({"operation":99})", 400},
      {R"({"operation":4,"path":"users"})", 400},
      {std::string(50000, '['), 400},
      {std::string((4 << 20) + 1, ' '), 413},
  };
  for (const auto& [body, expected] : kBodies) {
    std::optional<int> status;
    // Goes straight to the transport, because a `Cloud` client would send only well-formed
    // requests.
    Service<Http>().Send({.url = server->Url() + "/api", .method = "POST", .body = body},
                         {Owner::Forever(), [&](const HttpResponse& response) { status = response.status; }});
    WaitUntil([&] { return status.has_value(); });
    EXPECT_EQ(status, expected) << body.substr(0, 40);
  }
  // The server must still answer after all this. The code does not exist, but asking for it
  // succeeds.
  EXPECT_TRUE(Ask(Connect(), {Get, {"giftcodes", "none"}}).IsOk());
}

std::string NameOf(const testing::TestParamInfo<Hosting>& info) { return ToString(info.param); }

// With the first argument empty, the tests are named by suite and hosting alone, without a prefix.
INSTANTIATE_TEST_SUITE_P(, CloudTest, testing::ValuesIn(EnumValues<Hosting>()), NameOf);
INSTANTIATE_TEST_SUITE_P(, RemoteCloudTest, testing::Values(Hosting::ServerOnSqlite, Hosting::ServerOnPostgres),
                         NameOf);

// Runs on one hosting only, since it is the connection that is checked here and not the storage.
class SecureCloudTest : public CloudTest {};
INSTANTIATE_TEST_SUITE_P(, SecureCloudTest, testing::Values(Hosting::ServerOnSqlite), NameOf);

TEST_P(SecureCloudTest, SendsPasswordsOnlyOverTlsOrToThisMachine) {
  // Only asks whether a password may be sent, and sends nothing. Plain HTTP is accepted for the
  // names and addresses of the local machine, with or without a port and a path.
  for (const char* url : {"https://example.org", "http://localhost:8080", "http://127.0.0.1", "http://[::1]:1/game"}) {
    EXPECT_TRUE(RemoteCloud("", url).CanCarryPasswords()) << url;
  }
  for (const char* url : {"http://example.org", "http://localhost.example.org", "http://127.0.0.1@example.org"}) {
    RemoteCloud client("", url);
    // The client refuses by itself, yet the answer still has to come in a later frame, as `Ask`
    // expects.
    EXPECT_EQ(Ask(client, {.operation = SignIn, .accountName = "ann", .password = kPassword}).status,
              ReplyStatus::Forbidden)
        << url;
  }
}

TEST_P(SecureCloudTest, TalksTlsOnlyWithATrustedCertificate) {
  const std::string certificate = folder.Path() / "certificate.pem";
  const std::string key = folder.Path() / "key.pem";
  // Makes a self-signed certificate for 127.0.0.1. The address is given as an alternative name
  // too, since clients check the host against that.
  ASSERT_EQ(ChildProcess({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=127.0.0.1",
                          "-addext", "subjectAltName=IP:127.0.0.1", "-out", certificate, "-keyout", key})
                .End(0),
            0);
  Append(storage, std::vector<std::string>{"--certificate", certificate, "--key", key});
  // Replaces the fixture's server with one that speaks TLS on the same storage.
  server.emplace(storage);

  // No authority known to the client vouches for a self-signed certificate, so the connection must
  // fail and not fall back to plain HTTP.
  EXPECT_EQ(Ask(Connect(), {Get, {"giftcodes", "none"}}).status, ReplyStatus::Unreachable);
  // OpenSSL reads its list of authorities from the file named here. With the certificate in it, a
  // new client gets through to the same server.
  setenv("SSL_CERT_FILE", certificate.c_str(), 1);
  EXPECT_TRUE(Ask(Connect(), {Get, {"giftcodes", "none"}}).IsOk());
}

}  // namespace
}  // namespace qm
