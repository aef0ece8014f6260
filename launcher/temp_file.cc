#include "temp_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <random>
#include <utility>

#include "fatal.h"

namespace vandrel {

namespace {

constexpr int kMaxAttempts = 10000;

std::string join_path(const std::string& directory, std::string_view name) {
  std::string path = directory;
  if (path.empty() || path.back() != '/') {
    path += '/';
  }
  path += name;
  return path;
}

}  // namespace

std::string system_temp_directory() {
  const char* tmpdir = std::getenv("TMPDIR");
  return tmpdir != nullptr && *tmpdir != '\0' ? tmpdir : "/tmp";
}

TempFile TempFile::create(const std::string& directory, std::string_view prefix,
                          std::string_view suffix) {
  std::random_device seed;
  std::mt19937 engine(seed());
  return create(directory, prefix, suffix, [&engine] { return static_cast<std::uint32_t>(engine()); });
}

TempFile TempFile::create(const std::string& directory, std::string_view prefix,
                          std::string_view suffix, const RandomSource& random) {
  int error = 0;
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    std::string name(prefix);
    name += std::to_string(random());
    name += suffix;
    std::string path = join_path(directory, name);
    UniqueFd fd(::open(path.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0600));
    if (fd.valid()) {
      return TempFile(std::move(path), std::move(fd));
    }
    error = errno;
    if (error != EEXIST) {
      break;
    }
  }
  std::string pattern(prefix);
  pattern += '*';
  pattern += suffix;
  throw system_failure("create temp file " + join_path(directory, pattern), error);
}

TempFile::TempFile(TempFile&& other) noexcept
    : path_(std::exchange(other.path_, std::string())), fd_(std::move(other.fd_)) {}

TempFile::~TempFile() {
  fd_.reset();
  if (!path_.empty()) {
    // Nothing more can be done about a file that will not go away.
    ::unlink(path_.c_str());
  }
}

void write_all_to(int fd, std::string_view bytes, const std::string& operation) {
  // One logical write of the whole text; the kernel may take it in several pieces.
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      throw system_failure(operation, errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void TempFile::write_all(std::string_view bytes) { write_all_to(fd_.get(), bytes, "write temp file " + path_); }

}  // namespace vandrel
