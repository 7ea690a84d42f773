/*
 * Builds a live tree of nodes from a template's blueprint in three passes over one list of
 * entries: create everything, bind the fields, then call `OnBind`. The entries stand in
 * depth-first order, and each one's `end` is the index just past its last descendant. The root
 * stays hidden throughout; `Instantiate` then applies the template's own setting, while
 * `InstantiateHidden` leaves showing it to the caller.
 */
#include "engine/scene/Prefab.h"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>

#include "engine/scene/Blueprint.h"
#include "engine/scene/ElementBinder.h"
#include "engine/scene/World.h"

namespace qm {

/// Makes all nodes and components first, so that any field can then refer to any of them.
class PrefabBuilder {
 public:
  PrefabBuilder(const Prefab& prefab, Node* parent) {
    if (!prefab) throw std::logic_error("Instantiated an empty Prefab.");
    const Blueprint& blueprint = Blueprint::Of(prefab.Path());
    try {
      Create(blueprint, parent ? *parent : World::SceneRoot(), 0, 0);
      for (size_t index = 0; index < instance.entries.size(); ++index) Bind(index);
      // Must follow binding, which sets the name from the template, even to an empty one.
      if (Root().Name().empty()) Root().SetName(std::string(prefab.Name()));
      NotifyBound();
    } catch (...) {
      // Creation can fail before the first entry exists, and then there is no root to destroy.
      if (!instance.entries.empty()) Root().DestroyNow();
      throw;
    }
  }

  Node& Root() const { return *instance.entries.front().node; }
  bool IsRootHidden() const { return isRootHidden; }

 private:
  void Create(const Blueprint& blueprint, Node& parent, size_t parentIndex, int level) {
    const size_t index = instance.entries.size();
    Node& node = Node::CreateHidden("", parent);
    const Attribute* name = blueprint.Find("name");
    instance.entries.push_back(
        {&node, &blueprint, name, name ? std::string_view(name->value.AsString()) : "", parentIndex, 0, level});
    for (const Blueprint::Part& part : blueprint.components) {
      std::unique_ptr<Polymorphic> made = part.type->create();
      if (!dynamic_cast<Component*>(made.get())) part.place.Fail(fmt::format("{} is not a component", part.type->name));
      node.Attach(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
    }
    for (const Blueprint& child : blueprint.children) Create(child, node, index, level + 1);
    // Looked up again by index, as the children's entries may have moved the vector's storage. For
    // a root with children A and C, where A holds B, the order is root, A, B, C and the ends are
    // 4, 3, 3, 4.
    instance.entries[index].end = instance.entries.size();
  }

  void Bind(size_t index) {
    Node& node = *instance.entries[index].node;
    const Blueprint& blueprint = *instance.entries[index].blueprint;
    ElementBinder binder(instance, index);
    NodeSettings settings = binder.ReadSettings();
    node.SetName(std::move(settings.name));
    node.SetTag(std::move(settings.tag));
    node.SetLocalPosition(settings.position);
    node.SetLocalScale(settings.scale);
    node.SetLocalRotation(settings.rotation);
    node.SetLocalDepth(settings.depth);
    if (index == 0) {
      // Only remembered, so that the root does not show before the whole tree is bound.
      isRootHidden = settings.hidden;
    } else {
      node.isActiveSelf = !settings.hidden;
    }
    // Pairs components with their parts by position, which relies on `Create` having attached them
    // in the blueprint's order.
    for (size_t part = 0; part < blueprint.components.size(); ++part)
      binder.Bind(*node.Components()[part], blueprint.components[part]);
    // Comes last, when the settings and all components have had their chance to use the
    // attributes.
    binder.FailOnUnused(blueprint.attributes);
  }

  void NotifyBound(size_t index = 0) {
    const Instance::Entry& entry = instance.entries[index];
    // Jumping to `end` visits direct children only; they are notified before their parent, so a
    // component's `OnBind` finds those below it already notified. This stands outside the `try`,
    // so that a child's error is not given the parent's place.
    for (size_t child = index + 1; child < entry.end; child = instance.entries[child].end) NotifyBound(child);
    try {
      for (size_t part = 0; part < entry.blueprint->components.size(); ++part) entry.node->Components()[part]->OnBind();
    } catch (const ContentError& error) {
      if (error.NamesItsPlace()) throw;
      entry.blueprint->place.Fail(error.what());
    }
  }

  Instance instance;
  bool isRootHidden = false;
};

Node& Prefab::Instantiate(NodeArgument parent) const {
  const PrefabBuilder builder(*this, parent.Get());
  builder.Root().SetActive(!builder.IsRootHidden());
  return builder.Root();
}

Node& Prefab::InstantiateHidden(NodeArgument parent) const { return PrefabBuilder(*this, parent.Get()).Root(); }

}  // namespace qm
