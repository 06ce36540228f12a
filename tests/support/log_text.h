#pragma once

#include "core/log.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>

namespace glimra_test {

// Every line this test process has logged so far (its sandbox's log folder).
inline QString logText()
{
    QString text;
    QDirIterator it(QString::fromStdString(logDirectory(false).string()), QDir::Files);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(file.readAll());
    }
    return text;
}

} // namespace glimra_test
