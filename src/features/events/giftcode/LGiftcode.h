#pragma once

#include <string>

#include "features/events/giftcode/GiftcodeData.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class TextInput;

/// Redeems a gift code typed by the player. Each save redeems a code once.
class LGiftcode final : public BaseUI {
 public:
  void OnCreate() override;
  void ClickBtConfirm();

 private:
  void OnRecordRead(const std::string& code, const std::string& json);
  void Redeem(const std::string& code, const GiftcodeData& record);
  void ReplaceSave(const std::string& code, const GiftcodeData& record);
  void RecordUse(const std::string& code);
  /// Shows the refusal's toast, and tells whether there was one.
  bool Refuse(GiftcodeRefusal refusal, int levelRequire = 0);

  Ref<TextInput> inputCode;
  Ref<Button> btConfirm;
  FIELDS(inputCode, btConfirm)
};

}  // namespace qm
