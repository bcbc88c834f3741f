#pragma once

#include "settings_fixture.h"
#include "settingsdlg/settings_form.h"

#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace pw::test {

// The settings dialog shown for real (offscreen), on this computer's till.
struct ShownDialog
{
    SettingsFixture f;
    FakeTillSelector selector;
    std::unique_ptr<TfrmSettings> form;

    // Settings a test stores before the dialog is shown.
    explicit ShownDialog(const std::function<void(SettingsFixture&)>& before = {})
    {
        if (before)
            before(f);
        form = std::make_unique<TfrmSettings>(f.settings, &f.dm.con, nullptr, &selector);
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    ~ShownDialog()
    {
        if (form)
            form->hide();
    }
    ShownDialog(const ShownDialog&) = delete;
    ShownDialog& operator=(const ShownDialog&) = delete;

    // A page of "&Specific Computer".
    void showPage(QWidget* page)
    {
        form->PageControl->setCurrentWidget(form->tabSpecificComp);
        form->pagectrlSpecificComputer->setCurrentWidget(page);
    }
    // A page of "&All Computers" › "Program Settings".
    void showProgramPage(QWidget* page)
    {
        form->PageControl->setCurrentWidget(form->tabAll);
        form->pagectrlAllComputers->setCurrentWidget(form->pgcProgram->parentWidget());
        form->pgcProgram->setCurrentWidget(page);
    }
    // Clicks a check box where a person would, on its caption.
    static void click(QCheckBox* box)
    {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    }
    // The stored text of a key of this computer's till.
    QString stored(const SettingKey& key) { return f.stored(QStringLiteral("2"), key).toString(); }
    QString storedGlobal(const SettingKey& key) { return f.stored(QStringLiteral("GLOBAL"), key).toString(); }
};

// A picture of 40 by 20 pixels and a file that only claims to be one, in a folder of their own.
struct PictureFiles
{
    QTemporaryDir dir;
    QString good = dir.filePath(QStringLiteral("picture.png"));
    QString broken = dir.filePath(QStringLiteral("broken.png"));

    explicit PictureFiles(const QColor& colour)
    {
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(colour);
        QVERIFY(image.save(good));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
    }
};

} // namespace pw::test
