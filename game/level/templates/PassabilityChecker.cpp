#include "game/level/templates/PassabilityChecker.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {
constexpr float kEdgeMargin = 0.05f;  // a skate this close to an edge still finds it
}

float PassLine::SplitAt(float s, const PassRules& rules) const {
  if (distance.empty()) return 0.0f;
  auto it = std::lower_bound(distance.begin(), distance.end(), s);
  size_t i = static_cast<size_t>(std::min<std::ptrdiff_t>(it - distance.begin(), distance.size() - 1));
  float spreadHere = spread[i];
  if (i > 0 && distance[i] > s) {
    float t = (s - distance[i - 1]) / (distance[i] - distance[i - 1]);
    spreadHere = spread[i - 1] + (spread[i] - spread[i - 1]) * t;
  }
  return Mathf::InverseLerp(rules.minSpread, rules.maxSpread, spreadHere);
}

bool PassabilityChecker::InFlight(const SegmentLayout& layout, float s) const {
  for (const FlightSpan& f : layout.flights()) {
    float end = f.landsOnNext ? layout.length() + 1.0f : f.to;
    if (s > f.from && s < end) return true;
  }
  return false;
}

std::string PassabilityChecker::Problem(const SegmentLayout& layout, float s, float spread) const {
  for (float x : {-spread, spread}) {
    bool grounded = false;
    for (const Lane& lane : layout.lanes()) {
      if (s < lane.from - 1e-3f || s > lane.to + 1e-3f) continue;
      Vector2 r = lane.At(s);
      if (x >= r.x - kEdgeMargin && x <= r.y + kEdgeMargin) grounded = true;
    }
    if (!grounded) return fmt::format("a skate at {:+.2f} has no ground", x);
    for (const Blocker& b : layout.blockers()) {
      if (s < b.from - rules_.skateRadius || s > b.to + rules_.skateRadius) continue;
      if (x >= b.x.x - rules_.skateRadius && x <= b.x.y + rules_.skateRadius)
        return fmt::format("a skate at {:+.2f} hits {}", x, b.label);
    }
  }
  return {};
}

void PassabilityChecker::NearAt(const SegmentLayout& layout, float s, Near& near) const {
  near.ground.clear();
  near.hazards.clear();
  for (const Lane& lane : layout.lanes()) {
    if (s < lane.from - 1e-3f || s > lane.to + 1e-3f) continue;
    Vector2 r = lane.At(s);
    near.ground.push_back({r.x - kEdgeMargin, r.y + kEdgeMargin});
  }
  for (const Blocker& b : layout.blockers()) {
    if (s < b.from - rules_.skateRadius || s > b.to + rules_.skateRadius) continue;
    near.hazards.push_back({b.x.x - rules_.skateRadius, b.x.y + rules_.skateRadius});
  }
}

void PassabilityChecker::Clearances(const Near& near, const std::vector<float>& spreads, std::vector<float>& ground,
                                    float* out) const {
  // Spread by spread the operations of one pair in the same order (the left skate, then the
  // right), laid out lane by lane so the spreads go side by side.
  const size_t n = spreads.size();
  ground.resize(n);
  std::fill(out, out + n, rules_.comfortClearance);
  for (const bool left : {true, false}) {
    std::fill(ground.begin(), ground.end(), -1.0f);
    for (const Vector2& g : near.ground)
      for (size_t k = 0; k < n; ++k) {
        const float x = left ? -spreads[k] : spreads[k];
        ground[k] = std::max(ground[k], std::min(x - g.x, g.y - x));
      }
    for (size_t k = 0; k < n; ++k) out[k] = std::min(out[k], ground[k]);
    for (const Vector2& h : near.hazards)
      for (size_t k = 0; k < n; ++k) {
        const float x = left ? -spreads[k] : spreads[k];
        out[k] = std::min(out[k], x < h.x ? h.x - x : x > h.y ? x - h.y : -1.0f);
      }
  }
}

