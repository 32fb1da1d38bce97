#include "app/Splash.h"

#include <QPainter>

#include "app/ProgramState.h"

namespace vernoa {

namespace {

QPixmap TitlePicture() {
    QPixmap picture(480, 280);
    picture.fill(QColor(0, 32, 96));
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
    painter.drawText(picture.rect().adjusted(0, 120, 0, 0), Qt::AlignCenter,
                     "公的年金相談システム");
    painter.drawText(picture.rect().adjusted(0, 0, -16, -12), Qt::AlignRight | Qt::AlignBottom,
                     "Version " + ProgramVersion());
    return picture;
}

}  // namespace

Splash::Splash() : QSplashScreen(TitlePicture()) {
    setObjectName("Splash");
}

}  // namespace vernoa
