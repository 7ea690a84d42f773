#include "engine/render/Gpu.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawPasses.h"
#include "engine/render/GpuAttributes.h"
#include "engine/render/TriangleShapes.h"

// How a list's passes are drawn on a target: which shader draws each triangle, with or without blending, and where.

namespace qm {
namespace {

/// Which shader draws the triangle: the painting one where a corner has a fill or a grey, else the plain one.
Gpu::Shading ShadingOf(const DrawList& list, const DrawList::Batch& batch, std::size_t firstIndex) {
  const std::uint16_t* indices = &list.Indices()[batch.firstIndex + firstIndex];
  const DrawList::Vertex* vertices = &list.Vertices()[batch.firstVertex];
  for (const std::uint16_t* index = indices; index != indices + 3; ++index) {
    if (vertices[*index].fill[3] != 0 || vertices[*index].grey != 0) return Gpu::Shading::kPainting;
  }
  return Gpu::Shading::kPlain;
}

/// True if no corner of the triangle is tinted.
bool IsUntinted(const DrawList& list, const DrawList::Batch& batch, std::size_t firstIndex) {
  const std::uint16_t* indices = &list.Indices()[batch.firstIndex + firstIndex];
  const DrawList::Vertex* vertices = &list.Vertices()[batch.firstVertex];
  for (const std::uint16_t* index = indices; index != indices + 3; ++index) {
    for (const std::uint8_t channel : vertices[*index].color) {
      if (channel != 255) return false;
    }
  }
  return true;
}

/// In OpenGL's pixels, which count from the bottom of a target of that height.
void ScissorTo(const DrawList::PixelBox& box, int left, int bottom, int height) {
  glScissor(left + box.left, bottom + height - box.bottom, box.right - box.left, box.bottom - box.top);
}

void PointAttributesAt(std::size_t firstVertex) {
  constexpr std::size_t kStride = sizeof(DrawList::Vertex);
  for (GLuint index = 0; const VertexAttribute& attribute : kVertexAttributes) {
    glVertexAttribPointer(index++, attribute.components, attribute.type, attribute.type == GL_UNSIGNED_BYTE, kStride,
                          BufferOffset(firstVertex * kStride + attribute.offset));
  }
}

template <typename T>
void Upload(GLenum buffer, const std::vector<T>& items) {
  glBufferData(buffer, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

/// Blending and writing alpha go together, so that without blending the target keeps its alpha.
void Blend(bool isOn) {
  isOn ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, isOn);
}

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
    for (const float sign : {1.0f, -1.0f}) {
      const float first = offset(0, sign);
      if (IsWhole(first) && std::abs(offset(1, sign) - first) <= kTexelSlack &&
          std::abs(offset(2, sign) - first) <= kTexelSlack) {
        return true;
      }
    }
    return false;
  };
  return isWholeStep(0) && isWholeStep(1);
}

/// A clear box inside blended art smaller than this is drawn over with the rest: leaving one out costs up to four draw
/// calls where there was one, for the pixels round it.
constexpr int kLeastClearPixels = 192 * 192;

/// How a triangle is drawn.
struct Drawing {
  Gpu::Shading shading;
  /// Without blending.
  bool isStraight;
  /// Within the pass's box, where it is blended and its art is clear, which is left out; empty if none.
  DrawList::PixelBox clear;
  bool operator==(const Drawing&) const = default;
};

/// Where blending the triangle within the pass's box would leave the target as it was, if that is worth leaving out.
DrawList::PixelBox LeftClear(const DrawList& list, const DrawList::Batch& batch, std::size_t triangle,
                             const Drawing& drawing, const DrawList::PixelBox& passBox) {
  if (drawing.isStraight) return {};
  const DrawList::PixelBox clear = ClearPixels(list, batch, triangle).Overlap(passBox);
  const bool isWorthIt =
      !clear.IsEmpty() && (clear.right - clear.left) * (clear.bottom - clear.top) >= kLeastClearPixels;
  return isWorthIt ? clear : DrawList::PixelBox{};
}

/// The parts of `box` round `hole`, which lies within it: above, below, and on either side.
std::vector<DrawList::PixelBox> Around(const DrawList::PixelBox& box, const DrawList::PixelBox& hole) {
  std::vector<DrawList::PixelBox> parts;
  for (const DrawList::PixelBox& part : {DrawList::PixelBox{box.left, box.top, box.right, hole.top},
                                         DrawList::PixelBox{box.left, hole.bottom, box.right, box.bottom},
                                         DrawList::PixelBox{box.left, hole.top, hole.left, hole.bottom},
                                         DrawList::PixelBox{hole.right, hole.top, box.right, hole.bottom}}) {
    if (!part.IsEmpty()) parts.push_back(part);
  }
  return parts;
}

/// Opaque art is laid straight wherever it lies, since blending would give its own colours: a software renderer then
/// never reads what lies under it. Untinted art laid straight, or blended from a texture of its own, a tile or a large
/// picture, is shaded as its art is, without the corners' white, and copied where it lies texel for pixel. Blended art
/// on shared pages is not, as its tinted and untinted triangles lie mixed and would split its draw calls; and the
/// driver makes few shaders for other ways to draw, each of which costs it memory.
Drawing DrawingOf(const DrawList& list, const DrawList::Batch& batch, std::size_t triangle, bool isFirstLayer) {
  const Gpu::Shading shading = ShadingOf(list, batch, triangle);
  const bool isStraight = isFirstLayer || IsOpaque(list, batch, triangle);
  const bool isUntinted = (isStraight || batch.texture->holdsOneRaster) && shading == Gpu::Shading::kPlain &&
                          IsUntinted(list, batch, triangle);
  if (!isUntinted) return {shading, isStraight, {}};
  return {IsTexelForPixel(list, batch, triangle) ? Gpu::Shading::kCopy : Gpu::Shading::kUntinted, isStraight, {}};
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
  /// Over what the target holds, nothing is of such a layer.
  explicit FirstLayer(bool isOverCleared) : isOpen(isOverCleared) {}

  /// Where the range's triangles stop being of the layer.
  std::size_t EndIn(const DrawList& list, const DrawList::Batch& batch, const IndexRange& range) {
    std::size_t end = range.first;
    for (; isOpen && end < range.end && count < kMostRectangles; end += 6) {
      const std::optional<Rect> rectangle = UprightRectangle(list, batch, end);
      if (!rectangle || Overlaps(*rectangle)) break;
      rectangles[count++] = *rectangle;
    }
    if (end < range.end) isOpen = false;
    return end;
  }

 private:
  /// Each new rectangle is held against all before it.
  static constexpr std::size_t kMostRectangles = 32;

  bool Overlaps(const Rect& rectangle) const {
    for (std::size_t index = 0; index < count; ++index) {
      if (!rectangles[index].Intersection(rectangle).IsEmpty()) return true;
    }
    return false;
  }

  std::array<Rect, kMostRectangles> rectangles{};
  std::size_t count = 0;
  bool isOpen;
};

float RowScaleOf(const Texture& texture, int storedHeight) {
  return static_cast<float>(texture.height) / static_cast<float>(storedHeight);
}

}  // namespace

