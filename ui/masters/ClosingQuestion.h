#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace vernoa {

// The question a screen asks when it is closed with changes not kept (Yes, No, Cancel): Yes runs
// keep, No runs close, Cancel leaves the screen open.
void AskBeforeClosing(QWidget* screen, const QString& question, const std::function<void()>& keep,
                      const std::function<void()>& close);

}  // namespace vernoa
