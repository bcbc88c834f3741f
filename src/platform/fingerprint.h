#pragma once

#include <QString>
#include <functional>

namespace pw::platform {

// The fingerprint reader: captures a template and compares two of them. A
// template is text with one character per byte of the reader's data.
//
// Every member is called on the user-interface thread, and a backend calls
// OnStatus there too (a backend whose device reports from another thread
// queues the report to this one first).
class FingerprintReader
{
public:
    virtual ~FingerprintReader() = default;
    // False when this workstation has no reader backend at all; nothing else is
    // asked of a reader that is not installed.
    virtual bool isInstalled() const = 0;
    virtual bool Initialise() = 0;
    virtual void ClearBuffer() = 0;
    // Waits for a finger and returns its template, or empty text when the capture
    // was stopped. The wait is a local event loop: the windows stay responsive, so a
    // handler that runs meanwhile (a Cancel button, a timer) may call StopCapture,
    // which makes Capture return empty once that handler is done. OnStatus reports
    // arrive during the wait. Quitting the application ends the wait as a stop.
    virtual QString Capture() = 0;
    // True when the sample matches the reference.
    virtual bool Verify() = 0;
    virtual void SetSample(const QString& sampleTemplate) = 0;
    virtual void SetReference(const QString& referenceTemplate) = 0;
    // Ends a waiting Capture; nothing happens when none waits.
    virtual void StopCapture() = 0;
    // Whether a reader is attached.
    virtual bool IsConnected() = 0;
    // The reader's progress, by the device's status code. One listener at a time.
    std::function<void(short status)> OnStatus;
};

} // namespace pw::platform
