#pragma once

#include <string>
#include <string_view>

namespace qm {

/// A text held once for the whole program, in a store that only grows: a copy is a pointer, and equal texts share their
/// bytes. For texts that are written once and repeated by the thousand, such as the names and values of templates'
/// attributes, which every element and every copy of a used template carries.
class InternedText {
 public:
  /// The empty text.
  InternedText() = default;
  explicit InternedText(std::string_view text);

  /// Lives as long as the program.
  const std::string& Text() const { return held ? *held : Empty(); }
  std::string_view View() const { return Text(); }
  operator std::string_view() const { return View(); }
  size_t size() const { return Text().size(); }
  bool empty() const { return Text().empty(); }

  /// Equal texts are held in one place.
  friend bool operator==(InternedText one, InternedText other) { return one.held == other.held; }
  friend bool operator==(InternedText one, std::string_view other) { return one.View() == other; }

 private:
  static const std::string& Empty();

  const std::string* held = nullptr;
};

}  // namespace qm