std::string PassabilityChecker::CheckFlight(const SegmentLayout& layout, const FlightSpan& f) const {
  const float g = rules_.gravity;
  if (f.launched) {
    // The pad's throw, as the launch maths computes it from the hero's centre.
    Vector3 p0 = layout.FrameAt(f.from).At(0.0f, 0.5f);
    Vector3 p1 = layout.FrameAt(f.to).At(0.0f, f.targetHeight);
    Vector3 flat{p1.x - p0.x, 0.0f, p1.z - p0.z};
    float reach = glm::length(flat);
    if (reach < 0.5f) return fmt::format("{} throws straight up; its target must lie ahead", f.label);
    Vector3 dir = flat / reach;
    float vy = (p1.y - p0.y) / f.reachTime + 0.5f * g * f.reachTime;
    for (float s = f.from + rules_.sampleStep; s < f.to; s += rules_.sampleStep) {
      Vector3 p = layout.FrameAt(s).position;
      float t = Mathf::Clamp01(glm::dot(p - p0, dir) / reach) * f.reachTime;
      float body = p0.y + vy * t - 0.5f * g * t * t - 0.5f;
      if (body < p.y - rules_.fallMargin)
        return fmt::format("{}'s arc passes below the path at {:.2f}", f.label, s);
    }
    return {};
  }
  // Rolling off a lip: the slowest hero leaves level and falls freely; it must stay above
  // the path (or it counts as fallen) and come down no lower than the landing.
  PathFrame lip = layout.FrameAt(f.from);
  Vector3 dir{lip.forward.x, 0.0f, lip.forward.z};
  if (glm::length(dir) < 0.1f) return fmt::format("{} takes off going straight up or down", f.label);
  dir = glm::normalize(dir);
  float end = std::min(f.to, layout.length());
  for (float s = f.from + rules_.sampleStep;; s += rules_.sampleStep) {
    bool last = s >= end;
    if (last) s = end;
    Vector3 p = layout.FrameAt(s).position;
    float d = glm::dot(p - lip.position, dir);
    float t = std::max(0.0f, d) / f.minSpeed;
    float y = lip.position.y - 0.5f * g * t * t;
    if (last) {
      if (y < p.y - 0.05f)
        return fmt::format("at {:.0f} units per second the hero falls short of {}'s landing at {:.2f}", f.minSpeed,
                           f.label, end);
      break;
    }
    if (y < p.y - rules_.fallMargin)
      return fmt::format("over {} the path at {:.2f} is above the falling hero", f.label, s);
  }
  return {};
}

