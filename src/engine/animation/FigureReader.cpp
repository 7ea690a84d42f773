/*
 * Builds a figure in the reader's constructor, from which Read then moves it out. The steps depend
 * on one another: the rig and the scale come first, then the bones, then the waves and clips that
 * are fitted to the figure. Figure space has its origin at the feet with y upwards, whereas the
 * drawing's y runs down.
 */
#include "engine/animation/FigureReader.h"

#include "engine/animation/Rig.h"
#include "engine/core/Assets.h"
#include "engine/core/Lists.h"

namespace qm {

struct FigureAttributes {
  std::string rig;
  float height = 0;
  float top = 40;
  std::string portrait;
  std::optional<std::string> attack;
  std::optional<float> shadow;
  FIELDS(rig, height, top, portrait, attack, shadow)
};

namespace {

constexpr Vec2 kFeet{120, 220};

}  // namespace

std::string FigureReader::PathOf(std::string_view name) { return "Art/Figures/" + std::string(name) + ".svg"; }

Figure FigureReader::Read(std::string_view name) { return std::move(FigureReader(name).figure); }

FigureReader::FigureReader(std::string_view name)
    : svg(XmlElement::Load(PathOf(name))), drawing(Picture::Load("Figures/" + std::string(name))) {
  const auto attributes = svg.WithPrefix("data-").Read<FigureAttributes>();
  if (!Assets::Exists("Rigs/" + attributes.rig + ".xml")) svg.Fail("unknown rig \"" + attributes.rig + "\"");
  // A top level with the feet, at y 220, or below them would make the divisor of the scale zero or
  // negative.
  if (attributes.height <= 0 || attributes.top >= kFeet.y) svg.Fail("a figure needs a height");

  figure.name = name;
  figure.rig = &Rig::Load(attributes.rig);
  figure.height = attributes.height;
  // With the default top of 40, a height of 90 gives 90 / 180 = 0.5, and ToFigureSpace turns the
  // drawn point 140,120 into 10,50.
  figure.scale = attributes.height / (kFeet.y - attributes.top);
  figure.shadowWidth = attributes.shadow.value_or(figure.rig->shadow) * figure.scale;
  AddBuiltInBones();
  for (const XmlElement& child : svg.children) {
    if (child.tag == "g") figure.drawOrder.push_back(AddBone(child));
  }
  figure.weapon = figure.FindBone("weapon");
  figure.eyes = figure.FindBone("eyes");
  for (const Motion::Wave& wave : figure.rig->waves) BoneWave::Fit(wave, figure, figure.waves);

  // This goes before the file's own clips: it appends names without looking for duplicates, and
  // its attack would replace one from the file.
  AddStockClips(attributes.attack.value_or(figure.rig->attack));
  for (const XmlElement& child : svg.children) {
    if (child.tag != "metadata") continue;
    for (const XmlElement& clip : child.children) AddOwnClip(clip);
  }
}

Vec2 FigureReader::ToFigureSpace(Vec2 drawn) const { return Vec2(drawn.x - kFeet.x, kFeet.y - drawn.y) * figure.scale; }

const XmlElement* FigureReader::FindGroup(std::string_view id) const {
  return FindIf(svg.children,
                [id](const XmlElement& child) { return child.tag == "g" && child.Attribute("id") == id; });
}

}  // namespace qm
