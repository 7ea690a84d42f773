#pragma once

#include <librsvg/rsvg.h>

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/SvgArtwork.h"
#include "engine/render/SvgMarkup.h"

namespace qm {

/// An SVG document's text, what is read of it at once, and the handles that the painter parses of it, kept idle for
/// the next painting while few documents have any.
struct SvgArtwork::Document : std::enable_shared_from_this<Document> {
  Document(std::string documentName, std::string svg, std::string path);
  Document(std::string documentName, std::string svg, const Rect& knownViewBox);

  Vec2 Pivot(std::string_view attribute) const;
  /// The art of the group with that id, made once for as long as anything holds it; empty if no element has that id.
  Picture Group(std::string_view id);

  RsvgRectangle Viewport() const { return {0, 0, viewBox.Width(), viewBox.Height()}; }

  /// The document for painting only `part` of it, without the shapes that lie wholly outside `culled` if that is
  /// given. If it paints on layers, as one whose view box is only that part of its own, stretched over a viewport of
  /// that part, so that each shape lies where it lies in the whole.
  RsvgHandle* ParsePart(const Rect& part, const std::optional<Rect>& culled, GError** error) const;

  /// True if it has shapes that librsvg paints on layers of their own.
  bool paintsOnLayers = false;
  /// True if it has so many shapes that a part is painted sooner without those that lie outside it: librsvg walks
  /// and measures every shape, wherever it lies.
  bool isWorthCulling = false;

  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;
  ~Document();

  /// A handle for one thread until it is given back, since a handle may not be shared. Null if the painter rejects
  /// the document.
  RsvgHandle* Borrow();
  void GiveBack(RsvgHandle* handle);
  void ReleaseIdleHandles();
  void Report(GError* error) const;

  std::string name;
  std::string text;
  std::string file;
  Rect viewBox;
  std::optional<Vec2> opaqueCorners;
  svg::Attributes rootAttributes;
  svg::Attributes pivotsById;
  std::map<std::string, std::weak_ptr<SvgArtwork>, std::less<>> groups;

 private:
  RsvgHandle* Parse(std::string_view svg, GError** error) const;

  std::mutex mutex;
  std::vector<RsvgHandle*> idleHandles;
  bool isRejected = false;
};

}  // namespace qm
