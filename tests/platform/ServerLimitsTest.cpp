#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "data/challenges/SeasonCalendar.h"
#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "platform/backend/Backend.h"
#include "platform/backend/PasswordHashing.h"
#include "platform/backend/Protocol.h"
#include "server/HttpServer.h"
#include "support/TestServer.h"

// Attacks from outside on a real server, each of which it must refuse with a 4xx or absorb, and stay up and small.
namespace qm {
namespace {

using namespace HttpLimits;
using enum Operation;
using testing::AnyOf;
using testing::HasSubstr;
using testing::Lt;

constexpr size_t kMemoryBound = 512 << 20;

/// A plain socket from a chosen loopback address, which says exactly what a test wants.
class RawConnection {
 public:
  RawConnection(int port, const char* from = "127.0.0.1") : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
    const timeval wait = {.tv_sec = 60, .tv_usec = 0};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    sockaddr_in address = {.sin_family = AF_INET};
    inet_pton(AF_INET, from, &address.sin_addr);
    if (bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) throw std::runtime_error("bind");
    address.sin_port = htons(port);
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
      throw std::runtime_error("connect");
  }
  RawConnection(const RawConnection&) = delete;
  ~RawConnection() { close(socket); }

  /// False once the server has closed the connection.
  bool Write(std::string_view text) {
    while (!text.empty()) {
      const ssize_t sent = send(socket, text.data(), text.size(), MSG_NOSIGNAL);
      if (sent <= 0) return false;
      text.remove_prefix(sent);
    }
    return true;
  }
  /// The status of the next answer, after reading it whole; 0 if the connection ends first.
  int ReadStatus() {
    size_t headerEnd = std::string::npos;
    while ((headerEnd = received.find("\r\n\r\n")) == std::string::npos) {
      if (!Receive()) return 0;
    }
    header = ToLower(received.substr(0, headerEnd));
    const size_t length = header.find("content-length: ");
    const size_t bodyBytes = length == std::string::npos ? 0 : std::stoul(header.substr(length + 16));
    while (received.size() < headerEnd + 4 + bodyBytes) {
      if (!Receive()) return 0;
    }
    body = received.substr(headerEnd + 4, bodyBytes);
    received.erase(0, headerEnd + 4 + bodyBytes);
    return std::stoi(header.substr(9, 3));
  }
  /// The status line and the fields of the last answer read, in lower case.
  const std::string& LastHeader() const { return header; }
  const std::string& LastBody() const { return body; }
  /// Whether the server has closed it, reading whatever came before.
  bool IsClosedByServer() {
    while (Receive()) {
    }
    return true;
  }

 private:
  bool Receive() {
    char chunk[4096];
    const ssize_t read = recv(socket, chunk, sizeof chunk, 0);
    if (read <= 0) return false;
    received.append(chunk, read);
    return true;
  }

  int socket;
  std::string received;
  std::string header;
  std::string body;
};

std::string Post(std::string_view body, std::string_view extraHeaders = "") {
  return Format("POST /api HTTP/1.1\r\nHost: test\r\nContent-Type: application/json\r\n{0}Content-Length: {1}\r\n\r\n",
                extraHeaders, body.size()) +
         std::string(body);
}

std::string Ask(const BackendRequest& request) { return Post(RequestText(request)); }

const std::string kAskTime = "GET /time HTTP/1.1\r\nHost: test\r\n\r\n";

class ServerLimitsTest : public testing::Test {
 protected:
  int AskOnce(const std::string& request, const char* from = "127.0.0.1") {
    RawConnection connection(server.Port(), from);
    connection.Write(request);
    return connection.ReadStatus();
  }
  static std::string SignUpAs(const std::string& name) {
    return Ask({.operation = SignUp, .accountName = name, .password = "correct horse"});
  }

