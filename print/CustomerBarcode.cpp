/*
 * Turns a postal code and an address into the character string of a Japan Post customer barcode,
 * then draws it as a bitmap. CustomerBarcodeCode checks the postal code and sends the address
 * through AddressCharacters, a fixed chain of rewrites that leaves only digits, hyphens and letter
 * codes. It then cuts or pads the data to 20 characters and frames it with "+", a check character
 * and "=". MakeCustomerBarcode turns each of those 23 characters into three symbols through BarsOf
 * and draws each symbol in its own pitch-wide cell with DrawSymbol. That gives 69 cells between
 * white quiet zones.
 */
#include "print/CustomerBarcode.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/Cp932.h"

namespace vernoa {

namespace {

constexpr int kDataLength = 20;
constexpr int kCheckModulus = 19;
constexpr int kMaxAddressBytes = 255;
constexpr int kSymbols = 69;
constexpr int kQuietZone = 24;

// A numeral's position here picks its code in kNumeralCodes: 〇 to 九 become "0" to "9", 十 "a", 百
// "b" and 千 "c".
const QString kKanjiNumerals = "〇一二三四五六七八九十百千";
const QString kNumeralCodes = "0123456789abc";
const QStringList kNumberMarkers = {"丁", "番", "号", "地割", "線", "の", "ノ"};

// Every "-" is dropped wherever it stands, and exactly seven ASCII digits must remain; full-width
// digits are refused.
std::optional<QString> PostalDigits(const QString& postalCode) {
    QString digits = postalCode;
    digits.remove(u'-');
    if (digits.size() != 7) {
        return std::nullopt;
    }
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
    }
    return digits;
}

// The value of a kanji numeral written as codes ("2a3" for 二十三): 十, 百 and 千 standing alone
// count one of their kind.
int NumeralValue(const QString& codes) {
    // The codes are read from the right. A digit adds itself times the current place and makes the
    // place ten times larger. A unit sets the place to itself and counts once only when no digit
    // 1-9 stands before it. For "2a3": 3 adds 3, a sets the place to 10 without adding, and 2 adds
    // 20, giving 23. For "a3" the a adds 10, giving 13.
    int value = 0;
    int multiplier = 1;
    for (qsizetype i = codes.size() - 1; i >= 0; --i) {
        const QChar c = codes[i];
        const bool digitBefore = i > 0 && codes[i - 1] >= u'1' && codes[i - 1] <= u'9';
        if (c >= u'a' && c <= u'c') {
            const int unit = c == u'a' ? 10 : c == u'b' ? 100 : 1000;
            if (!digitBefore) {
                value += unit;
            }
            multiplier = unit;
        } else {
            value += (c.unicode() - u'0') * multiplier;
            multiplier *= 10;
        }
    }
    return value;
}

// Writes the kanji numeral before each marker (丁, 番, 号 ...) in digits.
QString KanjiNumeralsToDigits(QString address) {
    // Only the first occurrence of each marker is converted, and each search runs on the text
    // already rewritten by earlier markers. For "三丁目" the walk back collects "3", so the result is
    // "3丁目".
    for (const QString& marker : kNumberMarkers) {
        const qsizetype at = address.indexOf(marker);
        if (at < 0) {
            continue;
        }
        qsizetype start = at;
        QString codes;
        while (start > 0 && kKanjiNumerals.contains(address[start - 1])) {
            --start;
            codes.prepend(kNumeralCodes[kKanjiNumerals.indexOf(address[start])]);
        }
        if (!codes.isEmpty()) {
            address.replace(start, at - start, QString::number(NumeralValue(codes)));
        }
    }
    return address;
}

// Full-width letters, digits and signs to their half-width forms, cut to 255 CP932 bytes.
QString ToHalfWidth(const QString& text) {
    QString half;
    int bytes = 0;
    for (QChar c : text) {
        if (c >= QChar(0xFF01) && c <= QChar(0xFF5E)) {
            c = QChar(c.unicode() - 0xFEE0);
        } else if (c == u'　') {
            c = u' ';
        } else if (c == u'−') {
            c = u'-';
        }
        // The character that would push the CP932 length past 255 bytes is dropped, together with
        // everything after it.
        bytes += Cp932Width(QString(c).toStdString());
        if (bytes > kMaxAddressBytes) {
            break;
        }
        half += c;
    }
    return half;
}

QString BlankDoubleByteCharacters(const QString& text) {
    QString out;
    for (const QChar c : text) {
        out += Cp932Width(QString(c).toStdString()) == 2 ? QString("  ") : QString(c);
    }
    return out;
}

bool IsLetter(QChar c) {
    return c >= u'A' && c <= u'Z';
}
bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Every character but "-", digits and single letters becomes "-".
QString KeepDigitsAndSingleLetters(const QString& text) {
    // A letter survives only when neither neighbour is a letter, so "2F" keeps its F while a word
    // like "ABC" becomes "---". The spaces left by blanked double-byte characters become "-" too.
    QString out = text;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool letterBeside =
            (i > 0 && IsLetter(text[i - 1])) || (i + 1 < text.size() && IsLetter(text[i + 1]));
        const bool kept = c == u'-' || IsDigit(c) || (IsLetter(c) && !letterBeside);
        if (!kept) {
            out[i] = u'-';
        }
    }
    return out;
}

