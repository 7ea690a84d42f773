#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/text/TextStyle.h"

namespace qm {

class Fonts;
class ShapedText;

/// Keeps two generations of texts: what is not asked for during a whole generation is forgotten, unless a text block
/// still holds it. So texts that are shown once and changed, as a countdown's every second, take no more room as time
/// goes on, while what is on show is never shaped again.
class ShapeCache {
 public:
  struct Request {
    std::string text;
    TextStyle style;
    TextBox box;
    bool operator==(const Request&) const = default;
  };

  /// Made and destroyed by code compiled once, so that a file that holds a cache builds none of its maps'.
  explicit ShapeCache(const Fonts& fonts);
  ~ShapeCache();
  ShapeCache(const ShapeCache&) = delete;
  ShapeCache& operator=(const ShapeCache&) = delete;

  std::shared_ptr<const ShapedText> Get(Request request);
  void Clear();
  std::size_t KeptCount() const { return recent.size() + older.size(); }

  /// Of all caches.
  static inline std::size_t shapeCount = 0;

 private:
  struct RequestHash {
    std::size_t operator()(const Request& request) const;
  };
  static constexpr std::size_t kGenerationSize = 256;
  using Generation = std::unordered_map<Request, std::shared_ptr<const ShapedText>, RequestHash>;

  /// A text is measured without a box before it is drawn in the one that it was given, and if it fits that box at
  /// its full size, its shaping without one serves. It is drawn apart, as a text shaped anew would be.
  std::shared_ptr<const ShapedText> ShapedWithoutBox(const Request& request) const;
  std::shared_ptr<const ShapedText> Shape(const Request& request);
  /// The older generation is forgotten but for the texts that blocks still hold, and the recent one becomes older.
  void Age();

  const Fonts& fonts;
  Generation recent;
  Generation older;
};

}  // namespace qm
