#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Color.h"

namespace qm {

class DrawList;
class Picture;
class World;

/// Premultiplied 0xAARRGGBB pixels, top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  /// Painted on the CPU, over nothing.
  static Bitmap Of(const Picture& picture, int width, int height);

  Color At(int x, int y) const;
  /// Makes the folder if need be. Throws if the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;
};

/// Draws a list of any size on a canvas that no one sees: while a window shows the game, through the window's renderer,
/// which has the art, else without a window or a display. Throws if there is no OpenGL at all.
Bitmap RenderOffscreen(const DrawList& list);

/// The world as the player would see it, 720 x 1280 pixels times `scale`.
Bitmap Screenshot(World& world, float scale = 1);

}  // namespace qm
