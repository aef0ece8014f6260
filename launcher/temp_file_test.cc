#include "temp_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "fatal.h"
#include "test_util.h"

namespace vandrel {
namespace {

using ::testing::ElementsAre;
using testing::read_file;
using testing::ScratchDir;
using testing::write_file;

// Hands out `draws` in order, then repeats the last one.
TempFile::RandomSource scripted(std::vector<std::uint32_t> draws) {
  return [draws, next = std::size_t{0}]() mutable {
    return draws[std::min(next++, draws.size() - 1)];
  };
}

TEST(TempFileTest, DrawsAnotherNameOnAClashAndRemovesOnlyItsOwnFile) {
  ScratchDir dir;
  write_file(dir.path() / "vandrel-7.js", "someone else's");
  {
    TempFile file = TempFile::create(dir.path().string(), "vandrel-", ".js", scripted({7, 7, 4294967295u}));
    EXPECT_EQ(file.path(), (dir.path() / "vandrel-4294967295.js").string());
    file.write_all("engine");
    file.close();
    EXPECT_EQ(read_file(file.path()), "engine");
  }
  EXPECT_THAT(testing::entries(dir.path()), ElementsAre("vandrel-7.js"));
  EXPECT_EQ(read_file(dir.path() / "vandrel-7.js"), "someone else's");
}

TEST(TempFileTest, GivesUpWhenEveryDrawnNameIsTaken) {
  ScratchDir dir;
  write_file(dir.path() / "vandrel-7.js", "");
  try {
    TempFile::create(dir.path().string(), "vandrel-", ".js", scripted({7}));
    FAIL() << "created a file although every name was taken";
  } catch (const Fatal& error) {
    EXPECT_EQ(std::string(error.what()),
              "create temp file " + (dir.path() / "vandrel-*.js").string() + ": File exists");
  }
  EXPECT_THAT(testing::entries(dir.path()), ElementsAre("vandrel-7.js"));
}

}  // namespace
}  // namespace vandrel
