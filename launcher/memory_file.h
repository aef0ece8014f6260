#ifndef VANDREL_LAUNCHER_MEMORY_FILE_H_
#define VANDREL_LAUNCHER_MEMORY_FILE_H_

#include <optional>
#include <string>
#include <string_view>

#include "unique_fd.h"

namespace vandrel {

// A file that lives in memory only (memfd_create): nothing on disk to write, and nothing left
// behind however the launcher ends, since it goes away with the last process holding it open.
// A child that inherits the descriptor reads it by path() ("/proc/self/fd/<n>"); the descriptor
// is closed on exec unless the child is started with it among the descriptors it keeps.
class MemoryFile {
 public:
  // A memory file holding `bytes`, or nothing when the system offers no such files or no
  // /proc/self/fd to reach them by: the caller then uses a file on disk.
  static std::optional<MemoryFile> create(const char* name, std::string_view bytes);

  int fd() const { return fd_.get(); }
  const std::string& path() const { return path_; }

 private:
  MemoryFile(UniqueFd fd, std::string path) : fd_(std::move(fd)), path_(std::move(path)) {}

  UniqueFd fd_;
  std::string path_;
};

}  // namespace vandrel

#endif  // VANDREL_LAUNCHER_MEMORY_FILE_H_
