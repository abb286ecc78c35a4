/*
 * Runs the built programs through a shell and checks their exit status and what they print. Every
 * test goes through one helper, which enters the programs' folder, points the data folder at a
 * scratch one and collects the output. That scratch folder belongs to the fixture, so runs within
 * one test share it.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "tests/support/scratch_folder.h"

namespace Korrelo {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// The programs as they are built, started from a shell in the folder that holds them.
class Programs : public testing::Test {
 protected:
  struct Outcome {
    // Stays -1 when the shell did not exit normally, as after a signal.
    int status = -1;
    std::string output;

    // Counts line ends, so a last line without one is left out.
    long Lines() const { return std::ranges::count(output, '\n'); }
  };

  Outcome Shell(const std::string& command) const {
    // Found from the test's own binary, so the working directory does not matter.
    const std::string bin = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::string line =
        "cd '" + bin + "' && export XDG_DATA_HOME='" + _home.Path() + "' && " + command;
    Outcome outcome;
    FILE* pipe = popen(line.c_str(), "r");
    // An int, as a char could not tell the byte 0xFF from EOF.
    for (int byte; (byte = std::fgetc(pipe)) != EOF;) outcome.output += static_cast<char>(byte);
    const int status = pclose(pipe);
    if (WIFEXITED(status)) outcome.status = WEXITSTATUS(status);
    return outcome;
  }

 private:
  ScratchFolder _home;
};

TEST_F(Programs, ABadOptionIsOneLineAndStatusTwo) {
  for (const std::string option :
       {"--screen 800", "--screen 0x600", "--dpi nan", "--locale '?'", "--server ftp://host",
        "--scene Nowhere", "--seed -1", "--seed", "--dance", "stray"}) {
    // The empty input leaves the driver no commands to wait for.
    const Outcome outcome = Shell("./lumeta-drive </dev/null 2>&1 " + option);
    EXPECT_EQ(outcome.status, 2) << option;
    EXPECT_EQ(outcome.Lines(), 1) << outcome.output;
  }
}

TEST_F(Programs, WithoutADisplayTheGameSaysSoAndFails) {
  const Outcome outcome =
      Shell("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ./lumeta 2>&1");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.Lines(), 1) << outcome.output;
  EXPECT_THAT(outcome.output, HasSubstr("display"));
}

TEST_F(Programs, TheDriverAnswersEachLineAndRepeatsItselfForASeed) {
  // The last command has no line end and the second is no command, yet each must get its line.
  const std::string play = R"(printf 'step 90\nnonsense\nfind Korrelo' | )"
                           "./lumeta-drive --scene Garden --seed 5";
  const Outcome outcome = Shell(play);
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.Lines(), 3) << outcome.output;
  EXPECT_THAT(outcome.output, StartsWith(R"({"frame":90,"scene":"Garden","faults":0})"));
  EXPECT_EQ(Shell(play).output, outcome.output);
}

TEST_F(Programs, AnUnwritableDataFolderIsOneWarning) {
  // No folder can be made under /dev/null, which is not a directory. The filter leaves two lines,
  // the warning and the answer to the step.
  const Outcome outcome = Shell(
      "echo step 600 | ./lumeta-drive --data-dir /dev/null/lumeta 2>&1 | grep -e ^warning -e "
      "frame");
  EXPECT_EQ(outcome.Lines(), 2) << outcome.output;
  EXPECT_THAT(outcome.output, HasSubstr(R"("scene":"Onboarding","faults":0})"));
}

}  // namespace
}  // namespace Korrelo
