/*
 * Chooses the winner before anything moves, then animates the wheel towards an angle computed from
 * that choice. AutoGenerateSpin must succeed first, because it sets itemDegree and builds the
 * view; Spin then fixes selectedItem and finalRotation, and Update moves rotationSpin down frame
 * by frame through the two phases. Each frame ends in ApplyAngles, which passes the angle on to
 * the wheel, the pointer and the view. At the stop OnFinishedSpin reports the winner, and
 * RemoveSlice rebuilds the wheel without it.
 */
#include "game/meta/SpinWheelManager.h"

#include <cmath>

#include "engine/audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/haptics/Haptics.h"
#include "engine/time/Time.h"
#include "engine/ui/UIRect.h"
#include "game/core/GlobalRandomSource.h"

namespace Orvn {

float SpinWheelManager::Unit() { return randomizer ? randomizer->Next() : GlobalRandomSource::Value(); }

void SpinWheelManager::OnSpinButtonClick() {
  if (IsWheelSpinning()) return;
  Spin();
}

// Scales the chances to a total of 1000 and walks the running sum. Chances 1, 1, 2 give shares of
// 250, 250 and 500: r = 249 picks slice 0, r = 250 picks slice 1 and r = 500 picks slice 2. A sum
// of zero picks slice 0, and the last slice is the fallback when rounding leaves the total at or
// below r.
int SpinWheelManager::WinnerFor(int r) const {
  float total = 0.0f;
  float sum = 0.0f;
  for (const SpinItem& item : items) sum += static_cast<float>(item.chance);
  if (sum <= 0.0f) return 0;
  for (size_t i = 0; i < items.size(); ++i) {
    total += 1000.0f * static_cast<float>(items[i].chance) / sum;
    if (total > static_cast<float>(r)) return static_cast<int>(i);
  }
  return static_cast<int>(items.size()) - 1;
}

bool SpinWheelManager::Spin() {
  if (items.size() <= 2 || spinRounds <= 2 || spinSpeed <= 0.0f || minSpinSpeed <= 0.0f) {
    engine::Log::Error("[SpinWheelManager] - the wheel cannot spin: it needs 3 slices, 3 turns and speeds above 0");
    return false;
  }
  rotationSpin = 0.0f;
  mSpinCount = 0;
  handleAngle_ = 0.0f;
  // The cap keeps r within WinnerFor's range even if the draw is exactly 1.
  const int r = std::min(999, static_cast<int>(Unit() * 1000.0f));
  selectedItem = WinnerFor(r);
  const float u = 0.1f + 0.8f * Unit();
  // With 8 slices, winner 2 and u = 0.5 this is -90 - 22.5 = -112.5, which brings that slice's
  // middle to the top. It stays above -360 even for the last slice, so the stop is reached within
  // one turn.
  finalRotation = -(itemDegree * static_cast<float>(selectedItem)) - itemDegree * u;
  tickSFXPlayed = false;
  isSpinning = true;
  isSpinningFianl = false;
  ApplyAngles();
  return true;
}

bool SpinWheelManager::AutoGenerateSpin() {
  if (items.size() < 3) {
    engine::Log::Error("[SpinWheelManager] - a wheel needs at least 3 slices");
    return false;
  }
  for (SpinItem& item : items) {
    if (item.chance < 0) {
      engine::Log::Error("[SpinWheelManager] - a slice has a negative chance");
      return false;
    }
    if (!randomColor && item.color.a == 0.0f) item.color.a = 1.0f;
  }
  // Negative chances were turned away above, so this is the all-zero case: every slice gets an
  // equal share.
  if (std::all_of(items.begin(), items.end(), [](const SpinItem& i) { return i.chance < 1; }))
    for (SpinItem& item : items) item.chance = 1;
  itemDegree = 360.0f / static_cast<float>(items.size());
  if (SpinWheelView* v = view.Get()) v->InitializeView(this, itemCellPrefab, items);
  ApplyAngles();
  return true;
}

// The item leaves the list at once, but the cells are rebuilt only after the shrink animation, so
// until then the view still has the old count. An index out of range returns without calling
// sliceRemoved. The callback runs even if the rebuild is refused for having fewer than 3 slices.
void SpinWheelManager::RemoveSlice(int index, std::function<void()> sliceRemoved) {
  if (index < 0 || static_cast<size_t>(index) >= items.size()) return;
  items.erase(items.begin() + index);
  SpinWheelView* v = view.Get();
  SpinItemCell* cell = v ? v->Item(static_cast<size_t>(index)) : nullptr;
  engine::Ref<SpinWheelManager> self(this);
  auto rebuild = [self, sliceRemoved = std::move(sliceRemoved)] {
    SpinWheelManager* m = self.Get();
    if (!m) return;
    m->rotationSpin = 0.0f;
    m->AutoGenerateSpin();
    if (sliceRemoved) sliceRemoved();
  };
  if (cell) {
    cell->AnimateConsume(rebuild);
  } else {
    rebuild();
  }
}

void SpinWheelManager::OnFinishedSpin() {
  if (onFinishedSpin) onFinishedSpin(selectedItem);
  if (SpinWheelView* v = view.Get())
    if (SpinItemCell* cell = v->Item(static_cast<size_t>(selectedItem))) cell->OnSelected();
  if (engine::ParticleSystem* happy = happyParticle.Get()) happy->Play();
  engine::AudioManager::Instance().Play(winAudio, 1.0f);
}

// The pointer swings out to 45 degrees over the first quarter of a slice, back over the second and
// rests for the second half, where the tick is armed again. At rotationSpin = -100 with 45 degree
// slices, a is 10, a quarter is 11.25 and the pointer stands at 40.
void SpinWheelManager::AdjustHandleRotation() {
  if (itemDegree <= 0.0f) return;
  float a = -std::fmod(rotationSpin, -itemDegree);
  const float half = itemDegree * 0.5f;
  if (a > half) {
    a = half;
    tickSFXPlayed = false;
  }
  const float q = itemDegree * 0.25f;
  const float h = reverseHandleRotation ? -1.0f : 1.0f;
  if (a > q) {
    handleAngle_ = h * (45.0f - (a - q) / q * 45.0f);
  } else {
    handleAngle_ = h * (a / q * 45.0f);
    if (!tickSFXPlayed) {
      engine::AudioManager::Instance().Play(beepAudio, 1.0f);
      engine::Haptics::Instance().Play(engine::HapticTypes::Selection);
      tickSFXPlayed = true;
    }
  }
}

void SpinWheelManager::Update() {
  const float dt = engine::Time::deltaTime();
  if (isSpinning) {
    rotationSpin -= spinSpeed * dt;
    // A long frame can cover more than one turn, hence a loop.
    while (rotationSpin <= -360.0f) {
      mSpinCount += 1;
      rotationSpin += 360.0f;
    }
    if (mSpinCount >= spinRounds - 2) {
      rotationSpin = 0.0f;
      isSpinning = false;
      isSpinningFianl = true;
      mFinalSpinSpeed = spinSpeed;
    }
    AdjustHandleRotation();
  } else if (isSpinningFianl) {
    const float span = 720.0f - finalRotation;
    // Distance covered since slowing began: 0 on entry at spinRounds - 2 turns, and equal to span
    // at the stop. With the default speeds, halfway gives 40 + 360 * 0.5 = 220.
    const float travelled = static_cast<float>(mSpinCount - spinRounds) * 360.0f + 720.0f - rotationSpin;
    mFinalSpinSpeed = minSpinSpeed + (spinSpeed - minSpinSpeed) * std::max(0.0f, 1.0f - travelled / span);
    rotationSpin -= mFinalSpinSpeed * dt;
    if (mSpinCount < spinRounds) {
      if (rotationSpin <= -360.0f) {
        mSpinCount += 1;
        rotationSpin += 360.0f;
      }
    } else if (rotationSpin <= finalRotation) {
      isSpinningFianl = false;
      // The stop is drawn, and isSpinningFianl is already false, before the callback runs, so a
      // listener sees a wheel at rest.
      ApplyAngles();
      OnFinishedSpin();
      return;
    }
    AdjustHandleRotation();
  } else {
    handleAngle_ += (0.0f - handleAngle_) * std::min(1.0f, 10.0f * dt);
  }
  ApplyAngles();
}

void SpinWheelManager::ApplyAngles() {
  const float d = reverseWheelRotation ? -1.0f : 1.0f;
  if (engine::Transform* w = wheel.Get()) w->SetLocalEulerAngles({0, 0, d * rotationSpin});
  if (engine::Transform* p = handle.Get()) {
    p->SetLocalEulerAngles({0, 0, handleAngle_});
    // The interface draws no rotation: the pointer swings sideways instead.
    if (auto* rect = p->gameObject().GetComponent<engine::UIRect>()) {
      // The rest position is taken once, before the first shift; reading it every frame would add
      // up the offsets and make the pointer drift.
      if (!handleRestKnown_) {
        handleRest_ = rect->anchoredPosition;
        handleRestKnown_ = true;
      }
      rect->anchoredPosition = {handleRest_.x - handleAngle_ * 0.5f, handleRest_.y};
    }
  }
  // The drawn wheel turns clockwise as the angle falls: a slice at wheel angle θ shows at θ + angle.
  if (SpinWheelView* v = view.Get()) v->Turn(d * rotationSpin);
}

SpinItemCell* SpinWheelManager::RefreshCell(MVC::Shared::ViewBase<SpinItemCell, SpinItem>& v, size_t viewIndex) {
  SpinItemCell* cell = v.Item(viewIndex);
  if (cell) cell->gameObject().SetName("Slice" + std::to_string(viewIndex));
  return cell;
}

}  // namespace Orvn
