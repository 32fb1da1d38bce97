/*
 * Rules shared by the master screens. They set the accepted rate bound, tell whether shown working
 * rates differ from the working ones, and check an attribute name's CP932 encoding and byte
 * length. They also build and split an attribute value's fixed-width text, and judge whether a
 * folder can hold the data.
 */
#include "ui/masters/MasterRules.h"

#include <QDir>
#include <QFileInfo>

#include "case/DatabasePreparation.h"
#include "core/Cp932.h"

namespace vernoa {

namespace {

constexpr int kCodeWidth = 5;

}  // namespace

bool RateAccepted(double perMille) {
    // The bound is inclusive: a rate of exactly kHighestRate is accepted.
    return perMille <= kHighestRate;
}

bool RatesDiffer(const WorkingRates& shown, const WorkingRates& working) {
    // The member pointers let one loop compare each listed field; a WorkingRates field that is not
    // listed is never compared.
    const double WorkingRates::*rates[] = {&WorkingRates::KenkoPer,  &WorkingRates::KoseiPer,
                                           &WorkingRates::KoyoPer,   &WorkingRates::RodoPer,
                                           &WorkingRates::KenkoSPer, &WorkingRates::KoseiSPer,
                                           &WorkingRates::KoyoSPer};
    const int WorkingRates::*limits[] = {
        &WorkingRates::KounenreiGendo, &WorkingRates::KounenreiGendo_New,
        &WorkingRates::KounenreiKagen, &WorkingRates::KounenreiKagen_New,
        &WorkingRates::GetsugakuHigh,  &WorkingRates::GetsugakuHigh_New,
        &WorkingRates::GetsugakuKagen, &WorkingRates::GetsugakuKagen2};
    for (auto rate : rates) {
        if (shown.*rate != working.*rate) {
            return true;
        }
    }
    for (auto limit : limits) {
        if (shown.*limit != working.*limit) {
            return true;
        }
    }
    return false;
}

QString AttributeNameCheck(const QString& text, const QString& field) {
    const std::string utf8 = text.toStdString();
    const Cp932Encoding encoded = EncodeCp932(utf8);
    if (!encoded.ok) {
        return "【" + field + "】に使えない文字「" + QString::fromStdString(encoded.unencodable) +
               "」が含まれています。";
    }
    // The length counts CP932 bytes, where full-width characters take two. That is why the message
    // gives 10 full-width or 20 half-width characters.
    if (static_cast<int>(encoded.bytes.size()) > kAttributeNameBytes) {
        return "【" + field + "】は全角10文字（半角20文字）以内で入力して下さい。";
    }
    return {};
}

QString AttributeValueText(int code, const QString& name) {
    // Code 0 shows a blank code column. For example, code 12 with name "東京" gives "   12 東京", with
    // the code right-justified to five places and followed by one space.
    const QString shownCode = code == 0 ? QString() : QString::number(code);
    return shownCode.rightJustified(kCodeWidth, ' ') + " " + name;
}

CodeAndName SplitAttributeValueText(const QString& text) {
    bool number = false;
    // A blank or non-numeric code column reads as 0, so the blank column written for code 0 splits
    // back to 0.
    const int code = text.left(kCodeWidth).trimmed().toInt(&number);
    return {number ? code : 0, text.mid(kCodeWidth).trimmed()};
}

FolderState JudgeDataFolder(const QString& folder) {
    const QFileInfo info(folder);
    if (!info.isDir()) {
        return FolderState::Refused;
    }
    // A folder that already holds a prepared database is accepted before emptiness or writability
    // is checked.
    if (HoldsPreparedDatabase(folder.toStdString())) {
        return FolderState::Prepared;
    }
    const bool empty =
        QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    return empty && info.isWritable() ? FolderState::EmptyWritable : FolderState::Refused;
}

}  // namespace vernoa
