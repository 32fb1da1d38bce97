#include "ui/HelpTopics.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextBrowser>
#include <QVBoxLayout>

// The topics are compiled into the static user-interface library.
static void LoadHelpResources() {
    Q_INIT_RESOURCE(help);
}

namespace vernoa {

namespace {

const QJsonObject& Topics() {
    static const QJsonObject topics = [] {
        LoadHelpResources();
        QFile file(":/help/topics.json");
        file.open(QIODevice::ReadOnly);
        return QJsonDocument::fromJson(file.readAll()).object();
    }();
    return topics;
}

}  // namespace

QString HelpTopicText(const QString& form, const QString& control) {
    const QJsonObject& topics = Topics();
    for (const QString& key : {form + "/" + control, form, QString("*")}) {
        if (topics.contains(key)) {
            return topics.value(key).toString();
        }
    }
    return {};
}

void ShowHelpTopic(QWidget* parent, const QString& form, const QString& control) {
    QDialog window(parent);
    window.setObjectName("HelpWindow");
    window.setWindowTitle("ヘルプ");  // the desktop adds the program's name
    auto* text = new QTextBrowser(&window);
    text->setObjectName("HelpText");
    text->setPlainText(HelpTopicText(form, control));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &window);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &window, &QDialog::reject);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(text);
    layout->addWidget(buttons);
    window.resize(480, 320);
    window.exec();
}

}  // namespace vernoa
