/*
 * Stores a case, then overwrites the ADRESS column of Jnjr97 in the database with four bytes that
 * are not valid UTF-8. It runs the calc tool's export as a child process and expects exit status
 * 2, with a single UTF-8 line naming the case, the field and the bytes as hexadecimal escapes.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>

#include "case/CaseStore.h"
#include "case/DatabasePreparation.h"
#include "case/Sqlite.h"
#include "core/Utf8.h"
#include "tests/support/CaseBuilder.h"
#include "tests/support/TempFolder.h"

namespace vernoa {
namespace {

using test::D;
using test::TempFolder;

TEST(CalcToolTest, AStoredTextThatIsNotUtf8IsReportedWithItsCaseOnExport) {
    const TempFolder dir;
    PrepareDatabase(dir.path(), true);
    T_CASE_REC rec = test::CaseBuilder().Born("1952-04-02").Build();
    rec.person.KANA = "ｻﾄｳ";
    CaseStore(dir.path()).Save(rec, {D("2011-10-01"), 12, 0, 0});
    {
        // The connection lives in its own block so it is destroyed before the tool opens the same
        // database.
        Connection db(DataDatabasePath(dir.path()), Connection::Mode::OpenExisting);
        db.Exec("UPDATE Jnjr97 SET ADRESS = CAST(X'938C8B9E' AS TEXT)");  // 東京 in Shift_JIS
    }
    // 2>&1 sends the tool's error stream into the pipe, so the error message is read as output.
    const std::string command =
        std::string(VERNOA_CALC) + " --data " + dir.path() + " --export 1 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[4096];
    // Reads until fread returns 0, appending each chunk by its real length n rather than the
    // buffer size.
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        output.append(buffer, n);
    }
    // pclose returns the shell's wait status, which WIFEXITED and WEXITSTATUS decode; a tool ended
    // by a signal fails the first assertion.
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
