#pragma once

#include <QSplashScreen>

namespace vernoa {

// The title picture shown while the program starts, with its version.
class Splash : public QSplashScreen {
public:
    Splash();
};

}  // namespace vernoa
