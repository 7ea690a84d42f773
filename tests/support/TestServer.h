#pragma once

#include <sys/types.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "support/TemporaryFolder.h"

namespace qm {

/// Another program, whose standard output can be read. It ends with this object, and with the test's process.
class ChildProcess {
 public:
  explicit ChildProcess(const std::vector<std::string>& command);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  /// Without the line break; empty once the program has ended.
  std::string ReadLine();
  /// Gives the exit code. A signal of 0 just waits.
  int End(int signal);
  pid_t Id() const { return id; }

 private:
  pid_t id = 0;
  std::unique_ptr<FILE, decltype(&std::fclose)> output{nullptr, std::fclose};
};

/// A PostgreSQL cluster of its own, reached through a socket in a temporary folder.
class ThrowawayPostgres {
 public:
  ThrowawayPostgres();
  std::string Url() const;

 private:
  TemporaryFolder folder;
  std::unique_ptr<ChildProcess> server;
};

/// The real `quillmoor-server`, on a free loopback port.
class TestServer {
 public:
  /// `options` say where it keeps its data; `launcher`, if any, runs it, as `prlimit` does with limits of its own.
  explicit TestServer(std::vector<std::string> options, std::vector<std::string> launcher = {});
  /// Runs one of the operator's sub-commands, and gives its exit code.
  static int Operate(std::vector<std::string> arguments);

  const std::string& Url() const { return url; }
  int Port() const;
  pid_t Id() const { return process.Id(); }
  /// What the process holds in memory now.
  size_t ResidentBytes() const;
  void Kill();
  /// As an operator stops it; gives the exit code.
  int Stop();

 private:
  ChildProcess process;
  std::string url;
};

}  // namespace qm
