/*
 * Runs the program's `report` command and reads the HTML page back as table rows, found with
 * regular expressions. The first test counts deaths, gems and seconds from sim's JSON rows on its
 * own and compares them with the page's cells. The second builds the page from sim shards, from a
 * record file and by playing the levels, and expects the same tables from each. The third expects
 * exit code 2, a telling message and no page for bad input. Inputs and pages live in a folder that
 * is emptied before each test and removed after it.
 */
#include <gtest/gtest.h>

#include "tests/app/ProgramRun.h"

#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

// The path is the same for every test in the process, so the tests rely on SetUp to start without
// the pages and rows of the one before.
struct ReportCommand : testing::Test {
  void SetUp() override {
    root = fs::temp_directory_path() / ("skateline-report-test-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path root;
};

// A missing file reads as an empty string and raises no error; the checks on the page's content
// are what fail then.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The temporary stream closes at the end of the statement, so the text is on disk before the next
// command reads it.
void WriteText(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

// Turns the page's escaped characters back, so cells can be compared with the plain names in the
// JSON rows.
std::string Unescape(std::string s) {
  // The ampersand comes last: "&amp;lt;" must become "&lt;", and an earlier turn would make it
  // "<". The first element spells out std::pair to give the list its type.
  for (const auto& [from, to] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}})
    for (size_t at; (at = s.find(from)) != std::string::npos;) s.replace(at, std::string(from).size(), to);
  return s;
}

// The body rows of the page's table of that id, cell by cell, as the page shows them.
std::vector<std::vector<std::string>> TableRows(const std::string& html, const std::string& id) {
  std::vector<std::vector<std::string>> rows;
  // Matches a table tag that holds the id and nothing else. A table that is not found gives no
  // rows, just like an empty one, so callers that need rows check for them.
  const size_t start = html.find("<table id=\"" + id + "\">");
  if (start == std::string::npos) return rows;
  const std::string table = html.substr(start, html.find("</table>", start) - start);
  // The lazy groups stop at the nearest closing tag. The dot does not match a line break, so a row
  // has to stand on one line of the page to be found.
  const std::regex row("<tr>(.*?)</tr>"), cell("<td[^>]*>(.*?)</td>");
  for (auto r = std::sregex_iterator(table.begin(), table.end(), row); r != std::sregex_iterator(); ++r) {
    // A named copy, because the cell iterator keeps positions inside the string it searches and a
    // temporary would be gone by the first step.
    const std::string inner = (*r)[1];
    std::vector<std::string> cells;
    for (auto c = std::sregex_iterator(inner.begin(), inner.end(), cell); c != std::sregex_iterator(); ++c)
      cells.push_back(Unescape((*c)[1]));
    // A row without td cells, such as a heading row made of th cells, is left out, so index 0 is
    // the first body row.
    if (!cells.empty()) rows.push_back(cells);
  }
  return rows;
}

// One JSON value per line, in the order printed. Empty lines are skipped and a malformed line
// throws.
std::vector<nlohmann::json> Rows(const std::string& jsonLines) {
  std::vector<nlohmann::json> rows;
  std::istringstream lines(jsonLines);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty()) rows.push_back(nlohmann::json::parse(line));
  return rows;
}

}  // namespace

