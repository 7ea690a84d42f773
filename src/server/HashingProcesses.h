#pragma once

#include <sys/types.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "platform/backend/PasswordHasher.h"

namespace qm {

/// Hashes passwords in processes of their own, at a low priority. A hash maps and unmaps its 64 MiB, which in
/// the server's own process holds up every thread that touches memory meanwhile; apart, it holds up none.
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
  struct Line {
    pid_t process = 0;
    int socket = -1;
  };

  /// Waits for a process that is free, and gives its answer.
  std::string Ask(char operation, const std::string& password, const std::string& passwordHash);

  std::mutex mutex;
  std::condition_variable lineFreed;
  std::vector<Line> free;
  std::vector<Line> all;
};

}  // namespace qm
