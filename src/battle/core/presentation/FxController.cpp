/*
 * Hands out effects and floating texts, reusing a pooled one where there is a spare and making one
 * from a prefab otherwise. An effect's prefab path is turned into a number that picks its pool,
 * and a cap on active instances can refuse the spawn. Texts share one pool and are skipped in
 * lobby modes. Going back to the pool is left to the effects and texts, in their Deactive.
 */
#include "battle/core/presentation/FxController.h"

#include "battle/core/PoolingController.h"
#include "battle/core/presentation/BaseFx.h"
#include "battle/core/presentation/CombatText.h"
#include "foundation/DebugCustom.h"
#include "foundation/DynamicValue.h"
#include "foundation/enums/GameModeType.h"
#include "foundation/localize/Localize.h"

namespace qm {
namespace {

constexpr int kMostInstancesOfOneEffect = 21;
/// A portal lets its enemy out this long before it closes.
constexpr float kPortalLingerSeconds = 1;

}  // namespace

REGISTER(FxController)

FxController& FxController::Instance() {
  if (!Exists()) Prefab("Prefabs/Battle/FxController").Instantiate();
  return Singleton::Instance();
}

void FxController::OnCreate() { GetNode().KeepAcrossScenes(); }

// This object outlives the scene, so its routines have to be ended here.
void FxController::OnSceneLoaded() { StopAllRoutines(); }

int FxController::GetFxId(const Prefab& fxPrefab) {
  // A known path keeps its number. New ones count up from 1, which leaves 0 to mean an effect
  // without a pool, as BaseFx::OnSceneLoaded tests.
  const auto [entry, isNew] = fxIdByNames.try_emplace(fxPrefab.Path(), idFx + 1);
  if (isNew) ++idFx;
  return entry->second;
}

BaseFx* FxController::SpawnFx(const Prefab& fxPrefab, Vec2 position, float scale) {
  if (!fxPrefab) {
    DebugCustom::Log("[SpawnFx] NotFound");
    return nullptr;
  }
  PoolingController& pools = PoolingController::Instance();
  const int id = GetFxId(fxPrefab);
  if (pools.GetActiveInstances(id) >= kMostInstancesOfOneEffect) return nullptr;

  BaseFx* fx = pools.GetEffectFromPool(id);
  if (!fx) fx = &fxPrefab.InstantiateHidden<BaseFx>(pools.groupFx);
  // Set before the effect plays, since the number must name its pool by the time it is stored.
  fx->idFx = id;
  pools.AddFxInScene(id);
  fx->Active(position, scale);
  return fx;
}

BaseFx* FxController::ShowFxDie(Vec2 position, float scale) { return SpawnFx(fxBloodDie, position, scale); }

void FxController::ShowFxSpawnEnemy(Vec2 position, Callback<> callback, float scale) {
  const BaseFx* portal = SpawnFx(fxSpawnUnit, position, scale);
  // Without a portal the enemy still has to appear, so the callback runs at once.
  if (!portal) return callback();
  // A portal with a lifeTime of 3 calls back after 2 seconds.
  Delay(portal->lifeTime - kPortalLingerSeconds, [callback] { callback(); });
}

/// The lobby's backdrop battle shows its fight without numbers, as it shows it without health bars: behind the lobby's
/// screens they would only pile up.
bool FxController::ShowsTexts() { return !IsLobbyMode(DynamicValue::gameMode); }

void FxController::ShowDamage(Vec2 position, float damage, bool isCrit, bool isPureDamage, bool isTeamA) {
  // Tested before a text is taken: CombatText::Deactive stores only visible texts, so one taken
  // and left hidden would not return.
  if (!ShowsTexts()) return;
  GetText().ShowDamage(position, damage, isCrit, isPureDamage, isTeamA);
}

void FxController::ShowHeal(Vec2 position, float hp) {
  if (ShowsTexts()) GetText().ShowHeal(position, hp);
}

void FxController::ShowStatus(TextDamageStatus type, Vec2 position) {
  if (!ShowsTexts()) return;
  switch (type) {
    case TextDamageStatus::Miss: return GetText().ShowStatus(position, Localize("Miss"));
    case TextDamageStatus::Block: return GetText().ShowStatus(position, Localize("Block"));
    case TextDamageStatus::Immune: return GetText().ShowStatus(position, Localize("Immune"));
  }
}

void FxController::ShowText(Vec2 position, std::string_view msg, Color colorText) {
  if (ShowsTexts()) GetText().ShowText(position, std::string(msg), colorText);
}

CombatText& FxController::GetText() {
  PoolingController& pools = PoolingController::Instance();
  const Ref<CombatText> pooled = pools.poolTextDamage.New();
  // Made hidden, because CombatText::Float shows a text only after placing it.
  return pooled ? *pooled : prefabTextDamage.InstantiateHidden<CombatText>(pools.groupTextDamage);
}

}  // namespace qm
