#pragma once
// A camera: projection and the conversions between world, viewport and screen
// space. It draws nothing; front/ reads its matrices.
//
// Conventions: camera space is the engine's own (x right, y up, z forward,
// left-handed), so a point in front of the camera has a positive depth.
// Viewport space runs 0..1 from the bottom-left of the camera's rect; screen
// space is in pixels from the bottom-left of the screen. The z of a screen or
// viewport point is the distance along the camera's forward axis, in world units.
// The camera ignores its transform's scale.
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Ray.h"
#include "engine/render/Rect.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera : public Component {
 public:
  // Vertical field of view, in degrees.
  float fieldOfView = 60.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  bool orthographic = false;
  // Half the vertical extent of the view, in world units, when orthographic.
  float orthographicSize = 5.0f;
  // Normalised viewport rect on the screen.
  Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
  // Layers drawn (bit n = layer n); all by default.
  int cullingMask = ~0;
  // Cameras draw in ascending depth.
  float depth = 0.0f;

  // Width over height; follows the camera's pixel rect unless set.
  float aspect() const;
  void SetAspect(float value) { aspectOverride_ = value; }
  void ResetAspect() { aspectOverride_ = 0.0f; }

  Rect pixelRect() const;
  float pixelWidth() const { return pixelRect().width; }
  float pixelHeight() const { return pixelRect().height; }

  Matrix4 worldToCameraMatrix() const;
  // Maps camera space to clip space; depth maps near..far to -1..1.
  Matrix4 projectionMatrix() const;

  // The camera's pose and lens as they are now, to project many points: per point it does
  // only the point's own arithmetic, with the same results as WorldToViewportPoint.
  struct ViewportProjection {
    Vector3 position;
    Quaternion toCamera;  // the inverse of the camera's rotation
    bool orthographic;
    float tanHalf;  // of the vertical field of view
    float aspect;
    float orthographicHalfWidth, orthographicHalfHeight;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    // Whether the point falls inside the viewport (0..1 across, exclusive) in front of the
    // camera, as WorldToViewportPoint would place it; a point behind costs no division.
    bool InView(const Vector3& world) const;

   private:
    Vector3 FromCameraSpace(const Vector3& c) const;
  };
  ViewportProjection viewportProjection() const;

  Vector3 WorldToViewportPoint(const Vector3& world) const {
    return viewportProjection().WorldToViewportPoint(world);
  }
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  // Rays start on the near plane; an orthographic camera's rays are parallel to its forward axis.
  Ray ViewportPointToRay(const Vector3& viewport) const;
  Ray ScreenPointToRay(const Vector3& screen) const;

  // The first enabled camera tagged "MainCamera", or none.
  static Camera* main();
  // Every enabled camera, in the order they were enabled.
  static const std::vector<Camera*>& allCameras();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  std::string TypeName() const override { return "Camera"; }

 private:
  float aspectOverride_ = 0.0f;
};

}  // namespace engine
