/*
 * Builds the check request text sent to the update service and reads the service's answer,
 * checking its form before anything uses it. The request joins the installation's fields behind
 * numbered markers in a fixed order. The answer must match one strict pattern and carry both a
 * version text that passes IsVersionText and a real date; otherwise no answer is given, only a
 * reason.
 */
#include "update/UpdateAnswer.h"

#include <QDate>
#include <QRegularExpression>

#include "update/VersionOrder.h"

namespace vernoa {

namespace {

// Far more than any real answer; a longer one is not the service.
constexpr int kMaxAnswerBytes = 1024;

}  // namespace

QByteArray BuildCheckRequest(const CheckRequest& r) {
    const QString text = "3#01#" + r.installation + "#02#" + r.postalDate + "#03#" + r.version +
                         "#04#" + r.system + "#05#" + r.dataFolder;
    return text.toUtf8();
}

bool IsDateText(const QString& text) {
    static const QRegularExpression digits(R"(^\d{8}$)");
    return digits.match(text).hasMatch() && QDate::fromString(text, "yyyyMMdd").isValid();
}

ParsedAnswer ParseUpdateAnswer(const QByteArray& received) {
    // The size is checked before decoding, so an oversized reply is refused without ever being
    // read as text.
    if (received.size() > kMaxAnswerBytes) {
        return {std::nullopt, "応答が長すぎます。"};
    }
    const QString text = QString::fromUtf8(received).trimmed();
    // The trimmed text must be exactly two digits, "#11#", a field with no '#' or blank, "#12#",
    // and another such field; the fields are captured in that order.
    static const QRegularExpression form(R"(^(\d{2})#11#([^#\s]+)#12#([^#\s]+)$)");
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch()) {
        return {std::nullopt, "応答の形式が正しくありません。"};
    }
    UpdateAnswer answer{m.captured(1), m.captured(2), m.captured(3)};
    if (!IsVersionText(answer.latestVersion)) {
        return {std::nullopt, "応答のバージョンが正しくありません。"};
    }
    if (!IsDateText(answer.latestPostalDate)) {
        return {std::nullopt, "応答の郵便番号ＤＢの日付が正しくありません。"};
    }
    return {answer, {}};
}

}  // namespace vernoa
