#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Damage.h"

struct SDL_Window;

namespace qm {

class DrawList;
struct DrawPass;
struct DrawPasses;
struct Bitmap;
struct Texture;

/// The OpenGL ES 2 context of a window, with the shaders that draw everything. A process draws through one at a time,
/// since the atlas hands its pixels over only once: a bitmap read back while a window shows the game is drawn by the
/// window's.
class Gpu {
 public:
  struct Shader {
    unsigned program = 0;
    int targetSizeUniform = 0;
    int rowScaleUniform = 0;
    /// For a shader of two pages: that of the second.
    int secondRowScaleUniform = -1;
    /// As last set: how many times the rows of the art's texture outnumber those that the driver keeps.
    float rowScale = 1;
    float secondRowScale = 1;
  };
  /// How a triangle is shaded: painted, plainly in the colours of its corners, or as its art is, at the nearest texel
  /// (copied) or filtered (untinted).
  enum class Shading { kPainting, kPlain, kCopy, kUntinted };

  /// To be called before the window is made. Without a stencil, the changed areas of a frame drawn in place are drawn
  /// as one: for a display that offers none.
  static void RequestContext(bool withStencil = true);

  /// Throws if the machine has no OpenGL. The context is current on this thread.
  explicit Gpu(SDL_Window* window);
  ~Gpu();
  Gpu(const Gpu&) = delete;
  Gpu& operator=(const Gpu&) = delete;

  /// A context is current on one thread at a time: the thread that has it lets go, and then the one that draws takes it
  /// on. That thread runs the game, whose atlas then has the driver let go of textures as soon as they are evicted.
  void LetGo();
  void TakeOn();
  /// The one that took its context on last and has not let go of it; none if none has.
  static Gpu* TakenOn();

  /// Called once a frame's drawing is settled, just before its first draw call on the window's back buffer, which
  /// the frame before may still have to be shown from.
  using BeforeDrawingOnWindow = std::function<void()>;

  /// Puts the list on the window's back buffer with its bottom left corner at that pixel, over black. Only what
  /// changed since the last list is drawn again, on a canvas that keeps the rest, which is then copied to the back
  /// buffer. False if nothing changed and the window still shows it all, unless `isLost`. Like `DrawInPlace`, it hands
  /// the driver the frame to fill and returns without waiting for it.
  bool Present(const DrawList& list, int left, int bottom, bool isLost, const BeforeDrawingOnWindow& beforeDrawing);
  /// Draws only what changed straight on the window's back buffer, for a window that shows parts of its back buffer
  /// rather than swapping it, so that the rest stays as the last list left it. Gives the areas drawn, in the list's
  /// pixels: all of the list, over a cleared window, the first time and whenever `isNewPlace`; `beforeDrawing` is
  /// called only where there are any.
  std::vector<DrawList::PixelBox> DrawInPlace(const DrawList& list, int left, int bottom, bool isNewPlace,
                                              const BeforeDrawingOnWindow& beforeDrawing);
  /// Draws on a canvas of its own, which the window's lists leave as it is, and reads it back.
  Bitmap DrawToBitmap(const DrawList& list);
  /// Every draw call that the driver was asked for in drawing the last list: those that mark and clear the areas drawn
  /// again, the list's own, its copy to the window, and any that let go of the textures last sampled as it made room.
  std::size_t DrawCalls() const { return drawCalls; }

 private:
  struct Resident {
    std::shared_ptr<Texture> texture;
    unsigned name = 0;
    /// How it is sampled, in the driver's terms, as last set: for each draw, by what it draws.
    int filter = 0;
    /// The texture's rows that the driver keeps.
    int storedHeight = 0;

    /// Of the texture bound.
    void Filter(int wanted);
  };

  /// A texture to draw into, as large as the list, with its stencil, and where in the window it was last shown.
  struct Canvas {
    unsigned texture = 0, framebuffer = 0, stencil = 0;
    int width = 0, height = 0;
    int left = -1, bottom = -1;

    /// As large as the list, opaque black.
    void Remake(const DrawList& list);
  };
  /// What lists are drawn on, and what the last of them drew.
  struct Target {
    Canvas canvas;
    Damage damage;
    /// What the stencil holds in the areas that the last list drew again, and nowhere else.
    int mark = 0;
  };
  /// The framebuffer that a target's lists are drawn on.
  struct Surface {
    unsigned framebuffer = 0;
    bool hasStencil = false;
  };

