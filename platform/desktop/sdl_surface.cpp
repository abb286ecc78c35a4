#include "platform/desktop/sdl_surface.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/base/heap.h"
#include "platform/base/log.h"
#include "platform/desktop/cover.h"
#include "platform/device/patches.h"

namespace Korrelo {
namespace {

constexpr Color kBars = Color::Hex(0x3D2C3E);
constexpr int kLargePicturePixels = 200'000;
// Taking in a large picture needs fresh memory, and a driver without a graphics card can take
// longer to touch it than to copy the picture. So a few large textures that are let go are kept a
// while, for the next of the same size: a scrolling landscape's strips.
constexpr std::size_t kMostSpares = 2;
constexpr int kFramesToKeepSpare = 300;
// For a smaller picture, a second call to the driver costs more than its patches save.
constexpr int kLeastPatchedPixels = 10'000;
// A driver without a graphics card draws with a thread for each core. On 15 cores, 12 drew every
// frame at 1920x1080 as fast, for 6 to 10 % less processor time: waking a thread costs too.
constexpr unsigned kMostDrawingThreads = 12;

// The software driver reads this as it starts its threads. It is set before main, while the
// process has one thread: adding to the environment beside a thread that reads it (the picture
// workers do, inside the SVG library) can leave that thread reading freed memory.
[[maybe_unused]] const bool kDrawingThreadsAreSet = [] {
  const unsigned threads =
      std::min(std::max(std::thread::hardware_concurrency(), 1u), kMostDrawingThreads);
  return setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), /*replace=*/0) == 0;
}();

Uint8 ToByte(float channel) {
  return static_cast<Uint8>(std::clamp(channel, 0.f, 1.f) * 255 + .5f);
}

SDL_Color ToSdl(Color color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

void SetDrawColor(SDL_Renderer* renderer, Color color) {
  const SDL_Color bytes = ToSdl(color);
  SDL_SetRenderDrawColor(renderer, bytes.r, bytes.g, bytes.b, SDL_ALPHA_OPAQUE);
}

SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Whether this is a backdrop or the like, upright and with one of its pixels to each of the
// screen's.
bool IsLargeAndOneToOne(std::span<const Vertex> quad, IVec2 size) {
  if (quad.size() != 4 || size.x * size.y < kLargePicturePixels) return false;
  const auto topLeft = [&](const Vertex& corner) {
    return corner.position - corner.uv * Vec2(size);
  };
  return std::ranges::all_of(quad, [&](const Vertex& corner) {
    return Distance(topLeft(corner), topLeft(quad[0])) < 0.75f;
  });
}

// Whether this shows a whole texture, not turned and not faded. Only then do its patches meet
// without cracks.
bool IsWholeAndUpright(std::span<const Vertex> quad) {
  if (quad.size() != 4) return false;
  constexpr std::array<Vec2, 4> kCorners{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};
  return std::ranges::equal(quad, kCorners, [&](const Vertex& corner, Vec2 uv) {
    const Vec2 place{quad[uv.x == 0 ? 3 : 1].position.x, quad[uv.y == 0 ? 3 : 1].position.y};
    return corner.uv == uv && corner.position == place && corner.color == quad[0].color &&
           corner.color.a >= 1;
  });
}

template <class T>
T* OrThrow(T* made) {
  if (!made) throw std::runtime_error(SDL_GetError());
  return made;
}

}  // namespace

struct SdlSurface::Video {
  ~Video() {
    if (renderer) {
      // Destroyed while it draws on a texture, the renderer leaks the commands that end that.
      SDL_SetRenderTarget(renderer, nullptr);
      SDL_DestroyRenderer(renderer);
    }
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }

  // A draw, kept until the frame is done, when it is known what later draws cover.
  struct Command {
    const UploadedTexture* uploaded = nullptr;
    // Drawn as its opaque and blended patches, from the upright quad of its first 4 vertices.
    bool isPatched = false;
    bool opaque = false;
    bool filtered = false;
    bool hidden = false;
    std::optional<SDL_Rect> clip;
    // On the screen, and inside the clip.
    Rect box;
    int firstVertex = 0;
    int vertexCount = 0;
    int firstIndex = 0;
    int indexCount = 0;
    // The patches that are left to draw, in the texture's pixels, opaque ones first.
    int firstPiece = 0;
    int opaquePieces = 0;
    int blendedPieces = 0;
  };

  void Record(const UploadedTexture* uploaded, bool isPatched, bool opaque, bool filtered,
              std::span<const Vertex> vertices, std::span<const int> indices, Rect screen);
  // Draws what was recorded, but nothing that a later opaque patch hides.
  void Replay();
  void ReplayIfUses(const UploadedTexture* uploaded);

