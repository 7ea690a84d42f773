/*
 * Runs a class's own field listing on one object and turns the addresses it reports into offsets,
 * which a cache kept per thread then serves for later objects of that class.
 */
#include "engine/scene/FieldPlaces.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/scene/ElementBinder.h"

namespace qm {
namespace {

class FieldPlaceLister final : public FieldVisitor {
 public:
  explicit FieldPlaceLister(Polymorphic& record) : start(FieldsStart(record)) {}

  void Visit(std::string_view name, Field field) override {
    const std::ptrdiff_t offset = static_cast<char*>(field.address) - start;
    liesOutside |= offset < 0 || offset >= kMostOffset;
    places.push_back({name, offset, field.codec, NameFilter::Bit(name), field.codec->binding != Codec::Binding::None});
  }

  /// Far more than any component takes.
  static constexpr std::ptrdiff_t kMostOffset = std::ptrdiff_t{1} << 20;

  char* start;
  std::vector<FieldPlace> places;
  bool liesOutside = false;
};

}  // namespace

const std::vector<FieldPlace>& FieldPlacesOf(const ClassInfo& type, Polymorphic& record) {
  // Growth of the map does not move its values, so references returned earlier stay valid.
  thread_local std::unordered_map<const std::type_info*, std::vector<FieldPlace>> known;
  const auto [found, isNew] = known.try_emplace(type.type);
  if (isNew) {
    FieldPlaceLister lister(record);
    type.listFields(record, lister);
    // If this is skipped, the empty list stays cached as the answer, and later calls do not list
    // the class again.
    if (!lister.liesOutside) found->second = std::move(lister.places);
  }
  return found->second;
}

}  // namespace qm
