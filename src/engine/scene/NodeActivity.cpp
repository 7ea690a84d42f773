#include "engine/scene/Node.h"

#include <memory>
#include <vector>

#include "engine/core/Lists.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

// A node's activity, which its components' hooks follow through the whole subtree, their attaching, and the node's
// destruction.
namespace qm {
namespace {

/// Lists of components whose room is kept, since activity changes many times a frame; a hook may change it again
/// while a list is in use, and then takes another.
std::vector<std::vector<Ref<Component>>>& SpareComponentLists() {
  [[clang::no_destroy]] static std::vector<std::vector<Ref<Component>>> spares;
  return spares;
}

std::vector<Ref<Component>> TakeComponentList() {
  std::vector<std::vector<Ref<Component>>>& spares = SpareComponentLists();
  if (spares.empty()) return {};
  std::vector<Ref<Component>> list = std::move(spares.back());
  spares.pop_back();
  return list;
}

void GiveBackComponentList(std::vector<Ref<Component>> list) {
  list.clear();
  SpareComponentLists().push_back(std::move(list));
}

}  // namespace

Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components.emplace_back(std::move(component));
  attached.node = this;
  attached.CatchUpWithNode();
  return attached;
}

void Node::SetActive(bool isOn) {
  if (isActiveSelf == isOn) return;
  isActiveSelf = isOn;
  parent->NotifyChildrenChanged();
  RefreshActivity();
}

void Node::RefreshActivity() {
  // The whole subtree changes before any hook runs, so that a parent's hook finds its children as they will be.
  std::vector<Ref<Component>> changed = TakeComponentList();
  SpreadActivity(changed);
  for (const Ref<Component>& component : changed) component->CatchUpWithNode();
  GiveBackComponentList(std::move(changed));
}

void Node::SpreadActivity(std::vector<Ref<Component>>& changed) {
  if (isActive == (isActiveSelf && parent->isActive)) return;
  isActive = !isActive;
  for (const auto& component : components) {
    if (!isActive) component->StopAllRoutines();
    changed.push_back(component.get());
  }
  for (const auto& child : children) child->SpreadActivity(changed);
}

void Node::NotifyChildrenChanged() {
  for (size_t index = 0; index < components.size(); ++index) components[index]->Call(&Component::OnChildrenChanged);
}

void Node::Destroy() {
  if (!std::exchange(isDoomed, true)) World::Current().doomed.push_back(this);
}

void Node::DestroyChildren() {
  for (Node* child : Mapped(children, [](const auto& owned) { return owned.get(); })) {
    child->Destroy();
    child->SetParent(&World::HiddenRoot(), Keep::LocalPose);
  }
}

bool Node::IsBeingDestroyed() const { return isDoomed || (parent && parent->IsBeingDestroyed()); }

void Node::DestroyNow() {
  isDoomed = true;
  Hide();
  for (Component* component : GetAllInChildren<Component>()) {
    if (std::exchange(component->isCreated, false)) component->Call(&Component::OnDestroy);
  }
  Node* const formerParent = parent;
  ExpireTree();
  TakeFromParent().reset();
  formerParent->NotifyChildrenChanged();
}

void Node::ExpireTree() {
  for (const auto& child : children) child->ExpireTree();
  for (const auto& component : components) component->Expire();
  Expire();
}

}  // namespace qm
