/*
 * Keeps the table of generations by which a `Lifetime` knows whether its object still exists.
 * `Begin` hands out a slot with its current generation, and `End` raises that generation, so every
 * copy of the old `Lifetime` stops matching, then frees the slot for reuse.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/Strings.h"

namespace qm {
namespace {

constexpr uint32_t kNeverAlive = 1;

struct Slots {
  std::vector<uint32_t> generations = {kNeverAlive};
  std::vector<uint32_t> free;
};

Slots& GetSlots() {
  // Objects with static storage still end their lifetimes while the program exits.
  [[clang::no_destroy]] static Slots slots;
  return slots;
}

}  // namespace

// Valid before any slot exists: a default `Lifetime` has generation 0, which differs from the 1 in
// slot 0.
constinit const uint32_t* Lifetime::generations = &kNeverAlive;

Lifetime Lifetime::Begin() {
  Slots& slots = GetSlots();
  if (slots.free.empty()) {
    slots.free.push_back(static_cast<uint32_t>(slots.generations.size()));
    slots.generations.push_back(0);
    // Growing the vector may move its storage, so the pointer that `IsAlive` reads is fetched
    // again.
    generations = slots.generations.data();
  }
  Lifetime lifetime;
  lifetime.slot = slots.free.back();
  lifetime.generation = generations[lifetime.slot];
  slots.free.pop_back();
  return lifetime;
}

void Lifetime::End() const {
  // An object may expire before its destructor expires it again; the slot must be freed once only.
  if (!IsAlive()) return;
  ++GetSlots().generations[slot];
  GetSlots().free.push_back(slot);
}

std::string NameOfType(const std::type_info& type) {
  // The demangled name is allocated with malloc, and null on failure, when the raw name serves.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
  return ReplaceAll(ReplaceAll(name ? name.get() : type.name(), "qm::", ""), "(anonymous namespace)::", "");
}

void ThrowEmptyReference(const std::type_info& refType) {
  throw std::logic_error("Followed an empty " + NameOfType(refType) + ".");
}

Owner Owner::Forever() {
  [[clang::no_destroy]] static const Object forever;
  return &forever;
}

}  // namespace qm