  // Draws a little in every way that frames will, so that a driver without a graphics card compiles
  // what it needs for each now, and not in the middle of a game: the first faded panel of a run,
  // at a game's end, took 20 ms where its next took 9. It takes about 20 ms.
  void WarmUp();

  // Gives a spare texture of this size, if there is one.
  SDL_Texture* TakeSpare(IVec2 size);
  void LetGo(SDL_Texture* texture, IVec2 size);
  // Gives how many it released.
  int ReleaseSpares(int keptSince);

  void SetFiltered(SDL_Texture* texture, bool filtered);
  void SubmitPieces(const Command& command, bool opaque);
  void Submit(SDL_Texture* texture, bool opaque, std::span<const Vertex> vertices,
              std::span<const int> indices);

  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::optional<SDL_Rect> clip;
  std::vector<Command> commands;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<Rect> pieces;
  std::vector<std::uint32_t> colors;
  std::vector<Vertex> pieceVertices;
  std::vector<int> pieceIndices;

  struct Spare {
    SDL_Texture* texture;
    IVec2 size;
    int since;
  };
  std::vector<Spare> spares;
  int frame = 0;
};

struct SdlSurface::UploadedTexture : SurfaceTexture {
  // A renderer takes its textures with it.
  bool IsUsable() const { return texture && !video.expired(); }

  ~UploadedTexture() override {
    if (!IsUsable()) return;
    const std::shared_ptr<Video> owner = video.lock();
    owner->ReplayIfUses(this);
    owner->LetGo(texture, size);
  }

  std::weak_ptr<Video> video;
  SDL_Texture* texture = nullptr;
  IVec2 size;
  Patches patches;
  bool opaque = false;
};

void SdlSurface::Video::Record(const UploadedTexture* uploaded, bool isPatched, bool opaque,
                               bool filtered, std::span<const Vertex> drawn,
                               std::span<const int> drawnIndices, Rect screen) {
  Command& command = commands.emplace_back();
  command.uploaded = uploaded;
  command.isPatched = isPatched;
  command.opaque = opaque;
  command.filtered = filtered;
  command.clip = clip;
  Rect box{drawn[0].position, drawn[0].position};
  for (const Vertex& vertex : drawn) box = box.Union({vertex.position, vertex.position});
  if (clip)
    screen =
        screen.Intersection({Vec2(clip->x, clip->y), Vec2(clip->x + clip->w, clip->y + clip->h)});
  command.box = box.Intersection(screen);
  command.firstVertex = static_cast<int>(vertices.size());
  command.vertexCount = static_cast<int>(drawn.size());
  command.firstIndex = static_cast<int>(indices.size());
  command.indexCount = static_cast<int>(drawnIndices.size());
  vertices.insert(vertices.end(), drawn.begin(), drawn.end());
  indices.insert(indices.end(), drawnIndices.begin(), drawnIndices.end());
}

void SdlSurface::Video::ReplayIfUses(const UploadedTexture* uploaded) {
  if (std::ranges::any_of(commands, [&](const Command& c) { return c.uploaded == uploaded; })) {
    Replay();
  }
}

