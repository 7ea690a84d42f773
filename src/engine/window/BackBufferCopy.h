#pragma once

#include <optional>

namespace qm {

/// Shows parts of the window's back buffer without swapping it, so that the back buffer keeps its pixels from one frame
/// to the next and only what changed is drawn there and handed to the display. Only where the driver can, and only
/// for a software renderer, whose swap copies every pixel of the window while a GPU's costs next to nothing.
class BackBufferCopy {
 public:
  /// For the current OpenGL context's window; none where its driver cannot.
  static std::optional<BackBufferCopy> OfCurrentWindow();

  /// An area in the window's pixels, counted from its bottom left corner.
  void Show(int left, int bottom, int width, int height) const;

 private:
  using Copy = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

  BackBufferCopy(void* display, unsigned long drawable, Copy copy) : display(display), drawable(drawable), copy(copy) {}

  void* display;
  unsigned long drawable;
  Copy copy;
};

}  // namespace qm
