#pragma once
// The strip of milestone cards at the top of an endless run: the valid milestones by
// distance, centred on the next one. It fades in as the hero nears the next milestone
// (within 100 units) and out again beyond, punches when the next milestone changes and
// scrolls on to it, and folds away once the last one is passed.
//
// Reinitialize (as the run's screen shows) listens to the next-milestone variable once,
// however often it runs, and takes the milestones afresh: a strip with none is hidden.
// The strip's opacity is applied to every image and label under `canvasGroup`, each
// keeping its own alpha as the full one.
#include <map>
#include <vector>

#include "engine/scene/Prefab.h"
#include "engine/ui/RecyclingList.h"
#include "game/meta/milestones/MilestoneCell.h"
#include "game/meta/milestones/MilestoneVariable.h"

namespace Orvn {

class MilestonesView final : public engine::Component, public engine::IRecyclingListDelegate {
 public:
  static constexpr float kFadeDistance = 100.0f;
  static constexpr float kFadeRate = 10.0f;

  engine::Ref<engine::RecyclingList> scroller;
  engine::Prefab cellPrefab;
  engine::Ref<MilestoneCollection> model;
  engine::Ref<MilestoneVariable> nextMilestone;
  float cellWidth = 200.0f;
  // The strip's object: scaled by the punch and fold, faded as a whole.
  engine::Ref<engine::Transform> canvasGroup;

  void Reinitialize();
  void SnapTo(int index, float tweenTime);
  void MilestoneChanged(Milestone* milestone);
  const std::vector<Milestone*>& Result() const { return result_; }
  float Opacity() const { return opacity_; }
  // Index of the milestone in the strip; -1 when it is not there.
  int IndexOf(const Milestone* milestone) const;

  // IRecyclingListDelegate
  int GetNumberOfCells(engine::RecyclingList& list) override;
  float GetCellViewSize(engine::RecyclingList& list, int dataIndex) override;
  engine::GameObject& GetCellView(engine::RecyclingList& list, int dataIndex, int cellIndex) override;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  std::string TypeName() const override { return "MilestonesView"; }

 private:
  void StopListening();
  void ApplyOpacity();

  std::vector<Milestone*> result_;
  engine::Ref<MilestoneVariable> listened_;
  int listener_ = 0;
  float opacity_ = 0.0f;
  std::map<uint64_t, float> fullAlpha_;
};

}  // namespace Orvn
