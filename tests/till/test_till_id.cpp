/*
 * Tests the till identification code with Qt Test: GetTillID at start-up, the selector, setup and
 * till ID dialogs, the disk serial helpers and the float pay-out. Each test builds a TillFixture,
 * which exposes the test database, the data module connection and the platform doubles. Tests
 * queue answers on the doubles' modal runner before the call that shows a dialog. Each answer is
 * either a fixed result or a lambda that works the dialog and returns a result. The runner records
 * each dialog shown, with its class name, caption, text, kind and buttons, and the tests read
 * these records afterwards. A few tests show a dialog for real so that keys travel through the
 * focus chain.
 */
#include "db/dialect.h"
#include "db/query.h"
#include "errors/message_dialog.h"
#include "staff/tch_button.h"
#include "till/till_id.h"
#include "till/till_id_form.h"
#include "till/till_id_select.h"
#include "till/till_id_setup.h"
#include "till_fixture.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

namespace {

// Works the setup dialog: the number to register, then OK.
pw::platform::ScriptedModalRunner::Action registerAs(int tillID)
{
    // The lambda captures tillID by value, so the action stays valid after registerAs returns. It
    // returns the dialog's own result, so an OK that the dialog refuses, such as a taken number,
    // comes back as mrNone.
    return [tillID](QDialog& d) {
        // The cast is unchecked, so this action must only be queued where the next modal is a
        // TfrmTillIDSetup.
        auto& setup = static_cast<TfrmTillIDSetup&>(d);
        setup.spin->setValue(tillID);
        setup.btnOK->Click();
        return setup.result();
    };
}

// Every Tills row as text, to see that nothing changed.
QStringList tillRows(TillFixture& f)
{
    // Ordering by TillsID puts the rows in the same order on every call, so comparing two
    // snapshots finds any changed field, added row or removed row.
    pw::db::Query query(&f.dm.con);
    query.setSql(QStringLiteral("SELECT * FROM Tills ORDER BY TillsID"));
    query.open();
    QStringList rows;
    for (query.first(); !query.eof(); query.next()) {
        QStringList row;
        // Every field is read as text and the fields are joined with '|', so each row becomes one
        // string that changes when any field changes.
        for (const QString& name : query.fieldNames())
            row << query.fieldByName(name).asString();
        rows << row.join(QLatin1Char('|'));
    }
    return rows;
}

// Shows the dialog as a person sees it, with the keyboard's focus in it.
bool showForReal(QDialog& dialog)
{
    dialog.show();
    dialog.activateWindow();
    // The result is false if the window never becomes active within the timeout. Callers assert
    // it, because typing into the focus widget only means something once the dialog is active.
    return QTest::qWaitForWindowActive(&dialog);
}

// Types a key into whatever has the focus, as a keypad does, and lets what the key
// queued (an editor committing its text) happen before the next one.
void typeKey(QDialog& dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // If no widget has the focus, the key goes to the dialog itself rather than to a null pointer.
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : &dialog, key, modifiers);
    QCoreApplication::processEvents();
}

} // namespace

// Each private slot is one test case, run in declaration order. A slot named X_data supplies the
// rows for slot X, which reads them with QFETCH.
class TestTillID : public QObject
{
    Q_OBJECT

private slots:
    void registeredComputerFoundWithoutDialog_data();
    void registeredComputerFoundWithoutDialog();
    void unregisteredComputerCancelled();
    void otherTillChosenIsNotThisComputers();
    void registeringThisComputerFromTheSelector();
    void failedRefreshShowsDialogAndGivesNoTill();
    void keysTypedIntoTheStartUpListChangeNoTill();
    void typedNumberReplacesTheProposedOne();
    void columnTitlesReadableAfterEachRefresh();

    void selectorOnEmptyTillsShowsNotSet();
    void selectorEnterLoadsSelectedTill();
    void setupProposesNextNumber_data();
    void setupProposesNextNumber();
    void setupShowsThisComputer();
    void takenNumberKeepsSetupOpen();
    void unreadableSerialDisablesOK_data();
    void unreadableSerialDisablesOK();
    void anotherComputerByName();
    void setupReportsDatabaseFailure();

    void tillIDFormShowsThisComputer();
    void tillIDFormRegistersAndDeletes();

    void hardDiskSerial_data();
    void hardDiskSerial();
    void volumeInfo();

    void payFloatStatement();
    void payFloatStatementIgnoresRegionalDecimalComma();
    void payFloatWritesRow();
    void payFloatReportsFailure();
};

