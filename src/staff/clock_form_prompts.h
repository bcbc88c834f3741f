#pragma once

#include "staff/clock_prompts.h"

#include <memory>

class QWidget;
class TfrmClockInOut;

namespace pw::db {
class Connection;
}

// The clock's questions as the suite's dialogs: "Clock Employee In / Out" (one
// form, kept for every question), "Delivery Settings" and the employee lookup.
class TClockFormPrompts final : public TClockPrompts
{
public:
    TClockFormPrompts(pw::db::Connection* connection, QWidget* owner);
    ~TClockFormPrompts() override;

    bool ClockTime(TClockTimeRequest& request) override;
    bool DeliverySettings(TDeliveryRequest& request) override;
    QString LookupEmployee(const QStringList& sql) override;

    TfrmClockInOut& ClockInOutForm() { return *m_clockInOut; }

private:
    pw::db::Connection* m_connection;
    QWidget* m_owner;
    std::unique_ptr<TfrmClockInOut> m_clockInOut;
};
