#include "engine/window/Window.h"

#include <SDL_video.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/Gpu.h"
#include "engine/render/PaintQueue.h"
#include "engine/render/Renderer.h"
#include "engine/ui/ArtAhead.h"

// The window's frames: the world laid out at the window's size, drawn again where it changed, and shown.

namespace qm {
namespace {

/// Frames of one size before the window stops swapping and shows only what changed.
constexpr int kFramesToSettle = 10;

DrawList::PixelBox Bounds(const std::vector<DrawList::PixelBox>& areas) {
  DrawList::PixelBox bounds = areas.front();
  for (const DrawList::PixelBox& area : areas) bounds = bounds.Join(area);
  return bounds;
}

}  // namespace

bool Window::Show(World& world) {
  std::optional<Size> laidOut;
  if (!IsOpen()) {
    LayOut(world, openingSize);
    laidOut = openingSize;
    PaintQueue::Settle();
    FinishOpening();
  }
  const bool isShown = Draw(world, laidOut);
  // Where nothing was drawn, the frame before may be handed over at once.
  if (!isShown) HandOver();
  return isShown;
}

void Window::HandOver() {
  if (!unshown) return;
  const Unshown last = *std::exchange(unshown, std::nullopt);
  if (last.isSwapped) return SDL_GL_SwapWindow(window.Get());
  backBuffer->Show(last.left, last.bottom, last.width, last.height);
}

bool Window::Draw(World& world, std::optional<Size> laidOut) {
  if (SDL_GetWindowFlags(window.Get()) & SDL_WINDOW_MINIMIZED) return false;
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window.Get(), &width, &height);
  const Rect shown = Letterbox(Vec2(width, height));
  if (shown.IsEmpty()) return false;
  if (laidOut != Size{width, height}) LayOut(world, {width, height});
  // A software renderer spends most of a frame on filling pixels, so only what changed is drawn again.
  const int left = RoundToInt(shown.min.x);
  const int bottom = height - RoundToInt(shown.max.y);
  if (backBuffer) return DrawInPlace(left, bottom, width, height);
  const bool isLost = std::exchange(isShownLost, false);
  if (!gpu->Present(list, left, bottom, isLost, [this] { HandOver(); })) return false;
  unshown = Unshown{.isSwapped = true};
  return true;
}

void Window::LayOut(World& world, Size drawable) {
  const Rect shown = Letterbox(Vec2(drawable.first, drawable.second));
  list.Begin(RoundToInt(shown.Width()), RoundToInt(shown.Height()), shown.Height() / kScreenHeight);
  DrawWorld(world, list);
  ArtAhead::PaintAfter(list);
}

bool Window::DrawInPlace(int left, int bottom, int width, int height) {
  if (std::exchange(backBufferSize, {width, height}) != std::pair{width, height}) framesOfThisSize = 0;
  // The driver learns of a new size only as the window swaps, and a copy from a back buffer of another size than the
  // window's fails, so the window swaps, drawing all every time, until its size has held for a while.
  const bool isSettling = framesOfThisSize < kFramesToSettle;
  const bool isSettled = framesOfThisSize == kFramesToSettle;
  framesOfThisSize = std::min(framesOfThisSize + 1, kFramesToSettle + 1);
  const std::vector<DrawList::PixelBox> areas =
      gpu->DrawInPlace(list, left, bottom, isSettling || isSettled, [this] { HandOver(); });
  // Where nothing was drawn, the frame before still goes first.
  HandOver();
  if (isSettling) {
    unshown = Unshown{.isSwapped = true};
  } else if (std::exchange(isShownLost, false) || isSettled) {
    // What the system lost is still on the back buffer.
    unshown = Unshown{.left = 0, .bottom = 0, .width = width, .height = height};
  } else if (!areas.empty()) {
    // In one piece, since each piece waits for the display, and copying a few more pixels costs far less.
    const DrawList::PixelBox changed = Bounds(areas);
    unshown = Unshown{.left = left + changed.left,
                      .bottom = bottom + list.Height() - changed.bottom,
                      .width = changed.right - changed.left,
                      .height = changed.bottom - changed.top};
  } else {
    return false;
  }
  return true;
}

}  // namespace qm
