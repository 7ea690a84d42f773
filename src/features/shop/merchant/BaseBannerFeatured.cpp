#include "features/shop/merchant/BaseBannerFeatured.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace qm {

REGISTER(BaseBannerFeatured)

void BaseBannerFeatured::Initialize() {
  if (initialized) return;
  CheckActive();
  initialized = true;
}

void BaseBannerFeatured::OnCreate() { Get<Button>()->OnClick(this, &BaseBannerFeatured::OnClick); }

}  // namespace qm
