/*
 * Renders a world, a draw list or a single picture into pixels in memory, and writes such pixels
 * out as PNG. A screenshot fills a `DrawList` from the world and hands it to `RenderOffscreen`,
 * which takes the `Gpu` already in use or else makes one on a hidden window and keeps it for later
 * calls. `Bitmap::Of` goes past the GPU and lets the picture's artwork paint straight into the
 * pixels.
 */
#include "engine/render/Screenshot.h"

#include <SDL.h>
#include <cairo.h>

#include <cmath>
#include <stdexcept>

#include "engine/render/Artwork.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Gpu.h"
#include "engine/render/Renderer.h"

namespace qm {
namespace {

SDL_Window* OpenHiddenWindow() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Override priority outranks an SDL_VIDEODRIVER set in the environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_Window* window = nullptr;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    Gpu::RequestContext();
    window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  }
  if (!window) throw std::runtime_error(std::string("Cannot draw offscreen (") + SDL_GetError() + ").");
  return window;
}

}  // namespace

Bitmap Bitmap::Of(const Picture& picture, int width, int height) {
  Bitmap bitmap{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
  // The pixels start at zero, so an empty picture gives a fully transparent bitmap.
  if (picture) picture.Art()->PaintInto(bitmap.pixels.data(), width, height, width, {{0, 0}, picture.Size()});
  return bitmap;
}

// The colour stays premultiplied: 0x80800000 gives red and alpha of about 0.5 each.
Color Bitmap::At(int x, int y) const {
  const std::uint32_t pixel = pixels.at(static_cast<std::size_t>(y) * width + x);
  const auto channel = [pixel](int shift) { return static_cast<float>(pixel >> shift & 0xff) / 255; };
  return {channel(16), channel(8), channel(0), channel(24)};
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  auto* data = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels.data()));  // Cairo only reads it.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, width, height, width * 4);
  const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
  // Comes before the throw, so that a failed write does not leak the surface.
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("Cannot write " + file.string() + ".");
}

/// Through the driver that has the atlas's pixels: a window's, while one shows the game, else one of its own.
Bitmap RenderOffscreen(const DrawList& list) {
  if (Gpu* drawing = Gpu::TakenOn()) return drawing->DrawToBitmap(list);
  static Gpu& gpu = []() -> Gpu& {
    // The atlas calls on the driver until the driver is gone, so it is made first, to go last.
    Atlas::Shared();
    static Gpu made(OpenHiddenWindow());
    return made;
  }();
  gpu.TakeOn();
  return gpu.DrawToBitmap(list);
}

Bitmap Screenshot(World& world, float scale) {
  DrawList list;
  // Scale 0.5 gives 360 x 640 pixels.
  list.Begin(static_cast<int>(std::lround(kScreenWidth * scale)), static_cast<int>(std::lround(kScreenHeight * scale)),
             scale);
  DrawWorld(world, list);
  return RenderOffscreen(list);
}

}  // namespace qm
