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
  /// Whether an answer's owner still lives: a notice of the whole game rather than of the scene that showed it.
  bool HasLivingAnswer() const;

 private:
  void Answer(Callback<> callback);

  Notice shown;
  Ref<Text> txTitle, textContent, textYes, textNo;
  Ref<ScrollView> scrollContent;
  Ref<Button> btnYes, btnNo, btClose;
  FIELDS(txTitle, textContent, textYes, textNo, scrollContent, btnYes, btnNo, btClose)
};

}  // namespace qm
