#include "features/raids/gems/MapGems.h"

namespace qm {

REGISTER(MapGems)

}  // namespace qm
