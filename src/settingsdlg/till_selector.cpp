/*
 * Adapts the till list dialog to the selector interface: the form is made once with its owner,
 * Execute turns editing on before each showing, and both IDs are read from the form's selected and
 * this-computer rows after it closes.
 */
#include "settingsdlg/till_selector.h"

#include "till/till_id_select.h"

TFormTillSelector::TFormTillSelector(QWidget* owner) : m_form(std::make_unique<TfrmTillIDSelect>(owner)) {}

TFormTillSelector::~TFormTillSelector() = default;

bool TFormTillSelector::Execute()
{
    m_form->SetAllowEdit(true);
    return m_form->Execute();
}

int TFormTillSelector::SelectedTillID() const
{
    return m_form->SelectedTill->TillID();
}

int TFormTillSelector::ThisTillID() const
{
    return m_form->ThisTill->TillID();
}
