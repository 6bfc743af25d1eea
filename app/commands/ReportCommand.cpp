// `skateline report --from 1 --to N [--seed S] [--bot ...] [--revive ...] [--jobs N] --out report.html`:
// plays the levels headless (through `record`, in worker processes: sim's row of each level and
// the segment timer's seconds) and writes the balance report,
// one self-contained HTML page: completion and deaths per level and world, deaths per segment
// kind and template, seconds per kind, gems offered, won and paid, the landing multiplier,
// and the income per level against the shop's prices.
//
// `skateline report --input FILE... --out report.html`: the same page from rows already made
// (any number of `sim --json` or `sim --json --shard K/N` outputs, shards concatenate; or the
// files of `record`, whose levels carry the segment timer's seconds too).
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/BalanceReport.h"
#include "app/Command.h"
#include "app/GameBoot.h"
#include "app/OutputFile.h"
#include "app/PlayOptions.h"
#include "app/ScratchDataDir.h"
#include "engine/core/FileText.h"
#include "engine/prefs/AtomicFile.h"
#include "game/scenes/GameBootstrap.h"
#include "game/shop/ShopItemPageCollection.h"

namespace {

struct ReportOptions {
  app::PlayOptions play;
  std::vector<std::string> inputs;
  std::string out;
};

std::string ModeOf(Orvn::UnlockMode mode) {
  switch (mode) {
    case Orvn::UnlockMode::Shop: return "gems";
    case Orvn::UnlockMode::Buy: return "emeralds";
    case Orvn::UnlockMode::WatchAds: return "ads";
    case Orvn::UnlockMode::Gift: return "tournament";
    case Orvn::UnlockMode::VIP: return "VIP";
    case Orvn::UnlockMode::Events: return "event";
    default: return "unknown";
  }
}

// The shop's pages and what their items cost, from the game's content.
bool ReadShop(std::vector<app::ShopPagePrice>& pages) {
  app::ScratchDataDir data;
  std::unique_ptr<Orvn::GameBootstrap> boot = app::BootGame("report", data);
  if (!boot) return false;
  for (Orvn::ShopItemPageCollection* category : boot->registry().FindAll<Orvn::ShopItemPageCollection>()) {
    for (Orvn::ShopItemPage* page : category->Pages()) {
      Orvn::ShopItemCollection* items = page->Items();
      if (!items) continue;
      if (items->Count() == 0) items->Load();
      app::ShopPagePrice p{.page = page->name(), .category = category->CategoryName().empty() ? category->name() : category->CategoryName(),
                           .mode = ModeOf(page->UnlockMode()), .items = static_cast<int>(items->Count())};
      if (p.mode == "gems") {
        p.specialUnlocks = page->SpecialPricedUnlocks();
        p.specialPrice = page->SpecialPrice();
        p.defaultPrice = page->DefaultPrice();
      } else if (p.mode == "emeralds" && p.items > 0) {
        double sum = 0;
        for (const Orvn::GDEShopItemData& item : *items) sum += item.Price();
        p.defaultPrice = sum / p.items;
      }
      pages.push_back(std::move(p));
    }
  }
  return true;
}

// A row of `sim --json`, or a level of `record` (which carries its sim row).
bool AddRow(app::BalanceReport& report, const nlohmann::json& row, std::string& error) {
  return row.is_object() && row.contains("sim") ? report.AddRecord(row, error) : report.Add(row, error);
}

int ReadInputs(const ReportOptions& o, app::BalanceReport& report) {
  for (const std::string& file : o.inputs) {
    const engine::FileText::Result read = engine::FileText::Read(file);
    if (!read.exists || !read.error.empty()) {
      fmt::print(stderr, "report: --input \"{}\": {}\n", file, read.exists ? read.error : "there is no such file");
      return 2;
    }
    const std::string& text = read.contents;
    // A whole file of `record --out`: its levels.
    nlohmann::json whole;
    std::string error;
    if (engine::FileText::ParseJson(text, whole, error) && whole.is_object() && whole.contains("levels") &&
        whole["levels"].is_array()) {
      size_t n = 0;
      for (const nlohmann::json& level : whole["levels"]) {
        ++n;
        if (!report.AddRecord(level, error)) {
          fmt::print(stderr, "report: {}: level {} of the record file: {}\n", file, n, error);
          return 2;
        }
      }
      continue;
    }
    size_t start = 0, line = 0;
    while (start < text.size()) {
      size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      ++line;
      const std::string_view row(text.data() + start, end - start);
      start = end + 1;
      if (row.find_first_not_of(" \t\r") == std::string_view::npos) continue;
      nlohmann::json value;
      if (!engine::FileText::ParseJson(row, value, error) || !AddRow(report, value, error)) {
        fmt::print(stderr, "report: {}:{}: not a row of `sim --json` (nor a level of `record`): {}\n", file, line, error);
        return 2;
      }
    }
  }
  if (!report.Repeated().empty()) {
    fmt::print(stderr, "report: level {} is in the inputs more than once (are two inputs the same shard?)\n",
               report.Repeated().front());
    return 2;
  }
  if (report.Levels() == 0) {
    fmt::print(stderr, "report: the inputs hold no rows of `sim --json`\n");
    return 2;
  }
  return 0;
}

int Play(const ReportOptions& o, app::BalanceReport& report) {
  app::LevelSelection levels;
  Orvn::BotStyle style{};
  app::ProgressBar::When when{};
  int jobs = 1;
  if (!o.play.Check("report", levels, style, when, jobs)) return 2;
  app::WorkBegins();
  app::ProgressBar bar(levels.Count(), when);
  // The levels are played by `record`: sim's row of each level and the segment timer's seconds.
  app::SimWorkers workers(levels, jobs,
                          {"--seed", std::to_string(o.play.seed), "--bot", o.play.bot, "--revive", o.play.revive, "--rows"},
                          "record");
  bool broken = false;
  workers.onRow = [&](std::string_view line) {
    nlohmann::json value;
    std::string error;
    if (!engine::FileText::ParseJson(line, value, error) || !report.AddRecord(value, error)) {
      bar.Print(fmt::format("report: a worker wrote a row the report cannot read: {}", error));
      broken = true;
    }
    bar.Advance();
  };
  if (bar.IsOn()) workers.onError = [&bar](std::string_view line) { bar.Print(line); };
  const int code = workers.Run();
  return broken ? 1 : code;
}

int RunReport(const ReportOptions& o) {
  if (o.out.empty()) {
    fmt::print(stderr, "report: give --out FILE.html, the page to write\n");
    return 2;
  }
  if (const std::string why = app::WhyNotWritable(o.out); !why.empty()) {
    fmt::print(stderr, "report: cannot write --out \"{}\": {}\n", o.out, why);
    return 2;
  }
  const bool playing = o.play.from != 0 || o.play.to != 0;
  if (playing == !o.inputs.empty()) {
    fmt::print(stderr, "report: give --from A --to B to play the levels, or --input FILE... of `sim --json` rows (not both)\n");
    return 2;
  }
  app::BalanceReport report;
  app::ReportHeader header;
  int code = 0;
  if (playing) {
    code = Play(o, report);
    header.title = fmt::format("Levels {} to {}, seed {}, bot {}, revives {}", o.play.from, o.play.to, o.play.seed,
                               o.play.bot, o.play.revive == "watch" ? "watched" : "declined");
    header.sources = fmt::format("{} levels played headless by `skateline report`", report.Levels());
  } else {
    code = ReadInputs(o, report);
    std::string files;
    for (const std::string& f : o.inputs) files += (files.empty() ? "" : ", ") + std::filesystem::path(f).filename().string();
    header.title = fmt::format("{} levels from sim's rows", report.Levels());
    header.sources = "Read from " + files;
  }
  if (code == 2) return code;
  std::vector<app::ShopPagePrice> shop;
  if (!ReadShop(shop)) return app::BootFailure();
  report.SetShop(std::move(shop));
  std::string error;
  if (!engine::AtomicFile::Write(o.out, report.Html(header), error)) {
    fmt::print(stderr, "report: could not write \"{}\": {}\n", o.out, error);
    return 1;
  }
  fmt::print("{}\n", o.out);
  return code;
}

app::CommandRegistry::Add reportCommand("report", [](CLI::App& root) {
  static ReportOptions o;
  o = {};  // the defaults at every set-up of the command line
  auto* cmd = root.add_subcommand("report", "Write the balance report of played levels as one HTML page");
  o.play.Add(*cmd, false);
  cmd->add_option("--input", o.inputs,
                  "Files of `sim --json` rows (or `record` files) to report on instead of playing (any number)");
  cmd->add_option("--out", o.out, "The HTML file to write");
  cmd->callback([] { app::ExitCode() = RunReport(o); });
});

}  // namespace
