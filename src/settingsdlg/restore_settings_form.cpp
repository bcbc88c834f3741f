#include "settingsdlg/restore_settings_form.h"

#include "db/field.h"
#include "settingsdlg/version_text.h"

TfrmRestoreSettings::TfrmRestoreSettings(QWidget* parent) : TfrmDbSelector(parent)
{
    setObjectName(QStringLiteral("frmRestoreSettings"));
    setWindowTitle(QStringLiteral("Restore Orvo Settings"));
    pnlTop->SetCaption(QStringLiteral("Restore Orvo Settings"));
    grid->setColumns(
        {{QStringLiteral("name"), 30, QStringLiteral("Name"), &TfrmRestoreSettings::qrynameGetText},
         {QStringLiteral("crdate"), 30, QStringLiteral("Date")}});
    // The rows come from the database's catalogue: there is nothing to edit in
    // them, so the navigator goes and the grid only shows.
    SetAllowEdit(false);
    SetShowBorder(true);
}

QString TfrmRestoreSettings::qrynameGetText(const QVariant& stored)
{
    return SavedCopyListText(pw::db::Field(QString(), stored).asString());
}

void TfrmRestoreSettings::btnOKClick()
{
    SelectedTable = qry->isEmpty() ? QString() : qry->value(QStringLiteral("name")).toString();
    TfrmDbSelector::btnOKClick();
}
