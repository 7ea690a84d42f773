/*
 * Gathers everything in one draw list, which the constructor sizes and fills with cell
 * backgrounds. The adding methods only append to that list; rendering waits for the save.
 */
#include "Sheet.h"

#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/text/TextBlock.h"

namespace qm {
namespace {

constexpr Color kGrass = Color::FromBytes(124, 192, 88);
constexpr Color kPath = Color::FromBytes(208, 191, 128);

/// Pictures and text are drawn with y up.
Transform2D UprightIn(const Rect& area) { return {{1, 0}, {0, -1}, area.Center()}; }
Rect Centered(const Rect& area) { return Rect::FromCenter({0, 0}, area.Size()); }

}  // namespace

Sheet::Sheet(int columns, int rows, Vec2 cellSize) : columns(columns), cellSize(cellSize) {
  list.Begin(RoundToInt(columns * cellSize.x), RoundToInt(rows * cellSize.y), 1);
  for (int index = 0; index < columns * rows; ++index) {
    // The colour changes by row, not by cell: with 4 columns, indices 0 to 3 are grass and 4 to 7
    // path.
    list.AddRect({}, Cell(index).Expanded(-1), {.tint = index / columns % 2 == 0 ? kGrass : kPath});
  }
}

Rect Sheet::Cell(int index) const {
  // With 4 columns of 400 by 340 cells, index 6 is column 2 of row 1, so its corner is at (800,
  // 340).
  return Rect::FromSize(Vec2(index % columns, index / columns) * cellSize, cellSize);
}

void Sheet::AddNode(Node& node, const Rect& area, Vec2 anchor, float pixelsPerUnit) {
  const DrawList::Scope scope(list);
  list.Clip({}, area);
  // The scale is negative in y because the world's y goes up and the sheet's goes down. In a 190
  // pixel cell at the sheet's corner, an anchor of {0.5, 0.64} puts the origin at (95, 121.6).
  list.SetView({{pixelsPerUnit, 0}, {0, -pixelsPerUnit}, area.min + area.Size() * anchor});
  DrawRenderers(node, list);
}

void Sheet::AddPicture(const Picture& picture, const Rect& area) {
  list.AddRect({}, area, {.tint = Color::FromBytes(58, 49, 102)});
  list.AddPicture(picture, UprightIn(area), Centered(area));
}

void Sheet::AddLabel(std::string_view text, const Rect& area, Color color) {
  TextBlock label;
  label.SetStyle({.size = 15, .color = color, .outline = 2, .align = TextAlign::Left});
  label.SetText(text);
  label.Draw(list, UprightIn(area), Centered(area.Expanded(-4)), {}, 0);
}

void Sheet::Save(const std::filesystem::path& file) const { RenderOffscreen(list).SavePng(file); }

}  // namespace qm