QString CollapseHyphens(QString text) {
    while (text.contains("--")) {
        text.replace("--", "-");
    }
    if (text.startsWith(u'-')) {
        text.remove(0, 1);
    }
    if (text.endsWith(u'-')) {
        text.chop(1);
    }
    return text;
}

// "3F" (third floor) loses its floor mark.
QString DropFloorMarks(QString text) {
    // Each pass looks only at the first remaining F and stops once that F is at the front or
    // follows a non-digit. "3F" at the end loses the F, while "3F5" becomes "3-5".
    for (qsizetype f = text.indexOf(u'F'); f > 0 && IsDigit(text[f - 1]); f = text.indexOf(u'F')) {
        if (f == text.size() - 1) {
            text.chop(1);
        } else {
            text[f] = u'-';
        }
    }
    return text;
}

QString DropHyphensBesideLetters(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool besideLetter =
            (i > 0 && IsLetter(text[i - 1])) || (i + 1 < text.size() && IsLetter(text[i + 1]));
        if (text[i] != u'-' || !besideLetter) {
            out += text[i];
        }
    }
    return out;
}

// Letters as control code and digit: A-J "A0"-"A9", K-T "B0"-"B9", U-Z "C0"-"C5".
QString EncodeLetters(const QString& text) {
    QString out;
    for (const QChar c : text) {
        if (!IsLetter(c)) {
            out += c;
            continue;
        }
        // n is the letter's place counted from 0: "B" gives n 1 and "A1", and "Z" gives n 25 and
        // "C5".
        const int n = c.unicode() - u'A';
        out += QChar(u'A' + n / 10);
        out += QChar(u'0' + n % 10);
    }
    return out;
}

// "0"-"9" are 0-9, "-" 10, the control codes "A"-"H" 11-18.
int CharacterValue(QChar c) {
    if (IsDigit(c)) {
        return c.unicode() - u'0';
    }
    return c == u'-' ? 10 : 11 + (c.unicode() - u'A');
}

QChar CharacterOfValue(int n) {
    if (n <= 9) {
        return QChar(u'0' + n);
    }
    return n == 10 ? QChar(u'-') : QChar(u'A' + (n - 11));
}

// The check value makes the sum of all values, check included, a multiple of 19. For "1234567"
// padded with thirteen "D"s, the sum is 28 + 13 × 14 = 210. 210 mod 19 is 1, so the check value is
// 18, the character "H".
QChar CheckCharacter(const QString& data) {
    int sum = 0;
    for (const QChar c : data) {
        sum += CharacterValue(c);
    }
    return CharacterOfValue((kCheckModulus - sum % kCheckModulus) % kCheckModulus);
}

