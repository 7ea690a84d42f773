#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Artwork.h"

namespace qm {

/// A whole SVG document, or one of its groups. Its measures are read at once; the painter sees it only when needed,
/// on any thread.
class SvgArtwork final : public Artwork {
 public:
  struct Document;

  /// `file` lets the document refer to files beside it. Text that is no SVG with a view box is a `ContentError`.
  SvgArtwork(std::string name, std::string svg, std::string file = {});
  /// For a document that the game writes itself into a known view box, with no groups, pivot or borders: nothing is
  /// read from it before the painter takes it.
  SvgArtwork(std::string name, std::string svg, const Rect& viewBox);
  SvgArtwork(std::shared_ptr<Document> document, std::string groupId);

  /// Lets go of the parsed documents that no painter is using, which take far more memory than their text. Called
  /// whenever the frame's art has been painted; a document is parsed again when more of it is painted or measured.
  static void ReleaseParsedDocuments();

  void PaintOn(Cairo* cairo) const override;
  /// A document that paints some of its shapes on layers of their own, as a group with an opacity does, paints a part
  /// as a document whose view box is that part: librsvg makes each layer as large as the view box in pixels, so the
  /// whole raster, however few of its rows the surface holds.
  void PaintPartOn(Cairo* cairo, const Rect& part) const override;
  bool PaintsOnAnyThread() const override { return true; }
  /// Each thread borrows a handle of its own.
  bool PaintsOnThreadsAtOnce() const override { return true; }
  Rect Ink() const override;
  Picture Group(std::string_view id) const override;
  std::optional<Rect> NamedArea(std::string_view key) const override;
  /// A whole document whose first shape is an opaque rectangle over all of its view box, as a backdrop's sky, or a
  /// panel's with round corners.
  std::optional<Vec2> OpaqueCorners() const override;

 private:
  std::shared_ptr<Document> document;
  /// Empty for the whole document, else "#id".
  std::string layer;
  mutable std::optional<Rect> groupInk;
};

}  // namespace qm
