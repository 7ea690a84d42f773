#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/CastCache.h"

namespace qm {

class Component;
template <class T>
std::unique_ptr<Component> MakeComponent();

/// One object of the scene tree: a name, a pose and components. Its parent owns it.
class Node final : public Object {
 public:
  /// What stays as it is when a node gets another parent.
  enum class Keep { WorldPose, LocalPose };

  /// Without a parent, it stands at the top of the current scene.
  static Node& Create(std::string name, Node* parent = nullptr);
  ~Node() override;

  /// Takes effect at the end of the frame, so whoever calls it may go on using the node.
  void Destroy();
  /// The children leave this node at once, hidden.
  void DestroyChildren();
  bool IsBeingDestroyed() const;
  /// Moves the node out of the scene, so that it survives scene loads.
  void KeepAcrossScenes();

  const std::string& Name() const { return name; }
  void SetName(std::string text) { name = std::move(text); }
  const std::string& Tag() const { return tag; }
  void SetTag(std::string text) { tag = std::move(text); }
  /// The names from the top of the scene down, such as "Lobby/footer/btTown".
  std::string Path() const;

  // The tree.

  /// At the top this is the root of the scene, or of what survives scenes. Only those have no parent.
  Node* Parent() const { return parent; }
  /// Null means the top of the current scene.
  void SetParent(Node* newParent, Keep keep = Keep::WorldPose);
  const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
  int ChildCount() const { return static_cast<int>(children.size()); }
  Node& Child(int index) const { return *children.at(index); }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  /// True also for the node itself.
  bool IsInside(const Node& ancestor) const;
  /// The nearest descendant of that name, shown or hidden; "a/b" looks for b below a. Null if there is none.
  Node* Find(std::string_view path) const;

  // Activity.

  /// Whether this node and all its ancestors are switched on.
  bool IsActive() const { return isActive; }
  bool IsActiveSelf() const { return isActiveSelf; }
  void SetActive(bool isOn);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  void ShowAt(Vec2 position);

  // The pose. Without "Local", it is in world space. Rotations are degrees.

  Vec2 Position() const { return WorldTransform().origin; }
  void SetPosition(Vec2 position);
  float Rotation() const;
  void SetRotation(float degrees);
  Vec2 LocalPosition() const { return localPosition; }
  void SetLocalPosition(Vec2 position);
  float LocalRotation() const { return localRotation; }
  void SetLocalRotation(float degrees);
  Vec2 LocalScale() const { return localScale; }
  void SetLocalScale(Vec2 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }
  /// The product of the scales from the top down; negative where mirrored.
  Vec2 WorldScale() const;
  /// Distance from the viewer, added up from the top down: what is deeper is drawn behind.
  float Depth() const;
  void SetDepth(float depth);
  float LocalDepth() const { return localDepth; }
  void SetLocalDepth(float depth) { localDepth = depth; }
  const Transform2D& WorldTransform() const {
    if (isTransformStale) RefreshTransform();
    return worldTransform;
  }
  /// Moves on whenever the world transform is worked out again, so a copy of something made from it can tell whether
  /// it may still hold without comparing the transform itself.
  uint32_t TransformStamp() const {
    if (isTransformStale) RefreshTransform();
    return transformStamp;
  }
  Vec2 ToWorld(Vec2 localPoint) const { return WorldTransform().Apply(localPoint); }
  Vec2 ToLocal(Vec2 worldPoint) const { return WorldTransform().Inverse().Apply(worldPoint); }

  // Components. The searches include hidden nodes, begin with this node and give null when there is no match.

  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
  Component& Attach(std::unique_ptr<Component> component);

  template <class T>
  T& Add() {
    return static_cast<T&>(Attach(MakeComponent<T>()));
  }
  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (T* match = CachedCast<T>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  T& GetOrAdd() {
    T* existing = Get<T>();
    return existing ? *existing : Add<T>();
  }
  template <class T>
  T* GetInParents() const {
    T* match = Get<T>();
    return match || !parent ? match : parent->GetInParents<T>();
  }
  template <class T>
  T* GetInChildren() const {
    T* match = Get<T>();
    for (size_t index = 0; !match && index < children.size(); ++index) match = children[index]->GetInChildren<T>();
    return match;
  }
  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> matches;
    Collect(matches);
    return matches;
  }

 private:
  friend class World;
  friend class PrefabBuilder;

  explicit Node(std::string name);
  static std::unique_ptr<Node> MakeRoot(std::string name, bool isActive);
  static Node& CreateHidden(std::string name, Node& parent);

  template <class T>
  void Collect(std::vector<T*>& matches) const {
    for (const auto& component : components) {
      if (T* match = CachedCast<T>(component.get())) matches.push_back(match);
    }
    for (const auto& child : children) child->Collect(matches);
  }

  std::unique_ptr<Node> TakeFromParent();
  void RefreshActivity();
  void SpreadActivity(std::vector<Ref<Component>>& changed);
  void NotifyChildrenChanged();
  void MarkTransformStale();
  void RefreshTransform() const;
  void DestroyNow();
  void ExpireTree();

  std::string name;
  std::string tag;
  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;
  Vec2 localPosition{0, 0};
  Vec2 localScale{1, 1};
  float localRotation = 0;
  float localDepth = 0;
  mutable Transform2D worldTransform;
  mutable uint32_t transformStamp = 0;
  mutable bool isTransformStale = true;
  bool isActiveSelf = false;
  bool isActive = false;
  bool isDoomed = false;
};

}  // namespace qm
