#include <string>
#include <vector>

#include "build_info.h"
#include "engine_script.h"
#include "launcher.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return vandrel::launch(vandrel::engine_script(), vandrel::build_info(), args, vandrel::EngineStorage::kMemory,
                         vandrel::engine_code_cache());
}
