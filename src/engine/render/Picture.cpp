/*
 * Finds pictures by name in a library that lasts as long as the program, and makes those that it
 * lacks. `Find` does the work, `FromText` turns its empty answer into an exception, and `Load`
 * keeps that exception from its caller. Handles share their art, so a copy from the library costs
 * no new parsing.
 */
#include "engine/render/Picture.h"

#include <fmt/format.h>

#include <map>

#include "engine/core/Errors.h"
#include "engine/render/CroppedArtwork.h"

namespace qm {
namespace {

std::map<std::string, Picture, std::less<>>& Library() {
  static std::map<std::string, Picture, std::less<>> pictures;
  return pictures;
}

}  // namespace

Picture::Picture(std::shared_ptr<const Artwork> artwork) : artwork(std::move(artwork)) {}

Picture Picture::Find(std::string_view name) {
  if (const auto known = Library().find(name); known != Library().end()) return known->second;
  const Picture picture = Make(name);
  // A name that gave nothing is not kept, so the next `Find` tries to make it again.
  if (picture) Library().emplace(name, picture);
  return picture;
}

Picture Picture::FromText(std::string_view name) {
  if (name.empty()) return {};
  const Picture picture = Find(name);
  if (!picture) throw ContentError(fmt::format("unknown picture \"{}\"", name));
  return picture;
}

Picture Picture::Load(std::string_view name) {
  Picture picture;
  Guarded([&] { picture = FromText(name); });
  return picture;
}

Picture Picture::FromSvg(std::string_view name, std::string svg) {
  // Replaces what the name stood for; handles given out before keep the old art alive.
  return Library()[std::string(name)] = OfSvg(name, std::move(svg));
}

Picture Picture::Group(std::string_view id) const { return artwork ? artwork->Group(id) : Picture(); }

Picture Picture::Cropped(const Rect& area, float cornerRadius) const {
  if (!artwork || area.IsEmpty()) return {};
  const std::string name =
      fmt::format("{}@{} {} {} {} {}", Name(), area.min.x, area.min.y, area.Width(), area.Height(), cornerRadius);
  // The reference stays good even if cropping adds pictures, since a map's entries do not move.
  Picture& crop = Library()[name];
  if (!crop) crop = Picture(CropArtwork(name, *this, area, cornerRadius));
  return crop;
}

const std::string& Picture::Name() const {
  static const std::string none;
  return artwork ? artwork->name : none;
}

Vec2 Picture::Size() const { return artwork ? artwork->size : Vec2(0); }
Vec2 Picture::Pivot() const { return artwork ? artwork->pivot : Vec2(0); }
Picture::Borders Picture::Slice() const { return artwork ? artwork->slice : Borders(); }

}  // namespace qm
