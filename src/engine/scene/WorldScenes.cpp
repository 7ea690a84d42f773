#include "engine/scene/World.h"

#include <utility>

#include "engine/scene/Prefab.h"

// A world's scenes: one loaded in place of another at the end of a frame, and the roots emptied.
namespace qm {

void World::Empty(Node& root) {
  // All go dark first, so that no hide hook meets a neighbour that is gone.
  for (int index = root.ChildCount() - 1; index >= 0; --index) {
    if (index < root.ChildCount()) root.Child(index).Hide();
  }
  while (root.ChildCount() > 0) root.children.back()->DestroyNow();
}

void World::SwitchScene() {
  Empty(*sceneRoot);
  sceneName = std::exchange(nextSceneName, {});
  RunSystems(Phase::SceneUnloaded);
  Guarded([this] { Prefab("Scenes/" + sceneName).Instantiate(); });
  for (Node* root : {persistentRoot.get(), sceneRoot.get()}) {
    for (Component* component : root->GetAllInChildren<Component>()) {
      if (component->isCreated) component->Call(&Component::OnSceneLoaded);
    }
  }
}

void World::LoadScene(std::string_view name) { Current().nextSceneName = name; }
const std::string& World::SceneName() { return Current().sceneName; }

}  // namespace qm
