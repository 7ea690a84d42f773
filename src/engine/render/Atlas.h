#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/PackedPixels.h"

namespace qm {

struct RasterUse;

/// A texture as the CPU knows it. Its pixels are kept only until the GPU has taken them.
struct Texture {
  struct Patch {
    int x, y, width, height;
    std::vector<std::uint32_t> pixels;
    /// In place of `pixels`, for art painted ahead that nothing has drawn yet: unpacked as the GPU takes them.
    std::shared_ptr<const PackedPixels> packed;
  };

  /// What the places of its rasters count on.
  int width = 0;
  int height = 0;
  /// Of its rows, those from the top that the GPU keeps, which hold all its art: a shared page starts with an eighth
  /// of them and grows by quarters of its height as it fills, so that a page begun for a little art costs little.
  int storedHeight = 0;
  std::vector<Patch> pendingPatches;
  std::uint64_t lastUsedFrame = 0;
  /// The one before `lastUsedFrame`, for art that the frame turns out not to show.
  std::uint64_t usedFrameBefore = 0;
  /// Of its pixels, those that the rasters drawn in `drawnPixelsFrame` take, each place once.
  std::size_t drawnPixels = 0;
  /// The frame whose drawing `drawnPixels` counts: painting ahead uses a page without drawing from it.
  std::uint64_t drawnPixelsFrame = 0;
  /// Of a shared page, the pixels of the art painted ahead on it that nothing has drawn since, for screens that are
  /// still expected: what a screen's first frame would paint again were the page let go of.
  std::size_t aheadPixels = 0;
  /// Of a shared page, the art painted ahead on it that it has kept, by what its copies share and with its pixels, so
  /// that art that goes undrawn with its last copy, which no frame can take, is kept no longer.
  struct KeptAhead {
    std::weak_ptr<RasterUse> use;
    std::size_t pixels = 0;
  };
  std::vector<KeptAhead> keptAhead;
  /// A texture of its own, for one large raster or tile, rather than a shared page.
  bool holdsOneRaster = false;
  /// What lay in an evicted texture is rasterised anew when it is next drawn.
  bool isEvicted = false;
  /// For a texture of its own whose art is opaque but for a rim where it ends within a texel: how many texels of rim
  /// lie along its left, top, right and bottom edges.
  std::optional<std::array<int, 4>> opaqueInsets;
  /// For a texture of its own whose art leaves a large upright box clear, every texel of it all zeros, as inside a
  /// ring: its left, top, right and bottom edges in texels, the right and bottom past its last ones.
  std::optional<std::array<int, 4>> clearInside;
  /// The open screens that have drawn from it, the scene among them.
  std::vector<std::uint32_t> heldBy;
  /// For a texture of its own whose art was painted ahead and that nothing has drawn since, the rank of the screen for
  /// which it was: once packed it lies in the room for such art rather than in the budget, and painting ahead lets it
  /// go only to make room for the art of a screen of a higher rank. For a shared page, the highest rank of the art
  /// painted ahead that it keeps (`aheadPixels`), counted again with it at each frame. 0 for others.
  std::uint64_t paintedAheadRank = 0;
  /// For such art while it is painted to be packed, what it is counted to take in the room for packed art meanwhile; 0
  /// once it is handed over.
  std::size_t packedBytesToCome = 0;
  /// For such art once packed, what it took, which outlasts the texture's eviction so that the art knows how it packs.
  std::size_t packedBytes = 0;
  /// For such art while it is painted to be packed, true if its pixels lie beside the budget meanwhile, in a room of
  /// their own, rather than within it.
  bool isPaintedBesideBudget = false;

