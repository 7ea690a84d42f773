#pragma once

#include "engine/scene/Prefab.h"

namespace qm {

class DrawList;

/// Paints the pictures of screens that a tap can open next while the screen at hand shows, so that a screen's
/// first frame finds them painted rather than waiting for them. Only frames that are shown paint ahead, and what is
/// drawn is what it would have been without it (`Artwork::PaintAhead`), so the game never depends on it.
namespace ArtAhead {

/// A screen that may open next, by its template. Its pictures are those of the template laid out on the screen, before
/// the screen has set anything of it. Screens expected first are painted first, and those expected in a later frame,
/// as by a screen opened over the others, before all expected earlier.
void Expect(const Prefab& screen);
/// Once a frame's list is whole: when the painting threads have nothing else to do, paints the pictures of the first
/// expected screen that lacks some at their size, the largest first, in the room that the textures' budget leaves once
/// the art that no open screen holds and that the last frames did not draw has gone, and then what was painted ahead
/// for screens expected before that one, and small ones only where a shared page has room. Once nothing more can be, it
/// looks again only every half a second or so, or at once when another screen is expected.
void PaintAfter(const DrawList& frame);

}  // namespace ArtAhead

}  // namespace qm
