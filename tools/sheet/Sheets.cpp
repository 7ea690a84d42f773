/*
 * Builds contact sheets by creating subjects in the current world and drawing them into cells.
 * Figures are drawn at rest, while clips, effects and templates get a row each, with time moving
 * on between its cells. The rows share one world and its clock, so a strip's frames have to be
 * made in order of time. A World must exist before a sheet is asked for.
 */
#include "Sheets.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/animation/Figure.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "engine/particles/EffectKind.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"

namespace qm {
namespace {

constexpr Vec2 kFigureCell{400, 340};
constexpr int kFigureColumns = 4;
constexpr float kSilhouetteHeight = 64;
constexpr Vec2 kFrameCell{190, 190};
constexpr Color kInk = Color::FromBytes(36, 23, 51);
constexpr Color kEventColor = Color::FromBytes(255, 220, 60);

Skeleton& MakeSkeleton(const std::string& figure) {
  auto& skeleton = Node::Create(figure).Add<Skeleton>();
  skeleton.SetFigure(figure);
  return skeleton;
}

void Advance(float seconds) {
  const int steps = std::max(CeilToInt(seconds * 60), 1);
  DrawList unseen;
  for (int step = 0; step < steps; ++step) {
    World::Current().Step(seconds / steps);
    // Trails learn where they have been by being drawn.
    unseen.Begin(0, 0, 1);
    DrawWorld(World::Current(), unseen);
  }
}

void AddFigure(Sheet& sheet, const Rect& cell, const std::string& name) {
  const Figure& figure = Figure::Load(name);
  Skeleton& skeleton = MakeSkeleton(name);
  // Dividing by the height makes figures equally tall on the sheet, 0.64 of the cell or 217.6
  // pixels of 340. Their true sizes are told by the label.
  sheet.AddNode(skeleton.GetNode(), cell, {0.42f, 0.88f}, 0.64f * cell.Height() / skeleton.Height());
  sheet.AddPicture(figure.Portrait(), Rect::FromSize({cell.max.x - 98, cell.min.y + 6}, {92, 92}));
  // The same skeleton is drawn again as a small silhouette, so the fill and the missing shadow
  // must be set after the coloured drawing is in the list.
  skeleton.SetFill(kInk, 1);
  skeleton.shadow = false;
  sheet.AddNode(skeleton.GetNode(), cell, {0.88f, 0.96f}, kSilhouetteHeight / figure.Height());
  sheet.AddLabel(fmt::format("{}  {:g}", name, figure.Height()), cell);
}

/// Even steps, of which the nearest is moved onto each event.
std::vector<float> FrameTimes(const Clip& clip, int frames) {
  // Needs at least two frames, since the first lies at 0 and the last at the clip's end.
  const float step = clip.length / static_cast<float>(frames - 1);
  std::vector<float> times;
  for (int frame = 0; frame < frames; ++frame) times.push_back(frame * step);
  // A clip of 0.9 seconds in 10 frames has steps of 0.1, so an event at 0.34 moves frame 3 from
  // 0.3 to 0.34. A time shifts by half a step at most, which keeps the list in order. Events must
  // lie within the clip's length to find a frame; if two share the nearest frame, the one later in
  // the list wins.
  for (const Timeline::Event& event : clip.events) times[RoundToInt(event.time / step)] = event.time;
  return times;
}

void AddClipStrip(Sheet& sheet, int row, const std::string& figure, const std::string& name,
                  const StripOptions& options) {
  const Clip* clip = Figure::Load(figure).FindClip(name);
  if (!clip) throw ContentError(fmt::format("{} has no clip \"{}\"", figure, name));
  Skeleton& skeleton = MakeSkeleton(figure);
  std::vector<std::string> events;
  skeleton.onEvent.Connect(&skeleton, [&](const std::string& event) { events.push_back(event); });
  skeleton.Clear();
  skeleton.Play(name);

  const float view = options.view > 0 ? options.view : 2.1f * skeleton.Height();
  const std::vector<float> times = FrameTimes(*clip, options.frames);
  for (int frame = 0; frame < options.frames; ++frame) {
    // The times count from the clip's start, but the world moves by differences. Events sent
    // during this advance land in the list that the label below reads.
    Advance(frame == 0 ? times[0] : times[frame] - times[frame - 1]);
    const Rect cell = sheet.Cell(row * options.frames + frame);
    sheet.AddNode(skeleton.GetNode(), cell, {0.45f, 0.84f}, cell.Height() / view);
    // The first cell shows the clip's name in place of time and events, so an event there is seen
    // only by the label's colour.
    const std::string label = frame == 0 ? name : fmt::format("{:.2f} {}", times[frame], Join(events, " "));
    sheet.AddLabel(label, cell, events.empty() ? Color::White() : kEventColor);
    // Emptied for each frame, so that a label names just the events since the frame before.
    events.clear();
  }
  skeleton.Hide();
}

void AddStrip(Sheet& sheet, int row, Node& node, std::string_view name, const StripOptions& options, Vec2 anchor) {
  // Dividing by one more than the frames leaves out both the start and the end, where an effect
  // may show little: 2.2 seconds in 10 frames are drawn from 0.2 to 2.0. The view is a divisor
  // below, so the options must have been through WithDefaults.
  const float step = options.seconds / static_cast<float>(options.frames + 1);
  for (int frame = 0; frame < options.frames; ++frame) {
    Advance(step);
    const Rect cell = sheet.Cell(row * options.frames + frame);
    sheet.AddNode(node, cell, anchor, cell.Height() / options.view);
    sheet.AddLabel(frame == 0 ? std::string(name) : fmt::format("{:.2f}", step * (frame + 1)), cell);
  }
  node.Hide();
}

/// Beams are shown thin and short enough to fit, and what leaves a tail flies in circles.
Node& MakeSample(const EffectKind& kind) {
  const bool reaches = AnyOf(kind.layers, [](const ParticleLayer& layer) { return layer.tip || layer.along; });
  std::string xml = fmt::format(R"(<effect kind="{}"/>)", kind.name);
  // Starting at -1.1, a length of 2.2 is centred on the origin and fits into the 3.4 units that an
  // effect's cell shows by default.
  if (reaches) xml = fmt::format(R"(<effect kind="{}" size="0.25" length="2.2" position="-1.1 0"/>)", kind.name);
  if (!kind.leavesParticlesBehind) return Prefab::Define(kind.name, xml).Instantiate();

  // This replaces the text above even for a kind that also reaches. The effect sits 0.9 from the
  // hub, which sets the radius of its circle.
  xml = fmt::format(R"(<node><effect kind="{}" size="0.22" position="0 -0.9"/></node>)", kind.name);
  Node& hub = Prefab::Define(kind.name, xml).Instantiate();
  // 60 full turns in 60 seconds make one a second, and linear easing keeps the speed even.
  Tween::Rotate(hub, 360 * 60, 60).SetEase(Ease::Linear);
  return hub;
}

// Works on a copy, so a default chosen for one row doesn't carry over to the next.
StripOptions WithDefaults(StripOptions options, float seconds, float view) {
  if (options.seconds <= 0) options.seconds = seconds;
  if (options.view <= 0) options.view = view;
  return options;
}

}  // namespace

Sheet FigureSheet(std::vector<std::string> names) {
  if (names.empty()) names = Figure::AllNames();
  // Six names give 4 columns and (6 + 3) / 4 = 2 rows. The lower bound of 1 keeps the division
  // valid when there are no names at all.
  const int columns = std::clamp(Count(names), 1, kFigureColumns);
  Sheet sheet(columns, (Count(names) + columns - 1) / columns, kFigureCell);
  for (int index = 0; index < Count(names); ++index) AddFigure(sheet, sheet.Cell(index), names[index]);
  return sheet;
}

Sheet ClipSheet(const std::string& figure, std::vector<std::string> clips, const StripOptions& options) {
  if (clips.empty()) clips = Figure::Load(figure).ClipNames();
  // Strips find their cells as row * frames + frame, so the sheet needs exactly as many columns as
  // a strip has frames.
  Sheet sheet(options.frames, Count(clips), kFrameCell);
  for (int row = 0; row < Count(clips); ++row) AddClipStrip(sheet, row, figure, clips[row], options);
  return sheet;
}

Sheet EffectSheet(std::vector<std::string> kinds, const StripOptions& options) {
  if (kinds.empty()) kinds = Mapped(EffectKind::All(), &EffectKind::name);
  Sheet sheet(options.frames, Count(kinds), kFrameCell);
  for (int row = 0; row < Count(kinds); ++row) {
    const EffectKind& kind = EffectKind::Named(kinds[row]);
    Node& node = MakeSample(kind);
    AddStrip(sheet, row, node, kind.name, WithDefaults(options, kind.isContinuous ? 2 : kind.seconds, 3.4f),
             {0.5f, 0.64f});
  }
  return sheet;
}

Sheet TemplateSheet(const std::vector<std::string>& paths, const StripOptions& options) {
  Sheet sheet(options.frames, Count(paths), kFrameCell);
  for (int row = 0; row < Count(paths); ++row) {
    const Prefab prefab = Prefab::FromText(paths[row]);
    AddStrip(sheet, row, prefab.Instantiate(), prefab.Name(), WithDefaults(options, 1.5f, 4), {0.5f, 0.64f});
  }
  return sheet;
}

}  // namespace qm
