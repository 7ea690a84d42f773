#pragma once

#include <string>
#include <vector>

#include "engine/scene/Prefab.h"

namespace qm {

class DrawList;

/// Paints the pictures and texts of screens that a tap can open next while the screen at hand shows, so that a
/// screen's first frame finds them painted rather than waiting for them. Only frames that are shown paint ahead, and
/// a raster taken is the one that the frame would have painted (`Artwork::PaintAhead`), or stands in for that one in
/// the frame that would paint it, as in a popup's first frame, so the game never depends on it; the room that it makes
/// may still evict rasters that would have served a picture at a nearby size.
namespace ArtAhead {

/// A screen that may open next, by its template. Its pictures and texts are those of the template laid out on the
/// screen, figures and all, before the screen has set anything of it but what its dressing sets. Screens expected first
/// are painted first, and those expected in a later frame, as by a screen opened over the others, before all expected
/// earlier. A dressed screen expected again in a later frame is gathered again, since what its dressing reads may have
/// changed, as every screen is for another size of the window, and so is a screen whose texts were let go of for the
/// bound on those held, which now go before those of the screens expected before it. What was painted ahead on a
/// texture of its own for it before, at a size that no screen gathered since wants, goes then, so that it keeps no room
/// from what they want. The screens that the buttons of an expected screen open once it shows, a tap further, are
/// expected as its hidden copy is first gathered: after all that the screens on show expect, below them all in rank,
/// and expecting nothing further themselves, until a screen on show expects one of them.
void Expect(const Prefab& screen);

/// The screens that the buttons shown under a hidden copy of a screen open, each once, as they would expect them were
/// the screen shown, without expecting them.
std::vector<Prefab> OpenedUnder(const Node& copy);

/// Sets on a hidden copy of a screen what the screen's own code sets on it before its first frame, as far as it
/// shows: the pictures of its images and the figures that it stands on its nodes, at the places and sizes at which
/// that frame draws them. It reads what the screen's opening reads, as what its opener has left for it, and changes
/// nothing outside the copy.
using Dressing = void (*)(Node& copy);
/// Dresses the screen of the template at that path whenever its pictures are gathered. Gives true, so that a screen
/// can name its own dressing where it is defined.
bool DressWith(std::string screen, Dressing dressing);
/// Once a frame's list is whole: when the painting threads have nothing else to do and the frame draws no art that is
/// still to be painted, as a screen's first frame does, paints the pictures of the first expected screen that lacks
/// some at their size, each once however many times the screen shows it, the largest first and art shown in tiles the
/// tiles in view, in the room that the textures' budget leaves once the art that no open screen holds and that the last
/// frames did not draw has gone, and then what was painted ahead for screens expected before that one, and small ones
/// only where a shared page has room; a text or a small picture that was painted ahead and let go of is not painted
/// ahead again until its screen is gathered again. Once nothing more can be, it looks again only every thirty frames
/// (a second in the lobby), or at once when another screen is expected. In a frame in which they have nothing to paint,
/// it paints the frame's tiles near its view (`DrawList::TilesNearView`), beside the budget only.
void PaintAfter(const DrawList& frame);
/// True while the frames rest once nothing more could be painted ahead for the screens expected: until another is
/// expected, or until they look again.
bool IsResting();

}  // namespace ArtAhead

}  // namespace qm
