#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Picture.h"

namespace qm {

/// The area of a picture as art of its own, its corners rounded by `cornerRadius`.
std::shared_ptr<const Artwork> CropArtwork(std::string name, Picture whole, const Rect& area, float cornerRadius);

}  // namespace qm
