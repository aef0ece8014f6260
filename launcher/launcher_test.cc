#include "launcher.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "test_config.h"
#include "test_util.h"
#include "unique_fd.h"

namespace vandrel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;
using ::testing::StartsWith;
using testing::ScratchDir;

// Engines for the launcher to run, each driven by its arguments.

// Ends as told: "exit <status>" or "kill <signal name>".
constexpr std::string_view kEndAsToldEngine = R"(
const [how, value] = process.argv.slice(2);
if (how === 'exit') process.exit(Number(value));
process.kill(process.pid, value);
)";

// Prints each of its arguments followed by a NUL.
constexpr std::string_view kEchoEngine = R"(
process.stdout.write(process.argv.slice(2).map((arg) => arg + '\0').join(''));
)";

// Prints node's own flags, each followed by a NUL.
constexpr std::string_view kNodeFlagsEngine = R"(
process.stdout.write(process.execArgv.map((arg) => arg + '\0').join(''));
)";

// Prints its own path and permission bits, then its own bytes. The comment holds
// bytes beyond ASCII: ünïcödé ✓
constexpr std::string_view kSelfEngine = "const fs = require('fs');\r\n"
    "const file = process.argv[1];\n"
    "const mode = (fs.statSync(file).mode & 0o777).toString(8);\n"
    "process.stdout.write(Buffer.concat([Buffer.from(file + '\\n' + mode + '\\n'), fs.readFileSync(file)]));\n"
    "// ünïcödé ✓\n";

// Prints its own path, then runs until its standard input ends.
constexpr std::string_view kWaitForInputEngine = R"(
process.stdout.write(process.argv[1] + '\n');
process.stdin.resume();
process.stdin.on('end', () => process.exit(0));
)";

// Prints its process id and its own path, then runs until its standard input ends, or for
// at most twenty seconds, so a failed test leaves nothing running for long.
constexpr std::string_view kOwnIdEngine = R"(
process.stdout.write(process.pid + ' ' + process.argv[1] + '\n');
process.stdin.resume();
process.stdin.on('end', () => process.exit(0));
setTimeout(() => process.exit(9), 20000);
)";

// Reports the first SIGINT, SIGTERM or SIGHUP, waits half a second for any further ones, then
// reports how many arrived and ends with status 7. Ends by itself with status 9 when no
// signal comes, so a launcher that died early leaves no engine behind.
constexpr std::string_view kSignalEngine = R"(
let received = 0;
for (const name of ['SIGINT', 'SIGTERM', 'SIGHUP']) {
  process.on(name, () => {
    received += 1;
    if (received > 1) return;
    console.log('first ' + name);
    setTimeout(() => { console.log('received ' + received); process.exit(7); }, 500);
  });
}
console.log('ready');
setTimeout(() => process.exit(9), 10000);
)";

const BuildInfo kBuild{"1.2.3", "Dev \"D\" Name", "Co"};
constexpr std::string_view kBanner = "vandrel v1.2.3\nDeveloped by Dev \"D\" Name\nCompany: Co\n";

struct Ending {
  int status = -1;           // exit status, or -1 when the launcher was killed
  std::string out;           // standard output after the lines already read
  std::string err;           // standard error
  double seconds = 0;        // from start to end
};

