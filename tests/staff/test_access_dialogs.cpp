/*
 * Drives the staff permission check through its real dialogs. Scripted modal runners show the
 * password, new-password, scan and settings windows and type keys into them, and each test then
 * checks the dialog classes shown in turn, their captions or texts, and the rows written to
 * Activity, Attend or Employee. DialogFixture builds a TApp on a small staff database whose one
 * manager category holds right GL020. DemoFixture opens the demo database and sets the
 * program-wide pointers that the kitchen main window reads. Handlers and answers are queued before
 * the action that opens the dialogs, and they are used in the order the dialogs appear.
 */
#include "access_doubles.h"
#include "show_for_real.h"
#include "staff_fixture.h"

#include "db/dm_orvo.h"
#include "db/generic_db.h"
#include "demo_database.h"
#include "kitchen/main_form.h"
#include "settings/form_settings.h"
#include "settings/orvo_settings.h"
#include "settings/settings_keys.h"
#include "settingsdlg/printer_settings_page.h"
#include "settingsdlg/settings_form.h"
#include "staff/access_dialogs.h"
#include "staff/app.h"
#include "staff/app_instance.h"
#include "staff/confirm_pwd_form.h"
#include "staff/fingerprint_codec.h"
#include "staff/fingerprint_form.h"
#include "staff/password_form.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using pw::test::showForReal;
using pw::test::type;
using pw::test::typeKey;

// The password typed into the password dialog, then Return; what the field held.
void typePassword(pw::platform::ScriptedModalRunner& modal, const QString& keys, QString* field = nullptr)
{
    // Queues a handler for the next modal. It checks that focus starts in the text field, types
    // the keys and, when asked, copies the field's text before Return closes the dialog, so a
    // caller can see how typed keys were stored.
    showForReal(modal, [keys, field](QDialog& dialog) {
        // The caller must queue this only where a TfrmPassword is the next modal shown.
        auto& form = static_cast<TfrmPassword&>(dialog);
        QCOMPARE(QApplication::focusWidget(), form.txt);
        type(keys);
        if (field)
            *field = form.txt->text();
        typeKey(Qt::Key_Return);
    });
}

// A new password typed into both fields of the new-password dialog, then Return.
void typeNewPassword(pw::platform::ScriptedModalRunner& modal, const QString& keys)
{
    // Tab moves focus from the first field to the confirmation field, so both entries hold the
    // same keys before Return submits them.
    showForReal(modal, [keys](QDialog& dialog) {
        auto& form = static_cast<TfrmConfirmPwd&>(dialog);
        QCOMPARE(QApplication::focusWidget(), form.txt1);
        type(keys);
        typeKey(Qt::Key_Tab);
        type(keys);
        typeKey(Qt::Key_Return);
    });
}

// The permission check with the suite's password dialogs and messages; the fingerprint
// and clock-in ports are the station's own when nothing else is given.
struct DialogFixture : StaffFixture
{
    TFormSettings formSettings{flNormal};
    TDialogAccessMessages messages;
    TDialogPasswordPrompts passwords;
    TFormFingerprintSignIn fingerprint;
    // The clock-in port reports through the same messages port, so its refusal reaches the
    // scripted runner as an Information message, as stationWithoutClockIn checks.
    TNoClockIn clock{messages};
    TAccessSettings settings;
    std::unique_ptr<TApp> app;
    // EmpNum of the employee added below, used to count that employee's Activity rows.
    qint64 manager = 0;

    DialogFixture()
    {
        // Turns off SQLite's sync on each write; the test data does not need to survive a crash.
        db.exec("PRAGMA synchronous = OFF");
        // The dialogs read the global FormSettings pointer, so it points at this member for the
        // fixture's lifetime and is cleared in the destructor.
        FormSettings = &formSettings;
        settings.TillID = 2;
        addCategory("MGR", "Manager", {"GL020"});
        // LogThis is 1, so each granted GL020 check writes one Activity row, which the tests
        // count.
        db.insert("ActCodes", {{"ActCode", "GL020"}, {"Descriptn", "ACCESS SETTINGS"}, {"LogThis", 1}});
        // Password last changed forty days ago, so the 30-day limit in
        // forcedChangeThroughTheDialogs finds it overdue. Tests that leave ForcePasswordChangeDays
        // unset see only the password dialog.
        manager = addEmployee("Mokoena", "MGR",
                              {{"FirstName", "Thandi"},
                               {"Password", "AB1"},
                               {"DatePasswordChanged", stamp(at(today().addDays(-40), QTime(9, 0)))}});
        // The check needs the employee on shift; stationWithoutClockIn deletes the Attend rows to
        // see the refusal.
        clockIn(manager, "2026-03-10 08:00:00");
        TAppServices services;
        services.Connection = con();
        // The lambda captures this and returns settings at call time, so a test that changes
        // f.settings after construction is still seen by GetAccess.
        services.Settings = [this] { return settings; };
        services.Ports = {&messages, &passwords, &fingerprint, &clock};
        app = std::make_unique<TApp>(std::move(services));
    }
    ~DialogFixture() { FormSettings = nullptr; }