// The computer's name in the table in any case; the lowest till number when two rows carry it.
void TestTillID::registeredComputerFoundWithoutDialog_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<int>("expected");
    QTest::newRow("lower case") << QStringList{QStringLiteral("till2"), QStringLiteral("kitchen-1")}
                                << QList<int>{1, 3} << 3;
    QTest::newRow("two rows") << QStringList{QStringLiteral("KITCHEN-1"), QStringLiteral("Kitchen-1")}
                              << QList<int>{5, 2} << 2;
}

void TestTillID::registeredComputerFoundWithoutDialog()
{
    QFETCH(QStringList, names);
    QFETCH(QList<int>, ids);
    QFETCH(int, expected);
    TillFixture f;
    // In row "lower case", till2 is added as 1 and kitchen-1 as 3. The fixture's computer is
    // KITCHEN-1, the name the registration tests read back, so the answer is 3. Row "two rows"
    // adds both spellings of it as 5 and 2 and expects 2.
    for (int i = 0; i < names.size(); ++i)
        f.addTill(ids[i], names[i]);
    QCOMPARE(GetTillID(), expected);
    // No dialog was shown, so the name lookup alone settled the till.
    QVERIFY(f.doubles.modal.shown.isEmpty());
}

void TestTillID::unregisteredComputerCancelled()
{
    TillFixture f;
    f.addTill(1, QStringLiteral("TILL1"));
    // Cancel on the selector makes GetTillID give -1, the value these tests use to mean no till.
    f.doubles.modal.answer(mrCancel);
    QCOMPARE(GetTillID(), -1);
    // Only the selector appears; the setup dialog is never opened after a cancel.
    QCOMPARE(f.doubles.modal.classNames, QStringList{QStringLiteral("TfrmTillIDSelect")});
    QCOMPARE(f.doubles.modal.last().caption, QStringLiteral("Orvo Till ID's"));
}

void TestTillID::otherTillChosenIsNotThisComputers()
{
    TillFixture f;
    f.addTill(1, QStringLiteral("TILL1"));
    // Return accepts the current row, TILL1, which belongs to another computer. The test expects
    // -1: choosing another computer's row does not make it this computer's till.
    f.doubles.modal.answerWith([](QDialog& d) {
        auto& select = static_cast<TfrmTillIDSelect&>(d);
        QTest::keyClick(&select, Qt::Key_Return);
        return select.result();
    });
    QCOMPARE(GetTillID(), -1);
}

void TestTillID::registeringThisComputerFromTheSelector()
{
    TillFixture f;
    f.addTill(1, QStringLiteral("TILL1"));
    f.addTill(2, QStringLiteral("TILL2"));
    QString panelCaption;
    // The answers are used in queue order. This first one works the selector, and its Insert
    // button opens the setup dialog as the second modal, which registerAs(3) answers. The
    // selector's top panel is read once setup has closed.
    f.doubles.modal.answerWith([&](QDialog& d) {
        auto& select = static_cast<TfrmTillIDSelect&>(d);
        select.nav->BtnClick(pw::till::nbInsert);
        panelCaption = select.pnlTop->Caption();
        select.btnOK->Click();
        return select.result();
    });
    f.doubles.modal.answerWith(registerAs(3));

    QCOMPARE(GetTillID(), 3);
    QCOMPARE(panelCaption, QStringLiteral("3"));
    QVERIFY(f.doubles.modal.allAnswered());
    // The new row holds the fixture's computer name, login name and formatted disk serial. These
    // are the same values setupShowsThisComputer reads from the setup dialog.
    QCOMPARE(f.db.count(QStringLiteral("Tills")), 3);
    QCOMPARE(f.db.scalar(QStringLiteral("SELECT [Computer Name] FROM Tills WHERE TillID = 3")).toString(),
             QStringLiteral("KITCHEN-1"));
    QCOMPARE(f.db.scalar(QStringLiteral("SELECT [Login Name] FROM Tills WHERE TillID = 3")).toString(),
             QStringLiteral("cook"));
    QCOMPARE(f.db.scalar(QStringLiteral("SELECT [HD Serial] FROM Tills WHERE TillID = 3")).toString(),
             QStringLiteral("1A2B-3C4D"));
    // Registered now, so the next start asks nothing.
    QCOMPARE(GetTillID(), 3);
    // Two dialogs were shown across both calls, so the second GetTillID showed none.
    QCOMPARE(f.doubles.modal.shown.size(), 2);
}