void SdlSurface::Video::Replay() {
  if (commands.empty()) return;
  // From the last draw back, what each leaves to be seen. Only opaque patches hide anything.
  Cover cover;
  pieces.clear();
  for (auto command = commands.rbegin(); command != commands.rend(); ++command) {
    command->hidden = command->box.IsEmpty() || cover.Hides(command->box);
    if (command->hidden || !command->isPatched) continue;

    const UploadedTexture& uploaded = *command->uploaded;
    const Vec2 size(uploaded.size);
    const Vec2 topLeft = vertices[command->firstVertex + 3].position;
    const Vec2 extent = vertices[command->firstVertex + 1].position - topLeft;
    const auto onScreen = [&](const Rect& patch) {
      const Vec2 a = topLeft + patch.min / size * extent;
      const Vec2 b = topLeft + patch.max / size * extent;
      return Rect{{std::min(a.x, b.x), std::min(a.y, b.y)},
                  {std::max(a.x, b.x), std::max(a.y, b.y)}};
    };
    // Back into the texture, where an edge that was not cut keeps its exact place.
    const auto inTexture = [&](const Rect& piece, const Rect& patch, const Rect& whole) {
      Vec2 ends[2];
      for (int axis = 0; axis < 2; ++axis) {
        const auto back = [&](float edge) {
          if (edge == whole.min[axis]) return (extent[axis] < 0 ? patch.max : patch.min)[axis];
          if (edge == whole.max[axis]) return (extent[axis] < 0 ? patch.min : patch.max)[axis];
          return (edge - topLeft[axis]) / extent[axis] * size[axis];
        };
        const float low = back(piece.min[axis]);
        const float high = back(piece.max[axis]);
        ends[0][axis] = std::min(low, high);
        ends[1][axis] = std::max(low, high);
      }
      return Rect{ends[0], ends[1]};
    };

    command->firstPiece = static_cast<int>(pieces.size());
    for (const bool opaque : {true, false}) {
      const std::size_t first = pieces.size();
      for (const Rect& patch : opaque ? uploaded.patches.opaque : uploaded.patches.blended) {
        const Rect whole = onScreen(patch);
        if (cover.IsEmpty()) {
          pieces.push_back(patch);
          continue;
        }
        for (const Rect& piece : cover.Uncovered(whole)) {
          pieces.push_back(inTexture(piece, patch, whole));
        }
      }
      (opaque ? command->opaquePieces : command->blendedPieces) =
          static_cast<int>(pieces.size() - first);
    }
    for (const Rect& patch : uploaded.patches.opaque) {
      cover.Add(onScreen(patch).Intersection(command->box));
    }
  }

  std::optional<SDL_Rect> applied;
  bool isApplied = false;
  for (const Command& command : commands) {
    if (command.hidden) continue;
    const bool isSame = isApplied && applied.has_value() == command.clip.has_value() &&
                        (!applied || SDL_RectEquals(&*applied, &*command.clip));
    if (!isSame) {
      SDL_RenderSetClipRect(renderer, command.clip ? &*command.clip : nullptr);
      applied = command.clip;
      isApplied = true;
    }
    SDL_Texture* texture = command.uploaded ? command.uploaded->texture : nullptr;
    if (texture) SetFiltered(texture, command.filtered);
    if (command.isPatched) {
      SubmitPieces(command, /*opaque=*/true);
      SubmitPieces(command, /*opaque=*/false);
    } else {
      Submit(texture, command.opaque,
             std::span(vertices).subspan(command.firstVertex, command.vertexCount),
             std::span(indices).subspan(command.firstIndex, command.indexCount));
    }
  }
  SDL_RenderSetClipRect(renderer, clip ? &*clip : nullptr);
  commands.clear();
  vertices.clear();
  indices.clear();
}

void SdlSurface::Video::WarmUp() {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 2, 2);
  if (!texture) return;
  const std::array<std::uint32_t, 4> pixels{0x80402010, 0xFF804020, 0x80402010, 0xFF804020};
  SDL_UpdateTexture(texture, nullptr, pixels.data(), 2 * 4);
  const std::array indices{0, 1, 2};
  for (SDL_Texture* drawn : {texture, static_cast<SDL_Texture*>(nullptr)}) {
    for (const bool filtered : {false, true}) {
      if (drawn) SetFiltered(drawn, filtered);
      for (const float alpha : {0.5f, 1.f}) {
        const Color color = kWhite.WithAlpha(alpha);
        const std::array<Vertex, 3> triangle{
            {{{0, 0}, color, {0, 0}}, {{8, 0}, color, {1, 0}}, {{0, 8}, color, {0, 1}}}};
        Submit(drawn, alpha == 1, triangle, indices);
      }
    }
  }
  SDL_RenderFlush(renderer);
  SDL_DestroyTexture(texture);
}

SDL_Texture* SdlSurface::Video::TakeSpare(IVec2 size) {
  const auto spare = std::ranges::find(spares, size, &Spare::size);
  if (spare == spares.end()) return nullptr;
  SDL_Texture* texture = spare->texture;
  spares.erase(spare);
  return texture;
}

void SdlSurface::Video::LetGo(SDL_Texture* texture, IVec2 size) {
  if (size.x * size.y < kLargePicturePixels) return SDL_DestroyTexture(texture);
  if (spares.size() == kMostSpares) {
    SDL_DestroyTexture(spares.front().texture);
    spares.erase(spares.begin());
  }
  spares.push_back({texture, size, frame});
}

int SdlSurface::Video::ReleaseSpares(int keptSince) {
  return static_cast<int>(std::erase_if(spares, [&](const Spare& spare) {
    if (spare.since > keptSince) return false;
    SDL_DestroyTexture(spare.texture);
    return true;
  }));
}

void SdlSurface::Video::SetFiltered(SDL_Texture* texture, bool filtered) {
  const SDL_ScaleMode wanted = filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
  SDL_ScaleMode mode = wanted;
  SDL_GetTextureScaleMode(texture, &mode);
  if (mode == wanted) return;
  // The change would also reach what is queued.
  SDL_RenderFlush(renderer);
  SDL_SetTextureScaleMode(texture, wanted);
}

