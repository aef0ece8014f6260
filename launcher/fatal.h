#ifndef VANDREL_LAUNCHER_FATAL_H_
#define VANDREL_LAUNCHER_FATAL_H_

#include <stdexcept>
#include <string>
#include <system_error>

namespace vandrel {

// An error that ends the launcher with a "panic: <operation>: <reason>" line and status 2.
class Fatal : public std::runtime_error {
 public:
  Fatal(const std::string& operation, const std::string& reason)
      : std::runtime_error(operation + ": " + reason) {}
  // The same error again, from its whole text (as another process reported it).
  explicit Fatal(const std::string& report) : std::runtime_error(report) {}
};

// Fatal error for a failed system call, with the system's text for `error_number`.
inline Fatal system_failure(const std::string& operation, int error_number) {
  return Fatal(operation, std::generic_category().message(error_number));
}

}  // namespace vandrel

#endif  // VANDREL_LAUNCHER_FATAL_H_
