/*
 * Gathers played levels from JSON and renders them as one HTML page held in a string. Add checks a
 * row and files it in rows_ by level number; AddRecord goes through Add and then sums the level's
 * segment times into timed_. Html only reads these members and shop_, so the rows and shop pages
 * have to be in before it is called. It walks the rows section by section, totals them into local
 * maps and appends markup to one growing string. The chart and table helpers return finished
 * fragments: they escape labels and cells, but put colours, units and table ids in as given.
 */
#include "app/BalanceReport.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <fmt/format.h>

namespace app {

namespace {

using json = nlohmann::json;

// Works in one pass over the input, so the ampersand of an entity just written is not escaped
// again. The four characters are ASCII, so the bytes of longer UTF-8 characters pass through
// unchanged. The single quote is left alone, which suits element text and double-quoted attributes
// only.
std::string Escape(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// Rounds to at most `decimals` places and drops the zeros that say nothing: 2.50 gives 2.5, and
// 3.00 gives 3. Infinity and NaN become a dash, which Table aligns like a number.
std::string Num(double v, int decimals = 2) {
  if (!std::isfinite(v)) return "-";
  std::string s = fmt::format("{:.{}f}", v, decimals);
  // Zeros are stripped only behind a decimal point; without this test 100 at no decimals would
  // shrink to 1.
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  // A small negative such as -0.001 is formatted as -0.00 and stripped to -0, so the sign is
  // dropped here.
  return s == "-0" ? "0" : s;
}

// One decimal at most: 1 of 3 gives 33.3%. A whole of zero gives a dash instead of a division by
// zero.
std::string Percent(double part, double whole) { return whole > 0 ? Num(100.0 * part / whole, 1) + "%" : "-"; }

// Horizontal bars, one a label, longest first as given.
std::string BarChart(const std::vector<std::pair<std::string, double>>& bars, const std::string& unit,
                     const char* colour) {
  if (bars.empty()) return "<p class=\"none\">Nothing to show.</p>";
  // The width is fixed at 750: labels, then bars, then 90 for the value text. The height grows
  // with the rows, so 3 bars make 3 * 18 + 6 = 60.
  const int rowH = 18, labelW = 240, barW = 420, w = labelW + barW + 90;
  const int h = static_cast<int>(bars.size()) * rowH + 6;
  double top = 0;
  for (const auto& b : bars) top = std::max(top, b.second);
  std::string svg = fmt::format("<svg class=\"chart\" width=\"{}\" height=\"{}\" viewBox=\"0 0 {} {}\" role=\"img\">", w, h, w, h);
  for (size_t i = 0; i < bars.size(); ++i) {
    // Lengths are relative to the largest value: values 4 and 1 give 420 and 105. When no value is
    // above zero, all bars get length 0 and nothing is divided by zero.
    const double len = top > 0 ? barW * bars[i].second / top : 0;
    const int y = static_cast<int>(i) * rowH + 3;
    // Anchored at its end, the label grows leftwards from just before the bar.
    svg += fmt::format("<text x=\"{}\" y=\"{}\" text-anchor=\"end\">{}</text>", labelW - 6, y + 12, Escape(bars[i].first));
    svg += fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"{}\"/>", labelW, y, Num(len, 1), rowH - 4, colour);
    svg += fmt::format("<text x=\"{}\" y=\"{}\">{}{}</text>", labelW + len + 4, y + 12, Num(bars[i].second), unit);
  }
  return svg + "</svg>";
}

// Vertical bars in order (worlds), with the value over each when there is room.
std::string ColumnChart(const std::vector<std::pair<std::string, double>>& bars, const std::string& unit, const char* colour,
                        double top = 0) {
  // The `top` argument is the least height of the scale, not a limit: larger values still raise it
  // in the loop below. Left at 0, the scale fits the highest bar.
  if (bars.empty()) return "<p class=\"none\">Nothing to show.</p>";
  const int w = 900, h = 200, left = 40, bottom = 28, topPad = 16;
  for (const auto& b : bars) top = std::max(top, b.second);
  // With nothing but zeros the scale becomes 1, so the bar heights come out as 0 and not NaN.
  if (top <= 0) top = 1;
  // The bars share the 850 units between the margins: 10 bars get slots of 85. A bar fills 70% of
  // its slot, with 15% free on either side.
  const double slot = double(w - left - 10) / bars.size();
  std::string svg = fmt::format("<svg class=\"chart\" width=\"{}\" height=\"{}\" viewBox=\"0 0 {} {}\" role=\"img\">", w, h, w, h);
  svg += fmt::format("<line x1=\"{}\" y1=\"{}\" x2=\"{}\" y2=\"{}\" class=\"axis\"/>", left, h - bottom, w - 10, h - bottom);
  svg += fmt::format("<text x=\"{}\" y=\"{}\" text-anchor=\"end\">{}{}</text>", left - 4, topPad + 4, Num(top), unit);
  // Thins the labels out to keep them from overlapping. Up to 39 bars all are labelled, 40 bars
  // get every second one, 100 every fifth. The minimum of 1 keeps the modulo below from dividing
  // by zero when there are fewer than 20 bars.
  const size_t labelEvery = std::max<size_t>(1, bars.size() / 20);
  for (size_t i = 0; i < bars.size(); ++i) {
    // The drawing area is 200 - 28 - 16 = 156 high, so a value of half the scale gives 78.
    const double bh = (h - bottom - topPad) * bars[i].second / top;
    const double x = left + i * slot + slot * 0.15;
    // SVG's y runs downwards, so the rectangle starts at its upper edge, the base line less its
    // height. The title element holds the exact value, which browsers show on hover.
    svg += fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"{}\"><title>{}: {}{}</title></rect>", Num(x, 1),
                       Num(h - bottom - bh, 1), Num(slot * 0.7, 1), Num(bh, 1), colour, Escape(bars[i].first), Num(bars[i].second), unit);
    if (i % labelEvery == 0)
      svg += fmt::format("<text x=\"{}\" y=\"{}\" text-anchor=\"middle\">{}</text>", Num(x + slot * 0.35, 1), h - bottom + 14,
                         Escape(bars[i].first));
  }
  return svg + "</svg>";
}

// One line or set of dots in LevelChart. values[i] belongs to levels[i], so a caller fills both in
// the same order and to the same length. The colour is a borrowed pointer and has to outlive the
// chart call; string literals do.
struct Series {
  std::string name;
  const char* colour;
  std::vector<double> values;
  bool dots = false;
};

// Values by level, one line (or dots) per series, on one scale.
std::string LevelChart(const std::vector<int>& levels, const std::vector<Series>& series, const std::string& yLabel) {
  if (levels.empty()) return "<p class=\"none\">Nothing to show.</p>";
  const int w = 900, h = 220, left = 50, right = 10, top = 10, bottom = 30;
  // One maximum over all the series puts them on the same scale, so they can be compared by
  // height.
  double high = 0;
  for (const Series& s : series)
    for (double v : s.values) high = std::max(high, v);
  if (high <= 0) high = 1;
  // The number of gaps between the points, at least 1 so that a lone level does not divide by
  // zero.
  const double n = std::max<size_t>(levels.size() - 1, 1);
  // Points are spaced by their index, not by level number: levels 1, 2 and 50 stand equally far
  // apart. A lone level goes to the middle, 50 + 840 * 0.5 = 470.
  auto X = [&](size_t i) { return left + (w - left - right) * (levels.size() == 1 ? 0.5 : i / n); };
  // Turns the scale over, as y runs downwards: the highest value lands on 10 and zero on 190,
  // where the axis is drawn.
  auto Y = [&](double v) { return top + (h - top - bottom) * (1.0 - v / high); };
  std::string svg = fmt::format("<svg class=\"chart\" width=\"{}\" height=\"{}\" viewBox=\"0 0 {} {}\" role=\"img\">", w, h, w, h);
  svg += fmt::format("<line x1=\"{}\" y1=\"{}\" x2=\"{}\" y2=\"{}\" class=\"axis\"/>", left, h - bottom, w - right, h - bottom);
  svg += fmt::format("<line x1=\"{}\" y1=\"{}\" x2=\"{}\" y2=\"{}\" class=\"axis\"/>", left, top, left, h - bottom);
  svg += fmt::format("<text x=\"{}\" y=\"{}\" text-anchor=\"end\">{}</text>", left - 4, top + 10, Num(high));
  svg += fmt::format("<text x=\"{}\" y=\"{}\" text-anchor=\"end\">0</text>", left - 4, h - bottom);
  // The axis is labelled with the first and last entries, so the levels are expected in ascending
  // order.
  svg += fmt::format("<text x=\"{}\" y=\"{}\">level {}</text>", left, h - 8, levels.front());
  svg += fmt::format("<text x=\"{}\" y=\"{}\" text-anchor=\"end\">level {}</text>", w - right, h - 8, levels.back());
  svg += fmt::format("<text x=\"{}\" y=\"{}\" text-anchor=\"middle\">{}</text>", (left + w) / 2, h - 8, Escape(yLabel));
  for (const Series& s : series) {
    if (s.dots) {
      for (size_t i = 0; i < s.values.size(); ++i)
        if (s.values[i] != 0)  // a row of dots along the axis would hide it
          svg += fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"2\" fill=\"{}\"/>", Num(X(i), 1), Num(Y(s.values[i]), 1), s.colour);
      continue;
    }
    std::string points;
    for (size_t i = 0; i < s.values.size(); ++i) points += fmt::format("{},{} ", Num(X(i), 1), Num(Y(s.values[i]), 1));
    svg += fmt::format("<polyline fill=\"none\" stroke=\"{}\" stroke-width=\"1.5\" points=\"{}\"/>", s.colour, points);
  }
  svg += "</svg><p class=\"legend\">";
  for (const Series& s : series) svg += fmt::format("<span style=\"color:{}\">&#9632;</span> {} ", s.colour, Escape(s.name));
  return svg + "</p>";
}

