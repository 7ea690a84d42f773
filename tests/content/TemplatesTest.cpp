#include "engine/core/Assets.h"
#include "engine/core/Strings.h"
#include "engine/core/Xml.h"
#include "engine/scene/Prefab.h"
#include "support/GameTest.h"

namespace qm {
namespace {

/// XML of the other kinds has tests of its own.
bool IsTemplate(const std::string& file) {
  const XmlElement root = XmlElement::Load(file);
  return !Contains(Split("clips effects rig theme", " "), root.tag) && root.Attribute("abstract").empty();
}

/// The fixture has loaded every table already, and strictly.
using ContentTest = GameTest;

TEST_F(ContentTest, EveryTemplateLoadsAndBinds) {
  for (const std::string& file : Filtered(Assets::List("", ".xml"), IsTemplate)) {
    Guarded([&] { Prefab(file.substr(0, file.rfind('.'))).InstantiateHidden().Destroy(); });
  }
}

}  // namespace
}  // namespace qm
