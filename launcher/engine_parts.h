#ifndef VANDREL_LAUNCHER_ENGINE_PARTS_H_
#define VANDREL_LAUNCHER_ENGINE_PARTS_H_

#include <string>
#include <string_view>

namespace vandrel {

// The engine's script as scripts/build-engine.mjs writes it: the running part (the command
// line), then, when the engine has one, the library part (the command handlers) inside a
// trailing comment "/*vandrel library part\n<text>*/\n" that the engine reads back and compiles
// the first time a command needs it.
struct EngineParts {
  std::string_view running;  // the whole script when it has no library part
  std::string_view library;  // the comment's text, as the engine expects it in a file of its own
  bool has_library = false;
};

EngineParts split_engine(std::string_view script);

// The running part followed by comments that tell the engine where to find its code cache (none
// when `code_cache_path` is empty) and to read its library part from `library_path`: node then
// never reads the library part at start.
std::string launched_script(std::string_view running, const std::string& code_cache_path,
                            const std::string& library_path);

}  // namespace vandrel

#endif  // VANDREL_LAUNCHER_ENGINE_PARTS_H_
