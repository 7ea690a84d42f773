#include "engine/window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/input/Input.h"
#include "engine/render/Gpu.h"
#include "engine/render/PaintQueue.h"
#include "engine/render/Renderer.h"
#include "engine/ui/ArtAhead.h"

namespace qm {
namespace {

constexpr float kAspect = kScreenWidth / kScreenHeight;
/// Leaves room for the title bar.
constexpr float kFirstHeightShare = 0.9f;
constexpr int kMinHeight = 480;
constexpr int kIconSide = 128;
/// Frames of one size before the window stops swapping and shows only what changed.
constexpr int kFramesToSettle = 10;

// Letters go by their place on the keyboard, so steering suits every layout.
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_ESCAPE, Key::Back},
    {SDL_SCANCODE_AC_BACK, Key::Back},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_C, Key::C},
};

int WidthFor(int height) { return RoundToInt(height * kAspect); }

std::pair<int, int> FirstSize() {
  SDL_Rect desktop{0, 0, 0, static_cast<int>(kScreenHeight)};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const int height = std::max(kMinHeight, RoundToInt(desktop.h * kFirstHeightShare));
  return {WidthFor(height), height};
}

SDL_Window* OpenWindow(const std::string& title, std::pair<int, int> size) {
  const auto create = [&](bool withStencil) {
    Gpu::RequestContext(withStencil);
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.first, size.second,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  };
  SDL_Window* window = create(true);
  if (!window) window = create(false);
  if (!window) throw std::runtime_error(std::string("The window cannot be opened (") + SDL_GetError() + ").");
  SDL_SetWindowMinimumSize(window, WidthFor(kMinHeight), kMinHeight);
  return window;
}

void SetIcon(SDL_Window* window, Bitmap& icon) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                            icon.width * 4, SDL_PIXELFORMAT_ARGB8888);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

void FeedPaste() {
  char* text = SDL_GetClipboardText();
  Input::FeedText(text);
  SDL_free(text);
}

void FeedKey(const SDL_KeyboardEvent& event) {
  const bool isDown = event.state == SDL_PRESSED;
  if (isDown && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) return FeedPaste();
  for (const auto& [scancode, key] : kKeys) {
    // A held Escape must not close one screen after another.
    if (scancode == event.keysym.scancode && !(event.repeat && key == Key::Back)) Input::FeedKey(key, isDown);
  }
}

/// An input method may take the steering keys, so it is on only while the player types.
void FollowTyping() {
  if (Input::IsTyping() == static_cast<bool>(SDL_IsTextInputActive())) return;
  Input::IsTyping() ? SDL_StartTextInput() : SDL_StopTextInput();
}

DrawList::PixelBox Bounds(const std::vector<DrawList::PixelBox>& areas) {
  DrawList::PixelBox bounds = areas.front();
  for (const DrawList::PixelBox& area : areas) bounds = bounds.Join(area);
  return bounds;
}

}  // namespace

Rect Letterbox(Vec2 windowSize) {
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
  SDL_Quit();
  throw std::runtime_error("There is no display to open the game's window on.");
}

Window::Video::~Video() { SDL_Quit(); }

Window::Window(const std::string& title, const Picture& icon)
    : openingSize(FirstSize()),
      icon(Bitmap::Of(icon, kIconSide, kIconSide)),
      opening([this, title] { opened = Make(title, openingSize); }) {}

Window::~Window() = default;

Window::Made Window::Make(const std::string& title, Size size) {
  Made made{SdlWindow(OpenWindow(title, size), SDL_DestroyWindow), nullptr};
  made.gpu = std::make_unique<Gpu>(made.window.get());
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
  opening.Finish();
  window = std::move(opened.window);
  gpu = std::move(opened.gpu);
  gpu->TakeOn();
  backBuffer = BackBufferCopy::OfCurrentWindow();
  SetIcon(window.get(), icon);
  icon = {};
}

void Window::PollEvents() {
  // The display is not to be spoken to from two threads at once.
  if (!IsOpen()) return;
  FollowTyping();
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: wasClosed = true; break;
    case SDL_MOUSEMOTION: Input::FeedPointerMove(ToScreen(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) Input::FeedPointerDown(ToScreen(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) Input::FeedPointerUp(ToScreen(event.button.x, event.button.y));
      break;
    case SDL_MOUSEWHEEL: Input::FeedWheel(event.wheel.preciseY); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: FeedKey(event.key); break;
    case SDL_TEXTINPUT: Input::FeedText(event.text.text); break;
    case SDL_WINDOWEVENT: isShownLost = isShownLost || event.window.event == SDL_WINDOWEVENT_EXPOSED; break;
  }
}

Vec2 Window::ToScreen(int x, int y) const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window.get(), &width, &height);
  const Rect shown = Letterbox(Vec2(width, height));
  return (Vec2(x, y) - shown.min) / shown.Size() * Vec2(kScreenWidth, kScreenHeight);
}

bool Window::Show(World& world) {
  std::optional<Size> laidOut;
  if (!IsOpen()) {
    LayOut(world, openingSize);
    laidOut = openingSize;
    PaintQueue::Settle();
    FinishOpening();
  }
  if (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) return false;
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window.get(), &width, &height);
  const Rect shown = Letterbox(Vec2(width, height));
  if (shown.IsEmpty()) return false;
  if (laidOut != Size{width, height}) LayOut(world, {width, height});
  // A software renderer spends most of a frame on filling pixels, so only what changed is drawn again.
  const int left = RoundToInt(shown.min.x);
  const int bottom = height - RoundToInt(shown.max.y);
  if (backBuffer) return ShowInPlace(left, bottom, width, height);
  if (!gpu->Present(list, left, bottom, std::exchange(isShownLost, false))) return false;
  SDL_GL_SwapWindow(window.get());
  return true;
}

void Window::LayOut(World& world, Size drawable) {
  const Rect shown = Letterbox(Vec2(drawable.first, drawable.second));
  list.Begin(RoundToInt(shown.Width()), RoundToInt(shown.Height()), shown.Height() / kScreenHeight);
  DrawWorld(world, list);
  ArtAhead::PaintAfter(list);
}

bool Window::ShowInPlace(int left, int bottom, int width, int height) {
  if (std::exchange(backBufferSize, {width, height}) != std::pair{width, height}) framesOfThisSize = 0;
  // The driver learns of a new size only as the window swaps, and a copy from a back buffer of another size than the
  // window's fails, so the window swaps, drawing all every time, until its size has held for a while.
  const bool isSettling = framesOfThisSize < kFramesToSettle;
  const bool isSettled = framesOfThisSize == kFramesToSettle;
  framesOfThisSize = std::min(framesOfThisSize + 1, kFramesToSettle + 1);
  const std::vector<DrawList::PixelBox> areas = gpu->DrawInPlace(list, left, bottom, isSettling || isSettled);
  if (isSettling) {
    SDL_GL_SwapWindow(window.get());
  } else if (std::exchange(isShownLost, false) || isSettled) {
    // What the system lost is still on the back buffer.
    backBuffer->Show(0, 0, width, height);
  } else if (!areas.empty()) {
    // In one piece, since each piece waits for the display, and copying a few more pixels costs far less.
    const DrawList::PixelBox changed = Bounds(areas);
    backBuffer->Show(left + changed.left, bottom + list.Height() - changed.bottom, changed.right - changed.left,
                     changed.bottom - changed.top);
  } else {
    return false;
  }
  return true;
}

}  // namespace qm