    pw::platform::ScriptedModalRunner& modal() { return doubles.modal; }
};

// The demo database behind the data module, the settings and the command helper of a
// running program, with the clock standing where the demo was made.
struct DemoFixture
{
    pw::test::PlatformDoubles doubles;
    std::unique_ptr<pw::test::DemoDatabaseFile> demo;
    TdmOrvo dm;
    std::unique_ptr<TGenericDB> genericDb;
    TOrvoSettings orvoSettings;
    TFormSettings formSettings{flNormal};

    DemoFixture()
    {
        const QDateTime now(QDate(2026, 3, 10), QTime(19, 30));
        // The clock double and the demo file get the same moment, so the demo's data and the
        // code's idea of now agree.
        doubles.clock.set(now);
        demo = std::make_unique<pw::test::DemoDatabaseFile>(now);
        dm.con.setConnectionString(demo->connectionString());
        dm.con.open();
        dmOrvo = &dm;
        genericDb = std::make_unique<TGenericDB>(&dm.con);
        GenericDB = genericDb.get();
        orvoSettings.SetAdoConnection(&dm.con);
        orvoSettings.TillID = 1;
        // Global values are loaded before the local ones for till 1, matching TillID. The tests
        // then expect Station '1', lblTillID "1" and SysData Class '1'.
        orvoSettings.Global->Populate();
        orvoSettings.Local->Populate(1);
        OrvoSettings = &orvoSettings;
        FormSettings = &formSettings;
    }
    ~DemoFixture()
    {
        // Drops the app the main window creates on its first access check, so the next fixture
        // starts with AppExists() false. The globals are then cleared in the reverse of the order
        // they were set.
        ReleaseApp();
        frmFingerPrint = nullptr;
        FormSettings = nullptr;
        OrvoSettings = nullptr;
        GenericDB = nullptr;
        dmOrvo = nullptr;
    }

    // Sign-in by fingerprint on this station, with the manager's finger enrolled; the
    // scan window made as start-up makes it.
    std::unique_ptr<TfrmFingerPrint> signInByFingerprint(const QString& managerFinger)
    {
        // With this local key on, the main window asks for a finger through the scan window
        // instead of a password.
        orvoSettings.Local->Key("GEN USE FINGERPRINT")->SetAsBoolean(true);
        pw::db::Query enrol(&dm.con);
        // Enrols the finger on the employee whose password is 1111, the demo manager the other
        // tests sign in as.
        enrol.setSql("UPDATE Employee SET FingerPrint = :FingerPrint WHERE Password = '1111'");
        enrol.parameters()
            .byName("FingerPrint")
            .setValue(EncodeFingerPrint(FingerPrintTemplateBytes(managerFinger)));
        enrol.execSql();
        auto form = std::make_unique<TfrmFingerPrint>();
        // Sets the global scan window as start-up would. The caller owns it through the returned
        // pointer, and the destructor clears the global.
        frmFingerPrint = form.get();
        return form;
    }

    QVariant scalar(const QString& sql)
    {
        pw::db::Query query(&dm.con);
        query.setSql(sql);
        query.open();
        // Returns a null QVariant when no row comes back; toInt then gives 0 and toString an empty
        // string.
        return query.isEmpty() ? QVariant() : query.field(0).value();
    }
};

} // namespace

