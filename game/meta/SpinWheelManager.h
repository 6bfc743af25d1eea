#pragma once
// Turns the wheel and picks where it stops. A spin runs at full speed for spinRounds - 2
// turns, then slows linearly with distance from spinSpeed to minSpinSpeed over two more
// turns and the final angle, and stops inside the winning slice (a tenth to nine tenths
// of the way in, never on an edge). The pointer swings and ticks once per slice.
#include <functional>
#include <string>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Prefab.h"
#include "game/core/Randomizer.h"
#include "game/flow/views/IViewBaseDelegate.h"
#include "game/meta/SpinWheelView.h"

namespace Orvn {

class SpinWheelManager final : public engine::Component,
                               public MVC::Shared::IViewBaseDelegate<SpinItemCell, SpinItem> {
 public:
  std::vector<SpinItem> items;
  engine::Prefab itemCellPrefab;
  engine::Ref<SpinWheelView> view;
  engine::Ref<engine::Transform> wheel;
  engine::Ref<engine::Transform> handle;
  std::string beepAudio = "WheelTick";
  std::string winAudio = "WheelWin";
  engine::Ref<engine::ParticleSystem> happyParticle;  // played on a win
  bool reverseWheelRotation = false;
  bool reverseHandleRotation = false;
  float spinSpeed = 400.0f;
  float minSpinSpeed = 40.0f;
  int32_t spinRounds = 7;
  bool randomColor = true;
  bool isSpinning = false;
  bool isSpinningFianl = false;
  float itemDegree = 0.0f;
  int32_t mSpinCount = 0;
  float rotationSpin = 0.0f;
  bool tickSFXPlayed = false;
  float finalRotation = 0.0f;
  float mFinalSpinSpeed = 0.0f;
  int32_t selectedItem = 0;
  std::function<void(int)> onFinishedSpin;
  // Draws for the winner and the stop; none: the global random source.
  Randomizer* randomizer = nullptr;

  void OnSpinButtonClick();
  bool IsWheelSpinning() const { return isSpinning || isSpinningFianl; }
  // False (and a log line) when the wheel cannot spin: too few slices, turns or speed.
  bool Spin();
  // False when the wheel cannot be built (fewer than 3 slices, a negative chance).
  bool AutoGenerateSpin();
  void RemoveSlice(int index, std::function<void()> sliceRemoved);
  virtual void OnFinishedSpin();
  void AdjustHandleRotation();
  // The winner for a draw r in 0..999: the first slice whose running share exceeds r.
  int WinnerFor(int r) const;
  float HandleAngle() const { return handleAngle_; }
  SpinItemCell* RefreshCell(MVC::Shared::ViewBase<SpinItemCell, SpinItem>& view, size_t viewIndex) override;

  void Update() override;
  std::string TypeName() const override { return "SpinWheelManager"; }

 private:
  void ApplyAngles();
  float Unit();
  float handleAngle_ = 0.0f;
  engine::Vector2 handleRest_{0, 0};
  bool handleRestKnown_ = false;
};

}  // namespace Orvn
