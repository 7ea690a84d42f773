#include "server/HashingProcesses.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <stdexcept>

namespace qm {
namespace {

constexpr char kHash = 'H';
constexpr char kCheck = 'C';
/// Low: hashing yields to the server's threads and the database, yet still goes on when the machine is busy.
constexpr int kHashingNiceness = 10;

bool WriteAll(int socket, const void* data, size_t size) {
  const char* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t written = send(socket, bytes, size, MSG_NOSIGNAL);
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

bool ReadAll(int socket, void* data, size_t size) {
  char* bytes = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t read = recv(socket, bytes, size, 0);
    if (read <= 0) return false;
    bytes += read;
    size -= static_cast<size_t>(read);
  }
  return true;
}

bool WriteText(int socket, const std::string& text) {
  const auto size = static_cast<uint32_t>(text.size());
  return WriteAll(socket, &size, sizeof size) && WriteAll(socket, text.data(), text.size());
}

/// A text is at most a password's hash or a password, which the back end has bounded before.
bool ReadText(int socket, std::string& text) {
  uint32_t size = 0;
  if (!ReadAll(socket, &size, sizeof size) || size > (1 << 16)) return false;
  text.resize(size);
  return ReadAll(socket, text.data(), size);
}

/// A hashing process: answers each question on its line until the line closes.
[[noreturn]] void Serve(int socket) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  setpriority(PRIO_PROCESS, 0, kHashingNiceness);
  const int nothing = open("/dev/null", O_RDWR);
  dup2(nothing, STDIN_FILENO);
  dup2(nothing, STDOUT_FILENO);
  PasswordHasher hasher;
  char operation = 0;
  std::string password, passwordHash;
  while (ReadAll(socket, &operation, 1) && ReadText(socket, password) && ReadText(socket, passwordHash)) {
    std::string answer;
    try {
      answer = operation == kHash ? hasher.Hash(password) : hasher.IsPasswordOf(passwordHash, password) ? "1" : "0";
    } catch (const std::exception&) {
      answer.clear();  // The server takes an empty answer to a hash as a failure.
    }
    if (!WriteText(socket, answer)) break;
  }
  _exit(0);
}

}  // namespace

HashingProcesses::HashingProcesses(int count) {
  for (int index = 0; index < count; ++index) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
      throw std::runtime_error("Cannot open a line to a hashing process.");
    const pid_t process = fork();
    if (process < 0) throw std::runtime_error("Cannot start a hashing process.");
    if (process == 0) {
      for (const Line& earlier : all) close(earlier.socket);
      close(ends[0]);
      Serve(ends[1]);
    }
    close(ends[1]);
    all.push_back({process, ends[0]});
  }
  free = all;
}

HashingProcesses::~HashingProcesses() {
  for (const Line& line : all) {
    close(line.socket);
    waitpid(line.process, nullptr, 0);
  }
}

std::string HashingProcesses::Hash(const std::string& password) {
  std::string hash = Ask(kHash, password, "");
  if (hash.empty()) throw std::runtime_error("There is not enough memory to hash a password.");
  return hash;
}

bool HashingProcesses::IsPasswordOf(const std::string& passwordHash, const std::string& password) {
  return Ask(kCheck, password, passwordHash) == "1";
}

std::string HashingProcesses::Ask(char operation, const std::string& password, const std::string& passwordHash) {
  Line line;
  {
    std::unique_lock lock(mutex);
    lineFreed.wait(lock, [this] { return !free.empty(); });
    line = free.back();
    free.pop_back();
  }
  std::string answer;
  const bool isAnswered = WriteAll(line.socket, &operation, 1) && WriteText(line.socket, password) &&
                          WriteText(line.socket, passwordHash) && ReadText(line.socket, answer);
  {
    const std::scoped_lock lock(mutex);
    free.push_back(line);
  }
  lineFreed.notify_one();
  if (!isAnswered) throw std::runtime_error("A hashing process has stopped.");
  return answer;
}

}  // namespace qm
