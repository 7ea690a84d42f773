/*
 * Keeps the player's session and carries requests to the back end. Send adds the session's token
 * and leaves the transport to Transmit, which RemoteCloud implements here as an HTTP POST. Replies
 * come back through Send's own callback, which may end the session before the caller hears of it.
 * Each change of session goes through SetSession, so that memory and file stay in step.
 */
#include "platform/Cloud.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>

#include "engine/scene/World.h"
#include "platform/Http.h"
#include "platform/LocalUrl.h"
#include "platform/PrivateFiles.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

struct StoredSession {
  std::string address;
  Session session;
  FIELDS(address, session)
};

/// The token is as good as the password, so nobody else may read the file even for a moment.
void WritePrivately(const fs::path& path, const std::string& text) {
  if (!WritePrivateFile(path, text)) fmt::print(stderr, "The sign-in cannot be stored in {}.\n", path.string());
}

}  // namespace

Cloud::Cloud(const fs::path& dataFolder, std::string backendAddress)
    : sessionFile(dataFolder.empty() ? fs::path() : dataFolder / "session.json"), address(std::move(backendAddress)) {
  // A missing file reads as empty text and leaves the player signed out. The address must match,
  // so that one server's token is not sent to another.
  std::ifstream file(sessionFile);
  const auto stored = TryFromJsonText<StoredSession>(std::string(std::istreambuf_iterator<char>(file), {}));
  if (stored && stored->address == address && !stored->session.token.empty()) session = stored->session;
}

void Cloud::Send(BackendRequest request, Callback<BackendReply> onReply) {
  const bool hasPassword = !request.password.empty();
  // Refused before anything is transmitted, yet answered on a later frame like other requests.
  if (hasPassword && !CanCarryPasswords())
    return AnswerLater(onReply, {ReplyStatus::Forbidden, "The line is not encrypted."});
  if (session && !hasPassword) request.token = session->token;
  // The token is remembered because the session may change while the request is under way: a late
  // NotSignedIn for an old token must not end a newer session.
  const auto receive = [this, onReply, token = request.token](const BackendReply& reply) {
    if (reply.status == ReplyStatus::NotSignedIn && session && session->token == token) SetSession(std::nullopt);
    onReply(reply);
  };
  Transmit(RequestText(request), {this, receive});
}

void Cloud::AnswerLater(Callback<BackendReply> onReply, BackendReply reply) {
  World::Post({onReply.GetOwner(), [onReply, reply = std::move(reply)] { onReply(reply); }});
}

void Cloud::BeginSession(Session begun) { SetSession(std::move(begun)); }

void Cloud::SignOut() {
  if (!session) return;
  // Sent first, as Send takes the token from the session that the next line drops.
  Send({.operation = Operation::SignOut});
  SetSession(std::nullopt);
}

void Cloud::SetSession(std::optional<Session> next) {
  session = std::move(next);
  // Without a data folder the session lives in memory only.
  if (sessionFile.empty()) return;
  // Signing out overwrites the file with empty text, so the token does not stay on disk.
  WritePrivately(sessionFile, session ? ToJson(StoredSession{address, *session}).Dump() : "");
}

bool RemoteCloud::CanCarryPasswords() const { return url.starts_with("https://") || IsLocalHttpUrl(url); }

void RemoteCloud::Transmit(std::string requestText, Callback<BackendReply> onReply) {
  const auto readReply = [onReply](const HttpResponse& response) {
    // What does not read as JSON came from something else on the way, whatever its status says.
    const std::optional<Json> result = Json::TryParse(response.body);
    // The HTTP status becomes the ReplyStatus unchanged, so the numbers of that enum have to agree
    // with what the server sends.
    onReply(result ? BackendReply{static_cast<ReplyStatus>(response.status), *result} : BackendReply());
  };
  Service<Http>().Send({.url = url + "/api",
                        .method = "POST",
                        .headers = {{"Content-Type", "application/json"}},
                        .body = std::move(requestText)},
                       {onReply.GetOwner(), readReply});
}

}  // namespace qm
