#pragma once

#include <memory>

class QWidget;
class TfrmTillIDSelect;

// Lets the user pick a till from the registered tills (and register or re-assign
// this computer there).
class TTillSelector
{
public:
    virtual ~TTillSelector() = default;
    // Shows the list with editing allowed; true when a till was chosen with OK.
    virtual bool Execute() = 0;
    // The till chosen with OK.
    virtual int SelectedTillID() const = 0;
    // The till number this computer's row carries as the list was closed; -1 without one.
    virtual int ThisTillID() const = 0;
};

// The selector as the suite's till list dialog, made once with its owner.
class TFormTillSelector final : public TTillSelector
{
public:
    explicit TFormTillSelector(QWidget* owner);
    ~TFormTillSelector() override;

    bool Execute() override;
    int SelectedTillID() const override;
    int ThisTillID() const override;

    TfrmTillIDSelect& Form() const { return *m_form; }

private:
    std::unique_ptr<TfrmTillIDSelect> m_form;
};
