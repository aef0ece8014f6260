#include "engine_parts.h"

namespace vandrel {

namespace {

// Written by scripts/build-engine.mjs (LIBRARY_MARK), which makes sure that the running part never
// holds this line itself.
constexpr std::string_view kLibraryStart = "/*vandrel library part\n";
constexpr std::string_view kLibraryFileStart = "/*vandrel library part in ";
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

std::string script_with_library_in(std::string_view running, const std::string& library_path) {
  std::string script;
  script.reserve(running.size() + kLibraryFileStart.size() + library_path.size() + kCommentEnd.size() + 1);
  script.append(running).append(kLibraryFileStart).append(library_path).append(kCommentEnd).append("\n");
  return script;
}

}  // namespace vandrel
