#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace qm {

/// A coin of a hyena's bounty: it bursts out in a random direction, then turns and flies to the HUD's gold counter.
class GoldCollected final : public Component {
 public:
  void Active(float coinBounty, Vec2 destination, std::function<void(float)> onArrived);
  void Deactive();

  float lifeTime = 3;
  float speedMin = 0;
  float speedMax = 0;
  float turnSpeed = 0;
  float delayMaxSpeed = 0;
  float delayBeforeChase = 0;
  float delayTurn = 0;
  FIELDS(lifeTime, speedMin, speedMax, turnSpeed, delayMaxSpeed, delayBeforeChase, delayTurn)

 protected:
  void OnFixedStep() override;

 private:
  void TurnTowardsEnd(float step);

  float timer = 0;
  float timerChase = 0;
  float timerTurn = 0;
  bool isChasing = false;
  float bounty = 0;
  Vec2 endPoint;
  std::function<void(float)> actionMoveDone;
};

}  // namespace qm
