#pragma once

#include <typeinfo>

#include "engine/scene/World.h"

namespace qm {

/// A new node, named after the class, at the top of the scene.
Node& CreateSingletonNode(const std::type_info& type);

/// The base of a component of which there is one: `class GameController : public Singleton<GameController>`.
/// It goes with its scene unless it calls `KeepAcrossScenes`.
template <class T>
class Singleton : public Component {
 public:
  /// The active one, made on first use if there is none.
  static T& Instance() {
    if (!Exists()) instance = &CreateSingletonNode(typeid(T)).template Add<T>();
    return *instance;
  }

  static bool Exists() {
    if (!instance && World::Exists()) instance = World::FindActive<T>();
    return instance != nullptr;
  }

 private:
  static inline Ref<T> instance;
};

}  // namespace qm
