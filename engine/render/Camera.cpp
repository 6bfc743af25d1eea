/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen space.
 * World points pass through camera space, using the pose and lens captured by
 * viewportProjection(); the way back undoes the same arithmetic from the live fields. Screen
 * conversions add only the pixel rect, and rays are built from points on the near plane.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
std::vector<Camera*>& Enabled() {
  static std::vector<Camera*> cameras;
  return cameras;
}
void Forget(Camera* c) {
  auto& v = Enabled();
  v.erase(std::remove(v.begin(), v.end(), c), v.end());
}
}  // namespace

void Camera::OnEnable() {
  // Removing first keeps a camera in the list once, even if enabled twice; it then stands last.
  Forget(this);
  Enabled().push_back(this);
}
void Camera::OnDisable() { Forget(this); }
// Harmless after OnDisable, since forgetting an absent camera changes nothing, and it leaves no
// dangling pointer in the list.
void Camera::OnDestroy() { Forget(this); }

Camera* Camera::main() {
  for (Camera* c : Enabled())
    if (c->gameObject().CompareTag("MainCamera")) return c;
  return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return Enabled(); }

Rect Camera::pixelRect() const {
  float w = static_cast<float>(Screen::width());
  float h = static_cast<float>(Screen::height());
  return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
  // Zero or less means no override. A rect without height gives 1 below instead of a division by
  // zero.
  if (aspectOverride_ > 0.0f) return aspectOverride_;
  Rect p = pixelRect();
  return p.height > 0.0f ? p.width / p.height : 1.0f;
}

Matrix4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  // Built from position and rotation alone, so the transform's scale never reaches the view.
  Matrix4 camToWorld = glm::translate(Matrix4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
  return glm::inverse(camToWorld);
}

Matrix4 Camera::projectionMatrix() const {
  float a = aspect();
  if (orthographic) {
    float h = orthographicSize;
    return glm::orthoLH_NO(-h * a, h * a, -h, h, nearClipPlane, farClipPlane);
  }
  return glm::perspectiveLH_NO(fieldOfView * Mathf::Deg2Rad, a, nearClipPlane, farClipPlane);
}

Camera::ViewportProjection Camera::viewportProjection() const {
  const Transform& t = transform();
  // The lens values of the projection not in use stay 0; FromCameraSpace picks its branch by the
  // same flag. With orthographicSize 5 and aspect 2 the half extents are 10 and 5.
  ViewportProjection p{t.position(), Inverse(t.rotation()), orthographic, 0.0f, aspect(), 0.0f, 0.0f};
  if (orthographic) {
    p.orthographicHalfWidth = orthographicSize * p.aspect;
    p.orthographicHalfHeight = orthographicSize;
  } else {
    p.tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
  }
  return p;
}

Vector3 Camera::ViewportProjection::WorldToViewportPoint(const Vector3& world) const {
  // Camera space directly from the pose: cheaper and more exact than the matrices.
  return FromCameraSpace(toCamera * (world - position));
}

bool Camera::ViewportProjection::InView(const Vector3& world) const {
  const Vector3 c = toCamera * (world - position);
  // Written as a negation so that a NaN depth is refused too.
  if (!(c.z > 0.0f)) return false;
  const Vector3 v = FromCameraSpace(c);
  return v.x > 0.0f && v.x < 1.0f && v.y > 0.0f && v.y < 1.0f;
}

Vector3 Camera::ViewportProjection::FromCameraSpace(const Vector3& c) const {
  float nx, ny;
  if (orthographic) {
    nx = c.x / orthographicHalfWidth;
    ny = c.y / orthographicHalfHeight;
  } else {
    // A point on the camera plane has no projection; keep it finite rather than dividing by zero.
    float z = std::fabs(c.z) > 1e-7f ? c.z : (c.z < 0.0f ? -1e-7f : 1e-7f);
    // With a 90 degree view (tanHalf 1) and aspect 2, the point (2, 1, 2) gives nx = 2 / 4 and ny
    // = 1 / 2, so it lands at (0.75, 0.75) with depth 2.
    nx = c.x / (z * tanHalf * aspect);
    ny = c.y / (z * tanHalf);
  }
  return {(nx + 1.0f) * 0.5f, (ny + 1.0f) * 0.5f, c.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  float nx = viewport.x * 2.0f - 1.0f;
  float ny = viewport.y * 2.0f - 1.0f;
  float z = viewport.z;
  Vector3 c;
  if (orthographic) {
    c = {nx * orthographicSize * aspect(), ny * orthographicSize, z};
  } else {
    float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    // The view widens with depth, so x and y scale with z; at z = 0 every viewport point falls on
    // the camera's own position.
    c = {nx * z * tanHalf * aspect(), ny * z * tanHalf, z};
  }
  const Transform& t = transform();
  return t.position() + t.rotation() * c;
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
  Rect p = pixelRect();
  // A rect without area divides by 1, which keeps the result finite.
  float w = p.width > 0.0f ? p.width : 1.0f;
  float h = p.height > 0.0f ? p.height : 1.0f;
  return {(screen.x - p.x) / w, (screen.y - p.y) / h, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
  Rect p = pixelRect();
  return {p.x + viewport.x * p.width, p.y + viewport.y * p.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
  Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
  if (orthographic) return Ray(onNear, transform().forward());
  // Perspective rays fan out from the camera, so the direction runs from its position to the near
  // plane point; a near plane at 0 would leave no direction.
  return Ray(onNear, onNear - transform().position());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
  return ViewportPointToRay(ScreenToViewportPoint(screen));
}

}  // namespace engine
