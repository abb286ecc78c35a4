#pragma once

#include <memory>

#include "platform/device/surface.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace Korrelo {

// The video system, one window of it, and drawing in that window.
class SdlSurface : public Surface {
 public:
  // `drivers` names the video drivers to try, or is null for the library's choice. Throws
  // std::runtime_error with the library's reason.
  SdlSurface(const char* drivers, const char* title, IVec2 size, std::uint32_t windowFlags);

  SDL_Window* NativeWindow() const;
  IVec2 WindowPixels() const;
  // From the next Begin on, draws on this part of the window, and leaves bars around it.
  void ShowAt(IVec2 origin, IVec2 size);
  // From now on draws on a hidden picture of this size, not in the window.
  void DrawHidden(IVec2 size);

  std::unique_ptr<SurfaceTexture> Upload(const Bitmap& bitmap, const Patches* patches) override;
  void ReleaseSpares() override;
  void Expect(IVec2 size) override;
  void Begin(Color background) override;
  void SetClip(std::optional<Rect> clip) override;
  void DrawTriangles(const SurfaceTexture* texture, std::span<const Vertex> vertices,
                     std::span<const int> indices) override;
  Bitmap ReadPixels() override;
  void Present() override;

 private:
  struct Video;
  struct UploadedTexture;

  SDL_Renderer* Renderer() const;

  std::shared_ptr<Video> _video;
  SDL_Texture* _hidden = nullptr;
  IVec2 _origin;
  IVec2 _size;
};

}  // namespace Korrelo
