#pragma once

#include "foundation/enums/HeroIDType.h"

namespace qm {

/// The number is (faction - 1) * 100 + tier * 10 + index.
NAMED_ENUM_VALUES(HeroID, None = 0, Guardman = 1, Kardel = 2, Monk = 10, Kenji = 11, Bella = 12, Lucius = 13, Ordo = 14,
                  SilverHook = 20, Ariel = 21, Dante = 22, Genos = 23, Rudy = 24, Drogo = 25, Quiin = 26, Kris = 100,
                  Hobin = 101, Valerio = 110, Tiny = 111, Cenarius = 112, Dicor = 113, Pepe = 114, Kayn = 120,
                  Shaohao = 121, Yuri = 122, Milenya = 123, Vanni = 124, Ysera = 125, Raine = 126, Bog = 200, Zog = 201,
                  Bull = 210, RaigorBurnhoof = 211, Gnaw = 212, Pobby = 213, Piggy = 214, Leonidas = 220, Anubis = 221,
                  Lizard = 222, Sox = 223, Ember = 224, Wolfsbane = 225, Ahamkara = 226, Nemesis = 320, Pain = 321,
                  YotoHime = 322, Nephara = 323, Knull = 324, Nemu = 400, Marek = 401, Nikita = 420, Damian = 421,
                  Selena = 422, Aurora = 423, Inarius = 424);

}  // namespace qm
