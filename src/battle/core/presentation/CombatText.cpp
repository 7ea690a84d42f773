#include "battle/core/presentation/CombatText.h"

#include "battle/core/PoolingController.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/text/WorldText.h"
#include "foundation/RunState.h"

namespace qm {
namespace {

/// Texts are given a body's centre, and start clear of its face.
constexpr Vec2 kLift{0, 0.55f};
/// Shares of a text's life.
constexpr float kPopEnd = 0.2f;
constexpr float kFadeStart = 0.7f;

}  // namespace

REGISTER(CombatText)

void CombatText::ShowDamage(Vec2 position, float damage, bool isCrit, bool isPureDamage, bool isTeamA) {
  if (isPureDamage) {
    SetColor(colorPureDamage, colorPureDamageOutline);
  } else if (isTeamA) {
    SetColor(colorHit_A, colorHitOutline_A);
  } else {
    SetColor(isCrit ? colorCrit_B : colorHit_B, colorHitOutline_B);
  }
  const int64_t amount = TruncateToLong(damage);
  Float(isCrit ? Format(FORMAT_ICON_DAMAGE, amount) : std::to_string(amount), position,
        isCrit || isPureDamage ? animHitCrit : animHitNormal);
}

void CombatText::ShowHeal(Vec2 position, float hp) {
  SetColor(colorHeal, colorHealOutline);
  Float(Format(FORMAT_HEAL, TruncateToLong(hp)), position, animHeal);
}

void CombatText::ShowStatus(Vec2 position, std::string content) {
  SetColor(colorStatus, colorStatusOutline);
  Float(std::move(content), position, animStatus);
}

void CombatText::ShowText(Vec2 position, std::string content, Color colorText) {
  SetColor(colorText, Color::Black());
  Float(std::move(content), position, animStatus);
}

void CombatText::SetColor(Color colorText, Color colorOutline) {
  textMesh->color = colorText;
  textMesh->outlineColor = colorOutline;
}

void CombatText::Float(std::string content, Vec2 position, const CombatTextMotion& newMotion) {
  static const PerRun<RandomSource> scatter;
  textMesh->text = std::move(content);
  motion = newMotion;
  const Vec2 stray = scatter->InsideUnitCircle() * motion.scatter;
  origin = position + kLift + stray * 0.5f;
  travel = Vec2(0, motion.rise) + stray * 0.5f;
  age = 0;
  Pose();
  Show();
}

void CombatText::OnFrame() {
  age += Time::Delta();
  if (age >= motion.seconds) return Deactive();
  Pose();
}

void CombatText::Pose() {
  const float progress = age / motion.seconds;
  const float remaining = 1 - progress;
  GetNode().SetLocalPosition(origin + travel * (1 - remaining * remaining));
  textMesh->size = motion.size * Lerp(motion.pop, 1.f, Clamp01(progress / kPopEnd));
  textMesh->color.a = Clamp01(remaining / (1 - kFadeStart));
}

void CombatText::Deactive() {
  if (!IsActiveSelf()) return;  // Hidden means pooled, and one stored twice would be handed out twice.
  Hide();
  PoolingController::Instance().poolTextDamage.Store(this);
}

void CombatText::OnSceneLoaded() { Deactive(); }

}  // namespace qm
