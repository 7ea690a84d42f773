#pragma once

#include <GLES2/gl2.h>

#include <cstddef>
#include <iterator>

#include "engine/render/DrawList.h"

// The vertex attributes that the shaders read, shared by the making of the shaders and the drawing of lists.

namespace qm {

struct VertexAttribute {
  const char* name;
  int components;
  GLenum type;
  std::size_t offset;
};

inline constexpr VertexAttribute kVertexAttributes[] = {
    {"placeIn", 4, GL_FLOAT, offsetof(DrawList::Vertex, position)},
    {"colorIn", 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, color)},
    {"fillIn", 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, fill)},
    {"greyIn", 1, GL_FLOAT, offsetof(DrawList::Vertex, grey)},
};
/// After the list's own: which of a pass's two pages a corner is drawn from, from a buffer of its own.
inline constexpr GLuint kPageAttribute = std::size(kVertexAttributes);

inline const void* BufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace qm