class TestAccessDialogs : public QObject
{
    Q_OBJECT

private slots:
    void typedPasswordSignsIn_data();
    void typedPasswordSignsIn();
    void forcedChangeThroughTheDialogs();
    void stationWithoutClockIn();
    void demoMainWindowSettingsEntries();
    void demoSupervisorIsClockedInFirst();
    void demoOrvoSettingsShownForReal();
    void demoFingerprintSignIn();
};

void TestAccessDialogs::typedPasswordSignsIn_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("typed");
    // The field shows the stored upper-case text, so typing lower case still matches.
    QTest::newRow("lower case arrives upper case") << "AB1"
                                                   << "ab1";
    QTest::newRow("a quote") << "O'B1"
                             << "o'b1";
    QTest::newRow("a decimal point") << "1.5"
                                     << "1.5";
}

void TestAccessDialogs::typedPasswordSignsIn()
{
    QFETCH(QString, password);
    QFETCH(QString, typed);
    DialogFixture f;
    // Single quotes are doubled for the SQL literal. With no WHERE, every Employee row gets the
    // password, the manager's included.
    f.db.exec("UPDATE Employee SET Password = '" + QString(password).replace("'", "''") + "'");
    QString field;
    typePassword(f.modal(), typed, &field);
    QVERIFY(f.app->GetAccess("GL020"));
    QCOMPARE(field, password);
    // One modal only: without a change limit no new-password prompt follows.
    QCOMPARE(f.modal().classNames, QStringList({"TfrmPassword"}));
    QCOMPARE(f.modal().last().caption, QString("Controlled Access"));
    QCOMPARE(f.db.count("Activity", "Employee = '" + QString::number(f.manager) + "'"), 1);
}

void TestAccessDialogs::forcedChangeThroughTheDialogs()
{
    DialogFixture f;
    // 30 days is less than the 40 since the last change, so the check asks for a new password.
    f.settings.ForcePasswordChangeDays = 30;
    typePassword(f.modal(), "ab1");
    // Yes answers the Confirm message (Yes, No, Cancel) that offers the change.
    f.modal().answer(mrYes);
    typeNewPassword(f.modal(), "ab1"); // the current one
    // Reusing the current password brings up the Error message; OK dismisses it and the
    // new-password dialog appears again.
    f.modal().answer(mrOk);
    typeNewPassword(f.modal(), "cd2");
    QVERIFY(f.app->GetAccess("GL020"));
    QCOMPARE(f.modal().classNames, QStringList({"TfrmPassword", "TfrmTimerForm", "TfrmConfirmPwd",
                                                "TfrmTimerForm", "TfrmConfirmPwd"}));
    QCOMPARE(f.modal().shown.at(1).kind, QString("Confirm"));
    QCOMPARE(f.modal().shown.at(1).buttons, QStringList({"&Yes", "&No", "Cancel"}));
    QCOMPARE(f.modal().shown.at(3).kind, QString("Error"));
    QCOMPARE(f.modal().shown.at(3).text, QString("The password entered is invalid"));
    // Stored upper case, like the typed sign-in password.
    QCOMPARE(f.db.scalar("SELECT Password FROM Employee").toString(), QString("CD2"));
    // Every queued answer was used, so no dialog was skipped.
    QVERIFY(f.modal().allAnswered());
}

void TestAccessDialogs::stationWithoutClockIn()
{
    DialogFixture f;
    // With no attendance the manager is off shift, and this station's clock-in port cannot put
    // them on.
    f.db.exec("DELETE FROM Attend");
    typePassword(f.modal(), "ab1");
    f.modal().answer(mrOk);
    QVERIFY(!f.app->GetAccess("GL020"));
    QCOMPARE(f.modal().last().kind, QString("Information"));
    QCOMPARE(
        f.modal().last().text,
        "Employee " + QString::number(f.manager) +
            " has not clocked in yet.\r\rThis station cannot clock employees in: please clock in at a till, "
            "then try again.");
    // A refused check logs nothing.
    QCOMPARE(f.db.count("Activity"), 0);
}

