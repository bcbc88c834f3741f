#pragma once

#include "platform/doubles/scripted_modal_runner.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace pw::test {

// What a dialog shown for real gives back when the keys left it open or it never became active.
constexpr int kLeftOpen = 98;
constexpr int kNeverActive = 99;

// The next modal show opens the dialog for real; once it is the active window, `work`
// types into it. A dialog the keys did not close is closed with kLeftOpen.
inline void showForReal(platform::ScriptedModalRunner& modal, std::function<void(QDialog&)> work)
{
    modal.answerWith([work = std::move(work)](QDialog& dialog) {
        QTimer::singleShot(0, &dialog, [&dialog, work] {
            if (!QTest::qWaitForWindowActive(&dialog)) {
                dialog.done(kNeverActive);
                return;
            }
            work(dialog);
            if (dialog.isVisible())
                dialog.done(kLeftOpen);
        });
        return dialog.exec();
    });
}

// Keys typed where a person's typing goes: into the widget that has the focus.
inline void type(const QString& keys)
{
    QTest::keyClicks(QApplication::focusWidget(), keys);
}

inline void typeKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

} // namespace pw::test
