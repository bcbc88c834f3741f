/*
 * Carries each clock question into a dialog and the answers back into the caller's request. The
 * clock-time form is made once in the constructor and filled again on every call. The delivery
 * form and the employee selector are built on the stack for each question. Each method returns
 * false, or an empty number, when its dialog is not confirmed.
 */
#include "staff/clock_form_prompts.h"

#include "db/field.h"
#include "errors/message_dialog.h"
#include "staff/clock_in_out_form.h"
#include "staff/odometer_form.h"
#include "till/db_selector.h"

#include <QComboBox>
#include <QLabel>

namespace {
constexpr int kLookupWidth = 420;
constexpr int kLookupHeight = 360;
} // namespace

TClockFormPrompts::TClockFormPrompts(pw::db::Connection* connection, QWidget* owner)
    : m_connection(connection), m_owner(owner), m_clockInOut(std::make_unique<TfrmClockInOut>(owner))
{
}

TClockFormPrompts::~TClockFormPrompts() = default;

bool TClockFormPrompts::ClockTime(TClockTimeRequest& request)
{
    TfrmClockInOut& form = *m_clockInOut;
    form.SetPrompt(request.Prompt);
    form.SetClockDateTime(request.ClockDateTime);
    form.SetAllowDate(request.AllowDate);
    form.SetAllowTime(request.AllowTime);
    form.SetShowBorder(true);
    // Only a confirmed dialog writes back. On cancel the request keeps the values it came with.
    if (form.ShowModal() != mrOk)
        return false;
    request.ClockDateTime = form.ClockDateTime();
    return true;
}

bool TClockFormPrompts::DeliverySettings(TDeliveryRequest& request)
{
    TfrmOdometer form(m_owner);
    form.SetShowBorder(true);
    form.SetAdoConnection(m_connection);
    form.EnableFloat(request.EnableFloat);
    if (!request.PayFromTill) {
        form.lblTill->setEnabled(false);
        form.cboTill->setEnabled(false);
    }
    if (!request.EmpNum.isEmpty())
        form.SetEmpNum(request.EmpNum);
    form.SetReading(request.Reading);
    form.SetFloat(request.Float);
    if (form.ShowModal() != mrOk)
        return false;
    request.Reading = form.Reading();
    request.Float = form.Float();
    // A till shift is reported only when a float could be given and paid from a till. Otherwise it
    // is 0, so the caller pays nothing out even if the form's till list held a choice.
    request.Tillshift = request.EnableFloat && request.PayFromTill ? form.Tillshift() : 0;
    return true;
}

QString TClockFormPrompts::LookupEmployee(const QStringList& sql)
{
    TfrmDbSelector lookup(m_owner);
    lookup.setWindowTitle(QStringLiteral("Employees"));
    lookup.pnlTop->SetCaption(QStringLiteral("Employees"));
    lookup.qry->setConnection(m_connection);
    lookup.QryStrings = sql;
    lookup.SetAllowEdit(false);
    // Wide enough for the number and both names.
    lookup.SetClientSize(kLookupWidth, kLookupHeight);
    lookup.grid->setColumns({{QStringLiteral("empnum"), 6, QStringLiteral("Emp #")},
                             {QStringLiteral("lastname"), 20, {}},
                             {QStringLiteral("firstname"), 20, {}}});
    if (!lookup.Execute())
        return {};
    // The number is read from the selector's query at the row it is left on after Execute.
    return pw::db::Field(QString(), lookup.qry->value(QStringLiteral("empnum"))).asString();
}
