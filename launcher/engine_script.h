#ifndef VANDREL_LAUNCHER_ENGINE_SCRIPT_H_
#define VANDREL_LAUNCHER_ENGINE_SCRIPT_H_

#include <string_view>

namespace vandrel {

// The bundled engine program, byte for byte as built (generated source).
std::string_view engine_script();

// V8's code cache for the engine's running part, as the build made it; empty when it made none
// (generated source).
std::string_view engine_code_cache();

}  // namespace vandrel

#endif  // VANDREL_LAUNCHER_ENGINE_SCRIPT_H_
