#include "engine/render/Gpu.h"

#include <GLES2/gl2.h>
#include <SDL_error.h>
#include <SDL_video.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/GpuAttributes.h"
#include "engine/render/PaintQueue.h"
#include "engine/render/Screenshot.h"

namespace qm {
namespace {

// A shared page keeps only the rows that hold art so far: `rowScale` takes the places of its art, which count on all
// its rows, to those kept. A shader of two pages draws each corner from the page that `pageIn` names, of which the
// second has a `rowScale` of its own.
constexpr const char* kVertexShader = R"(
  uniform vec2 targetSize;
  uniform float rowScale;
  attribute vec4 placeIn, colorIn, fillIn;
  attribute float greyIn;
  varying vec4 color, fill;
  varying vec2 uv;
  varying float grey;
#ifdef TWO_PAGES
  uniform float secondRowScale;
  attribute float pageIn;
  varying float page;
#endif
  void main() {
    color = colorIn;
    fill = fillIn;
#ifdef TWO_PAGES
    page = pageIn;
    uv = vec2(placeIn.z, placeIn.w * mix(rowScale, secondRowScale, pageIn));
#else
    uv = vec2(placeIn.z, placeIn.w * rowScale);
#endif
    grey = greyIn;
    gl_Position = vec4((placeIn.xy / targetSize - 0.5) * vec2(2.0, -2.0), 0.0, 1.0);
  })";

// What the fragment shaders that draw art begin with: `Art()` is the texel at `uv` of the art's page.
constexpr const char* kArtFragmentPrelude = R"(
  precision highp float;
  uniform sampler2D art;
  varying vec2 uv;
#ifdef TWO_PAGES
  uniform sampler2D secondArt;
  varying float page;
  vec4 Art() { return page < 0.5 ? texture2D(art, uv) : texture2D(secondArt, uv); }
#else
  vec4 Art() { return texture2D(art, uv); }
#endif
)";

// Textures hold Cairo's premultiplied pixels, blue first.
constexpr const char* kPaintingFragmentShader = R"(
  varying vec4 color, fill;
  varying float grey;
  void main() {
    vec4 texel = Art().bgra;
    vec4 shaded = vec4(mix(texel.rgb, fill.rgb * texel.a, fill.a), texel.a) * color;
    float lightness = dot(shaded.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(mix(shaded.rgb, vec3(lightness), grey), shaded.a);
  })";

// The same for triangles with no fill and no grey, which are most: a software renderer takes a while longer for each
// pixel that the painting shader shades, while the colours come out the same.
constexpr const char* kPlainFragmentShader = R"(
  varying vec4 color;
  void main() { gl_FragColor = Art().bgra * color; })";

// For untinted art, blended or not: copied at the nearest texel where it lies texel for pixel, else filtered. It
// carries no colour from the corners to the pixels, which is a good part of a software renderer's work for each pixel.
constexpr const char* kCopyArtFragmentShader = R"(
  void main() { gl_FragColor = Art().bgra; })";

// Copies the canvas to the window as it is: the texture was drawn by OpenGL, so red comes first.
constexpr const char* kCopyVertexShader = R"(
  attribute vec2 cornerIn;
  varying vec2 uv;
  void main() {
    uv = cornerIn;
    gl_Position = vec4(cornerIn * 2.0 - 1.0, 0.0, 1.0);
  })";

constexpr const char* kCopyFragmentShader = R"(
  precision mediump float;
  uniform sampler2D canvas;
  varying vec2 uv;
  void main() { gl_FragColor = texture2D(canvas, uv); })";

// Fills areas given in the target's pixels with opaque black, or marks them on the stencil alone, in one draw call for
// all of them, where a scissored clear of each would cost the driver about as much as a draw call each.
constexpr const char* kFillVertexShader = R"(
  uniform vec2 targetSize;
  attribute vec2 cornerIn;
  void main() { gl_Position = vec4((cornerIn / targetSize - 0.5) * vec2(2.0, -2.0), 0.0, 1.0); })";

