#pragma once

#include "platform/fingerprint.h"

#include <QStringList>

#include <deque>
#include <functional>

class QEventLoop;

namespace pw::platform {

// A reader driven by a script; two templates match when their texts are equal.
//
// What happens while a capture waits is queued beforehand: a status report, a
// finger on the reader, the reader stopping by itself, or an action (a test
// pressing Cancel on the form). Capture waits in a local event loop, as a real
// reader does, and delivers one step per pass of that loop, in order. A finger
// or a stop ends the capture; the steps after it are kept for the next one.
// With nothing left to deliver, a capture ends as stopped, unless
// `waitsWhenIdle`: then it waits for StopCapture, like a reader nobody touches.
class SimulatedFingerprintReader final : public FingerprintReader
{
public:
    bool installed = true;
    bool connected = true;
    bool waitsWhenIdle = false;
    // Every member called, by name, in order.
    QStringList calls;

    void deliverStatus(short status);
    void deliverFinger(const QString& fingerTemplate);
    void deliverStop();
    void duringCapture(std::function<void()> action);
    // Steps not delivered yet.
    int pending() const { return static_cast<int>(m_script.size()); }
    // A capture waits for a finger and has not been stopped.
    bool capturing() const { return m_waiting; }

    bool isInstalled() const override { return installed; }
    bool Initialise() override;
    void ClearBuffer() override;
    QString Capture() override;
    bool Verify() override;
    void SetSample(const QString& sampleTemplate) override;
    void SetReference(const QString& referenceTemplate) override;
    void StopCapture() override;
    bool IsConnected() override;

private:
    struct Step
    {
        enum Kind
        {
            Status,
            Finger,
            Stop,
            Action
        } kind;
        short status = 0;
        QString fingerTemplate;
        std::function<void()> action;
    };

    void deliverNextLater();
    void deliverNext();
    void endCapture(const QString& captured);

    std::deque<Step> m_script;
    QEventLoop* m_loop = nullptr;
    bool m_waiting = false;
    QString m_captured;
    QString m_sample;
    QString m_reference;
};

} // namespace pw::platform