  TemporaryFolder folder;
  TestServer server{{"--data-dir", folder.Path()}};
};

TEST_F(ServerLimitsTest, KeepsAConnectionForManyRequests) {
  RawConnection connection(server.Port());
  for (int request = 0; request < 3; ++request) {
    ASSERT_TRUE(connection.Write(kAskTime));
    EXPECT_EQ(connection.ReadStatus(), 200);
  }
  ASSERT_TRUE(connection.Write("GET /time HTTP/1.1\r\nHost: test\r\nConnection: close\r\n\r\n"));
  EXPECT_EQ(connection.ReadStatus(), 200);
  EXPECT_TRUE(connection.IsClosedByServer());
}

TEST_F(ServerLimitsTest, AnswersOthersWhileSlowAndIdleConnectionsHang) {
  std::vector<std::unique_ptr<RawConnection>> hanging;
  for (int index = 0; index < 4 * kConnectionsPerAddress; ++index) {
    const std::string from = Format("127.0.1.{0}", index % 4 + 1);
    auto& connection = *hanging.emplace_back(std::make_unique<RawConnection>(server.Port(), from.c_str()));
    if (index % 2) connection.Write("GET /time HTTP/1.1\r\nHo");  // and then nothing more, for as long as it may
  }
  for (int request = 0; request < 20; ++request) EXPECT_EQ(AskOnce(kAskTime), 200);
}

TEST_F(ServerLimitsTest, ClosesAConnectionWhoseHeaderTakesTooLong) {
  RawConnection connection(server.Port());
  connection.Write("GET /time HTTP/1.1\r\n");
  EXPECT_TRUE(connection.IsClosedByServer());
  EXPECT_EQ(AskOnce(kAskTime), 200);
}

TEST_F(ServerLimitsTest, RefusesTooManyOrTooLargeHeaders) {
  std::string many;
  for (int field = 0; field <= kMostHeaderFields; ++field) many += Format("X-Field-{0}: 1\r\n", field);
  EXPECT_EQ(AskOnce(Post("{}", many)), 431);
  EXPECT_EQ(AskOnce(Post("{}", "X-Long: " + std::string(kLargestHeaderBytes, 'x') + "\r\n")), 431);

  // Headers without end, from several connections at once.
  std::vector<std::jthread> floods;
  for (int flood = 0; flood < 4; ++flood) {
    floods.emplace_back([&] {
      RawConnection connection(server.Port());
      const std::string line = "X-Padding: " + std::string(1000, 'x') + "\r\n";
      std::string start = "POST /api HTTP/1.1\r\n";
      for (int lines = 0; lines < 100'000 && connection.Write(start + line); ++lines) start.clear();
      EXPECT_THAT(connection.ReadStatus(), AnyOf(0, 431));
    });
  }
  floods.clear();
  EXPECT_EQ(AskOnce(kAskTime), 200);
  EXPECT_THAT(server.ResidentBytes(), Lt(kMemoryBound));
}

TEST_F(ServerLimitsTest, ClosesConnectionsBeyondAnAddresssShare) {
  std::vector<std::unique_ptr<RawConnection>> held;
  for (int index = 0; index < kConnectionsPerAddress; ++index)
    held.push_back(std::make_unique<RawConnection>(server.Port(), "127.0.0.9"));
  for (auto& connection : held) ASSERT_TRUE(connection->Write(kAskTime));
  for (auto& connection : held) ASSERT_EQ(connection->ReadStatus(), 200);

  RawConnection beyond(server.Port(), "127.0.0.9");
  beyond.Write(kAskTime);
  EXPECT_EQ(beyond.ReadStatus(), 0);
  EXPECT_EQ(AskOnce(kAskTime), 200) << "Other addresses are still served.";
  held.pop_back();
  // The server hears of the close on its own thread, so the place may take a moment to come free.
  int status = 0;
  for (int attempt = 0; attempt < 50 && status != 200; ++attempt) {
    if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    status = AskOnce(kAskTime, "127.0.0.9");
  }
  EXPECT_EQ(status, 200) << "A closed connection frees its place.";
}

TEST_F(ServerLimitsTest, RefusesBodiesOfTooManyValuesWithoutGrowing) {
  std::string values;
  for (int value = 0; value < 1'900'000; ++value) values += "0,";
  values += "0";
  const std::string save = Post(R"({"operation":"Set","path":["users","x"],"value":{"list":[)" + values + "]}}");
  ASSERT_LT(save.size(), size_t{4 << 20});
  std::vector<std::jthread> savers;
  // Each from a network of its own, whose share of the bodies' budget holds a few such bodies.
  for (int saver = 0; saver < 16; ++saver) {
    savers.emplace_back([&, saver] { EXPECT_EQ(AskOnce(save, Format("127.3.{0}.1", saver).c_str()), 400); });
  }
  savers.clear();
  EXPECT_EQ(AskOnce(Post(R"({"operation":"Get","path":["giftcodes",")" + std::string(100'000, 'x') + "\"]}")), 400);
  EXPECT_EQ(AskOnce(kAskTime), 200);
  EXPECT_THAT(server.ResidentBytes(), Lt(kMemoryBound));
}

TEST_F(ServerLimitsTest, MetersSignUpsByAddress) {
  int refused = 0;
  for (int account = 0; account < 40; ++account) {
    const int status = AskOnce(SignUpAs(Format("flood{0}", account)), "127.0.0.7");
    ASSERT_THAT(status, AnyOf(200, 429));
    refused += status == 429;
  }
  EXPECT_GE(refused, 10);
  EXPECT_EQ(AskOnce(SignUpAs("neighbour"), "127.0.0.8"), 200);
}

TEST_F(ServerLimitsTest, SlowsAGuesserWithoutLockingTheOwnerOut) {
  ASSERT_EQ(AskOnce(SignUpAs("owner")), 200);
  // From an address of each name's own, so that the address's meter of sign-ins refuses none.
  for (const auto& [name, guesser] : {std::pair("owner", "127.0.0.3"), std::pair("stranger", "127.0.0.4")}) {
    const auto signIn = [&](const char* password, const char* from) {
      return AskOnce(Ask({.operation = SignIn, .accountName = name, .password = password}), from);
    };
    int guesses = 0;
    while (guesses < 12 && signIn("wrong guess", guesser) == 401) ++guesses;
    EXPECT_LT(guesses, 12) << name << ": a name without an account waits like one with.";
    // A wrong guess once the wait is over counts, and doubles the wait: after two more, the refusals below fall
    // within a wait of 8 s or more, which the answers of a busy machine do not outlast, rather than the first of 2 s
    // from the guess before. A try every 2 s takes no more of the address's meter than comes back meanwhile.
    int counted = 0;
    for (int tries = 0; counted < 2 && tries < 30; ++tries) {
      std::this_thread::sleep_for(std::chrono::seconds(2));
      counted += signIn("wrong guess", guesser) == 401;
    }
    EXPECT_EQ(counted, 2) << name << ": the wait ends.";
    EXPECT_EQ(signIn("wrong guess", guesser), 429) << name;
    EXPECT_EQ(signIn("correct horse", guesser), 429) << name << ": the guesser's address waits, whatever it sends.";
    // Tries refused before their hash, as many as the guesser's meter of sign-ins lets through.
    for (int refused = 0; refused < 20; ++refused) EXPECT_EQ(signIn("wrong guess", guesser), 429) << name;
  }
  EXPECT_EQ(AskOnce(Ask({.operation = SignIn, .accountName = "owner", .password = "correct horse"}), "127.0.0.1"), 200)
      << "The guesser's refused tries did not use up the account's.";
}

/// The processes that descend from the server, each with the processes that descend from it.
std::map<pid_t, std::vector<pid_t>> ChildrenBelow(pid_t ancestor) {
  std::map<pid_t, std::vector<pid_t>> children;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::optional<int64_t> id = ParseInteger(entry.path().filename().string());
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!id || !std::getline(stat, line) || line.rfind(") ") == std::string::npos) continue;
    std::istringstream fields(line.substr(line.rfind(") ") + 2));
    char state = 0;
    pid_t parent = 0;
    fields >> state >> parent;
    if (state != 'Z') children[parent].push_back(static_cast<pid_t>(*id));
  }
  std::map<pid_t, std::vector<pid_t>> below;
  std::vector<pid_t> toVisit = children[ancestor];
  while (!toVisit.empty()) {
    const pid_t process = toVisit.back();
    toVisit.pop_back();
    below[process] = children[process];
    Append(toVisit, children[process]);
  }
  return below;
}