// A launcher in a child process of the test, with standard input and output on pipes,
// standard error in a file and the environment changed by `env`.
class LauncherProcess {
 public:
  LauncherProcess(const ScratchDir& scratch, const std::map<std::string, std::string>& env,
                  const std::function<int()>& body)
      : err_path_(scratch.path() / ("stderr-" + std::to_string(++runs_))),
        started_(std::chrono::steady_clock::now()) {
    int input[2];
    int output[2];
    if (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0) {
      ADD_FAILURE() << "pipe failed";
      return;
    }
    UniqueFd input_read(input[0]);
    UniqueFd output_write(output[1]);
    stdin_ = UniqueFd(input[1]);
    stdout_ = UniqueFd(output[0]);
    UniqueFd err(::open(err_path_.c_str(), O_CREAT | O_WRONLY | O_TRUNC | O_CLOEXEC, 0600));

    std::cout.flush();
    std::fflush(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
      // Nothing else stays open: a pipe end of another launcher kept here would hold
      // that one's engine back from ever seeing the end of its input.
      if (::dup2(input_read.get(), 0) < 0 || ::dup2(output_write.get(), 1) < 0 ||
          ::dup2(err.get(), 2) < 0 || ::close_range(3, ~0u, 0) != 0) {
        ::_exit(120);
      }
      for (const auto& [name, value] : env) {
        ::setenv(name.c_str(), value.c_str(), 1);
      }
      const int status = body();
      std::cout.flush();
      std::fflush(nullptr);
      ::_exit(status);
    }
    if (pid_ < 0) {
      ADD_FAILURE() << "fork failed";
    }
  }

  pid_t pid() const { return pid_; }

  void close_stdin() { stdin_.reset(); }

  // The next line of standard output, without its line feed.
  std::string read_line() {
    std::string line;
    char c;
    while (::read(stdout_.get(), &c, 1) == 1 && c != '\n') {
      line += c;
    }
    return line;
  }

  Ending finish() {
    close_stdin();
    Ending ending;
    char buffer[4096];
    for (ssize_t n; (n = ::read(stdout_.get(), buffer, sizeof buffer)) > 0;) {
      ending.out.append(buffer, static_cast<std::size_t>(n));
    }
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    ending.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    ending.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    ending.err = testing::read_file(err_path_);
    return ending;
  }

 private:
  static inline int runs_ = 0;
  std::filesystem::path err_path_;
  std::chrono::steady_clock::time_point started_;
  UniqueFd stdin_;
  UniqueFd stdout_;
  pid_t pid_ = -1;
};

// One scratch area per test: its own temporary directory for the launcher, and an empty
// directory to use as a search path without `node`.
class LauncherTest : public ::testing::Test {
 protected:
  LauncherProcess start(std::string_view engine, const std::vector<std::string>& args,
                        std::map<std::string, std::string> env = {},
                        EngineStorage storage = EngineStorage::kMemory) {
    env.emplace("TMPDIR", tmpdir_);
    return LauncherProcess(scratch_, env, [engine, args, storage] { return launch(engine, kBuild, args, storage); });
  }

  Ending run(std::string_view engine, const std::vector<std::string>& args,
             std::map<std::string, std::string> env = {}, EngineStorage storage = EngineStorage::kMemory) {
    return start(engine, args, std::move(env), storage).finish();
  }

  ScratchDir scratch_;
  const std::string tmpdir_ = scratch_.make_dir("tmp");
  const std::string no_node_path_ = scratch_.make_dir("no-node");
};

