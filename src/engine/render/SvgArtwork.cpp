#include "engine/render/SvgArtwork.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <pugixml.hpp>
#include <sstream>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/render/PaintQueue.h"
#include "engine/render/SvgCulling.h"
#include "engine/render/SvgMarkup.h"

namespace qm {
namespace {

/// Room for smooth edges around a group's paint.
constexpr float kGroupMargin = 2;

/// The documents that hold parsed handles which no painter is using, the one given a handle back longest ago first.
class IdleDocuments {
 public:
  void Add(std::weak_ptr<SvgArtwork::Document> document) {
    const std::scoped_lock lock(mutex);
    std::erase_if(documents, [&](const std::weak_ptr<SvgArtwork::Document>& known) {
      return !known.owner_before(document) && !document.owner_before(known);
    });
    documents.push_back(std::move(document));
  }

  /// Those beyond the newest `count`, which then no longer count as idle.
  std::vector<std::weak_ptr<SvgArtwork::Document>> TakeAllBut(std::size_t count) {
    const std::scoped_lock lock(mutex);
    if (documents.size() <= count) return {};
    std::vector<std::weak_ptr<SvgArtwork::Document>> oldest(documents.begin(), documents.end() - count);
    documents.erase(documents.begin(), documents.end() - count);
    return oldest;
  }

  std::vector<std::weak_ptr<SvgArtwork::Document>> TakeAll() {
    const std::scoped_lock lock(mutex);
    return std::exchange(documents, {});
  }

 private:
  std::mutex mutex;
  std::vector<std::weak_ptr<SvgArtwork::Document>> documents;
};

/// Never destroyed: a painting thread may still give a handle back while the program's statics are torn down.
IdleDocuments& Idle() {
  static auto* const documents = new IdleDocuments;
  return *documents;
}

/// A document parsed on several painting threads is held once for each of them until the frame settles, and a frame
/// that paints a battle's figures touches many documents: only so many of them keep their parsed handles meanwhile,
/// those given a handle back last. As many as the painting threads, each likely on a document of its own, so that the
/// bands of one picture and the parts of one figure are still parsed once on each thread.
constexpr std::size_t kMostIdleDocuments = 4;

/// A document with fewer shapes paints a part whole: parsing a culled copy would cost about what it saves.
constexpr int kLeastCulledShapes = 64;
/// Room around a part for the smooth edges of the shapes beside it, in pixels.
constexpr double kCulledMarginPixels = 2;

void ReleaseAllButNewestIdle();

}  // namespace

struct SvgArtwork::Document : std::enable_shared_from_this<Document> {
  Document(std::string documentName, std::string svg, std::string path)
      : name(std::move(documentName)), text(std::move(svg)), file(std::move(path)) {
    pugi::xml_document xml;
    if (const pugi::xml_parse_result result = xml.load_string(text.c_str()); !result) {
      const auto end = text.begin() + std::min<std::ptrdiff_t>(result.offset, std::ssize(text));
      throw ContentError(name, 1 + static_cast<int>(std::count(text.begin(), end, '\n')), result.description());
    }
    const pugi::xml_node root = xml.child("svg");
    if (svg::MayHaveOpacity(text) && svg::FoldShapeOpacity(root)) text = ToText(xml);
    for (const pugi::xml_attribute& attribute : root.attributes()) rootAttributes[attribute.name()] = attribute.value();
    svg::CollectPivots(root, pivotsById);
    const std::optional<Rect> box = svg::ReadArea(rootAttributes["viewBox"]);
    if (!box) throw ContentError(name, 1, "expected an <svg> with a viewBox");
    viewBox = *box;
    opaqueCorners = svg::StartsWithOpaqueBackground(root, viewBox);
    paintsOnLayers = svg::MayPaintOnLayers(text);
    isWorthCulling = CountShapes(text) >= kLeastCulledShapes;
  }

  Document(std::string documentName, std::string svg, const Rect& knownViewBox)
      : name(std::move(documentName)), text(std::move(svg)), viewBox(knownViewBox) {}

  static std::string ToText(const pugi::xml_document& xml) {
    std::ostringstream stream;
    xml.save(stream, "", pugi::format_raw | pugi::format_no_declaration);
    return std::move(stream).str();
  }

  Vec2 Pivot(std::string_view attribute) const {
    const std::vector<float> numbers = svg::ReadNumbers(attribute);
    return (numbers.size() == 2 ? Vec2(numbers[0], numbers[1]) : viewBox.Center()) - viewBox.min;
  }

  RsvgRectangle Viewport() const { return {0, 0, viewBox.Width(), viewBox.Height()}; }