  /// What its pixels take unpacked, as the GPU keeps them: of a shared page, only its stored rows, so that a page just
  /// begun does not take the budget from the art that the frames draw.
  std::size_t Bytes() const { return sizeof(std::uint32_t) * width * storedHeight; }
};

/// Where a raster's ink lies: the octagon that the least and most of x, y, x + y and x - y over its texels that are not
/// clear bound, grown so that each point to which filtering takes anything of its ink lies inside, within the raster's
/// box. In its texture's texels, x right and y down.
struct InkOutline {
  /// Until the raster is painted, its ink may lie anywhere.
  bool isKnown = false;
  /// In order round it; fewer than three if it has no ink. Cutting a box by an octagon's sides gives at most eight, and
  /// cutting that by a box at most twelve.
  std::array<Vec2, 12> corners;
  std::size_t count = 0;
  /// The least upright box and the area that the corners enclose, as last found by `Measure`.
  Rect bounds;
  float area = 0;

  /// Leaves out what lies where `Dot(across, point)` is above `limit`.
  void Cut(Vec2 across, float limit);
  /// Leaves out what lies outside the box, and measures what is left.
  void CutTo(const Rect& box);
  void Measure();
};

/// What a raster's copies share of how it is used, as a stand-in shares it with the raster painted ahead that it is a
/// copy of: they lie on the same pixels.
struct RasterUse {
  /// The frame that last drew it.
  std::uint64_t drawnFrame = 0;
  /// For art painted ahead on a shared page that nothing has drawn since, and that a screen expected still wants, the
  /// rank of the screen for which it was; its pixels are then among those that the page keeps. 0 for others.
  std::uint64_t aheadRank = 0;
};

/// A piece of art at one size, somewhere in a texture.
struct Raster {
  std::shared_ptr<Texture> texture;
  Rect uv;
  /// Shared by its copies, and known once its pixels are.
  std::shared_ptr<const InkOutline> outline;
  /// What it covers, in the art's units.
  Rect area;
  /// Pixels for each unit of the art.
  Vec2 scale;
  /// Shared by its copies.
  std::shared_ptr<RasterUse> use;

  /// Where a point of the art, in its units, lies on the texture.
  Vec2 UvAt(Vec2 point) const { return uv.min + (point - area.min) / area.Size() * uv.Size(); }
  /// The texels that it takes, its border left out.
  std::size_t Pixels() const;
};

/// Finds room for rasters: small ones share pages, large ones get a texture each. Memory stays flat under one budget
/// for all textures, because those that have gone unused for longest are evicted once they take more: first those that
/// no open screen has drawn from, then the rest; a scene that keeps its art has room for it beside the budget. Of each,
/// art painted ahead for a screen that may open next goes last, that for the screens expected first before that for
/// those expected since; large art painted ahead, once packed, lies beside the budget in a room of its own until it is
/// drawn, and while it is painted to be packed, its pixels lie beside the budget too, in a room for about one backdrop,
/// less what the textures take over the budget.
class Atlas {
 public:
  static constexpr int kPageSize = 2048;
  static constexpr int kFirstPageRows = kPageSize / 8;
  /// A page grows by this many rows at a time.
  static constexpr int kRowsGrownAtOnce = kPageSize / 4;
  /// The rows at the end of the newest page that painting ahead leaves to the frames' own art.
  static constexpr int kRowsKeptFree = kPageSize / 8;
  static constexpr int kMaxSide = 4094;

  /// A screen, or the scene, from its opening to its closing: what it draws is held until then. `kNoScreen` holds
  /// nothing.
  using ScreenId = std::uint32_t;
  static constexpr ScreenId kNoScreen = 0;

  /// Room for a raster of that many pixels, its border included.
  struct Place {
    std::shared_ptr<Texture> texture;
    int x = 0, y = 0, width = 0, height = 0;
    std::shared_ptr<InkOutline> outline;

    /// True if the raster has its texture to itself.
    bool TakesWholeTexture() const;
  };

  static Atlas& Shared();