// The column count is not checked, so a caller keeps its rows in step with `head`. No rows still
// gives a table with its headings.
std::string Table(const std::string& id, const std::vector<std::string>& head, const std::vector<std::vector<std::string>>& rows) {
  std::string t = fmt::format("<table id=\"{}\"><thead><tr>", id);
  for (const std::string& h : head) t += "<th>" + Escape(h) + "</th>";
  t += "</tr></thead><tbody>";
  for (const auto& r : rows) {
    t += "<tr>";
    for (size_t i = 0; i < r.size(); ++i) {
      // Right-aligns what looks like a number: a cell that starts with a digit, such as 12.5%, or
      // a lone dash. The first column holds names and stays left. The cast is needed because
      // std::isdigit is undefined for negative char values, which UTF-8 bytes can be.
      const bool number = i > 0 && !r[i].empty() && (std::isdigit(static_cast<unsigned char>(r[i][0])) || r[i] == "-");
      t += (number ? "<td class=\"n\">" : "<td>") + Escape(r[i]) + "</td>";
    }
    t += "</tr>";
  }
  return t + "</tbody></table>";
}

// The class names here are the ones the helpers and Html write into the markup, so a rename has to
// be made on both sides.
constexpr const char* kStyle = R"(
body{font-family:sans-serif;margin:24px auto;padding:0 16px;max-width:960px;color:#1d2330;background:#f6f7f9}
h1{font-size:24px;margin-bottom:4px}h2{font-size:18px;margin-top:32px;border-bottom:2px solid #d5d9e0;padding-bottom:4px}
p.sub{color:#5a6270;margin-top:0}table{border-collapse:collapse;margin:8px 0;font-size:13px;background:#fff}
th,td{border:1px solid #d5d9e0;padding:3px 8px;text-align:left}td.n{text-align:right;font-variant-numeric:tabular-nums}
th{background:#eceff4}.chart{background:#fff;border:1px solid #d5d9e0;margin:6px 0}.chart text{font-size:11px;fill:#1d2330}
.axis{stroke:#8a93a3}.legend{font-size:12px;margin-top:0}.none{color:#8a93a3}
.cards{display:flex;gap:12px;flex-wrap:wrap}.card{background:#fff;border:1px solid #d5d9e0;padding:8px 14px;min-width:120px}
.card b{display:block;font-size:20px}summary{cursor:pointer;color:#3b82c4;margin:6px 0}
)";

}  // namespace

// Checks the fields, copies them into a local Row and stores that last, so a refused row leaves
// the report as it was.
bool BalanceReport::Add(const json& row, std::string& error) {
  if (!row.is_object()) {
    error = "not a JSON object";
    return false;
  }
  // Accepts either of two JSON kinds. The default for the second is a kind no stored value has, so
  // it matches nothing. Asking for a float accepts any number, because 12 seconds may be written
  // as 12 and not 12.0.
  auto need = [&](const char* field, json::value_t a, json::value_t b = json::value_t::discarded) {
    const auto it = row.find(field);
    if (it == row.end() || (it->type() != a && it->type() != b && !(a == json::value_t::number_float && it->is_number()))) {
      error = fmt::format("it has no field \"{}\" of the right kind (is it a row of `sim --json`?)", field);
      return false;
    }
    return true;
  };
  using V = json::value_t;
  // Whole numbers are tried as both kinds, since the parser stores 5 as unsigned and -5 as signed.
  // The chain stops at the first field that fails, and `error` names that one.
  if (!need("level", V::number_unsigned, V::number_integer) || !need("outcome", V::string) || !need("deaths", V::array) ||
      !need("revives", V::number_unsigned, V::number_integer) || !need("seconds", V::number_float) ||
      !need("gems", V::number_unsigned, V::number_integer) || !need("multiplier", V::number_float) ||
      !need("gemsPaid", V::number_unsigned, V::number_integer) || !need("type", V::string) ||
      !need("world", V::number_unsigned, V::number_integer) || !need("gemsOffered", V::number_unsigned, V::number_integer) ||
      !need("deathTemplates", V::array) || !need("kindSeconds", V::object))
    return false;
  Row r;
  // The checks above see only the outer kind. An array of deaths that holds a number, such as [3],
  // passes them and throws here, in the conversion to strings.
  try {
    r.level = row["level"].get<int>();
    // Any other outcome text counts as failed.
    r.complete = row["outcome"] == "complete";
    r.deathKinds = row["deaths"].get<std::vector<std::string>>();
    r.deathTemplates = row["deathTemplates"].get<std::vector<std::string>>();
    // The count is the length of the list, one entry per death.
    r.deaths = static_cast<int>(r.deathKinds.size());
    r.revives = row["revives"].get<int>();
    r.seconds = row["seconds"].get<double>();
    r.gems = row["gems"].get<long>();
    r.multiplier = row["multiplier"].get<double>();
    r.gemsPaid = row["gemsPaid"].get<long>();
    r.type = row["type"].get<std::string>();
    r.world = row["world"].get<int>();
    r.gemsOffered = row["gemsOffered"].get<long>();
    r.kindSeconds = row["kindSeconds"].get<std::map<std::string, double>>();
  } catch (const json::exception& e) {
    error = std::string("a field holds the wrong kind of value: ") + e.what();
    return false;
  }
  // Has to come before the store, which would make the level look present. The newest row replaces
  // the older one; a level added three times is listed twice.
  if (rows_.count(r.level)) repeated_.push_back(r.level);
  // std::move is only a cast, so r.level is still intact when it picks the slot.
  rows_[r.level] = std::move(r);
  return true;
}

bool BalanceReport::AddRecord(const json& level, std::string& error) {
  if (!level.is_object() || !level.contains("sim") || !level.contains("segments") || !level["segments"].is_array()) {
    error = "it has no \"sim\" row and \"segments\" (is it a level of `record`?)";
    return false;
  }
  // Goes first, so segments are timed only for a level whose row was accepted.
  if (!Add(level["sim"], error)) return false;
  for (const json& s : level["segments"]) {
    if (!s.is_object() || !s.contains("kind") || !s["kind"].is_string() || !s.contains("seconds") || !s["seconds"].is_number()) {
      error = "a segment has no \"kind\" and \"seconds\"";
      return false;
    }
    // A new kind starts at zero and is counted at once, so no entry in timed_ has a count of 0.
    // Html divides by that count and relies on this.
    auto& k = timed_[s["kind"].get<std::string>()];
    ++k.first;
    k.second += s["seconds"].get<double>();
  }
  return true;
}

std::vector<int> BalanceReport::Repeated() const { return repeated_; }

std::string BalanceReport::Html(const ReportHeader& header) const {
  // Filled side by side from the map, so both are in ascending level order and share their
  // indices. The pointers refer into rows_, which this const method does not change.
  std::vector<int> levels;
  std::vector<const Row*> rows;
  for (const auto& [level, row] : rows_) {
    levels.push_back(level);
    rows.push_back(&row);
  }
  // Kept as a double so that the averages below are not whole-number divisions.
  const double n = static_cast<double>(rows.size());
  long complete = 0, deaths = 0, paid = 0, offered = 0, won = 0;
  double seconds = 0;
  for (const Row* r : rows) {
    complete += r->complete;
    deaths += r->deaths;
    paid += r->gemsPaid;
    offered += r->gemsOffered;
    won += r->gems;
    seconds += r->seconds;
  }
  std::string h = "<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\"><title>Skateline balance report</title><style>";
  h += kStyle;
  h += "</style></head><body><h1>Skateline balance report</h1>";
  h += "<p class=\"sub\">" + Escape(header.title) + "<br>" + Escape(header.sources) + "</p>";
  h += "<div class=\"cards\">";
  auto card = [&](const std::string& label, const std::string& value) {
    h += "<div class=\"card\">" + Escape(label) + "<b>" + Escape(value) + "</b></div>";
  };
  card("levels played", Num(n, 0));
  card("completed", Percent(static_cast<double>(complete), n));
  card("deaths per level", n > 0 ? Num(deaths / n) : "-");
  card("seconds per level", n > 0 ? Num(seconds / n, 1) : "-");
  card("gems paid per level", n > 0 ? Num(paid / n, 1) : "-");
  h += "</div>";

  // Worlds.
  struct World {
    // Totals of the levels in one world.
    int levels = 0, complete = 0, deaths = 0;
    long paid = 0;
    double seconds = 0;
  };
  // A world gets an entry only when a level falls in it, so `levels` is at least 1 and the
  // divisions below need no guard. Worlds without levels are left out.
  std::map<int, World> worlds;
  for (const Row* r : rows) {
    World& w = worlds[r->world];
    ++w.levels;
    w.complete += r->complete;
    w.deaths += r->deaths;
    w.paid += r->gemsPaid;
    w.seconds += r->seconds;
  }
  h += "<h2>Completion and deaths by world</h2>";
  std::vector<std::vector<std::string>> worldRows;
  std::vector<std::pair<std::string, double>> worldBars, worldDeaths;
  for (const auto& [index, w] : worlds) {
    // Worlds count from 0 in the rows and from 1 on the page. The casts keep the fraction: 3
    // deaths in 2 levels are 1.5.
    worldRows.push_back({fmt::format("world {}", index + 1), std::to_string(w.levels), std::to_string(w.complete),
                         Percent(w.complete, w.levels), std::to_string(w.deaths), Num(double(w.deaths) / w.levels),
                         Num(w.seconds / w.levels, 1), Num(double(w.paid) / w.levels, 1)});
    worldBars.emplace_back(std::to_string(index + 1), 100.0 * w.complete / w.levels);
    worldDeaths.emplace_back(std::to_string(index + 1), double(w.deaths) / w.levels);
  }
  // A scale of at least 100 shows 60% as 60% of the height even when no world did better. The
  // deaths chart below fits its own highest bar.
  h += "<p class=\"legend\">Completion rate by world (%)</p>" + ColumnChart(worldBars, "%", "#3b82c4", 100);
  h += "<p class=\"legend\">Deaths per level by world</p>" + ColumnChart(worldDeaths, "", "#d9534f");
  const std::string worldTable = Table("worlds", {"world", "levels", "completed", "completion rate", "deaths", "deaths per level", "seconds per level", "gems paid per level"}, worldRows);
  // More than 12 worlds are folded away, as the charts already show the trend.
  h += worldRows.size() > 12 ? "<details><summary>Every world</summary>" + worldTable + "</details>" : worldTable;

  // Levels.
  h += "<h2>Levels</h2>";
  std::vector<double> deathSeries, outcomeSeries, offeredSeries, wonSeries, paidSeries, multiplierSeries, secondsSeries;
  for (const Row* r : rows) {
    deathSeries.push_back(r->deaths);
    // Completed levels are 0, which draws no dot. A failed level takes its death count, but at
    // least 1, so one that failed without a death still shows. This series is drawn second, so its
    // dot covers the one for deaths at the same spot.
    outcomeSeries.push_back(r->complete ? 0 : std::max(1, r->deaths));
    offeredSeries.push_back(static_cast<double>(r->gemsOffered));
    wonSeries.push_back(static_cast<double>(r->gems));
    paidSeries.push_back(static_cast<double>(r->gemsPaid));
    multiplierSeries.push_back(r->multiplier);
    secondsSeries.push_back(r->seconds);
  }
  h += LevelChart(levels, {{"deaths", "#d9534f", deathSeries, true}, {"failed levels", "#1d2330", outcomeSeries, true}}, "deaths per level");
  h += LevelChart(levels, {{"seconds of play", "#3b82c4", secondsSeries}}, "seconds per level");
  h += "<h2>Gems offered and won</h2>";
  h += fmt::format("<p>{} gems were offered in the levels' pickups, {} collected ({}); the landing multiplier and the offers "
                   "made that {} gems paid.</p>", offered, won, Percent(won, offered), paid);
  h += LevelChart(levels, {{"gems offered", "#8a93a3", offeredSeries}, {"gems won", "#2e9e5b", wonSeries},
                           {"gems paid", "#e0a100", paidSeries}}, "gems per level");
  std::vector<std::vector<std::string>> levelRows;
  for (const Row* r : rows)
    levelRows.push_back({std::to_string(r->level), std::to_string(r->world + 1), r->type, r->complete ? "complete" : "failed",
                         std::to_string(r->deaths), std::to_string(r->revives), Num(r->seconds), std::to_string(r->gemsOffered),
                         std::to_string(r->gems), Num(r->multiplier), std::to_string(r->gemsPaid)});
  h += "<details><summary>Every level</summary>";
  h += Table("levels", {"level", "world", "type", "outcome", "deaths", "revives", "seconds", "gems offered", "gems won", "multiplier", "gems paid"}, levelRows);
  h += "</details>";

  // The multiplier.
  h += "<h2>Landing multiplier reached</h2>";
  // Keyed by the rounded text, so 1.999 and 2 both count as x2. Only completed levels are counted,
  // which is why the shares are taken of `complete` and not of all levels.
  std::map<std::string, int> multipliers;
  for (const Row* r : rows)
    if (r->complete) ++multipliers["x" + Num(r->multiplier)];
  std::vector<std::pair<std::string, double>> multiplierBars(multipliers.begin(), multipliers.end());
  std::vector<std::vector<std::string>> multiplierRows;
  for (const auto& [m, count] : multipliers) multiplierRows.push_back({m, std::to_string(count), Percent(count, complete)});
  h += Table("multipliers", {"multiplier", "levels", "share of completed levels"}, multiplierRows);
  h += BarChart(multiplierBars, "", "#e0a100");

  // Segment kinds and templates.
  struct Kind {
    // `levels` counts the levels whose kindSeconds list the kind, `deaths` the deaths on it.
    int levels = 0, deaths = 0;
    double seconds = 0;
  };
  // Filled from two sources, the times and the deaths. A kind that appears only among the deaths
  // has `levels` 0, so the code below tests for that before dividing.
  std::map<std::string, Kind> kinds;
  std::map<std::string, int> templateDeaths;
  for (const Row* r : rows) {
    for (const auto& [kind, s] : r->kindSeconds) {
      // Time on no segment is left out, though a death listed under this name is still counted
      // below.
      if (kind == "none") continue;
      ++kinds[kind].levels;
      kinds[kind].seconds += s;
    }
    for (const std::string& kind : r->deathKinds) ++kinds[kind].deaths;
    for (const std::string& t : r->deathTemplates) ++templateDeaths[t];
  }
  h += "<h2>Deaths by segment kind</h2>";
  std::vector<std::pair<std::string, double>> deathBars;
  std::vector<std::vector<std::string>> kindRows;
  for (const auto& [name, k] : kinds) {
    kindRows.push_back({name, std::to_string(k.levels), std::to_string(k.deaths), k.levels ? Num(double(k.deaths) / k.levels, 3) : "-"});
    // Kinds without deaths keep their table row but get no bar.
    if (k.deaths > 0) deathBars.emplace_back(name, k.deaths);
  }
  // Sorts only the bars; the table keeps the map's order by name. Equal counts may come out in any
  // order.
  std::sort(deathBars.begin(), deathBars.end(), [](auto& a, auto& b) { return a.second > b.second; });
  h += Table("kind-deaths", {"segment kind", "levels with it", "deaths", "deaths per level with it"}, kindRows);
  h += BarChart(deathBars, "", "#d9534f");
  h += "<h2>Deaths by template</h2>";
  std::vector<std::vector<std::string>> templateRows;
  std::vector<std::pair<std::string, double>> templateBars;
  for (const auto& [name, count] : templateDeaths) {
    templateRows.push_back({name, std::to_string(count)});
    templateBars.emplace_back(name, count);
  }
  std::sort(templateBars.begin(), templateBars.end(), [](auto& a, auto& b) { return a.second > b.second; });
  h += Table("template-deaths", {"template", "deaths"}, templateRows);
  h += BarChart(templateBars, "", "#d9534f");

  h += "<h2>Seconds by segment kind</h2>";
  // Only AddRecord fills timed_, so a report made from plain sim rows skips this part and goes on
  // with the times by frame.
  if (!timed_.empty()) {
    h += "<p>Each segment ridden through, as the segment timer timed it (from entering the segment to leaving it; "
         "the stretch a level ends on is not left, so not timed).</p>";
    std::vector<std::vector<std::string>> timedRows;
    std::vector<std::pair<std::string, double>> timedBars;
    for (const auto& [name, k] : timed_) {
      timedRows.push_back({name, std::to_string(k.first), Num(k.second), Num(k.second / k.first, 3)});
      timedBars.emplace_back(name, k.second / k.first);
    }
    std::sort(timedBars.begin(), timedBars.end(), [](auto& a, auto& b) { return a.second > b.second; });
    h += Table("segment-seconds", {"segment kind", "segments timed", "seconds in all", "seconds per segment"}, timedRows);
    h += BarChart(timedBars, " s", "#3b82c4");
  }
  h += "<p>Seconds of play on each kind of segment in a level, from the frames of play (the segment timer's "
       "seconds within a frame a segment).</p>";
  std::vector<std::vector<std::string>> secondRows;
  std::vector<std::pair<std::string, double>> secondBars;
  for (const auto& [name, k] : kinds) {
    if (k.levels == 0) continue;
    // The mean is over the levels that have the kind: 10 and 20 seconds in two levels give 15,
    // however many levels were played.
    secondRows.push_back({name, std::to_string(k.levels), Num(k.seconds), Num(k.seconds / k.levels)});
    secondBars.emplace_back(name, k.seconds / k.levels);
  }
  std::sort(secondBars.begin(), secondBars.end(), [](auto& a, auto& b) { return a.second > b.second; });
  h += Table("kind-seconds", {"segment kind", "levels with it", "seconds in all", "seconds per level with it"}, secondRows);
  h += BarChart(secondBars, " s", "#3b82c4");

  // The economy.
  h += "<h2>Income against the shop's prices</h2>";
  // Stays 0 without rows; the shop code below tests for that before dividing by it.
  const double income = n > 0 ? paid / n : 0.0;
  h += fmt::format("<p>A level pays <b>{}</b> gems on average (what was paid into the gem account: the run's gems "
                   "times the landing multiplier and any multiply offer taken).</p>", Num(income, 1));
  // Levels of play, in level order, until the gems paid first reach `price`.
  auto levelsToReach = [&](double price) -> std::string {
    // Adds up the real payments in level order, not the average. With 30, 50 and 40 gems paid, a
    // price of 80 is reached after 2 levels, and a price of 200 gives "more than 3".
    if (price <= 0) return "0";
    double sum = 0;
    for (size_t i = 0; i < rows.size(); ++i)
      if ((sum += rows[i]->gemsPaid) >= price) return std::to_string(i + 1);
    return "more than " + std::to_string(rows.size());
  };
  std::vector<std::vector<std::string>> shopRows;
  std::vector<std::pair<std::string, double>> shopBars;
  for (const ShopPagePrice& p : shop_) {
    // Pages not paid in gems are listed for completeness, with a price only for emeralds. They get
    // no bar, as gem income says nothing about them.
    if (p.mode != "gems") {
      shopRows.push_back({p.page, p.category, p.mode, std::to_string(p.items),
                          p.mode == "emeralds" ? Num(p.defaultPrice, 0) + " emeralds" : "-", "-", "-", "not paid in gems"});
      continue;
    }
    // Capped so that a page with 3 items and 5 special unlocks is priced for 3; otherwise the rest
    // below would be negative.
    const int special = std::min(p.specialUnlocks, p.items);
    // For 10 items, 4 of them special at 100 and the others at 250, this is 400 + 1500 = 1900.
    const double whole = special * p.specialPrice + (p.items - special) * p.defaultPrice;
    const double first = special > 0 ? p.specialPrice : p.defaultPrice;
    // The two level counts are worked out differently: the first item's is its price over the
    // average income and may be a fraction, while the whole page's is a whole number from the
    // payments in order.
    shopRows.push_back({p.page, p.category, p.mode, std::to_string(p.items), Num(first, 0), Num(whole, 0),
                        income > 0 ? Num(first / income, 1) : "-", levelsToReach(whole)});
    // With no income there are no bars, and BarChart writes its note for an empty chart.
    if (income > 0) shopBars.emplace_back(p.page + " (one item)", first / income);
  }
  h += Table("shop", {"page", "category", "paid in", "items", "price of the first", "price of them all",
                      "levels for the first", "levels for them all"}, shopRows);
  h += BarChart(shopBars, " levels", "#7a4fc4");
  std::vector<double> cumulative;
  double sum = 0;
  // Pushes the running total after adding: payments of 30, 50 and 40 give 30, 80 and 120.
  for (const Row* r : rows) cumulative.push_back(sum += r->gemsPaid);
  h += LevelChart(levels, {{"gems paid in all", "#e0a100", cumulative}}, "gems earned since the first level played");
  h += "</body></html>\n";
  return h;
}

}  // namespace app
