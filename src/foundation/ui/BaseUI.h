#pragma once

#include "engine/scene/Component.h"

namespace qm {

/// The base of every screen, popup and lobby view. In a `<popup>` or `<screen>`, the close button, the back button and
/// the dim call `Back` unless the class binds them itself.
class BaseUI : public Component {
 public:
  virtual void Initialize() {}
  /// Hides the screen; one that was opened by key then goes back to the `UIManager`.
  virtual void Close();
  /// What the back key does.
  virtual void Back();
  /// Whether the back key is meant for this screen just now.
  virtual bool IsBackable() const;
  /// Whether the lobby marks this view with a red dot.
  virtual bool CheckNotify() { return false; }
  virtual void RegisterListeners() {}
  virtual void RemoveListeners() {}
  /// The opening animation has ended.
  virtual void OnAnimationDone() {}
  /// A listener that closes the screen if it is shown.
  void ListenOnClose();
  /// Sets the screen's canvas to an order of its own, over the one the stack gave it on opening; screens opened
  /// later still stack above it.
  void SetSortingOrder(int order);

  bool isOverlay = false;
  bool isLoadFromResources = false;  ///< Opened by key.
  bool isBackable = true;
  bool isPoolingWhenClose = false;
};

}  // namespace qm
