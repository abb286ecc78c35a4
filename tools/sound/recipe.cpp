/*
 * Turns source files into recipes, choosing the reader by the ending of the clip's path. The
 * readers go through ForEachLine, which puts file and line number before the message of a mistake,
 * and cut a line into words that are then taken strictly from the front. While the layers are
 * gathered, the words are also copied into the recipe's text, on which its cached rendering
 * depends. Each finished recipe enters the map through Add, which refuses a second one for the
 * same clip.
 */
#include "tools/sound/recipe.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <deque>
#include <fstream>
#include <functional>
#include <iomanip>
#include <set>
#include <sstream>
#include <stdexcept>

namespace Korrelo::SoundBuild {
namespace {

// Returns the clip's path for a name that stands in a file of `folder`.
std::string Resolve(const std::string& folder, const std::string& name) {
  // In "sounds/", the name "pop" gives "sounds/pop", while "voices/hi" has a slash and is taken as
  // a whole path.
  return name.find('/') == std::string::npos ? folder + name : name;
}

// The whole word must be a number: "440" is one, "440Hz" is not.
std::optional<double> ToNumber(const std::string& word) {
  double number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return number;
}

double Number(const std::string& word) {
  if (const auto number = ToNumber(word)) return *number;
  throw std::runtime_error("'" + word + "' is not a number");
}

// The words of a line, taken from the front. Double quotes make one word; # starts a comment.
class Line {
 public:
  explicit Line(const std::string& text) {
    std::istringstream stream(text);
    // Only a # at the front of a word starts a comment, so "C#4" stays whole.
    for (std::string word; stream >> std::quoted(word) && !word.starts_with('#');) {
      _words.push_back(word);
    }
  }

  bool IsEmpty() const { return _words.empty(); }
  Words Rest() const { return {_words.begin(), _words.end()}; }

  std::string Take() {
    if (_words.empty()) throw std::runtime_error("the line ends too soon");
    std::string word = std::move(_words.front());
    _words.pop_front();
    return word;
  }

  bool TakeIf(std::string_view word) {
    if (_words.empty() || _words.front() != word) return false;
    _words.pop_front();
    return true;
  }

  void TakeWhile(Words& into, bool (*belongs)(const std::string&)) {
    while (!_words.empty() && belongs(_words.front())) into.push_back(Take());
  }