void TestTillID::failedRefreshShowsDialogAndGivesNoTill()
{
    TillFixture f;
    // Without the Tills table, the selector's refresh fails.
    f.db.exec(QStringLiteral("DROP TABLE Tills"));
    f.doubles.modal.answer(mrOk); // the refresh failure
    f.doubles.modal.answer(mrOk); // the selection dialog: OK on an empty list is Cancel
    QCOMPARE(GetTillID(), -1);
    // The failure box is shown first; the selector still opens afterwards, over an empty list.
    QCOMPARE(f.doubles.modal.shown.size(), 2);
    QVERIFY(
        f.doubles.modal.shown[0].text.startsWith(QStringLiteral("Failed to refresh the query\r\rReason: ")));
    QCOMPARE(f.doubles.modal.classNames.last(), QStringLiteral("TfrmTillIDSelect"));
}

// At start-up the list only picks or adds a till: keypad keys typed over a registered
// till's row never renumber it.
void TestTillID::keysTypedIntoTheStartUpListChangeNoTill()
{
    TillFixture f;
    f.addTill(1, QStringLiteral("TILL1"));
    f.addTill(2, QStringLiteral("TILL2"));
    // A snapshot taken before the dialog opens, compared with the rows after it has closed.
    const QStringList before = tillRows(f);
    bool shown = false;
    bool listHadFocus = false;
    f.doubles.modal.answerWith([&](QDialog& d) {
        auto& select = static_cast<TfrmTillIDSelect&>(d);
        // The grid must own the focus as soon as the dialog is active, or the keypad keys would
        // not reach it.
        shown = showForReal(d);
        listHadFocus = QApplication::focusWidget() == select.grid;
        // A cook touches TILL1's number and types over it.
        const QRect cell = select.grid->visualRect(select.grid->model()->index(0, 0));
        QTest::mouseClick(select.grid->viewport(), Qt::LeftButton, {}, cell.center());
        // 7 and Enter would commit an edit of the till number if the grid allowed one, Down moves
        // off the row, and Escape ends the session. The isVisible check stops typing once a key
        // has closed the dialog.
        for (Qt::Key key : {Qt::Key_7, Qt::Key_Enter, Qt::Key_Down, Qt::Key_Escape}) {
            if (d.isVisible())
                typeKey(d, key, Qt::KeypadModifier);
        }
        // The dialog was shown with show rather than exec, so it is hidden here in case no key
        // closed it.
        d.hide();
        return d.result();
    });
    // The result is -1 because no till was chosen; the snapshot comparison below shows that no row
    // was renumbered.
    QCOMPARE(GetTillID(), -1);
    QVERIFY(shown);
    QVERIFY(listHadFocus);
    QCOMPARE(tillRows(f), before);
}

// The proposed number is selected when the setup dialog opens: typing 3 and Enter
// registers till 3.
void TestTillID::typedNumberReplacesTheProposedOne()
{
    TillFixture f;
    f.addTill(1, QStringLiteral("TILL1"));
    bool shown = false;
    // Insert, then OK, on the selector; the setup dialog it opens is the second modal, and that
    // one is shown for real.
    f.doubles.modal.answerWith([](QDialog& d) {
        auto& select = static_cast<TfrmTillIDSelect&>(d);
        select.nav->BtnClick(pw::till::nbInsert);
        select.btnOK->Click();
        return select.result();
    });
    f.doubles.modal.answerWith([&](QDialog& d) {
        shown = showForReal(d);
        // The proposed number is 2 here, one past TILL1, and it is selected, so the typed 3
        // replaces it rather than giving 23.
        typeKey(d, Qt::Key_3);
        // Return triggers the default button, which registers till 3.
        typeKey(d, Qt::Key_Return);
        return d.result();
    });
    QCOMPARE(GetTillID(), 3);
    QVERIFY(shown);
    QCOMPARE(
        f.db.count(QStringLiteral("Tills"), QStringLiteral("TillID = 3 AND [Computer Name] = 'KITCHEN-1'")),
        1);
    // The table holds two rows: TILL1 and the new till 3.
    QCOMPARE(f.db.count(QStringLiteral("Tills")), 2);
}