  /// Empty, of the driver's pixels, sampled with that filter; bound.
  static unsigned CreateTexture(int width, int height, int filter);
  Resident& Bind(const std::shared_ptr<Texture>& texture);
  /// Gives the bytes of the driver's storage that were let go of.
  std::size_t ReleaseEvicted();
  /// As soon as the atlas has evicted them out of a frame, without waiting for the next frame.
  void LetGoOfEvicted();
  void StopLettingGoForTheAtlas();
  /// Gives each shared page that has gained rows since it was last drawn a texture with all of them, into which the
  /// old one is copied. True if any grew.
  bool GrowResidents();
  /// After textures were deleted; waiting, if asked, for the driver to let go of their storage before anything else.
  void LetGoOfLastSampled(bool waits);
  /// Settles the new list's art, and evicts what it does not draw while the textures are over their budget.
  void MakeRoom();
  /// True if anything was drawn.
  bool DrawOnCanvas(const DrawList& list, Target& target);
  static void UseCanvasOf(const DrawList& list, Target& target);
  /// The areas that the target's damage gives, on that surface, with the list's bottom left corner at that pixel.
  void DrawAreas(const DrawList& list, Target& target, Surface surface, int left, int bottom);
  void Repaint(const DrawList& list, Target& target, Surface surface, int left, int bottom);
  /// The passes in which to draw those parts of the list's batches, with their indices handed to the driver.
  DrawPasses UploadPasses(const DrawList& list, const std::vector<Damage::Redraw>& redraws);
  void MarkAreas(const DrawList& list, const std::vector<DrawList::PixelBox>& areas, int& mark, bool isWhole);
  /// The areas take the stencil's mark, in one draw call.
  void AddToMark(const DrawList& list, const std::vector<DrawList::PixelBox>& areas, int mark);
  void ClearAreas(const DrawList& list, const std::vector<DrawList::PixelBox>& areas, const Damage& damage);
  /// On the framebuffer bound: over areas just cleared, or over what they hold.
  void DrawInPasses(const DrawList& list, const DrawPasses& drawn, int left, int bottom, bool isOverCleared);
  /// Binds the second page of a pass of two to its own unit, and points the corners at their pages. Gives the row
  /// scale of the second page.
  float BindSecondPage(const DrawList& list, const DrawPass& pass);
  /// Draws on the framebuffer bound with the copying shader, with no blending, while it runs.
  void Copying(auto&& draw);
  /// Draws with that program, which reads only the corners from that buffer, with no blending, while it runs.
  void DrawingCorners(unsigned program, unsigned buffer, auto&& draw);
  /// Covers the areas, in the pixels of a target of that size, with what the caller lets through: black, or the
  /// stencil's mark. Leaves the scissor test on.
  void FillAreas(const std::vector<DrawList::PixelBox>& areas, int width, int height);
  Shader& ShaderFor(Shading shading, bool hasTwoPages);
  /// For the art of that texture, and of the second page's where the shader has two.
  void Use(Shader& shader, const Resident& resident, float secondRowScale = 1);
  void CopyCanvas(int left, int bottom);
  /// All of the window, letterbox bars included.
  void ClearWindow();
  /// Has the driver start filling what was drawn, without waiting for it.
  static void HandToDriver();

  SDL_Window* window;
  void* context = nullptr;
  /// The painting shader, a plain one for what has no fill and no grey, and one that copies art as it is; and the first
  /// two for passes of two pages, which copy nothing.
  Shader painting, plain, copyArt;
  Shader paintingTwoPages, plainTwoPages;
  Shader* inUse = nullptr;
  std::vector<Resident> residents;
  unsigned copyProgram = 0;
  unsigned cornerBuffer = 0;
  /// What fills areas, and the corners of its areas.
  unsigned fillProgram = 0;
  int fillTargetSizeUniform = 0;
  unsigned areaBuffer = 0;
  unsigned vertexBuffer = 0, indexBuffer = 0, pageBuffer = 0;
  /// What the window shows, and what bitmaps are read back from.
  Target shown, readBack;
  /// Since it took the context on.
  bool isLettingGoForTheAtlas = false;
  bool windowHasStencil = false;
  std::size_t drawCalls = 0;
};

}  // namespace qm