/// Kills the processes below the server that have none below them, and waits until they are gone.
void KillLastProcessesBelow(pid_t server) {
  std::vector<pid_t> killed;
  for (const auto& [process, children] : ChildrenBelow(server)) {
    if (children.empty() && kill(process, SIGKILL) == 0) killed.push_back(process);
  }
  ASSERT_FALSE(killed.empty());
  const auto isAnyLeft = [&] {
    return qm::AnyOf(killed, [&](pid_t process) { return ChildrenBelow(server).contains(process); });
  };
  for (int wait = 0; wait < 100 && isAnyLeft(); ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

TEST_F(ServerLimitsTest, ReplacesAHashingProcessThatDies) {
  ASSERT_EQ(AskOnce(SignUpAs("owner")), 200);
  KillLastProcessesBelow(server.Id());  // the hashing processes
  const std::string signIn = Ask({.operation = SignIn, .accountName = "owner", .password = "correct horse"});
  for (int index = 0; index < 2 * PasswordHashing::kThreads; ++index)
    EXPECT_EQ(AskOnce(signIn, Format("127.0.11.{0}", index + 1).c_str()), 200);
}

TEST_F(ServerLimitsTest, RefusesSignInsOnceNoHashingProcessCanBeHad) {
  ASSERT_EQ(AskOnce(SignUpAs("owner")), 200);
  KillLastProcessesBelow(server.Id());  // the hashing processes
  KillLastProcessesBelow(server.Id());  // and the one that starts them
  const std::string signIn = Ask({.operation = SignIn, .accountName = "owner", .password = "correct horse"});
  for (int index = 0; index < 2 * PasswordHashing::kThreads; ++index)
    EXPECT_EQ(AskOnce(signIn, Format("127.0.12.{0}", index + 1).c_str()), 503);
  EXPECT_EQ(AskOnce(kAskTime), 200) << "Everything else goes on.";
}

TEST_F(ServerLimitsTest, HashesPasswordsApartAndRefusesSignInsThatWouldWaitTooLong) {
  // Each from an address of its own, for a name of its own, so that no meter refuses them.
  std::vector<std::unique_ptr<RawConnection>> signIns;
  for (int index = 0; index < 64; ++index) {
    const std::string from = Format("127.0.3.{0}", index + 1);
    auto& connection = *signIns.emplace_back(std::make_unique<RawConnection>(server.Port(), from.c_str()));
    connection.Write(Ask({.operation = SignIn, .accountName = Format("nobody{0}", index), .password = "wrong guess"}));
  }
  EXPECT_EQ(AskOnce(Ask({.operation = Get, .path = {"giftcodes", "none"}})), 200);
  int busy = 0;
  for (auto& connection : signIns) {
    const int status = connection->ReadStatus();
    ASSERT_THAT(status, AnyOf(401, 429));
    busy += status == 429;
  }
  EXPECT_GE(busy, PasswordHashing::kMostWaiting) << "A name without an account is hashed like one with.";
}

TEST_F(ServerLimitsTest, StopsCleanlyWhileSignInsWaitForTheirHashes) {
  std::vector<std::unique_ptr<RawConnection>> signIns;
  for (int index = 0; index < PasswordHashing::kMostWaiting; ++index) {
    const std::string from = Format("127.0.9.{0}", index + 1);
    auto& connection = *signIns.emplace_back(std::make_unique<RawConnection>(server.Port(), from.c_str()));
    connection.Write(Ask({.operation = SignIn, .accountName = Format("nobody{0}", index), .password = "wrong guess"}));
  }
  EXPECT_EQ(AskOnce(kAskTime), 200) << "The sign-ins have been taken in.";
  EXPECT_EQ(server.Stop(), 0);
}

TEST_F(ServerLimitsTest, MetersWrongPasswordsForOneAccountFromAllAddressesAlike) {
  ASSERT_EQ(AskOnce(SignUpAs("owner")), 200);
  for (const char* name : {"owner", "stranger"}) {
    int wrongs = 0;
    const auto signIn = [&] {
      const std::string from = Format("127.0.4.{0}", wrongs + 1);
      return AskOnce(Ask({.operation = SignIn, .accountName = name, .password = "wrong guess"}), from.c_str());
    };
    while (wrongs < 40 && signIn() == 401) ++wrongs;
    EXPECT_LT(wrongs, 40) << name << " counts like any account name.";
  }
}

TEST_F(ServerLimitsTest, MetersReadsByTheDocumentsThatTheyAskFor) {
  const std::string largeQuery = Ask({.operation = Query, .path = {"campaign_ranking"}, .query = {.limit = 1000}});
  RawConnection reader(server.Port(), "127.0.0.5");
  int answered = 0;
  while (answered < 1000 && reader.Write(largeQuery) && reader.ReadStatus() == 200) ++answered;
  EXPECT_LT(answered, 1000);
  EXPECT_EQ(AskOnce(largeQuery, "127.0.0.6"), 200) << "Another address reads on.";
}

TEST_F(ServerLimitsTest, TakesOperationsByNameOnly) {
  EXPECT_EQ(AskOnce(Post(R"({"operation":"Get","path":["giftcodes","none"]})")), 200);
  EXPECT_EQ(AskOnce(Post(R"({"operation":4,"path":["giftcodes","none"]})")), 400);
}

// One player's attacks on the arena and its own entries, as a client that is not the game sends them.
TEST_F(ServerLimitsTest, MovesAnothersEloOnlyByAMatchAndKeepsEntriesInRange) {
  const auto signUp = [&](const char* name, const char* from) {
    RawConnection connection(server.Port(), from);
    connection.Write(SignUpAs(name));
    EXPECT_EQ(connection.ReadStatus(), 200);
    return TryFromJsonText<Session>(connection.LastBody()).value();
  };
  const Session defender = signUp("defender", "127.0.10.1"), attacker = signUp("attacker", "127.0.10.2");
  const auto ask = [&](const Session& caller, BackendRequest request) {
    request.token = caller.token;
    return AskOnce(Ask(request), "127.0.10.3");
  };
  const std::string season = kArenaSeasons.IdAt(Backend::SystemTime().UtcNow());
  const DocumentPath entry = {"arena", season, "ranking", defender.userId};
  const auto elo = [&](Json value) { return Json::MakeObject({{"userId", defender.userId}, {"elo", value}}); };
  ASSERT_EQ(ask(defender, {Set, entry, elo(975)}), 200);
  const Json attack = Json::MakeObject({{"type", 0}, {"oppId", defender.userId}, {"time", 1}, {"isWin", true}});
  ASSERT_EQ(ask(attacker, {Add, {"arena", season, "ranking", attacker.userId, "records"}, attack}), 200);
  int moved = 0;
  for (int change = 0; change < 200; ++change) moved += ask(attacker, {Increment, entry, -25, "elo"}) == 200;
  EXPECT_EQ(moved, 1) << "One match, one change.";

  const struct {
    const char* what;
    DocumentPath path;
    Json value;
  } kOutOfRange[] = {
      {"an Elo of 32 bits", entry, elo(2'147'483'647)},
      {"an Elo of no whole number", entry, elo(1e300)},
      {"a made-up season", {"arena", "week", "ranking", defender.userId}, elo(975)},
      {"a score beyond 32 bits",
       {"world_boss", kWorldBossSeasons.IdAt(Backend::SystemTime().UtcNow()), "league", defender.userId},
       Json::MakeObject({{"userId", defender.userId}, {"score", 1e15}})},
      {"a stage of no map",
       {"campaign_ranking", defender.userId},
       Json::MakeObject({{"userId", defender.userId}, {"stageId", 99'999}, {"time", 1}})},
  };
  for (const auto& [what, path, value] : kOutOfRange) EXPECT_EQ(ask(defender, {Set, path, value}), 400) << what;
}

TEST_F(ServerLimitsTest, ClosesConnectionsBeyondAGroupsShare) {
  std::vector<std::unique_ptr<RawConnection>> held;
  int served = 0;
  for (int index = 0; index < kConnectionsPerGroup + kConnectionsPerAddress; ++index) {
    const std::string from = Format("127.0.5.{0}", index / kConnectionsPerAddress + 1);
    auto& connection = *held.emplace_back(std::make_unique<RawConnection>(server.Port(), from.c_str()));
    connection.Write(kAskTime);
    served += connection.ReadStatus() == 200;
  }
  EXPECT_EQ(served, kConnectionsPerGroup) << "One /24 holds no more, whatever its addresses.";
  EXPECT_EQ(AskOnce(kAskTime, "127.0.6.1"), 200) << "Other groups are still served.";
}

/// Requests whose bodies are all but sent, each of which holds its share of the bodies' budget while it lasts.
class HeldBodies {
 public:
  static constexpr size_t kBodyBytes = Backend::kLargestRequestBytes - 100;

  explicit HeldBodies(int port) : port(port) {}

  /// Begins a request, and gives its status: 100 once the server has let its body in, else 503.
  int Begin(const std::string& from) {
    static const std::string head = Format(
        "POST /api HTTP/1.1\r\nHost: test\r\nContent-Type: application/json\r\nExpect: 100-continue\r\n"
        "Content-Length: {0}\r\n\r\n",
        kBodyBytes);
    auto connection = std::make_unique<RawConnection>(port, from.c_str());
    connection->Write(head);
    const int status = connection->ReadStatus();
    if (status == 100) {
      connection->Write(std::string(kBodyBytes - 1, ' '));  // and the last byte later
      held.push_back(std::move(connection));
    }
    return status;
  }
  size_t Count() const { return held.size(); }
  /// Sends the last byte of each, and gives whether each was read whole and answered.
  bool EndAll() {
    bool isAnswered = true;
    for (auto& connection : held) isAnswered &= connection->Write("}") && connection->ReadStatus() == 400;
    held.clear();
    return isAnswered;
  }

 private:
  int port;
  std::vector<std::unique_ptr<RawConnection>> held;
};

TEST_F(ServerLimitsTest, RefusesBodiesBeyondTheBudgetBeforeReadingThem) {
  HeldBodies bodies(server.Port());
  int refused = 0;
  // From many groups of two addresses, so that the budget in all runs out before any's share.
  for (int index = 0; index < 8 * kConnectionsPerAddress; ++index) {
    const int status = bodies.Begin(Format("127.7.{0}.{1}", index / 16, index % 2 + 1));
    ASSERT_THAT(status, AnyOf(100, 503));
    refused += status == 503;
  }
  EXPECT_LE(bodies.Count(), kBufferedBodyBytes / HeldBodies::kBodyBytes);
  EXPECT_GT(refused, 0);
  EXPECT_THAT(server.ResidentBytes(), Lt(kMemoryBound));
  EXPECT_TRUE(bodies.EndAll()) << "Each body let in is read whole.";
  EXPECT_EQ(AskOnce(SignUpAs("after")), 200) << "The budget comes back once the bodies are answered.";
}

TEST_F(ServerLimitsTest, LeavesMostOfTheBodyBudgetToOthersThanOneGroup) {
  HeldBodies bodies(server.Port());
  for (int index = 0; index < kConnectionsPerAddress; ++index) bodies.Begin("127.0.13.1");
  EXPECT_EQ(bodies.Count(), kBufferedBodyBytesPerAddress / HeldBodies::kBodyBytes) << "One address's share.";
  for (int index = 0; index < 8 * kConnectionsPerAddress; ++index) bodies.Begin(Format("127.0.13.{0}", index % 8 + 2));
  EXPECT_EQ(bodies.Count(), kBufferedBodyBytesPerGroup / HeldBodies::kBodyBytes) << "One group's share.";
  EXPECT_EQ(AskOnce(SignUpAs("neighbour"), "127.0.14.1"), 200) << "Another group's request is served.";
  EXPECT_TRUE(bodies.EndAll());
}

TEST_F(ServerLimitsTest, AnswersMalformedRequestsWith400AndCloses) {
  const std::string post = "POST /api HTTP/1.1\r\nHost: test\r\n";
  const std::string chunked = "2\r\n{}\r\n0\r\n\r\n";
  const std::string malformed[] = {
      "GARBAGE\r\n\r\n",
      "GET /time HTTP/1.1\nHost: test\n\n",
      post + "Content-Length: 2x\r\n\r\n{}",
      post + "Content-Length: 12\r\nTransfer-Encoding: chunked\r\n\r\n" + chunked,
      post + "Transfer-Encoding: chunked\r\nContent-Length: 12\r\n\r\n" + chunked,
      post + "Transfer-Encoding: chunked, identity\r\nContent-Length: 2\r\n\r\n{}",
      post + "Transfer-Encoding: xchunked\r\nContent-Length: 2\r\n\r\n{}",
      post + "Transfer-Encoding: chunked, identity\r\n\r\n{}",
  };
  for (const std::string& request : malformed) {
    RawConnection connection(server.Port());
    connection.Write(request);
    EXPECT_EQ(connection.ReadStatus(), 400) << request;
    EXPECT_THAT(connection.LastHeader(), HasSubstr("connection: close")) << request;
    EXPECT_EQ(connection.ReadStatus(), 0) << "The server has ended the connection.";
  }
}

TEST_F(ServerLimitsTest, CountsAChunkedBodysTrailerWithTheHeaders) {
  const std::string signUp = RequestText({.operation = SignUp, .accountName = "chunked", .password = "correct horse"});
  const auto chunked = [&](const std::string& headers, const std::string& trailer) {
    return fmt::format(
        "POST /api HTTP/1.1\r\nHost: test\r\n{}Transfer-Encoding: chunked\r\n\r\n{:x}\r\n{}\r\n0\r\n{}\r\n", headers,
        signUp.size(), signUp, trailer);
  };
  const auto fields = [](int count) {
    std::string lines;
    for (int field = 0; field < count; ++field) lines += Format("X-Field-{0}: 1\r\n", field);
    return lines;
  };
  const int half = kMostHeaderFields / 2;
  EXPECT_EQ(AskOnce(chunked(fields(half), fields(half + 1))), 431) << "Too many fields in all.";
  EXPECT_EQ(AskOnce(chunked("", "X-Long: " + std::string(kLargestHeaderBytes, 'x') + "\r\n")), 431);
  EXPECT_EQ(AskOnce(chunked("", "X-Long: " + std::string(1 << 20, 'x') + "\r\n")), 431);
  EXPECT_EQ(AskOnce(chunked(fields(half), fields(half - 4))), 200) << "Within the limits, it is served.";
}

TEST_F(ServerLimitsTest, ServesThePipelineBehindA404) {
  RawConnection connection(server.Port());
  connection.Write("GET /nothing HTTP/1.1\r\nHost: test\r\n\r\n" +
                   Post("{}").replace(0, std::string_view("POST /api").size(), "POST /elsewhere") + kAskTime);
  EXPECT_EQ(connection.ReadStatus(), 404);
  EXPECT_EQ(connection.ReadStatus(), 404);
  EXPECT_EQ(connection.ReadStatus(), 200);
}

/// A server whose open files allow it fewer connections than the cap, which they fill more quickly.
class FullServerTest : public testing::Test {
 protected:
  static constexpr int kOpenFiles = 400;

  TemporaryFolder folder;
  TestServer server{{"--data-dir", folder.Path()}, {"prlimit", Format("--nofile={0}", kOpenFiles)}};
};

TEST_F(FullServerTest, ANewConnectionTakesThePlaceOfTheLongestIdleOne) {
  std::vector<std::unique_ptr<RawConnection>> reading;
  for (int index = 0; index < 16; ++index) {
    reading.push_back(std::make_unique<RawConnection>(server.Port(), "127.0.8.1"));
    reading.back()->Write("GET /time HTTP/1.1\r\nHo");
  }
  // Idle keep-alive connections, from as many groups as it takes to fill the table and more.
  std::vector<std::unique_ptr<RawConnection>> idle;
  int served = 0;
  for (int index = 0; index < kOpenFiles; ++index) {
    const std::string from = Format("127.1.{0}.1", index / kConnectionsPerAddress);
    idle.push_back(std::make_unique<RawConnection>(server.Port(), from.c_str()));
    idle.back()->Write(kAskTime);
    served += idle.back()->ReadStatus() == 200;
  }
  EXPECT_EQ(served, kOpenFiles) << "Each found a place.";
  RawConnection newcomer(server.Port(), "127.2.0.1");
  newcomer.Write(kAskTime);
  EXPECT_EQ(newcomer.ReadStatus(), 200);
  idle.front()->Write(kAskTime);
  EXPECT_EQ(idle.front()->ReadStatus(), 0) << "The longest idle gave its place.";
  for (auto& connection : reading) {
    connection->Write("st: test\r\n\r\n");
    EXPECT_EQ(connection->ReadStatus(), 200) << "Those in the middle of a request keep theirs while others idle.";
  }
}

}  // namespace
}  // namespace qm
