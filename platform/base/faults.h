#pragma once

#include <string_view>

namespace Korrelo {

// A fault is our own mistake: a callback that failed, or a picture, sound, animation or term that
// was asked for and is missing. It is logged as an error and counted. The game goes on; a test
// fails. What the outside world does wrong (a bad download, a full disk) is not a fault.
void ReportFault(std::string_view what);
// For something that would be asked for again and again: the same text counts once.
void ReportFaultOnce(std::string_view what);
// Call inside a catch block.
void ReportCurrentException(std::string_view where);
int FaultCount();

// Runs a callback so that an exception ends it alone.
template <class Callback>
void Guarded(std::string_view where, Callback&& callback) {
  try {
    callback();
  } catch (...) {
    ReportCurrentException(where);
  }
}

}  // namespace Korrelo
