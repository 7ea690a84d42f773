#include "engine/render/Gpu.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Memory.h"
#include "engine/render/Atlas.h"
#include "engine/render/PaintQueue.h"

// The textures that the driver keeps for the atlas's: made as they are first drawn, patched with the art painted into
// them since, grown with their pages and let go of once evicted.

namespace qm {
namespace {

/// Evicted textures whose storage the driver is to let go of at once, rather than as it finishes the frames that
/// sampled them, in a scene that keeps its art: more than a battle's frame evicts as the camera turns, a few tiles or
/// glows, up to 5 MB. Elsewhere, as screens open and close over the lobby, the game's memory is at its highest, and
/// the driver lets go of all that is evicted at once.
constexpr std::size_t kBytesWorthWaitingFor = 8u << 20;

}  // namespace

unsigned Gpu::CreateTexture(int width, int height, int filter) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return name;
}

void Gpu::Resident::Filter(int wanted) {
  if (filter == wanted) return;
  filter = wanted;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

Gpu::Resident& Gpu::Bind(const std::shared_ptr<Texture>& texture) {
  auto resident =
      std::find_if(residents.begin(), residents.end(), [&](const Resident& kept) { return kept.texture == texture; });
  if (resident != residents.end()) {
    glBindTexture(GL_TEXTURE_2D, resident->name);
  } else {
    const GLuint name = CreateTexture(texture->width, texture->storedHeight, GL_LINEAR);
    resident = residents.insert(residents.end(), {texture, name, GL_LINEAR, texture->storedHeight});
  }
  for (Texture::Patch& patch : texture->pendingPatches) {
    // Art painted ahead whose unpacking the frame did not see to as it took it.
    if (patch.packed) patch.pixels = PaintQueue::Unpack(std::exchange(patch.packed, nullptr));
    glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.width, patch.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    patch.pixels.data());
  }
  texture->pendingPatches.clear();
  return *resident;
}

std::size_t Gpu::ReleaseEvicted() {
  std::size_t bytes = 0;
  std::erase_if(residents, [&](const Resident& resident) {
    if (!resident.texture->isEvicted) return false;
    glDeleteTextures(1, &resident.name);
    bytes += sizeof(std::uint32_t) * static_cast<std::size_t>(resident.texture->width) *
             static_cast<std::size_t>(resident.storedHeight);
    return true;
  });
  return bytes;
}

void Gpu::LetGoOfEvicted() {
  const std::size_t bytes = ReleaseEvicted();
  if (bytes > 0) LetGoOfLastSampled(bytes >= kBytesWorthWaitingFor || !Atlas::Shared().IsKeepingSceneArt());
}

/// The old texture is read through a framebuffer of its own and copied as it is, texel for texel. Both are held at
/// once for a moment, often the game's highest, so the memory that the C library keeps freed goes back to the system
/// first.
bool Gpu::GrowResidents() {
  bool isGrown = false;
  for (Resident& resident : residents) {
    const Texture& texture = *resident.texture;
    if (resident.storedHeight == texture.storedHeight) continue;
    if (!isGrown) ReturnFreedMemory();
    const GLuint grown = CreateTexture(texture.width, texture.storedHeight, GL_LINEAR);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resident.name, 0);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, texture.width, resident.storedHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &resident.name);
    resident = {resident.texture, grown, GL_LINEAR, texture.storedHeight};
    isGrown = true;
  }
  return isGrown;
}

}  // namespace qm
