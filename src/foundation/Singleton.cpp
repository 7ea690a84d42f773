/*
 * Creates the node that carries a singleton, named by its readable class name without the
 * namespace: `qm::GameController` gives "GameController".
 */
#include "foundation/Singleton.h"

#include <cxxabi.h>

#include <cstdlib>

namespace qm {

Node& CreateSingletonNode(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = demangled ? demangled.get() : type.name();
  // Without a colon, `npos + 1` wraps to 0 and the whole name stays.
  return Node::Create(name.substr(name.rfind(':') + 1));
}

}  // namespace qm
