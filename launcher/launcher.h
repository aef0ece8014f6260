#ifndef VANDREL_LAUNCHER_LAUNCHER_H_
#define VANDREL_LAUNCHER_LAUNCHER_H_

#include <string>
#include <string_view>
#include <vector>

#include "build_info.h"

namespace vandrel {

// True when the first argument is exactly "--version" or "-v".
bool asks_for_banner(const std::vector<std::string>& args);

// The flags node runs the engine with for these arguments: none but for a migration, which
// parses and prints a whole project and gets a young generation of 32 MB.
std::vector<std::string> node_flags_for(const std::vector<std::string>& args);

// The three banner lines, each ending with a line feed.
std::string banner(const BuildInfo& build);

// Where the launcher puts the engine's script for node to read.
enum class EngineStorage {
  // Memory files: the running part, and the library part in a file of its own that the engine
  // reads only when a command needs it. A temporary file where the system has no memory files.
  kMemory,
  // One temporary file holding the whole script.
  kTempFile,
};

// Runs the launcher for the arguments after the program name and returns its exit status:
// prints the banner, or puts `engine_script` where `storage` says, runs it with `node` and
// ends with the engine's status (after a one-second pause when that is not 0; 128 + the
// signal number when the engine was killed by a signal). Fatal errors print one
// "panic: <operation>: <reason>" line on standard error and give 2. A temporary file is
// removed on every way out, a SIGKILL of the launcher included, and the engine does not
// outlive the launcher. A `code_cache` for the engine's running part goes with it in memory.
int launch(std::string_view engine_script, const BuildInfo& build, const std::vector<std::string>& args,
           EngineStorage storage = EngineStorage::kMemory, std::string_view code_cache = {});

}  // namespace vandrel

#endif  // VANDREL_LAUNCHER_LAUNCHER_H_