  /// True if a raster of that many pixels, its border included, gets a texture of its own.
  static bool GoesAlone(int width, int height);
  /// For art painted ahead, in a frame that paints nothing for itself: true if such a raster that shares pages finds
  /// room on the newest page, in the rows that it has already but for the last `kRowsKeptFree`, which are left to the
  /// frames' own art, or in a quarter more that the page gains for it now (`KeepRoomOnNewestPage`).
  bool MakeRoomOnAPage(int width, int height);
  /// Finds room for a raster whose pixels come later, and gives its texture and place in it.
  Raster Reserve(int width, int height, Place& place);
  /// The same on a texture of its own, which goes as soon as nothing draws it and the textures are over the budget.
  Raster ReserveAlone(int width, int height, Place& place);
  /// The pixels painted for a reserved place, their border filled, with what was found of their ink; for art painted
  /// ahead on a texture of its own, packed in place of `pixels`.
  struct Painted {
    std::vector<std::uint32_t> pixels;
    std::shared_ptr<const PackedPixels> packed;
    std::optional<std::array<int, 4>> opaqueInsets;
    std::optional<std::array<int, 4>> clearInside;
    std::optional<InkOutline> outline;
  };
  /// Fills the border of one pixel all round `pixels` and finds the outline of their ink, reading only the place's
  /// size and its texture's: so the thread that painted them does it, and the main one only hands them over. With
  /// `packs`, packs them too.
  static Painted Finish(const Place& place, std::vector<std::uint32_t> pixels, bool packs = false);
  /// Hands the finished pixels of a reserved place to its texture, unless that has been evicted meanwhile. Packed art
  /// that takes the room for it over its size makes room by evicting what was packed for lower ranks, the lowest and
  /// stalest first, or goes itself.
  static void Fill(const Place& place, Painted painted);
  /// Rasters made from now on go on that texture where it has room.
  void PlaceNear(const std::shared_ptr<Texture>& texture);
  ScreenId OpenScreen() { return ++lastScreen; }
  /// The same for the scene, which holds what is drawn outside any screen.
  ScreenId OpenScene() { return scene = OpenScreen(); }
  /// Until the scene is left, what it holds goes only once the textures take more than the budget and the room that
  /// the scene keeps besides, after what no open screen holds and what only screens hold: for a battle, whose map
  /// comes back into view as the camera turns and whose skills' art as they fire again, so that its frames do not
  /// paint again what they drew a few seconds before. Only a scene that is open keeps it.
  void KeepSceneArt() { keepsSceneArt = scene != kNoScreen; }
  bool IsKeepingSceneArt() const { return keepsSceneArt; }
  /// What only that screen held is the first to go once the textures are over the budget.
  void CloseScreen(ScreenId screen);
  /// The same for the scene, whose art is kept no longer.
  void CloseScene(ScreenId closed);
  /// Closes the screen of a scene that is left, keeps its art no longer, and evicts what no open screen holds and every
  /// shared page that the scene drew from, whatever the budget, and the renderer lets go of them at once: so the next
  /// scene loads and paints its art in the room that the last one leaves, rather than beside it. What the next scene
  /// draws of it, as the art of what outlasts scenes, is painted again beside its own.
  void LeaveScene(ScreenId scene);
  /// Counts the raster as drawn in this frame, and as held by the screen that draws it: its pixels once a frame,
  /// however many of its copies draw it.
  void Draw(const Raster& raster, ScreenId screen = kNoScreen);
  /// Takes back this frame's drawing from the texture, whose art turned out to be hidden.
  void Undraw(Texture& texture) const;
  /// While over the budget, evicts what has gone unused for longest, keeping what the frame before drew, which the new
  /// frame is likely to draw too, and what open screens hold while anything else is left. If that is not enough, the
  /// shared page that keeps least is evicted, so that what it keeps is painted again beside the rest, unless it keeps
  /// half of it: what the frame before drew on it, and what was painted ahead on it for the screens still expected and
  /// is still held, as each page counts again first.
  void NextFrame();
  /// Once a frame's list is whole, and before the GPU takes its new art: while over the budget, evicts what the list
  /// does not draw, so that the art of a screen left behind makes room for the next one's. What no open screen holds
  /// goes while the textures and the pixels still to be handed to them take more than the budget, so that those pixels
  /// are not painted beside it.
  void EvictUndrawn(std::size_t pixelBytesToCome);
  /// True while the textures take more than their budget, until what the frame does not draw has been evicted.
  bool IsOverBudget() const;
  /// For a frame that paints nothing for itself: where the art of the newest shared page reaches into its last
  /// `kRowsKeptFree` rows, the page gains a quarter of its rows now, so that the art of a screen's first frame finds
  /// room there and that frame does not wait for the page to grow. The budget's room for them is made as for art
  /// painted ahead (`MakeRoomAhead`), of which none goes; without it, the page stays as it is.
  void KeepRoomOnNewestPage(std::size_t pixelBytesToCome);
  /// Makes room for a texture of that many bytes of its own, painted ahead for a screen of that rank: in the room for
  /// such art once packed, at `packedBytes` (as its art last packed; unknown, at a part of its bytes that a backdrop
  /// packs into with room to spare), besides what is counted there for the art still being painted, by evicting what
  /// was packed there for screens of lower ranks, the lowest and then the stalest first, and nothing if all that they
  /// hold would not be enough; and for its pixels while they are painted, in the room beside the budget for art being
  /// painted ahead to be packed where that has room for them (`HasRoomToPaintBesideBudget`), or else within the budget,
  /// besides the pixels still to be handed to textures, by evicting what no open screen holds and neither this frame
  /// nor the last drew, the least recently drawn first, and then what was painted ahead within the budget and not yet
  /// packed for screens of lower ranks, the lowest first. What was painted ahead for that rank or a higher one stays.
  /// False if that is not enough.
  bool MakeRoomAhead(std::size_t bytes, std::optional<std::size_t> packedBytes, std::size_t pixelBytesToCome,
                     std::uint64_t rank);
  /// True if that many bytes of art painted ahead to be packed find room beside the budget while they are painted,
  /// besides what is painted there already: the room of about one backdrop, of which what the textures take over the
  /// budget, as the frames that draw more than it holds keep them, takes its part first.
  bool HasRoomToPaintBesideBudget(std::size_t bytes) const;
  /// The same for art whose painting ahead must take nothing from the budget, so that what the frames let go of and
  /// paint is just what they would without it: only where its pixels find room beside the budget while they are
  /// painted, and by evicting only what was packed for lower ranks.
  bool MakeRoomBesideBudget(std::size_t bytes, std::optional<std::size_t> packedBytes, std::uint64_t rank);
  /// Counts the raster, painted ahead for a screen of that rank, as used in this frame, so that the textures unused for
  /// longer go before it; on a shared page, as kept by the page until it is drawn, at that rank; on a texture of its
  /// own, as taking what `MakeRoomAhead` counted for it in the room for packed art until it is handed over, and its
  /// pixels meanwhile the room beside the budget where that has room for them.
  void PaintAhead(const Raster& raster, std::uint64_t rank, std::optional<std::size_t> packedBytes = std::nullopt);
  /// Raises the rank of a raster painted ahead that nothing has drawn since to that one, for its screen expected again,
  /// and the rank of its page with it.
  void RankAhead(const Raster& raster, std::uint64_t rank);
  /// Evicts the texture of its own of a raster painted ahead that nothing has drawn since, which no screen wants at
  /// that size any longer, so that its rank keeps no room from what they want now; on a shared page, the page keeps it
  /// no longer.
  void LetGoOfAhead(const Raster& raster);
  /// Evicts that texture of its own, whose art the frame asked for and found hidden, before it is painted.
  void LetGoOfHidden(const Texture& texture);
  /// Evicts every texture, so that what comes next starts with none, as a launch does: for a process that plays one
  /// game after another.
  void LetGoOfAll();
  std::uint64_t Frame() const { return frame; }
  /// What the textures take against the budget.
  std::size_t Bytes() const;
  /// What the art painted ahead and packed takes in the room for it, beside the budget.
  std::size_t PackedAheadBytes() const;
  /// What the art painted ahead to be packed takes while it is painted beside the budget.
  std::size_t BytesPaintedBesideBudget() const;

