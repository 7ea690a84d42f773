#include "platform/PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qm {

namespace fs = std::filesystem;

void CreatePrivateFolder(const fs::path& folder) {
  std::error_code ignored;
  if (folder.has_parent_path()) fs::create_directories(folder.parent_path(), ignored);
  if (mkdir(folder.c_str(), S_IRWXU) != 0) chmod(folder.c_str(), S_IRWXU);
}

void CreatePrivateFile(const fs::path& file) {
  // A file that is there is not opened: closing it would drop the locks that a database of this process holds on it.
  if (chmod(file.c_str(), S_IRUSR | S_IWUSR) == 0) return;
  const int handle = open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (handle >= 0) close(handle);
}

bool WritePrivateFile(const fs::path& file, std::string_view text, bool append) {
  const int handle =
      open(file.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC | (append ? O_APPEND : O_TRUNC), S_IRUSR | S_IWUSR);
  if (handle < 0) return false;
  fchmod(handle, S_IRUSR | S_IWUSR);
  bool isWritten = true;
  while (isWritten && !text.empty()) {
    const ssize_t written = write(handle, text.data(), text.size());
    isWritten = written > 0;
    if (isWritten) text.remove_prefix(written);
  }
  return close(handle) == 0 && isWritten;
}

}  // namespace qm
