#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Artwork.h"
#include "engine/render/Atlas.h"
#include "engine/render/Picture.h"
#include "engine/render/ScreenUnits.h"

namespace qm {

/// How a picture is coloured. No combination costs a draw call.
struct Paint {
  Color tint = Color::White();
  /// Covers the picture's silhouette as strongly as its alpha says: the flash of a hit.
  Color fill = Color::Clear();
  /// 0 keeps the colours, 1 leaves none.
  float grey = 0;
  bool additive = false;
  /// For a picture that keeps stretching and squashing: the one scale, in units of the current space for each of its
  /// own, at which it is rasterised. 0 follows the size at which it is shown.
  float steadyScale = 0;
};

struct MeshVertex {
  Vec2 position;
  /// (0, 0) is the picture's top left corner and (1, 1) its bottom right.
  Vec2 uv;
  Color color = Color::White();
};

/// One frame's triangles, back to front, batched by texture and clip.
///
/// Shapes are given in a local space with y UP (a picture's top lies at the greater y). Their `transform` takes that to
/// the current space, and the current view takes that to screen units.
class DrawList {
 public:
  /// Restores the view, the clip and the inherited paint when it ends. Change those only under a scope.
  class Scope;

  struct Vertex {
    /// In pixels from the top left.
    Vec2 position{0, 0};
    Vec2 uv{0, 0};
    /// Premultiplied; an additive vertex has alpha 0.
    std::uint8_t color[4];
    std::uint8_t fill[4];
    float grey;
  };
  struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const PixelBox&) const = default;
    bool IsEmpty() const { return left >= right || top >= bottom; }
    PixelBox Overlap(const PixelBox& other) const {
      return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
              std::min(bottom, other.bottom)};
    }
    /// The least box that holds both.
    PixelBox Join(const PixelBox& other) const {
      return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
              std::max(bottom, other.bottom)};
    }
  };
  /// How many vertices one draw call can reach.
  static constexpr std::size_t kMaxBatchVertices = std::numeric_limits<std::uint16_t>::max();
  /// One draw call. Its indices count from its first vertex.
  struct Batch {
    std::shared_ptr<Texture> texture;
    PixelBox clip;
    std::size_t firstVertex = 0, firstIndex = 0, indexCount = 0;
  };

  /// Starts a frame for a target of that many pixels, on which one screen unit takes `pixelsPerUnit`.
  void Begin(int width, int height, float pixelsPerUnit);
  /// A picture that a list begun ahead was given, and the pixels a unit of its own at which it would be drawn; for a
  /// text, the shaped text, held while it is wanted, and the scale of its exact raster.
  struct Wanted {
    Picture picture;
    Vec2 scale;
    Artwork::Sizing sizing = Artwork::Sizing::Near;
    /// For art shown in tiles, the tile in view, of its tiling for `scale` (`Artwork::TilingFor`).
    std::optional<std::size_t> tile;
  };
  /// Starts a list for such a target that draws and paints nothing, but gathers the pictures and texts that it is
  /// given, as what is not on show yet would draw them, so that they can be painted ahead; art shown in tiles, the
  /// tiles that would be in view.
  void BeginAhead(int width, int height, float pixelsPerUnit);
  const std::vector<Wanted>& WantedAhead() const { return wantedAhead; }
  /// In a list that draws, the tiles of art shown in tiles that lie out of view but within `kNearViewPixels` of it,
  /// which a view that moves, as a battle's camera does, brings in next: so that they can be painted ahead.
  const std::vector<Wanted>& TilesNearView() const { return tilesNearView; }
  static constexpr float kNearViewPixels = 256;

  /// `toScreen` takes the current space to screen units.
  void SetView(const Transform2D& toScreen);
  /// The same, moved by less than half a pixel so that the origin of the current space lies on a whole pixel: a view
  /// that moves by a fraction of a pixel paints the same pixels, and art on whole pixels of the space stays on them.
  void SetViewOnWholePixels(const Transform2D& toScreen);
  /// Narrows the clip to the upright bounds of `area`.
  void Clip(const Transform2D& transform, const Rect& area);
  /// Applies to all that follows, on top of its own paint: group alpha and grey-out.
  void Inherit(const Color& tint, float grey = 0);
  /// The art that follows is held by that screen while it is open.
  void DrawFor(Atlas::ScreenId screen) { state.screen = screen; }
  /// False if nothing of `area` would show.
  bool IsVisible(const Transform2D& transform, const Rect& area) const;
  /// True if `area` lies out of view but within `kNearViewPixels` of it.
  bool IsNearView(const Transform2D& transform, const Rect& area) const;

  /// In the picture's own units, with its pivot at the origin.
  void AddPicture(const Picture& picture, const Transform2D& transform, const Paint& paint = {});
  /// Stretched over `area`.
  void AddPicture(const Picture& picture, const Transform2D& transform, const Rect& area, const Paint& paint = {});
  /// Stretched but for its slice borders, which keep `borderScale` local units for each unit of the picture.
  void AddSliced(const Picture& picture, const Transform2D& transform, const Rect& area, const Paint& paint = {},
                 float borderScale = 1);
  void AddRect(const Transform2D& transform, const Rect& area, const Paint& paint);
  /// Triangles. `pictureSize` is how large the whole picture would be in local units, which decides its sharpness.
  void AddMesh(const Picture& picture, const Transform2D& transform, Vec2 pictureSize, std::span<const MeshVertex> mesh,
               std::span<const std::uint16_t> triangles, const Paint& paint = {});
  /// Art whose units are local units, with its top left corner at `topLeft`, set on whole pixels where it can be: text.
  void AddCrisp(const Artwork& artwork, const Transform2D& transform, Vec2 topLeft, const Paint& paint = {});

  int Width() const { return width; }
  int Height() const { return height; }
  float PixelsPerScreenUnit() const { return pixelsPerUnit; }
  const std::vector<Vertex>& Vertices() const { return vertices; }
  const std::vector<std::uint16_t>& Indices() const { return indices; }
  const std::vector<Batch>& Batches() const { return batches; }
  /// The vertices that the list would hold if each picture were drawn as its quad rather than its outline: a measure
  /// of what it draws that does not depend on the art's ink.
  std::size_t QuadVertexCount() const { return quadVertexCount; }

 private:
  struct State {
    Transform2D toPixels;
    PixelBox clip;
    Color tint = Color::White();
    float grey = 0;
    Atlas::ScreenId screen = Atlas::kNoScreen;
  };

  /// What a list begun either way starts with: the target, and the state at its top.
  void StartOn(int width, int height, float pixelsPerUnit, bool isGatheringAhead);
  Vec2 PixelsPerUnit(const Transform2D& transform) const;
  Vertex Shade(const Paint& paint) const;
  bool Shows(const Transform2D& transform, const Rect& area, const Paint& paint) const;
  std::uint16_t Reserve(const Raster& raster, std::size_t vertexCount, std::size_t indexCount);
  void AddQuad(const Raster& raster, const Rect& uv, const Transform2D& toPixels, const Rect& area, const Paint& paint);
  /// All of the raster, as the polygon of its ink outline where that leaves out enough of its quad to be worth it.
  void AddOutlined(const Raster& raster, const Transform2D& toPixels, const Paint& paint);
  void AddTiles(const Picture& picture, const Transform2D& fromFrame, Vec2 scale, const Paint& paint);
  void WantTilesInView(const Picture& picture, const Transform2D& fromFrame, Vec2 scale);
  /// Where opaque art began to be drawn, in the list as it was then.
  struct CoverStart {
    std::size_t firstIndex = 0, quadVertexCount = 0;
  };
  /// True if what is drawn so lets nothing under it show where its art is opaque.
  bool IsCover(const Transform2D& toPixels, const Paint& paint) const;
  /// Opaque art over these pixels, drawn from `start` on. What lies before it wholly within one of them is hidden, and
  /// once such art covers all of the target between them, all that lies before the first of it.
  void Cover(std::span<const Rect> pixels, CoverStart start);
  /// Drops the triangles drawn before `start` that lie wholly within `hidden`, where the opaque art drawn from `start`
  /// on hides them, and takes back their drawing from the atlas for the textures that nothing kept draws.
  void ForgetUnder(const Rect& hidden, CoverStart& start);
  /// Drops what lies before `start`, which opaque art over all of it hides, and takes back its drawing from the atlas,
  /// for the textures that nothing kept draws.
  void ForgetBefore(const CoverStart& start);

  int width = 0;
  int height = 0;
  float pixelsPerUnit = 1;
  State state;
  std::vector<Vertex> vertices;
  std::vector<std::uint16_t> indices;
  std::vector<Batch> batches;
  std::size_t quadVertexCount = 0;
  /// Since the list began or since what it hid was dropped.
  std::optional<CoverStart> coveredFrom;
  /// The parts of the target that the opaque art since then has left uncovered.
  std::vector<Rect> uncovered;
  bool isAhead = false;
  std::vector<Wanted> wantedAhead;
  std::vector<Wanted> tilesNearView;
};

class DrawList::Scope {
 public:
  explicit Scope(DrawList& list) : list(list), saved(list.state) {}
  ~Scope() { list.state = saved; }
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

 private:
  DrawList& list;
  State saved;
};

}  // namespace qm
