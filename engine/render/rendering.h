#pragma once

#include <cstddef>

#include "engine/render/texture.h"

namespace Korrelo::Rendering {

// The frame's drawing step.
void DrawFrame();
// No picture that a drawn frame asked for is still being rasterised.
bool ArePicturesReady();

// The screen as it would be drawn now, with every picture sharp. Capture().EncodePng() is a file.
Texture Capture();

// Frees, at the next drawing, the pixels of every picture that is then neither shown nor prepared.
void ReleaseUnused();
// Gives the system back the memory that only a load needed. It takes a few milliseconds.
void TidyAfterLoad();

struct Statistics {
  // How often a picture has been rasterised in this run.
  int rasterised = 0;
  // What the rasters now kept take up.
  std::size_t bytes = 0;
};

Statistics GetStatistics();

}  // namespace Korrelo::Rendering