PassLine PassabilityChecker::Check(const SegmentLayout& layout) const {
  PassLine line;
  for (const FlightSpan& f : layout.flights()) {
    line.problem = CheckFlight(layout, f);
    if (!line.problem.empty()) return line;
  }
  for (const Blocker& b : layout.blockers()) {
    if (b.height > rules_.bodyClearance && b.x.x < rules_.bodyHalfWidth && b.x.y > -rules_.bodyHalfWidth) {
      line.problem = fmt::format("{} at {:.2f} stands in the body's way whatever the spread", b.label, b.from);
      return line;
    }
  }

  const float length = layout.length();
  const int samples = std::max(2, static_cast<int>(std::ceil(length / rules_.sampleStep)) + 1);
  const int spreads = static_cast<int>(std::lround((rules_.maxSpread - rules_.minSpread) / rules_.spreadStep)) + 1;
  const int reachSteps = static_cast<int>(std::floor(rules_.maxSpreadRate * rules_.sampleStep / rules_.spreadStep + 1e-4));
  auto distanceAt = [&](int i) { return std::min(length, i * rules_.sampleStep); };
  auto spreadAt = [&](int k) { return rules_.minSpread + k * rules_.spreadStep; };

  // Clearance of every spread at every sample; below zero is unsafe. What a skate can meet at a
  // sample is found once for all its spreads.
  std::vector<float> clearanceAt(static_cast<size_t>(samples) * spreads);
  auto clearance = [&](int i, int k) -> float& { return clearanceAt[static_cast<size_t>(i) * spreads + k]; };
  std::vector<float> spreadOf(spreads), ground;
  for (int k = 0; k < spreads; ++k) spreadOf[k] = spreadAt(k);
  Near near;
  for (int i = 0; i < samples; ++i) {
    float s = distanceAt(i);
    float* row = &clearance(i, 0);
    if (InFlight(layout, s)) {
      std::fill(row, row + spreads, rules_.comfortClearance);
    } else {
      NearAt(layout, s, near);
      Clearances(near, spreadOf, ground, row);
    }
    // Unsafe exactly where Problem() has something to say; its text is only made for a report.
    for (int k = 0; k < spreads; ++k) row[k] = row[k] < 0.0f ? -1.0f : row[k];
  }

  // A forward sweep keeping, for every spread still reachable, the best way there: the one
  // that stays farthest from edges and hazards (a steering error of a frame or a finger's
  // width then costs nothing), counting each sample's worst clearance over its neighbours.
  constexpr float kUnreachable = -1.0f;
  std::vector<int> fromAt(static_cast<size_t>(samples) * spreads, -2);  // -2 unreachable, -1 start
  auto from = [&](int i, int k) -> int& { return fromAt[static_cast<size_t>(i) * spreads + k]; };
  // Scores of this sample and the next, with reachSteps unreachable spreads either side so a
  // reach past the range needs no test; score[k] is spread k.
  std::vector<float> scoreAt(spreads + 2 * reachSteps, kUnreachable), nextAt(scoreAt);
  float* score = scoreAt.data() + reachSteps;
  float* next = nextAt.data() + reachSteps;
  // Keeping the spread is worth a little more than changing it for nothing.
  std::vector<float> penalty(reachSteps + 1);
  for (int d = 0; d <= reachSteps; ++d) penalty[d] = 1e-4f * static_cast<float>(d);
  auto worth = [&](int i, int k) {
    float c = clearance(i, k);
    if (i > 0 && clearance(i - 1, k) >= 0.0f) c = std::min(c, clearance(i - 1, k));
    if (i + 1 < samples && clearance(i + 1, k) >= 0.0f) c = std::min(c, clearance(i + 1, k));
    return std::min(c, rules_.comfortClearance);
  };
  for (int i = 0; i < samples; ++i) {
    float s = distanceAt(i);
    bool any = false;
    for (int k = 0; k < spreads; ++k) {
      next[k] = kUnreachable;
      if (clearance(i, k) < 0.0f) {
        if (s <= rules_.openingLength) {
          line.problem = fmt::format("at {:.2f}, in the opening stretch where any spread must be safe, {}", s,
                                     Problem(layout, s, spreadAt(k)));
          return line;
        }
        continue;
      }
      if (i == 0) {
        from(i, k) = -1;
        next[k] = worth(i, k);
        any = true;
        continue;
      }
      int best = -2;
      float bestScore = kUnreachable;
      auto consider = [&](int j, int d) {
        if (score[j] < 0.0f) return;
        float v = score[j] - penalty[d];
        if (v > bestScore) {
          bestScore = v;
          best = j;
        }
      };
      consider(k, 0);
      for (int d = 1; d <= reachSteps; ++d) {
        consider(k - d, d);
        consider(k + d, d);
      }
      if (best == -2) continue;
      from(i, k) = best;
      next[k] = bestScore + worth(i, k);
      any = true;
    }
    if (!any) {
      std::string why;
      for (int k = 0; k < spreads && why.empty(); ++k)
        if (score[k] >= 0.0f) why = Problem(layout, s, spreadAt(k));
      line.problem = fmt::format("no spread gets past {:.2f}: {}", s, why);
      return line;
    }
    std::swap(score, next);
  }

  // Read the line back from the best end, the middle of the range on a tie.
  int k = -1;
  float best = kUnreachable;
  for (int d = 0; d < spreads; ++d)
    for (int j : {spreads / 2 - d, spreads / 2 + d})
      if (j >= 0 && j < spreads && score[j] > best + 1e-6f) {
        best = score[j];
        k = j;
      }
  line.distance.resize(samples);
  line.spread.resize(samples);
  for (int i = samples - 1; i >= 0; --i) {
    line.distance[i] = distanceAt(i);
    line.spread[i] = spreadAt(k);
    k = from(i, k);
  }
  line.found = true;
  return line;
}
