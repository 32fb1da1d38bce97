#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

namespace vernoa::test {

// The control of a screen by its objectName; a test stops at once when it is missing.
template <class T>
T* Find(QObject* parent, const QString& name) {
    T* found = parent->findChild<T*>(name);
    if (found == nullptr) {
        qFatal("no control %s", qPrintable(name));
    }
    return found;
}

}  // namespace vernoa::test
