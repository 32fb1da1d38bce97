/*
 * Turns the layouts' colour values and face names into Qt colours and fonts. InstalledFace picks
 * the installed face and FontPixelHeight the pixel size, and DeviceFont combines both with the
 * bold and underline flags.
 */
#include "print/Fonts.h"

#include <cmath>

namespace vernoa {

namespace {

constexpr const char* kIpaMincho = "IPAexMincho";
constexpr const char* kIpaGothic = "IPAexGothic";
constexpr double kPointsPerInch = 72.0;

struct FaceMapping {
    const char* layoutFace;
    const char* installedFace;
};

constexpr FaceMapping kFaces[] = {
    {"ＭＳ 明朝", kIpaMincho},  {"ＭＳ Ｐ明朝", kIpaMincho},   {"MS Mincho", kIpaMincho},
    {"MS PMincho", kIpaMincho}, {"ＭＳ ゴシック", kIpaGothic}, {"ＭＳ Ｐゴシック", kIpaGothic},
    {"MS Gothic", kIpaGothic},  {"MS PGothic", kIpaGothic},    {"MS UI Gothic", kIpaGothic},
};

}  // namespace

QColor ToQColor(LayoutColour colour) {
    // Red comes from the low byte and blue from the high one: kNavy 0x800000 gives red 0, green 0
    // and blue 128.
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

QString InstalledFace(const QString& layoutFace) {
    // The "@" of a vertical face is stripped before the lookup, so "@ＭＳ 明朝" maps like "ＭＳ 明朝".
    const QString face = layoutFace.startsWith(kVerticalMark) ? layoutFace.mid(1) : layoutFace;
    for (const FaceMapping& mapping : kFaces) {
        if (face == QString::fromUtf8(mapping.layoutFace)) {
            return mapping.installedFace;
        }
    }
    return kIpaGothic;
}

int FontPixelHeight(const FontSpec& spec, int fontResolution) {
    if (spec.cellHeight > 0) {
        return spec.cellHeight;
    }
    // A positive cell height wins. Otherwise 10 points at 144 pixels per inch give 20 pixels, and
    // at 120 they round from 16.7 to 17.
    return static_cast<int>(std::lround(spec.size * fontResolution / kPointsPerInch));
}

QFont DeviceFont(const FontSpec& spec, int fontResolution) {
    QFont font(InstalledFace(spec.face));
    font.setPixelSize(std::max(1, FontPixelHeight(spec, fontResolution)));
    font.setBold(spec.bold);
    font.setUnderline(spec.underline);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

}  // namespace vernoa
