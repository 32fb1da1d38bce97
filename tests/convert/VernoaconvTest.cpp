/*
 * Runs the vernoaconv program through a shell and checks its exit status, its combined output and
 * the files it leaves. Vernoaconv builds the command from an environment prefix, fixed variables
 * and the arguments, so each test steers the program only through these. The cases cover explicit
 * --from/--to conversion, exit codes for failure and misuse, and the argument-free installation
 * run. That run converts the data folder under VERNOA_ROOT and writes DBPath.ini.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <QSettings>
#include <array>
#include <cstdio>
#include <filesystem>

#include "tests/convert/ConversionFixtures.h"
#include "tests/support/TempFolder.h"

namespace vernoa {
namespace {

using test::Names;
using test::Query;
using test::TempFolder;
using Rows = std::vector<std::string>;

struct Outcome {
    int status = -1;
    std::string output;  // standard output and error together
};

// The runtime folder lives only for this call. QT_QPA_PLATFORM=offscreen lets Qt start without a
// display, and 2>&1 sends error output into the same pipe.
Outcome Vernoaconv(const std::string& environment, const std::string& arguments) {
    const TempFolder runtime;
    const std::string command =
        environment + " XDG_RUNTIME_DIR='" + runtime.path() +
        "' QT_QPA_PLATFORM=offscreen VERNOA_MESSAGES=auto " VERNOA_CONV " " + arguments + " 2>&1";
    Outcome run;
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 512> buffer{};
    // fgets reads at most 511 bytes per call, so a longer line arrives in pieces that are appended
    // in order.
    while (fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        run.output += buffer.data();
    }
    const int status = pclose(pipe);
    // The status is -1 whenever the program did not exit normally, for example when it was killed
    // by a signal.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Single quotes keep a path containing spaces as one shell word.
std::string Quoted(const std::string& path) {
    return "'" + path + "'";
}

TEST(VernoaconvTest, TheCommandLineConvertsAndReportsEachTable) {
    TempFolder dir;
    const std::string old = dir.File("old");
    std::filesystem::create_directory(old);
    test::WriteOneClient(old);

    const Outcome run =
        Vernoaconv("", "--from " + Quoted(old) + " --to " + Quoted(dir.File("data")));
    EXPECT_EQ(run.status, 0) << run.output;
    // Expects one line per converted table with its row count, in the report's order.
    EXPECT_EQ(run.output, "Jnjr97: 1行\nJnjr99: 1行\n");
    EXPECT_EQ(Query(dir.File("data"), "SELECT KANA FROM Jnjr99"), Rows{"ｻﾄｳ ｼﾞﾛｳ"});
}

TEST(VernoaconvTest, TheCommandLineReportsFailuresAndMisuse) {
    TempFolder dir;
    const struct {
        const char* name;
        std::string arguments;
        int status;
        std::string output;
    } cases[] = {
        {"no such old folder",
         "--from " + Quoted(dir.File("none")) + " --to " + Quoted(dir.File("d")), 1,
         dir.File("none") + ": 旧データのフォルダがありません。\n"},
        {"a folder missing", "--from " + Quoted(dir.path()), 2, ""},
        {"an unknown option", "--form a --to b", 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome run = Vernoaconv("", c.arguments);
        EXPECT_EQ(run.status, c.status) << run.output;
        if (!c.output.empty()) {
            EXPECT_EQ(run.output, c.output);
        }
    }
}

TEST(VernoaconvTest, TheInstallationRunConvertsTheDataFolderAndWritesThePathFile) {
    TempFolder dir;
    const std::string root = dir.File("kzt");
    // The data folder path ends in "/", and the test expects DBPath.ini to hold it exactly in that
    // form.
    const std::string data = root + "/NEN/nenpdox/";
    std::filesystem::create_directories(data);
    test::WriteOneClient(data);

    const std::string environment = "VERNOA_ROOT=" + Quoted(root);
    const Outcome first = Vernoaconv(environment, "");
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_EQ(Query(data, "SELECT REC_NO FROM Jnjr99"), Rows{"3"});
    QSettings pathFile(QString::fromStdString(root + "/NEN/DBPath.ini"), QSettings::IniFormat);
    EXPECT_EQ(pathFile.value("DBISAM/DBISAMDatabase1").toString().toStdString(), data);
    EXPECT_EQ(pathFile.value("DBISAM/DBISAMDatabase2").toString().toStdString(),
              root + "/Areapdox/");

    // Once the path file names the data folder, later runs change nothing.
    test::WriteOneClient(data);
    const Outcome second = Vernoaconv(environment, "");
    EXPECT_EQ(second.status, 0) << second.output;
    EXPECT_EQ(Names(data),
              (Rows{"JNJR97.DB", "JNJR99.DB", "Jnjr97_bak.db", "Jnjr99_bak.db", "vernoa.db"}));
}

TEST(VernoaconvTest, TheInstallationRunRefusesAProgramOutsideTheKztFolder) {
    TempFolder dir;
    // The capital K makes the root's name differ from kzt only in case. The test expects the
    // program to refuse such a root and write neither the path file nor the database.
    const std::string root = dir.File("Kzt");
    std::filesystem::create_directories(root + "/NEN/nenpdox");
    test::WriteOneClient(root + "/NEN/nenpdox");

    const Outcome run = Vernoaconv("VERNOA_ROOT=" + Quoted(root), "");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, "プログラムが【kzt】フォルダ内にないため処理できません。\n");
    EXPECT_FALSE(std::filesystem::exists(root + "/NEN/DBPath.ini"));
    EXPECT_FALSE(std::filesystem::exists(root + "/NEN/nenpdox/vernoa.db"));
}

}  // namespace
}  // namespace vernoa