// The titles keep the header's bold font, wider than the cells' characters.
void TestTillID::columnTitlesReadableAfterEachRefresh()
{
    TillFixture f;
    f.addTill(1, QStringLiteral("TILL1"));
    // A single selector object is executed twice, so the second check sees the column widths after
    // the same grid has been refreshed a second time.
    TfrmTillIDSelect select;
    QStringList cut;
    const auto checkTitles = [&](QDialog& d) {
        showForReal(d);
        QHeaderView* header = select.grid->horizontalHeader();
        const QFontMetrics metrics(header->font());
        // A title fits when its column is at least the text width in the header font plus a margin
        // on each side. For example, a 60-pixel title with a 4-pixel margin needs a 68-pixel
        // column.
        const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int c = 0; c < header->count(); ++c) {
            const QString title = header->model()->headerData(c, Qt::Horizontal).toString();
            if (select.grid->columnWidth(c) < metrics.horizontalAdvance(title) + margins)
                cut << title;
        }
        d.hide();
        // Returning mrCancel ends each Execute without a choice.
        return int(mrCancel);
    };
    for (int refresh = 0; refresh < 2; ++refresh) {
        f.doubles.modal.answerWith(checkTitles);
        select.Execute();
    }
    QVERIFY(f.doubles.modal.allAnswered());
    QCOMPARE(cut, QStringList());
}

void TestTillID::selectorOnEmptyTillsShowsNotSet()
{
    TillFixture f;
    TfrmTillIDSelect select;
    // On an empty table DoRefresh gives false, the panel reads Not Set on red, OK is disabled and
    // ThisTill holds -1.
    QVERIFY(!select.DoRefresh());
    QCOMPARE(select.pnlTop->Caption(), QStringLiteral("Not Set"));
    QCOMPARE(select.pnlTop->Color(), QColor(Qt::red));
    QVERIFY(!select.btnOK->isEnabled());
    QCOMPARE(select.ThisTill->TillID(), -1);

    // Once a row carries this computer's name, a second refresh shows that row's number on the
    // panel and enables OK.
    f.addTill(4, QStringLiteral("KITCHEN-1"));
    QVERIFY(select.DoRefresh());
    QCOMPARE(select.pnlTop->Caption(), QStringLiteral("4"));
    QVERIFY(select.pnlTop->Color() != QColor(Qt::red));
    QVERIFY(select.btnOK->isEnabled());
}

void TestTillID::selectorEnterLoadsSelectedTill()
{
    TillFixture f;
    f.addTill(1, QStringLiteral("TILL1"));
    // The apostrophes check that both names reach SelectedTill unchanged.
    f.addTill(2, QStringLiteral("O'BRIEN-PC"), QStringLiteral("o'brien"));
    TfrmTillIDSelect select;
    f.doubles.modal.answerWith([](QDialog& d) {
        auto& form = static_cast<TfrmTillIDSelect&>(d);
        // Return on row index 1 accepts it, so Execute gives true and SelectedTill holds that row.
        form.grid->setCurrentIndex(form.grid->model()->index(1, 0));
        QTest::keyClick(form.grid, Qt::Key_Return);
        return form.result();
    });
    QVERIFY(select.Execute());
    QCOMPARE(select.SelectedTill->TillID(), 2);
    QCOMPARE(select.SelectedTill->ComputerName(), QStringLiteral("O'BRIEN-PC"));
    QCOMPARE(select.SelectedTill->LoginName(), QStringLiteral("o'brien"));
    // ThisTill stays -1 because no row carries this computer's name.
    QCOMPARE(select.ThisTill->TillID(), -1);
}

void TestTillID::setupProposesNextNumber_data()
{
    QTest::addColumn<QList<int>>("registered");
    QTest::addColumn<int>("proposed");
    QTest::newRow("none") << QList<int>{} << 1;
    // The proposal is the highest number plus one, not the first gap: 2, 5 and 1 give 6, even
    // though 3 is free.
    QTest::newRow("1, 2, 5") << QList<int>{2, 5, 1} << 6;
    // 12 + 1 is 13, yet the test expects 10, the value the spin holds once setValue has run; the
    // row's name says this is beyond the spin's range.
    QTest::newRow("beyond the spin's range") << QList<int>{3, 12} << 10;
}

void TestTillID::setupProposesNextNumber()
{
    QFETCH(QList<int>, registered);
    QFETCH(int, proposed);
    TillFixture f;
    for (int id : registered)
        f.addTill(id, QStringLiteral("TILL%1").arg(id));
    TfrmTillIDSetup setup;
    setup.SetAdoConnection(&f.dm.con);
    // Cancel closes the dialog without changing the spin, so the spin still holds the number
    // proposed when it opened.
    f.doubles.modal.answer(mrCancel);
    QCOMPARE(setup.ShowModal(), int(mrCancel));
    QCOMPARE(setup.spin->value(), proposed);
}

