// lumeta-floor: the least that a game could cost. A bare window draws one backdrop and a dozen
// sprites, at 60 frames a second, for as many frames as its argument says.

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "meters.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr int kSprites = 12;
constexpr int kSpriteSide = 160;
constexpr double kFrameMilliseconds = 1000.0 / 60;

SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height, Uint32 color,
                         SDL_BlendMode blend) {
  // Widened before multiplying, so the pixel count is not worked out in int.
  const std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height, color);
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, width, height);
  // The pitch is in bytes, and an ARGB8888 pixel takes 4.
  SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
  SDL_SetTextureBlendMode(texture, blend);
  return texture;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace Korrelo::Meters;

  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("Floor", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) {
    std::fprintf(stderr, "No window: %s\n", SDL_GetError());
    return EXIT_FAILURE;
  }

  SDL_Texture* backdrop = MakeTexture(renderer, kWidth, kHeight, 0xFF9FD8F5, SDL_BLENDMODE_NONE);
  std::vector<SDL_Texture*> sprites;
  for (int i = 0; i < kSprites; ++i) {
    // The alpha of 0xC0 makes the renderer blend each sprite. Adding i changes only the blue byte,
    // from 0x3F to 0x4A at most, so nothing carries into green.
    sprites.push_back(
        MakeTexture(renderer, kSpriteSide, kSpriteSide, 0xC0E8503F + i, SDL_BLENDMODE_BLEND));
  }

  // One frame by default, which tells only when the picture was shown. An argument that is no
  // number gives 0, and nothing is drawn.
  const int frames = argc > 1 ? std::atoi(argv[1]) : 1;
  double firstDrawn = 0;
  for (int frame = 0; frame < frames; ++frame) {
    // Taken before drawing, so the work comes off the wait: after 4 ms of it, 12.67 are left and
    // the delay is cut to 12. A late frame waits 0, and the next starts its own count.
    const double due = Now() + kFrameMilliseconds;
    SDL_PumpEvents();
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, backdrop, nullptr, nullptr);
    for (int i = 0; i < kSprites; ++i) {
      const float sway = 40 * std::sin(static_cast<float>(frame + 10 * i) / 20);
      // Six sprites to a row, by whole-number division: sprite 7 is in column 1 of row 1, at x =
      // 90 + 190 = 280 and y = 150 + 300 = 450, give or take a sway of up to 40.
      const SDL_FRect place{90.0f + i % 6 * 190, 150.0f + i / 6 * 300 + sway, kSpriteSide,
                            kSpriteSide};
      SDL_RenderCopyF(renderer, sprites[i], nullptr, &place);
    }
    SDL_RenderPresent(renderer);
    if (frame == 0) {
      Tell("shown", "Floor", Now());
      // Start-up and the first frame stay out of the average, hence the division by frames - 1
      // below.
      firstDrawn = ProcessorTime();
    }
    SDL_Delay(static_cast<Uint32>(std::max(due - Now(), 0.0)));
  }
  if (frames > 1) {
    Tell("processor", "Floor", (ProcessorTime() - firstDrawn) / (frames - 1));
    Tell("memory", "Floor", ResidentMegabytes());
  }
  SDL_Quit();
}
