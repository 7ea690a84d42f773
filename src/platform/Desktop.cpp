/*
 * Connects the game to the real desktop through SDL: links, clipboard and preferred language.
 */
#include "platform/Desktop.h"

#include <SDL.h>
#include <fmt/format.h>

namespace qm {
namespace {

// Frees what SDL allocated with SDL_free, as SDL requires; a null result is held without being
// freed.
template <class T>
std::unique_ptr<T, decltype(&SDL_free)> Adopt(T* allocated) {
  return {allocated, &SDL_free};
}

}  // namespace

void SdlDesktop::OpenUrl(const std::string& url) {
  // Anything else, the empty text included, is dropped without a message.
  if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) return;
  if (SDL_OpenURL(url.c_str()) != 0) fmt::print(stderr, "{} could not be opened: {}\n", url, SDL_GetError());
}

void SdlDesktop::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

std::string SdlDesktop::Clipboard() const {
  const auto text = Adopt(SDL_GetClipboardText());
  return text ? text.get() : "";
}

std::string SdlDesktop::Language() const {
  const auto locales = Adopt(SDL_GetPreferredLocales());
  // SDL lists locales by preference, so the first entry is used; without one the base's language
  // stands in.
  if (!locales || !locales->language) return Desktop::Language();
  return locales->country ? fmt::format("{}-{}", locales->language, locales->country) : locales->language;
}

}  // namespace qm