void TestTillID::setupShowsThisComputer()
{
    TillFixture f;
    // The system reports a lower-case name, and the dialog shows and returns it in upper case.
    f.doubles.systemInfo.computer = QStringLiteral("kitchen-1");
    TfrmTillIDSetup setup;
    setup.SetAdoConnection(&f.dm.con);
    // The title is already set before ShowModal.
    QCOMPARE(setup.windowTitle(), QStringLiteral("Till Identification Setup"));
    f.doubles.modal.answerWith(registerAs(1));
    QCOMPARE(setup.ShowModal(), int(mrOk));
    QCOMPARE(setup.TillID(), 1);
    QCOMPARE(setup.ComputerName(), QStringLiteral("KITCHEN-1"));
    QCOMPARE(setup.UserName(), QStringLiteral("cook"));
    QCOMPARE(setup.HDSerial(), QStringLiteral("1A2B-3C4D"));
    QCOMPARE(setup.lblComputerName->text(), QStringLiteral("KITCHEN-1"));
    QCOMPARE(setup.lblUserName->text(), QStringLiteral("cook"));
    QCOMPARE(setup.lblHDSerial->text(), QStringLiteral("1A2B-3C4D"));
    QVERIFY(setup.btnOK->isEnabled());
    QCOMPARE(f.doubles.modal.shown.size(), 1);
}

void TestTillID::takenNumberKeepsSetupOpen()
{
    TillFixture f;
    // The name is stored in lower case; the message shows it in upper case.
    f.addTill(1, QStringLiteral("o'brien-pc"));
    TfrmTillIDSetup setup;
    setup.SetAdoConnection(&f.dm.con);
    int resultAfterTaken = -1;
    f.doubles.modal.answerWith([&](QDialog& d) {
        auto& form = static_cast<TfrmTillIDSetup&>(d);
        form.spin->setValue(1);
        QTest::keyClick(&form, Qt::Key_Return); // the default button
        // The taken number leaves the result at mrNone, so the dialog stays open while the
        // Information box becomes the second modal shown.
        resultAfterTaken = form.result();
        // A free number followed by OK closes the dialog with mrOk.
        form.spin->setValue(3);
        form.btnOK->Click();
        return form.result();
    });
    QCOMPARE(setup.ShowModal(), int(mrOk));
    QCOMPARE(resultAfterTaken, int(mrNone));
    QCOMPARE(setup.TillID(), 3);
    QCOMPARE(f.doubles.modal.shown.size(), 2);
    QCOMPARE(f.doubles.modal.shown[1].kind, QStringLiteral("Information"));
    QCOMPARE(f.doubles.modal.shown[1].text,
             QStringLiteral("The Till ID 1 has already been registered by...\rComputer: O'BRIEN-PC"));
}

void TestTillID::unreadableSerialDisablesOK_data()
{
    QTest::addColumn<bool>("readable");
    QTest::newRow("serial 0") << true;
    QTest::newRow("volume unreadable") << false;
}

void TestTillID::unreadableSerialDisablesOK()
{
    QFETCH(bool, readable);
    TillFixture f;
    // A serial of 0 and an unreadable volume both give the serial text "0" and the same not-found
    // message.
    f.doubles.systemInfo.serial = readable ? std::optional<std::uint32_t>(0) : std::nullopt;
    TfrmTillIDSetup setup;
    setup.SetAdoConnection(&f.dm.con);
    // The first answer dismisses the message raised while the dialog opens; the second cancels the
    // dialog itself.
    f.doubles.modal.answer(mrOk); // the message
    f.doubles.modal.answer(mrCancel);
    QCOMPARE(setup.ShowModal(), int(mrCancel));
    QCOMPARE(f.doubles.modal.shown[0].kind, QStringLiteral("Information"));
    QCOMPARE(f.doubles.modal.shown[0].text, QStringLiteral("The specified computer could not be found"));
    QCOMPARE(setup.HDSerial(), QStringLiteral("0"));
    // OK stays disabled, so no till can be registered without a serial.
    QVERIFY(!setup.btnOK->isEnabled());
}

