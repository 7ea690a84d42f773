#pragma once

#include <memory>

#include "engine/text/ShapeCache.h"
#include "engine/text/ShapedText.h"

namespace qm {

/// Fonts apart with the texts shaped through them, which go first.
struct TextsApart {
  Fonts fonts;
  ShapeCache cache{fonts};

  /// The set that blocks apart share while any is left: the one made ahead, if there is one.
  static std::shared_ptr<TextsApart> Open();
  /// After a change of the fonts that texts ask for: the set open forgets the texts shaped through it, and the next
  /// is made anew.
  static void Forget();

  static inline std::weak_ptr<TextsApart> open;
};

}  // namespace qm
