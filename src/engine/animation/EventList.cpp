/*
 * Builds a clip's timeline from a list of words, each of which takes the next beat of the motion
 * or names its own time. With beats at 0.2, 0.5 and 0.8 and a length of 2, "step - hit" puts
 * "step" at 0.4 and "hit" at 1.6 seconds.
 */
#include "engine/animation/Playhead.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Strings.h"
#include "engine/core/Xml.h"

// A figure's clip's events, as its file lists them over the beats of its motion.
namespace qm {

Timeline Timeline::FromEventList(std::string name, float length, std::string_view list, const std::vector<float>& beats,
                                 const XmlElement& element) {
  Timeline timeline{std::move(name), length, {}};
  size_t beat = 0;
  for (std::string_view word : Split(list, " ")) {
    if (const size_t at = word.find('@'); at != std::string_view::npos) {
      // Text that isn't a number becomes -1 and so fails the range check too.
      const double fraction = ParseNumber(word.substr(at + 1)).value_or(-1);
      if (fraction < 0 || fraction > 1) element.Fail("an event's time is a fraction of the length, from 0 to 1");
      timeline.events.push_back({static_cast<float>(fraction) * length, std::string(word.substr(0, at))});
      continue;
    }
    if (beat == beats.size()) element.Fail("the motion has no beat for the event \"" + std::string(word) + "\"");
    const bool repeats = word.ends_with('*');
    if (repeats) word.remove_suffix(1);
    // A starred word uses up all remaining beats, so only words with an "@" may follow it.
    for (const size_t end = repeats ? beats.size() : beat + 1; beat < end; ++beat) {
      if (word != "-") timeline.events.push_back({beats[beat] * length, std::string(word)});
    }
  }
  // Words with an "@" may stand anywhere in the list, out of order.
  timeline.SortEvents();
  return timeline;
}

}  // namespace qm
