#pragma once

#include "engine/scene/Component.h"

namespace qm {

class ListView;
class Text;
struct VipBenefitDescriptionData;
struct VipData;

class VipBenefitDescription final : public Component {
 public:
  void Load(const VipBenefitDescriptionData& line);

 private:
  Ref<Node> tagNew;
  Ref<Text> txDesc;
  FIELDS(tagNew, txDesc)
};

/// A level's privileges under their heading, the new ones first.
class VipBenefits final : public Component {
 public:
  void Load(const VipData& vip);

 private:
  Ref<Text> txLabelBenefits;
  Ref<ListView> descElements;
  FIELDS(txLabelBenefits, descElements)
};

}  // namespace qm
