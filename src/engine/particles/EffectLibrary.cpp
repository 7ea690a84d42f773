/*
 * Reads the XML files listed under "Effects" into one list of effect kinds on first use, and finds
 * kinds in it by name. A kind's own fields come from its element; its flags and its length in
 * seconds are then gathered from its layers, one at a time. The list is const from then on, so
 * references and pointers into it stay good.
 */
#include "engine/particles/EffectKind.h"

#include <algorithm>

#include "engine/core/Assets.h"
#include "engine/core/Lists.h"
#include "engine/core/Xml.h"
#include "engine/particles/ParticlePainter.h"

namespace qm {
namespace {

void AddLayer(EffectKind& kind, const XmlElement& element) {
  element.RequireTag("emit");
  const ParticleLayer& layer = kind.layers.emplace_back(element.Read<ParticleLayer>());
  if (layer.shape.empty() || layer.life.low <= 0) element.Fail("particles need a shape and a life above 0");
  kind.isContinuous |= layer.lasting || layer.rate > 0;
  kind.touchesGround |= layer.plane == ParticlePlane::Ground;
  kind.leavesParticlesBehind |= layer.world;
  // A burst with a delay of 0.2, births over 0.3 and lives of up to 0.5 needs 1 second. A lasting
  // layer has no end of its own, so it counts only its fade after the stop.
  const float seconds = layer.lasting ? kLastingFadeSeconds : layer.delay + layer.over + layer.life.high;
  kind.seconds = std::max(kind.seconds, seconds);
}

std::vector<EffectKind> ReadLibrary() {
  std::vector<EffectKind> kinds;
  for (const std::string& path : Assets::List("Effects", ".xml")) {
    for (const XmlElement& element : XmlElement::Load(path).children) {
      element.RequireTag("kind");
      auto kind = element.Read<EffectKind>();
      if (AnyOf(kinds, [&](const EffectKind& other) { return other.name == kind.name; })) {
        element.Fail("there already is an effect \"" + kind.name + "\"");
      }
      for (const XmlElement& layer : element.children) AddLayer(kind, layer);
      kinds.push_back(std::move(kind));
    }
  }
  return kinds;
}

}  // namespace

const std::vector<EffectKind>& EffectKind::All() {
  static const std::vector<EffectKind> kLibrary = ReadLibrary();
  return kLibrary;
}

const EffectKind& EffectKind::Named(std::string_view name) {
  const EffectKind* kind = FindIf(All(), [name](const EffectKind& each) { return each.name == name; });
  if (!kind) throw ContentError("unknown effect \"" + std::string(name) + "\"");
  return *kind;
}

}  // namespace qm
