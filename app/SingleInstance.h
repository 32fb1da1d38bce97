#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

namespace vernoa {

// One copy of the program per user. The first copy holds a lock file and listens on a local
// socket: a later copy asks it to come to the front ("raise"); the update program asks it to
// close ("close").
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Result { First, AlreadyRunning, Failed };

    explicit SingleInstance(QString name = DefaultName());
    ~SingleInstance() override;

    Result Acquire();
    static QString DefaultName();

signals:
    void raiseRequested();
    void closeRequested();

private:
    bool AskRunningCopy(const QByteArray& request) const;
    void Listen();

    QString name_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer server_;
};

}  // namespace vernoa
