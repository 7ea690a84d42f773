#pragma once

#include "data/heroes/UserHero.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class ListView;

/// The heroes who may go into the maze, lent ones first, with their maze hp and energy.
class PopupMazeHeroList final : public BaseUI {
 public:
  void OnShow() override;

 private:
  UserHeroList heroes;
  Ref<ListView> scroller;
  FIELDS(scroller)
};

}  // namespace qm
