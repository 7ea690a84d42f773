/*
 * Builds the guide's text from its non-empty templates.
 */
#include "common/popups/PopupGuide.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/ui/Text.h"

namespace qm {

REGISTER(PopupGuide)

void PopupGuide::LoadGuides() {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < templateGuides.size(); ++i) {
    const std::string& guide = templateGuides[i]->GetText();
    // Numbers follow position: "A", "", "C" give "1. A" and "3. C".
    if (!guide.empty()) lines.push_back(Format("{0}. {1}", i + 1, guide));
  }
  txGuide->SetText(Join(lines, "\n\n"));
}

}  // namespace qm
