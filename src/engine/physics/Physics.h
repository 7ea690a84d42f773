#pragma once

#include <vector>

#include "engine/physics/Collider.h"

/// Queries for the open `Unit` colliders that touch a shape right now, in the order in which they opened.
namespace qm::Physics {

std::vector<Collider*> Overlap(const Shape& shape);
std::vector<Collider*> OverlapPoint(Vec2 point);
std::vector<Collider*> OverlapCircle(Vec2 center, float radius);
std::vector<Collider*> OverlapBox(Vec2 center, Vec2 size, float degrees = 0);

}  // namespace qm::Physics