TEST_F(LauncherTest, PassesTheEngineStatusOnAfterAPauseUnlessItIsZero) {
  struct Case {
    std::vector<std::string> args;
    int status;
  };
  const Case cases[] = {
      {{"exit", "0"}, 0},
      {{"exit", "1"}, 1},
      {{"exit", "3"}, 3},
      {{"exit", "255"}, 255},
      {{"kill", "SIGKILL"}, 128 + SIGKILL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    const Ending ending = run(kEndAsToldEngine, c.args);
    EXPECT_EQ(ending.status, c.status);
    EXPECT_EQ(ending.seconds >= 0.9, c.status != 0) << ending.seconds << " s";
    EXPECT_THAT(ending.err, IsEmpty());
    EXPECT_THAT(testing::entries(tmpdir_), IsEmpty());
  }
}

TEST_F(LauncherTest, HandsEveryArgumentToTheEngineUnchanged) {
  const std::vector<std::string> cases[] = {
      {},
      {"info", "-v"},
      {"-V"},
      {"--Version"},
      {"version"},
      {"migrate", "my app", "say \"hi\"", "it's", "", "back\\slash", "--version", "-v"},
  };
  for (const auto& args : cases) {
    std::string expected;
    for (const std::string& arg : args) {
      expected += arg + '\0';
    }
    const Ending ending = run(kEchoEngine, args);
    EXPECT_EQ(ending.status, 0);
    EXPECT_EQ(ending.out, expected);
  }
}

TEST_F(LauncherTest, GivesOnlyAMigrationALargerYoungGeneration) {
  const struct {
    std::vector<std::string> args;
    bool larger;
  } cases[] = {
      {{"migrate", "app", "out"}, true},
      {{"info"}, false},
      {{"convert", "migrate"}, false},
      {{}, false},
  };
  for (const auto& c : cases) {
    for (EngineStorage storage : {EngineStorage::kMemory, EngineStorage::kTempFile}) {
      const Ending ending = run(kNodeFlagsEngine, c.args, {}, storage);
      EXPECT_EQ(ending.status, 0);
      EXPECT_EQ(ending.out.find(std::string("--max-semi-space-size=24") + '\0') != std::string::npos, c.larger)
          << (c.args.empty() ? "" : c.args[0]) << ": " << ending.out;
    }
  }
}

TEST_F(LauncherTest, AnswersTheVersionFlagsItself) {
  const std::vector<std::string> cases[] = {{"-v"}, {"--version"}, {"-v", "extra", "words"}};
  for (const auto& args : cases) {
    // Without node on the search path, any attempt to run the engine would show.
    const Ending ending = run(kEchoEngine, args, {{"PATH", no_node_path_}});
    EXPECT_EQ(ending.status, 0);
    EXPECT_EQ(ending.out, kBanner);
    EXPECT_THAT(ending.err, IsEmpty());
    EXPECT_THAT(testing::entries(tmpdir_), IsEmpty());
  }
}

TEST_F(LauncherTest, RunsTheEngineFromMemoryAndLeavesNoFile) {
  LauncherProcess launcher = start(kSelfEngine, {});
  const std::string path = launcher.read_line();
  launcher.read_line();  // the permission bits of a memory file say nothing
  const Ending ending = launcher.finish();

  EXPECT_EQ(ending.status, 0);
  EXPECT_THAT(path, MatchesRegex("/proc/self/fd/[0-9]+"));
  EXPECT_EQ(ending.out, kSelfEngine);
  EXPECT_THAT(testing::entries(tmpdir_), IsEmpty());
}

TEST_F(LauncherTest, HandsTheLibraryPartOverInAFileOfItsOwn) {
  const std::string running = "process.stdout.write(require('fs').readFileSync(process.argv[1], 'latin1'));\n";
  const std::string library = std::string("library text /* *\0/ ", 20) + "\n";
  const std::string script = running + "/*vandrel library part\n" + library + "*/\n";
  LauncherProcess launcher = start(script, {});
  const Ending ending = launcher.finish();

  ASSERT_EQ(ending.status, 0) << ending.err;
  const std::string start = running + "/*vandrel library part in ";
  ASSERT_THAT(ending.out, StartsWith(start));
  ASSERT_THAT(ending.out, ::testing::EndsWith("*/\n"));
  const std::string library_path = ending.out.substr(start.size(), ending.out.size() - start.size() - 3);
  EXPECT_THAT(library_path, MatchesRegex("/proc/self/fd/[0-9]+"));

  // The engine reads its library part by that path.
  const std::string reader = "const fs = require('fs');\n"
      "const file = fs.readFileSync(process.argv[1], 'latin1');\n"
      "const path = file.slice(file.lastIndexOf(' in ') + 4, file.lastIndexOf('*/'));\n"
      "process.stdout.write(fs.readFileSync(path, 'latin1'));\n";
  const Ending read = run(reader + "/*vandrel library part\n" + library + "*/\n", {});
  EXPECT_EQ(read.status, 0) << read.err;
  EXPECT_EQ(read.out, library);
}

TEST_F(LauncherTest, HandsTheCodeCacheOverBeforeTheLibraryPart) {
  // Prints the contents of the files that its comments name, each on a line of its own.
  const std::string script = "const fs = require('fs');\n"
      "const file = fs.readFileSync(process.argv[1], 'latin1');\n"
      "for (const mark of ['/*vandrel code cache in ', '/*vandrel library part in ']) {\n"
      "  const at = file.lastIndexOf(mark) + mark.length;\n"
      "  process.stdout.write(fs.readFileSync(file.slice(at, file.indexOf('*/', at)), 'latin1') + '\\n');\n"
      "}\n"
      "/*vandrel library part\nthe library*/\n";
  LauncherProcess launcher(scratch_, {}, [&script] {
    return launch(script, kBuild, {}, EngineStorage::kMemory, "the code cache");
  });
  const Ending ending = launcher.finish();
  EXPECT_EQ(ending.status, 0) << ending.err;
  EXPECT_EQ(ending.out, "the code cache\nthe library\n");
}

TEST_F(LauncherTest, RunsAPrivateCopyOfTheEngineAndRemovesIt) {
  LauncherProcess launcher = start(kSelfEngine, {}, {}, EngineStorage::kTempFile);
  const std::string path = launcher.read_line();
  const std::string mode = launcher.read_line();
  const Ending ending = launcher.finish();

  EXPECT_EQ(ending.status, 0);
  EXPECT_THAT(path, StartsWith(tmpdir_ + "/vandrel-"));
  EXPECT_THAT(path, MatchesRegex(".*/vandrel-[0-9]+\\.js"));
  EXPECT_EQ(mode, "600");
  EXPECT_EQ(ending.out, kSelfEngine);
  EXPECT_THAT(testing::entries(tmpdir_), IsEmpty());
}

TEST_F(LauncherTest, TwoLaunchesAtOnceUseTwoFiles) {
  LauncherProcess first = start(kWaitForInputEngine, {}, {}, EngineStorage::kTempFile);
  LauncherProcess second = start(kWaitForInputEngine, {}, {}, EngineStorage::kTempFile);
  // Both engines are running once both have printed their paths.
  const std::string first_path = first.read_line();
  const std::string second_path = second.read_line();
  EXPECT_THAT(first_path, StartsWith(tmpdir_ + "/vandrel-"));
  EXPECT_THAT(second_path, StartsWith(tmpdir_ + "/vandrel-"));
  EXPECT_NE(first_path, second_path);

  EXPECT_EQ(first.finish().status, 0);
  EXPECT_EQ(second.finish().status, 0);
  EXPECT_THAT(testing::entries(tmpdir_), IsEmpty());
}

TEST_F(LauncherTest, FatalErrorsPanicWithStatusTwoAndLeaveNoFile) {
  const std::string bad_node_path = scratch_.make_dir("bad-node");
  testing::write_file(bad_node_path + "/node", "not a program", std::filesystem::perms::owner_all);
  const std::string missing_tmpdir = (scratch_.path() / "missing").string();

  struct Case {
    std::map<std::string, std::string> env;
    EngineStorage storage;
    std::string err;
  };
  const Case cases[] = {
      {{{"PATH", no_node_path_}}, EngineStorage::kMemory, "panic: start node: executable file not found in $PATH\n"},
      {{{"PATH", bad_node_path}}, EngineStorage::kMemory, "panic: start node: Exec format error\n"},
      {{{"PATH", no_node_path_}}, EngineStorage::kTempFile, "panic: start node: executable file not found in $PATH\n"},
      {{{"PATH", bad_node_path}}, EngineStorage::kTempFile, "panic: start node: Exec format error\n"},
      {{{"TMPDIR", missing_tmpdir}}, EngineStorage::kTempFile,
       "panic: create temp file " + missing_tmpdir + "/vandrel-*.js: No such file or directory\n"},
  };
  for (const Case& c : cases) {
    const Ending ending = run(kEchoEngine, {"info"}, c.env, c.storage);
    EXPECT_EQ(ending.status, 2);
    EXPECT_EQ(ending.err, c.err);
    EXPECT_THAT(ending.out, IsEmpty());
    EXPECT_THAT(testing::entries(tmpdir_), IsEmpty());
  }
}

TEST_F(LauncherTest, RelaysOnlyTheFirstInterruptOrTerminateSignal) {
  for (const int first_signal : {SIGINT, SIGTERM, SIGHUP}) {
    const std::string name = first_signal == SIGINT ? "SIGINT" : first_signal == SIGTERM ? "SIGTERM" : "SIGHUP";
    SCOPED_TRACE(name);
    LauncherProcess launcher = start(kSignalEngine, {});
    ASSERT_EQ(launcher.read_line(), "ready");

    ASSERT_EQ(::kill(launcher.pid(), first_signal), 0);
    EXPECT_EQ(launcher.read_line(), "first " + name);
    // Neither reaches the engine nor ends the launcher.
    ASSERT_EQ(::kill(launcher.pid(), SIGINT), 0);
    ASSERT_EQ(::kill(launcher.pid(), SIGTERM), 0);
    ASSERT_EQ(::kill(launcher.pid(), SIGHUP), 0);

    const Ending ending = launcher.finish();
    EXPECT_EQ(ending.status, 7);
    EXPECT_EQ(ending.out, "received 1\n");
    EXPECT_THAT(testing::entries(tmpdir_), IsEmpty());
  }
}

// True once `pid` has ended: gone, or a zombie its new parent has yet to reap.
bool process_ended(pid_t pid) {
  const std::string stat = testing::read_file("/proc/" + std::to_string(pid) + "/stat");
  const std::size_t name_end = stat.rfind(')');
  return name_end == std::string::npos || stat.compare(name_end + 2, 1, "Z") == 0;
}

// Polls `done` for up to five seconds.
bool eventually(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

TEST_F(LauncherTest, AKilledLauncherTakesTheEngineAndItsFileWithIt) {
  LauncherProcess launcher = start(kOwnIdEngine, {}, {}, EngineStorage::kTempFile);
  std::istringstream line(launcher.read_line());
  pid_t engine = 0;
  std::string path;
  ASSERT_TRUE(line >> engine >> path);
  ASSERT_THAT(testing::entries(tmpdir_), ElementsAre(std::filesystem::path(path).filename().string()));

  ASSERT_EQ(::kill(launcher.pid(), SIGKILL), 0);
  // Checked while the engine's input is still open: its end would let the engine end by itself.
  EXPECT_TRUE(eventually([engine] { return process_ended(engine); })) << "engine " << engine << " still runs";
  EXPECT_TRUE(eventually([this] { return testing::entries(tmpdir_).empty(); })) << path << " was left behind";
  EXPECT_EQ(launcher.finish().status, -1);
}

TEST_F(LauncherTest, ExecutableShowsTheBuildTexts) {
  LauncherProcess launcher(scratch_, {{"PATH", no_node_path_}}, [] {
    char program[] = VANDREL_TEST_EXECUTABLE;
    char flag[] = "--version";
    char* argv[] = {program, flag, nullptr};
    ::execv(program, argv);
    return 127;
  });
  const Ending ending = launcher.finish();
  EXPECT_EQ(ending.status, 0);
  EXPECT_EQ(ending.out, std::string("vandrel v") + VANDREL_TEST_VERSION + "\nDeveloped by " +
                            VANDREL_TEST_DEVELOPER + "\nCompany: " + VANDREL_TEST_COMPANY + "\n");
}

}  // namespace
}  // namespace vandrel
