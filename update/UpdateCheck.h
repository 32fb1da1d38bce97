#pragma once

#include <QDate>
#include <QString>

#include "app/SettingsStore.h"
#include "update/UpdateAnswer.h"

namespace vernoa {

// Day numbers count whole days since 30 December 1899; both programs keep the day of the last
// check in this unit.
int DayNumber(const QDate& day);

// Where the update service and the download servers are: settings of the section "UPDATE", with
// the maker's addresses as defaults.
struct UpdateServers {
    QString serviceHost;
    int servicePort = 0;
    QString downloadBase;  // ends with "/"
    QString ftpHost;
    QString ftpUser;
    QString ftpPassword;
    QString signingKey;  // base64 of the Ed25519 public key; empty: nothing can be verified
};
UpdateServers ReadUpdateServers(const SettingsStore& settings);

// The automatic check runs when it is not turned off, the data folder is local, and the last
// check was before today.
bool AutomaticCheckDue(const SettingsStore& settings, const SettingsStore& shared, int today);

// What the user is offered after an answer.
enum class UpdateOffer { None, Program, PostalTable };

inline constexpr const char* kProgramOfferQuestion =
    "最新版のプログラムがサーバーにあります。\r\nプログラムのアップデートを行ないますか？";
inline constexpr const char* kPostalOfferQuestion =
    "最新版の郵便番号ＤＢがサーバーにあります。\r\n郵便番号ＤＢのアップデートを行ないますか？";
inline constexpr const char* kFirewallMessage =
    "(10013)パソコンのファイアウオールで、2410ポートの送信が拒否されているためアップデートの確認"
    "ができません。次回の確認は１０日後です。";
inline constexpr const char* kProgramCurrentMessage = "プログラムは最新バージョンです。";

// Writes what an answer tells into the settings and says what to offer. Codes other than "30"
// and "31" change nothing.
UpdateOffer ApplyUpdateAnswer(const UpdateAnswer& answer, SettingsStore& settings,
                              SettingsStore& shared, int today);

// The user declined an update: no automatic check again today.
void RecordDeclined(SettingsStore& settings, int today);

// A check that failed (no connection, early close, an answer of the wrong form) puts the next
// automatic check off by ten days.
void PostponeAfterFailure(SettingsStore& settings, int today);

// Whether "NowVersion" is already the latest version known.
bool ProgramIsCurrent(const SettingsStore& shared);

}  // namespace vernoa