Gpu::Shader& Gpu::ShaderFor(Shading shading, bool hasTwoPages) {
  if (hasTwoPages) return shading == Shading::kPainting ? paintingTwoPages : plainTwoPages;
  switch (shading) {
    case Shading::kPainting: return painting;
    case Shading::kPlain: return plain;
    case Shading::kCopy:
    case Shading::kUntinted: return copyArt;
  }
  return painting;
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

void Gpu::DrawAreas(const DrawList& list, Target& target, Surface surface, int left, int bottom) {
  glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
  glViewport(left, bottom, list.Width(), list.Height());
  for (Shader* shader : {&copyArt, &plain, &painting, &plainTwoPages, &paintingTwoPages}) {
    glUseProgram(shader->program);
    inUse = shader;
    glUniform2f(shader->targetSizeUniform, static_cast<float>(list.Width()), static_cast<float>(list.Height()));
  }
  Upload(GL_ARRAY_BUFFER, list.Vertices());
  glEnable(GL_SCISSOR_TEST);
  const Damage& damage = target.damage;
  if (!damage.Repainted().empty()) Repaint(list, target, surface, left, bottom);
  if (!damage.Overlaid().empty()) {
    // Only where the areas may lie apart: the stencil keeps the layers put over them to them, and to the repainted
    // areas, which hold the mark already.
    if (damage.Repainted().empty()) {
      MarkAreas(list, damage.Overlaid(), target.mark, false);
    } else {
      AddToMark(list, damage.Overlaid(), target.mark);
    }
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, target.mark, 0xff);
    DrawInPasses(list, UploadPasses(list, damage.OverlayRedraws()), left, bottom, false);
  }
  glDisable(GL_STENCIL_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

/// The repainted areas are cleared and all their layers drawn again, within the stencil's mark where they do not fill
/// the target.
void Gpu::Repaint(const DrawList& list, Target& target, Surface surface, int left, int bottom) {
  const std::vector<DrawList::PixelBox>& areas = target.damage.Repainted();
  const DrawPasses drawn = UploadPasses(list, target.damage.Redraws());
  const bool isWhole = areas.size() == 1 && areas.front() == DrawList::PixelBox{0, 0, list.Width(), list.Height()};
  const bool isMasked = surface.hasStencil && !isWhole;
  if (surface.hasStencil) MarkAreas(list, areas, target.mark, isWhole);
  ClearAreas(list, areas, target.damage);
  if (isMasked) {
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, target.mark, 0xff);
  }
  DrawInPasses(list, drawn, left, bottom, true);
  glDisable(GL_STENCIL_TEST);
}

DrawPasses Gpu::UploadPasses(const DrawList& list, const std::vector<Damage::Redraw>& redraws) {
  DrawPasses drawn = DrawPasses::Of(list, redraws);
  Upload(GL_ELEMENT_ARRAY_BUFFER, drawn.indices);
  if (!drawn.pages.empty()) {
    glBindBuffer(GL_ARRAY_BUFFER, pageBuffer);
    Upload(GL_ARRAY_BUFFER, drawn.pages);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  }
  return drawn;
}

/// A pixel of the stencil holds the mark of the last list that drew it again, and only the areas hold the new mark, so
/// that what is drawn for them lands in them alone. The marks count up and start again when they run out, or when all
/// is drawn again and no mark is needed, from a stencil cleared all over.
void Gpu::MarkAreas(const DrawList& list, const std::vector<DrawList::PixelBox>& areas, int& mark, bool isWhole) {
  constexpr int kMostMarks = 255;
  if (isWhole || mark == kMostMarks) {
    glDisable(GL_SCISSOR_TEST);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    mark = 0;
  }
  if (isWhole) return;
  AddToMark(list, areas, ++mark);
}

void Gpu::AddToMark(const DrawList& list, const std::vector<DrawList::PixelBox>& areas, int mark) {
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_ALWAYS, mark, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  FillAreas(areas, list.Width(), list.Height());
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  glDisable(GL_STENCIL_TEST);
}

/// Each area is cleared to opaque black, but where the first thing drawn again is an upright quad over all of it, which
/// is drawn over it without blending. A quad of which only the first half is drawn again covers the areas where its
/// second half reaches none of them, but not where the overlay draws that half, as a backdrop's where the overlay
/// starts there, blending it over what the areas hold. The target's alpha, which was cleared to 1 when it was made and
/// which blending keeps at 1, stays.
void Gpu::ClearAreas(const DrawList& list, const std::vector<DrawList::PixelBox>& areas, const Damage& damage) {
  std::optional<Rect> firstQuad;
  DrawList::PixelBox firstClip;
  for (std::size_t index = 0; const DrawList::Batch& batch : list.Batches()) {
    const IndexRange& range = damage.Redraws()[index].indices;
    const IndexRange overlay = damage.OverlayRedraws().empty() ? IndexRange{} : damage.OverlayRedraws()[index].indices;
    ++index;
    if (range.first == range.end) continue;
    const std::size_t secondHalf = range.first + 3;
    const bool isSecondHalfOverlaid =
        range.end <= secondHalf && overlay.first <= secondHalf && secondHalf < overlay.end;
    if (!isSecondHalfOverlaid) firstQuad = UprightRectangle(list, batch, range.first);
    firstClip = batch.clip;
    break;
  }
  std::vector<DrawList::PixelBox> cleared;
  for (const DrawList::PixelBox& area : areas) {
    if (!firstQuad || !Holds(*firstQuad, area) || firstClip.Overlap(area) != area) cleared.push_back(area);
  }
  if (!cleared.empty()) FillAreas(cleared, list.Width(), list.Height());
}

/// Each pass in one draw call, but where its triangles are drawn in other ways, under its batches' clip. A pass of two
/// pages copies nothing: its art is shaded plainly, the same colours.
void Gpu::DrawInPasses(const DrawList& list, const DrawPasses& drawn, int left, int bottom, bool isOverCleared) {
  bool isBlending = true;
  FirstLayer firstLayer(isOverCleared);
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
      const auto drawElements = [&] {
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(end - first), GL_UNSIGNED_SHORT,
                       BufferOffset(first * sizeof(std::uint16_t)));
        ++drawCalls;
      };
      if (drawing.clear.IsEmpty()) return drawElements();
      for (const DrawList::PixelBox& part : Around(pass.box, drawing.clear)) {
        ScissorTo(part, left, bottom, list.Height());
        drawElements();
      }
      ScissorTo(pass.box, left, bottom, list.Height());
    };
    std::optional<Drawing> running;
    std::size_t runStart = pass.firstIndex, at = pass.firstIndex;
    for (const DrawPass::Part& part : pass.parts) {
      const DrawList::Batch& batch = list.Batches()[part.batch];
      const std::size_t firstLayerEnd = firstLayer.EndIn(list, batch, part.indices);
      for (std::size_t triangle = part.indices.first; triangle < part.indices.end; triangle += 3, at += 3) {
        Drawing drawing = DrawingOf(list, batch, triangle, triangle < firstLayerEnd);
        if (pass.HasTwoPages() && drawing.shading != Shading::kPainting) drawing.shading = Shading::kPlain;
        drawing.clear = LeftClear(list, batch, triangle, drawing, pass.box);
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

}  // namespace qm
