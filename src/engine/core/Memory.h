#pragma once

namespace qm {

/// Makes large blocks, such as the pixels of pictures and the textures of a software renderer, go back to the system
/// as soon as they are freed. Left to itself, the C library raises the size from which it does so each time such a
/// block is freed, and then keeps the memory of every screen left behind. Called once, first thing.
void ReturnLargeBlocksWhenFreed();

}  // namespace qm
