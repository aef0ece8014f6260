#include <fcntl.h>
#include <signal.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "fatal.h"
#include "process.h"
#include "unique_fd.h"

extern char** environ;

namespace vandrel {

namespace {

// Used like execvp does when PATH is not set at all.
constexpr std::string_view kDefaultSearchPath = "/bin:/usr/bin";

// The child as the signal relay sees it: signalled only between its start and the moment
// its ending is seen, so a reused process id is never hit.
class ChildHandle {
 public:
  void started(pid_t pid) {
    std::lock_guard<std::mutex> lock(mutex_);
    pid_ = pid;
  }

  void ended() {
    std::lock_guard<std::mutex> lock(mutex_);
    pid_ = 0;
  }

  // A signal that arrives before the start or after the end is dropped.
  void deliver(int signal_number) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (pid_ > 0) {
      // A child that is already going away needs nothing more.
      ::kill(pid_, signal_number);
    }
  }

 private:
  std::mutex mutex_;
  pid_t pid_ = 0;
};

sigset_t relayed_signals() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  // A closing terminal hangs up: the engine must get to clean up as after ^C.
  sigaddset(&set, SIGHUP);
  return set;
}

// Blocks SIGINT, SIGTERM and SIGHUP in the launcher, so they stay pending instead of ending it,
// and starts a thread that takes the first one and passes it to the child. Later ones
// stay blocked and pending for good. The thread is never joined; it ends with the process.
void start_signal_relay(std::shared_ptr<ChildHandle> child) {
  const sigset_t relayed = relayed_signals();
  // Blocked before the thread exists, so that every thread of the launcher inherits it.
  if (int error = pthread_sigmask(SIG_BLOCK, &relayed, nullptr); error != 0) {
    throw system_failure("block signals", error);
  }
  try {
    std::thread([child = std::move(child), relayed] {
      int signal_number = 0;
      if (sigwait(&relayed, &signal_number) == 0) {
        child->deliver(signal_number);
      }
    }).detach();
  } catch (const std::system_error& error) {
    throw Fatal("start signal relay", error.code().message());
  }
}

// The child between fork and exec. The launcher has other threads by now, so only
// async-signal-safe calls are made here. An exec failure goes back to the launcher as the
// error number on `report_fd`.
[[noreturn]] void become_program(const char* path, char* const argv[], const std::vector<int>& inherited_fds,
                                 pid_t launcher, int report_fd) {
  // The child begins as if the launcher were not there: nothing blocked, and the relayed
  // signals with their default action.
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  sigemptyset(&default_action.sa_mask);
  sigset_t unblocked;
  sigemptyset(&unblocked);
  bool ready = ::sigaction(SIGINT, &default_action, nullptr) == 0 &&
               ::sigaction(SIGTERM, &default_action, nullptr) == 0 &&
               ::sigaction(SIGHUP, &default_action, nullptr) == 0 &&
               ::sigprocmask(SIG_SETMASK, &unblocked, nullptr) == 0;
  for (const int fd : inherited_fds) {
    ready = ready && ::fcntl(fd, F_SETFD, 0) == 0;
  }
#ifdef __linux__
  // The engine ends with the launcher, however the launcher ends: one killed outright has no
  // chance to pass anything on, and an engine left behind would go on writing unobserved.
  ready = ready && ::prctl(PR_SET_PDEATHSIG, SIGKILL) == 0;
  // A launcher that died before the request took hold has already handed this child on.
  if (::getppid() != launcher) {
    ::_exit(127);
  }
#else
  static_cast<void>(launcher);
#endif
  int error = errno;
  if (ready) {
    ::execve(path, argv, environ);
    error = errno;
  }
  while (::write(report_fd, &error, sizeof error) < 0 && errno == EINTR) {
  }
  ::_exit(127);
}

pid_t spawn(const std::string& operation, const std::string& path, const std::vector<std::string>& argv,
            const std::vector<int>& inherited_fds) {
  std::vector<char*> pointers;
  pointers.reserve(argv.size() + 1);
  for (const std::string& arg : argv) {
    pointers.push_back(const_cast<char*>(arg.c_str()));
  }
  pointers.push_back(nullptr);

  // Closed by a successful exec, so the launcher reads either the child's error number or nothing.
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) {
    throw system_failure(operation, errno);
  }
  UniqueFd report_read(report[0]);
  UniqueFd report_write(report[1]);

  const pid_t launcher = ::getpid();
  const pid_t pid = ::fork();
  if (pid < 0) {
    throw system_failure(operation, errno);
  }
  if (pid == 0) {
    become_program(path.c_str(), pointers.data(), inherited_fds, launcher, report_write.get());
  }
  report_write.reset();

  int exec_error = 0;
  ssize_t got;
  while ((got = ::read(report_read.get(), &exec_error, sizeof exec_error)) < 0 && errno == EINTR) {
  }
  if (got > 0) {
    // Reap the child that never became the program.
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    throw system_failure(operation, exec_error);
  }
  return pid;
}

ChildEnding wait_for(pid_t pid, ChildHandle& child) {
  // Wait without reaping first: until the child is reaped its id cannot be reused, so the
  // relay may still signal it safely up to this point.
  siginfo_t info{};
  while (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) != 0) {
    if (errno != EINTR) {
      const int error = errno;
      child.ended();
      return {ChildEnding::Kind::kWaitFailed, error};
    }
  }
  child.ended();

  int status = 0;
  while (::waitpid(pid, &status, 0) != pid) {
    if (errno != EINTR) {
      return {ChildEnding::Kind::kWaitFailed, errno};
    }
  }
  if (WIFEXITED(status)) {
    return {ChildEnding::Kind::kExited, WEXITSTATUS(status)};
  }
  if (WIFSIGNALED(status)) {
    return {ChildEnding::Kind::kKilled, WTERMSIG(status)};
  }
  return {ChildEnding::Kind::kWaitFailed, ECHILD};
}

bool is_executable_file(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::optional<std::string> find_on_search_path(std::string_view name, std::string_view search_path) {
  while (true) {
    const std::size_t colon = search_path.find(':');
    std::string directory(search_path.substr(0, colon));
    std::string candidate = (directory.empty() ? std::string(".") : directory) + "/" + std::string(name);
    if (is_executable_file(candidate)) {
      return candidate;
    }
    if (colon == std::string_view::npos) {
      return std::nullopt;
    }
    search_path.remove_prefix(colon + 1);
  }
}

ChildEnding run_supervised(const std::string& program, const std::vector<std::string>& args,
                           const std::vector<int>& inherited_fds) {
  const std::string operation = "start " + program;
  auto child = std::make_shared<ChildHandle>();
  start_signal_relay(child);

  const char* path_variable = std::getenv("PATH");
  const std::optional<std::string> path =
      find_on_search_path(program, path_variable != nullptr ? path_variable : kDefaultSearchPath);
  if (!path) {
    throw Fatal(operation, "executable file not found in $PATH");
  }

  std::vector<std::string> argv{program};
  argv.insert(argv.end(), args.begin(), args.end());
  const pid_t pid = spawn(operation, *path, argv, inherited_fds);
  child->started(pid);
  return wait_for(pid, *child);
}

}  // namespace vandrel
