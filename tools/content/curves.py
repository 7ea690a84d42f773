#!/usr/bin/env python3
"""Writes the level curves under assets/Json: account levels, hero level costs and hero growth."""

from itertools import accumulate

import tables

MAX_ACCOUNT_LEVEL = 100
MAX_HERO_LEVEL = 320

# Each curve is a polynomial in the level, lowest power first.
ACCOUNT_EXP_TO_NEXT = (30, 30, 3)
HERO_GOLD_TO_NEXT = (100, 40, 3, 0.012)
HERO_EXP_TO_NEXT = (40, 6, 4, 0.02)
# Counted in the hero's flat stat, of which a level-1 hero has 28.
HERO_GROWTH = (0, 5.5, 0, 0.00065)
FLAT_RATES = {"hp": 30, "attack": 2.5, "def": 0.5}

# Dust is due only when leaving these levels, after each of which a hero's stats jump.
BREAKTHROUGH_DUST = {10: 10, 20: 100, 40: 250, 60: 500, 80: 1200, 100: 3000, 120: 5000, 140: 8000, 160: 12000,
                     180: 18000, 200: 25000, 220: 32000, 240: 40000, 260: 50000, 280: 60000, 300: 75000}


def evaluate(curve, level):
    return sum(factor * level**power for power, factor in enumerate(curve))


def steps(curve, max_level):
    return [tables.tidy(evaluate(curve, level)) for level in range(1, max_level)]


def main():
    thresholds = accumulate(steps(ACCOUNT_EXP_TO_NEXT, MAX_ACCOUNT_LEVEL), initial=0)
    tables.write("Json/static_account_level_data", {"expLevels": list(thresholds)})
    tables.write("Json/static_hero_level_up_cost_data", {
        "gold": steps(HERO_GOLD_TO_NEXT, MAX_HERO_LEVEL),
        "exp": steps(HERO_EXP_TO_NEXT, MAX_HERO_LEVEL),
        "dust": [BREAKTHROUGH_DUST.get(level, 0) for level in range(1, MAX_HERO_LEVEL)],
    })
    tables.write("Json/static_crystal_stats", {
        stat: [round(rate * evaluate(HERO_GROWTH, gained), 1) for gained in range(MAX_HERO_LEVEL)]
        for stat, rate in FLAT_RATES.items()
    })


if __name__ == "__main__":
    main()
