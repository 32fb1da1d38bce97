#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>

#include "case/CaseStore.h"
#include "case/DatabasePreparation.h"
#include "case/Sqlite.h"
#include "core/Utf8.h"
#include "tests/support/CaseBuilder.h"
#include "tests/support/TempFolder.h"
#include "tools/calc/Batch.h"

namespace vernoa {
namespace {

using test::D;
using test::TempFolder;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(CalcToolTest, EveryBadBatchLineIsAnErrorObjectInItsPlace) {
    const std::string good =
        R"({"person": {"BIRTH": "1952-04-02"}, "periods": [{"sYMD": "1972-04", "eYMD": "2012-03", "TYPE": "4", "BIKOU": "1"}]})";
    struct Line {
        std::string json;
        std::string error;  // empty for a line that computes
    };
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
    EXPECT_EQ(RunBatch(in, out, WorkingRates{}, D("2011-10-01"), 2), 4);
    const std::vector<std::string> lines = Lines(out.str());
    ASSERT_EQ(lines.size(), input.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i + 1);
        ASSERT_TRUE(IsValidUtf8(lines[i])) << lines[i];
        const auto result = nlohmann::json::parse(lines[i]);
        if (input[i].error.empty()) {
            EXPECT_EQ(result["qualification"]["EmployeeTotal"], 480);
        } else {
            EXPECT_EQ(result["line"], i + 1);
            EXPECT_NE(result["error"].get<std::string>().find(input[i].error), std::string::npos)
                << lines[i];
        }
    }
}

TEST(CalcToolTest, AStoredTextThatIsNotUtf8IsReportedWithItsCaseOnExport) {
    const TempFolder dir;
    PrepareDatabase(dir.path(), true);
    T_CASE_REC rec = test::CaseBuilder().Born("1952-04-02").Build();
    rec.person.KANA = "ｻﾄｳ";
    CaseStore(dir.path()).Save(rec, {D("2011-10-01"), 12, 0, 0});
    {
        Connection db(DataDatabasePath(dir.path()), Connection::Mode::OpenExisting);
        db.Exec("UPDATE Jnjr97 SET ADRESS = CAST(X'938C8B9E' AS TEXT)");  // 東京 in Shift_JIS
    }
    const std::string command =
        std::string(VERNOA_CALC) + " --data " + dir.path() + " --export 1 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        output.append(buffer, n);
    }
    const int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 2) << output;
    EXPECT_TRUE(IsValidUtf8(output)) << output;
    EXPECT_EQ(output, "vernoa-calc: case 1 in " + dir.path() +
                          ": contact.ADRESS: the stored text is not valid UTF-8: "
                          "\"\\x93\\x8C\\x8B\\x9E\"\n");
}

}  // namespace
}  // namespace vernoa
