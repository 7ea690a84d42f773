#include "engine/window/Window.h"

#include <SDL_clipboard.h>
#include <SDL_events.h>
#include <SDL_keyboard.h>
#include <SDL_video.h>

#include <utility>

#include "engine/input/Input.h"

// What the window's events tell the game: the pointer, the wheel, the keys and the text typed go to `Input`.

namespace qm {
namespace {

// Letters go by their place on the keyboard, so steering suits every layout.
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_ESCAPE, Key::Back},
    {SDL_SCANCODE_AC_BACK, Key::Back},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_C, Key::C},
};

void FeedPaste() {
  char* text = SDL_GetClipboardText();
  Input::FeedText(text);
  SDL_free(text);
}

void FeedKey(const SDL_KeyboardEvent& event) {
  const bool isDown = event.state == SDL_PRESSED;
  if (isDown && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) return FeedPaste();
  for (const auto& [scancode, key] : kKeys) {
    // A held Escape must not close one screen after another.
    if (scancode == event.keysym.scancode && !(event.repeat && key == Key::Back)) Input::FeedKey(key, isDown);
  }
}

/// An input method may take the steering keys, so it is on only while the player types.
void FollowTyping() {
  if (Input::IsTyping() == static_cast<bool>(SDL_IsTextInputActive())) return;
  Input::IsTyping() ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

void Window::PollEvents() {
  // The display is not to be spoken to from two threads at once.
  if (!IsOpen()) return;
  FollowTyping();
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: wasClosed = true; break;
    case SDL_MOUSEMOTION: Input::FeedPointerMove(ToScreen(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) Input::FeedPointerDown(ToScreen(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) Input::FeedPointerUp(ToScreen(event.button.x, event.button.y));
      break;
    case SDL_MOUSEWHEEL: Input::FeedWheel(event.wheel.preciseY); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: FeedKey(event.key); break;
    case SDL_TEXTINPUT: Input::FeedText(event.text.text); break;
    case SDL_WINDOWEVENT: isShownLost = isShownLost || event.window.event == SDL_WINDOWEVENT_EXPOSED; break;
  }
}

Vec2 Window::ToScreen(int x, int y) const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window.Get(), &width, &height);
  const Rect shown = Letterbox(Vec2(width, height));
  return (Vec2(x, y) - shown.min) / shown.Size() * Vec2(kScreenWidth, kScreenHeight);
}

}  // namespace qm
