/*
 * Claims the data folder through a lock on a file inside it. The lock belongs to the open
 * descriptor, so the system releases it even if the game crashes.
 */
#include "platform/DataFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "platform/PrivateFiles.h"

namespace qm {

DataFolder::DataFolder(std::filesystem::path folder) : path(std::move(folder)) {
  CreatePrivateFolder(path);  // What fails here, the lock below reports.
  // O_CLOEXEC keeps programs that the game starts from inheriting the descriptor, and with it the
  // lock.
  lockFile = open((path / "lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (lockFile < 0) {
    throw std::runtime_error(fmt::format("The data folder {} cannot be used: {}.", path.string(), strerror(errno)));
  }
  if (flock(lockFile, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // Closed by hand, because the destructor does not run when the constructor throws.
    close(lockFile);
    throw std::runtime_error(fmt::format("Quillmoor is already running with the data folder {}.", path.string()));
  }
}

DataFolder::~DataFolder() { close(lockFile); }

}  // namespace qm