  /// The document for painting only `part` of it, without the shapes that lie wholly outside `culled` if that is
  /// given. If it paints on layers, as one whose view box is only that part of its own, stretched over a viewport of
  /// that part, so that each shape lies where it lies in the whole.
  RsvgHandle* ParsePart(const Rect& part, const std::optional<Rect>& culled, GError** error) const {
    pugi::xml_document xml;
    // With the spaces between words in tags of their own, and the style sheets that it takes in.
    xml.load_string(text.c_str(), pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_pi);
    const pugi::xml_node root = xml.child("svg");
    const Rect cut{part.min + viewBox.min, part.max + viewBox.min};
    if (culled) RemoveShapesOutside(root, {culled->min + viewBox.min, culled->max + viewBox.min});
    if (paintsOnLayers) {
      svg::SetRootAttribute(root, "viewBox",
                            fmt::format("{} {} {} {}", cut.min.x, cut.min.y, cut.Width(), cut.Height()));
      svg::SetRootAttribute(root, "preserveAspectRatio", "none");
    }
    return Parse(ToText(xml), error);
  }

  /// True if it has shapes that librsvg paints on layers of their own.
  bool paintsOnLayers = false;
  /// True if it has so many shapes that a part is painted sooner without those that lie outside it: librsvg walks
  /// and measures every shape, wherever it lies.
  bool isWorthCulling = false;

  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;
  ~Document() { ReleaseIdleHandles(); }

  /// A handle for one thread until it is given back, since a handle may not be shared. Null if the painter rejects
  /// the document.
  RsvgHandle* Borrow() {
    {
      const std::scoped_lock lock(mutex);
      if (isRejected) return nullptr;
      if (!idleHandles.empty()) {
        RsvgHandle* handle = idleHandles.back();
        idleHandles.pop_back();
        return handle;
      }
    }
    GError* error = nullptr;
    RsvgHandle* handle = Parse(text, &error);
    if (!handle) {
      const std::scoped_lock lock(mutex);
      if (std::exchange(isRejected, true)) g_clear_error(&error);
    }
    Report(error);
    return handle;
  }

  void GiveBack(RsvgHandle* handle) {
    if (!handle) return;
    {
      const std::scoped_lock lock(mutex);
      Idle().Add(weak_from_this());
      idleHandles.push_back(handle);
    }
    ReleaseAllButNewestIdle();
  }

  void ReleaseIdleHandles() {
    const std::scoped_lock lock(mutex);
    for (RsvgHandle* handle : std::exchange(idleHandles, {})) g_object_unref(handle);
  }

  void Report(GError* error) const {
    if (!error) return;
    PaintQueue::ReportError(name + ": " + error->message);
    g_error_free(error);
  }

  std::string name;
  std::string text;
  std::string file;
  Rect viewBox;
  std::optional<Vec2> opaqueCorners;
  svg::Attributes rootAttributes;
  svg::Attributes pivotsById;
  std::map<std::string, std::weak_ptr<SvgArtwork>, std::less<>> groups;

 private:
  RsvgHandle* Parse(std::string_view svg, GError** error) const {
    GInputStream* stream = g_memory_input_stream_new_from_data(svg.data(), std::ssize(svg), nullptr);
    GFile* base = file.empty() ? nullptr : g_file_new_for_path(file.c_str());
    RsvgHandle* handle = rsvg_handle_new_from_stream_sync(stream, base, RSVG_HANDLE_FLAGS_NONE, nullptr, error);
    g_clear_object(&base);
    g_object_unref(stream);
    return handle;
  }

  std::mutex mutex;
  std::vector<RsvgHandle*> idleHandles;
  bool isRejected = false;
};

namespace {

/// A handle of the document, borrowed for as long as this lives.
class BorrowedHandle {
 public:
  explicit BorrowedHandle(SvgArtwork::Document& document) : document(document), handle(document.Borrow()) {}
  ~BorrowedHandle() { document.GiveBack(handle); }
  BorrowedHandle(const BorrowedHandle&) = delete;
  BorrowedHandle& operator=(const BorrowedHandle&) = delete;

  RsvgHandle* get() const { return handle; }

