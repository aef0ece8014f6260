#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine_script.h"
#include "test_config.h"
#include "test_util.h"

namespace vandrel {

// Embedded from test/all_bytes.bin: every byte value, quotes, backslashes, NULs.
std::string_view all_bytes();

namespace {

TEST(EmbedTest, HoldsTheFileByteForByte) {
  struct Case {
    std::string_view embedded;
    std::string file;
  };
  const Case cases[] = {
      {all_bytes(), VANDREL_TEST_ALL_BYTES},
      {engine_script(), VANDREL_TEST_ENGINE_SCRIPT},
  };
  for (const Case& c : cases) {
    const std::string expected = testing::read_file(c.file);
    EXPECT_EQ(c.embedded.size(), expected.size()) << c.file;
    EXPECT_TRUE(c.embedded == expected) << c.file << " differs from what was embedded";
  }
}

}  // namespace
}  // namespace vandrel
