#include "guarded_temp_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <optional>
#include <utility>

#include "fatal.h"
#include "temp_file.h"

namespace vandrel {

namespace {

// First byte of the helper's one report: the path follows, or the text of a Fatal error.
constexpr char kCreated = '+';
constexpr char kFailed = '-';

// The helper process: creates the file, reports, waits for the launcher to go, removes the
// file. It is forked while the launcher still has one thread, so it may do anything.
[[noreturn]] void guard(const std::string& directory, std::string_view prefix, std::string_view suffix,
                        UniqueFd report, UniqueFd keep_alive) {
  // Signals meant for the launcher's process group (a ^C, a hang-up) must not end the helper
  // before the launcher; a report nobody reads must not end it either.
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) {
    ::signal(signal_number, SIG_IGN);
  }
  // A reader of the launcher's output must see its end when the launcher ends, not the helper.
  if (UniqueFd null(::open("/dev/null", O_RDWR | O_CLOEXEC)); null.valid()) {
    for (int stream = 0; stream <= 2; ++stream) ::dup2(null.get(), stream);
  }

  std::optional<TempFile> file;
  std::string message;
  try {
    file.emplace(TempFile::create(directory, prefix, suffix));
    file->close();
    message = kCreated + file->path();
  } catch (const std::exception& error) {
    message = kFailed + std::string(error.what());
  }
  try {
    write_all_to(report.get(), message, "report");
  } catch (const Fatal&) {
    // The launcher is gone already; the file is removed below all the same.
  }
  report.reset();

  // Returns once the launcher has closed its end, or has ended in any way at all.
  for (char ignored;;) {
    const ssize_t got = ::read(keep_alive.get(), &ignored, 1);
    if (got == 0 || (got < 0 && errno != EINTR)) break;
  }
  file.reset();  // removes it
  ::_exit(0);
}

// Waits for the helper to end; true when it ended having done its work.
bool helper_succeeded(pid_t helper) {
  int status = 0;
  pid_t result;
  while ((result = ::waitpid(helper, &status, 0)) < 0 && errno == EINTR) {
  }
  return result == helper && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

GuardedTempFile GuardedTempFile::create(const std::string& directory, std::string_view prefix,
                                        std::string_view suffix) {
  const std::string operation = "start temp file guard";
  int report_fds[2];
  int keep_alive_fds[2];
  if (::pipe2(report_fds, O_CLOEXEC) != 0) throw system_failure(operation, errno);
  UniqueFd report_read(report_fds[0]);
  UniqueFd report_write(report_fds[1]);
  if (::pipe2(keep_alive_fds, O_CLOEXEC) != 0) throw system_failure(operation, errno);
  UniqueFd keep_alive_read(keep_alive_fds[0]);
  UniqueFd keep_alive_write(keep_alive_fds[1]);

  const pid_t helper = ::fork();
  if (helper < 0) throw system_failure(operation, errno);
  if (helper == 0) {
    report_read.reset();
    keep_alive_write.reset();
    guard(directory, prefix, suffix, std::move(report_write), std::move(keep_alive_read));
  }
  report_write.reset();
  keep_alive_read.reset();

  std::string message;
  char buffer[4096];
  for (ssize_t got; (got = ::read(report_read.get(), buffer, sizeof buffer)) != 0;) {
    if (got < 0) {
      if (errno == EINTR) continue;
      break;
    }
    message.append(buffer, static_cast<std::size_t>(got));
  }
  if (message.size() > 1 && message[0] == kCreated) {
    return GuardedTempFile(message.substr(1), std::move(keep_alive_write), helper);
  }
  keep_alive_write.reset();
  helper_succeeded(helper);
  if (message.size() > 1 && message[0] == kFailed) throw Fatal(message.substr(1));
  throw Fatal(operation, "the helper ended without a report");
}

GuardedTempFile::GuardedTempFile(GuardedTempFile&& other) noexcept
    : path_(std::move(other.path_)),
      keep_alive_(std::move(other.keep_alive_)),
      helper_(std::exchange(other.helper_, -1)) {}

GuardedTempFile::~GuardedTempFile() {
  if (helper_ < 0) return;
  keep_alive_.reset();
  if (!helper_succeeded(helper_)) {
    // The helper was killed before its work was done.
    ::unlink(path_.c_str());
  }
}

void GuardedTempFile::write_all(std::string_view bytes) {
  const std::string operation = "write temp file " + path_;
  UniqueFd fd(::open(path_.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC));
  if (!fd.valid()) throw system_failure(operation, errno);
  write_all_to(fd.get(), bytes, operation);
}

}  // namespace vandrel
