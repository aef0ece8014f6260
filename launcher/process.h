#ifndef VANDREL_LAUNCHER_PROCESS_H_
#define VANDREL_LAUNCHER_PROCESS_H_

// The platform seam of the launcher: starting the engine's runtime, passing on the
// interrupt and terminate signals, waiting for it. process_posix.cc implements it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vandrel {

// How a supervised child ended.
struct ChildEnding {
  enum class Kind {
    kExited,      // `value` is the exit status
    kKilled,      // `value` is the number of the signal that ended it
    kWaitFailed,  // `value` is the system's error number
  };
  Kind kind;
  int value;
};

// Runs `program`, looked up on the search path, with `args` after the program name. The
// child shares the launcher's environment, working directory and standard streams. From
// the start of this call the interrupt and terminate signals no longer end the launcher:
// the first one is passed on to the child once it runs, later ones are swallowed. On Linux
// the child is killed when the launcher dies, however it dies. The descriptors in `inherited_fds`
// stay open in the child under the same numbers, even those marked close-on-exec.
// Throws Fatal when the child cannot be started.
ChildEnding run_supervised(const std::string& program, const std::vector<std::string>& args,
                           const std::vector<int>& inherited_fds = {});

// The first executable regular file named `name` in the directories of `search_path`
// (a PATH value; an empty entry is the current directory), if any.
std::optional<std::string> find_on_search_path(std::string_view name, std::string_view search_path);

}  // namespace vandrel

#endif  // VANDREL_LAUNCHER_PROCESS_H_
