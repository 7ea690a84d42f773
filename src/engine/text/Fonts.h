#pragma once

struct _PangoContext;
struct _PangoFontMap;

namespace qm {

/// The fonts that texts are shaped and drawn with. All texts share one set, open for the whole game; a set apart loads
/// its own and closes them when it goes, for the scripts that one screen alone shows.
class Fonts {
 public:
  static const Fonts& Shared();
  /// A set apart.
  Fonts();
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

 private:
  friend class ShapedText;
  explicit Fonts(_PangoFontMap* map);

  _PangoFontMap* map;
  _PangoContext* context;
  bool isApart;
};

}  // namespace qm
