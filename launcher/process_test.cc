#include "process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "test_util.h"

namespace vandrel {
namespace {

using testing::ScratchDir;
using testing::write_file;

TEST(FindOnSearchPathTest, TakesTheFirstExecutableRegularFile) {
  ScratchDir scratch;
  const std::string plain = scratch.make_dir("plain");  // holds a node that cannot run
  const std::string folder = scratch.make_dir("folder");  // holds a directory named node
  const std::string runnable = scratch.make_dir("runnable");
  const std::string missing = (scratch.path() / "missing").string();
  write_file(plain + "/node", "");
  scratch.make_dir("folder/node");
  write_file(runnable + "/node", "#!/bin/sh\n", std::filesystem::perms::owner_all);
  const std::string found = runnable + "/node";

  struct Case {
    std::string search_path;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {plain + ":" + runnable, found},
      {folder + ":" + runnable, found},
      {missing + "::" + runnable + ":", found},
      {runnable + ":" + plain, found},
      {plain + ":" + folder + ":" + missing, std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(find_on_search_path("node", c.search_path), c.expected) << "PATH=" << c.search_path;
  }
}

}  // namespace
}  // namespace vandrel