 private:
  std::deque<std::string> _words;
};

// Tells where SoX's synth arguments end and the effects begin. A word unlisted here belongs to
// synth if it has a character below 'a', such as a digit, a sign or a capital. So "synth 0.2 sine
// 440 fade 0 0.2" keeps "0.2 sine 440" as its source and leaves "fade 0 0.2" as effects. A further
// lower-case synth word must be listed, or it would be taken for an effect.
bool BelongsToSynth(const std::string& word) {
  static const std::set<std::string> kWords = {"synth",     "sine",       "square", "triangle",
                                               "sawtooth",  "trapezium",  "exp",    "noise",
                                               "pinknoise", "brownnoise", "pluck",  "create",
                                               "mix",       "amod",       "fmod",   "whitenoise"};
  return kWords.contains(word) || !std::ranges::all_of(word, [](char c) { return c >= 'a'; });
}

// A tune of one line, in which a plain note lasts a tenth of a second.
std::string ShortScore(const std::string& instrument, const std::string& notes) {
  // General MIDI programs, counted from 0.
  static const std::map<std::string, int> kPrograms = {
      {"piano", 0},       {"celesta", 8},    {"glockenspiel", 9}, {"musicbox", 10},
      {"vibraphone", 11}, {"marimba", 12},   {"xylophone", 13},   {"bells", 14},
      {"guitar", 24},     {"bass", 32},      {"pizzicato", 45},   {"harp", 46},
      {"trumpet", 56},    {"tuba", 58},      {"bassoon", 70},     {"clarinet", 71},
      {"flute", 73},      {"whistle", 78},   {"ocarina", 79},     {"kalimba", 108},
      {"steeldrum", 114}, {"woodblock", 115}};
  // Channel 10 is General MIDI's percussion, so this stands for "drums"; other names must be found
  // above or be a program number.
  std::string setting = "channel 10";
  if (const auto named = kPrograms.find(instrument); named != kPrograms.end()) {
    setting = fmt::format("program {}", named->second);
  } else if (ToNumber(instrument)) {
    setting = "program " + instrument;
  } else if (instrument != "drums") {
    throw std::runtime_error("no instrument is called '" + instrument + "'");
  }
  // At 300 quarter notes a minute a quarter lasts 0.2 s, and the unit note, an eighth, 0.1 s.
  return fmt::format(
      "X:1\nM:none\nL:1/8\nQ:1/4=300\nK:C\n%%MIDI {}\n%%MIDI beat 90 90 90 1\n"
      "%%MIDI chordattack 0\n{}\n",
      setting, notes);
}

// The order is fixed: "at", "level", the kind, its source, then effects up to the end of the line.
// The first two may be left out.
Layer ReadLayer(Line& line, const std::string& folder) {
  Layer layer;
  if (line.TakeIf("at")) {
    // The default start at 0 must go, or "at 0.5,1.2" would play three times instead of twice.
    layer.starts.clear();
    std::istringstream starts(line.Take());
    for (std::string start; std::getline(starts, start, ',');) {
      layer.starts.push_back(Number(start));
      if (layer.starts.back() < 0) throw std::runtime_error("a layer cannot start before 0");
    }
  }
  if (line.TakeIf("level")) layer.level = static_cast<float>(Number(line.Take()));

  const std::string kind = line.Take();
  if (kind == "synth") {
    line.TakeWhile(layer.source, BelongsToSynth);
  } else if (kind == "glide") {
    layer.kind = Layer::Kind::Glide;
    layer.source = {line.Take()};
    line.TakeWhile(layer.source, [](const std::string& w) { return ToNumber(w).has_value(); });
  } else if (kind == "play") {
    layer.kind = Layer::Kind::Score;
    // Taken in a statement of its own, because the order in which a call's arguments are evaluated
    // is not fixed.
    const std::string instrument = line.Take();
    layer.source = {ShortScore(instrument, line.Take())};
  } else if (kind == "say") {
    layer.kind = Layer::Kind::Speech;
    // Inside braces the order is fixed, from left to right: the voice, then the text.
    layer.source = {line.Take(), line.Take()};
  } else if (kind == "clip") {
    layer.kind = Layer::Kind::Clip;
    layer.source = {Resolve(folder, line.Take())};
  } else {
    throw std::runtime_error("a layer is synth, glide, play, say or clip, not '" + kind + "'");
  }
  layer.effects = line.Rest();
  return layer;
}

void ReadRecipeLine(Recipe& recipe, const std::string& text, const std::string& folder) {
  Line line(text);
  if (line.IsEmpty()) return;
  // Must come before any word is taken. Being built from words, the text stays the same when only
  // comments or spacing change.
  for (const std::string& word : line.Rest()) recipe.text += word + '\t';
  recipe.text += '\n';

  if (line.TakeIf("music")) {
    recipe.isMusic = true;
  } else if (line.TakeIf("softer")) {
    // "softer 3" and "softer -3" both mean 3 dB lower.
    recipe.softer = static_cast<float>(std::abs(Number(line.Take())));
  } else if (line.TakeIf("loop")) {
    // A bare "loop" stores 0, which still differs from no value, meaning no loop at all.
    recipe.loop = line.IsEmpty() ? 0 : Number(line.Take());
  } else if (line.TakeIf("all")) {
    while (!line.IsEmpty()) recipe.effects.push_back(line.Take());
  } else {
    recipe.layers.push_back(ReadLayer(line, folder));
  }
}

void ForEachLine(const std::string& file, const std::function<void(const std::string&)>& read) {
  std::ifstream stream(file);
  if (!stream) throw std::runtime_error("cannot open " + file);
  std::string line;
  for (int number = 1; std::getline(stream, line); ++number) {
    try {
      read(line);
    } catch (const std::runtime_error& mistake) {
      throw std::runtime_error(fmt::format("{}:{}: {}", file, number, mistake.what()));
    }
  }
}

Recipe ReadLayered(const std::string& file, const std::string& folder) {
  Recipe recipe{file};
  ForEachLine(file, [&](const std::string& line) { ReadRecipeLine(recipe, line, folder); });
  return recipe;
}

// An ABC file can carry recipe lines: "%%sound softer 3" is read as "softer 3". Lines that start
// with "% " are dropped, and the rest, "%%MIDI" lines included, is the score.
Recipe ReadScore(const std::string& file, const std::string& folder) {
  constexpr std::string_view kRecipeLine = "%%sound ";
  Recipe recipe{file};
  std::string score;
  ForEachLine(file, [&](const std::string& line) {
    if (line.starts_with(kRecipeLine)) {
      ReadRecipeLine(recipe, line.substr(kRecipeLine.size()), folder);
    } else if (!line.starts_with("% ")) {
      score += line + '\n';
    }
  });
  // The score counts towards the cached rendering just as the recipe lines do.
  recipe.text += score;
  recipe.layers.push_back({Layer::Kind::Score, {score}});
  return recipe;
}

void Add(Recipes& recipes, const std::string& path, const Recipe& recipe) {
  if (path.starts_with('/') || path.find("..") != std::string::npos) {
    throw std::runtime_error("'" + path + "' is not a clip's path");
  }
  // The ending is gone by now, so sounds/pop.sox and sounds/pop.abc collide here. A failed emplace
  // leaves the first recipe in place, and the message can name both files.
  if (const auto [other, isNew] = recipes.emplace(path, recipe); !isNew) {
    throw std::runtime_error(
        fmt::format("both {} and {} make the clip {}", other->second.file, recipe.file, path));
  }
}

void AddSpeechTable(Recipes& recipes, const std::string& file, const std::string& folder) {
  ForEachLine(file, [&](const std::string& text) {
    Line line(text);
    if (line.IsEmpty()) return;
    const std::string path = Resolve(folder, line.Take());
    const std::string voice = line.Take();
    // The first saying is taken unasked, so that a line without one throws.
    Words sayings{line.Take()};
    while (!line.IsEmpty()) sayings.push_back(line.Take());
    // One saying takes the path as it is; two under "hello" become "hello-1" and "hello-2". Each
    // clip's text holds just its voice and saying, so changing one leaves the others' text alone.
    for (std::size_t i = 0; i < sayings.size(); ++i) {
      Add(recipes, sayings.size() == 1 ? path : fmt::format("{}-{}", path, i + 1),
          {file, voice + '\n' + sayings[i], {{Layer::Kind::Speech, {voice, sayings[i]}}}});
    }
  });
}

}  // namespace

void AddRecipes(Recipes& recipes, const std::string& path, const std::string& file) {
  // Keeps the slash: "sounds/pop.sox" gives "sounds/". Without a slash, npos + 1 wraps to 0 and
  // the folder is empty.
  const std::string folder = path.substr(0, path.rfind('/') + 1);
  if (path.ends_with(".say")) return AddSpeechTable(recipes, file, folder);
  Add(recipes, path.substr(0, path.rfind('.')),
      path.ends_with(".abc") ? ReadScore(file, folder) : ReadLayered(file, folder));
}

}  // namespace Korrelo::SoundBuild
