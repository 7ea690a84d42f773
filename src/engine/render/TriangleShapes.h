#pragma once

#include <cstddef>
#include <optional>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

// What the draw path knows of a list's triangles from their corners and their textures alone.

namespace qm {

/// How far from a whole texel a corner may lie and still count as on one.
inline constexpr float kTexelSlack = 1.0f / 1024;

/// The upright rectangle of which the two triangles from `firstIndex` of the batch's indices are the halves, if they
/// are.
std::optional<Rect> UprightRectangle(const DrawList& list, const DrawList::Batch& batch, std::size_t firstIndex);

/// True if every texel that the triangle from `firstIndex` samples is opaque and its corners are at full alpha:
/// blending it gives its own colours, whatever lies under it.
bool IsOpaque(const DrawList& list, const DrawList::Batch& batch, std::size_t firstIndex);

/// The pixels where the triangle from `firstIndex` samples only its texture's clear inside, which any shading gives as
/// all zeros, so that blending leaves the target as it was there: empty if there are none, or if the triangle does not
/// lay its texture upright.
DrawList::PixelBox ClearPixels(const DrawList& list, const DrawList::Batch& batch, std::size_t firstIndex);

}  // namespace qm
