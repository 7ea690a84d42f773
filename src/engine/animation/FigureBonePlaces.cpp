/*
 * Settles where a bone hangs, where it ends and how it moves by itself, for the reader's
 * `AddBone`. Finding a parent may call `AddBone` in turn, which puts parents ahead of their
 * children in the list.
 */
#include "engine/animation/FigureReader.h"

#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/Rig.h"
#include "engine/core/Strings.h"

// Where a figure's bones lie and how they swing: the bone that each hangs from, points read from the drawing, the tips
// found from what a bone holds, and each bone's sway and bob.
namespace qm {
namespace {

constexpr float kSwayCyclesPerSecond = 0.7f;
constexpr float kBobCyclesPerSecond = 0.55f;
/// Keeps neighbouring bones out of step.
constexpr float kPhasePerBone = 0.19f;

}  // namespace

int FigureReader::AddParentOf(const XmlElement& group, int depth) {
  const auto isBuiltIn = [](std::string_view name) { return name == "root" || name == "body"; };
  std::string parent(group.Attribute("data-parent"));
  if (parent.empty()) {
    parent = group.Attribute("id");
    // Steps up at least once, so a bone can't find itself, then passes over the rig's bones that
    // this drawing lacks.
    do {
      parent = figure.rig->BoneNamed(parent).parent;
    } while (!isBuiltIn(parent) && !FindGroup(parent));
  }
  if (isBuiltIn(parent)) return figure.FindBone(parent);
  if (!FindGroup(parent)) group.Fail("unknown parent \"" + parent + "\"");
  // The greater depth lets `AddBone` notice a chain of parents that leads back to itself.
  return AddBone(*FindGroup(parent), depth + 1);
}

Vec2 FigureReader::ReadPoint(std::string_view text, const XmlElement& element) {
  const std::vector<std::string_view> numbers = Split(text, ", ");
  const std::optional<double> x = numbers.size() == 2 ? ParseNumber(numbers[0]) : std::nullopt;
  const std::optional<double> y = numbers.size() == 2 ? ParseNumber(numbers[1]) : std::nullopt;
  if (!x || !y) element.Fail("a bone's pivot and tip are written \"x,y\"");
  return {*x, *y};
}

// A bone that holds the weapon or the offhand ends at the pivot of what it holds. Otherwise a
// weapon points up by half the height and other bones down by 0.15 of it.
Vec2 FigureReader::DefaultTip(const Figure::Bone& bone) const {
  for (const std::string_view held : {"weapon", "offhand"}) {
    const XmlElement* group = FindGroup(held);
    if (!group) continue;
    const std::string_view holder = group->Attribute("data-parent");
    if (bone.name == (holder.empty() ? figure.rig->BoneNamed(held).parent : std::string(holder))) {
      return ToFigureSpace(ReadPoint(group->Attribute("data-pivot"), *group));
    }
  }
  return bone.pivot + Vec2(0, figure.height * (bone.name == "weapon" ? 0.5f : -0.15f));
}

void FigureReader::AddWaves(int bone, float bob) {
  const auto add = [&](BonePose amplitude, float cycles) {
    // `AddTo` adds the amplitude to the scale, so anything but 0 would make the bone swell.
    amplitude.scale = {0, 0};
    figure.waves.push_back({bone, {.amplitude = amplitude, .cycles = cycles, .phase = bone * kPhasePerBone}});
  };
  if (const float sway = figure.bones[bone].sway; sway != 0) add({.turn = sway}, kSwayCyclesPerSecond);
  // Turns drawing units into hundredths of the height: a bob of 4 at a scale of 0.01 and a height
  // of 2 gives 2.
  if (bob != 0) add({.offset = {0, 100 * bob * figure.scale / figure.height}}, kBobCyclesPerSecond);
}

}  // namespace qm
