/*
 * Takes a command line apart from the left, as words, numbers or switches, whichever the caller
 * asks for. _rest is what has not been read yet, kept without blanks at either end. It is a view,
 * so the line must outlive the Arguments and the words taken from them.
 */
#include "tools/drive/arguments.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace Korrelo {
namespace {

constexpr std::string_view kBlanks = " \t\r";
// Far beyond any screen, and far within what the engine's arithmetic can take.
constexpr float kLargestNumber = 1e6f;

// For blanks alone both searches give npos: min cuts the first to the size, and adding 1 wraps the
// second to 0, so the result is empty.
std::string_view Trimmed(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// The whole word has to be used up: 12x is refused, and so is a number too large for T.
template <class T>
bool Parse(std::string_view word, T& value) {
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  return error == std::errc() && end == word.data() + word.size();
}

}  // namespace

Arguments::Arguments(std::string_view line) : _rest(Trimmed(line)) {}

std::string_view Arguments::Word(std::string_view what) {
  if (_rest.empty()) throw BadCommand(fmt::format("{} is missing", what));
  const std::string_view word = _rest.substr(0, _rest.find_first_of(kBlanks));
  _rest = Trimmed(_rest.substr(word.size()));
  return word;
}

int Arguments::Integer(std::string_view what, int min, int max) {
  int value = 0;
  if (!Parse(Word(what), value) || value < min || value > max) {
    throw BadCommand(fmt::format("{} must be a whole number from {} to {}", what, min, max));
  }
  return value;
}

float Arguments::Number(std::string_view what) {
  float value = 0;
  // Written as a negated comparison so that nan, which from_chars can read, is refused as well.
  if (!Parse(Word(what), value) || !(std::abs(value) <= kLargestNumber)) {
    throw BadCommand(fmt::format("{} must be a number of pixels", what));
  }
  return value;
}

bool Arguments::OnOrOff() {
  const std::string_view word = Word("on or off");
  if (word != "on" && word != "off") throw BadCommand("expected on or off");
  return word == "on";
}

std::string_view Arguments::Rest() { return std::exchange(_rest, {}); }

void Arguments::ExpectEnd() const {
  if (!_rest.empty()) throw BadCommand(fmt::format("unexpected \"{}\"", _rest));
}

}  // namespace Korrelo
