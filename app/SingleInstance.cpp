/*
 * Keeps one copy of the program per user through a QLockFile and a QLocalServer of the same name.
 * Acquire takes the lock, or, when it is already held, asks the holder over the socket to raise
 * itself. It takes over the lock only when no copy answers, and then starts listening. Requests
 * are single lines answered with "ok", and the listener turns "raise" and "close" into signals.
 */
#include "app/SingleInstance.h"

#include <unistd.h>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

namespace vernoa {

namespace {

// Each wait for a connection or for an answer gives up after three seconds.
constexpr int kAnswerTimeoutMs = 3000;

QString LockPath(const QString& name) {
    // Uses the runtime folder when there is one, else the temp folder.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        folder = QDir::tempPath();
    }
    return folder + "/" + name + ".lock";
}

}  // namespace

SingleInstance::SingleInstance(QString name) : name_(std::move(name)) {}

SingleInstance::~SingleInstance() {
    server_.close();
}

QString SingleInstance::DefaultName() {
    // The user id keeps users apart: user id 1000 gives a name ending in "-1000".
    return "vernoa-" + QString::number(getuid());
}

SingleInstance::Result SingleInstance::Acquire() {
    lock_ = std::make_unique<QLockFile>(LockPath(name_));
    // A stale time of 0 means the lock is never judged stale by age, so it is taken over only
    // through the explicit removal below.
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0)) {
        // Errors other than a held lock, such as missing permission, fail at once without asking
        // the other copy.
        if (lock_->error() != QLockFile::LockFailedError) {
            return Result::Failed;
        }
        if (AskRunningCopy(name_, "raise")) {
            return Result::AlreadyRunning;
        }
        // A lock with no copy behind it: taken over.
        lock_->removeStaleLockFile();
        // If another copy took the lock in between, this one fails rather than running beside it.
        if (!lock_->tryLock(0)) {
            return Result::Failed;
        }
    }
    Listen();
    return Result::First;
}

bool SingleInstance::RequestClose(const QString& name) {
    return AskRunningCopy(name, "close");
}

bool SingleInstance::WaitUntilClosed(int timeoutMs, const QString& name) {
    QLockFile lock(LockPath(name));
    lock.setStaleLockTime(0);
    // Polls for the lock for up to timeoutMs, then releases it at once so that the copy started
    // next can take it.
    if (!lock.tryLock(timeoutMs)) {
        return false;
    }
    lock.unlock();
    return true;
}

bool SingleInstance::AskRunningCopy(const QString& name, const QByteArray& request) {
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(kAnswerTimeoutMs)) {
        return false;
    }
    socket.write(request + "\n");
    socket.flush();
    // True only for an answer line reading "ok" within the timeout; a copy that connects but does
    // not answer counts as absent.
    return socket.waitForReadyRead(kAnswerTimeoutMs) && socket.readLine().trimmed() == "ok";
}

void SingleInstance::Listen() {
    // Clears a socket name left behind by a copy that ended without closing it, so that listen can
    // take the name.
    QLocalServer::removeServer(name_);
    server_.listen(name_);
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                const QByteArray request = socket->readLine().trimmed();
                // The answer is sent before the signal is emitted, so the asking copy is not kept
                // waiting by what the signal's receivers do.
                socket->write("ok\n");
                socket->flush();
                socket->disconnectFromServer();
                // deleteLater is used because this slot runs inside the socket's own readyRead
                // signal.
                socket->deleteLater();
                if (request == "raise") {
                    emit raiseRequested();
                } else if (request == "close") {
                    emit closeRequested();
                }
            });
        }
    });
}

}  // namespace vernoa
