#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/Format.h"

namespace qm {

namespace ProtectedConst {

// Drawn anew in every run, and not from the game's seeded source.
std::uint32_t XOR_INT();
std::uint64_t XOR_LONG();

/// The number in a JSON value, also where it is quoted; null if there is none.
Json NumberIn(const Json& json);

}  // namespace ProtectedConst

/// A number that never lies in memory as itself, out of reach of a memory scanner. It is stored as the plain number.
template <class T>
class Protected {
  /// A plain number that converts to `T` without narrowing.
  template <class Plain>
  static constexpr bool IsExact = std::is_arithmetic_v<Plain> && requires(Plain number) { T{number}; };

 public:
  Protected() : Protected(T{0}) {}
  /// Implicitly only from a number that it holds exactly: a fraction never slips into an integer unrounded.
  template <class Plain>
    requires IsExact<Plain>
  Protected(Plain number) : value(std::bit_cast<Bits>(static_cast<T>(number)) ^ Mask()) {}

  /// From another kind of number. Into an integer, halves go to the even neighbour and what does not fit throws.
  template <class Other>
    requires std::is_arithmetic_v<Other> && (!IsExact<Other>)
  explicit Protected(Other number) : Protected(Convert(number)) {}

  operator T() const { return std::bit_cast<T>(value ^ Mask()); }
  std::string ToString() const { return Format("{0}", T(*this)); }

  Json WriteJson() const { return T(*this); }
  /// Whatever is no number of this kind reads as 0.
  void ReadJson(const Json& json, const FieldReader&) {
    const Json number = ProtectedConst::NumberIn(json);
    if constexpr (std::floating_point<T>) {
      *this = Protected(number.IsNumber() ? number.AsNumber() : 0);
    } else {
      *this = Protected(number.IsInteger() && std::in_range<T>(number.AsInteger()) ? number.AsInteger() : 0);
    }
  }

 private:
  using Bits = std::conditional_t<sizeof(T) == sizeof(std::uint32_t), std::uint32_t, std::uint64_t>;

  static Bits Mask() {
    return static_cast<Bits>(std::same_as<Bits, std::uint32_t> ? ProtectedConst::XOR_INT()
                                                               : ProtectedConst::XOR_LONG());
  }

  template <class Other>
  static T Convert(Other number) {
    if constexpr (std::floating_point<T>) {
      return static_cast<T>(number);
    } else if constexpr (std::floating_point<Other>) {
      return Convert(RoundToLong(number));
    } else {
      if (!std::in_range<T>(number)) throw std::out_of_range("The number does not fit a masked integer.");
      return static_cast<T>(number);
    }
  }

  Bits value;
};

using ProtectedInt = Protected<std::int32_t>;
using ProtectedLong = Protected<std::int64_t>;
using ProtectedFloat = Protected<float>;
using ProtectedDouble = Protected<double>;

}  // namespace qm
