#include "errors/exception.h"
#include "errors/guard.h"
#include "errors/report_log.h"
#include "platform_doubles.h"

#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A receiver whose handlers fail, as a real form's may.
class FailingForm : public QWidget
{
public:
    int calls = 0;
    void buttonClick()
    {
        ++calls;
        throw pw::Exception(QStringLiteral("Printer \"O'Brien\" is not installed"));
    }
    void valueChanged(int value)
    {
        calls += value;
        throw std::runtime_error("value refused");
    }
};

} // namespace

class TestGuard : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_doubles = std::make_unique<pw::test::PlatformDoubles>();
        pw::errors::setLogFolders({m_logs.path()});
    }
    void cleanup()
    {
        pw::errors::setLogFolders({});
        m_doubles.reset();
    }

    // A failing handler is reported once, in the report window, and the program
    // carries on: the next press reaches the handler again.
    void failingMemberSlotIsReportedAtTheBoundary()
    {
        FailingForm form;
        auto* button = new QPushButton(QStringLiteral("Done (4)"), &form);
        pw::connectGuarded(button, &QPushButton::clicked, &form, &FailingForm::buttonClick);
        form.show();
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(form.calls, 2);
        QCOMPARE(m_doubles->modal.shown.size(), 2);
        QCOMPARE(m_doubles->modal.last().kind, QStringLiteral("TfrmMsgDlgLst"));
    }

    // Signal arguments reach the handler; functors are guarded like member slots.
    void argumentsReachGuardedHandlers()
    {
        FailingForm form;
        QSpinBox box(&form);
        pw::connectGuarded(&box, &QSpinBox::valueChanged, &form, &FailingForm::valueChanged);
        int seen = 0;
        pw::connectGuarded(&box, &QSpinBox::valueChanged, &form, [&seen](int value) {
            seen = value;
            throw pw::Exception(QStringLiteral("second"));
        });
        box.setValue(7);
        QCOMPARE(form.calls, 7);
        QCOMPARE(seen, 7);
        QCOMPARE(m_doubles->modal.shown.size(), 2);
    }

    void unknownExceptionsAreReportedToo()
    {
        QObject context;
        pw::runGuarded(&context, [] { throw 42; });
        QCOMPARE(m_doubles->modal.shown.size(), 1);
    }

private:
    std::unique_ptr<pw::test::PlatformDoubles> m_doubles;
    // The reports' logs go here, not into the build folder.
    QTemporaryDir m_logs;
};

QTEST_MAIN(TestGuard)
#include "test_guard.moc"
