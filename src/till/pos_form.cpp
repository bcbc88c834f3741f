/*
 * The base of the touch-screen forms. Build lays out pnlMain with a stretch above a fixed-height
 * pnlBottom button panel. The form look, whether normal, keyboard or touch screen, sets the border
 * and font, and ArrangeControlsPanel sizes and styles the bottom panel's controls from
 * FormSettings. ShowModal applies the look before the base modal run. FormShow arranges the panel
 * again and centres the form on the monitor named in the local settings. FormClose clears
 * m_showBorder, so each show must ask for the border again.
 */
#include "till/pos_form.h"

#include "errors/exception.h"
#include "errors/message_dialog.h"
#include "settings/orvo_settings.h"
#include "staff/tch_button.h"
#include "startup/centre_form_on_monitor.h"

#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QFont arial(int points, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

} // namespace

TfrmPosForm::TfrmPosForm(QWidget* parent) : TfrmPosForm(parent, CreateHandler::Base) {}

TfrmPosForm::TfrmPosForm(QWidget* parent, CreateHandler handler) : TModalForm(parent)
{
    Build();
    // With Base, the form creates an employee object and starts borderless; with Own, m_emp stays
    // null until SetEmpNum creates one.
    if (handler == CreateHandler::Base) {
        m_emp = std::make_unique<TAttend>();
        m_showBorder = false;
    }
}

TfrmPosForm::~TfrmPosForm() = default;

void TfrmPosForm::Build()
{
    setObjectName(QStringLiteral("frmPosForm"));
    setWindowTitle(QStringLiteral("frmPosForm"));
    SetClientSize(696, 480);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    font.setBold(true);
    setFont(font);

    auto* formLayout = new QVBoxLayout(this);
    formLayout->setContentsMargins(0, 0, 0, 0);
    pnlMain = new QFrame(this);
    pnlMain->setObjectName(QStringLiteral("pnlMain"));
    formLayout->addWidget(pnlMain);
    auto* mainLayout = new QVBoxLayout(pnlMain);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);

    pnlBottom = new TZqControlsPanel(pnlMain);
    pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
    pnlBottom->SetBevelOuter(bvNone);
    pnlBottom->SetColor(palette().color(QPalette::Window));
    pnlBottom->SetFontBkGnd(buttonFaceColour());
    pnlBottom->SetAlign(alBottom);
    pnlBottom->SetVAlignment(vaTop);
    pnlBottom->SetHorizAlignment(taCenter);
    pnlBottom->SetHorizSpacing(12);
    pnlBottom->SetLayout(loHorizontal);
    pnlBottom->SetVertAlignment(vaMiddle);
    pnlBottom->SetVertSpacing(5);
    pnlBottom->setFixedHeight(45);
    // Descendants insert widgets by index and rely on this order, a stretch and then pnlBottom.
    mainLayout->addStretch();
    mainLayout->addWidget(pnlBottom);
}

void TfrmPosForm::SetEmpNum(const QString& empNum)
{
    // A connection is required even for an empty number.
    if (!m_connection)
        throw pw::Exception(QStringLiteral("TfrmPosForm.AdoConnection property has not been set"));
    m_empNum = empNum;
    // An empty number is stored, but Emp keeps whatever was loaded before.
    if (empNum.isEmpty())
        return;
    if (!m_emp)
        m_emp = std::make_unique<TAttend>();
    m_emp->SetAdoConnection(m_connection);
    m_emp->Load(empNum);
}

void TfrmPosForm::SetFormLook(TFormLook look)
{
    m_formLook = look;
    // When shared settings exist, the look is stored there too, so ApplyFormLook later reads it
    // back from them.
    if (FormSettings)
        FormSettings->SetLook(look);
    switch (look) {
    case flNormal:
        SetDialogBorder(true);
        setFont(arial(8, false));
        break;
    case flKeyboard:
        SetDialogBorder(true);
        setFont(arial(10, true));
        break;
    case flTouchScreen:
        // In the touch-screen look, the form has a border only when ShowBorder asks for one.
        SetDialogBorder(m_showBorder);
        setFont(arial(10, true));
        break;
    }
    ArrangeControlsPanel(pnlBottom);
}

void TfrmPosForm::ApplyFormLook()
{
    // A look held in FormSettings takes precedence over the form's own field.
    SetFormLook(FormSettings ? FormSettings->Look() : m_formLook);
}

void TfrmPosForm::ArrangeControlsPanel(TZqControlsPanel* panel)
{
    if (!panel)
        return;
    // The panel is arranged even when sizing a button failed.
    auto arrange = qScopeGuard([panel] { panel->Arrange(); });
    if (!FormSettings)
        return;
    const TFormSettings& look = *FormSettings;
    panel->setFixedHeight(look.PanelHeight);
    panel->SetHorizSpacing(look.ButtonSpacing);
    panel->SetVertAlignment(vaMiddle);
    for (QObject* child : panel->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        // Only direct child widgets are styled; top-level windows parented to the panel are
        // skipped.
        if (!control || control->isWindow())
            continue;
        control->resize(look.ButtonWidth, look.ButtonHeight);
        // Tool buttons keep their own font but made bold, touch buttons take the settings' font
        // and colours, and other controls take only the font.
        if (auto* speed = qobject_cast<QToolButton*>(control)) {
            QFont font = speed->font();
            font.setBold(true);
            speed->setFont(font);
        } else if (auto* touch = qobject_cast<TTchButton*>(control)) {
            touch->setFont(look.ButtonFont);
            touch->SetFontColor(look.ButtonFontColour);
            touch->SetColor(look.ButtonColour);
        } else {
            control->setFont(look.ButtonFont);
        }
    }
}

void TfrmPosForm::SetShowBorder(bool on)
{
    m_showBorder = on;
    // Turning this off leaves any current border in place; only the touch-screen look removes it.
    if (on)
        SetDialogBorder(true);
}

bool TfrmPosForm::HasBorder() const
{
    return !windowFlags().testFlag(Qt::FramelessWindowHint);
}

void TfrmPosForm::SetDialogBorder(bool on)
{
    // Returning early when nothing changes avoids the hide and reshow that changing a window flag
    // causes.
    if (HasBorder() == on)
        return;
    const bool visible = isVisible();
    setWindowFlag(Qt::FramelessWindowHint, !on);
    // Changing window flags hides a Qt widget, so a form that was visible is shown again.
    if (visible)
        show();
}

int TfrmPosForm::ShowModal()
{
    ApplyFormLook();
    // ApplyFormLook may have removed the border for the touch look; a requested border is put back
    // before the run.
    if (m_showBorder)
        SetDialogBorder(true);
    return TModalForm::ShowModal();
}

void TfrmPosForm::FormShow()
{
    ArrangeControlsPanel(pnlBottom);
    // Centring happens only when the local settings exist, on the monitor number stored under
    // InvMonitor.
    if (OrvoSettings && OrvoSettings->Local)
        CentreFormOnMonitor(OrvoSettings->Local->Key(LocalKey::InvMonitor)->AsInteger(), this);
}

void TfrmPosForm::FormClose(int&)
{
    // The border request lasts for one showing only.
    m_showBorder = false;
}