void SdlSurface::Video::SubmitPieces(const Command& command, bool opaque) {
  const UploadedTexture& uploaded = *command.uploaded;
  const Vertex* quad = &vertices[command.firstVertex];
  const Vec2 topLeft = quad[3].position;
  const Vec2 extent = quad[1].position - topLeft;
  const int first = command.firstPiece + (opaque ? 0 : command.opaquePieces);
  const int count = opaque ? command.opaquePieces : command.blendedPieces;
  pieceVertices.clear();
  pieceIndices.clear();
  for (const Rect& patch : std::span(pieces).subspan(first, count)) {
    const int start = static_cast<int>(pieceVertices.size());
    for (const Vec2& pixel :
         {patch.min, Vec2(patch.max.x, patch.min.y), patch.max, Vec2(patch.min.x, patch.max.y)}) {
      const Vec2 uv = pixel / Vec2(uploaded.size);
      pieceVertices.push_back({topLeft + uv * extent, quad[0].color, uv});
    }
    for (const int corner : {0, 1, 2, 0, 2, 3}) pieceIndices.push_back(start + corner);
  }
  if (!pieceIndices.empty()) Submit(uploaded.texture, opaque, pieceVertices, pieceIndices);
}

void SdlSurface::Video::Submit(SDL_Texture* texture, bool opaque, std::span<const Vertex> drawn,
                               std::span<const int> drawnIndices) {
  colors.clear();
  for (const Vertex& vertex : drawn) {
    const float alpha = std::clamp(vertex.color.a, 0.f, 1.f);
    opaque = opaque && alpha == 1;
    colors.push_back(std::bit_cast<std::uint32_t>(ToSdl((vertex.color * alpha).WithAlpha(alpha))));
  }

  const SDL_BlendMode blend = opaque ? SDL_BLENDMODE_NONE : PremultipliedBlend();
  if (texture) {
    SDL_SetTextureBlendMode(texture, blend);
  } else {
    SDL_SetRenderDrawBlendMode(renderer, blend);
  }
  SDL_RenderGeometryRaw(renderer, texture, &drawn[0].position.x, sizeof(Vertex),
                        reinterpret_cast<const SDL_Color*>(colors.data()), sizeof(SDL_Color),
                        &drawn[0].uv.x, sizeof(Vertex), static_cast<int>(drawn.size()),
                        drawnIndices.data(), static_cast<int>(drawnIndices.size()), sizeof(int));
}

SdlSurface::SdlSurface(const char* drivers, const char* title, IVec2 size,
                       std::uint32_t windowFlags)
    : _video(std::make_shared<Video>()), _size(size) {
  Heap::UseReserve();
  if (drivers) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());

  // Nothing here has depth, and a software driver would still allocate the buffer.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  _video->window = OrThrow(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                            size.x, size.y, windowFlags | SDL_WINDOW_OPENGL));
  // The library's own software renderer cannot blend premultiplied colours.
  _video->renderer = OrThrow(SDL_CreateRenderer(_video->window, -1, SDL_RENDERER_ACCELERATED));
}

SDL_Window* SdlSurface::NativeWindow() const { return _video->window; }

SDL_Renderer* SdlSurface::Renderer() const { return _video->renderer; }

IVec2 SdlSurface::WindowPixels() const {
  IVec2 size;
  SDL_GetRendererOutputSize(Renderer(), &size.x, &size.y);
  return size;
}

void SdlSurface::ShowAt(IVec2 origin, IVec2 size) {
  _origin = origin;
  _size = size;
}

void SdlSurface::DrawHidden(IVec2 size) {
  if (_hidden && size == _size) return;
  _video->Replay();
  SDL_Texture* next = OrThrow(SDL_CreateTexture(Renderer(), SDL_PIXELFORMAT_ARGB8888,
                                                SDL_TEXTUREACCESS_TARGET, size.x, size.y));
  SDL_SetRenderTarget(Renderer(), next);
  if (_hidden) SDL_DestroyTexture(_hidden);
  _hidden = next;
  ShowAt({0, 0}, size);
}

