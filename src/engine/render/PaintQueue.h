#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Atlas.h"

namespace qm {

class Artwork;

/// Paints rasters on a few threads of its own while the frame is put together. Where each raster lies is settled on the
/// main thread when it is asked for, and `Settle` hands the pixels to their textures in the order in which they were
/// asked for, so what is drawn never depends on the threads. Only art that paints without shared state may be queued.
/// Once the textures are over their budget, what is added waits for `Settle`, so that its pixels are not painted
/// beside the textures that the frame is about to let go of.
namespace PaintQueue {

/// Where `height` rows cut into `count` bands of about the same height begin, and the end of the last.
std::vector<int> BandEdges(int height, int count);
/// Paints `area` of the art over `width` by `height` pixels, into `place` with its border.
void Add(std::shared_ptr<const Artwork> artwork, const Rect& area, int width, int height, const Atlas::Place& place);
/// The same for art that no frame draws yet: the painting threads take it when they have nothing else to do, the
/// largest first, and `Settle` hands it to its texture once it is painted, without waiting for it. What goes on a
/// texture of its own is packed there (`PackedPixels`) until it is first drawn.
void AddAhead(std::shared_ptr<const Artwork> artwork, const Rect& area, int width, int height,
              const Atlas::Place& place);
/// The art painted ahead as that raster is wanted by the frame at hand, which `Settle` then waits for; if it is packed
/// already, its unpacking.
void Hurry(const Raster& raster);
/// Art on a texture of its own that the frame at hand asked to be painted while the textures were over their budget,
/// and then found wholly hidden, as under a full-screen backdrop later in the list, is let go of at once, so that
/// evicting for the frame's art makes no room for it. Art whose painting has begun, or that was painted before or
/// ahead, is kept for the budget to let go of.
void LetGoOfHidden(const Texture& texture);
/// Unpacks packed pixels on the painting threads and this one at once, before all else that they paint.
std::vector<std::uint32_t> Unpack(std::shared_ptr<const PackedPixels> packed);
/// True while art painted ahead is still to be painted.
bool IsPaintingAhead();
/// True if art that the frame at hand draws is still to be painted or unpacked for it, as on a screen's first frame.
/// Art that the frame asked for and then found hidden does not count.
bool PaintsForTheFrame();
/// Paints what waits, waits for all that was added, and stores it, with the art painted ahead that is done by then.
/// Called before a frame is drawn or begun, and after the textures that it does not draw have been let go of.
void Settle();
/// Once a frame's list is whole, before it is drawn: evicts what the list does not draw while the textures and the
/// pixels still to be handed to them take more than their budget (`Atlas::EvictUndrawn`), grows the newest page ahead
/// where the frame paints nothing for itself (`Atlas::KeepRoomOnNewestPage`), lets `afterEvicting` make the renderer's
/// room, and settles the list's art, so that what the frame asked for and found hidden is not painted.
void SettleFrame(const std::function<void()>& afterEvicting = {});
/// The pixels painted or to be painted for the frame that `Settle` has yet to hand to their textures. Art painted
/// ahead has made room for itself in the textures' budget already, and so has what is unpacked of it.
std::size_t UnstoredBytes();
/// Called on the main thread as art is added to be painted, ahead or for the frame (in a scene that keeps its art, only
/// once what the frame paints comes to two megabytes), before the painting threads take it: the window hands the
/// display the frame that the driver may still be filling, so that the driver's memory for that frame and the
/// painting's are not taken at once. Nothing by default.
void CallBeforePainting(std::function<void()> call);
/// Reported at once on the main thread; on a painting thread kept until its raster is settled.
void ReportError(std::string message);

}  // namespace PaintQueue

}  // namespace qm
