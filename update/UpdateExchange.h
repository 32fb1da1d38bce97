#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>

namespace vernoa {

// How long the exchange waits.
struct ExchangeTimeouts {
    int connectMs = 60000;
    int firstDataMs = 60000;
    int nextDataMs = 500;
};

struct ExchangeResult {
    bool ok = false;
    QByteArray answer;  // line breaks as CR LF
    QString error;
    bool refusedLocally = false;  // the system did not let the connection out (a firewall)
};

// One blocking exchange with the update service: connect, write the request, read until the
// service closes the connection or nothing more arrives. Runs on any thread; a set cancel flag
// ends it early as a failure.
ExchangeResult ExchangeWithService(const QString& host, int port, const QByteArray& request,
                                   const ExchangeTimeouts& timeouts,
                                   const std::atomic_bool* cancel = nullptr);

}  // namespace vernoa
