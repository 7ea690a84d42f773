#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <type_traits>
#include <vector>

// Short forms for the list work that the rules do all the time. A `key` or `matches` may also be a member pointer.
namespace qm {

template <class List>
int Count(const List& list) {
  return static_cast<int>(std::size(list));
}

template <class List>
bool HasIndex(const List& list, int index) {
  return index >= 0 && index < Count(list);
}

/// -1 when absent.
template <class List, class Item>
int IndexOf(const List& list, const Item& wanted) {
  int index = 0;
  for (const auto& item : list) {
    if (item == wanted) return index;
    ++index;
  }
  return -1;
}

template <class List, class Item>
bool Contains(const List& list, const Item& wanted) {
  return IndexOf(list, wanted) >= 0;
}

/// Points into the list; null when nothing matches.
template <class List, class Predicate>
auto FindIf(List& list, Predicate matches) -> decltype(&*std::begin(list)) {
  for (auto& item : list) {
    if (std::invoke(matches, item)) return &item;
  }
  return nullptr;
}

template <class List, class Predicate>
auto FindLastIf(List& list, Predicate matches) -> decltype(&*std::begin(list)) {
  for (auto item = std::rbegin(list); item != std::rend(list); ++item) {
    if (std::invoke(matches, *item)) return &*item;
  }
  return nullptr;
}

/// The first item whose `key` is `wanted`.
template <class List, class Key, class Value>
auto FindBy(List& list, Key key, const Value& wanted) {
  return FindIf(list, [&](const auto& item) { return std::invoke(key, item) == wanted; });
}

/// Points into the list; null for an index outside it.
template <class List>
auto ItemAt(List& list, int index) {
  return HasIndex(list, index) ? &list[index] : nullptr;
}

/// False if the list has the item already.
template <class Item>
bool AddUnique(std::vector<Item>& list, const Item& item) {
  if (Contains(list, item)) return false;
  list.push_back(item);
  return true;
}

template <class List, class Predicate>
bool AnyOf(const List& list, Predicate matches) {
  return FindIf(list, matches) != nullptr;
}

template <class List, class Predicate>
int CountIf(const List& list, Predicate matches) {
  int count = 0;
  for (const auto& item : list) count += std::invoke(matches, item) ? 1 : 0;
  return count;
}

template <class List, class Predicate>
bool AllOf(const List& list, Predicate matches) {
  return CountIf(list, matches) == Count(list);
}

template <class List, class Predicate>
auto Filtered(const List& list, Predicate matches) {
  std::vector<std::remove_cvref_t<decltype(*std::begin(list))>> kept;
  // Room for every item at once, rather than a list that grows as items are kept.
  if constexpr (requires { std::size(list); }) kept.reserve(std::size(list));
  for (const auto& item : list) {
    if (std::invoke(matches, item)) kept.push_back(item);
  }
  return kept;
}

template <class List, class Function>
auto Mapped(const List& list, Function convert) {
  std::vector<std::remove_cvref_t<decltype(std::invoke(convert, *std::begin(list)))>> results;
  for (const auto& item : list) results.push_back(std::invoke(convert, item));
  return results;
}

template <class List, class Key>
auto SumOf(const List& list, Key key) {
  std::remove_cvref_t<decltype(std::invoke(key, *std::begin(list)))> sum{};
  for (const auto& item : list) sum += std::invoke(key, item);
  return sum;
}

template <class Item, class List>
void Append(std::vector<Item>& list, const List& more) {
  list.insert(list.end(), std::begin(more), std::end(more));
}

/// The places of `count` items in the order that `before`, given two places, puts them; those that it leaves equal keep
/// their own order. The sort itself is compiled once, not for each kind of list and key.
std::vector<std::size_t> StableOrder(std::size_t count, const std::function<bool(std::size_t, std::size_t)>& before);

/// Each item's key is worked out once, however dear, and the items are then put in the order of their keys.
template <class List, class Key, class Before>
void SortByKeys(List& list, Key& key, Before before) {
  std::vector<std::remove_cvref_t<decltype(std::invoke(key, *std::begin(list)))>> keys;
  keys.reserve(std::size(list));
  for (const auto& item : list) keys.push_back(std::invoke(key, item));
  const std::vector<std::size_t> order =
      StableOrder(keys.size(), [&](std::size_t a, std::size_t b) { return before(keys[a], keys[b]); });
  List sorted;
  sorted.reserve(order.size());
  for (const std::size_t index : order) sorted.push_back(std::move(list[index]));
  list = std::move(sorted);
}

/// Stable: items with equal keys keep their order. A tuple as key sorts by several things.
template <class List, class Key>
void SortBy(List& list, Key key) {
  SortByKeys(list, key, [](const auto& a, const auto& b) { return a < b; });
}

template <class List, class Key>
void SortByDescending(List& list, Key key) {
  SortByKeys(list, key, [](const auto& a, const auto& b) { return b < a; });
}

}  // namespace qm
