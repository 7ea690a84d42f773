#pragma once

namespace qm {

/// A component that `Tween::Fade` can fade.
class Opacity {
 public:
  virtual float Alpha() const = 0;
  virtual void SetAlpha(float alpha) = 0;
  /// The interface says yes: tweens of its nodes then go on at time scale 0 without being asked to.
  virtual bool TweensInRealTime() const { return false; }

 protected:
  ~Opacity() = default;
};

}  // namespace qm
