#pragma once
// Authoring aid that walks every segment template of the catalogue: shows one template
// (instantiated under this object) and its name, steps to the next (the next template of
// the kind, else the first of the next kind, wrapping after the last kind), and captures a
// picture of each, kind by kind in catalogue order, to "<folderPath>/<template>.png":
// 0.1 s after showing it to let it settle, 0.5 s before the next.
//
// A template named by more than one kind is captured once; a template that cannot be
// found, or whose name cannot be a file name, gets no picture and is listed in Failed().
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "game/level/ISegmentTemplateProvider.h"
#include "game/level/UnlockableSegmentAssetCollection.h"

class SegmentIterator : public engine::Component {
 public:
  static constexpr float kSettleSeconds = 0.1f;
  static constexpr float kBetweenSeconds = 0.5f;

  engine::Ref<engine::GameObject> currentSegmentPreview;
  engine::Ref<engine::Label> segmentNameLabel;
  std::string folderPath;
  int currentSegmentIndex = 0;
  int32_t currentSegmentRepresentationIndex = 0;
  const UnlockableSegmentAssetCollection* segmentCollection = nullptr;
  // Where the templates are made from.
  const ISegmentTemplateProvider* templates = nullptr;

  void Next();
  // Left empty on purpose: the walk goes forwards.
  void Previous() {}
  void ScreenshotAll();

  // The template's name at the current position, or empty when there is none.
  std::string CurrentTemplateName() const;
  bool IsCapturing() const { return capturing_; }
  // Files the captures wrote, in order, and the templates that got no picture.
  const std::vector<std::string>& Written() const { return written_; }
  const std::vector<std::string>& Failed() const { return failed_; }
  // Called once the template shown is in place, before it is captured (a tool frames it).
  std::function<void(engine::GameObject& preview)> onShown;

  void Start() override;
  void OnDisable() override { capturing_ = false; }
  std::string TypeName() const override { return "SegmentIterator"; }

 private:
  engine::Routine ScreenshotAllIE();
  // Replaces the preview by the current template's copy and labels it; false when there is none.
  bool ShowCurrent();

  std::vector<std::string> written_, failed_;
  bool capturing_ = false;
};
