/*
 * Starts the game server and PostgreSQL as child processes and waits until they can be used.
 * Everything runs through `ChildProcess`, which forks, pipes the program's output back and
 * collects its exit code. The server is ready once it prints its greeting, whereas PostgreSQL is
 * polled.
 */
#include "support/TestServer.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "engine/core/Assets.h"
#include "engine/core/Lists.h"
#include "engine/core/Strings.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> ServerCommand(std::vector<std::string> arguments, std::vector<std::string> launcher = {}) {
  // The launcher's words stay in front, so `prlimit` and its limits come first, then the server
  // and its arguments.
  launcher.push_back(Assets::ShareFolder() / "../../bin/quillmoor-server");
  Append(launcher, arguments);
  Append(launcher, std::vector<std::string>{"--listen", "127.0.0.1:0"});
  return launcher;
}

/// PostgreSQL refuses to run as root.
std::vector<std::string> PostgresCommand(const std::string& program, const std::vector<std::string>& arguments) {
  std::vector<std::string> command;
  // Changing user clears the death signal that `ChildProcess` has set, so `setpriv` sets it again.
  if (geteuid() == 0)
    command = {"setpriv", "--reuid=postgres", "--regid=postgres", "--clear-groups", "--pdeathsig=INT"};
  command.push_back(fs::directory_iterator("/usr/lib/postgresql")->path() / "bin" / program);
  Append(command, arguments);
  return command;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command) {
  // These point into `command`, which must outlive the call to `execvp`.
  std::vector<char*> arguments =
      Mapped(command, [](const std::string& word) { return const_cast<char*>(word.c_str()); });
  arguments.push_back(nullptr);
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0 || (id = fork()) < 0) throw std::runtime_error("Cannot start " + command[0]);
  if (id == 0) {
    prctl(PR_SET_PDEATHSIG, SIGINT);
    // The copy on standard output lacks the close-on-exec flag, so it alone survives into the new
    // program.
    dup2(ends[1], STDOUT_FILENO);
    if (chdir("/") == 0) execvp(arguments[0], arguments.data());
    // Reached only if the program could not be started. `_exit` leaves the parent's buffers and
    // exit handlers alone.
    _exit(127);
  }
  // While this end stayed open here, `ReadLine` would never see the end of the output.
  close(ends[1]);
  output.reset(fdopen(ends[0], "r"));
}

ChildProcess::~ChildProcess() { End(SIGINT); }

std::string ChildProcess::ReadLine() {
  char line[512] = "";
  return std::fgets(line, sizeof line, output.get()) ? std::string(Trim(line)) : "";
}

int ChildProcess::End(int signal) {
  int status = -1;
  // The id becomes 0, so a second call, such as the destructor's, signals nobody and gives -1. A
  // program ended by a signal also gives -1.
  if (id > 0 && kill(id, signal) == 0) waitpid(std::exchange(id, 0), &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

ThrowawayPostgres::ThrowawayPostgres() {
  const std::string data = folder.Path() / "data";
  // `mkdtemp` lets only the owner in, but under root the cluster runs as `postgres`.
  fs::permissions(folder.Path(), fs::perms::all);
  if (ChildProcess(PostgresCommand("initdb", {"-D", data, "-U", "quillmoor", "-A", "trust", "-E", "UTF8", "--no-sync"}))
          .End(0) != 0) {
    throw std::runtime_error("PostgreSQL's initdb failed.");
  }
  server = std::make_unique<ChildProcess>(
      PostgresCommand("postgres", {"-D", data, "-k", folder.Path(), "-h", "", "-F", "-c", "log_min_messages=panic"}));
  // Up to about a minute: some 600 pauses of 100 ms, plus the checks themselves.
  for (int tries = 0; ChildProcess(PostgresCommand("pg_isready", {"-d", Url()})).End(0) != 0; ++tries) {
    if (tries > 600) throw std::runtime_error("PostgreSQL did not start.");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

std::string ThrowawayPostgres::Url() const {
  return "postgresql:///postgres?user=quillmoor&host=" + folder.Path().string();
}

TestServer::TestServer(std::vector<std::string> options, std::vector<std::string> launcher)
    : process(ServerCommand(std::move(options), std::move(launcher))) {
  // Blocks until the server prints a line or ends; in the latter case the line is empty and the
  // start fails.
  const std::string greeting = process.ReadLine();
  if (!greeting.starts_with("Listening on ")) throw std::runtime_error("The server did not start.");
  url = Split(greeting, " ").back();
}

int TestServer::Operate(std::vector<std::string> arguments) {
  return ChildProcess(ServerCommand(std::move(arguments))).End(0);
}

int TestServer::Port() const { return static_cast<int>(ParseInteger(Split(url, ":").back()).value_or(0)); }

size_t TestServer::ResidentBytes() const {
  std::ifstream status(fmt::format("/proc/{}/status", process.Id()));
  for (std::string line; std::getline(status, line);) {
    // The kernel counts in units of 1024 bytes: "VmRSS: 2048 kB" gives 2048, then 2,097,152. After
    // `Kill` or `Stop` the id is 0, no such file exists and the result is 0.
    if (line.starts_with("VmRSS:")) return ParseInteger(Split(Trim(line.substr(6)), " ")[0]).value_or(0) << 10;
  }
  return 0;
}

void TestServer::Kill() { process.End(SIGKILL); }

int TestServer::Stop() { return process.End(SIGTERM); }

}  // namespace qm