// Another computer's drive is asked for by server name, which cannot be read here.
void TestTillID::anotherComputerByName()
{
    TillFixture f;
    TfrmTillIDSetup setup;
    setup.SetAdoConnection(&f.dm.con);
    setup.SetComputer(QString());
    // The name prompt is answered by filling its line edit, whose object name is "edit".
    f.doubles.modal.answerWith([](QDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("edit"))->setText(QStringLiteral("till7"));
        return int(mrOk);
    });
    setup.radAnotherPC->setChecked(true);
    // The handler is called by hand after the radio is checked; it asks for the name through the
    // queued answer.
    setup.radAnotherPCClick();
    // The name is upper-cased. A named server's serial reads as "0", as in hardDiskSerial, so OK
    // is disabled and the not-found message is shown, while the Another PC button stays enabled.
    QCOMPARE(setup.ComputerName(), QStringLiteral("TILL7"));
    QCOMPARE(setup.HDSerial(), QStringLiteral("0"));
    QVERIFY(!setup.btnOK->isEnabled());
    QVERIFY(setup.btnAnotherPC->isEnabled());
    QCOMPARE(f.doubles.modal.last().text, QStringLiteral("The specified computer could not be found"));

    // Naming this computer goes back to "This Computer".
    f.doubles.modal.answerWith([](QDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("edit"))->setText(QStringLiteral("kitchen-1"));
        return int(mrOk);
    });
    // AskOtherComputer asks for a name without using the radio. Naming this computer also disables
    // the Another PC button and enables OK again.
    setup.AskOtherComputer();
    QVERIFY(setup.radThisPC->isChecked());
    QVERIFY(!setup.btnAnotherPC->isEnabled());
    QCOMPARE(setup.ComputerName(), QStringLiteral("KITCHEN-1"));
    QVERIFY(setup.btnOK->isEnabled());
}

void TestTillID::setupReportsDatabaseFailure()
{
    TillFixture f;
    f.db.exec(QStringLiteral("DROP TABLE Tills"));
    TfrmTillIDSetup setup;
    setup.SetAdoConnection(&f.dm.con);
    // With no Tills table, GetNextTillID shows an Error box whose text ends with the method's
    // name.
    setup.GetNextTillID();
    QCOMPARE(f.doubles.modal.last().kind, QStringLiteral("Error"));
    QVERIFY(f.doubles.modal.last().text.startsWith(
        QStringLiteral("Failed to locate the list of used till ID's\r\rError: ")));
    QVERIFY(f.doubles.modal.last().text.endsWith(
        QStringLiteral("\r\rException Raised In: TfrmTillIDSetup.GetNextTillID")));
    // btnOKClick fails the same way and leaves the result at mrNone, so the dialog would not
    // close.
    setup.btnOKClick();
    QVERIFY(
        f.doubles.modal.last().text.startsWith(QStringLiteral("Failed to update the till ID\r\rError: ")));
    QVERIFY(f.doubles.modal.last().text.endsWith(
        QStringLiteral("\r\rException Raised In: TfrmTillIDSetup.btnOKClick")));
    QCOMPARE(setup.result(), int(mrNone));
}

void TestTillID::tillIDFormShowsThisComputer()
{
    TillFixture f;
    f.addTill(1, QStringLiteral("TILL1"));
    TfrmTillID form;
    form.SetAdoConnection(&f.dm.con);
    f.doubles.modal.answer(mrOk);
    // TILL1 belongs to another computer, so the form shows Not Set on red, and ID gives 0, not the
    // -1 that GetTillID uses.
    form.ShowModal();
    QCOMPARE(form.ID(), 0);
    QCOMPARE(form.lblTillID->text(), QStringLiteral("Not Set"));
    QCOMPARE(form.lblTillID->palette().color(QPalette::Window), QColor(Qt::red));

    // After a matching row is added, the same form is shown again, and it now reports 7.
    f.addTill(7, QStringLiteral("kitchen-1"));
    f.doubles.modal.answerWith([](QDialog& d) {
        static_cast<TfrmTillID&>(d).btnOK->Click();
        return d.result();
    });
    QCOMPARE(form.ShowModal(), int(mrOk));
    QCOMPARE(form.ID(), 7);
    QCOMPARE(form.lblTillID->text(), QStringLiteral("7"));
}

