#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace vernoa {

// The update service's answer to a check: result code "#11#" latest version "#12#" latest
// postal-code date.
struct UpdateAnswer {
    QString code;
    QString latestVersion;
    QString latestPostalDate;  // yyyymmdd
};

inline constexpr const char* kNewerProgramCode = "30";
inline constexpr const char* kProgramCurrentCode = "31";

// What the installation tells the service with a check.
struct CheckRequest {
    QString installation;  // after "#01#"
    QString postalDate;    // yyyymmdd, or empty when no table is installed
    QString version;
    QString system;      // after "#04#"
    QString dataFolder;  // after "#05#": "1" local, "0" network share
};
QByteArray BuildCheckRequest(const CheckRequest& request);

// The answer read with its form checked: a two-digit code, a version text and a real date. Line
// breaks and surrounding blanks are allowed; anything else gives no answer and the reason.
struct ParsedAnswer {
    std::optional<UpdateAnswer> answer;
    QString refusal;
};
ParsedAnswer ParseUpdateAnswer(const QByteArray& received);

// Whether the text is a real date written yyyymmdd.
bool IsDateText(const QString& text);

}  // namespace vernoa
