/*
 * Tests the update-check logic and the wire exchange. DayNumber counts days from 1899-12-30, and
 * ParseUpdateAnswer checks the '#'-separated answer form before anything uses it.
 * ApplyUpdateAnswer turns an accepted answer into settings writes and an offer. AutomaticCheckDue,
 * PostponeAfterFailure and RecordDeclined manage the stored check day. ExchangeWithService sends a
 * request to a ServicePeer and reads until the peer closes. UpdateSettingsTest keeps the
 * per-version and shared settings in two ini files in a temporary folder.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "Peers.h"
#include "update/UpdateCheck.h"
#include "update/UpdateExchange.h"

namespace vernoa {
namespace {

// 2011-10-01 counted from 1899-12-30.
constexpr int kToday = 40817;

TEST(UpdateCheckTest, DayNumberCountsFromTheEndOf1899) {
    // 1899-12-31 is day 1, so day 0 is 1899-12-30.
    EXPECT_EQ(DayNumber(QDate(1899, 12, 31)), 1);
    EXPECT_EQ(DayNumber(QDate(2011, 10, 1)), kToday);
}

TEST(UpdateCheckTest, AnswerFormIsCheckedBeforeUse) {
    struct Case {
        const char* name;
        QByteArray received;
        bool accepted;
    };
    // Accepted answers have exactly five fields: a code, tag 11, a version of dot-separated
    // numbers, tag 12 and a real yyyyMMdd date. A trailing CR LF is allowed and the code itself is
    // not checked. For example, 20110231 fails because February has no 31st.
    const Case cases[] = {
        {"newer program", "30#11#11.1.1.4#12#20110915", true},
        {"current, with CR LF", "31#11#11.1.1.3#12#20110915\r\n", true},
        {"another code keeps its form", "42#11#11.1.1.3#12#20110915", true},
        {"garbage", "HTTP/1.1 400 Bad Request\r\n", false},
        {"cut short", "30#11#11.1.1.4#12#2011", false},
        {"impossible date", "30#11#11.1.1.4#12#20110231", false},
        {"version not numbers", "30#11#11.1.x#12#20110915", false},
        {"a path for a version", "30#11#../../x#12#20110915", false},
        {"one field too many", "30#11#11.1.1.4#12#20110915#13#x", false},
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ParsedAnswer parsed = ParseUpdateAnswer(c.received);
        EXPECT_EQ(parsed.answer.has_value(), c.accepted);
        // For every input, exactly one of answer and refusal is set.
        EXPECT_EQ(parsed.refusal.isEmpty(), c.accepted);
    }
    const UpdateAnswer a = *ParseUpdateAnswer("30#11#11.1.1.4#12#20110915").answer;
    EXPECT_EQ(a.code, "30");
    EXPECT_EQ(a.latestVersion, "11.1.1.4");
    EXPECT_EQ(a.latestPostalDate, "20110915");
}

class UpdateSettingsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    SettingsStore settings{dir.filePath("Zevive_11.ini")};
    SettingsStore shared{dir.filePath("ZeviveVer.ini")};

    QString Shared(const char* key) const { return shared.ReadText(setting::kConst, key); }
    int CheckDay() const { return settings.ReadInteger(setting::kConst, "UP_KAKUNIN_DAY"); }
};

TEST_F(UpdateSettingsTest, NewerProgramRecordsTheServersVersionsAndOffersTheProgram) {
    settings.WriteInteger(setting::kConst, "UP_KAKUNIN_DAY", 40000);
    // Code 30 records the server's version and table date in the shared settings but leaves the
    // check day alone.
    const UpdateOffer offer =
        ApplyUpdateAnswer({"30", "11.1.1.4", "20110915"}, settings, shared, kToday);
    EXPECT_EQ(offer, UpdateOffer::Program);
    EXPECT_EQ(Shared("Version"), "11.1.1.4");
    EXPECT_EQ(Shared("ZipModDaySV"), "20110915");
    EXPECT_EQ(CheckDay(), 40000);  // written only when the offer is declined
    // RecordDeclined stores today's day number as the check day.
    RecordDeclined(settings, kToday);
    EXPECT_EQ(CheckDay(), kToday);
}

TEST_F(UpdateSettingsTest, CurrentProgramKeepsTheLaterTableDateAndOffersAnOlderTable) {
    struct Case {
        const char* name;
        const char* installed;  // "ZIPModifyDate"
        const char* expectedLatest;
        UpdateOffer offer;
    };
    // With code 31, ZipModDaySV keeps the later of the server date and the installed date,
    // compared as yyyyMMdd. A missing or unreadable installed date counts as older, so the table
    // is offered. Every case stamps today as the check day.
    const Case cases[] = {
        {"installed table older", "20110801", "20110915", UpdateOffer::PostalTable},
        {"installed table same", "20110915", "20110915", UpdateOffer::None},
        {"installed table newer", "20111001", "20111001", UpdateOffer::None},
        {"no table date", "", "20110915", UpdateOffer::PostalTable},
        {"unreadable table date", "2011-08-01", "20110915", UpdateOffer::PostalTable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shared.WriteText(setting::kConst, "ZIPModifyDate", c.installed);
        settings.WriteInteger(setting::kConst, "UP_KAKUNIN_DAY", 0);
        EXPECT_EQ(ApplyUpdateAnswer({"31", "11.1.1.3", "20110915"}, settings, shared, kToday),
                  c.offer);
        EXPECT_EQ(Shared("ZipModDaySV"), c.expectedLatest);
        EXPECT_EQ(Shared("Version"), "11.1.1.3");
        EXPECT_EQ(CheckDay(), kToday);
    }
}

TEST_F(UpdateSettingsTest, OtherCodesWriteNothing) {
    // Code 42, neither 30 nor 31, offers nothing and writes to neither settings file.
    EXPECT_EQ(ApplyUpdateAnswer({"42", "11.1.1.9", "20110915"}, settings, shared, kToday),
              UpdateOffer::None);
    EXPECT_FALSE(shared.Contains(setting::kConst, "Version"));
    EXPECT_FALSE(settings.Contains(setting::kConst, "UP_KAKUNIN_DAY"));
}

TEST_F(UpdateSettingsTest, AutomaticCheckRunsOncePerDayOnALocalDataFolderUnlessTurnedOff) {
    // A check comes out due here with CSKubun 1, UPDATEKANRI other than YES, and no stored check
    // day at or after today; changing any one of these turns it off.
    shared.WriteInteger(setting::kConst, "CSKubun", 1);
    EXPECT_TRUE(AutomaticCheckDue(settings, shared, kToday));
    // A failure stores today plus ten, so 40817 becomes 40827 and the next automatic check waits
    // until day 40828.
    PostponeAfterFailure(settings, kToday);
    EXPECT_EQ(CheckDay(), kToday + 10);
    EXPECT_FALSE(AutomaticCheckDue(settings, shared, kToday + 10));
    EXPECT_TRUE(AutomaticCheckDue(settings, shared, kToday + 11));
    settings.WriteText(setting::kSetting, "UPDATEKANRI", "YES");
    EXPECT_FALSE(AutomaticCheckDue(settings, shared, kToday + 11));
    settings.WriteText(setting::kSetting, "UPDATEKANRI", "NO");
    shared.WriteInteger(setting::kConst, "CSKubun", 0);
    EXPECT_FALSE(AutomaticCheckDue(settings, shared, kToday + 11));
}

TEST_F(UpdateSettingsTest, ProgramIsCurrentComparesNumerically) {
    // Versions compare field by field as numbers: 9 is less than 10, though "9" sorts after "10"
    // as text.
    shared.WriteText(setting::kConst, "NowVersion", "11.1.1.9");
    shared.WriteText(setting::kConst, "Version", "11.1.1.10");
    EXPECT_FALSE(ProgramIsCurrent(shared));
    shared.WriteText(setting::kConst, "Version", "11.1.1.9");
    EXPECT_TRUE(ProgramIsCurrent(shared));
}

TEST_F(UpdateSettingsTest, ServersAndTheFtpLoginAreSettingsAndNoKeyIsBuiltIn) {
    // With nothing written, the service port is 2410, the FTP user and password take defaults, and
    // no signing key is built in.
    UpdateServers s = ReadUpdateServers(settings);
    EXPECT_EQ(s.servicePort, 2410);
    EXPECT_EQ(s.ftpUser, "anonymous");
    EXPECT_EQ(s.ftpPassword, "vernoa@");
    EXPECT_EQ(s.signingKey, "");
    settings.WriteText("UPDATE", "FTP_PASSWORD", "office@example.jp");
    settings.WriteText("UPDATE", "DOWNLOAD_URL", "http://127.0.0.1:8080/files");
    s = ReadUpdateServers(settings);
    EXPECT_EQ(s.ftpPassword, "office@example.jp");
    // A download base written without a trailing slash gains one.
    EXPECT_EQ(s.downloadBase, "http://127.0.0.1:8080/files/");
}

TEST(UpdateExchangeTest, ReadsTheAnswerUntilTheServiceCloses) {
    // The peer sends a bare LF inside the answer; the exchange returns it as CR LF and keeps
    // reading until the peer closes.
    test::ServicePeer peer("31#11#11.1.1.3\n#12#20110915");
    const ExchangeResult r = ExchangeWithService(
        "127.0.0.1", peer.port(), BuildCheckRequest({"x", "20110801", "11.1.1.3", "Linux", "1"}),
        {5000, 5000, 500});
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.answer, "31#11#11.1.1.3\r\n#12#20110915");
}

TEST(UpdateExchangeTest, SendsTheCheckRequest) {
    test::ServicePeer peer("31#11#11.1.1.3#12#20110915");
    ExchangeWithService("127.0.0.1", peer.port(),
                        BuildCheckRequest({"id", "20110801", "11.1.1.3", "Linux", "1"}),
                        {5000, 5000, 500});
    // The request is code 3 followed by the fields tagged 01 to 05, in the order given to
    // BuildCheckRequest, all joined by '#'.
    EXPECT_EQ(peer.request(), "3#01#id#02#20110801#03#11.1.1.3#04#Linux#05#1");
}

TEST(UpdateExchangeTest, GarbageArrivesButIsNoAnswer) {
    // The length is given explicitly so the leading NUL is kept; the exchange succeeds because
    // bytes arrived, and only parsing rejects them.
    test::ServicePeer peer(QByteArray("\x00\xff<html>", 8));
    const ExchangeResult r =
        ExchangeWithService("127.0.0.1", peer.port(), "3#01#", {5000, 5000, 500});
    ASSERT_TRUE(r.ok);
    EXPECT_FALSE(ParseUpdateAnswer(r.answer).answer);
}

TEST(UpdateExchangeTest, EarlyCloseAndNoServiceAreFailures) {
    {
        test::ServicePeer peer("");
        const ExchangeResult r =
            ExchangeWithService("127.0.0.1", peer.port(), "3#01#", {5000, 5000, 500});
        // A peer that closes without answering makes the exchange fail with an error text.
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.error.isEmpty());
    }
    // Reusing the port of a peer that has since shut down gives a loopback port with nobody
    // listening.
    int freePort = 0;
    {
        test::ServicePeer closed("");
        freePort = closed.port();
        ExchangeWithService("127.0.0.1", freePort, "3#01#", {5000, 5000, 500});
    }
    const ExchangeResult refused =
        ExchangeWithService("127.0.0.1", freePort, "3#01#", {5000, 5000, 500});
    EXPECT_FALSE(refused.ok);
    // Nobody listening is a failure, and refusedLocally stays false for it.
    EXPECT_FALSE(refused.refusedLocally);
}

}  // namespace
}  // namespace vernoa
