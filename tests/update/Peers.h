#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <thread>

namespace vernoa::test {

// A download server of tests/update/peers, started for one test and stopped with it: the script
// prints its port and serves until its input closes.
class ScriptPeer {
public:
    ScriptPeer(const QString& script, const QStringList& arguments) {
        process_.start(VERNOA_PYTHON,
                       QStringList{QString(VERNOA_UPDATE_PEERS) + "/" + script} + arguments);
        if (process_.waitForReadyRead(10000)) {
            port_ = process_.readLine().trimmed().toInt();
        }
    }
    ~ScriptPeer() {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(3000)) {
            process_.kill();
            process_.waitForFinished();
        }
    }
    int port() const { return port_; }

private:
    QProcess process_;
    int port_ = 0;
};

// The update service on loopback for one exchange: it reads the request, then sends its answer
// and closes; with an empty answer it closes at once without a word.
class ServicePeer {
public:
    explicit ServicePeer(QByteArray answer) : answer_(std::move(answer)) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 1);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~ServicePeer() {
        shutdown(listener_, SHUT_RDWR);
        close(listener_);
        thread_.join();
    }
    int port() const { return port_; }
    const QByteArray& request() const { return request_; }

private:
    void Serve() {
        const int connection = accept(listener_, nullptr, nullptr);
        if (connection < 0) {
            return;
        }
        if (!answer_.isEmpty()) {
            char buffer[512];
            const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
            request_ = QByteArray(buffer, n > 0 ? static_cast<int>(n) : 0);
            send(connection, answer_.constData(), answer_.size(), MSG_NOSIGNAL);
        }
        close(connection);
    }

    QByteArray answer_;
    QByteArray request_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace vernoa::test
