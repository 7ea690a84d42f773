#include "engine/render/SvgDocument.h"

#include <utility>

// The art of an SVG document's groups, each made once for as long as anything holds it, and painted alone.

namespace qm {

SvgArtwork::SvgArtwork(std::shared_ptr<Document> whole, std::string groupId)
    : document(std::move(whole)), layer("#" + groupId) {
  name = document->name + layer;
  size = document->viewBox.Size();
  pivot = document->Pivot(svg::ValueOf(document->pivotsById, groupId));
}

Picture SvgArtwork::Group(std::string_view id) const { return document->Group(id); }

Picture SvgArtwork::Document::Group(std::string_view id) {
  if (!svg::Find(pivotsById, id)) return {};
  std::weak_ptr<SvgArtwork>& known = groups[std::string(id)];
  std::shared_ptr<SvgArtwork> group = known.lock();
  if (!group) known = group = std::make_shared<SvgArtwork>(shared_from_this(), std::string(id));
  return Picture(std::move(group));
}

}  // namespace qm