// As a person at the kitchen screen of the demo: the manager's password opens the
// preparation settings and is logged; a cook's is refused with the reason; the
// suite's settings entry opens the settings dialog.
void TestAccessDialogs::demoMainWindowSettingsEntries()
{
    DemoFixture f;
    TfrmMain form(DefaultMainFormServices());
    // No app exists until a settings entry is first used.
    QVERIFY(!AppExists());

    typePassword(f.doubles.modal, "1111");
    // Cancel closes the settings dialog that the granted check opens.
    f.doubles.modal.answer(mrCancel);
    form.PlatewatchSettings1->trigger();
    QVERIFY(AppExists());
    QCOMPARE(f.doubles.modal.classNames, QStringList({"TfrmPassword", "TfrmPlatewatchSettings"}));
    QCOMPARE(f.doubles.modal.last().caption, QString("Platewatch Settings"));
    const QString manager = f.scalar("SELECT EmpNum FROM Employee WHERE Password = '1111'").toString();
    QCOMPARE(f.scalar("SELECT COUNT(*) FROM Activity WHERE ActCode = 'GL020' AND Employee = '" + manager +
                      "' AND Station = '1' AND Activity = 'ACCESS SETTINGS'")
                 .toInt(),
             1);

    // 5555 belongs to a kitchen employee without GL020; the refusal is an Information message
    // answered with OK.
    typePassword(f.doubles.modal, "5555");
    f.doubles.modal.answer(mrOk);
    form.PlatewatchSettings1->trigger();
    // Password, settings, password, refusal: four modals so far.
    QCOMPARE(f.doubles.modal.classNames.size(), 4);
    QCOMPARE(f.doubles.modal.last().kind, QString("Information"));
    QCOMPARE(f.doubles.modal.last().text,
             QString("User Santos, Maria [KIT] does not have rights \rACCESS SETTINGS"));

    TfrmSettings settings(f.orvoSettings, &f.dm.con);
    // The system-settings entry shows the global frmSettings, so it points at this local form only
    // while the entry runs.
    frmSettings = &settings;
    typePassword(f.doubles.modal, "1111");
    f.doubles.modal.answer(mrCancel);
    form.SystemSettings1->trigger();
    frmSettings = nullptr;
    QCOMPARE(f.doubles.modal.classNames.mid(4, 2), QStringList({"TfrmPassword", "TfrmSettings"}));
    // Two rows, one for each granted manager check; the refused check adds none.
    QCOMPARE(f.scalar("SELECT COUNT(*) FROM Activity").toInt(), 2);
}

// A supervisor with the right who is not on shift is clocked in by the check itself,
// without a question, and then goes on to the settings.
void TestAccessDialogs::demoSupervisorIsClockedInFirst()
{
    DemoFixture f;
    TfrmMain form(DefaultMainFormServices());
    const QString supervisor = f.scalar("SELECT EmpNum FROM Employee WHERE Password = '7777'").toString();
    const QString onShift =
        "SELECT COUNT(*) FROM Attend WHERE EmpNum = " + supervisor + " AND OutDateTime IS NULL";
    // An open shift is an Attend row with no OutDateTime; there is none before the check.
    QCOMPARE(f.scalar(onShift).toInt(), 0);

    typePassword(f.doubles.modal, "7777");
    f.doubles.modal.answer(mrCancel);
    form.PlatewatchSettings1->trigger();
    QCOMPARE(f.scalar(onShift).toInt(), 1);
    // The clock-in asks nothing, so only the password and settings dialogs appear.
    QCOMPARE(f.doubles.modal.classNames, QStringList({"TfrmPassword", "TfrmPlatewatchSettings"}));
}

