#include "engine/text/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>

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
/// while one of them still sorts has those tables destroyed under it, so a set apart's map closes only once its own
/// hold is the last. Pango's threads end within milliseconds, and the map then closes on the thread that let go of the
/// set; anything that holds it for longer, such as a text shaped through the set and kept, is not waited for, and the
/// map closes as that goes, on a thread of its own rather than on whichever thread let go, which may be one of Pango's.
class FontMapClosing {
 public:
  static void CloseOnceUnheld(PangoFontMap* map) {
    auto* closing = new FontMapClosing(G_OBJECT(map));
    g_object_add_toggle_ref(closing->map, Notify, closing);
    g_object_unref(closing->map);
    std::unique_lock lock(closing->mutex);
    if (!closing->becameLast.wait_for(lock, kLongestWait, [&] { return closing->isLast; })) {
      closing->isLate = true;
      return;
    }
    lock.unlock();
    closing->Close();
  }

 private:
  /// Far longer than Pango's threads take, and short enough that a screen closing over such a hold hardly stalls.
  static constexpr std::chrono::milliseconds kLongestWait{200};

  /// Maps whose last other hold went after the wait, closed one at a time on a thread that nothing else uses. Never
  /// destroyed, since holds may still go as the program ends.
  class Late {
   public:
    static Late& Instance() {
      static Late* const late = new Late;
      return *late;
    }
    void Add(FontMapClosing* closing) {
      {
        const std::lock_guard lock(mutex);
        waiting.push_back(closing);
      }
      added.notify_one();
    }

   private:
    Late() {
      std::thread([this] { CloseInTurn(); }).detach();
    }
    [[noreturn]] void CloseInTurn() {
      for (;;) {
        std::unique_lock lock(mutex);
        added.wait(lock, [&] { return !waiting.empty(); });
        FontMapClosing* closing = waiting.front();
        waiting.pop_front();
        lock.unlock();
        closing->Close();
      }
    }

    std::mutex mutex;
    std::condition_variable added;
    std::deque<FontMapClosing*> waiting;
  };

  explicit FontMapClosing(GObject* map) : map(map) {}

  /// Called as a hold other than this one comes or goes, on the thread that took or let go of it.
  static void Notify(gpointer data, GObject*, gboolean isLast) {
    auto& closing = *static_cast<FontMapClosing*>(data);
    std::unique_lock lock(closing.mutex);
    if (!isLast) return;
    if (closing.isLate) {
      lock.unlock();
      return Late::Instance().Add(&closing);
    }
    closing.isLast = true;
    closing.becameLast.notify_one();
  }

  /// Lets go of the last hold, which closes the map and its fonts, and has Cairo, which drew them, let go of them too.
  void Close() {
    g_object_remove_toggle_ref(map, Notify, this);
    LetCairoGoOfUnheldFonts();
    delete this;
  }

  GObject* map;
  std::mutex mutex;
  std::condition_variable becameLast;
  bool isLast = false;
  bool isLate = false;
};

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

/// The fonts close with the last text shaped through them, once Pango's threads are done with them.
Fonts::~Fonts() {
  g_object_unref(context);
  if (isApart) FontMapClosing::CloseOnceUnheld(map);
}

}  // namespace qm
