#include "engine/render/Gpu.h"

#include <GLES2/gl2.h>
#include <SDL_error.h>
#include <SDL_video.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Memory.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawPasses.h"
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

// For art that is only copied: untinted, texel for pixel, with no blending. It takes the nearest texel, and carries
// no colour from the corners to the pixels, which is a good part of a software renderer's work for each pixel.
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

constexpr float kCorners[] = {0, 0, 1, 0, 0, 1, 1, 1};

struct Attribute {
  const char* name;
  int components;
  GLenum type;
  std::size_t offset;
};

constexpr Attribute kAttributes[] = {
    {"placeIn", 4, GL_FLOAT, offsetof(DrawList::Vertex, position)},
    {"colorIn", 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, color)},
    {"fillIn", 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, fill)},
    {"greyIn", 1, GL_FLOAT, offsetof(DrawList::Vertex, grey)},
};
/// After the list's own: which of a pass's two pages a corner is drawn from, from a buffer of its own.
constexpr GLuint kPageAttribute = std::size(kAttributes);

const void* BufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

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
  for (GLuint index = 0; const Attribute& attribute : kAttributes)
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

/// Which shader draws the triangle: the painting one where a corner has a fill or a grey, else the plain one.
Gpu::Shading ShadingOf(const DrawList& list, const DrawList::Batch& batch, std::size_t firstIndex) {
  const std::uint16_t* indices = &list.Indices()[batch.firstIndex + firstIndex];
  const DrawList::Vertex* vertices = &list.Vertices()[batch.firstVertex];
  const bool isPainted = std::ranges::any_of(indices, indices + 3, [&](std::uint16_t index) {
    return vertices[index].fill[3] != 0 || vertices[index].grey != 0;
  });
  return isPainted ? Gpu::Shading::kPainting : Gpu::Shading::kPlain;
}

/// True if no corner of the triangle is tinted.
bool IsUntinted(const DrawList& list, const DrawList::Batch& batch, std::size_t firstIndex) {
  const std::uint16_t* indices = &list.Indices()[batch.firstIndex + firstIndex];
  const DrawList::Vertex* vertices = &list.Vertices()[batch.firstVertex];
  return std::ranges::all_of(indices, indices + 3, [&](std::uint16_t index) {
    return std::ranges::all_of(vertices[index].color, [](std::uint8_t channel) { return channel == 255; });
  });
}

GLuint BuildCopyProgram() {
  const GLuint program = glCreateProgram();
  AttachShader(program, GL_VERTEX_SHADER, kCopyVertexShader);
  AttachShader(program, GL_FRAGMENT_SHADER, kCopyFragmentShader);
  glBindAttribLocation(program, 0, "cornerIn");
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error("The graphics driver cannot run the game's shader.");
  return program;
}

void EnableAttributes(GLuint count) {
  for (GLuint index = 0; index < std::size(kAttributes); ++index) {
    index < count ? glEnableVertexAttribArray(index) : glDisableVertexAttribArray(index);
  }
}

/// In OpenGL's pixels, which count from the bottom of a target of that height.
void ScissorTo(const DrawList::PixelBox& box, int left, int bottom, int height) {
  glScissor(left + box.left, bottom + height - box.bottom, box.right - box.left, box.bottom - box.top);
}

void PointAttributesAt(std::size_t firstVertex) {
  constexpr std::size_t kStride = sizeof(DrawList::Vertex);
  for (GLuint index = 0; const Attribute& attribute : kAttributes) {
    glVertexAttribPointer(index++, attribute.components, attribute.type, attribute.type == GL_UNSIGNED_BYTE, kStride,
                          BufferOffset(firstVertex * kStride + attribute.offset));
  }
}

template <typename T>
void Upload(GLenum buffer, const std::vector<T>& items) {
  glBufferData(buffer, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

GLuint CreateTexture(int width, int height, GLint filter = GL_LINEAR) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return name;
}

/// Blending and writing alpha go together, so that without blending the target keeps its alpha.
void Blend(bool isOn) {
  isOn ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, isOn);
}

/// How far from a whole texel a corner may lie and still count as on one.
constexpr float kTexelSlack = 1.0f / 1024;

bool IsWhole(float value) { return std::abs(value - std::round(value)) <= kTexelSlack; }