 private:
  SvgArtwork::Document& document;
  RsvgHandle* handle;
};

}  // namespace

namespace {

void ReleaseAllButNewestIdle() {
  for (const std::weak_ptr<SvgArtwork::Document>& known : Idle().TakeAllBut(kMostIdleDocuments)) {
    if (const std::shared_ptr<SvgArtwork::Document> document = known.lock()) document->ReleaseIdleHandles();
  }
}

}  // namespace

void SvgArtwork::ReleaseParsedDocuments() {
  for (const std::weak_ptr<Document>& known : Idle().TakeAll()) {
    if (const std::shared_ptr<Document> document = known.lock()) document->ReleaseIdleHandles();
  }
}

SvgArtwork::SvgArtwork(std::string pictureName, std::string svg, std::string file)
    : document(std::make_shared<Document>(pictureName, std::move(svg), std::move(file))) {
  name = std::move(pictureName);
  size = document->viewBox.Size();
  pivot = document->Pivot(document->rootAttributes["data-pivot"]);
  slice = svg::ReadBorders(document->rootAttributes["data-slice"]);
}

SvgArtwork::SvgArtwork(std::string pictureName, std::string svg, const Rect& viewBox)
    : document(std::make_shared<Document>(pictureName, std::move(svg), viewBox)) {
  name = std::move(pictureName);
  size = viewBox.Size();
  pivot = document->Pivot({});
}

SvgArtwork::SvgArtwork(std::shared_ptr<Document> whole, std::string groupId)
    : document(std::move(whole)), layer("#" + groupId) {
  name = document->name + layer;
  size = document->viewBox.Size();
  pivot = document->Pivot(document->pivotsById[groupId]);
}

void SvgArtwork::PaintOn(Cairo* cairo) const {
  const BorrowedHandle handle(*document);
  if (!handle.get()) return;
  const RsvgRectangle viewport = document->Viewport();
  GError* error = nullptr;
  rsvg_handle_render_layer(handle.get(), cairo, layer.empty() ? nullptr : layer.c_str(), &viewport, &error);
  document->Report(error);
}

void SvgArtwork::PaintPartOn(Cairo* cairo, const Rect& part) const {
  // Up to what rounding leaves over at the last row.
  constexpr float kSlack = 1.0f / 1024;
  const Rect whole{{0, 0}, size};
  const Rect around = whole.Expanded(kSlack);
  const bool isWithin = around.Contains(part.min) && around.Contains(part.max);
  const Rect shown = part.Intersection(whole);
  const bool isAll = shown.Width() >= size.x - kSlack && shown.Height() >= size.y - kSlack;
  // A group is painted alone already.
  const bool isCulled = document->isWorthCulling && layer.empty();
  if ((!document->paintsOnLayers && !isCulled) || !isWithin || shown.IsEmpty() || isAll) return PaintOn(cairo);
  double pixelWidth = 1, pixelHeight = 1;
  cairo_device_to_user_distance(cairo, &pixelWidth, &pixelHeight);
  const auto margin = static_cast<float>(kCulledMarginPixels * std::max(std::abs(pixelWidth), std::abs(pixelHeight)));
  GError* error = nullptr;
  RsvgHandle* handle =
      document->ParsePart(shown, isCulled ? std::optional(shown.Expanded(margin)) : std::nullopt, &error);
  document->Report(error);
  if (!handle) return;
  const RsvgRectangle viewport = document->paintsOnLayers
                                     ? RsvgRectangle{shown.min.x, shown.min.y, shown.Width(), shown.Height()}
                                     : document->Viewport();
  rsvg_handle_render_layer(handle, cairo, layer.empty() ? nullptr : layer.c_str(), &viewport, &error);
  document->Report(error);
  g_object_unref(handle);
}

std::optional<Vec2> SvgArtwork::OpaqueCorners() const { return layer.empty() ? document->opaqueCorners : std::nullopt; }

Rect SvgArtwork::Ink() const {
  if (layer.empty()) return Artwork::Ink();
  if (!groupInk) {
    const RsvgRectangle viewport = document->Viewport();
    RsvgRectangle ink{};
    if (const BorrowedHandle handle(*document); handle.get()) {
      rsvg_handle_get_geometry_for_layer(handle.get(), layer.c_str(), &viewport, &ink, nullptr, nullptr);
    }
    groupInk = Rect::FromSize(Vec2(ink.x, ink.y), Vec2(ink.width, ink.height)).Expanded(kGroupMargin);
  }
  return *groupInk;
}

Picture SvgArtwork::Group(std::string_view id) const {
  if (!document->pivotsById.contains(id)) return {};
  std::weak_ptr<SvgArtwork>& known = document->groups[std::string(id)];
  std::shared_ptr<SvgArtwork> group = known.lock();
  if (!group) known = group = std::make_shared<SvgArtwork>(document, std::string(id));
  return Picture(std::move(group));
}

std::optional<Rect> SvgArtwork::NamedArea(std::string_view key) const {
  const auto attribute = document->rootAttributes.find("data-" + std::string(key));
  if (attribute == document->rootAttributes.end()) return std::nullopt;
  const std::optional<Rect> area = svg::ReadArea(attribute->second);
  if (!area) return std::nullopt;
  return Rect::FromSize(area->min - document->viewBox.min, area->Size());
}

}  // namespace qm
