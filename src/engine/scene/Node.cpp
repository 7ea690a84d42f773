/*
 * Keeps the tree and the poses of nodes. A node stores its pose relative to its parent, and world
 * values are worked out through the parent chain; of these the transform is cached, marked stale
 * down the subtree and rebuilt when asked for. Moves within the tree go through TakeFromParent and
 * then tell the parents' components. SetParent, the setters of world values and sibling moves need
 * a node that has a parent.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace qm {
namespace {

// No local scale can make up for a parent scaled to zero, so the dividend is kept: 6 over 2 gives
// 3, 6 over 0 gives 6.
float Quotient(float dividend, float divisor) { return divisor == 0 ? dividend : dividend / divisor; }

}  // namespace

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node() = default;

std::unique_ptr<Node> Node::MakeRoot(std::string name, bool isActive) {
  std::unique_ptr<Node> root(new Node(std::move(name)));
  root->isActiveSelf = root->isActive = isActive;
  return root;
}

Node& Node::CreateHidden(std::string name, Node& parent) {
  Node& node = *parent.children.emplace_back(MakeRoot(std::move(name), false));
  node.parent = &parent;
  return node;
}

Node& Node::Create(std::string name, Node* parent) {
  Node& node = CreateHidden(std::move(name), parent ? *parent : World::SceneRoot());
  node.Show();
  return node;
}

void Node::KeepAcrossScenes() { SetParent(&World::PersistentRoot()); }

std::string Node::Path() const { return parent && parent->parent ? parent->Path() + "/" + name : name; }

std::unique_ptr<Node> Node::TakeFromParent() {
  const auto place = parent->children.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  parent->children.erase(place);
  return self;
}

void Node::SetParent(Node* newParent, Keep keep) {
  if (!newParent) newParent = &World::SceneRoot();
  if (newParent == parent) return;
  if (newParent->IsInside(*this)) throw std::logic_error("Cannot put " + Path() + " inside itself.");

  // Read before the move, since these getters go through the present parent.
  const Vec2 position = Position();
  const Vec2 scale = WorldScale();
  const float rotation = Rotation();
  const float depth = Depth();
  Node* const formerParent = parent;
  // TakeFromParent searches the former parent, so the pointer may change only afterwards.
  newParent->children.push_back(TakeFromParent());
  parent = newParent;
  MarkTransformStale();
  if (keep == Keep::WorldPose) {
    const Vec2 parentScale = parent->WorldScale();
    SetLocalScale({Quotient(scale.x, parentScale.x), Quotient(scale.y, parentScale.y)});
    SetPosition(position);
    SetRotation(rotation);
    SetDepth(depth);
  }

  formerParent->NotifyChildrenChanged();
  parent->NotifyChildrenChanged();
  // Goes by index, as a hook may attach a component and so move the list's storage.
  for (size_t index = 0; index < components.size(); ++index) components[index]->Call(&Component::OnParentChanged);
  // A node switched on turns inactive under a hidden parent and active again under an active one.
  RefreshActivity();
}

int Node::SiblingIndex() const {
  if (!parent) return 0;
  int index = 0;
  while (index < parent->ChildCount() && parent->children[index].get() != this) ++index;
  return index;
}

void Node::SetSiblingIndex(int index) {
  index = std::clamp(index, 0, parent->ChildCount() - 1);
  if (index == SiblingIndex()) return;
  // Taken out first, so index is the final place: moving a in [a, b, c] to 2 leaves [b, c] and
  // inserts a after c.
  std::unique_ptr<Node> self = TakeFromParent();
  parent->children.insert(parent->children.begin() + index, std::move(self));
  parent->NotifyChildrenChanged();
}

void Node::SetAsLastSibling() { SetSiblingIndex(parent->ChildCount() - 1); }

bool Node::IsInside(const Node& ancestor) const { return this == &ancestor || (parent && parent->IsInside(ancestor)); }

Node* Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  std::vector<const Node*> queue;
  queue.push_back(this);
  // The queue grows while it is read, so nearer levels are searched before deeper ones.
  for (size_t next = 0; next < queue.size(); ++next) {
    for (const auto& child : queue[next]->children) {
      queue.push_back(child.get());
      if (child->name != path.substr(0, slash)) continue;
      // A match without the rest of the path below it does not end the search: for "a/b", the next
      // a is tried.
      if (Node* found = slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1)))
        return found;
    }
  }
  return nullptr;
}

void Node::ShowAt(Vec2 position) {
  SetPosition(position);
  Show();
}

void Node::SetPosition(Vec2 position) { SetLocalPosition(parent->ToLocal(position)); }

// A mirrored parent turns its children the other way round.
float Node::Rotation() const {
  if (!parent) return localRotation;
  return parent->Rotation() + (parent->WorldTransform().Determinant() < 0 ? -localRotation : localRotation);
}

void Node::SetRotation(float degrees) {
  // Undoes the sum in Rotation: for 50 degrees under a mirrored parent at 30, turn is 20 and the
  // local rotation -20.
  const float turn = degrees - parent->Rotation();
  SetLocalRotation(parent->WorldTransform().Determinant() < 0 ? -turn : turn);
}

void Node::SetLocalPosition(Vec2 position) {
  if (std::exchange(localPosition, position) != position) MarkTransformStale();
}

void Node::SetLocalRotation(float degrees) {
  if (std::exchange(localRotation, degrees) != degrees) MarkTransformStale();
}

void Node::SetLocalScale(Vec2 scale) {
  if (std::exchange(localScale, scale) != scale) MarkTransformStale();
}

Vec2 Node::WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }

float Node::Depth() const { return parent ? parent->Depth() + localDepth : localDepth; }

void Node::SetDepth(float depth) { localDepth = depth - parent->Depth(); }

void Node::MarkTransformStale() {
  if (std::exchange(isTransformStale, true)) return;  // Below a stale node, all are stale.
  for (const auto& child : children) child->MarkTransformStale();
}

void Node::RefreshTransform() const {
  const Transform2D local = Transform2D::FromPose(localPosition, localRotation, localScale);
  // Asking the parent refreshes stale ancestors first, so no fresh node is left below a stale one;
  // MarkTransformStale relies on this when it stops early.
  worldTransform = parent ? parent->WorldTransform() * local : local;
  isTransformStale = false;
  ++transformStamp;
}

}  // namespace qm