/// True if the triangle lays its texture's texels on the pixels one for one, centre on centre, upright or mirrored.
/// There the nearest texel has the colour that blending the four nearest would give.
bool IsTexelForPixel(const DrawList& list, const DrawList::Batch& batch, std::size_t firstIndex) {
  const std::uint16_t* indices = &list.Indices()[batch.firstIndex + firstIndex];
  const DrawList::Vertex* vertices = &list.Vertices()[batch.firstVertex];
  const Vec2 textureSize(batch.texture->width, batch.texture->height);
  // On each axis, texel = offset + sign * pixel at every corner, for one whole offset and a sign of 1 or -1.
  const auto isWholeStep = [&](int axis) {
    const auto offset = [&](int corner, float sign) {
      const DrawList::Vertex& vertex = vertices[indices[corner]];
      return vertex.uv[axis] * textureSize[axis] - sign * vertex.position[axis];
    };
    return std::ranges::any_of(std::array{1.0f, -1.0f}, [&](float sign) {
      const float first = offset(0, sign);
      return IsWhole(first) && std::abs(offset(1, sign) - first) <= kTexelSlack &&
             std::abs(offset(2, sign) - first) <= kTexelSlack;
    });
  };
  return isWholeStep(0) && isWholeStep(1);
}

/// How a triangle is drawn.
struct Drawing {
  Gpu::Shading shading;
  /// Without blending.
  bool isStraight;
  bool operator==(const Drawing&) const = default;
};

/// Only art laid straight on the target is ever copied, so that the driver makes few shaders for other ways to draw:
/// each costs it memory.
Drawing DrawingOf(const DrawList& list, const DrawList::Batch& batch, std::size_t triangle, bool isStraight) {
  const Gpu::Shading shading = ShadingOf(list, batch, triangle);
  const bool isCopy = isStraight && shading == Gpu::Shading::kPlain && IsUntinted(list, batch, triangle) &&
                      IsTexelForPixel(list, batch, triangle);
  return {isCopy ? Gpu::Shading::kCopy : shading, isStraight};
}

/// The upright rectangle of which the two triangles from `firstIndex` of the batch's indices are the halves, if they
/// are.
std::optional<Rect> UprightRectangle(const DrawList& list, const DrawList::Batch& batch, std::size_t firstIndex) {
  if (firstIndex + 6 > batch.indexCount) return std::nullopt;
  const std::uint16_t* indices = &list.Indices()[batch.firstIndex + firstIndex];
  const DrawList::Vertex* vertices = &list.Vertices()[batch.firstVertex];
  Vec2 low = vertices[indices[0]].position, high = low;
  for (int corner = 1; corner < 6; ++corner) {
    const Vec2 point = vertices[indices[corner]].position;
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
  }
  // Each corner of each triangle is a corner of the rectangle, numbered round it; the two triangles share a diagonal
  // and hold the other two corners, one each.
  std::array<unsigned, 2> triangles{};
  for (int corner = 0; corner < 6; ++corner) {
    const Vec2 point = vertices[indices[corner]].position;
    const bool isLeft = point.x == low.x, isTop = point.y == low.y;
    if (!isLeft && point.x != high.x) return std::nullopt;
    if (!isTop && point.y != high.y) return std::nullopt;
    const int number = isTop ? (isLeft ? 0 : 1) : (isLeft ? 3 : 2);
    triangles[corner / 3] |= 1u << number;
  }
  const unsigned shared = triangles[0] & triangles[1];
  const bool isDiagonal = shared == 0b0101 || shared == 0b1010;
  const bool isRectangle = isDiagonal && std::popcount(triangles[0]) == 3 && std::popcount(triangles[1]) == 3 &&
                           (triangles[0] | triangles[1]) == 0b1111;
  return isRectangle ? std::optional(Rect{low, high}) : std::nullopt;
}

bool Holds(const Rect& rectangle, const DrawList::PixelBox& area) {
  return rectangle.min.x <= area.left && rectangle.min.y <= area.top && rectangle.max.x >= area.right &&
         rectangle.max.y >= area.bottom;
}

/// The first layer of a box: upright rectangles side by side, over nothing but the black that the box was cleared to,
/// or over whatever it held where the first of them covers it all. Each of their pixels is painted once, and over
/// black blending leaves a colour as it is, so they are drawn without it, which keeps the target's alpha at 1 too. The
/// first triangle that is not such a rectangle, or that overlaps one, ends the layer.
class FirstLayer {
 public:
  /// Where the range's triangles stop being of the layer.
  std::size_t EndIn(const DrawList& list, const DrawList::Batch& batch, const IndexRange& range) {
    std::size_t end = range.first;
    for (; isOpen && end < range.end && rectangles.size() < kMostRectangles; end += 6) {
      const std::optional<Rect> rectangle = UprightRectangle(list, batch, end);
      if (!rectangle || std::ranges::any_of(
                            rectangles, [&](const Rect& other) { return !other.Intersection(*rectangle).IsEmpty(); })) {
        break;
      }
      rectangles.push_back(*rectangle);
    }
    if (end < range.end) isOpen = false;
    return end;
  }

