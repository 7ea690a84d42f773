#pragma once

#include <sys/types.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/PasswordHasher.h"

namespace qm {

/// Hashes passwords in processes of their own. A hash maps and unmaps its 64 MiB, which in the server's own process
/// holds up every thread that touches memory meanwhile; apart, it holds up none. They run at the server's priority:
/// below it, a machine busy with other work gave a hash so little of a core that a sign-in was answered only after
/// the game had given up on it.
///
/// The hashing processes are started by one process that does nothing else, made before the server has threads: a
/// process forked from the threaded server could find a lock held by a thread that it does not have. So a hashing
/// process that dies is replaced, and its question asked again; once no process can be had, a sign-in is refused.
class HashingProcesses final : public PasswordHasher {
 public:
  /// Starts `count` processes. Make it before the server starts threads or opens files, which they would share.
  explicit HashingProcesses(int count);
  HashingProcesses(const HashingProcesses&) = delete;
  HashingProcesses& operator=(const HashingProcesses&) = delete;
  /// The processes end as their lines close, and with the server in any case.
  ~HashingProcesses() override;

  std::string Hash(const std::string& password) override;
  bool IsPasswordOf(const std::string& passwordHash, const std::string& password) override;

 private:
  /// Waits for a process that is free, and gives its answer.
  std::string Ask(char operation, const std::string& password, const std::string& passwordHash);
  /// A free line, or none once every process is gone for good.
  std::optional<int> TakeLine();
  /// The line to a new hashing process, or none if the starter cannot make one.
  std::optional<int> StartHashingProcess();

  pid_t starter = 0;
  /// To the starter, which answers each byte with the line to a new hashing process.
  int starterLine = -1;
  std::mutex starting;

  std::mutex mutex;
  std::condition_variable lineFreed;
  std::vector<int> free;
  /// Free or in use.
  int lines = 0;
};

}  // namespace qm
