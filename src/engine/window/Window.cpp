/*
 * Opens the game's window on a worker thread and hands it to the thread that shows the frames.
 * Constructing `Window` starts video, settles the size, paints the icon and then starts the job
 * that runs `Make`. `Make` leaves the window and its context in `opened`, and `FinishOpening`
 * moves them into `window` and `gpu`. Until that move both are empty, so code that needs them goes
 * through `IsOpen` or `FinishOpening` first.
 */
#include "engine/window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/render/Gpu.h"
#include "engine/render/PaintQueue.h"

namespace qm {
namespace {

constexpr float kAspect = kScreenWidth / kScreenHeight;
/// Leaves room for the title bar.
constexpr float kFirstHeightShare = 0.9f;
constexpr int kMinHeight = 480;
constexpr int kIconSide = 128;

int WidthFor(int height) { return RoundToInt(height * kAspect); }

std::pair<int, int> FirstSize() {
  // The preset height stands if the display cannot be measured, as the call's result is not
  // checked.
  SDL_Rect desktop{0, 0, 0, static_cast<int>(kScreenHeight)};
  SDL_GetDisplayUsableBounds(0, &desktop);
  // A usable height of 1000 gives 900, while 500 would give 450 and is raised to 480.
  const int height = std::max(kMinHeight, RoundToInt(desktop.h * kFirstHeightShare));
  return {WidthFor(height), height};
}

SDL_Window* OpenWindow(const std::string& title, std::pair<int, int> size) {
  const auto create = [&](bool withStencil) {
    Gpu::RequestContext(withStencil);
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.first, size.second,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  };
  // A context with a stencil is tried first, and one without it only if that fails. The error
  // thrown tells of the second try.
  SDL_Window* window = create(true);
  if (!window) window = create(false);
  if (!window) throw std::runtime_error(std::string("The window cannot be opened (") + SDL_GetError() + ").");
  SDL_SetWindowMinimumSize(window, WidthFor(kMinHeight), kMinHeight);
  return window;
}

void SetIcon(SDL_Window* window, Bitmap& icon) {
  // The surface borrows the icon's pixels, so `icon` must keep them until the surface is freed.
  // SDL keeps a copy of its own for the window.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                            icon.width * 4, SDL_PIXELFORMAT_ARGB8888);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace

Rect Letterbox(Vec2 windowSize) {
  // The height is settled first and the width follows from it, each capped by the window so that
  // rounding cannot push the area outside. An odd spare pixel goes to the far side: 101 spare
  // pixels leave 50 before the area and 51 after it.
  const float height = std::min(windowSize.y, std::round(windowSize.x / kAspect));
  const Vec2 size{std::min(windowSize.x, std::round(height * kAspect)), height};
  return Rect::FromSize({std::floor((windowSize.x - size.x) / 2), std::floor((windowSize.y - size.y) / 2)}, size);
}

void ShowErrorBox(const std::string& title, const std::string& sentence) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), sentence.c_str(), nullptr);
}

Window::Video::Video() {
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Left to itself, SDL falls back on drivers that show nothing. SDL_VIDEODRIVER still overrides this.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;
  // A constructor that throws never gets its destructor run, so SDL is shut down here.
  SDL_Quit();
  throw std::runtime_error("There is no display to open the game's window on.");
}

Window::Video::~Video() { SDL_Quit(); }

// Members start in the order the class declares them, which matters here: video runs before the
// desktop is measured, and `opened` exists before the job that writes to it. The job keeps its own
// copy of `title`, as the caller's may be gone by then.
Window::Window(const std::string& title, const Picture& icon)
    : openingSize(FirstSize()),
      icon(Bitmap::Of(icon, kIconSide, kIconSide)),
      opening([this, title] { opened = Make(title, openingSize); }) {}

// The last frame goes out while the window still exists, and the paint callback is dropped because
// it holds `this`. `video` is declared first, so SDL quits after the other members are gone.
Window::~Window() {
  HandOver();
  PaintQueue::CallBeforePainting(nullptr);
}

Window::SdlWindow& Window::SdlWindow::operator=(SdlWindow&& other) noexcept {
  // What this one held goes with `taken`.
  SdlWindow taken(std::move(other));
  // Moving a window onto itself works too: `taken` empties this one, and the swap puts the handle
  // back.
  std::swap(window, taken.window);
  return *this;
}

Window::SdlWindow::~SdlWindow() {
  if (window) SDL_DestroyWindow(window);
}

Window::Made Window::Make(const std::string& title, Size size) {
  Made made{SdlWindow(OpenWindow(title, size)), nullptr};
  made.gpu = std::make_unique<Gpu>(made.window.Get());
  // The swap interval applies to the current context, so it is set before `LetGo`.
  SDL_GL_SetSwapInterval(1);
  made.gpu->LetGo();
  // SDL keeps data for each thread that calls it, which a thread that SDL did not start must let go of itself.
  SDL_TLSCleanup();
  return made;
}

bool Window::IsOpen() {
  if (opening.IsPending() && !opening.IsDone()) return false;
  FinishOpening();
  return true;
}

void Window::FinishOpening() {
  if (!opening.IsPending()) return;
  // The job writes `opened`, so nothing may read it before this returns.
  opening.Finish();
  window = std::move(opened.window);
  gpu = std::move(opened.gpu);
  // A context can be current on one thread at a time, so this relies on the `LetGo` in `Make`, and
  // comes before the calls below that need the context.
  gpu->TakeOn();
  PaintQueue::CallBeforePainting([this] { HandOver(); });
  backBuffer = BackBufferCopy::OfCurrentWindow();
  SetIcon(window.Get(), icon);
  icon = {};
}

}  // namespace qm
