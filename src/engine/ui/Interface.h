#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace qm {

class Node;
class Widget;

/// Questions about all that is on the screen.
namespace Interface {

/// Does all pending layout. It happens by itself once a frame.
void UpdateLayout();
/// How many widgets have been measured or arranged so far, by which tests prove that none was.
std::size_t LayoutCount();

/// The shown widgets, back to front.
std::vector<Widget*> Widgets();
/// The frontmost widget that catches the pointer at that point of the screen; null if there is none.
Widget* HitTest(Vec2 point);
/// The frontmost shown widget whose node has that name, or that end of a path such as "tavern/btSummon".
Widget* Find(std::string_view path);
/// Whether the node has the last name of `path`, and nodes above it (not only its parents) have the others, in order.
bool Matches(const Node& node, std::string_view path);

}  // namespace Interface

}  // namespace qm
