/*
 * Shows the program's message boxes and lets tests answer them instead. Every public call funnels
 * into Show, which takes one of three paths. With VERNOA_MESSAGES=auto and no script, it prints
 * the text to stderr and returns the default answer. With a script set, it asks the script and
 * logs the record; otherwise it shows a modal QMessageBox and maps the clicked button back to an
 * Answer. The script and the log are process-wide, and SetScript and ClearScript reset them
 * together.
 */
#include "app/Messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>
#include <cstdio>

#include "app/ProgramState.h"

namespace vernoa {

namespace {

// Process-wide state: the script answers every box until it is cleared, and the log gains one
// record per scripted box.
Messages::Script g_script;
std::vector<Messages::Record> g_log;

// The answer a box gives when nobody is there to click: the first of its buttons.
Messages::Answer DefaultAnswer(Messages::Buttons buttons) {
    // Ok and OkCancel default to Ok; each of the sets that start with Yes defaults to Yes.
    switch (buttons) {
        case Messages::Buttons::Ok:
        case Messages::Buttons::OkCancel:
            return Messages::Answer::Ok;
        default:
            return Messages::Answer::Yes;
    }
}

QMessageBox::StandardButtons StandardButtons(Messages::Buttons buttons) {
    switch (buttons) {
        case Messages::Buttons::Ok:
            return QMessageBox::Ok;
        case Messages::Buttons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case Messages::Buttons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case Messages::Buttons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case Messages::Buttons::YesCancel:
            return QMessageBox::Yes | QMessageBox::Cancel;
        case Messages::Buttons::YesNoCancelAll:
            // YesToAll stands for the All answer, and AnswerOf maps it back.
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::YesToAll;
    }
    // Reached only for a value outside the enum.
    return QMessageBox::Ok;
}

Messages::Answer AnswerOf(int button) {
    switch (button) {
        case QMessageBox::Ok:
            return Messages::Answer::Ok;
        case QMessageBox::Yes:
            return Messages::Answer::Yes;
        case QMessageBox::No:
            return Messages::Answer::No;
        case QMessageBox::YesToAll:
            return Messages::Answer::All;
        default:
            // Cancel and any button code not listed above map to Cancel.
            return Messages::Answer::Cancel;
    }
}

QMessageBox::Icon IconOf(Messages::Kind kind) {
    switch (kind) {
        case Messages::Kind::Information:
            return QMessageBox::Information;
        case Messages::Kind::Warning:
            return QMessageBox::Warning;
        case Messages::Kind::Error:
            return QMessageBox::Critical;
        case Messages::Kind::Question:
            return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

void Messages::Inform(QWidget* parent, const QString& text, QWidget* focusAfter) {
    Show(parent, Kind::Information, Buttons::Ok, text, focusAfter);
}

void Messages::Warn(QWidget* parent, const QString& text, QWidget* focusAfter) {
    Show(parent, Kind::Warning, Buttons::Ok, text, focusAfter);
}

void Messages::Error(QWidget* parent, const QString& text, QWidget* focusAfter) {
    Show(parent, Kind::Error, Buttons::Ok, text, focusAfter);
}

Messages::Answer Messages::Ask(QWidget* parent, const QString& text, Buttons buttons, Kind kind) {
    // Questions never move the focus afterwards.
    return Show(parent, kind, buttons, text, nullptr);
}

void Messages::SetScript(Script script) {
    g_script = std::move(script);
    g_log.clear();
}

void Messages::ClearScript() {
    g_script = nullptr;
    g_log.clear();
}

const std::vector<Messages::Record>& Messages::Log() {
    return g_log;
}

Messages::Answer Messages::Show(QWidget* parent, Kind kind, Buttons buttons, const QString& text,
                                QWidget* focusAfter) {
    // The record starts with the default answer; the auto path returns it unchanged and the script
    // path overwrites it.
    Record record{kind, buttons, text, DefaultAnswer(buttons)};
    // A set script takes precedence over the environment variable.
    if (!g_script && qEnvironmentVariable("VERNOA_MESSAGES") == "auto") {
        // CRLF line ends in the text become LF, both for the terminal and for the box.
        std::fprintf(stderr, "%s\n", qPrintable(QString(text).replace("\r\n", "\n")));
        return record.answer;
    }
    if (g_script) {
        // The record is logged after the script answers, so the log holds the answers that were
        // given.
        record.answer = g_script(record);
        g_log.push_back(record);
    } else {
        // While the program starts the cursor is busy; a box waiting for an answer must not say
        // "wait".
        const bool busy = QApplication::overrideCursor() != nullptr;
        if (busy) {
            // An arrow is pushed onto the override-cursor stack and popped afterwards, which
            // leaves the busy cursor in place once the box closes.
            QApplication::setOverrideCursor(Qt::ArrowCursor);
        }
        QMessageBox box(IconOf(kind), kProgramTitle, QString(text).replace("\r\n", "\n"),
                        StandardButtons(buttons), parent);
        record.answer = AnswerOf(box.exec());
        if (busy) {
            QApplication::restoreOverrideCursor();
        }
    }
    // Focus is given back on the script and box paths; the auto path has already returned.
    if (focusAfter != nullptr) {
        focusAfter->setFocus();
    }
    return record.answer;
}

}  // namespace vernoa
