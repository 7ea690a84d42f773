#pragma once

#include <string>
#include <vector>

#include "Sheet.h"

namespace qm {

/// What is left at 0 is chosen to suit the subject.
struct StripOptions {
  int frames = 10;
  float seconds = 0;
  /// How many world units a cell is high.
  float view = 0;
};

// An empty list of names stands for all that there are.

Sheet FigureSheet(std::vector<std::string> names);
Sheet ClipSheet(const std::string& figure, std::vector<std::string> clips, const StripOptions& options);
Sheet EffectSheet(std::vector<std::string> kinds, const StripOptions& options);
Sheet TemplateSheet(const std::vector<std::string>& paths, const StripOptions& options);

}  // namespace qm
