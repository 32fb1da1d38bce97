#pragma once

#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace vernoa {

// Every warning, question and information box of the program goes through here: Japanese
// buttons, the program title, and the focus given back to the field the message is about. Tests
// (and the environment variable VERNOA_MESSAGES=auto) answer boxes by script instead of showing
// them.
class Messages {
public:
    enum class Kind { Information, Warning, Error, Question };
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, YesCancel, YesNoCancelAll };
    enum class Answer { Ok, Cancel, Yes, No, All };

    struct Record {
        Kind kind;
        Buttons buttons;
        QString text;
        Answer answer;
    };
    using Script = std::function<Answer(const Record&)>;

    static void Inform(QWidget* parent, const QString& text, QWidget* focusAfter = nullptr);
    static void Warn(QWidget* parent, const QString& text, QWidget* focusAfter = nullptr);
    static void Error(QWidget* parent, const QString& text, QWidget* focusAfter = nullptr);
    static Answer Ask(QWidget* parent, const QString& text, Buttons buttons,
                      Kind kind = Kind::Question);

    // With a script set, no box is shown: the script gives each answer and every box is logged.
    static void SetScript(Script script);
    static void ClearScript();
    static const std::vector<Record>& Log();

private:
    static Answer Show(QWidget* parent, Kind kind, Buttons buttons, const QString& text,
                       QWidget* focusAfter);
};

}  // namespace vernoa
