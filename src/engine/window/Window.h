#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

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

  Video video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<Gpu> gpu;
  DrawList list;
  /// When the system has lost what the window showed, as when it was covered.
  bool isShownLost = false;
  bool wasClosed = false;
};

}  // namespace qm
