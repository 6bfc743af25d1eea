/*
 * Reinitialize copies the valid milestones into result_, and the recycling list reads them back
 * through the delegate methods, so a data index in the list is an index into result_. Changes of
 * the next milestone arrive through the listener and animate the strip's scale before scrolling
 * it. Independently, Update eases opacity_ toward a target set by the remaining distance, and
 * ApplyOpacity writes it to the images and labels.
 */
#include "game/meta/milestones/MilestonesView.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace Orvn {

namespace {
// The index fills the high 32 bits and the generation the low ones, so an object that reuses an
// index under a new generation does not inherit the old one's alpha.
uint64_t KeyOf(const engine::Object& o) { return (uint64_t{o.Id().index} << 32) | o.Id().generation; }
}  // namespace

void MilestonesView::Awake() {
  if (engine::RecyclingList* list = scroller.Get()) list->SetDelegate(this);
}

void MilestonesView::Reinitialize() {
  MilestoneVariable* next = nextMilestone.Get();
  // Listening again on every showing would call MilestoneChanged once more each time.
  if (listened_.Get() != next) {
    StopListening();
    if (next) {
      engine::Ref<MilestonesView> self(this);
      listener_ = next->AddListener([self](Milestone* m) {
        if (MilestonesView* view = self.Get()) view->MilestoneChanged(m);
      });
      listened_ = next;
    }
  }
  const MilestoneCollection* milestones = model.Get();
  result_ = milestones ? milestones->SortedValidMilestones() : std::vector<Milestone*>{};
  engine::Transform* strip = canvasGroup.Get();
  if (strip) {
    // The fold at the end of an earlier run leaves the strip's vertical scale at 0; without this
    // reset it would stay flat.
    engine::Tweens::Kill(*strip);
    strip->SetLocalScale(engine::Vector3(1.0f));
    strip->gameObject().SetActive(!result_.empty());
  }
  if (result_.empty()) return;
  if (engine::RecyclingList* list = scroller.Get()) {
    list->ReloadData();
    // Without a next milestone IndexOf gives -1, and the strip starts at the first card.
    list->JumpToDataIndex(std::max(0, IndexOf(next ? next->Value() : nullptr)), 0.5f, 0.5f, false);
  }
  ApplyOpacity();
}

int MilestonesView::IndexOf(const Milestone* milestone) const {
  const auto it = std::find(result_.begin(), result_.end(), milestone);
  return milestone && it != result_.end() ? static_cast<int>(it - result_.begin()) : -1;
}

void MilestonesView::SnapTo(int index, float tweenTime) {
  if (engine::RecyclingList* list = scroller.Get())
    list->JumpToDataIndex(std::max(0, index), 0.5f, 0.5f, false, tweenTime);
}

void MilestonesView::MilestoneChanged(Milestone* milestone) {
  engine::Transform* strip = canvasGroup.Get();
  if (!strip) return;
  engine::Tweens::Kill(*strip);
  if (!milestone) {
    engine::Tweens::ScaleY(*strip, 0.0f, 0.2f).SetEase(engine::Ease::InBack);
    return;
  }
  // The killed tween may have stopped midway, so the punch starts again from full size.
  strip->SetLocalScale(engine::Vector3(1.0f));
  const int index = IndexOf(milestone);
  engine::Ref<MilestonesView> self(this);
  engine::Tweens::PunchScale(*strip, engine::Vector3(0.4f), 0.2f, 10, 1.0f).OnComplete([self, index] {
    if (MilestonesView* view = self.Get()) view->SnapTo(index, 0.0f);
  });
}

void MilestonesView::Update() {
  const MilestoneVariable* next = nextMilestone.Get();
  const Milestone* m = next ? next->Value() : nullptr;
  if (!m) return;
  const float target = static_cast<float>(m->DistanceToMilestone()) > kFadeDistance ? 0.0f : 1.0f;
  // At 60 frames a second each frame closes about 10 / 60 = 0.17 of the gap. The cap at 1 keeps a
  // frame longer than 0.1 seconds from overshooting the target.
  opacity_ = engine::Mathf::Lerp(opacity_, target, std::min(1.0f, kFadeRate * engine::Time::deltaTime()));
  ApplyOpacity();
}

void MilestonesView::ApplyOpacity() {
  engine::Transform* strip = canvasGroup.Get();
  if (!strip) return;
  auto fade = [this](engine::Component& c, engine::Color& color) {
    // try_emplace stores the alpha only the first time a component is met. An alpha of 0.8 at
    // opacity 0.5 gives 0.4 however often this runs; multiplying the current alpha instead would
    // shrink it on every call.
    auto [it, fresh] = fullAlpha_.try_emplace(KeyOf(c), color.a);
    color.a = it->second * opacity_;
  };
  for (engine::Image* i : strip->gameObject().GetComponentsInChildren<engine::Image>(true)) fade(*i, i->color);
  for (engine::Label* l : strip->gameObject().GetComponentsInChildren<engine::Label>(true)) fade(*l, l->color);
}

int MilestonesView::GetNumberOfCells(engine::RecyclingList&) { return static_cast<int>(result_.size()); }

float MilestonesView::GetCellViewSize(engine::RecyclingList&, int) { return cellWidth; }

engine::GameObject& MilestonesView::GetCellView(engine::RecyclingList& list, int dataIndex, int) {
  engine::GameObject& cell = list.GetCell(cellPrefab);
  if (auto* c = cell.GetComponent<MilestoneCell>())
    c->SetData(dataIndex >= 0 && dataIndex < static_cast<int>(result_.size()) ? result_[static_cast<size_t>(dataIndex)]
                                                                               : nullptr);
  // A recycled card keeps the strip's opacity.
  ApplyOpacity();
  return cell;
}

void MilestonesView::StopListening() {
  // The listener is removed from the variable it was added to, which need not be the one
  // nextMilestone holds now.
  if (MilestoneVariable* v = listened_.Get(); v && listener_) v->RemoveListener(listener_);
  listened_ = nullptr;
  listener_ = 0;
}

void MilestonesView::OnDestroy() { StopListening(); }

}  // namespace Orvn
