#include "foundation/enums/HeroID.h"

namespace qm {

NAMED_ENUM_TABLE(HeroID);

}  // namespace qm
