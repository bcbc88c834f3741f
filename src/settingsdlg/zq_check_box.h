#pragma once

#include <QCheckBox>

// A check box that shows its state in bold and, under the mouse, underlines its
// caption with the pointing-hand cursor, like a link.
class TZqCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit TZqCheckBox(QWidget* parent = nullptr) : TZqCheckBox(QString(), parent) {}
    TZqCheckBox(const QString& text, QWidget* parent);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void ShowState(bool checked);
};
