#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Figure.h"
#include "engine/core/Xml.h"

namespace qm {

/// Makes a `Figure` of its SVG file.
class FigureReader {
 public:
  static std::string PathOf(std::string_view name);
  static Figure Read(std::string_view name);

 private:
  explicit FigureReader(std::string_view name);

  /// A point of the drawing, written "x,y".
  static Vec2 ReadPoint(std::string_view text, const XmlElement& element);
  Vec2 ToFigureSpace(Vec2 drawn) const;
  const XmlElement* FindGroup(std::string_view id) const;
  /// The root and the body, which carry all others.
  void AddBuiltInBones();
  /// Gives the bone's index, adding it after its ancestors if it is not there yet.
  int AddBone(const XmlElement& group, int depth = 0);
  int AddParentOf(const XmlElement& group, int depth);
  Vec2 DefaultTip(const Figure::Bone& bone) const;
  void AddWaves(int bone, float bob);

  void AddStockClips(const std::string& attackMotion);
  void AddOwnClip(const XmlElement& element);
  const Motion& MotionNamed(std::string_view name, const XmlElement& user) const;
  void CheckBoneNames(const Motion& motion, const XmlElement& element) const;

  XmlElement svg;
  Picture drawing;
  Figure figure;
};

}  // namespace qm
