/*
 * Holds the explicit instantiation that the header's extern declaration relies on.
 */
#include "engine/particles/EffectKind.h"

namespace qm {

template void ListFieldsOf(ParticleLayer&, FieldVisitor&);

}  // namespace qm