 private:
  /// Each new rectangle is held against all before it.
  static constexpr std::size_t kMostRectangles = 32;
  std::vector<Rect> rectangles;
  bool isOpen = true;
};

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
  copyProgram = BuildCopyProgram();
  // The driver would keep its compiler's built-in functions, about 6 MiB, for shaders to come; the game builds no more.
  glReleaseShaderCompiler();
  glUseProgram(painting.program);
  inUse = &painting;
  EnableAttributes(std::size(kAttributes));
  GLuint buffers[4];
  glGenBuffers(4, buffers);
  vertexBuffer = buffers[0];
  indexBuffer = buffers[1];
  cornerBuffer = buffers[2];
  pageBuffer = buffers[3];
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

bool Gpu::Present(const DrawList& list, int left, int bottom, bool isLost) {
  const bool isChanged = DrawOnCanvas(list, shown);
  if (!isChanged && !isLost && shown.canvas.left == left && shown.canvas.bottom == bottom) return false;
  CopyCanvas(left, bottom);
  return true;
}

Bitmap Gpu::DrawToBitmap(const DrawList& list) {
  DrawOnCanvas(list, readBack);
  glBindFramebuffer(GL_FRAMEBUFFER, readBack.canvas.framebuffer);
  Bitmap bitmap = ReadTarget(list.Width(), list.Height());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return bitmap;
}

std::vector<DrawList::PixelBox> Gpu::DrawInPlace(const DrawList& list, int left, int bottom, bool isNewPlace) {
  MakeRoom();
  if (isNewPlace) {
    ClearWindow();
    shown.damage.Forget();
  }
  drawCalls = 0;
  std::vector<DrawList::PixelBox> areas = shown.damage.Update(list, AreasFor(windowHasStencil));
  if (!areas.empty()) DrawAreas(list, areas, shown, {0, windowHasStencil}, left, bottom);
  return areas;
}

bool Gpu::DrawOnCanvas(const DrawList& list, Target& target) {
  MakeRoom();
  UseCanvasOf(list, target);
  drawCalls = 0;
  const bool hasStencil = target.canvas.stencil != 0;
  const std::vector<DrawList::PixelBox> areas = target.damage.Update(list, AreasFor(hasStencil));
  if (!areas.empty()) DrawAreas(list, areas, target, {target.canvas.framebuffer, hasStencil}, 0, 0);
  return !areas.empty();
}

/// The driver lets go of evicted textures before the list's new art is painted and before it makes the new textures.
void Gpu::MakeRoom() {
  Atlas::Shared().EvictUndrawn(PaintQueue::UnstoredBytes());
  // What was let go of goes before the grown pages are made.
  LetGoOfEvicted();
  if (GrowResidents()) LetGoOfLastSampled();
  PaintQueue::Settle();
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

void Gpu::Copying(auto&& draw) {
  glUseProgram(copyProgram);
  glDisable(GL_BLEND);
  EnableAttributes(1);
  glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, BufferOffset(0));
  draw();
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  EnableAttributes(std::size(kAttributes));
  glEnable(GL_BLEND);
  glUseProgram(inUse->program);
}

Gpu::Shader& Gpu::ShaderFor(Shading shading, bool hasTwoPages) {
  if (hasTwoPages) return shading == Shading::kPainting ? paintingTwoPages : plainTwoPages;
  switch (shading) {
    case Shading::kPainting: return painting;
    case Shading::kPlain: return plain;
    case Shading::kCopy: return copyArt;
  }
  return painting;
}

float RowScaleOf(const Texture& texture, int storedHeight) {
  return static_cast<float>(texture.height) / static_cast<float>(storedHeight);
}

void Gpu::Use(Shader& shader, const Resident& resident, float secondRowScale) {
  if (inUse != &shader) glUseProgram(shader.program);
  inUse = &shader;
  const float rowScale = RowScaleOf(*resident.texture, resident.storedHeight);
  if (shader.rowScale != rowScale) glUniform1f(shader.rowScaleUniform, shader.rowScale = rowScale);
  if (shader.secondRowScaleUniform >= 0 && shader.secondRowScale != secondRowScale) {
    glUniform1f(shader.secondRowScaleUniform, shader.secondRowScale = secondRowScale);
  }
}

