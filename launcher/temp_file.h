#ifndef VANDREL_LAUNCHER_TEMP_FILE_H_
#define VANDREL_LAUNCHER_TEMP_FILE_H_

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "unique_fd.h"

namespace vandrel {

// The system's temporary directory: $TMPDIR when set and not empty, else /tmp.
std::string system_temp_directory();

// Writes all of `bytes` to `fd`, taking the kernel's partial writes in turn. Throws Fatal
// for `operation` on failure.
void write_all_to(int fd, std::string_view bytes, const std::string& operation);

// A new file that only this process uses, removed when its owner goes away, on every
// way out of the launcher.
class TempFile {
 public:
  // Source of the random numbers that name the file.
  using RandomSource = std::function<std::uint32_t()>;

  // Creates "<directory>/<prefix><digits><suffix>" exclusively, for reading and writing,
  // mode 0600; <digits> is the decimal form of a random 32-bit number, drawn again on a
  // name clash, up to 10,000 times. Throws Fatal when no file could be created.
  static TempFile create(const std::string& directory, std::string_view prefix,
                         std::string_view suffix);
  static TempFile create(const std::string& directory, std::string_view prefix,
                         std::string_view suffix, const RandomSource& random);

  TempFile(TempFile&& other) noexcept;
  TempFile& operator=(TempFile&&) = delete;
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  ~TempFile();

  const std::string& path() const { return path_; }

  // Writes all of `bytes` at the current position. Throws Fatal on failure.
  void write_all(std::string_view bytes);

  // Closes the descriptor, so that another process can use the file; errors are ignored.
  void close() { fd_.reset(); }

 private:
  TempFile(std::string path, UniqueFd fd) : path_(std::move(path)), fd_(std::move(fd)) {}

  std::string path_;  // empty once moved from
  UniqueFd fd_;
};

}  // namespace vandrel

#endif  // VANDREL_LAUNCHER_TEMP_FILE_H_
