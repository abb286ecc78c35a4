#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Korrelo::SoundBuild {

using Words = std::vector<std::string>;

struct Layer {
  enum class Kind { Synth, Glide, Score, Speech, Clip };

  Kind kind = Kind::Synth;
  // Synth: SoX's arguments. Glide: timbre, seconds, pitches. Score: the ABC text.
  // Speech: voice, text. Clip: its path.
  Words source;
  Words effects;
  std::vector<double> starts{0};  // Seconds.
  float level = 0;                // Decibels, beside the other layers.
};

// How one clip is made. docs/sounds.md gives the file formats.
struct Recipe {
  std::string file;
  // All that was written for this clip, less the comments: what its cached rendering depends on.
  std::string text;

  std::vector<Layer> layers;
  Words effects;
  bool isMusic = false;
  float softer = 0;  // Decibels below the usual level.
  // The loop's length in seconds, or 0 for one as long as the sound.
  std::optional<double> loop;
};

// By clip path.
using Recipes = std::map<std::string, Recipe>;

// Adds the clip or clips of one source file, whose place among the clips is `path`, such as
// "sounds/pop.sox". Throws at a mistake, naming the file and line.
void AddRecipes(Recipes& recipes, const std::string& path, const std::string& file);

}  // namespace Korrelo::SoundBuild
