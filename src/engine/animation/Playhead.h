#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"

namespace qm {

struct XmlElement;

/// What the rules see of a clip: how long it takes and what happens when.
struct Timeline {
  struct Event {
    float time = 0;
    std::string name;
  };

  std::string name;
  /// In seconds; above 0.
  float length = 1;
  /// In order of time.
  std::vector<Event> events;

  /// The events of a list such as "jump - hit* tick@0.9", in order of time: a name falls on the next of the `beats`
  /// (fractions of the length) and "-" lets one go by, a name with a star falls on all that are left, and one with "@"
  /// at the fraction that it gives. A fault is reported as `element`'s.
  static Timeline FromEventList(std::string name, float length, std::string_view list, const std::vector<float>& beats,
                                const XmlElement& element);

  /// Puts the events in order of time; those at one time keep their order.
  void SortEvents();
};

/// A place in a timeline. It reports what it passes, each thing once and in order, however long the step.
class Playhead {
 public:
  using Report = Signal<const std::string&>;

  /// What was playing reports nothing more, even if this is called from one of its reports.
  void Start(const Timeline& started, bool loops, float scale);
  void Clear();
  /// Ends the step that is under way, if any; the next goes on from here.
  void Interrupt() { ++generation; }
  /// A loop completes on every lap. Anything else then rests at its end.
  /// `onMoved` runs wherever the playhead halts: before each report, and at the end of the step.
  void Advance(float seconds, const Report& onEvent, const Report& onComplete,
               const std::function<void()>& onMoved = {}) {
    // Most steps fall short of the next stop, and need nothing but the playhead.
    if (IsPlaying() && timeScale > 0 && !Arrives(seconds)) return MoveShortOfStop(seconds, onMoved);
    AdvanceThroughStops(seconds, onEvent, onComplete, onMoved);
  }

  /// Empty when there is no timeline.
  const std::string& Name() const;
  bool IsPlaying() const { return timeline && !hasEnded; }
  bool Loops() const { return isLoop; }
  float Seconds() const { return time; }
  float TimeScale() const { return timeScale; }
  void SetTimeScale(float scale);

 private:
  /// Summed frame times fall just short of round figures; this keeps an event from slipping to the next frame.
  static constexpr float kTolerance = 1e-5f;

  bool Arrives(float seconds) const { return (nextStop - time) / timeScale <= seconds + kTolerance; }
  void MoveShortOfStop(float seconds, const std::function<void()>& onMoved) {
    time += std::max(seconds, 0.f) * timeScale;
    if (onMoved) onMoved();
  }
  void AdvanceThroughStops(float seconds, const Report& onEvent, const Report& onComplete,
                           const std::function<void()>& onMoved);
  /// Reports the event or the lap's end at which the playhead has arrived.
  void Pass(const Report& onEvent, const Report& onComplete);
  void FinishLap();
  void AimAtNextStop();

  const Timeline* timeline = nullptr;
  float time = 0;
  /// The time of the next event, or of the end: a step that falls short of it needs nothing of the timeline.
  float nextStop = 0;
  float timeScale = 1;
  size_t nextEvent = 0;
  unsigned generation = 0;
  bool isLoop = false;
  bool hasEnded = false;
};

/// Calls `action` each time `reports` gives the name `wanted`.
void ListenFor(Playhead::Report& reports, std::string_view wanted, Callback<> action);

}  // namespace qm
