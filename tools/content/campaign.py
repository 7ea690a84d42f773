#!/usr/bin/env python3
"""Writes the campaign's stages from the hand-written maps in assets/Scriptable Objects/Campaign/Maps.

A map's authoring parameters are the values of its last stage; its stages climb there from the end of the map before.
"""

import random
from dataclasses import dataclass

import tables

CAMPAIGN = "Scriptable Objects/Campaign"

# Where the first map starts from.
START = {"enemyLevelMax": 1, "enemyInWaveMax": 3, "expAccMax": 1, "goldMax": 60, "expHeroMax": 15, "dust": 8}

BOSS_EVERY = 5
SECONDS_BETWEEN_WAVES = 18
FIRST_ELITE_STAGE = 108
SPAWN_AREAS = ("Random", "Top", "TopRight", "Right", "BottomRight", "Bottom", "BottomLeft", "Left", "TopLeft")

# A first win pays this many minutes of the stage's idle income; a boss pays double.
WIN_MINUTES = {"gold": 15, "expHero": 30, "expAccount": 40}
WIN_GEMS = 20
FIRST_MANA_SHARD_MAP = 3


def item(kind, quantity):
    return {"type": kind, "quantity": quantity}


def hero(hero_id, rarity):
    return {"type": "HERO", "quantity": 1, "hero": {"id": hero_id, "rarity": rarity}}


def gear(slot, rarity):
    return {"type": "GEAR", "quantity": 1, "gear": {"randomSlotType": slot, "randomRarity": rarity}}


# The tutorials count on a second hero from 1-1, the means to level up from 1-2, a scroll by the end of the first map
# and 60 elite soulstones from 2-20: keep these when tuning, or the new-player journeys and the tutorial tests fail.
SCRIPTED_REWARDS = {
    101: [hero("Kardel", "Common")],
    102: [item("GOLD", 2000), item("EXP_HERO", 1000)],
    104: [hero("Nemu", "Common")],
    107: [item("DUST", 30)],
    110: [hero("Cenarius", "Rare")],
    115: [item("HERO_SOULSTONE_RARE", 60)],
    120: [item("SCROLL_SUMMON_NORMAL", 1)],
    220: [item("HERO_SOULSTONE_ELITE", 60), item("SCROLL_SUMMON_NORMAL", 10)],
}
GEAR_SLOTS = ("Weapon", "Head", "Body", "Boots", "Necklace", "Ring")
GEAR_RARITY_BY_MAP = ("Common", "Common", "Rare", "Rare", "Rare", "Elite", "Elite", "Elite", "Legendary", "Legendary")


@dataclass
class Stage:
    map: dict
    previous_map: dict
    number: int

    @property
    def map_number(self):
        return self.map["mapIndex"] + 1

    @property
    def id(self):
        return 100 * self.map_number + self.number

    @property
    def progress(self):
        return (self.number - 1) / (self.map["numberStages"] - 1)

    @property
    def is_last(self):
        return self.number == self.map["numberStages"]

    @property
    def has_boss(self):
        return self.is_last or self.number % BOSS_EVERY == 0

    def climb(self, parameter):
        progress = self.number / self.map["numberStages"]
        return round(tables.lerp(self.previous_map[parameter], self.map[parameter], progress))

    @property
    def enemies(self):
        """A map shows two kinds of enemy at first and one more every other stage."""
        return self.map["enemyIDs"][:2 + (self.number - 1) // 2]


def make_wave(stage, index, is_last, dice):
    size = max(3, stage.climb("enemyInWaveMax") - (0 if is_last else dice.randint(0, 2)))
    kinds = dice.sample(stage.enemies, min(len(stage.enemies), 2 if size < 7 else 3))
    groups = [{"id": kind, "quantity": (size + place) // len(kinds)} for place, kind in enumerate(kinds)]
    if stage.id >= FIRST_ELITE_STAGE and (is_last or index % 3 == 2):
        groups[0]["elites"] = 1 + stage.map_number // 6
    return {"time": index * SECONDS_BETWEEN_WAVES, "level": stage.climb("enemyLevelMax"),
            "spawnArea": dice.choice(SPAWN_AREAS), "groups": groups}


def make_waves(stage):
    dice = random.Random(stage.id)
    count = round(tables.lerp(stage.map["waveMin"], stage.map["waveMax"], stage.progress))
    if stage.has_boss:
        count = max(2, count - 2)  # The boss shares the clock with the waves.
    return [make_wave(stage, index, index == count - 1, dice) for index in range(count)]


def make_boss(stage):
    bosses = stage.map["bossIDs"]
    boss = bosses[-1] if stage.is_last else bosses[(stage.number // BOSS_EVERY - 1) % len(bosses)]
    return {"idBoss": boss, "levelBoss": stage.climb("enemyLevelMax"), "minions": stage.enemies[:2]}


def make_extra_rewards(stage):
    if stage.id in SCRIPTED_REWARDS:
        return SCRIPTED_REWARDS[stage.id]
    if stage.is_last:
        return [item("SCROLL_SUMMON_NORMAL", 5), item("HERO_SOULSTONE_ELITE", 20)]
    if stage.has_boss:
        return [item("HERO_SOULSTONE_RARE", 30), item("DUST", 3 * stage.climb("dust"))]
    if stage.number % BOSS_EVERY == 3 and stage.id > 103:
        slot = GEAR_SLOTS[(stage.map_number * 4 + stage.number // BOSS_EVERY + 1) % len(GEAR_SLOTS)]
        return [gear(slot, GEAR_RARITY_BY_MAP[stage.map["mapIndex"]])]
    return []


def make_stage(stage):
    income = {"gold": stage.climb("goldMax"), "expHero": stage.climb("expHeroMax"),
              "expAccount": stage.climb("expAccMax")}
    bonus = 2 if stage.has_boss else 1
    return {
        "id": stage.id,
        "gems": WIN_GEMS * bonus,
        **{name: tables.tidy(rate * WIN_MINUTES[name] * bonus) for name, rate in income.items()},
        "completeRewards": make_extra_rewards(stage),
        **{f"{name}PerMinute": rate for name, rate in income.items()},
        "dustPerHour": stage.climb("dust"),
        "manaShardPerHour": stage.map_number if stage.map_number >= FIRST_MANA_SHARD_MAP else 0,
        "enemyWaves": make_waves(stage),
        **(make_boss(stage) if stage.has_boss else {}),
    }


def main():
    previous = START
    for number in range(1, len(list((tables.ASSETS / CAMPAIGN / "Maps").glob("*.json"))) + 1):
        current = tables.read(f"{CAMPAIGN}/Maps/Map-{number}")
        stages = [Stage(current, previous, index + 1) for index in range(current["numberStages"])]
        tables.write(f"{CAMPAIGN}/Stages/Map-{number}", [make_stage(stage) for stage in stages])
        previous = current


if __name__ == "__main__":
    main()
