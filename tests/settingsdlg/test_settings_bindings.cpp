#include "settings/dbi_currency.h"
#include "settings_fixture.h"
#include "settingsdlg/colour_box.h"
#include "settingsdlg/num_edit.h"
#include "settingsdlg/num_edit_pro.h"
#include "settingsdlg/setting_binding.h"
#include "settingsdlg/settings_form.h"
#include "settingsdlg/settings_page.h"
#include "staff/access_guard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSet>
#include <QSpinBox>
#include <QTimeEdit>
#include <QtTest>

using pw::test::SettingsFixture;

namespace {

// What a row's setting holds before the dialog shows it, and what it holds after the
// control was changed and the dialog saved.
struct Sample
{
    QString stored;
    QString saved;
};

// A row filled or saved as a whole number.
bool wholeNumber(const TSettingBinding& row)
{
    return row.fill == TFillForm::Integer || row.store == TStoreForm::RoundedInteger;
}

Sample sampleOf(const TSettingBinding& row)
{
    switch (row.kind) {
    case TBindKind::CheckBox:
        return {QStringLiteral("Y"), QStringLiteral("0")};
    case TBindKind::Text:
        return {QStringLiteral("O'Brien's"), QStringLiteral("Kitchen 2")};
    case TBindKind::FixedList:
        return {QStringLiteral("1"), QStringLiteral("0")};
    case TBindKind::PrinterList:
        return {QStringLiteral("Receipts"), QStringLiteral("Office Laser")};
    case TBindKind::Spin:
        return {QStringLiteral("3"), QStringLiteral("4")};
    case TBindKind::FloatSpin:
        return {QStringLiteral("2.5"), QStringLiteral("3.5")};
    case TBindKind::Currency:
        if (wholeNumber(row))
            return {QStringLiteral("75"), QStringLiteral("80")};
        return {QStringLiteral("75.5"), QStringLiteral("80.25")};
    case TBindKind::Number:
        return {QStringLiteral("12"), QStringLiteral("250")};
    case TBindKind::Time:
        return {QStringLiteral("06:30"), QStringLiteral("07:15:00")};
    case TBindKind::Colour:
        return {QStringLiteral("255"), QStringLiteral("16711680")};
    }
    return {};
}

// The control shows the stored sample as its kind says.
QString filledWrongly(const TSettingBinding& row)
{
    QWidget* c = row.control;
    bool ok = true;
    switch (row.kind) {
    case TBindKind::CheckBox:
        ok = qobject_cast<QCheckBox*>(c)->isChecked();
        break;
    case TBindKind::Text:
        ok = qobject_cast<QLineEdit*>(c)->text() == QStringLiteral("O'Brien's");
        break;
    case TBindKind::FixedList:
        ok = qobject_cast<QComboBox*>(c)->currentIndex() == 1;
        break;
    case TBindKind::PrinterList:
        ok = qobject_cast<QComboBox*>(c)->currentText() == QStringLiteral("Receipts");
        break;
    case TBindKind::Spin:
        ok = qobject_cast<QSpinBox*>(c)->value() == 3;
        break;
    case TBindKind::FloatSpin:
        ok = qobject_cast<QDoubleSpinBox*>(c)->value() == 2.5;
        break;
    case TBindKind::Currency:
        ok = qobject_cast<TdbiCurrency*>(c)->Value() == (wholeNumber(row) ? 750000 : 755000);
        break;
    case TBindKind::Number:
        if (auto* pro = qobject_cast<TNumEditPro*>(c))
            ok = pro->Value() == 120000;
        else
            ok = qobject_cast<TNumEdit*>(c)->Value() == 12.0;
        break;
    case TBindKind::Time:
        ok = qobject_cast<QTimeEdit*>(c)->time() == QTime(6, 30);
        break;
    case TBindKind::Colour:
        ok = qobject_cast<TColourBox*>(c)->currentText() == QStringLiteral("Red");
        break;
    }
    return ok ? QString() : c->objectName();
}

// Changes the control the way a person would leave it, for the saved sample.
void change(const TSettingBinding& row)
{
    QWidget* c = row.control;
    switch (row.kind) {
    case TBindKind::CheckBox: {
        // A click, as a box that writes its setting at the press hears it; a box that
        // another one switched off is set as filling sets it.
        auto* box = qobject_cast<QCheckBox*>(c);
        if (box->isEnabled())
            box->click();
        else
            box->setChecked(false);
        break;
    }
    case TBindKind::Text:
        qobject_cast<QLineEdit*>(c)->setText(QStringLiteral("Kitchen 2"));
        break;
    case TBindKind::FixedList:
        qobject_cast<QComboBox*>(c)->setCurrentIndex(0);
        break;
    case TBindKind::PrinterList:
        qobject_cast<QComboBox*>(c)->setEditText(QStringLiteral("Office Laser"));
        break;
    case TBindKind::Spin:
        qobject_cast<QSpinBox*>(c)->setValue(4);
        break;
    case TBindKind::FloatSpin:
        qobject_cast<QDoubleSpinBox*>(c)->setValue(3.5);
        break;
    case TBindKind::Currency:
        qobject_cast<TdbiCurrency*>(c)->SetValue(802500);
        break;
    case TBindKind::Number:
        if (auto* pro = qobject_cast<TNumEditPro*>(c))
            pro->SetValue(2500000);
        else
            qobject_cast<TNumEdit*>(c)->SetValue(250);
        break;
    case TBindKind::Time:
        qobject_cast<QTimeEdit*>(c)->setTime(QTime(7, 15));
        break;
    case TBindKind::Colour: {
        auto* list = qobject_cast<TColourBox*>(c);
        list->SetSelected(0xFF0000);
        list->hidePopup(); // the drop-down closing
        break;
    }
    }
}

QList<const TSettingsPage*> pagesOf(TfrmSettings& form)
{
    QList<const TSettingsPage*> pages;
    for (TSettingsPart* part : form.State().Parts()) {
        if (auto* page = dynamic_cast<const TSettingsPage*>(part))
            pages.append(page);
    }
    return pages;
}

struct Granting final : TAccessGuard
{
    bool GetAccess(const QString&) override { return true; }
};

} // namespace