constexpr const char* kFillFragmentShader = R"(
  void main() { gl_FragColor = vec4(0.0, 0.0, 0.0, 1.0); })";

constexpr float kCorners[] = {0, 0, 1, 0, 0, 1, 1, 1};

/// What the player is told when the machine gives the game no OpenGL ES 2 context, with the driver's reason.
std::runtime_error NoOpenGl() {
  return std::runtime_error(std::string("OpenGL ES 2 is not available (") + SDL_GetError() + ").");
}

void AttachShader(GLuint program, GLenum kind, const char* source, const char* before = "") {
  const GLuint shader = glCreateShader(kind);
  const char* sources[] = {before, source};
  glShaderSource(shader, 2, sources, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

Gpu::Shader BuildShader(const char* fragmentShader, bool hasTwoPages = false) {
  const GLuint program = glCreateProgram();
  const char* defines = hasTwoPages ? "#define TWO_PAGES\n" : "";
  AttachShader(program, GL_VERTEX_SHADER, kVertexShader, defines);
  AttachShader(program, GL_FRAGMENT_SHADER, (defines + std::string(kArtFragmentPrelude) + fragmentShader).c_str());
  for (GLuint index = 0; const VertexAttribute& attribute : kVertexAttributes)
    glBindAttribLocation(program, index++, attribute.name);
  if (hasTwoPages) glBindAttribLocation(program, kPageAttribute, "pageIn");
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error("The graphics driver cannot run the game's shader.");
  Gpu::Shader shader{program, glGetUniformLocation(program, "targetSize"), glGetUniformLocation(program, "rowScale"),
                     glGetUniformLocation(program, "secondRowScale")};
  glUseProgram(program);
  glUniform1f(shader.rowScaleUniform, shader.rowScale);
  if (hasTwoPages) {
    glUniform1f(shader.secondRowScaleUniform, shader.secondRowScale);
    glUniform1i(glGetUniformLocation(program, "secondArt"), 1);
  }
  return shader;
}

/// Of a shader that reads only the corners, as its first attribute.
GLuint BuildCornersProgram(const char* vertexShader, const char* fragmentShader) {
  const GLuint program = glCreateProgram();
  AttachShader(program, GL_VERTEX_SHADER, vertexShader);
  AttachShader(program, GL_FRAGMENT_SHADER, fragmentShader);
  glBindAttribLocation(program, 0, "cornerIn");
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error("The graphics driver cannot run the game's shader.");
  return program;
}

void EnableAttributes(GLuint count) {
  for (GLuint index = 0; index < std::size(kVertexAttributes); ++index) {
    index < count ? glEnableVertexAttribArray(index) : glDisableVertexAttribArray(index);
  }
}

Bitmap ReadTarget(int width, int height) {
  Bitmap bitmap{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
  std::uint32_t* pixels = bitmap.pixels.data();
  for (int y = 0; y < height; ++y) {
    glReadPixels(0, height - 1 - y, width, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixels + y * width);
  }
  for (std::uint32_t *pixel = pixels, *end = pixels + width * height; pixel != end; ++pixel) {
    *pixel = (*pixel & 0xff00ff00) | (*pixel >> 16 & 0xff) | (*pixel & 0xff) << 16;
  }
  return bitmap;
}

/// A target that cannot mark its areas on a stencil draws them as one.
Damage::Areas AreasFor(bool hasStencil) { return hasStencil ? Damage::Areas::kApart : Damage::Areas::kInOne; }

/// Touched only by the thread that runs the game.
Gpu* takenOn = nullptr;

}  // namespace

void Gpu::RequestContext(bool withStencil) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, withStencil ? 8 : 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
}

Gpu::Gpu(SDL_Window* shownIn) : window(shownIn), context(SDL_GL_CreateContext(window)) {
  if (!context) throw NoOpenGl();
  painting = BuildShader(kPaintingFragmentShader);
  plain = BuildShader(kPlainFragmentShader);
  copyArt = BuildShader(kCopyArtFragmentShader);
  paintingTwoPages = BuildShader(kPaintingFragmentShader, true);
  plainTwoPages = BuildShader(kPlainFragmentShader, true);
  copyProgram = BuildCornersProgram(kCopyVertexShader, kCopyFragmentShader);
  fillProgram = BuildCornersProgram(kFillVertexShader, kFillFragmentShader);
  fillTargetSizeUniform = glGetUniformLocation(fillProgram, "targetSize");
  // The driver would keep its compiler's built-in functions, about 6 MiB, for shaders to come; the game builds no more.
  glReleaseShaderCompiler();
  glUseProgram(painting.program);
  inUse = &painting;
  EnableAttributes(std::size(kVertexAttributes));
  GLuint buffers[5];
  glGenBuffers(5, buffers);
  vertexBuffer = buffers[0];
  indexBuffer = buffers[1];
  cornerBuffer = buffers[2];
  pageBuffer = buffers[3];
  areaBuffer = buffers[4];
  glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer);
  glBufferData(GL_ARRAY_BUFFER, sizeof(kCorners), kCorners, GL_STATIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glClearColor(0, 0, 0, 1);
  GLint stencilBits = 0;
  glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
  windowHasStencil = stencilBits >= 8;
}

Gpu::~Gpu() {
  StopLettingGoForTheAtlas();
  SDL_GL_DeleteContext(context);
}

void Gpu::LetGo() {
  StopLettingGoForTheAtlas();
  SDL_GL_MakeCurrent(window, nullptr);
}

void Gpu::TakeOn() {
  if (SDL_GL_MakeCurrent(window, context) != 0) throw NoOpenGl();
  if (takenOn && takenOn != this) takenOn->isLettingGoForTheAtlas = false;
  takenOn = this;
  Atlas::Shared().letGoOfEvicted = [this] { LetGoOfEvicted(); };
  isLettingGoForTheAtlas = true;
}

Gpu* Gpu::TakenOn() { return takenOn; }

/// Only on the thread that took the context on, which runs the game: the thread that made the context leaves the atlas
/// alone.
void Gpu::StopLettingGoForTheAtlas() {
  if (!std::exchange(isLettingGoForTheAtlas, false)) return;
  Atlas::Shared().letGoOfEvicted = nullptr;
  takenOn = nullptr;
}

bool Gpu::Present(const DrawList& list, int left, int bottom, bool isLost, const BeforeDrawingOnWindow& beforeDrawing) {
  const bool isChanged = DrawOnCanvas(list, shown);
  if (!isChanged && !isLost && shown.canvas.left == left && shown.canvas.bottom == bottom) return false;
  beforeDrawing();
  CopyCanvas(left, bottom);
  HandToDriver();
  return true;
}

Bitmap Gpu::DrawToBitmap(const DrawList& list) {
  DrawOnCanvas(list, readBack);
  glBindFramebuffer(GL_FRAMEBUFFER, readBack.canvas.framebuffer);
  Bitmap bitmap = ReadTarget(list.Width(), list.Height());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return bitmap;
}

std::vector<DrawList::PixelBox> Gpu::DrawInPlace(const DrawList& list, int left, int bottom, bool isNewPlace,
                                                 const BeforeDrawingOnWindow& beforeDrawing) {
  drawCalls = 0;
  MakeRoom();
  if (isNewPlace) shown.damage.Forget();
  std::vector<DrawList::PixelBox> areas = shown.damage.Update(list, AreasFor(windowHasStencil));
  if (areas.empty()) return areas;
  beforeDrawing();
  if (isNewPlace) ClearWindow();
  DrawAreas(list, shown, {0, windowHasStencil}, left, bottom);
  HandToDriver();
  return areas;
}

bool Gpu::DrawOnCanvas(const DrawList& list, Target& target) {
  drawCalls = 0;
  MakeRoom();
  UseCanvasOf(list, target);
  const bool hasStencil = target.canvas.stencil != 0;
  const std::vector<DrawList::PixelBox> areas = target.damage.Update(list, AreasFor(hasStencil));
  if (!areas.empty()) DrawAreas(list, target, {target.canvas.framebuffer, hasStencil}, 0, 0);
  return !areas.empty();
}

/// The driver lets go of evicted textures before the list's new art is painted and before it makes the new textures.
void Gpu::MakeRoom() {
  PaintQueue::SettleFrame([this] {
    // What was let go of goes before the grown pages are made.
    LetGoOfEvicted();
    if (GrowResidents()) LetGoOfLastSampled(true);
  });
}

/// The areas drawn without blending leave the target's alpha as it is, so it is opaque from the start.
/// Without a stencil where the driver cannot give one beside it.
void Gpu::Canvas::Remake(const DrawList& list) {
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteRenderbuffers(1, &stencil);
  glDeleteTextures(1, &texture);
  *this = {.texture = CreateTexture(list.Width(), list.Height(), GL_NEAREST),
           .width = list.Width(),
           .height = list.Height()};
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  glGenRenderbuffers(1, &stencil);
  glBindRenderbuffer(GL_RENDERBUFFER, stencil);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
    glDeleteRenderbuffers(1, &stencil);
    stencil = 0;
  }
  glDisable(GL_SCISSOR_TEST);
  glClear(GL_COLOR_BUFFER_BIT);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Gpu::UseCanvasOf(const DrawList& list, Target& target) {
  if (target.canvas.width == list.Width() && target.canvas.height == list.Height()) return;
  target.canvas.Remake(list);
  target.damage.Forget();
}

void Gpu::DrawingCorners(unsigned program, unsigned buffer, auto&& draw) {
  glUseProgram(program);
  glDisable(GL_BLEND);
  EnableAttributes(1);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, BufferOffset(0));
  draw();
  ++drawCalls;
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  EnableAttributes(std::size(kVertexAttributes));
  glEnable(GL_BLEND);
  glUseProgram(inUse->program);
}

