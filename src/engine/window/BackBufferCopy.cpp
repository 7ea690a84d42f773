#include "engine/window/BackBufferCopy.h"

#include <SDL.h>

#include <sstream>
#include <string>

namespace qm {
namespace {

// The GLX names that the lookups below need; GLX's own headers are not required to build the game.
constexpr int kGlxScreen = 0x800C;
constexpr int kGlxRendererAccelerated = 0x8186;

template <typename Function>
Function Find(const char* name) {
  return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

bool HasWord(const char* words, const std::string& word) {
  std::istringstream stream(words ? words : "");
  for (std::string each; stream >> each;) {
    if (each == word) return true;
  }
  return false;
}

/// The current GLX context's display and screen, if SDL drew through GLX at all rather than EGL.
bool FindGlxScreen(void*& display, int& screen) {
  const auto currentContext = Find<void* (*)()>("glXGetCurrentContext");
  const auto currentDisplay = Find<void* (*)()>("glXGetCurrentDisplay");
  const auto queryContext = Find<int (*)(void*, void*, int, int*)>("glXQueryContext");
  if (!currentContext || !currentDisplay || !queryContext) return false;
  // SDL's context is the GLX context itself when it draws through GLX.
  void* context = SDL_GL_GetCurrentContext();
  if (!context || currentContext() != context) return false;
  display = currentDisplay();
  return display && queryContext(display, context, kGlxScreen, &screen) == 0;
}

bool IsSoftware(const char* extensions) {
  if (!HasWord(extensions, "GLX_MESA_query_renderer")) return false;
  const auto queryRenderer = Find<int (*)(int, unsigned*)>("glXQueryCurrentRendererIntegerMESA");
  unsigned isAccelerated = 1;
  return queryRenderer && queryRenderer(kGlxRendererAccelerated, &isAccelerated) && !isAccelerated;
}

}  // namespace

std::optional<BackBufferCopy> BackBufferCopy::OfCurrentWindow() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::string(driver) != "x11") return std::nullopt;
  void* display = nullptr;
  int screen = 0;
  if (!FindGlxScreen(display, screen)) return std::nullopt;
  const auto queryExtensions = Find<const char* (*)(void*, int)>("glXQueryExtensionsString");
  const char* extensions = queryExtensions ? queryExtensions(display, screen) : nullptr;
  if (!HasWord(extensions, "GLX_MESA_copy_sub_buffer") || !IsSoftware(extensions)) return std::nullopt;
  const auto currentDrawable = Find<unsigned long (*)()>("glXGetCurrentDrawable");
  const auto copy = Find<Copy>("glXCopySubBufferMESA");
  if (!currentDrawable || !copy || !currentDrawable()) return std::nullopt;
  return BackBufferCopy(display, currentDrawable(), copy);
}

void BackBufferCopy::Show(int left, int bottom, int width, int height) const {
  copy(display, drawable, left, bottom, width, height);
}

}  // namespace qm
