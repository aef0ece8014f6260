#ifndef VANDREL_LAUNCHER_BUILD_INFO_H_
#define VANDREL_LAUNCHER_BUILD_INFO_H_

#include <string_view>

namespace vandrel {

// Texts fixed when the launcher is built; the version banner shows them.
struct BuildInfo {
  std::string_view version;
  std::string_view developer;
  std::string_view company;
};

// The texts of this build (generated source).
BuildInfo build_info();

}  // namespace vandrel

#endif  // VANDREL_LAUNCHER_BUILD_INFO_H_
