#include "engine/render/SvgDocument.h"

#include <pugixml.hpp>
#include <utility>

#include "engine/render/PaintQueue.h"
#include "engine/render/SvgCulling.h"

// The handles that librsvg parses of a document, a whole one lent to a painting thread and given back, and kept idle
// for the next painting while few documents have any, or one of a part alone.

namespace qm {
namespace {

/// The documents that hold parsed handles which no painter is using, the one given a handle back longest ago first.
class IdleDocuments {
 public:
  void Add(std::weak_ptr<SvgArtwork::Document> document) {
    const std::scoped_lock lock(mutex);
    // The others keep their order.
    std::size_t kept = 0;
    for (std::weak_ptr<SvgArtwork::Document>& known : documents) {
      if (known.owner_before(document) || document.owner_before(known)) documents[kept++].swap(known);
    }
    documents.erase(documents.begin() + kept, documents.end());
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

void ReleaseAllButNewestIdle() {
  for (const std::weak_ptr<SvgArtwork::Document>& known : Idle().TakeAllBut(kMostIdleDocuments)) {
    if (const std::shared_ptr<SvgArtwork::Document> document = known.lock()) document->ReleaseIdleHandles();
  }
}

}  // namespace

RsvgHandle* SvgArtwork::Document::ParsePart(const Rect& part, const std::optional<Rect>& culled, GError** error) const {
  pugi::xml_document xml;
  // With the spaces between words in tags of their own, and the style sheets that it takes in.
  xml.load_string(text.c_str(), pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_pi);
  const pugi::xml_node root = xml.child("svg");
  const Rect cut{part.min + viewBox.min, part.max + viewBox.min};
  if (culled) RemoveShapesOutside(root, {culled->min + viewBox.min, culled->max + viewBox.min});
  if (paintsOnLayers) {
    svg::SetRootAttribute(root, "viewBox", svg::WriteArea(cut));
    svg::SetRootAttribute(root, "preserveAspectRatio", "none");
  }
  return Parse(svg::ToText(xml), error);
}

RsvgHandle* SvgArtwork::Document::Borrow() {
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

void SvgArtwork::Document::GiveBack(RsvgHandle* handle) {
  if (!handle) return;
  {
    const std::scoped_lock lock(mutex);
    Idle().Add(weak_from_this());
    idleHandles.push_back(handle);
  }
  ReleaseAllButNewestIdle();
}

void SvgArtwork::Document::ReleaseIdleHandles() {
  const std::scoped_lock lock(mutex);
  for (RsvgHandle* handle : std::exchange(idleHandles, {})) g_object_unref(handle);
}

void SvgArtwork::Document::Report(GError* error) const {
  if (!error) return;
  PaintQueue::ReportError(name + ": " + error->message);
  g_error_free(error);
}

RsvgHandle* SvgArtwork::Document::Parse(std::string_view svg, GError** error) const {
  GInputStream* stream = g_memory_input_stream_new_from_data(svg.data(), std::ssize(svg), nullptr);
  GFile* base = file.empty() ? nullptr : g_file_new_for_path(file.c_str());
  RsvgHandle* handle = rsvg_handle_new_from_stream_sync(stream, base, RSVG_HANDLE_FLAGS_NONE, nullptr, error);
  g_clear_object(&base);
  g_object_unref(stream);
  return handle;
}

void SvgArtwork::ReleaseParsedDocuments() {
  for (const std::weak_ptr<Document>& known : Idle().TakeAll()) {
    if (const std::shared_ptr<Document> document = known.lock()) document->ReleaseIdleHandles();
  }
}

}  // namespace qm
