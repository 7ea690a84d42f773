#include "engine/core/Fields.h"

// The field types that most lists hold, read and written by code compiled once rather than in every file that lists
// them.

namespace qm {

template void ReadField(std::string&, const Json&, const FieldReader&);
template Json ToJson(const std::string&);
template void ReadField(float&, const Json&, const FieldReader&);
template Json ToJson(const float&);
template void ReadField(int&, const Json&, const FieldReader&);
template Json ToJson(const int&);
template void ReadField(bool&, const Json&, const FieldReader&);
template Json ToJson(const bool&);
template void ReadField(Vec2&, const Json&, const FieldReader&);
template Json ToJson(const Vec2&);
template void ReadField(std::optional<float>&, const Json&, const FieldReader&);
template Json ToJson(const std::optional<float>&);
template void ReadField(std::optional<Vec2>&, const Json&, const FieldReader&);
template Json ToJson(const std::optional<Vec2>&);
template void ReadField(std::vector<std::string>&, const Json&, const FieldReader&);
template Json ToJson(const std::vector<std::string>&);

}  // namespace qm
