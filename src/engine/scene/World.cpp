/*
 * Sets up and tears down the single world, and holds the register through which its systems are
 * found. A system's class keeps one index for the whole program, while each world fills its own
 * table at that index. Teardown goes from nodes to systems and gives up the current world last,
 * because hooks and destructors may still ask for it.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Random.h"

namespace qm {
namespace {

constexpr float kShortestFixedStep = 0.0001f;

}  // namespace

World* World::current = nullptr;

Time::State Time::state;

// The fixed-step loop subtracts this length until too little time is owed, so a length of zero
// would never let it end.
void Time::SetFixedDelta(float seconds) { state.fixedDelta = std::max(seconds, kShortestFixedStep); }

World::World(uint64_t seed)
    : sceneRoot(Node::MakeRoot("scene", true)),
      persistentRoot(Node::MakeRoot("persistent", true)),
      hiddenRoot(Node::MakeRoot("hidden", false)) {
  if (current) throw std::logic_error("There is a world already.");
  current = this;
  Time::state = {};
  Random::Seed(seed);
}

World::~World() {
  for (std::vector<System*>& list : systemsOfPhase) list.clear();
  // A destroy hook may create nodes, such as a manager that is made on first use.
  while (sceneRoot->ChildCount() + persistentRoot->ChildCount() + hiddenRoot->ChildCount() > 0) {
    for (Node* root : {sceneRoot.get(), persistentRoot.get(), hiddenRoot.get()}) Empty(*root);
  }
  while (!systems.empty()) {
    // Out of the table before it is destroyed, so a lookup meanwhile finds null instead of a dying
    // system. A system made by such a lookup is appended and destroyed by this same loop.
    const std::unique_ptr<System> last = std::move(systems.back());
    systems.pop_back();
    for (System*& system : systemsByIndex) {
      if (system == last.get()) system = nullptr;
    }
  }
  current = nullptr;
}

void World::ThrowNoWorld() { throw std::logic_error("There is no world."); }

size_t World::NextSystemIndex() {
  static size_t next = 0;
  return next++;
}

System& World::AddSystem(size_t index, System* made, bool runs) {
  std::unique_ptr<System> system(made);
  // Indices can arrive in any order: with two entries and index 5, the table grows to six and the
  // gap holds null.
  systemsByIndex.resize(std::max(systemsByIndex.size(), index + 1));
  systemsByIndex[index] = system.get();
  for (int phase = 0; runs && phase < kPhaseCount; ++phase) {
    if (system->RunsIn(static_cast<Phase>(phase))) systemsOfPhase[phase].push_back(system.get());
  }
  return *systems.emplace_back(std::move(system));
}

void World::Post(Callback<> action) { Current().posted.push_back(std::move(action)); }
Node& World::SceneRoot() { return *Current().sceneRoot; }
Node& World::PersistentRoot() { return *Current().persistentRoot; }
Node& World::HiddenRoot() { return *Current().hiddenRoot; }
void World::Quit() { Current().isQuitting = true; }

}  // namespace qm
