#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/window/BackBufferCopy.h"

struct SDL_Window;
union SDL_Event;

namespace qm {

class Gpu;
class World;

/// The largest area of the screen's proportions that fits in the middle of a window of that size.
Rect Letterbox(Vec2 windowSize);

/// The game's window: it shows the world and feeds `Input`. Touches arrive as the pointer too.
class Window {
 public:
  /// Throws `std::runtime_error` with a sentence for the player if there is no display or no OpenGL.
  Window(const std::string& title, const Picture& icon);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void PollEvents();
  /// Shows the world, drawing again only what changed. False when nothing was handed to the display.
  bool Show(World& world);
  /// By the player, or by a signal to end.
  bool WasClosed() const { return wasClosed; }

 private:
  struct Video {
    Video();
    ~Video();
  };

  void SetIcon(const Picture& icon);
  void Handle(const SDL_Event& event);
  Vec2 ToScreen(int x, int y) const;
  /// The list drawn where it changed on the back buffer, and those areas shown. False if nothing was.
  bool ShowInPlace(int left, int bottom, int width, int height);

  Video video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<Gpu> gpu;
  DrawList list;
  /// Where the window can show parts of its back buffer, which then is never swapped.
  std::optional<BackBufferCopy> backBuffer;
  std::pair<int, int> backBufferSize{0, 0};
  int framesOfThisSize = 0;
  /// When the system has lost what the window showed, as when it was covered.
  bool isShownLost = false;
  bool wasClosed = false;
};

}  // namespace qm
