#pragma once

#include "foundation/ui/BaseUI.h"
#include "foundation/ui/UITypes.h"

namespace qm {

class Button;
class ScrollView;
class Text;

/// A message with one, two or three buttons; see `UIManager::ShowNotice`.
class PopupNotice final : public BaseUI {
 public:
  /// The texts are shown as they are.
  void Show(Notice notice);
  void Close() override;
  void OnCreate() override;
  /// Whether it was shown with answers whose owners are all gone: a question of a scene that has ended. A notice
  /// without answers, such as the one of a damaged save, tells of the whole game and is not orphaned.
  bool IsOrphaned() const;
  void OnClickBtnYes();
  void OnClickBtnNo();
  void OnClickBtnClose();

 private:
  void Answer(Callback<> callback);

  Notice shown;
  Ref<Text> txTitle, textContent, textYes, textNo;
  Ref<ScrollView> scrollContent;
  Ref<Button> btnYes, btnNo, btClose;
  FIELDS(txTitle, textContent, textYes, textNo, scrollContent, btnYes, btnNo, btClose)
};

}  // namespace qm
