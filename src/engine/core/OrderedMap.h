/*
 * Keeps key and value pairs in a vector and finds them by walking it from the front. Look-ups of
 * every kind go through the const `Find`, and removal by key goes through `EraseIf`. Pointers,
 * references and iterators into the map point into the vector, so adding or erasing entries can
 * invalidate them.
 */
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace qm {

/// A small map that keeps its entries in the order of insertion, also through JSON.
/// It is a vector underneath: look-ups are linear, and adding or removing an entry moves the others.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;

  OrderedMap() = default;
  // Repeated keys are all kept: look-ups then see the first, while `erase` removes every one.
  OrderedMap(std::initializer_list<value_type> entries) : entries(entries) {}

  // Casting const away is allowed here, since this map itself is not const.
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  const Value* Find(const Key& key) const {
    for (const value_type& entry : entries) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  // Returns a copy and, unlike `operator[]`, adds nothing for an absent key.
  Value GetOr(const Key& key, Value fallback = {}) const {
    const Value* value = Find(key);
    return value ? *value : fallback;
  }

  Value& operator[](const Key& key) {
    Value* value = Find(key);
    // A new key goes to the end with a value-initialized value, such as 0 for an int.
    return value ? *value : entries.emplace_back(key, Value{}).second;
  }
  Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
  const Value& at(const Key& key) const {
    const Value* value = Find(key);
    if (!value) throw std::out_of_range("The map has no such key.");
    return *value;
  }
  bool contains(const Key& key) const { return Find(key) != nullptr; }
  bool erase(const Key& key) {
    return EraseIf([&](const value_type& entry) { return entry.first == key; }) > 0;
  }
  template <class Predicate>
  size_t EraseIf(Predicate matches) {
    return std::erase_if(entries, matches);
  }
  void clear() { entries.clear(); }

  size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }
  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }
  // Order counts: the same entries inserted in another order compare unequal.
  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<value_type> entries;
};

}  // namespace qm
