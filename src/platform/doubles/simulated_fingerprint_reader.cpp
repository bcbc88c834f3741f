/*
 * Runs the scripted reader. The deliver and duringCapture methods queue steps. Capture spins a
 * local event loop, and deliverNext feeds it one step per zero-delay timer pass until a finger or
 * a stop reaches endCapture, which quits the loop. The other members log their name in `calls`,
 * and SetSample and SetReference keep the texts that Verify compares.
 */
#include "platform/doubles/simulated_fingerprint_reader.h"

#include <QEventLoop>
#include <QTimer>

namespace pw::platform {

void SimulatedFingerprintReader::deliverStatus(short status)
{
    m_script.push_back({Step::Status, status, {}, {}});
}

void SimulatedFingerprintReader::deliverFinger(const QString& fingerTemplate)
{
    m_script.push_back({Step::Finger, 0, fingerTemplate, {}});
}

void SimulatedFingerprintReader::deliverStop()
{
    m_script.push_back({Step::Stop, 0, {}, {}});
}

void SimulatedFingerprintReader::duringCapture(std::function<void()> action)
{
    m_script.push_back({Step::Action, 0, {}, std::move(action)});
}

bool SimulatedFingerprintReader::Initialise()
{
    calls.append(QStringLiteral("Initialise"));
    return true;
}

void SimulatedFingerprintReader::ClearBuffer()
{
    calls.append(QStringLiteral("ClearBuffer"));
}

QString SimulatedFingerprintReader::Capture()
{
    calls.append(QStringLiteral("Capture"));
    // A reader captures one finger at a time.
    if (m_loop)
        return {};
    // m_loop has two jobs. While it is set, a nested Capture returns empty at once. It is also the
    // timer's context, so a delivery still queued is dropped when the loop is destroyed at the end
    // of this call.
    QEventLoop loop;
    m_loop = &loop;
    m_waiting = true;
    m_captured.clear();
    deliverNextLater();
    loop.exec();
    m_loop = nullptr;
    m_waiting = false;
    QString captured;
    // The swap returns the captured text and leaves m_captured empty for the next capture.
    captured.swap(m_captured);
    return captured;
}

void SimulatedFingerprintReader::deliverNextLater()
{
    QTimer::singleShot(0, m_loop, [this] { deliverNext(); });
}

void SimulatedFingerprintReader::deliverNext()
{
    // A delivery that fires after the capture has ended, for instance through StopCapture, does
    // nothing.
    if (!m_waiting)
        return;
    if (m_script.empty()) {
        if (!waitsWhenIdle)
            endCapture({});
        return;
    }
    Step step = std::move(m_script.front());
    m_script.pop_front();
    switch (step.kind) {
    case Step::Status:
        if (OnStatus)
            OnStatus(step.status);
        break;
    case Step::Action:
        step.action();
        break;
    case Step::Finger:
        endCapture(step.fingerTemplate);
        return;
    case Step::Stop:
        endCapture({});
        return;
    }
    // An Action step may have called StopCapture, which ends the capture. No further step is then
    // scheduled, and the rest of the script waits for the next Capture.
    if (m_waiting)
        deliverNextLater();
}

void SimulatedFingerprintReader::endCapture(const QString& captured)
{
    m_captured = captured;
    m_waiting = false;
    m_loop->quit();
}

bool SimulatedFingerprintReader::Verify()
{
    calls.append(QStringLiteral("Verify"));
    // An empty sample never matches, not even an empty reference.
    return !m_sample.isEmpty() && m_sample == m_reference;
}

void SimulatedFingerprintReader::SetSample(const QString& sampleTemplate)
{
    calls.append(QStringLiteral("SetSample"));
    m_sample = sampleTemplate;
}

void SimulatedFingerprintReader::SetReference(const QString& referenceTemplate)
{
    calls.append(QStringLiteral("SetReference"));
    m_reference = referenceTemplate;
}

void SimulatedFingerprintReader::StopCapture()
{
    calls.append(QStringLiteral("StopCapture"));
    if (m_waiting)
        endCapture({});
}

bool SimulatedFingerprintReader::IsConnected()
{
    calls.append(QStringLiteral("IsConnected"));
    return connected;
}

} // namespace pw::platform