class TestSettingsBindings : public QObject
{
    Q_OBJECT

private slots:
    void everyRowFillsSavesAndMarksAChange();
    void everyKeyBoundOnceToANamedControl();
};

// Every row of every page: a stored value fills the control as its kind says, the
// control's value goes back in the kind's form, and changing it marks the dialog changed.
void TestSettingsBindings::everyRowFillsSavesAndMarksAChange()
{
    SettingsFixture f;
    pw::test::FakeTillSelector selector;
    TfrmSettings form(f.settings, &f.dm.con, nullptr, &selector);
    TSettingsDialogState& state = form.State();
    // The boxes behind a permission change only for a person who holds it.
    Granting granting;
    form.SetAccessGuard(&granting);
    const QList<const TSettingsPage*> pages = pagesOf(form);
    QVERIFY(!pages.isEmpty());

    for (const TSettingsPage* page : pages) {
        for (const TSettingBinding& row : page->Bindings().Rows())
            BoundItem(f.settings, row.key)->SetValue(sampleOf(row).stored);
    }
    state.LoadAll(false);
    QStringList wrong;
    for (const TSettingsPage* page : pages) {
        for (const TSettingBinding& row : page->Bindings().Rows()) {
            if (const QString name = filledWrongly(row); !name.isEmpty())
                wrong << name;
        }
    }
    QCOMPARE(wrong, QStringList());
    QVERIFY(!state.Changed());

    // A row without a change event marks nothing and is saved all the same.
    QStringList wronglyMarked;
    for (const TSettingsPage* page : pages) {
        for (const TSettingBinding& row : page->Bindings().Rows()) {
            state.SetChanged(false);
            change(row);
            if (state.Changed() != (row.change != TChangeEvent::None))
                wronglyMarked << row.control->objectName();
        }
    }
    QCOMPARE(wronglyMarked.join(","), QString());

    QVERIFY(state.SaveChanges());
    QStringList unsaved;
    for (const TSettingsPage* page : pages) {
        for (const TSettingBinding& row : page->Bindings().Rows()) {
            const QString cls =
                row.key.scope == SettingScope::Global ? QStringLiteral("GLOBAL") : QStringLiteral("2");
            const QString saved = f.stored(cls, row.key).toString();
            if (saved != sampleOf(row).saved)
                unsaved << row.control->objectName() + QLatin1Char('=') + saved;
        }
    }
    QCOMPARE(unsaved, QStringList());
}

void TestSettingsBindings::everyKeyBoundOnceToANamedControl()
{
    SettingsFixture f;
    pw::test::FakeTillSelector selector;
    TfrmSettings form(f.settings, &f.dm.con, nullptr, &selector);
    QSet<QString> keys;
    int rows = 0;
    for (const TSettingsPage* page : pagesOf(form)) {
        for (const TSettingBinding& row : page->Bindings().Rows()) {
            ++rows;
            QVERIFY2(!keys.contains(row.key.name()), row.key.key);
            keys.insert(row.key.name());
            QVERIFY2(!row.control->objectName().isEmpty(), row.key.key);
        }
    }
    // The Specific Computer pages: Invoicing 15, Printer Settings 17, Touch Screen 11,
    // Devices 13, Reports 1, Credit Card 8 (the logo path goes through its accessor).
    // All Computers: Store 21, Program General 21, Invoicing 5, Reports 6 (the cost
    // method's radios write at once), Cashup 12; the report groups and the addresses
    // are lists of their own. The program pages: Imaging 10, Stock 3, Search 5, Backup 4,
    // PoleDisplay 1, Picklists 1 (the columns go through their accessor), Updates 1.
    QCOMPARE(rows, 65 + 65 + 25);
}

QTEST_MAIN(TestSettingsBindings)
#include "test_settings_bindings.moc"
