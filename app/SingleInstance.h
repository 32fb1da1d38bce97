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

    // Asks the running copy to close; false when no copy answered.
    static bool RequestClose(const QString& name = DefaultName());
    // Waits until no copy holds the lock; false when one still does after the time.
    static bool WaitUntilClosed(int timeoutMs, const QString& name = DefaultName());

signals:
    void raiseRequested();
    void closeRequested();

private:
    static bool AskRunningCopy(const QString& name, const QByteArray& request);
    void Listen();

    QString name_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer server_;
};

}  // namespace vernoa
