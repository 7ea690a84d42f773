#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/scene/Prefab.h"
#include "foundation/Singleton.h"

namespace qm {

class BaseFx;
class CombatText;

NAMED_ENUM(TextDamageStatus, Miss, Block, Immune);

/// Spawns pooled effects and floating texts, and holds the effects that all units share. It outlives scenes.
class FxController final : public Singleton<FxController> {
 public:
  /// Made from its template on first use.
  static FxController& Instance();

  /// Null without a template, or while too many of that effect are showing.
  BaseFx* SpawnFx(const Prefab& fxPrefab, Vec2 position, float scale = 1);
  BaseFx* ShowFxDie(Vec2 position, float scale = 1);
  /// Opens a portal and calls back when the enemy should step out of it.
  void ShowFxSpawnEnemy(Vec2 position, Callback<> callback, float scale = 1);

  /// `isTeamA` is the side of the unit that was hurt.
  void ShowDamage(Vec2 position, float damage, bool isCrit, bool isPureDamage, bool isTeamA);
  void ShowHeal(Vec2 position, float hp);
  void ShowStatus(TextDamageStatus type, Vec2 position);
  void ShowText(Vec2 position, std::string_view msg, Color colorText);
  CombatText& GetText();

  Prefab prefabTextDamage;
  Prefab fxBloodDie, fxSpawnUnit, fxExplodeBig, fxExplodeSmall, fxTheDeath, fxHeal;
  Prefab fxShieldAngelProtection, fxShieldDante, fxShieldSelena;
  Prefab fxBuffAttack, fxBuffAttackSpeed, fxBuffCrit, fxBuffDefense;
  Prefab fxStun, fxParalyze, fxRooted, fxCharm, fxSilent, fxDisarm, fxHex, fxFear;
  FIELDS(prefabTextDamage, fxBloodDie, fxSpawnUnit, fxExplodeBig, fxExplodeSmall, fxTheDeath, fxHeal,
         fxShieldAngelProtection, fxShieldDante, fxShieldSelena, fxBuffAttack, fxBuffAttackSpeed, fxBuffCrit,
         fxBuffDefense, fxStun, fxParalyze, fxRooted, fxCharm, fxSilent, fxDisarm, fxHex, fxFear)

 protected:
  void OnCreate() override;
  void OnSceneLoaded() override;

 private:
  int GetFxId(const Prefab& fxPrefab);
  static bool ShowsTexts();

  std::map<std::string, int, std::less<>> fxIdByNames;
  int idFx = 0;
};

}  // namespace qm
