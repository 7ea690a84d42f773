#include "engine/text/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>

#include "engine/core/Assets.h"

namespace qm {
namespace {

/// The game's fonts and, of the system's, only those that its languages need: Noto Sans for Latin, Vietnamese and
/// Cyrillic, Noto Sans Thai, and the Chinese and Japanese forms of Noto Sans CJK, which also hold Korean. The system's
/// own rules are left out too, since the families are named and the font options set here. Each new size or weight
/// makes fontconfig sort every font that it knows and apply every rule, and with all that is installed that was most of
/// what a launch cost.
constexpr const char* kGameFontConfig = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <dir prefix="xdg">fonts</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <selectfont>
    <acceptfont>
      <pattern><patelt name="family"><string>Nunito</string></patelt></pattern>
      <pattern><patelt name="family"><string>Noto Sans</string></patelt></pattern>
      <pattern><patelt name="family"><string>Noto Sans Thai</string></patelt></pattern>
      <pattern><patelt name="family"><string>Noto Sans CJK SC</string></patelt></pattern>
      <pattern><patelt name="family"><string>Noto Sans CJK JP</string></patelt></pattern>
    </acceptfont>
    <rejectfont><pattern/></rejectfont>
  </selectfont>
</fontconfig>)";

void UseOnlyTheGameFonts() {
  FcConfig* config = FcConfigCreate();
  const bool isRead = FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kGameFontConfig), FcTrue);
  const bool hasGameFonts =
      FcConfigAppFontAddDir(config, reinterpret_cast<const FcChar8*>((Assets::ShareFolder() / "fonts").c_str()));
  if (!isRead || !hasGameFonts || !FcConfigSetCurrent(config)) throw std::runtime_error("The fonts cannot be set up.");
  FcConfigDestroy(config);  // The current configuration keeps a reference.
}

/// Unhinted and unrounded, so that a text measures the same at every resolution.
PangoContext* CreateContext(PangoFontMap* map) {
  PangoContext* context = pango_font_map_create_context(map);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(context, FALSE);
  pango_context_set_language(context, pango_language_from_string("en"));
  return context;
}

/// Cairo keeps the last 256 sized fonts that nothing holds any more, and with them their files open, and holds the one
/// made last besides. Sized fonts of a font without glyphs, made and dropped at once, take all those places and cost
/// next to nothing.
void LetCairoGoOfUnheldFonts() {
  constexpr int kPushedOut = 256 + 1;
  cairo_font_face_t* empty = cairo_user_font_face_create();
  cairo_matrix_t size;
  cairo_matrix_t identity;
  cairo_matrix_init_identity(&identity);
  cairo_font_options_t* options = cairo_font_options_create();
  for (int index = 1; index <= kPushedOut; ++index) {
    cairo_matrix_init_scale(&size, index, index);
    cairo_scaled_font_destroy(cairo_scaled_font_create(empty, &size, &identity, options));
  }
  cairo_font_options_destroy(options);
  cairo_font_face_destroy(empty);
}

/// Pango matches and sorts the fonts for each new size, weight and language on two threads of its own, which hold the
/// map until they end and, as they end, take what they sorted out of the map's tables, with no lock. A map shut down
/// while one of them still sorts has those tables destroyed under it. So this hold is let go of only once it is the
/// last, and the map then closes here, on the thread that let go of the set.
void LetGoOnceThePangoThreadsHave(PangoFontMap* map) {
  struct LastHold {
    std::mutex mutex;
    std::condition_variable becameLast;
    bool isLast = false;
  } hold;
  // Called, with an object's last hold but this one gone, on the thread that let go of it.
  const GToggleNotify notify = [](gpointer data, GObject*, gboolean isLast) {
    auto& hold = *static_cast<LastHold*>(data);
    const std::lock_guard lock(hold.mutex);
    hold.isLast = isLast;
    hold.becameLast.notify_one();
  };
  g_object_add_toggle_ref(G_OBJECT(map), notify, &hold);
  g_object_unref(map);
  {
    std::unique_lock lock(hold.mutex);
    hold.becameLast.wait(lock, [&] { return hold.isLast; });
  }
  g_object_remove_toggle_ref(G_OBJECT(map), notify, &hold);
}

/// A font map of its own, over the game's fonts.
PangoFontMap* NewFontMap() {
  Fonts::Shared();
  return pango_cairo_font_map_new();
}

}  // namespace

/// A map of its own rather than the thread's default, which the SVG painter may have made over the system's fonts
/// before these were set up.
const Fonts& Fonts::Shared() {
  static const Fonts* const shared = [] {
    UseOnlyTheGameFonts();
    return new Fonts(pango_cairo_font_map_new());
  }();
  return *shared;
}

Fonts::Fonts(PangoFontMap* map) : map(map), context(CreateContext(map)), isApart(false) {}

Fonts::Fonts() : Fonts(NewFontMap()) { isApart = true; }

/// The fonts close with the last text shaped through them, once Pango's threads are done with them; Cairo, which drew
/// them, is made to let go of them too.
Fonts::~Fonts() {
  g_object_unref(context);
  if (!isApart) return;
  LetGoOnceThePangoThreadsHave(map);
  LetCairoGoOfUnheldFonts();
}

}  // namespace qm
