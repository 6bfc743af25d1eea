#pragma once
// The ground sensor under one skate: a thin sphere cast straight down from just
// above the skate's lowest point. A disabled collider freezes the last result, so
// a skate tucked away keeps reporting the ground it last saw.
#include <limits>

#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Ray.h"
#include "engine/scene/Component.h"

namespace Orvn {

class GroundCheck : public engine::Component {
 public:
  engine::LayerMask WhatIsGround = engine::LayerMask::Everything();
  engine::Ref<engine::SphereCollider> sphereCollider;
  engine::RaycastHit groundHit;
  float distanceToGround = std::numeric_limits<float>::infinity();
  float spherecastLength = 1.5f;

  void CheckGround();

  const engine::RaycastHit& GroundHit() const { return groundHit; }
  bool IsGrounded() const;
  float GroundAngle() const;
  int GroundLayer() const;
  engine::Vector3 SpherecastOrigin() const;
  float SpherecastRadius() const;
  engine::Ray SphereCastRay() const;
  // Despite the name, the lowest point of the sphere collider, as the cast starts from it.
  engine::Vector3 CapsuleColliderLowestPoint() const;

  void Awake() override;
  std::string TypeName() const override { return "GroundCheck"; }
};

}  // namespace Orvn