  /// Lets go of the evicted textures in the renderer, there and then. Set by the renderer while the thread that runs
  /// the game may call on it; without it, the renderer lets go of them before it next draws.
  std::function<void()> letGoOfEvicted;

 private:
  /// The tops of what lies on a page across its width: a span of columns from `x` whose art ends above row `y`.
  struct Span {
    int x = 0, y = 0, width = 0;
  };
  struct Skyline {
    std::shared_ptr<Texture> page;
    /// From left to right, together across the page.
    std::vector<Span> spans;
  };
  struct Spot {
    Skyline* skyline = nullptr;
    int x = 0, y = 0;
  };

  static Raster RasterAt(const Place& place);
  Spot SpotFor(int width, int height);
  /// Where on the page the raster's bottom lies highest within `rows`, among such spots where it leaves least room
  /// under it; none if it fits nowhere.
  Spot SpotOn(const std::shared_ptr<Texture>& page, int width, int height, int rows);
  /// The same anywhere on the page, whose rows grow to take it.
  Spot SpotOnGrowing(const std::shared_ptr<Texture>& page, int width, int height);
  Skyline& SkylineOf(const std::shared_ptr<Texture>& page);
  /// How far down the page its art reaches.
  int ArtRowsOf(const std::shared_ptr<Texture>& page);
  /// The rows that the page keeps once it has grown by a quarter, as far as it can.
  static int GrownRowsOf(const Texture& page);
  /// As `KeepRoomOnNewestPage` grows it; true if it grew. The page itself rather than its place among the pages, which
  /// the pages that go to make its room move.
  bool GrowAhead(Texture& page, std::size_t pixelBytesToCome);
  static void Take(const Spot& spot, int width, int height);
  /// Which textures may go: those that no open screen holds, those that the scene does not hold, or any.
  enum class Holders { kNone, kScreensOnly, kAny };
  /// Of those last drawn before `keptFrom`, those that no open screen holds first, then those that the scene does not
  /// hold, then, only beyond the room that a scene that keeps its art has, the scene's; false if there are none.
  bool EvictStalest(std::uint64_t keptFrom);
  bool EvictStalest(std::uint64_t keptFrom, Holders mayGo);
  /// Of the textures last used before `keptFrom` that may go, the one that goes first; none if none may.
  std::shared_ptr<Texture>* Stalest(std::vector<std::shared_ptr<Texture>>& textures, std::uint64_t keptFrom,
                                    Holders mayGo) const;
  /// What the textures may take: the budget, and the scene's room while it keeps its art.
  std::size_t Budget() const;
  void EvictSparsestPage();
  /// Gives the texture after it.
  std::vector<std::shared_ptr<Texture>>::iterator Evict(std::vector<std::shared_ptr<Texture>>& textures,
                                                        std::vector<std::shared_ptr<Texture>>::iterator texture);
  void EvictStalestUntilWithinBudget(std::uint64_t keptFrom);
  /// Of the art painted ahead and packed, what goes first; the end if there is none.
  std::vector<std::shared_ptr<Texture>>::iterator FirstPackedAhead();
  void KeepPackedAheadWithinRoom();
  bool MakePackedRoom(std::size_t packedBytes, std::uint64_t rank);
  /// While the textures and `bytes` more take more than the budget, evicts what no open screen holds and neither this
  /// frame nor the last drew, nor what was painted ahead for that rank or a higher one, nor `stays`, the first to go
  /// first. False if that is not enough.
  bool EvictUnheldUntilRoomFor(std::size_t bytes, std::uint64_t rank, const Texture* stays = nullptr);

  std::vector<std::shared_ptr<Texture>> pages;
  std::vector<std::shared_ptr<Texture>> singles;
  std::vector<Skyline> skylines;
  /// Only compared, never followed.
  const Texture* nearby = nullptr;
  std::uint64_t frame = 0;
  ScreenId lastScreen = kNoScreen;
  ScreenId scene = kNoScreen;
  bool keepsSceneArt = false;
};

/// The outline of the ink of a raster just painted for that place, with its border. In InkOutline.cpp.
InkOutline OutlineOfInk(const std::vector<std::uint32_t>& pixels, const Atlas::Place& place);

}  // namespace qm
