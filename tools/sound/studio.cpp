/*
 * Renders a recipe layer by layer: each source is made by an outside program or by Glide, passed
 * through SoX with the layer's effects, brought to its level and added to the mix at each start.
 * The mix then gets its own effects and is mastered. Programs and code exchange sound through
 * files in one temporary folder, under fixed names that the next step overwrites. So the steps
 * must run one after another, and each result is read into memory before its file is used again.
 */
#include "tools/sound/studio.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tools/sound/glide.h"
#include "tools/sound/master.h"

namespace Korrelo::SoundBuild {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
// SoX clips between effects, so what goes into them is scaled down by this much.
constexpr const char* kHeadroom = "0.05";

void Append(Words& words, const Words& more) {
  words.insert(words.end(), more.begin(), more.end());
}

// The outside programs, at work in a temporary folder.
class Studio {
 public:
  explicit Studio(int channels) : _channels(channels) {
    // mkdtemp replaces the six X's in place, so _folder then holds the real name.
    _folder = std::filesystem::temp_directory_path() / "lumeta-sound-XXXXXX";
    if (!mkdtemp(_folder.data())) throw std::runtime_error("cannot make " + _folder);
  }
  // A copy would share the folder, and the first of the two to be destroyed would remove it.
  Studio(const Studio&) = delete;
  ~Studio() {
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
  }

  Wave Synthesise(const Words& arguments, const Words& effects) const {
    Words chain{"synth"};
    Append(chain, arguments);
    return Sox({"-r", std::to_string(kSampleRate), "-n"}, chain, effects);
  }

  Wave Process(const std::string& file, const Words& effects) const {
    // Channels and rate are converted before the effects, so these already work on the sound in
    // its final form.
    return Sox({file}, {"channels", std::to_string(_channels), "rate", std::to_string(kSampleRate)},
               effects);
  }

  Wave Process(Wave wave, const Words& effects) const {
    // A known peak makes the level that meets the effects independent of the source: -6 dB is
    // about 0.5, and the headroom brings that to about 0.025.
    wave.Normalise(-6);
    wave.Write(File("in.wav"), Wave::Format::Float);
    return Process(File("in.wav"), effects);
  }

  // Music gets a room to ring in; an effect stays dry and short.
  Wave Perform(const std::string& score, bool isMusic) const {
    // The stream is a temporary that closes at the end of this statement, so the score is fully
    // written before abc2midi opens it.
    std::ofstream(File("score.abc")) << score;
    const std::string said = Run({"abc2midi", File("score.abc"), "-o", File("score.mid")});
    // The output is searched too, so that a warning stops the build even when the exit status is
    // 0.
    if (said.find("Error") != std::string::npos || said.find("Warning") != std::string::npos) {
      throw std::runtime_error(said);
    }
    if (!std::filesystem::exists(kSoundFont)) {
      throw std::runtime_error(std::string(kSoundFont) + " is missing");
    }
    Run({"fluidsynth", "-niq",
         "-o",         "synth.dynamic-sample-loading=1",
         "-o",         "synth.lock-memory=0",
         "-C",         "0",
         "-R",         isMusic ? "1" : "0",
         "-r",         std::to_string(kSampleRate),
         "-O",         "float",
         "-T",         "wav",
         "-F",         File("score.wav"),
         kSoundFont,   File("score.mid")});
    return Wave::Read(File("score.wav"));
  }

  std::string Speak(const std::string& voice, const std::string& text) const {
    // The "--" ends the options, so a text that begins with a dash is still spoken.
    Run({"espeak-ng", "-v", voice, "-s", "150", "-w", File("speech.wav"), "--", text});
    return File("speech.wav");
  }

 private:
  std::string File(const char* name) const { return _folder + "/" + name; }

  Wave Sox(const Words& input, const Words& first, const Words& effects) const {
    // -R seeds the noise, so that a recipe always gives the same clip.
    Words command{"sox", "-R", "-D", "-V1"};
    // SoX goes by position: the input, the output's format and file, then the chain of effects.
    // Float output keeps the quiet, scaled-down sound precise until it is normalised.
    Append(command, input);
    Append(command, {"-e", "float", "-b", "32", "-r", std::to_string(kSampleRate), "-c",
                     std::to_string(_channels), File("out.wav")});
    Append(command, first);
    Append(command, {"vol", kHeadroom});
    for (const std::string& word : effects) {
      // SoX's reverb ends when its input does.
      if (word == "reverb") Append(command, {"pad", "0", "1.5"});
      command.push_back(word);
    }
    Run(command);
    return Wave::Read(File("out.wav"));
  }

  // Returns what the program wrote.
  std::string Run(Words command) const {
    // These pointers lead into the strings of `command`, which must stay unchanged until the
    // program has been started. The list ends with a null pointer.
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const std::string log = File("log");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Actions run in the order they were added, so standard error joins the log only after
    // standard output has been opened on it.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    // No shell is involved: spaces and quotes in a word reach the program as they are.
    const int error =
        posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("cannot run " + command[0]);

    // Starts as a failure, so that a waitpid that sets nothing is not taken for success.
    int status = -1;
    waitpid(child, &status, 0);
    std::ostringstream said;
    said << std::ifstream(log).rdbuf();
    if (status != 0) throw std::runtime_error(command[0] + " failed: " + said.str());
    return said.str();
  }

  int _channels;
  std::string _folder;
};

// Expects the order that ReadLayer leaves: timbre, seconds, pitches. It let through only numbers
// after the timbre, so stod can read them.
Wave GlideOf(const Words& words) {
  std::vector<double> pitches;
  for (std::size_t i = 2; i < words.size(); ++i) pitches.push_back(std::stod(words[i]));
  return Glide(words[0], words.size() > 1 ? std::stod(words[1]) : 0, pitches);
}

}  // namespace

Wave Render(const Recipe& recipe,
            const std::function<std::string(const std::string&)>& fileOfClip) {
  if (recipe.layers.empty()) throw std::runtime_error("the recipe has no layer");
  Wave mix{recipe.isMusic ? 2 : 1};
  // Every layer leaves the studio with the mix's channel count, which Wave::Add relies on.
  const Studio studio(mix.channels);

  for (const Layer& layer : recipe.layers) {
    const Words& source = layer.source;
    Wave wave;
    switch (layer.kind) {
      case Layer::Kind::Synth: wave = studio.Synthesise(source, layer.effects); break;
      case Layer::Kind::Glide: wave = studio.Process(GlideOf(source), layer.effects); break;
      case Layer::Kind::Clip: wave = studio.Process(fileOfClip(source[0]), layer.effects); break;
      case Layer::Kind::Score:
        wave = studio.Process(studio.Perform(source[0], recipe.isMusic), layer.effects);
        break;
      case Layer::Kind::Speech:
        wave = studio.Process(studio.Speak(source[0], source[1]), layer.effects);
        break;
    }
    // Done after the effects, so they cannot shift the layer's level. Two layers at level 0 may
    // add up to a peak of 2, which floats can hold until the mix is normalised.
    wave.Normalise(layer.level);
    for (const double start : layer.starts) mix.Add(wave, start);
  }

  if (!recipe.effects.empty()) mix = studio.Process(std::move(mix), recipe.effects);
  // Comes last, since effects would change the ends and the level it sets.
  Master(mix, recipe);
  return mix;
}

}  // namespace Korrelo::SoundBuild
