#pragma once

#include <filesystem>
#include <string_view>

#include "engine/render/DrawList.h"

namespace qm {

class Node;

/// A grid of equal cells on a meadow, saved as one picture. Places are in pixels from the top left.
class Sheet {
 public:
  Sheet(int columns, int rows, Vec2 cellSize);

  Rect Cell(int index) const;
  /// Draws the renderers of `node` into `area`, with the world's origin at the share `anchor` of it.
  void AddNode(Node& node, const Rect& area, Vec2 anchor, float pixelsPerUnit);
  void AddPicture(const Picture& picture, const Rect& area);
  /// Along the top of `area`.
  void AddLabel(std::string_view text, const Rect& area, Color color = Color::White());
  void Save(const std::filesystem::path& file) const;

 private:
  int columns;
  Vec2 cellSize;
  DrawList list;
};

}  // namespace qm