// The page, read back, shows what the runs did: per world, per kind of segment and template,
// per level and per shop page. The rows are a skilled player's over two worlds and random
// drags (deaths, revives, failures) after them.
TEST_F(ReportCommand, ThePageShowsWhatTheRunsDid) {
  const ProgramRun skilled = RunSkateline("--remote-config none sim --from 1 --to 24 --jobs 3 --json");
  const ProgramRun random = RunSkateline("--remote-config none sim --from 25 --to 30 --bot random --revive watch --jobs 3 --json");
  ASSERT_EQ(skilled.code, 0) << skilled.err;
  ASSERT_EQ(random.code, 0) << random.err;
  const fs::path a = root / "skilled.jsonl", b = root / "random.jsonl", page = root / "report.html";
  WriteText(a, skilled.out);
  WriteText(b, random.out);
  const ProgramRun report = RunSkateline("--remote-config none report --input '" + a.string() + "' '" + b.string() +
                                         "' --out '" + page.string() + "'");
  ASSERT_EQ(report.code, 0) << report.err;
  // Joined in the order of the --input files. The levels table is compared with these rows index
  // by index, so the two orders must stay the same.
  const std::vector<nlohmann::json> rows = Rows(skilled.out + random.out);
  ASSERT_EQ(rows.size(), 30u);
  const std::string html = ReadText(page);
  // Self-contained: no script, nothing fetched.
  EXPECT_EQ(html.find("<script"), std::string::npos);
  EXPECT_EQ(html.find("http"), std::string::npos);
  EXPECT_NE(html.find("<svg"), std::string::npos);

  std::map<int, std::array<long, 3>> worlds;  // levels, completed, deaths
  std::map<std::string, long> kindDeaths, templateDeaths;
  long deaths = 0, paid = 0;
  for (const auto& r : rows) {
    // The rows count worlds from 0 and the page from 1, hence the added one.
    auto& w = worlds[r["world"].get<int>() + 1];
    ++w[0];
    w[1] += r["outcome"] == "complete";
    w[2] += static_cast<long>(r["deaths"].size());
    for (const auto& d : r["deaths"]) ++kindDeaths[d.get<std::string>()];
    for (const auto& d : r["deathTemplates"]) ++templateDeaths[d.get<std::string>()];
    deaths += static_cast<long>(r["deaths"].size());
    paid += r["gemsPaid"].get<long>();
  }
  // Without a death the comparisons of the death tables would hold trivially, with nothing but
  // zeros or no rows to compare.
  ASSERT_GT(deaths, 0) << "random drags die";
  ASSERT_EQ(worlds.size(), 2u);

  const auto worldRows = TableRows(html, "worlds");
  ASSERT_EQ(worldRows.size(), worlds.size());
  for (const auto& row : worldRows) {
    // The number follows the first six characters of the cell; it is the world's key in the map
    // above.
    const int world = std::stoi(row[0].substr(6));
    EXPECT_EQ(std::stol(row[1]), worlds.at(world)[0]) << row[0];
    EXPECT_EQ(std::stol(row[2]), worlds.at(world)[1]) << row[0];
    EXPECT_EQ(std::stol(row[4]), worlds.at(world)[2]) << row[0];
  }
  ASSERT_FALSE(TableRows(html, "kind-deaths").empty());
  ASSERT_FALSE(TableRows(html, "kind-seconds").empty());
  // This table may list kinds on which nobody died, so a kind missing from the counts is expected
  // to show 0.
  for (const auto& row : TableRows(html, "kind-deaths"))
    EXPECT_EQ(std::stol(row[2]), kindDeaths.count(row[0]) ? kindDeaths[row[0]] : 0) << row[0];
  const auto templateRows = TableRows(html, "template-deaths");
  // This table holds only templates with deaths, so the sizes must match. They are compared before
  // the loop, because operator[] there adds an entry for a name it does not know.
  EXPECT_EQ(templateRows.size(), templateDeaths.size());
  for (const auto& row : templateRows) EXPECT_EQ(std::stol(row[1]), templateDeaths[row[0]]) << row[0];

  const auto levelRows = TableRows(html, "levels");
  ASSERT_EQ(levelRows.size(), rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(std::stoi(levelRows[i][0]), rows[i]["level"].get<int>());
    EXPECT_EQ(levelRows[i][3], rows[i]["outcome"].get<std::string>());
    EXPECT_EQ(std::stol(levelRows[i][7]), rows[i]["gemsOffered"].get<long>());
    EXPECT_EQ(std::stol(levelRows[i][8]), rows[i]["gems"].get<long>());
    EXPECT_EQ(std::stol(levelRows[i][10]), rows[i]["gemsPaid"].get<long>());
  }
  // Seconds per kind are the sum of the levels' seconds on it.
  for (const auto& row : TableRows(html, "kind-seconds")) {
    // A level that never touched the kind has no entry for it and adds nothing.
    double sum = 0;
    for (const auto& r : rows)
      if (r["kindSeconds"].contains(row[0])) sum += r["kindSeconds"][row[0]].get<double>();
    EXPECT_NEAR(std::stod(row[2]), sum, 0.01) << row[0];
  }
  // The shop's random-unlock pages, priced in levels at the mean income.
  const double income = static_cast<double>(paid) / rows.size();
  // Stays false if the shop table has no row priced in gems, when the loop would otherwise check
  // nothing and pass.
  bool priced = false;
  for (const auto& row : TableRows(html, "shop")) {
    if (row[2] != "gems") continue;
    priced = true;
    // If the levels paid 200 gems on average, a price of 500 must show as 2.5 levels. The
    // tolerance leaves room for a figure rounded to one decimal, which is off by up to 0.05.
    EXPECT_NEAR(std::stod(row[6]), std::stod(row[4]) / income, 0.051) << row[0];
  }
  EXPECT_TRUE(priced);
}

