#pragma once
// The balance report: sim's rows of many levels (one JSON object a level, as `sim --json`
// writes them) gathered into what a designer balances by, and written as one self-contained
// HTML page (inline CSS, charts as inline SVG, nothing fetched).
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace app {

// A page of the shop as the economy section prices it.
struct ShopPagePrice {
  std::string page;      // the page's asset name
  std::string category;  // its category's name (characters, skates)
  std::string mode;      // how its items are won: "gems" (random unlock), "emeralds", "ads", or what hands them out
  int items = 0;
  int specialUnlocks = 0;     // the first this many cost specialPrice
  double specialPrice = 0.0;  // gems (random unlock) or emeralds (the mean item price)
  double defaultPrice = 0.0;
};

struct ReportHeader {
  std::string title;    // what was played ("levels 1 to 1000, seed 0, bot skilled")
  std::string sources;  // where the rows came from
};

class BalanceReport {
 public:
  // Adds one sim row; false, with `error` saying what is missing or wrong, when it is not one.
  bool Add(const nlohmann::json& row, std::string& error);
  // Adds one level of `record` (its segments as the segment timer timed them, and its sim row).
  bool AddRecord(const nlohmann::json& level, std::string& error);
  // Levels added more than once (from overlapping inputs), in order.
  std::vector<int> Repeated() const;
  size_t Levels() const { return rows_.size(); }

  void SetShop(std::vector<ShopPagePrice> pages) { shop_ = std::move(pages); }
  std::string Html(const ReportHeader& header) const;

 private:
  struct Row {
    int level = 0, world = 0, deaths = 0, revives = 0;
    bool complete = false;
    double seconds = 0, multiplier = 1;
    long gems = 0, gemsOffered = 0, gemsPaid = 0;
    std::string type;
    std::vector<std::string> deathKinds, deathTemplates;
    std::map<std::string, double> kindSeconds;
  };
  std::map<int, Row> rows_;
  std::vector<int> repeated_;
  std::vector<ShopPagePrice> shop_;
  std::map<std::string, std::pair<int, double>> timed_;  // kind: segments timed, seconds
};

}  // namespace app
