/*
 * Draws the splash picture and the program icon in code rather than loading images. TitlePicture
 * paints the title, the subtitle and the version on a blue field, which the Splash constructor
 * shows. ProgramIcon gathers rounded-square marks at five sizes into one QIcon.
 */
#include "app/Splash.h"

#include <QPainter>

#include "app/ProgramState.h"

namespace vernoa {

namespace {

const QColor kTitleBlue(0, 32, 96);

QPixmap TitlePicture() {
    // The picture is 480×280. The title is centred in the upper part by cutting 60 px off the
    // bottom and the subtitle in the lower part by starting 120 px down; the version sits 16 px
    // from the right edge and 12 px from the bottom.
    QPixmap picture(480, 280);
    picture.fill(kTitleBlue);
    QPainter painter(&picture);
    painter.setPen(Qt::white);
    QFont title = painter.font();
    title.setPointSize(32);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(picture.rect().adjusted(0, 0, 0, -60), Qt::AlignCenter, kProgramTitle);
    QFont small = painter.font();
    small.setPointSize(11);
    small.setBold(false);
    painter.setFont(small);
    painter.drawText(picture.rect().adjusted(0, 120, 0, 0), Qt::AlignCenter, kProgramSubtitle);
    painter.drawText(picture.rect().adjusted(0, 0, -16, -12), Qt::AlignRight | Qt::AlignBottom,
                     "Version " + ProgramVersion());
    return picture;
}

QPixmap IconPicture(int side) {
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kTitleBlue);
    // The corner radius is a sixth of the side and the letter is two thirds of it, so a side of 48
    // gives radius 8 and 32-pixel text.
    painter.drawRoundedRect(picture.rect(), side / 6.0, side / 6.0);
    painter.setPen(Qt::white);
    QFont mark = painter.font();
    mark.setPixelSize(side * 2 / 3);
    mark.setBold(true);
    painter.setFont(mark);
    painter.drawText(picture.rect(), Qt::AlignCenter, "ヴ");
    return picture;
}

}  // namespace

QIcon ProgramIcon() {
    QIcon icon;
    // One pixmap per size lets QIcon pick the closest one for each use.
    for (int side : {16, 32, 48, 64, 128}) {
        icon.addPixmap(IconPicture(side));
    }
    return icon;
}

Splash::Splash() : QSplashScreen(TitlePicture()) {
    setObjectName("Splash");
}

}  // namespace vernoa
