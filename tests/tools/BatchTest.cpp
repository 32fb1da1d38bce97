/*
 * Tests the batch calculation, which reads one case file per input line and writes one JSON line
 * per case, against the single-case --json report. Inputs joins the three example files, each
 * flattened onto one line, with 300 generated cases. Computed and Summary compute one case alone,
 * and BatchLines runs the same text through RunBatch. The tests compare batch lines section by
 * section with the parsed --json output of the same case, check that bad lines become error
 * objects in their own places, cover empty, CR LF, very long and oversized lines, and keep the
 * README's key table in step with the summary.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "bench/CaseGenerator.h"
#include "core/CaseFile.h"
#include "core/Utf8.h"
#include "tools/calc/Batch.h"
#include "tools/calc/CalcReport.h"

namespace vernoa {
namespace {

using Json = nlohmann::ordered_json;

// A fixed today, so results do not depend on the clock; Computed uses it only when a case file
// names no today of its own.
const Date kToday{2011, 10, 1};

// Splits on line feeds; a final line feed adds no empty line, so a text ending in one gives as
// many lines as it has line feeds.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Input {
    std::string name;
    std::string line;
};

// The example cases and a few hundred generated ones, one case file a line.
const std::vector<Input>& Inputs() {
    // Built once on first use and shared by every test; line feeds in the example files become
    // spaces, which JSON treats as whitespace, so each example fits one batch line.
    static const std::vector<Input> inputs = [] {
        std::vector<Input> all;
        for (const char* example : {"self-employed", "salaried-family", "civil-servant"}) {
            std::string text = ReadFile(std::string(VERNOA_EXAMPLES_DIR) + "/" + example + ".json");
            std::replace(text.begin(), text.end(), '\n', ' ');
            all.push_back({example, text});
        }
        for (int i = 0; i < 300; ++i) {
            all.push_back({"generated " + std::to_string(i), bench::GeneratedCaseLine(13, i)});
        }
        return all;
    }();
    return inputs;
}

std::string Joined(const std::vector<Input>& inputs) {
    std::string text;
    for (const Input& input : inputs) {
        text += input.line + "\n";
    }
    return text;
}

// Default WorkingRates and kToday, the same as Computed, so batch lines and single results can be
// compared; two worker threads unless a test asks for more.
std::vector<std::string> BatchLines(const std::string& input, const ReportSections& sections,
                                    unsigned threads = 2) {
    std::istringstream in(input);
    std::ostringstream out;
    RunBatch(in, out, WorkingRates{}, kToday, sections, threads);
    return Lines(out.str());
}

CalcRun Computed(const std::string& line) {
    CaseFile file = ParseCaseFile(line);
    const Date today = file.today.value_or(kToday);
    return RunCalculation(std::move(file), WorkingRates{}, today);
}

// One case alone, written as the batch writes its summary.
std::string Summary(const std::string& line) {
    std::string text;
    JsonWriter w(text);
    WriteReportJson(w, Computed(line), ReportSections::Summary());
    return text;
}

// Every member of the part is in the whole, in the same order, with an equal value or, for an
// object or a list, a part of it; a list has every element.
bool IsPartOf(const Json& part, const Json& whole) {
    if (part.is_object()) {
        auto next = whole.begin();
        for (const auto& [key, value] : part.items()) {
            while (next != whole.end() && next.key() != key) {
                ++next;
            }
            if (!whole.is_object() || next == whole.end() || !IsPartOf(value, next.value())) {
                return false;
            }
        }
        return whole.is_object();
    }
    if (part.is_array()) {
        // Lists need the same length; each element is then compared in turn.
        if (!whole.is_array() || part.size() != whole.size()) {
            return false;
        }
        for (size_t i = 0; i < part.size(); ++i) {
            if (!IsPartOf(part[i], whole[i])) {
                return false;
            }
        }
        return true;
    }
    return part == whole;
}

// The formula and detail texts are the members named ...Text or ...Detail.
bool HoldsFormulaTexts(const Json& j) {
    if (j.is_array()) {
        return std::any_of(j.begin(), j.end(), HoldsFormulaTexts);
    }
    if (!j.is_object()) {
        return false;
    }
    for (const auto& [key, value] : j.items()) {
        const auto endsIn = [&key](std::string_view end) {
            return key.size() > end.size() &&
                   key.compare(key.size() - end.size(), end.size(), end) == 0;
        };
        if (endsIn("Text") || endsIn("Detail") || HoldsFormulaTexts(value)) {
            return true;
        }
    }
    return false;
}

// For each sections setting the batch line must hold exactly today, failure and the listed keys
// that the --json report of the same case has, in --json's order, each equal to its --json value
// or, where whole is false, a part of it.
TEST(BatchTest, EachSectionOfTheBatchIsThatOfJson) {
    struct Case {
        const char* sections;  // empty for the summary
        std::set<std::string> keys;
        bool whole;  // equal to --json's sections, not only part of them
    };
    const std::vector<Case> cases{
        {"",
         {"tallyToDate", "tally", "qualificationToDate", "qualification", "missingUntilSixty",
          "basic", "pension", "series"},
         false},
        {"tally", {"tallyToDate", "tally"}, true},
        {"qualification", {"qualificationToDate", "qualification", "missingUntilSixty"}, true},
        {"basic", {"basic"}, false},
        {"pension", {"pension"}, false},
        {"basic,pension,texts", {"basic", "pension"}, true},
        {"texts", {}, true},
        {"series", {"series"}, false},
        {"series,texts", {"series"}, true},
        {"monthlyTable", {"monthlyTable"}, true},
        {"earlyDeferred,texts", {"earlyDeferred"}, true},
        {"averages", {"averages"}, true},
        {"inService", {"inService"}, false},
        {"inService,texts", {"inService"}, true},
        {"notes", {"notes"}, true},
    };
    const std::vector<Input>& inputs = Inputs();
    std::vector<Json> json;
    for (const Input& input : inputs) {
        // The --json report of each input, parsed once and indexed like the batch lines.
        const std::string text = ReportJson(Computed(input.line));
        json.push_back(Json::parse(text));
        // The text of --json is dump(2)'s, for every case and not only the examples.
        ASSERT_EQ(text, json.back().dump(2) + "\n") << input.name;
    }
    const std::string batch = Joined(inputs);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sections);
        const std::vector<std::string> lines = BatchLines(
            batch, *c.sections ? ReportSections::Parse(c.sections) : ReportSections::Summary());
        ASSERT_EQ(lines.size(), inputs.size());
        int withSections = 0;
        for (size_t i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE(inputs[i].name);
            const Json line = Json::parse(lines[i]);
            std::vector<std::string> expected;
            for (const auto& [key, value] : json[i].items()) {
                // Taken from the --json object in its own order, so the comparison below checks
                // key order as well as names.
                if (key == "today" || key == "failure" || c.keys.count(key) > 0) {
                    expected.push_back(key);
                }
            }
            std::vector<std::string> written;
            for (const auto& [key, value] : line.items()) {
                written.push_back(key);
            }
            EXPECT_EQ(written, expected);
            // Counts lines that carry a requested section and are not failures; the check after
            // the loop makes sure each setting is exercised by at least one case rather than
            // passing only on failed ones.
            withSections += written.size() > 1 && !line.contains("failure");
            for (const std::string& key : written) {
                EXPECT_TRUE(c.whole ? line.at(key) == json[i].at(key)
                                    : IsPartOf(line.at(key), json[i].at(key)))
                    << key;
            }
            // Formula and detail texts may appear only when texts is asked for.
            if (std::string_view(c.sections).find("texts") == std::string_view::npos) {
                EXPECT_FALSE(HoldsFormulaTexts(line));
            }
        }
        if (!c.keys.empty()) {
            EXPECT_GT(withSections, 0) << "no case has these sections";
        }
    }
}

// With every section the batch writes what --json writes, compact: the same bytes as dump().
TEST(BatchTest, AllSectionsAreTheJsonOutputCompact) {
    const std::vector<Input>& inputs = Inputs();
    const std::vector<std::string> lines = BatchLines(Joined(inputs), ReportSections::Parse("all"));
    ASSERT_EQ(lines.size(), inputs.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(inputs[i].name);
        EXPECT_EQ(lines[i], Json::parse(ReportJson(Computed(inputs[i].line))).dump());
    }
}

TEST(BatchTest, EveryBadBatchLineIsAnErrorObjectInItsPlace) {
    const std::string good =
        R"({"person": {"BIRTH": "1952-04-02"}, "periods": [{"sYMD": "1972-04", "eYMD": "2012-03", "TYPE": "4", "BIKOU": "1"}]})";
    struct Line {
        std::string json;
        std::string error;  // empty for a line that computes
    };
    // The second and third inputs are not JSON, both with raw non-ASCII bytes; the fourth and
    // fifth fail checks of a date against a limit, and their error texts are matched as
    // substrings.
    const std::vector<Line> input{
        {good, ""},
        {"{\"person\": \xff}", "not a JSON document"},
        {"{\"person\": \xe3\x82\xa2}", "not a JSON document"},
        {R"({"person": {"BIRTH": "2012-01-01"}})", "person.BIRTH: 2012-01-01 is outside"},
        {R"({"person": {"BIRTH": "1952-04-02"}, "remunerations": [{"sYMD": "2733-04", "eYMD": "2733-06", "PRICE": 300000, "TYPE": "4"}]})",
         "remunerations[0].sYMD: 2733-04 is after 2733-03"},
        {good, ""},
    };
    std::string text;
    for (const Line& l : input) {
        text += l.json + "\n";
    }
    std::istringstream in(text);
    std::ostringstream out;
    // RunBatch returns the number of bad lines, here the four between the two good ones.
    EXPECT_EQ(RunBatch(in, out, WorkingRates{}, kToday, ReportSections::Summary(), 2), 4);
    const std::vector<std::string> lines = Lines(out.str());
    ASSERT_EQ(lines.size(), input.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i + 1);
        // An error line must be valid UTF-8 even when its input was not.
        ASSERT_TRUE(IsValidUtf8(lines[i])) << lines[i];
        const auto result = Json::parse(lines[i]);
        if (input[i].error.empty()) {
            // The good case has one period from 1972-04 to 2012-03, 40 years of 12 months, so 480
            // months in total.
            EXPECT_EQ(result["qualification"]["EmployeeTotal"], 480);
        } else {
            EXPECT_EQ(result["line"], i + 1);
            EXPECT_NE(result["error"].get<std::string>().find(input[i].error), std::string::npos)
                << lines[i];
        }
    }
}

TEST(BatchTest, BadLinesInALargeBatchKeepTheirPlaces) {
    std::vector<std::string> input;
    for (int i = 0; i < 1000; ++i) {
        input.push_back(bench::GeneratedCaseLine(5, i));
    }
    // The first line of the second block, and one in the middle.
    const std::set<size_t> bad{128, 499};
    std::string text;
    for (size_t i = 0; i < input.size(); ++i) {
        // A valid JSON line whose person is a number, so its error message starts with person.
        text += (bad.count(i) > 0 ? std::string(R"({"person": 1})") : input[i]) + "\n";
    }
    std::istringstream in(text);
    std::ostringstream out;
    // Three threads over 1000 lines: every output line must still sit at its input's place,
    // checked by the one-based line number in each error.
    EXPECT_EQ(RunBatch(in, out, WorkingRates{}, kToday, ReportSections::Summary(), 3), 2);
    const std::vector<std::string> lines = Lines(out.str());
    ASSERT_EQ(lines.size(), input.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i + 1);
        if (bad.count(i) > 0) {
            const std::string start = R"({"line":)" + std::to_string(i + 1) + R"(,"error":"person)";
            EXPECT_EQ(lines[i].rfind(start, 0), 0u) << lines[i];
        } else {
            EXPECT_EQ(lines[i], Summary(input[i]));
        }
    }
}

TEST(BatchTest, InputsOfEveryShape) {
    const std::string one = bench::GeneratedCaseLine(9, 1);
    const std::string two = bench::GeneratedCaseLine(9, 2);
    // Drops the case's last character and puts ten million spaces before a closing brace; the test
    // expects it to parse as the same case and give its summary.
    const std::string padded =
        one.substr(0, one.size() - 1) + std::string(10'000'000, ' ') + "}";  // 10 MB
    // One byte over kMaxBatchLineBytes; the expected message names the limit as a fixed number.
    const std::string tooLong(kMaxBatchLineBytes + 1, ' ');
    // Error lines are expected only as prefixes, both at the second input line.
    const std::string notJson = R"({"line":2,"error":"not a JSON document)";
    const std::string overLimit = R"({"line":2,"error":"the line is longer than 16777216 bytes)";
    struct Case {
        const char* name;
        std::string input;
        std::vector<std::string> output;  // a line, or the start of an error line
        int bad;
    };
    // Empty input writes nothing; an empty line is not skipped but reported as bad; a last line
    // without a line feed and CR LF endings still compute.
    const std::vector<Case> cases{
        {"empty input", "", {}, 0},
        {"last line without a line break", one, {Summary(one)}, 0},
        {"line breaks of another system",
         one + "\r\n" + two + "\r\n",
         {Summary(one), Summary(two)},
         0},
        {"an empty line is a bad line",
         one + "\n\n" + two + "\n",
         {Summary(one), notJson, Summary(two)},
         1},
        {"a line of 10 MB",
         two + "\n" + padded + "\n" + two + "\n",
         {Summary(two), Summary(one), Summary(two)},
         0},
        {"a line over the limit",
         one + "\n" + tooLong + "\n" + two,
         {Summary(one), overLimit, Summary(two)},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream in(c.input);
        std::ostringstream out;
        EXPECT_EQ(RunBatch(in, out, WorkingRates{}, kToday, ReportSections::Summary(), 2), c.bad);
        const std::vector<std::string> lines = Lines(out.str());
        ASSERT_EQ(lines.size(), c.output.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            // Expected texts that start like an error object are prefixes; the rest must match
            // whole.
            if (c.output[i].rfind(R"({"line":)", 0) == 0) {
                EXPECT_EQ(lines[i].rfind(c.output[i], 0), 0u) << lines[i];
            } else {
                EXPECT_EQ(lines[i], c.output[i]);
            }
        }
    }
}

// The README lists the keys of the summary; they are those the batch writes.
TEST(BatchTest, TheReadmeListsTheKeysOfTheSummary) {
    // The second input, the salaried-family example, whose series must not be empty since the
    // series row takes its keys from the first element.
    const Json summary = Json::parse(Summary(Inputs()[1].line));
    const auto keys = [](const Json& object) {
        std::string list;
        for (const auto& [key, value] : object.items()) {
            list += (list.empty() ? "`" : ", `") + key + "`";
        }
        return list;
    };
    ASSERT_FALSE(summary.at("series").empty());
    const std::vector<std::string> expected{
        "| a line | " + keys(summary) + " |",
        "| `tallyToDate`, `tally` | " + keys(summary.at("tally")) + " |",
        "| `qualificationToDate`, `qualification` | " + keys(summary.at("qualification")) + " |",
        "| `basic` | " + keys(summary.at("basic")) + " |",
        "| `pension` | " + keys(summary.at("pension")) + " |",
        "| `series` (one object an age) | " + keys(summary.at("series")[0]) + " |",
    };
    std::vector<std::string> table;
    std::istringstream readme(ReadFile(VERNOA_README));
    bool inTable = false;
    // The table starts at its header row and collects every row beginning with a bar and a space;
    // the separator row is passed over, and any other line ends it.
    for (std::string line; std::getline(readme, line);) {
        if (line == "| summary object | keys |") {
            inTable = true;
        } else if (inTable && line.rfind("| ", 0) == 0) {
            table.push_back(line);
        } else if (inTable && line != "|---|---|") {
            break;
        }
    }
    std::string wanted;
    for (const std::string& row : expected) {
        wanted += row + "\n";
    }
    EXPECT_EQ(table, expected) << "the table the README should hold:\n| summary object | keys |\n"
                                  "|---|---|\n"
                               << wanted;
}

}  // namespace
}  // namespace vernoa
