#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Signal.h"
#include "platform/Service.h"
#include "platform/backend/Protocol.h"

namespace qm {

class Backend;
class Clock;
class CollectionCatalog;

/// The game's line to the back end, and who is signed in there. Reached with `Service<Cloud>()`.
class Cloud : public Object {
 public:
  /// Sends the request in the name of the current session. Answers exactly once, on the main thread and a later frame.
  void Send(BackendRequest request, Callback<BackendReply> onReply = {});

  /// It survives a restart, and ends by itself if the back end no longer knows it.
  const std::optional<Session>& CurrentSession() const { return session; }
  void BeginSession(Session begun);
  void SignOut();
  /// False where others could read a password on its way.
  virtual bool CanCarryPasswords() const { return true; }

 protected:
  /// A stored session is used only with the `address` that it came from.
  Cloud(const std::filesystem::path& dataFolder, std::string address);

  /// On a later frame, as every answer comes.
  static void AnswerLater(Callback<BackendReply> onReply, BackendReply reply);

 private:
  virtual void Transmit(std::string requestText, Callback<BackendReply> onReply) = 0;
  void SetSession(std::optional<Session> next);

  std::filesystem::path sessionFile;
  std::string address;
  std::optional<Session> session;
};

/// The back end inside the game, on a file in the data folder.
class EmbeddedCloud final : public Cloud {
 public:
  /// `collections` and `clock` outlive the cloud. The clock is the game's, which stands for the server's offline.
  EmbeddedCloud(std::filesystem::path dataFolder, const CollectionCatalog& collections, const Clock& clock);
  ~EmbeddedCloud() override;

  /// Opens the database on first use.
  Backend& GetBackend();

 private:
  void Transmit(std::string requestText, Callback<BackendReply> onReply) override;

  std::filesystem::path dataFolder;
  const CollectionCatalog& collections;
  const Clock& clock;
  std::unique_ptr<Backend> backend;
};

/// A `quillmoor-server`, over HTTP.
class RemoteCloud final : public Cloud {
 public:
  RemoteCloud(const std::filesystem::path& dataFolder, const std::string& url) : Cloud(dataFolder, url), url(url) {}

  /// Over TLS, or to this machine.
  bool CanCarryPasswords() const override;

 private:
  void Transmit(std::string requestText, Callback<BackendReply> onReply) override;

  std::string url;
};

}  // namespace qm