// The page is the same whether it plays the levels, reads sim's rows made elsewhere (shards,
// concatenated or not) or reads a file of `record`; the segment timer's seconds come with the
// levels it plays and with the record file, as `record` wrote them.
TEST_F(ReportCommand, PlaysOrReadsSimShardsAndRecordFilesAlike) {
  // A novice's levels with a death and a revive among them.
  const std::string levels = "--from 17 --to 22 --bot novice --revive watch";
  const fs::path a = root / "a.jsonl", b = root / "b.jsonl", record = root / "r.json";
  // The two shards must cover the six levels between them without overlap, or their page would
  // differ from the one that plays the whole range.
  const ProgramRun one = RunSkateline("--remote-config none sim " + levels + " --shard 1/2 --json --jobs 1");
  const ProgramRun two = RunSkateline("--remote-config none sim " + levels + " --shard 2/2 --json --jobs 1");
  const ProgramRun recorded = RunSkateline("--remote-config none record " + levels + " --jobs 2 --out '" + record.string() + "'");
  ASSERT_EQ(one.code, 0) << one.err;
  ASSERT_EQ(two.code, 0) << two.err;
  ASSERT_EQ(recorded.code, 0) << recorded.err;
  WriteText(a, one.out);
  WriteText(b, two.out);
  // Writes one page and returns its text. It uses EXPECT because ASSERT cannot be used in a
  // function that returns a value, so after a failed run the comparisons still go on.
  const auto page = [&](const std::string& name, const std::string& args) {
    const fs::path out = root / name;
    const ProgramRun r = RunSkateline("--remote-config none report " + args + " --out '" + out.string() + "'");
    EXPECT_EQ(r.code, 0) << args << ": " << r.err;
    return ReadText(out);
  };
  const std::string fromRows = page("rows.html", "--input '" + a.string() + "' '" + b.string() + "'");
  const std::string fromRecord = page("record.html", "--input '" + record.string() + "'");
  const std::string played = page("played.html", levels + " --jobs 2");
  for (const char* id : {"worlds", "levels", "multipliers", "kind-deaths", "template-deaths", "kind-seconds", "shop"}) {
    // Checked first, since empty tables would also compare equal.
    EXPECT_FALSE(TableRows(played, id).empty()) << id;
    EXPECT_EQ(TableRows(fromRows, id), TableRows(played, id)) << id;
    EXPECT_EQ(TableRows(fromRecord, id), TableRows(played, id)) << id;
  }
  EXPECT_EQ(TableRows(played, "levels").size(), 6u);
  EXPECT_TRUE(TableRows(fromRows, "segment-seconds").empty());  // sim's rows hold no timer seconds
  const auto timed = TableRows(played, "segment-seconds");
  EXPECT_EQ(timed, TableRows(fromRecord, "segment-seconds"));
  const nlohmann::json kinds = nlohmann::json::parse(ReadText(record))["kinds"];
  // Equal sizes here and the lookup of each row's kind below tie the page's kinds to those of the
  // record file.
  ASSERT_EQ(timed.size(), kinds.size());
  for (const auto& row : timed) {
    ASSERT_TRUE(kinds.contains(row[0])) << row[0];
    EXPECT_EQ(std::stoi(row[1]), kinds[row[0]]["segments"].get<int>()) << row[0];
    // Leaves room for seconds rounded to two decimals, which are off by up to 0.005.
    EXPECT_NEAR(std::stod(row[2]), kinds[row[0]]["seconds"].get<double>(), 0.006) << row[0];
  }
}

TEST_F(ReportCommand, RefusesInputItCannotRead) {
  const fs::path good = root / "good.jsonl", bad = root / "bad.jsonl", out = root / "r.html";
  const ProgramRun sim = RunSkateline("--remote-config none sim --from 2 --to 2 --json --bot idle");
  ASSERT_EQ(sim.code, 0) << sim.err;
  WriteText(good, sim.out);
  WriteText(bad, sim.out + "{\"level\": 3}\n");
  const std::string o = " --out '" + out.string() + "'";
  // The cases carry --out except the one about its absence, so that a missing output file is not
  // what gets refused in the others.
  const std::pair<std::string, std::string> cases[] = {
      {"report" + o, "give --from A --to B to play the levels, or --input"},
      {"report --input '" + bad.string() + "'" + o, "bad.jsonl:2: not a row of `sim --json`"},
      {"report --input '" + good.string() + "' '" + good.string() + "'" + o, "level 2 is in the inputs more than once"},
      {"report --input '" + (root / "none.jsonl").string() + "'" + o, "there is no such file"},
      {"report --from 1 --to 2", "give --out FILE.html"},
      {"report --from 3 --to 1" + o, "must not be less than --from"},
  };
  for (const auto& [args, message] : cases) {
    const ProgramRun r = RunSkateline("--remote-config none " + args);
    EXPECT_EQ(r.code, 2) << args;
    EXPECT_NE(r.err.find(message), std::string::npos) << args << ": " << r.err;
  }
  // The cases share one output path, so a single check at the end shows that none of the refused
  // runs wrote a page.
  EXPECT_FALSE(fs::exists(out));
}
