#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Korrelo {

class BadCommand : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The words of a command, read from the left. What is not as asked throws BadCommand.
class Arguments {
 public:
  explicit Arguments(std::string_view line);

  std::string_view Word(std::string_view what);
  int Integer(std::string_view what, int min, int max);
  float Number(std::string_view what);
  bool OnOrOff();
  // All that is left, blanks included.
  std::string_view Rest();
  void ExpectEnd() const;

 private:
  std::string_view _rest;
};

}  // namespace Korrelo
