#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/ThreadJob.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screenshot.h"
#include "engine/window/BackBufferCopy.h"

struct SDL_Window;
union SDL_Event;

namespace qm {

class Gpu;
class World;

/// The largest area of the screen's proportions that fits in the middle of a window of that size.
Rect Letterbox(Vec2 windowSize);

/// Tells the player, in a window of its own, why the game cannot go on, and waits until it is closed. Without a display
/// it shows nothing.
void ShowErrorBox(const std::string& title, const std::string& sentence);

/// The game's window: it shows the world and feeds `Input`. Touches arrive as the pointer too.
///
/// Making the window loads the graphics driver, which takes longer than anything else before the first frame, so it is
/// made on a thread of its own while the game loads; the first frame is laid out, and its art painted, meanwhile.
class Window {
 public:
  /// Throws `std::runtime_error` with a sentence for the player if there is no display. A machine without OpenGL
  /// throws as well, from the first call that needs the window.
  Window(const std::string& title, const Picture& icon);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void PollEvents();
  /// Shows the world, drawing again only what changed. The driver fills the frame while the game goes on to the next:
  /// the display is handed it as the next frame begins to draw on the window, or by `HandOver`, so the frames are
  /// shown as they were drawn and in their order. False when nothing is to be handed to the display.
  bool Show(World& world);
  /// Hands the display the frame last drawn, once the driver has filled it, if it has not had it yet: where the loop
  /// is about to wait, before new art is painted, and as the window closes.
  void HandOver();
  /// By the player, or by a signal to end.
  bool WasClosed() const { return wasClosed; }

 private:
  struct Video {
    Video();
    ~Video();
  };

  /// Owns an SDL window, which it destroys. A class of its own, as a unique pointer with a deleter costs each file
  /// that holds one more to compile than all of this.
  class SdlWindow {
   public:
    explicit SdlWindow(SDL_Window* window = nullptr) : window(window) {}
    SdlWindow(SdlWindow&& other) noexcept : window(std::exchange(other.window, nullptr)) {}
    SdlWindow& operator=(SdlWindow&& other) noexcept;
    ~SdlWindow();

    SDL_Window* Get() const { return window; }

   private:
    SDL_Window* window;
  };
  /// In pixels.
  using Size = std::pair<int, int>;

  /// What the thread that makes the window hands over, with the context let go so that another thread can take it.
  struct Made {
    SdlWindow window;
    std::unique_ptr<Gpu> gpu;
  };
  static Made Make(const std::string& title, Size size);

  /// True once the window is made; the first time, this thread takes it over.
  bool IsOpen();
  /// Waits for the window and takes it over, if that is still to do.
  void FinishOpening();
  void LayOut(World& world, Size drawable);
  void Handle(const SDL_Event& event);
  Vec2 ToScreen(int x, int y) const;
  /// The list laid out at the window's size and drawn where it changed, to be handed over. False if nothing was.
  bool Draw(World& world, std::optional<Size> laidOut);
  /// The list drawn where it changed on the back buffer, those areas to be shown. False if nothing was.
  bool DrawInPlace(int left, int bottom, int width, int height);

  Video video;
  /// The size asked for, at which the first frame is laid out while the window is being made.
  Size openingSize;
  /// Painted before the window is made, since painting a first picture loads parts of the system's libraries, and a
  /// library is not loaded while another one is.
  Bitmap icon;
  /// What the thread that makes the window hands over once `opening` ends.
  Made opened;
  ThreadJob opening;
  SdlWindow window;
  std::unique_ptr<Gpu> gpu;
  DrawList list;
  /// Where the window can show parts of its back buffer, which then is never swapped.
  std::optional<BackBufferCopy> backBuffer;
  std::pair<int, int> backBufferSize{0, 0};
  int framesOfThisSize = 0;
  /// How the frame last drawn is to be handed to the display: swapped, or that area of the back buffer shown.
  struct Unshown {
    bool isSwapped = false;
    int left = 0, bottom = 0, width = 0, height = 0;
  };
  /// What the display has not had yet of the frame last drawn.
  std::optional<Unshown> unshown;
  /// When the system has lost what the window showed, as when it was covered.
  bool isShownLost = false;
  bool wasClosed = false;
};

}  // namespace qm
