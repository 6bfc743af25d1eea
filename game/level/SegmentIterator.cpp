/*
 * Shows the collection's segment templates one at a time in the scene and can take a picture of
 * each. The kind index and the template index form one cursor: CurrentTemplateName turns it into a
 * name, and ShowCurrent replaces the preview with that template. Next and the screenshot routine
 * move the cursor and then call ShowCurrent, so they share the preview as well. The routine
 * collects its results in written_ and failed_.
 */
#include "game/level/SegmentIterator.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/Scene.h"
#include "game/level/UnlockableSegmentAsset.h"

namespace {

constexpr size_t kInstanceSuffixLength = 7;  // "(Clone)"

// A separator in a name would send the picture to another folder, and a null character could cut
// the path short.
bool IsPlainFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
         name.find('\0') == std::string::npos;
}

}  // namespace

void SegmentIterator::Start() { ShowCurrent(); }

// Empty when there is no collection or either index is out of range; ShowCurrent treats that as a
// missing template.
std::string SegmentIterator::CurrentTemplateName() const {
  if (!segmentCollection || currentSegmentIndex < 0 || static_cast<size_t>(currentSegmentIndex) >= segmentCollection->Count())
    return {};
  const UnlockableSegmentAsset* kind = (*segmentCollection)[static_cast<size_t>(currentSegmentIndex)];
  if (!kind || currentSegmentRepresentationIndex < 0 ||
      static_cast<size_t>(currentSegmentRepresentationIndex) >= kind->segmentRepresentations.size())
    return {};
  return kind->segmentRepresentations[static_cast<size_t>(currentSegmentRepresentationIndex)].segmentRepresentation;
}

bool SegmentIterator::ShowCurrent() {
  // The old preview goes before the lookup, so after a failure nothing is left on show under the
  // wrong label.
  if (engine::GameObject* shown = currentSegmentPreview.Get()) scene().Destroy(*shown);
  currentSegmentPreview.Reset();
  const std::string name = CurrentTemplateName();
  const engine::Prefab* prefab = templates && !name.empty() ? templates->Find(name) : nullptr;
  if (!prefab) {
    engine::Log::Warning(engine::Log::Line(TypeName(), "there is no segment template \"" + name + "\""));
    if (engine::Label* label = segmentNameLabel.Get()) label->SetText(name);
    return false;
  }
  engine::GameObject& copy = scene().Instantiate(*prefab, &transform());
  currentSegmentPreview = &copy;
  const std::string& shown = copy.name();
  if (engine::Label* label = segmentNameLabel.Get())
    label->SetText(shown.size() >= kInstanceSuffixLength ? shown.substr(0, shown.size() - kInstanceSuffixLength) : shown);
  if (onShown) onShown(copy);
  return true;
}

void SegmentIterator::Next() {
  if (!segmentCollection || segmentCollection->Count() == 0) return;
  const size_t kinds = segmentCollection->Count();
  const UnlockableSegmentAsset* kind =
      currentSegmentIndex >= 0 && static_cast<size_t>(currentSegmentIndex) < kinds ? (*segmentCollection)[currentSegmentIndex] : nullptr;
  // Walks a kind's templates before moving on: with two kinds of 2 and 1 templates the cursor runs
  // 0/0, 0/1, 1/0 and back to 0/0.
  if (kind && static_cast<size_t>(currentSegmentRepresentationIndex) + 1 < kind->segmentRepresentations.size()) {
    ++currentSegmentRepresentationIndex;
  } else {
    currentSegmentRepresentationIndex = 0;
    // The max turns any negative index into -1, so the step lands on kind 0.
    currentSegmentIndex = static_cast<int>((static_cast<size_t>(std::max(currentSegmentIndex, -1) + 1)) % kinds);
  }
  ShowCurrent();
}

void SegmentIterator::ScreenshotAll() {
  // A second run would move the same cursor and clear the lists of the first.
  if (capturing_) return;
  written_.clear();
  failed_.clear();
  capturing_ = true;
  StartRoutine(ScreenshotAllIE());
}

engine::Routine SegmentIterator::ScreenshotAllIE() {
  std::set<std::string> done;
  const size_t kinds = segmentCollection ? segmentCollection->Count() : 0;
  for (size_t k = 0; k < kinds; ++k) {
    const UnlockableSegmentAsset* kind = (*segmentCollection)[k];
    const size_t count = kind ? kind->segmentRepresentations.size() : 0;
    for (size_t t = 0; t < count; ++t) {
      currentSegmentIndex = static_cast<int>(k);
      currentSegmentRepresentationIndex = static_cast<int32_t>(t);
      const std::string name = CurrentTemplateName();
      // A template shared by several kinds gets one picture, since its name is also the file name.
      if (!done.insert(name).second) continue;
      if (!IsPlainFileName(name)) {
        engine::Log::Error(engine::Log::Line(TypeName(), "\"" + name + "\" cannot be a file name; it gets no picture"));
        failed_.push_back(name);
        continue;
      }
      if (!ShowCurrent()) {
        failed_.push_back(name);
        continue;
      }
      co_await engine::WaitSeconds(kSettleSeconds);
      const std::string path = folderPath + "/" + name + ".png";
      if (engine::ScreenCapture::CaptureScreenshot(path)) {
        written_.push_back(path);
      } else {
        engine::Log::Error(engine::Log::Line(TypeName(), "could not write " + path));
        failed_.push_back(name);
      }
      co_await engine::WaitSeconds(kBetweenSeconds);
    }
  }
  // Failures above only skip a template, so the routine still gets here and a new run can start.
  // The cursor stays on the last position visited.
  capturing_ = false;
}
