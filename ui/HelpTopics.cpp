/*
 * Looks up and shows help topics kept as a JSON object in a compiled-in resource, keyed by screen
 * and control names. Topics reads and parses the resource once, on first use. TopicKeys orders the
 * candidate keys from a control's own name outward, then the screen's key, then "*". HelpTopicText
 * returns the text of the first key present, and ShowControlHelp collects the clicked control's
 * named ancestors up to the window before ShowHelpTopic opens the modal help window.
 */
#include "ui/HelpTopics.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QVBoxLayout>

// The topics are compiled into the static user-interface library.
static void LoadHelpResources() {
    Q_INIT_RESOURCE(help);
}

namespace vernoa {

namespace {

const QJsonObject& Topics() {
    // Built once in a function-local static, so the resource is registered and read only on the
    // first lookup; an unreadable file or a document that is not a JSON object yields an empty
    // object, and every lookup then returns an empty string.
    static const QJsonObject topics = [] {
        LoadHelpResources();
        QFile file(":/help/topics.json");
        file.open(QIODevice::ReadOnly);
        return QJsonDocument::fromJson(file.readAll()).object();
    }();
    return topics;
}

// The keys a click is looked up by, the most particular first.
QStringList TopicKeys(const QString& form, const QStringList& controls) {
    // A trailing run of digits, as in "Next3".
    static const QRegularExpression pageNumber("\\d+$");
    QStringList keys;
    for (const QString& control : controls) {
        keys << form + "/" + control;
        QString unnumbered = control;
        // Example: for form "F" and control "Next3" the keys gain "F/Next3" and then "F/Next"; a
        // name made only of digits strips to empty and adds no second key.
        unnumbered.remove(pageNumber);
        if (!unnumbered.isEmpty() && unnumbered != control) {
            keys << form + "/" + unnumbered;
        }
    }
    // The screen's own key and then "*" come after every control's keys, so any control's topic
    // wins over them.
    return keys << form << "*";
}

}  // namespace

QString HelpTopicText(const QString& form, const QStringList& controls) {
    const QJsonObject& topics = Topics();
    for (const QString& key : TopicKeys(form, controls)) {
        if (topics.contains(key)) {
            return topics.value(key).toString();
        }
    }
    return {};
}

void ShowHelpTopic(QWidget* parent, const QString& form, const QStringList& controls) {
    // Run with exec, so the call returns only after the window is closed; the dialog lives on the
    // stack and its child widgets go with it.
    QDialog window(parent);
    window.setObjectName("HelpWindow");
    window.setWindowTitle("ヘルプ");  // the desktop adds the program's name
    auto* text = new QTextBrowser(&window);
    text->setObjectName("HelpText");
    text->setPlainText(HelpTopicText(form, controls));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &window);
    // The Close button emits rejected, which closes the dialog and ends exec.
    QObject::connect(buttons, &QDialogButtonBox::rejected, &window, &QDialog::reject);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(text);
    layout->addWidget(buttons);
    window.resize(480, 320);
    window.exec();
}

void ShowControlHelp(QWidget* window, const QWidget* clicked) {
    QStringList controls;
    // Walks from the clicked widget up through its parents and stops before the window itself, so
    // the list is innermost first; widgets without an object name are skipped.
    for (const QWidget* w = clicked; w != nullptr && w != window; w = w->parentWidget()) {
        if (!w->objectName().isEmpty()) {
            controls << w->objectName();
        }
    }
    ShowHelpTopic(window, window->objectName(), controls);
}

}  // namespace vernoa
