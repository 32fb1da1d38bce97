#pragma once

#include <QIcon>
#include <QSplashScreen>

namespace vernoa {

// The line under the program's name on the title picture and in the About box.
inline constexpr const char* kProgramSubtitle = "公的年金相談システム";

// The program's icon: its windows, the About box.
QIcon ProgramIcon();

// The title picture shown while the program starts, with its version.
class Splash : public QSplashScreen {
public:
    Splash();
};

}  // namespace vernoa