QString AddressCharacters(const QString& address) {
    // The order matters. Kanji numerals are read before the half-width conversion, and double-byte
    // characters are blanked before the filter turns them into hyphens. Letters are encoded last,
    // so the hyphen and floor rules still see single letters.
    QString text = KanjiNumeralsToDigits(address.toUpper());
    text = BlankDoubleByteCharacters(ToHalfWidth(text));
    text.remove(u'&').remove(u'/').remove(u'･').remove(u'.');
    text = CollapseHyphens(KeepDigitsAndSingleLetters(text));
    return EncodeLetters(DropHyphensBesideLetters(DropFloorMarks(text)));
}

// The bars of a character: 1 long bar, 2 ascender, 3 descender, 4 timing bar, 0 blank.
QString BarsOf(QChar c) {
    // Every character CustomerBarcodeCode yields appears in this string and maps to the
    // three-symbol string at the same index.
    static const QString characters = "1234567890-ABCDEFGH+=";
    static const char* const bars[] = {"114", "132", "312", "123", "141", "321", "213",
                                       "231", "411", "144", "414", "324", "342", "234",
                                       "432", "243", "423", "441", "111", "013", "310"};
    return bars[characters.indexOf(c)];
}

// Symbol s drawn in a cell one pitch wide: a bar half the pitch wide, of the height its kind
// gives (long the whole height, ascender and descender two thirds, timing the middle third).
void DrawSymbol(QPainter& painter, const QRect& cell, QChar symbol) {
    // The bar sits at the cell's left edge and is at least one pixel wide. Ascenders lose the
    // bottom third and descenders the top third. Any other symbol, such as "0", draws nothing but
    // still uses its cell.
    const int third = cell.height() / 3;
    const int barWidth = std::max(1, cell.width() / 2);
    QRect bar(cell.left(), cell.top(), barWidth, cell.height());
    switch (symbol.unicode()) {
        case u'1':
            break;
        case u'2':
            bar.setBottom(cell.bottom() - third);
            break;
        case u'3':
            bar.setTop(cell.top() + third);
            break;
        case u'4':
            bar.setTop(cell.top() + third);
            bar.setBottom(cell.bottom() - third);
            break;
        default:
            return;
    }
    painter.fillRect(bar, Qt::black);
}

}  // namespace

std::optional<QString> CustomerBarcodeCode(const QString& address, const QString& postalCode) {
    const std::optional<QString> postal = PostalDigits(postalCode);
    if (!postal) {
        return std::nullopt;
    }
    QString data = (*postal + AddressCharacters(address)).left(kDataLength);
    data = data.leftJustified(kDataLength, u'D');
    return "+" + data + CheckCharacter(data) + "=";
}

bool MakeCustomerBarcode(const QString& address, const QString& postalCode, QImage& bitmap,
                         double barSize) {
    const std::optional<QString> code = CustomerBarcodeCode(address, postalCode);
    if (!code) {
        return false;
    }
    // Sizes outside 8 to 11.5 are clamped. At size 10 the pitch is 14 and the height 42, so the
    // image is 69 × 14 + 48 = 1014 by 90 pixels. At size 8 the pitch rounds from 11.2 to 11 and
    // the height from 33.6 to 34.
    const double size = std::clamp(barSize, 8.0, 11.5);
    const int pitch = static_cast<int>(std::nearbyint(size / 10 * 14));
    const int height = static_cast<int>(std::nearbyint(size / 10 * 42));
    bitmap =
        QImage(kSymbols * pitch + 2 * kQuietZone, height + 2 * kQuietZone, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    QPainter painter(&bitmap);
    int j = 0;
    for (const QChar c : *code) {
        for (const QChar symbol : BarsOf(c)) {
            DrawSymbol(painter, QRect(kQuietZone + pitch * j, kQuietZone, pitch, height), symbol);
            ++j;
        }
    }
    return true;
}

}  // namespace vernoa