void Gpu::DrawAreas(const DrawList& list, const std::vector<DrawList::PixelBox>& areas, Target& target, Surface surface,
                    int left, int bottom) {
  glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
  glViewport(left, bottom, list.Width(), list.Height());
  for (Shader* shader : {&copyArt, &plain, &painting, &plainTwoPages, &paintingTwoPages}) {
    glUseProgram(shader->program);
    inUse = shader;
    glUniform2f(shader->targetSizeUniform, static_cast<float>(list.Width()), static_cast<float>(list.Height()));
  }
  const DrawPasses drawn = DrawPasses::Of(list, target.damage.Redraws());
  Upload(GL_ARRAY_BUFFER, list.Vertices());
  Upload(GL_ELEMENT_ARRAY_BUFFER, drawn.indices);
  if (!drawn.pages.empty()) {
    glBindBuffer(GL_ARRAY_BUFFER, pageBuffer);
    Upload(GL_ARRAY_BUFFER, drawn.pages);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  }
  glEnable(GL_SCISSOR_TEST);
  const bool isWhole = areas.size() == 1 && areas.front() == DrawList::PixelBox{0, 0, list.Width(), list.Height()};
  const bool isMasked = surface.hasStencil && !isWhole;
  if (surface.hasStencil) MarkAreas(areas, target.mark, isWhole, left, bottom, list.Height());
  ClearAreas(list, areas, target.damage, left, bottom);
  if (isMasked) {
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, target.mark, 0xff);
  }
  DrawInPasses(list, drawn, left, bottom);
  glDisable(GL_STENCIL_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

/// A pixel of the stencil holds the mark of the last list that drew it again, and only the areas hold the new mark, so
/// that what is drawn for them lands in them alone. The marks count up and start again when they run out, or when all
/// is drawn again and no mark is needed, from a stencil cleared all over.
void Gpu::MarkAreas(const std::vector<DrawList::PixelBox>& areas, int& mark, bool isWhole, int left, int bottom,
                    int height) {
  constexpr int kMostMarks = 255;
  if (isWhole || mark == kMostMarks) {
    glDisable(GL_SCISSOR_TEST);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    mark = 0;
  }
  if (isWhole) return;
  glClearStencil(++mark);
  for (const DrawList::PixelBox& area : areas) {
    ScissorTo(area, left, bottom, height);
    glClear(GL_STENCIL_BUFFER_BIT);
  }
}

/// Each area is cleared, but where the first thing drawn again is an upright quad over all of it, which is drawn over
/// it without blending. The target's alpha, which was cleared to 1 when it was made and which blending keeps at 1,
/// stays.
void Gpu::ClearAreas(const DrawList& list, const std::vector<DrawList::PixelBox>& areas, const Damage& damage, int left,
                     int bottom) {
  std::optional<Rect> firstQuad;
  DrawList::PixelBox firstClip;
  for (std::size_t index = 0; const DrawList::Batch& batch : list.Batches()) {
    const IndexRange& range = damage.Redraws()[index++].indices;
    if (range.first == range.end) continue;
    firstQuad = UprightRectangle(list, batch, range.first);
    firstClip = batch.clip;
    break;
  }
  for (const DrawList::PixelBox& area : areas) {
    if (firstQuad && Holds(*firstQuad, area) && firstClip.Overlap(area) == area) continue;
    ScissorTo(area, left, bottom, list.Height());
    glClear(GL_COLOR_BUFFER_BIT);
  }
}

/// Each pass in one draw call, but where its triangles are drawn in other ways, under its batches' clip. A pass of two
/// pages copies nothing: its art is shaded plainly, the same colours.
void Gpu::DrawInPasses(const DrawList& list, const DrawPasses& drawn, int left, int bottom) {
  bool isBlending = true;
  FirstLayer firstLayer;
  for (const DrawPass& pass : drawn.passes) {
    const DrawList::Batch& passBatch = list.Batches()[pass.batch];
    ScissorTo(pass.box, left, bottom, list.Height());
    const float secondRowScale = pass.HasTwoPages() ? BindSecondPage(list, pass) : 1;
    Resident& resident = Bind(passBatch.texture);
    PointAttributesAt(passBatch.firstVertex);
    const auto drawRun = [&](std::size_t first, std::size_t end, const Drawing& drawing) {
      resident.Filter(drawing.shading == Shading::kCopy ? GL_NEAREST : GL_LINEAR);
      Use(ShaderFor(drawing.shading, pass.HasTwoPages()), resident, secondRowScale);
      if (isBlending == drawing.isStraight) Blend(isBlending = !drawing.isStraight);
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(end - first), GL_UNSIGNED_SHORT,
                     BufferOffset(first * sizeof(std::uint16_t)));
      ++drawCalls;
    };
    std::optional<Drawing> running;
    std::size_t runStart = pass.firstIndex, at = pass.firstIndex;
    for (const DrawPass::Part& part : pass.parts) {
      const DrawList::Batch& batch = list.Batches()[part.batch];
      const std::size_t firstLayerEnd = firstLayer.EndIn(list, batch, part.indices);
      for (std::size_t triangle = part.indices.first; triangle < part.indices.end; triangle += 3, at += 3) {
        Drawing drawing = DrawingOf(list, batch, triangle, triangle < firstLayerEnd);
        if (pass.HasTwoPages() && drawing.shading == Shading::kCopy) drawing.shading = Shading::kPlain;
        if (running && *running != drawing) drawRun(std::exchange(runStart, at), at, *running);
        running = drawing;
      }
    }
    if (running) drawRun(runStart, at, *running);
    if (pass.HasTwoPages()) glDisableVertexAttribArray(kPageAttribute);
  }
  if (!isBlending) Blend(true);
}

