/*
 * Draws the random masks that `Protected` applies with XOR, and reads numbers that may arrive
 * quoted.
 */
#include "data/Protected.h"

#include <random>

namespace qm::ProtectedConst {
namespace {

template <class Bits>
Bits DrawMask() {
  // The range starts at 1 because XOR with a mask of 0 would leave the number as it is.
  std::random_device device;
  return std::uniform_int_distribution<Bits>(1)(device);
}

}  // namespace

std::uint32_t XOR_INT() {
  // Drawn on the first call and then kept: a value masked with one mask can't be read back with
  // another.
  static const auto mask = DrawMask<std::uint32_t>();
  return mask;
}

std::uint64_t XOR_LONG() {
  static const auto mask = DrawMask<std::uint64_t>();
  return mask;
}

Json NumberIn(const Json& json) {
  const Json unquoted = json.IsString() ? Json::TryParse(json.AsString()).value_or(Json()) : json;
  return unquoted.IsNumber() ? unquoted : Json();
}

}  // namespace qm::ProtectedConst
