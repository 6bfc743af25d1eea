#pragma once
// What the simulated player does at the end of a level, and what a headless run reports
// of it: the multiply offer shown (none, normal or special) and whether its ad paid, the
// no-ads offer, the interstitial, the review request and the features unlocked.
//
// The player takes every multiply offer the panel shows (the ad stand-in decides whether
// it pays, `--ads`), and buys no-ads when offered only when told to (`buyNoAds`, sim's
// `--store`). It presses Continue only once nothing of its own is pending, so the panel's
// sequence runs as a player would meet it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/BoundCallbacks.h"

namespace engine::flow {
class FlowGraph;
}

namespace Orvn {

class MultiplyCurrencyOffer;
class MultiplyCurrencyOfferController;
class UnlockNotifications;

struct LevelEndReport {
  std::string offer = "none";  // none, normal or special
  bool offerAccepted = false;
  bool interstitial = false;
  bool noAdsOffer = false;
  bool review = false;
  std::vector<std::string> unlocked;
};

class LevelEndSim {
 public:
  LevelEndSim(engine::flow::FlowGraph& mainGraph, bool buyNoAds);
  ~LevelEndSim();
  LevelEndSim(const LevelEndSim&) = delete;
  LevelEndSim& operator=(const LevelEndSim&) = delete;

  // The main graph entered `state`.
  void OnMainState(const std::string& state);
  // The player's turn while the level-complete panel is up; true while it still has
  // something to do there (Continue must wait).
  bool Act();
  // The level's report, and a fresh one for the next.
  LevelEndReport Take();

  // Dresses the level-complete panel as the flow would for the current level (its offer
  // and its unlocks), for a picture of the panel without playing the level.
  static void PreviewPanel();

 private:
  void Record();
  engine::flow::FlowGraph& graph_;
  bool buyNoAds_;
  int eventListener_ = 0;
  engine::CallbackToken interstitialToken_;
  std::shared_ptr<LevelEndReport> report_;
  std::shared_ptr<bool> alive_;
  bool offerTried_ = false;
  bool noAdsTried_ = false;
  bool inOffer_ = false;
  bool recorded_ = false;
  int popupsAtStart_ = 0;
};

}  // namespace Orvn
