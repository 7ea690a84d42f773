#pragma once

#include <pugixml.hpp>

#include <map>
#include <set>
#include <string>
#include <string_view>

// The ids of an SVG document's elements, and those of them that something in the document refers to.
namespace qm::culling {

class References {
 public:
  /// Of the elements below the root.
  explicit References(const pugi::xml_node& root);
  ~References();
  References(const References&) = delete;
  References& operator=(const References&) = delete;

  /// The one element with that id; none if no element has it, or if more than one has it, as a reference may then
  /// take either.
  pugi::xml_node Target(std::string_view id) const;
  /// True if the node has an id that a link or a `url(#...)` in the document names.
  bool IsReferenced(const pugi::xml_node& node) const;

 private:
  void Index(const pugi::xml_node& node);

  std::map<std::string, pugi::xml_node, std::less<>> byId;
  std::set<std::string, std::less<>> referenced;
  /// Ids that more than one element has.
  std::set<std::string, std::less<>> twice;
};

}  // namespace qm::culling