float Gpu::BindSecondPage(const DrawList& list, const DrawPass& pass) {
  glActiveTexture(GL_TEXTURE1);
  Resident& second = Bind(list.Batches()[pass.secondBatch].texture);
  second.Filter(GL_LINEAR);
  const float rowScale = RowScaleOf(*second.texture, second.storedHeight);
  glActiveTexture(GL_TEXTURE0);
  glBindBuffer(GL_ARRAY_BUFFER, pageBuffer);
  glEnableVertexAttribArray(kPageAttribute);
  glVertexAttribPointer(kPageAttribute, 1, GL_UNSIGNED_BYTE, GL_FALSE, 1,
                        BufferOffset(list.Batches()[pass.batch].firstVertex));
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  return rowScale;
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
    ++drawCalls;
  });
}

void Gpu::ClearWindow() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::Resident::Filter(int wanted) {
  if (filter == wanted) return;
  filter = wanted;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

Gpu::Resident& Gpu::Bind(const std::shared_ptr<Texture>& texture) {
  auto resident = std::ranges::find(residents, texture, &Resident::texture);
  if (resident != residents.end()) {
    glBindTexture(GL_TEXTURE_2D, resident->name);
  } else {
    const GLuint name = CreateTexture(texture->width, texture->storedHeight);
    resident = residents.insert(residents.end(), {texture, name, GL_LINEAR, texture->storedHeight});
  }
  for (Texture::Patch& patch : texture->pendingPatches) {
    // Art painted ahead whose unpacking the frame did not see to as it took it.
    if (patch.packed) patch.pixels = PaintQueue::Unpack(std::exchange(patch.packed, nullptr));
    glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.width, patch.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    patch.pixels.data());
  }
  texture->pendingPatches.clear();
  return *resident;
}

bool Gpu::ReleaseEvicted() {
  const std::size_t erased = std::erase_if(residents, [](const Resident& resident) {
    if (resident.texture->isEvicted) glDeleteTextures(1, &resident.name);
    return resident.texture->isEvicted;
  });
  return erased > 0;
}

void Gpu::LetGoOfEvicted() {
  if (ReleaseEvicted()) LetGoOfLastSampled();
}

/// The old texture is read through a framebuffer of its own and copied as it is, texel for texel. Both are held at
/// once for a moment, often the game's highest, so the memory that the C library keeps freed goes back to the system
/// first.
bool Gpu::GrowResidents() {
  bool isGrown = false;
  for (Resident& resident : residents) {
    const Texture& texture = *resident.texture;
    if (resident.storedHeight == texture.storedHeight) continue;
    if (!isGrown) ReturnFreedMemory();
    const GLuint grown = CreateTexture(texture.width, texture.storedHeight);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resident.name, 0);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, texture.width, resident.storedHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &resident.name);
    resident = {resident.texture, grown, GL_LINEAR, texture.storedHeight};
    isGrown = true;
  }
  return isGrown;
}

/// A software renderer may keep a deleted texture's storage for as long as its last draw sampled it, which would keep
/// the last screen's art beside the next one's. A draw that samples none and covers no pixel lets go of it.
void Gpu::LetGoOfLastSampled() {
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, 0);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 0, 0);
  Copying([] { glDrawArrays(GL_TRIANGLE_STRIP, 0, 4); });
  glDisable(GL_SCISSOR_TEST);
  glFinish();
}

}  // namespace qm