void TestTillID::tillIDFormRegistersAndDeletes()
{
    TillFixture f;
    f.addTill(1, QStringLiteral("TILL1"));
    TfrmTillID form;
    form.SetAdoConnection(&f.dm.con);
    // RefreshData has to succeed before the navigator is used.
    QVERIFY(form.RefreshData());

    f.doubles.modal.answerWith(registerAs(2));
    // Insert opens the setup dialog, registerAs(2) completes it, the row is written and the
    // dataset returns to Browse.
    form.dbnav->BtnClick(pw::till::nbInsert);
    QCOMPARE(form.ID(), 2);
    QCOMPARE(f.db.count(QStringLiteral("Tills"), QStringLiteral("TillID = 2")), 1);
    QCOMPARE(form.qryTills->state(), pw::till::DataSetState::Browse);

    // A cancelled registration leaves no row behind.
    f.doubles.modal.answer(mrCancel);
    form.dbnav->BtnClick(pw::till::nbInsert);
    QCOMPARE(f.db.count(QStringLiteral("Tills")), 2);
    QCOMPARE(form.qryTills->state(), pw::till::DataSetState::Browse);

    // The navigator asks before it deletes this computer's row.
    QVERIFY(form.qryTills->locate(QStringLiteral("TillID"), 2));
    // Cancel on the "Delete record?" prompt leaves both rows in place.
    f.doubles.modal.answer(mrCancel);
    form.dbnav->BtnClick(pw::till::nbDelete);
    QCOMPARE(f.db.count(QStringLiteral("Tills")), 2);
    QCOMPARE(f.doubles.modal.last().text, QStringLiteral("Delete record?"));
    // OK deletes till 2 only. That till was this computer's, so ID falls back to 0 and the label
    // to Not Set.
    f.doubles.modal.answer(mrOk);
    form.dbnav->BtnClick(pw::till::nbDelete);
    QCOMPARE(f.db.count(QStringLiteral("Tills")), 1);
    QCOMPARE(f.db.count(QStringLiteral("Tills"), QStringLiteral("TillID = 1")), 1);
    QCOMPARE(form.ID(), 0);
    QCOMPARE(form.lblTillID->text(), QStringLiteral("Not Set"));
}

void TestTillID::hardDiskSerial_data()
{
    QTest::addColumn<std::optional<std::uint32_t>>("serial");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("expected");
    using Serial = std::optional<std::uint32_t>;
    // The serial is written as upper-case hex without leading zeros, split after the fourth digit.
    // 0x0A2B3C4D becomes A2B3C4D and so A2B3-C4D, and 0x1234 becomes 1234- with nothing after the
    // dash. Zero, an unreadable volume and any server name all give "0".
    QTest::newRow("1A2B3C4D") << Serial(0x1A2B3C4Du) << QString() << QStringLiteral("1A2B-3C4D");
    QTest::newRow("0A2B3C4D") << Serial(0x0A2B3C4Du) << QString() << QStringLiteral("A2B3-C4D");
    QTest::newRow("1234") << Serial(0x1234u) << QString() << QStringLiteral("1234-");
    QTest::newRow("upper case") << Serial(0xABCDEF01u) << QString() << QStringLiteral("ABCD-EF01");
    QTest::newRow("zero") << Serial(0u) << QString() << QStringLiteral("0");
    QTest::newRow("unreadable") << Serial() << QString() << QStringLiteral("0");
    QTest::newRow("server name") << Serial(0x1A2B3C4Du) << QStringLiteral("TILL2") << QStringLiteral("0");
}

void TestTillID::hardDiskSerial()
{
    QFETCH(std::optional<std::uint32_t>, serial);
    QFETCH(QString, server);
    QFETCH(QString, expected);
    pw::test::PlatformDoubles doubles;
    doubles.systemInfo.serial = serial;
    // GetHardDiskSerial reads drive C's serial from the doubles set just above.
    QCOMPARE(GetHardDiskSerial(QLatin1Char('C'), server), expected);
}

void TestTillID::volumeInfo()
{
    pw::test::PlatformDoubles doubles;
    doubles.systemInfo.volume = QStringLiteral("SYSTEM");
    TVolumeInfo info;
    // The serial was never set here, so the doubles' own value comes back, the 0x1A2B3C4D behind
    // the 1A2B-3C4D text elsewhere.
    GetVolumeInfo(QLatin1Char('C'), QString(), info);
    QCOMPARE(info.SerialNumber, 0x1A2B3C4Du);
    QCOMPARE(info.VolumeName, QStringLiteral("SYSTEM"));

    // With a server name, the same TVolumeInfo is overwritten with zero and empty names rather
    // than keeping the earlier values.
    GetVolumeInfo(QLatin1Char('C'), QStringLiteral("TILL2"), info);
    QCOMPARE(info.SerialNumber, 0u);
    QVERIFY(info.VolumeName.isEmpty());
    QVERIFY(info.FileSystemName.isEmpty());
}

