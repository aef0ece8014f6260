#include "memory_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>

namespace vandrel {

std::optional<MemoryFile> MemoryFile::create(const char* name, std::string_view bytes) {
#ifdef MFD_CLOEXEC
  UniqueFd fd(::memfd_create(name, MFD_CLOEXEC | MFD_ALLOW_SEALING));
  if (!fd.valid()) return std::nullopt;
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd.get(), bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  // Read-only from now on, for every process that gets hold of it.
  if (::fcntl(fd.get(), F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0) {
    return std::nullopt;
  }
  std::string path = "/proc/self/fd/" + std::to_string(fd.get());
  if (::access(path.c_str(), R_OK) != 0) return std::nullopt;
  return MemoryFile(std::move(fd), std::move(path));
#else
  static_cast<void>(name);
  static_cast<void>(bytes);
  return std::nullopt;
#endif
}

}  // namespace vandrel
