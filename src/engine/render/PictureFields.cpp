/*
 * Instantiates here, once, the JSON reading and writing that the header declares extern.
 */
#include "engine/render/Picture.h"

namespace qm {

template void ReadField(Picture&, const Json&, const FieldReader&);
template Json ToJson(const Picture&);
template void ReadField(std::vector<Picture>&, const Json&, const FieldReader&);
template Json ToJson(const std::vector<Picture>&);

}  // namespace qm
