#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/render/Picture.h"

namespace qm {

struct Rig;
struct XmlElement;

/// Takes each bone's own space, with its pivot at the origin, to the figure's.
using BoneTransforms = std::array<Transform2D, kMaxBones>;

/// A drawing cut into bones, with its clips. Its space is in world units, with the feet at the origin and y up.
/// See docs/figures.md.
class Figure {
 public:
  // Out of line, with the rest of what the clips' map needs.
  Figure(Figure&&);
  ~Figure();

  struct Bone {
    std::string name;
    /// Comes earlier in the list; -1 for the root.
    int parent = -1;
    /// The joint and the far end, at rest.
    Vec2 pivot{0, 0};
    Vec2 tip{0, 0};
    /// Where it points at rest, in degrees.
    float direction = 0;
    float sway = 0;
    Picture picture;
    /// If given, it is drawn only in that skin, or during those clips.
    std::string skin;
    std::vector<std::string> clips;
  };

  /// Two bones without a drawing carry all others: one turns about the feet and one about the middle.
  static constexpr int kRoot = 0;
  static constexpr int kBody = 1;

  /// "Art/Figures/NAME.svg", read once. A fault in it is a `ContentError`.
  static const Figure& Load(std::string_view name);
  static bool Exists(std::string_view name);
  static std::vector<std::string> AllNames();

  const std::string& Name() const { return name; }
  const Rig& GetRig() const { return *rig; }
  float Height() const { return height; }
  /// World units for each unit of the drawing.
  float Scale() const { return scale; }
  float ShadowWidth() const { return shadowWidth; }
  Picture Portrait() const;

  const std::vector<Bone>& Bones() const { return bones; }
  /// Back to front.
  const std::vector<int>& DrawOrder() const { return drawOrder; }
  /// -1 if the figure has none of that name.
  int FindBone(std::string_view bone) const;
  /// Those that it has of the bones that a pose means by a bone's, a group's or an arm's role's name.
  std::vector<int> BonesMeantBy(std::string_view word) const;
  /// -1 for none.
  int Weapon() const { return weapon; }

  /// Also finds the rig's motions, which have no events. Null if there is none of that name.
  const Clip* FindClip(std::string_view clip) const;
  /// The clips that every figure has, then its own.
  const std::vector<std::string>& ClipNames() const { return clipNames; }

  /// Adds what goes on in every clip: hovering, swaying and blinking.
  void Enliven(FigurePose& pose, float clock) const;
  /// Lets what sways trail behind the way the figure has moved since `earlier`.
  void Drag(FigurePose& pose, const FigurePose& earlier) const;
  BoneTransforms Place(const FigurePose& pose) const;

 private:
  friend class FigureReader;
  Figure();

  /// Adds a clip to the figure's own, or puts it in the place of the one of its name.
  void AddClip(Timeline timeline, const Motion& motion);

  std::string name;
  const Rig* rig = nullptr;
  float height = 1;
  float scale = 1;
  float shadowWidth = 0;
  int weapon = -1;
  int eyes = -1;
  std::vector<Bone> bones;
  std::vector<int> drawOrder;
  std::vector<BoneWave> waves;
  std::vector<std::string> clipNames;
  /// The rig's motions are fitted when first asked for.
  mutable std::map<std::string, Clip, std::less<>> clips;
};

}  // namespace qm
