#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <cstdint>

namespace vernoa {

// Colours as the layouts write them: $00BBGGRR (blue in the high byte, red in the low one).
using LayoutColour = std::uint32_t;
inline constexpr LayoutColour kBlack = 0x000000;
inline constexpr LayoutColour kWhite = 0xFFFFFF;
inline constexpr LayoutColour kRed = 0x0000FF;
inline constexpr LayoutColour kBlue = 0xFF0000;
inline constexpr LayoutColour kNavy = 0x800000;
inline constexpr LayoutColour kGray = 0x808080;
inline constexpr LayoutColour kSilver = 0xC0C0C0;

QColor ToQColor(LayoutColour colour);

// The face names the layouts use and the installed faces that draw them.
inline constexpr const char* kMincho = "ＭＳ 明朝";
inline constexpr const char* kGothic = "ＭＳ ゴシック";
// A face name beginning with "@" is the vertical-writing variant of the face after it.
inline constexpr QChar kVerticalMark = u'@';

// A canvas font as the layouts set it: a face name, a size in points, a colour and whether it is
// underlined. Vertical fonts give their character cell in device units instead (height across
// the column, width of a half-width character down it).
struct FontSpec {
    QString face = kMincho;
    int size = 10;
    bool bold = false;
    LayoutColour colour = kBlack;
    int cellHeight = 0;
    int cellWidth = 0;
    bool underline = false;

    bool vertical() const { return face.startsWith(kVerticalMark); }
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// The installed face that draws a layout's face name: IPAex Mincho for the Mincho faces, IPAex
// Gothic for the Gothic ones and for any face not in the table.
QString InstalledFace(const QString& layoutFace);

// The device font for a layout font at the canvas's font resolution (pixels per inch).
QFont DeviceFont(const FontSpec& spec, int fontResolution);
// The character height in device pixels: a point is 1/72 inch.
int FontPixelHeight(const FontSpec& spec, int fontResolution);

}  // namespace vernoa
