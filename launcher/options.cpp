/*
 * Turns the command line into RunOptions or ends the process. Each row of a table ties an option
 * to a reader, which checks the text and writes the matching field. A reader that returns false
 * becomes a validation error, reported on one line. It may have written its field by then, but
 * those options are not returned, since the refusal exits.
 */
#include "launcher/options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "engine/scene/scenes.h"
#include "platform/device/locale_tag.h"

namespace Korrelo::Lumeta {
namespace {

// The exit status for a refused command line, apart from the EXIT_FAILURE that main returns for
// runtime errors.
constexpr int kBadOption = 2;

// The whole text must be the number: "12px" stops short of the end and is refused, as are an empty
// text and a value too large for T. A NaN fails the comparisons and is refused too.
template <class T>
std::optional<T> NumberWithin(std::string_view text, T min, T max) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value >= min && value <= max ? std::optional(value) : std::nullopt;
}

bool ReadScreen(const std::string& text, RunOptions& options) {
  // "1280x800" is cut at index 4 into 1280 and 800. A second cross, as in "1x2x3", leaves "2x3"
  // for the height, which is no number.
  const std::size_t cross = text.find('x');
  if (cross == std::string::npos) return false;
  const auto width = NumberWithin(text.substr(0, cross), 1, RunOptions::kMaxScreenSide);
  const auto height = NumberWithin(text.substr(cross + 1), 1, RunOptions::kMaxScreenSide);
  if (!width || !height) return false;
  options.screen = {*width, *height};
  return true;
}

bool ReadDpi(const std::string& text, RunOptions& options) {
  options.dpi = NumberWithin(text, 1.0f, 10000.0f);
  return options.dpi.has_value();
}

bool ReadLocale(const std::string& text, RunOptions& options) {
  options.locale = text;
  return LocaleParts::Parse(text).has_value();
}

bool ReadDataDir(const std::string& text, RunOptions& options) {
  options.dataDir = text;
  return !text.empty();
}

bool ReadServer(const std::string& text, RunOptions& options) {
  options.server = text.substr(0, text.find_last_not_of('/') + 1);
  return (options.server.starts_with("http://") || options.server.starts_with("https://")) &&
         text.find_first_of(" \t\r\n") == std::string::npos;
}

bool ReadScene(const std::string& text, RunOptions& options) {
  options.scene = text;
  return Scenes::IsRegistered(text);
}

bool ReadSeed(const std::string& text, RunOptions& options) {
  // For an unsigned type from_chars takes no minus sign, so -1 is refused instead of wrapping
  // round to a huge seed.
  options.seed = NumberWithin<std::uint64_t>(text, 0, UINT64_MAX);
  return options.seed.has_value();
}

struct Option {
  const char* name;
  const char* value;
  const char* help;
  const char* expected;
  bool (*read)(const std::string&, RunOptions&);
};

constexpr Option kOptions[] = {
    {"--screen", "WxH", "The window's size (1280x800)", "a size of up to 4096x4096", ReadScreen},
    {"--dpi", "N", "Pixels to the inch (the display's)", "a number from 1 to 10000", ReadDpi},
    {"--locale", "TAG", "The language (the environment's)", "a tag such as pt-BR", ReadLocale},
    {"--data-dir", "DIR", "Where the app keeps its data ($XDG_DATA_HOME/lumeta)", "a folder",
     ReadDataDir},
    {"--server", "URL", "The base of the maker's services (none: offline)",
     "an http or https address", ReadServer},
    {"--scene", "NAME", "Opens a scene, such as Game_18, without the intro", "the name of a scene",
     ReadScene},
    {"--seed", "N", "Makes chance repeat itself (random)", "a whole number, 0 or more", ReadSeed},
};

}  // namespace

RunOptions ReadOptionsOrExit(int argc, const char* const* argv) {
  RunOptions options;
  CLI::App parser("Lumeta: thirty little games for toddlers.");
  parser.add_flag("--fullscreen", options.fullscreen, "Fills the display");
  for (const Option& option : kOptions) {
    // Called later, from within parse. What it refers to, a row of the constant table and the
    // local options, is still there by then.
    const auto read = [&](const std::string& text) {
      if (option.read(text, options)) return;
      throw CLI::ValidationError(option.name, "\"" + text + "\" is not " + option.expected);
    };
    parser.add_option_function<std::string>(option.name, read, option.help)
        ->type_name(option.value);
  }

  try {
    parser.parse(argc, argv);
  } catch (const CLI::Success& help) {
    std::exit(parser.exit(help));
  } catch (const CLI::ParseError& error) {
    std::string line = error.what();
    // A message of several lines is joined into one, so that each failure is a single line on
    // stderr.
    std::ranges::replace(line, '\n', ' ');
    std::fprintf(stderr, "error: %s\n", line.c_str());
    std::exit(kBadOption);
  }
  return options;
}

}  // namespace Korrelo::Lumeta
