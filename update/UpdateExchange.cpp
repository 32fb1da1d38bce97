/*
 * Talks to the update service over one blocking TCP socket on whatever thread calls it. Connect
 * and WaitForData wait in slices of kSliceMs, so the cancel flag is looked at between slices. Each
 * failure becomes an ExchangeResult with a reason, and a socket access error also gets the locally
 * refused mark. The answer is read chunk by chunk until the service goes quiet or closes, and then
 * its line breaks are made CR LF.
 */
#include "update/UpdateExchange.h"

#include <QElapsedTimer>
#include <QTcpSocket>

namespace vernoa {

namespace {

constexpr int kChunkBytes = 256;
constexpr int kSliceMs = 100;  // how often a wait looks at the cancel flag
constexpr int kMaxAnswerBytes = 64 * 1024;

bool Cancelled(const std::atomic_bool* cancel) {
    return cancel != nullptr && cancel->load();
}

// Waits up to the given time for data, in slices so that a cancel is seen soon.
bool WaitForData(QTcpSocket& socket, int ms, const std::atomic_bool* cancel) {
    QElapsedTimer timer;
    timer.start();
    while (!Cancelled(cancel) && timer.elapsed() < ms) {
        if (socket.bytesAvailable() > 0 ||
            socket.waitForReadyRead(std::min<qint64>(kSliceMs, ms - timer.elapsed()))) {
            return true;
        }
        if (socket.state() != QAbstractSocket::ConnectedState) {
            return false;
        }
    }
    return false;
}

bool Connect(QTcpSocket& socket, const QString& host, int port, int ms,
             const std::atomic_bool* cancel) {
    socket.connectToHost(host, static_cast<quint16>(port));
    QElapsedTimer timer;
    timer.start();
    while (!Cancelled(cancel) && timer.elapsed() < ms) {
        if (socket.waitForConnected(kSliceMs)) {
            return true;
        }
        // An unconnected socket means the attempt has already ended, so waiting longer cannot
        // help.
        if (socket.state() == QAbstractSocket::UnconnectedState) {
            return false;
        }
    }
    return false;
}

ExchangeResult Failure(const QTcpSocket& socket, const QString& what) {
    ExchangeResult r;
    r.error = what + (socket.error() == QAbstractSocket::UnknownSocketError
                          ? QString()
                          : " (" + socket.errorString() + ")");
    r.refusedLocally = socket.error() == QAbstractSocket::SocketAccessError;
    return r;
}

QByteArray WithCrLf(QByteArray text) {
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    // The order matters: CR LF pairs are turned into LF first, then lone CRs, and only then is
    // every LF expanded. So "a\r\nb\rc\n" becomes "a\r\nb\r\nc\r\n" with no doubled breaks.
    text.replace("\n", "\r\n");
    return text;
}

}  // namespace

ExchangeResult ExchangeWithService(const QString& host, int port, const QByteArray& request,
                                   const ExchangeTimeouts& timeouts,
                                   const std::atomic_bool* cancel) {
    QTcpSocket socket;
    if (!Connect(socket, host, port, timeouts.connectMs, cancel)) {
        return Failure(socket, "更新確認サーバーに接続できません。");
    }
    socket.write(request);
    if (!socket.waitForBytesWritten(timeouts.connectMs)) {
        return Failure(socket, "更新確認サーバーに送信できません。");
    }
    if (!WaitForData(socket, timeouts.firstDataMs, cancel)) {
        return Failure(socket, "更新確認サーバーから応答がありません。");
    }
    QByteArray answer;
    do {
        // The cap is checked once per chunk, so the answer can pass kMaxAnswerBytes by up to one
        // chunk. Once past it, the outer loop stops too.
        while (socket.bytesAvailable() > 0 && answer.size() <= kMaxAnswerBytes) {
            answer += socket.read(kChunkBytes);
        }
    } while (answer.size() <= kMaxAnswerBytes && WaitForData(socket, timeouts.nextDataMs, cancel));
    if (Cancelled(cancel)) {
        return Failure(socket, "更新確認を中止しました。");
    }
    ExchangeResult r;
    r.ok = true;
    r.answer = WithCrLf(answer);
    return r;
}

}  // namespace vernoa
