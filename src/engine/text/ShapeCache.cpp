/*
 * Answers requests for shaped text from two maps, and shapes anew only when neither holds the text
 * or a boxless shaping that serves. A hit in the older map moves to the recent one, so a text lies
 * in one of them at a time. A full recent map becomes the older one before the next text goes in.
 */
#include "engine/text/ShapeCache.h"

#include <functional>
#include <utility>

#include "engine/text/ShapedText.h"

namespace qm {

ShapeCache::ShapeCache(const Fonts& fonts) : fonts(fonts) {}

ShapeCache::~ShapeCache() = default;

std::shared_ptr<const ShapedText> ShapeCache::Get(Request request) {
  if (const auto found = recent.find(request); found != recent.end()) return found->second;
  std::shared_ptr<const ShapedText> shaped;
  if (const auto found = older.find(request); found != older.end()) {
    shaped = std::move(found->second);
    older.erase(found);
  } else {
    shaped = ShapedWithoutBox(request);
    if (!shaped) shaped = Shape(request);
  }
  if (recent.size() >= kGenerationSize) Age();
  return recent.emplace(std::move(request), std::move(shaped)).first->second;
}

void ShapeCache::Clear() {
  recent.clear();
  older.clear();
}

std::size_t ShapeCache::RequestHash::operator()(const Request& request) const {
  // Width 200 at size 20 and width 190 at size 30 collide for the same text; full equality tells
  // them apart.
  return std::hash<std::string>()(request.text) ^ std::hash<float>()(request.box.width + request.style.size);
}

std::shared_ptr<const ShapedText> ShapeCache::ShapedWithoutBox(const Request& request) const {
  if (request.box == TextBox{}) return nullptr;
  const Request loose{request.text, request.style, {}};
  for (const Generation* generation : {&recent, &older}) {
    const auto found = generation->find(loose);
    if (found == generation->end()) continue;
    if (!found->second->FitsUnchanged(request.box)) return nullptr;
    return std::make_shared<ShapedText>(*found->second);
  }
  return nullptr;
}

std::shared_ptr<const ShapedText> ShapeCache::Shape(const Request& request) {
  ++shapeCount;
  return std::make_shared<ShapedText>(request.text, request.style, request.box, fonts);
}

void ShapeCache::Age() {
  // A count of one means that only the map holds the text. Done after the merge, this would also
  // drop recent texts that no block holds.
  std::erase_if(older, [](const auto& entry) { return entry.second.use_count() == 1; });
  older.merge(recent);
  recent.clear();
}

}  // namespace qm
