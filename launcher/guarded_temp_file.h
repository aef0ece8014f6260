#ifndef VANDREL_LAUNCHER_GUARDED_TEMP_FILE_H_
#define VANDREL_LAUNCHER_GUARDED_TEMP_FILE_H_

#include <sys/types.h>

#include <string>
#include <string_view>

#include "unique_fd.h"

namespace vandrel {

// A temporary file that does not outlive the launcher, however the launcher ends (SIGKILL
// included). A helper process forked for it creates the file exactly as TempFile::create does
// and then waits on a pipe that only the launcher holds open; once the launcher closes the
// pipe or dies, the helper removes the file and ends. Made by the helper from the start, the
// file never exists without someone left to remove it.
class GuardedTempFile {
 public:
  // Creates "<directory>/<prefix><digits><suffix>" as TempFile::create does; throws Fatal
  // with the same report when no file could be created or the helper could not start.
  static GuardedTempFile create(const std::string& directory, std::string_view prefix,
                                std::string_view suffix);

  GuardedTempFile(GuardedTempFile&& other) noexcept;
  GuardedTempFile& operator=(GuardedTempFile&&) = delete;
  GuardedTempFile(const GuardedTempFile&) = delete;
  GuardedTempFile& operator=(const GuardedTempFile&) = delete;

  // Lets the helper remove the file and waits until it has, so the file is gone when this
  // returns.
  ~GuardedTempFile();

  const std::string& path() const { return path_; }

  // Writes all of `bytes` to the file and closes it again. Throws Fatal on failure.
  void write_all(std::string_view bytes);

 private:
  GuardedTempFile(std::string path, UniqueFd keep_alive, pid_t helper)
      : path_(std::move(path)), keep_alive_(std::move(keep_alive)), helper_(helper) {}

  std::string path_;
  UniqueFd keep_alive_;  // write end of the pipe the helper waits on; never written
  pid_t helper_ = -1;    // -1 once moved from
};

}  // namespace vandrel

#endif  // VANDREL_LAUNCHER_GUARDED_TEMP_FILE_H_
