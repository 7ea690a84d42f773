#pragma once

namespace qm {

/// Makes large blocks, such as the pixels of pictures and the textures of a software renderer, go back to the system
/// as soon as they are freed, and gives back what is free by then. Left to itself, the C library raises the size from
/// which it does so each time such a block is freed, and then keeps the memory of every screen left behind. Called
/// once: the game calls it once its first frame is shown, since until then the painting threads, reusing the blocks
/// that they free, paint the first screen faster than with fresh memory from the system for each.
void ReturnLargeBlocksWhenFreed();
/// Gives the system back the freed memory that the C library keeps for later, in the pools of every thread, once large
/// blocks go back too; until then the launch reuses it. Takes a millisecond or so, so it is for the moments when much
/// has just been freed.
void ReturnFreedMemory();

}  // namespace qm