void Gpu::Copying(auto&& draw) { DrawingCorners(copyProgram, cornerBuffer, draw); }

void Gpu::FillAreas(const std::vector<DrawList::PixelBox>& areas, int width, int height) {
  std::vector<float> corners;
  corners.reserve(areas.size() * 12);
  for (const DrawList::PixelBox& area : areas) {
    const float xs[] = {float(area.left), float(area.right)}, ys[] = {float(area.top), float(area.bottom)};
    for (const int corner : {0, 1, 3, 0, 3, 2}) corners.insert(corners.end(), {xs[corner & 1], ys[corner >> 1]});
  }
  glDisable(GL_SCISSOR_TEST);
  DrawingCorners(fillProgram, areaBuffer, [&] {
    glUniform2f(fillTargetSizeUniform, static_cast<float>(width), static_cast<float>(height));
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(float)), corners.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size() / 2));
  });
  glEnable(GL_SCISSOR_TEST);
}

/// Over a cleared window, since the letterbox's bars are not on the canvas.
void Gpu::CopyCanvas(int left, int bottom) {
  ClearWindow();
  glViewport(left, bottom, shown.canvas.width, shown.canvas.height);
  shown.canvas.left = left;
  shown.canvas.bottom = bottom;
  Copying([&] {
    glBindTexture(GL_TEXTURE_2D, shown.canvas.texture);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  });
}

/// Once, as the frame's last call: the driver's threads begin to fill it while the game goes on. Handing it over in
/// parts was tried, and the frames came slower.
void Gpu::HandToDriver() { glFlush(); }

void Gpu::ClearWindow() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  glClear(GL_COLOR_BUFFER_BIT);
}

/// A software renderer may keep a deleted texture's storage for as long as its last draw sampled it, which would keep
/// the last screen's art beside the next one's. A draw that samples none and covers no pixel lets go of it, once the
/// driver has filled the frames handed to it. Waiting for those frames sees to that at once, at the cost of the fill
/// that the frame would otherwise meet only as it draws.
void Gpu::LetGoOfLastSampled(bool waits) {
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, 0);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 0, 0);
  Copying([] { glDrawArrays(GL_TRIANGLE_STRIP, 0, 4); });
  glDisable(GL_SCISSOR_TEST);
  if (waits) glFinish();
}

}  // namespace qm
