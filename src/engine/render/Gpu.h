#pragma once

#include <memory>
#include <vector>

struct SDL_Window;

namespace qm {

class DrawList;
struct Bitmap;
struct Texture;

/// The OpenGL ES 2 context of a window, with the one shader that draws everything. A process has at most one, since
/// the atlas hands its pixels over only once.
class Gpu {
 public:
  /// To be called before the window is made.
  static void RequestContext();

  /// Throws if the machine has no OpenGL.
  explicit Gpu(SDL_Window* window);
  ~Gpu();
  Gpu(const Gpu&) = delete;
  Gpu& operator=(const Gpu&) = delete;

  /// Clears the window and draws the list with its bottom left corner at that pixel.
  void Draw(const DrawList& list, int left, int bottom);
  Bitmap DrawToBitmap(const DrawList& list);

 private:
  struct Resident {
    std::shared_ptr<Texture> texture;
    unsigned name = 0;
  };

  void Bind(const std::shared_ptr<Texture>& texture);
  void ReleaseEvicted();

  void* context = nullptr;
  int targetSizeUniform = 0;
  std::vector<Resident> residents;
};

}  // namespace qm
