#pragma once

#include "demo_data.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QtTest>

namespace pw::test {

// The demo database made afresh in a folder of its own, as the demo tool makes it on a
// computer named "kitchen-pc" (till 1); a test that cannot have one stops at once.
struct DemoDatabaseFile
{
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("demo.db"));

    explicit DemoDatabaseFile(const QDateTime& now)
    {
        QString error;
        if (!pw::demodb::createDemoDatabase(file, now, QStringLiteral("kitchen-pc"), &error))
            qFatal("demo database: %s", qPrintable(error));
    }

    QString connectionString() const { return QStringLiteral("Provider=SQLite;Data Source=") + file; }
};

} // namespace pw::test