void TestTillID::payFloatStatement()
{
    // The statement comes back as three lines. The amount is negated, and an apostrophe in the
    // name is doubled inside the quoted string.
    const pw::db::SqlServerDialect sqlServer;
    QCOMPARE(
        PayFloatStatement(sqlServer, 12, 7, QStringLiteral("JOHN"), 500, QDate(2024, 5, 1)),
        (QStringList{QStringLiteral("INSERT INTO CASHUP"),
                     QStringLiteral("(SHIFTNUM, [DATE], CLASS, NUMBER, [NAME], AMOUNT)"),
                     QStringLiteral("VALUES(12,'2024-05-01', 'FloatIssue', 7, 'Paid out to JOHN', -500);")}));
    // 12.5 prints as -12.5, with no trailing zeros.
    QCOMPARE(PayFloatStatement(sqlServer, 1, 2, QStringLiteral("O'Brien"), 12.5, QDate(2024, 5, 1)).last(),
             QStringLiteral("VALUES(1,'2024-05-01', 'FloatIssue', 2, 'Paid out to O''Brien', -12.5);"));
}

void TestTillID::payFloatStatementIgnoresRegionalDecimalComma()
{
    // The German default locale uses a decimal comma, but the amount still prints with a point.
    // The old default is saved first and restored before the compare, so a failing QCOMPARE cannot
    // leave the locale changed for the tests that follow.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const pw::db::SqlServerDialect sqlServer;
    const QString values =
        PayFloatStatement(sqlServer, 1, 2, QStringLiteral("ANN"), 1234.75, QDate(2024, 5, 1)).last();
    QLocale::setDefault(previous);
    QCOMPARE(values, QStringLiteral("VALUES(1,'2024-05-01', 'FloatIssue', 2, 'Paid out to ANN', -1234.75);"));
}

void TestTillID::payFloatWritesRow()
{
    TillFixture f;
    // The clock is set to 23:30, but the stored DATE has a zero time, so only the day is written.
    f.doubles.clock.set(QDateTime(QDate(2024, 5, 1), QTime(23, 30)));
    QVERIFY(PayFloatFromTill(12, 7, QStringLiteral("O'Brien"), 12.5));
    // Success shows no dialog at all.
    QVERIFY(f.doubles.modal.shown.isEmpty());
    QCOMPARE(f.db.count(QStringLiteral("CASHUP")), 1);
    QCOMPARE(f.db.scalar(QStringLiteral("SELECT SHIFTNUM FROM CASHUP")).toInt(), 12);
    QCOMPARE(f.db.scalar(QStringLiteral("SELECT NUMBER FROM CASHUP")).toInt(), 7);
    QCOMPARE(f.db.scalar(QStringLiteral("SELECT CLASS FROM CASHUP")).toString(),
             QStringLiteral("FloatIssue"));
    QCOMPARE(f.db.scalar(QStringLiteral("SELECT [NAME] FROM CASHUP")).toString(),
             QStringLiteral("Paid out to O'Brien"));
    QCOMPARE(f.db.scalar(QStringLiteral("SELECT AMOUNT FROM CASHUP")).toDouble(), -12.5);
    QCOMPARE(f.db.scalar(QStringLiteral("SELECT [DATE] FROM CASHUP")).toString(),
             QStringLiteral("2024-05-01 00:00:00"));
}

void TestTillID::payFloatReportsFailure()
{
    TillFixture f;
    f.db.exec(QStringLiteral("DROP TABLE CASHUP"));
    // Without the CASHUP table the insert fails, so the call gives false and shows one Information
    // box with only OK. Its reason names the table and ends with where the failure was raised.
    QVERIFY(!PayFloatFromTill(12, 7, QStringLiteral("JOHN"), 500));
    QCOMPARE(f.doubles.modal.shown.size(), 1);
    QCOMPARE(f.doubles.modal.last().kind, QStringLiteral("Information"));
    QVERIFY(f.doubles.modal.last().text.startsWith(
        QStringLiteral("Could not save the float details into the till. Reason: ")));
    QVERIFY(f.doubles.modal.last().text.contains(QStringLiteral("CASHUP")));
    QVERIFY(f.doubles.modal.last().text.endsWith(QStringLiteral("\rRaised in [modTillID] PayFloatFromTill")));
    QCOMPARE(f.doubles.modal.last().buttons, QStringList{QStringLiteral("OK")});
}

// QTEST_MAIN creates the QApplication the dialogs need; the moc include adds the Q_OBJECT code for
// the class declared in this file.
QTEST_MAIN(TestTillID)
#include "test_till_id.moc"
