#pragma once

// What the source file of a hero, a boss or a summon nearly always needs. Headers do not include it.

#include "battle/core/effects/AuraController.h"
#include "battle/core/effects/BuffController.h"
#include "battle/core/effects/CrowdControlController.h"
#include "battle/core/effects/DamageOverTimeController.h"
#include "battle/core/effects/ShieldController.h"
#include "battle/core/map/BaseMap.h"
#include "battle/core/presentation/BaseFx.h"
#include "battle/core/presentation/FxController.h"
#include "battle/core/skills/HitBoxDamage.h"
#include "battle/core/skills/SkillController.h"
#include "battle/core/unit/AnimationController.h"
#include "battle/core/unit/UnitPicks.h"
#include "battle/play/BaseMode.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "foundation/Extensions.h"
