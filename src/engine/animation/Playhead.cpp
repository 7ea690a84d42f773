#include "engine/animation/Playhead.h"

#include <algorithm>

namespace qm {
namespace {

/// A speed that comes of dividing by a stat may be infinite, and a loop would then never get through a step.
constexpr float kMaxTimeScale = 1000;

}  // namespace

// A clip has few events, so a plain insertion serves; an event goes only past later ones, so those at one time keep
// their order.
void Timeline::SortEvents() {
  for (size_t next = 1; next < events.size(); ++next) {
    Event event = std::move(events[next]);
    size_t place = next;
    for (; place > 0 && events[place - 1].time > event.time; --place) events[place] = std::move(events[place - 1]);
    events[place] = std::move(event);
  }
}

void Playhead::Start(const Timeline& started, bool loops, float scale) {
  Clear();
  timeline = &started;
  isLoop = loops;
  SetTimeScale(scale);
  AimAtNextStop();
}

void Playhead::Clear() {
  Interrupt();
  timeline = nullptr;
  time = 0;
  nextEvent = 0;
  hasEnded = false;
}

void Playhead::AdvanceThroughStops(float seconds, const Report& onEvent, const Report& onComplete,
                                   const std::function<void()>& onMoved) {
  const unsigned begun = generation;
  while (generation == begun && IsPlaying() && timeScale > 0) {
    if (!Arrives(seconds)) return MoveShortOfStop(seconds, onMoved);
    seconds -= (nextStop - time) / timeScale;
    time = nextStop;
    if (onMoved) onMoved();
    if (generation != begun) return;
    Pass(onEvent, onComplete);
  }
}

void Playhead::Pass(const Report& onEvent, const Report& onComplete) {
  // The next stop is set before the report, which may start another timeline.
  if (nextEvent < timeline->events.size()) {
    const std::string& passed = timeline->events[nextEvent++].name;
    AimAtNextStop();
    onEvent(passed);
  } else {
    FinishLap();
    onComplete(timeline->name);
  }
}

void Playhead::FinishLap() {
  hasEnded = !isLoop;
  if (hasEnded) return;
  time = 0;
  nextEvent = 0;
  AimAtNextStop();
}

void Playhead::AimAtNextStop() {
  nextStop = nextEvent < timeline->events.size() ? timeline->events[nextEvent].time : timeline->length;
}

const std::string& Playhead::Name() const {
  static const std::string kNone;
  return timeline ? timeline->name : kNone;
}

void Playhead::SetTimeScale(float scale) { timeScale = scale > 0 ? std::min(scale, kMaxTimeScale) : 0; }

void ListenFor(Playhead::Report& reports, std::string_view wanted, Callback<> action) {
  reports.Connect(action.GetOwner(), [wanted = std::string(wanted), action](const std::string& name) {
    if (name == wanted) action();
  });
}

}  // namespace qm
