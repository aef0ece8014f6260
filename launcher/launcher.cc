#include "launcher.h"

#include <chrono>
#include <exception>
#include <iostream>
#include <optional>
#include <thread>

#include "engine_parts.h"
#include "fatal.h"
#include "guarded_temp_file.h"
#include "memory_file.h"
#include "process.h"
#include "temp_file.h"

namespace vandrel {

namespace {

constexpr int kFatalStatus = 2;
constexpr int kWaitFailedStatus = 1;
constexpr std::chrono::seconds kPauseAfterFailure{1};

// The launcher's status for the engine's ending, as shells report it.
int status_of(const ChildEnding& ending) {
  switch (ending.kind) {
    case ChildEnding::Kind::kExited:
      return ending.value;
    case ChildEnding::Kind::kKilled:
      return 128 + ending.value;
    case ChildEnding::Kind::kWaitFailed:
      break;
  }
  return kWaitFailedStatus;
}

// The engine in memory files: node reads the running part at start and the library part, from a
// file of its own, only when a command asks for a handler.
class EngineInMemory {
 public:
  // The code cache goes with an engine that has a library part: only the build's engine loads one.
  static std::optional<EngineInMemory> create(std::string_view engine_script, std::string_view code_cache) {
    const EngineParts parts = split_engine(engine_script);
    if (!parts.has_library) {
      std::optional<MemoryFile> script = MemoryFile::create("vandrel-engine", engine_script);
      if (!script) return std::nullopt;
      return EngineInMemory(std::move(*script), {});
    }
    std::vector<MemoryFile> others;
    std::string cache_path;
    if (!code_cache.empty()) {
      std::optional<MemoryFile> cache = MemoryFile::create("vandrel-code-cache", code_cache);
      if (!cache) return std::nullopt;
      cache_path = cache->path();
      others.push_back(std::move(*cache));
    }
    std::optional<MemoryFile> library = MemoryFile::create("vandrel-library", parts.library);
    if (!library) return std::nullopt;
    std::optional<MemoryFile> script =
        MemoryFile::create("vandrel-engine", launched_script(parts.running, cache_path, library->path()));
    if (!script) return std::nullopt;
    others.push_back(std::move(*library));
    return EngineInMemory(std::move(*script), std::move(others));
  }

  const std::string& script_path() const { return script_.path(); }

  std::vector<int> fds() const {
    std::vector<int> fds{script_.fd()};
    for (const MemoryFile& file : others_) fds.push_back(file.fd());
    return fds;
  }

 private:
  EngineInMemory(MemoryFile script, std::vector<MemoryFile> others)
      : script_(std::move(script)), others_(std::move(others)) {}

  MemoryFile script_;
  std::vector<MemoryFile> others_;  // what the script names: its code cache, its library part
};

}  // namespace

bool asks_for_banner(const std::vector<std::string>& args) {
  return !args.empty() && (args[0] == "--version" || args[0] == "-v");
}

std::vector<std::string> node_flags_for(const std::vector<std::string>& args) {
  // A migration's syntax trees mostly die young, but a large file's outgrow node's default 16 MB
  // young generation and are copied into the old one. 24 MB costs the least CPU on a project of
  // real-sized files; 32 MB, as much or more, with a higher peak. Other commands start faster
  // without a flag, which makes node turn down the code cache of its own modules.
  if (!args.empty() && args[0] == "migrate") return {"--max-semi-space-size=24"};
  return {};
}

std::string banner(const BuildInfo& build) {
  std::string text;
  text.append("vandrel v").append(build.version).append("\n");
  text.append("Developed by ").append(build.developer).append("\n");
  text.append("Company: ").append(build.company).append("\n");
  return text;
}

int launch(std::string_view engine_script, const BuildInfo& build, const std::vector<std::string>& args,
           EngineStorage storage, std::string_view code_cache) {
  if (asks_for_banner(args)) {
    std::cout << banner(build) << std::flush;
    return 0;
  }

  // Declared outside the try block so that the panic report is written before removal.
  std::optional<GuardedTempFile> engine_file;
  try {
    std::vector<std::string> engine_args = node_flags_for(args);
    std::vector<int> engine_fds;
    std::optional<EngineInMemory> in_memory;
    if (storage == EngineStorage::kMemory) in_memory = EngineInMemory::create(engine_script, code_cache);
    if (in_memory) {
      // The script's path is a link to a memory file, with no real path to resolve it to.
      engine_args.insert(engine_args.end(), {"--preserve-symlinks-main", in_memory->script_path()});
      engine_fds = in_memory->fds();
    } else {
      engine_file.emplace(GuardedTempFile::create(system_temp_directory(), "vandrel-", ".js"));
      engine_file->write_all(engine_script);
      engine_args.push_back(engine_file->path());
    }
    engine_args.insert(engine_args.end(), args.begin(), args.end());
    const ChildEnding ending = run_supervised("node", engine_args, engine_fds);
    const int status = status_of(ending);
    if (status != 0) {
      // Only a clean run ends at once; every other ending comes a second later.
      std::this_thread::sleep_for(kPauseAfterFailure);
    }
    return status;
  } catch (const Fatal& error) {
    std::cerr << "panic: " << error.what() << std::endl;
  } catch (const std::exception& error) {
    std::cerr << "panic: launch: " << error.what() << std::endl;
  }
  return kFatalStatus;
}

}  // namespace vandrel
