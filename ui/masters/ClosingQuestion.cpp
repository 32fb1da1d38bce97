/*
 * Turns the answer to a three-button question into a call of keep or close.
 */
#include "ui/masters/ClosingQuestion.h"

#include "app/Messages.h"

namespace vernoa {

void AskBeforeClosing(QWidget* screen, const QString& question, const std::function<void()>& keep,
                      const std::function<void()>& close) {
    switch (Messages::Ask(screen, question, Messages::Buttons::YesNoCancel)) {
        case Messages::Answer::Yes:
            keep();
            break;
        case Messages::Answer::No:
            close();
            break;
        // Cancel, and any answer other than Yes or No, runs neither callback.
        default:
            break;
    }
}

}  // namespace vernoa
