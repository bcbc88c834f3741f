#pragma once

#include "till/db_selector.h"

// The list of saved copies of the settings table, newest first: the person picks
// the copy to restore.
class TfrmRestoreSettings : public TfrmDbSelector
{
    Q_OBJECT

public:
    explicit TfrmRestoreSettings(QWidget* parent = nullptr);

    // The name column's text: "Orvo " and the dotted version, or the name without "SYSDATA_".
    static QString qrynameGetText(const QVariant& stored);

    // The stored name of the copy that was current when OK was pressed.
    QString SelectedTable;

protected:
    void btnOKClick() override;
};
