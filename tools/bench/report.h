#pragma once

namespace Korrelo::Lumeta {

// Runs the floor and every probe, one process after another, and prints the goals against what was
// measured as a Markdown table. It needs a display of 1920x1080. Throws std::runtime_error when a
// probe fails.
void PrintReport(bool withEveryScene);

}  // namespace Korrelo::Lumeta