std::unique_ptr<SurfaceTexture> SdlSurface::Upload(const Bitmap& bitmap, const Patches* patches) {
  auto uploaded = std::make_unique<UploadedTexture>();
  uploaded->video = _video;
  uploaded->size = bitmap.size;
  uploaded->texture = _video->TakeSpare(bitmap.size);
  if (!uploaded->texture) {
    uploaded->texture = SDL_CreateTexture(Renderer(), SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STATIC, bitmap.size.x, bitmap.size.y);
  }
  if (!uploaded->texture) {
    Log::Warning("A picture of {}x{} cannot be shown: {}", bitmap.size.x, bitmap.size.y,
                 SDL_GetError());
    return uploaded;
  }
  SDL_UpdateTexture(uploaded->texture, nullptr, bitmap.pixels.data(), bitmap.size.x * 4);
  uploaded->patches = patches ? *patches : Patches::Of(bitmap);
  // A cell that touches both an opaque and a clear one is blended.
  uploaded->opaque = uploaded->patches.blended.empty() && !uploaded->patches.opaque.empty();
  return uploaded;
}

void SdlSurface::ReleaseSpares() { _video->ReleaseSpares(_video->frame); }

// A large picture's texture then costs the frame that starts its raster, and not also the frame
// that uploads it.
void SdlSurface::Expect(IVec2 size) {
  if (size.x * size.y < kLargePicturePixels) return;
  if (SDL_Texture* spare = _video->TakeSpare(size)) return _video->LetGo(spare, size);
  if (SDL_Texture* made = SDL_CreateTexture(Renderer(), SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_STATIC, size.x, size.y)) {
    _video->LetGo(made, size);
  }
}

void SdlSurface::Begin(Color background) {
  _video->Replay();
  // Not before the first picture, which would wait for it.
  if (_video->frame == 1) _video->WarmUp();
  // The heap keeps what a driver without a graphics card frees of a texture, until it is trimmed.
  if (_video->ReleaseSpares(_video->frame++ - kFramesToKeepSpare) > 0) Heap::Trim();
  const bool hasBars = _origin != IVec2{0, 0};
  const SDL_Rect screen{_origin.x, _origin.y, _size.x, _size.y};
  SDL_RenderSetViewport(Renderer(), &screen);
  SetClip(std::nullopt);
  SDL_RenderSetClipRect(Renderer(), nullptr);
  SetDrawColor(Renderer(), hasBars ? kBars : background);
  SDL_RenderClear(Renderer());
  if (hasBars) {
    SetDrawColor(Renderer(), background);
    SDL_RenderFillRect(Renderer(), nullptr);
  }
}

void SdlSurface::SetClip(std::optional<Rect> clip) {
  if (!clip) {
    _video->clip.reset();
    return;
  }
  const IVec2 min{std::lround(clip->min.x), std::lround(clip->min.y)};
  const IVec2 max{std::lround(clip->max.x), std::lround(clip->max.y)};
  _video->clip = SDL_Rect{min.x, min.y, std::max(max.x - min.x, 0), std::max(max.y - min.y, 0)};
}

void SdlSurface::DrawTriangles(const SurfaceTexture* texture, std::span<const Vertex> vertices,
                               std::span<const int> indices) {
  const auto* uploaded = static_cast<const UploadedTexture*>(texture);
  if (vertices.empty() || (uploaded && !uploaded->IsUsable())) return;

  // Without a graphics card, filtering a backdrop is a quarter of a frame. On the pixel grid it
  // needs none, and is sharper too.
  std::array<Vertex, 4> snapped;
  const bool isOnGrid = uploaded && IsLargeAndOneToOne(vertices, uploaded->size);
  if (isOnGrid) {
    std::ranges::transform(vertices, snapped.begin(), [](Vertex corner) {
      corner.position = {std::round(corner.position.x), std::round(corner.position.y)};
      return corner;
    });
    vertices = snapped;
  }

  const bool isPatched = uploaded && uploaded->size.x * uploaded->size.y >= kLeastPatchedPixels &&
                         IsWholeAndUpright(vertices);
  _video->Record(uploaded, isPatched, !uploaded || uploaded->opaque, !isOnGrid, vertices, indices,
                 {{0, 0}, Vec2(_size)});
}

Bitmap SdlSurface::ReadPixels() {
  _video->Replay();
  Bitmap bitmap{_size, std::vector<std::uint32_t>(static_cast<std::size_t>(_size.x) * _size.y)};
  SDL_RenderReadPixels(Renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(),
                       _size.x * 4);
  for (std::uint32_t& pixel : bitmap.pixels) pixel |= 0xFF000000;
  return bitmap;
}

void SdlSurface::Present() {
  _video->Replay();
  if (!_hidden) return SDL_RenderPresent(Renderer());
  // With no window to wait for, the driver would pile up frames and every texture that they use.
  const SDL_Rect corner{0, 0, 1, 1};
  std::uint32_t pixel = 0;
  SDL_RenderReadPixels(Renderer(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

}  // namespace Korrelo
