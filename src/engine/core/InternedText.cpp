#include "engine/core/InternedText.h"

#include <mutex>
#include <unordered_set>

namespace qm {
namespace {

struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

/// A set's elements keep their place as it grows.
struct Store {
  std::mutex lock;
  std::unordered_set<std::string, TextHash, std::equal_to<>> texts;
};

/// Never destroyed, so that a text stays readable to the end, whatever is destroyed last.
Store& TheStore() {
  static Store* const store = new Store;
  return *store;
}

}  // namespace

InternedText::InternedText(std::string_view text) {
  if (text.empty()) return;
  Store& store = TheStore();
  const std::lock_guard guard(store.lock);
  auto found = store.texts.find(text);
  if (found == store.texts.end()) found = store.texts.emplace(text).first;
  held = &*found;
}

const std::string& InternedText::Empty() {
  static const std::string empty;
  return empty;
}

}  // namespace qm
