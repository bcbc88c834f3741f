/*
 * A single-instance double for tests: claim() returns whatever `answer` holds, and activateOther()
 * records each window title it is asked for and always reports failure.
 */
#pragma once

#include "platform/single_instance.h"

#include <QStringList>

namespace pw::platform {

class FakeSingleInstance final : public SingleInstance
{
public:
    Claim answer; // what claim() says
    QStringList activated;

    Claim claim(const QString&) override { return answer; }
    bool activateOther(const QString& windowTitle) override
    {
        activated.append(windowTitle);
        return false;
    }
};

} // namespace pw::platform
