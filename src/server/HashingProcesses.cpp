#include "server/HashingProcesses.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "platform/backend/Refusal.h"

namespace qm {
namespace {

constexpr char kHash = 'H';
constexpr char kCheck = 'C';
constexpr char kStart = 'S';
/// A question that meets a process that has died is asked once more, of a new one.
constexpr int kAsks = 2;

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

/// Hands a file over a line, as one byte with the file beside it.
bool SendFile(int line, int file) {
  char byte = kStart;
  iovec data = {.iov_base = &byte, .iov_len = 1};
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
  msghdr message = {.msg_iov = &data, .msg_iovlen = 1, .msg_control = control, .msg_controllen = sizeof control};
  cmsghdr* header = CMSG_FIRSTHDR(&message);
  header->cmsg_level = SOL_SOCKET;
  header->cmsg_type = SCM_RIGHTS;
  header->cmsg_len = CMSG_LEN(sizeof(int));
  std::memcpy(CMSG_DATA(header), &file, sizeof file);
  return sendmsg(line, &message, MSG_NOSIGNAL) == 1;
}

std::optional<int> ReceiveFile(int line) {
  char byte = 0;
  iovec data = {.iov_base = &byte, .iov_len = 1};
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
  msghdr message = {.msg_iov = &data, .msg_iovlen = 1, .msg_control = control, .msg_controllen = sizeof control};
  if (recvmsg(line, &message, MSG_CMSG_CLOEXEC) != 1) return std::nullopt;
  const cmsghdr* header = CMSG_FIRSTHDR(&message);
  if (!header || header->cmsg_type != SCM_RIGHTS || header->cmsg_len != CMSG_LEN(sizeof(int))) return std::nullopt;
  int file = -1;
  std::memcpy(&file, CMSG_DATA(header), sizeof file);
  return file;
}

/// A hashing process: answers each question on its line until the line closes, as it does when the server ends.
[[noreturn]] void Serve(int socket) {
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

/// Forks a hashing process, and hands the server its line, or a byte alone if none can be had now. False once the
/// server's line is closed.
bool StartOne(int server) {
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return WriteAll(server, &kStart, 1);
  const pid_t process = fork();
  if (process == 0) {
    close(server);
    close(ends[0]);
    Serve(ends[1]);
  }
  close(ends[1]);
  const bool isAnswered = process > 0 ? SendFile(server, ends[0]) : WriteAll(server, &kStart, 1);
  close(ends[0]);
  return isAnswered;
}

/// The starter: a process of one thread, which forks a hashing process for each byte that the server sends, and ends
/// with the server.
[[noreturn]] void StartOnRequest(int server) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  std::signal(SIGCHLD, SIG_IGN);  // Its hashing processes are reaped as they end.
  const int nothing = open("/dev/null", O_RDWR);
  dup2(nothing, STDIN_FILENO);
  dup2(nothing, STDOUT_FILENO);
  char request = 0;
  while (ReadAll(server, &request, 1) && StartOne(server)) {
  }
  close(server);
  // Waits for the hashing processes, which end as the server closes their lines.
  while (wait(nullptr) > 0 || errno == EINTR) {
  }
  _exit(0);
}

[[noreturn]] void RefuseHashing() {
  throw Refusal(ReplyStatus::Unavailable, "The server cannot check passwords now. Try again later.");
}

}  // namespace

HashingProcesses::HashingProcesses(int count) {
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
    throw std::runtime_error("Cannot open a line to the hashing processes' starter.");
  starter = fork();
  if (starter < 0) throw std::runtime_error("Cannot start the hashing processes' starter.");
  if (starter == 0) {
    close(ends[0]);
    StartOnRequest(ends[1]);
  }
  close(ends[1]);
  starterLine = ends[0];
  for (int index = 0; index < count; ++index) {
    const std::optional<int> line = StartHashingProcess();
    if (!line) throw std::runtime_error("Cannot start a hashing process.");
    free.push_back(*line);
  }
  lines = count;
}

HashingProcesses::~HashingProcesses() {
  for (const int line : free) close(line);
  close(starterLine);
  waitpid(starter, nullptr, 0);
}

std::string HashingProcesses::Hash(const std::string& password) {
  std::string hash = Ask(kHash, password, "");
  if (hash.empty()) throw std::runtime_error("There is not enough memory to hash a password.");
  return hash;
}

bool HashingProcesses::IsPasswordOf(const std::string& passwordHash, const std::string& password) {
  return Ask(kCheck, password, passwordHash) == "1";
}

std::optional<int> HashingProcesses::TakeLine() {
  std::unique_lock lock(mutex);
  lineFreed.wait(lock, [this] { return !free.empty() || lines == 0; });
  if (lines == 0) return std::nullopt;
  const int line = free.back();
  free.pop_back();
  return line;
}

std::optional<int> HashingProcesses::StartHashingProcess() {
  const std::scoped_lock lock(starting);
  const char request = kStart;
  if (!WriteAll(starterLine, &request, 1)) return std::nullopt;
  return ReceiveFile(starterLine);
}

std::string HashingProcesses::Ask(char operation, const std::string& password, const std::string& passwordHash) {
  std::optional<int> line = TakeLine();
  if (!line) RefuseHashing();
  std::string answer;
  for (int ask = 0; line && ask < kAsks; ++ask) {
    if (WriteAll(*line, &operation, 1) && WriteText(*line, password) && WriteText(*line, passwordHash) &&
        ReadText(*line, answer)) {
      {
        const std::scoped_lock lock(mutex);
        free.push_back(*line);
      }
      lineFreed.notify_one();
      return answer;
    }
    // Its process has died: a new one takes its place, if one can be had.
    close(*line);
    line = StartHashingProcess();
  }
  if (line) {
    const std::scoped_lock lock(mutex);
    free.push_back(*line);
  } else {
    const std::scoped_lock lock(mutex);
    --lines;
  }
  lineFreed.notify_all();
  RefuseHashing();
}

}  // namespace qm
