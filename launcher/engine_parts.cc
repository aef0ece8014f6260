#include "engine_parts.h"

namespace vandrel {

namespace {

// As scripts/build-engine.mjs writes and reads them (LIBRARY_MARK, CODE_CACHE_MARK); it makes sure
// that the running part never holds the first line itself.
constexpr std::string_view kLibraryStart = "/*vandrel library part\n";
constexpr std::string_view kLibraryFileStart = "/*vandrel library part in ";
constexpr std::string_view kCodeCacheStart = "/*vandrel code cache in ";
constexpr std::string_view kCommentEnd = "*/";

}  // namespace

EngineParts split_engine(std::string_view script) {
  const std::size_t start = script.find(kLibraryStart);
  const std::size_t end = script.rfind(kCommentEnd);
  if (start == std::string_view::npos || end == std::string_view::npos || end < start + kLibraryStart.size()) {
    return {script, {}, false};
  }
  const std::size_t text = start + kLibraryStart.size();
  return {script.substr(0, start), script.substr(text, end - text), true};
}

std::string launched_script(std::string_view running, const std::string& code_cache_path,
                            const std::string& library_path) {
  std::string script(running);
  if (!code_cache_path.empty()) {
    script.append(kCodeCacheStart).append(code_cache_path).append(kCommentEnd).append("\n");
  }
  // Last: the engine takes the last comment for its library part.
  script.append(kLibraryFileStart).append(library_path).append(kCommentEnd).append("\n");
  return script;
}

}  // namespace vandrel