// As a manager at the demo's kitchen screen: "Orvo Settings", the password typed, the
// settings dialog opens on this till; "Side-by-side" toggled with the keys and applied
// changes the till's row; another edit left unsaved asks "Save Changes?" on Escape.
void TestAccessDialogs::demoOrvoSettingsShownForReal()
{
    DemoFixture f;
    TfrmMain form(DefaultMainFormServices());
    TfrmSettings settings(f.orvoSettings, &f.dm.con);
    frmSettings = &settings;
    const QString sideBySide =
        "SELECT Value FROM SysData WHERE Class = '1' AND Item = '" + LocalKey::PrintSidebyside.name() + "'";
    QString tillShown;
    bool checkedAfterSpace = false;
    QString afterApply;

    typePassword(f.doubles.modal, "1111");
    showForReal(f.doubles.modal, [&](QDialog&) {
        tillShown = settings.lblTillID->text();
        TPrinterSettingsPage* page = settings.PrinterSettingsPage;
        // The tab pages are selected first so the checkbox is shown and can take focus for the key
        // presses.
        settings.PageControl->setCurrentWidget(settings.tabSpecificComp);
        settings.pagectrlSpecificComputer->setCurrentWidget(page);
        page->chkLabelsSideBySide->setFocus(Qt::TabFocusReason);
        const bool checked = page->chkLabelsSideBySide->isChecked();
        typeKey(Qt::Key_Space);
        checkedAfterSpace = page->chkLabelsSideBySide->isChecked();
        QCOMPARE(checkedAfterSpace, !checked);
        // Apply writes to SysData while the dialog stays open, so the row is read inside the
        // handler.
        QTest::mouseClick(settings.btnApply, Qt::LeftButton);
        afterApply = f.scalar(sideBySide).toString();

        page->chkWaiterDetails->setFocus(Qt::TabFocusReason);
        typeKey(Qt::Key_Space);
        // Escape with an unsaved edit raises "Save Changes?". The No queued after this discards
        // the second edit, so the stored row still matches afterApply.
        typeKey(Qt::Key_Escape);
    });
    f.doubles.modal.answer(mrNo);
    form.SystemSettings1->trigger();
    frmSettings = nullptr;

    QCOMPARE(tillShown, QString("1"));
    // The stored value is "1" when checked and "0" otherwise.
    QCOMPARE(afterApply, QString(checkedAfterSpace ? "1" : "0"));
    QCOMPARE(f.doubles.modal.classNames.mid(0, 2), QStringList({"TfrmPassword", "TfrmSettings"}));
    QCOMPARE(f.doubles.modal.last().text, QString("Save Changes?"));
    QVERIFY(!settings.isVisible());
    QCOMPARE(f.scalar(sideBySide).toString(), afterApply);
}

void TestAccessDialogs::demoFingerprintSignIn()
{
    // The same template text is enrolled and, in the second block, delivered to the reader, so the
    // scan matches the manager.
    const QString managerFinger = FingerPrintTemplateText(QByteArray("\x4d\x47\x52"));
    {
        // No reader on this station: the scan window says so, and closing it cancels.
        DemoFixture f;
        // With no reader the scan window shows "Not installed". Escape closes it, and "Scan
        // cancelled!" is answered with OK.
        f.doubles.fingerprint.installed = false;
        const auto scanWindow = f.signInByFingerprint(managerFinger);
        TfrmMain form(DefaultMainFormServices());
        QString status;
        showForReal(f.doubles.modal, [&](QDialog&) {
            status = scanWindow->lblStatus->text();
            typeKey(Qt::Key_Escape);
        });
        f.doubles.modal.answer(mrOk);
        form.PlatewatchSettings1->trigger();
        QCOMPARE(status, QString("Not installed"));
        QCOMPARE(f.doubles.modal.classNames, QStringList({"TfrmFingerPrint", "TfrmTimerForm"}));
        // The first message joins the prompt and the reader status with a carriage return.
        QCOMPARE(f.doubles.modal.shown.first().text,
                 QString("A Finger Print Is Needed Access Settings\rNot installed"));
        QCOMPARE(f.doubles.modal.last().kind, QString("Information"));
        QCOMPARE(f.doubles.modal.last().text, QString("Scan cancelled!"));
        QCOMPARE(f.scalar("SELECT COUNT(*) FROM Activity").toInt(), 0);
    }
    {
        // The manager's finger on the reader opens the preparation settings.
        DemoFixture f;
        const auto scanWindow = f.signInByFingerprint(managerFinger);
        // The finger is delivered before the check runs. The scan window matches it without a
        // modal being recorded, and only the settings dialog appears.
        f.doubles.fingerprint.deliverFinger(managerFinger);
        TfrmMain form(DefaultMainFormServices());
        f.doubles.modal.answer(mrCancel);
        form.PlatewatchSettings1->trigger();
        QCOMPARE(f.doubles.modal.classNames, QStringList({"TfrmPlatewatchSettings"}));
        QCOMPARE(
            f.scalar(
                 "SELECT COUNT(*) FROM Activity WHERE ActCode = 'GL020' AND Employee = (SELECT EmpNum FROM "
                 "Employee WHERE Password = '1111')")
                .toInt(),
            1);
        QVERIFY(!scanWindow->isVisible());
    }
}

QTEST_MAIN(TestAccessDialogs)
#include "test_access_dialogs.moc"
