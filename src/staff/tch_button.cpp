/*
 * Implements a touch-screen button that it draws itself. Mouse presses mark it down, which swaps
 * its face and font colours. A release inside the button calls Click, which sets the dialog's
 * result, emits OnClick, and ends the modal loop if a nonzero result is still set afterwards. The
 * button filters its window's key presses for Enter and Escape when it is the default or cancel
 * button. For an Alt accelerator it adds an application-wide watcher. It also filters its parent's
 * resizes to keep its alignment. Images loaded from a file get an inverted copy for the pressed
 * state and a greyed copy for the disabled state.
 */
#include "staff/tch_button.h"

#include "errors/exception.h"
#include "errors/guard.h"
#include "errors/message_dialog.h"
#include "platform/platform.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>

#include <functional>
#include <qdrawutil.h>

namespace {

// The system colour of inactive borders, used as the background of a disabled button.
QColor inactiveBorderColour()
{
    // Reads the application palette, not the widget's own.
    return QApplication::palette().color(QPalette::Disabled, QPalette::Button);
}

// The modifiers that change what a key means (not the keypad or group switch).
Qt::KeyboardModifiers heldModifiers(const QKeyEvent& key)
{
    // Keypad is masked out, so keypad Enter with no other key held matches like Return.
    return key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
}

// Hands every event of the application to a function, while it is installed.
class EventWatcher final : public QObject
{
public:
    // The button is the parent, so the watcher is deleted along with it.
    EventWatcher(QObject* parent, std::function<bool(QObject*, QEvent*)> watch)
        : QObject(parent), m_watch(std::move(watch))
    {
    }

protected:
    // Returning true stops the event from reaching its target.
    bool eventFilter(QObject* watched, QEvent* e) override { return m_watch(watched, e); }

private:
    std::function<bool(QObject*, QEvent*)> m_watch;
};

} // namespace

TTchButton* NewTchButton(QWidget* parent, const char* name, const QString& caption, int modalResult)
{
    auto* button = new TTchButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->SetCaption(caption);
    button->SetModalResult(modalResult);
    return button;
}

void ShowMessage(const QString& text)
{
    ShowSystemMessage(QMessageBox::NoIcon, QStringLiteral("Message"), QApplication::applicationName(), text);
}

// The paint code fills the whole background, so the widget can be marked opaque. AttachToForm is
// called again on ParentChange, Polish and Show, since the window may not be final yet.
TTchButton::TTchButton(QWidget* parent) : QWidget(parent), m_color(buttonFaceColour())
{
    resize(75, 25);
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    AttachToForm();
}

// Removes the filters from the window and the parent, which may outlive the button.
TTchButton::~TTchButton()
{
    if (m_form)
        m_form->removeEventFilter(this);
    if (m_alignParent)
        m_alignParent->removeEventFilter(this);
}

void TTchButton::SetAlign(int align)
{
    m_align = align;
    FollowAlign();
}

void TTchButton::SetCaption(const QString& caption)
{
    // An unchanged caption returns early, so the accelerator watcher is not rebuilt.
    if (caption == m_caption)
        return;
    m_caption = caption;
    AttachToForm();
    // The accelerator comes from the caption, so the watcher is added or removed to match the new
    // text.
    WatchAccelerator();
    update();
}

// Default and cancel exclude each other: enter and escape never click the same button.
void TTchButton::SetCancel(bool on)
{
    m_cancel = on;
    if (on)
        m_default = false;
    AttachToForm();
    update();
}

void TTchButton::SetDefault(bool on)
{
    m_default = on;
    if (on)
        m_cancel = false;
    AttachToForm();
    update();
}

void TTchButton::SetColor(const QColor& colour)
{
    m_color = colour;
    // An explicit colour stops the face from following the parent.
    m_parentColor = false;
    update();
}

void TTchButton::SetDisplayOption(TDisplayOption option)
{
    m_displayOption = option;
    update();
}

void TTchButton::SetFontColor(const QColor& colour)
{
    m_fontColor = colour;
    update();
}

void TTchButton::SetInvPathToFile(const QString& path)
{
    m_invPathToFile = path;
    MaybeLoadImages();
}

void TTchButton::SetParentColor(bool on)
{
    m_parentColor = on;
    if (on && parentWidget())
        m_color = parentWidget()->palette().color(QPalette::Window);
    update();
}

void TTchButton::SetParentFont(bool on)
{
    m_parentFont = on;
    if (on && parentWidget())
        setFont(parentWidget()->font());
    update();
}

void TTchButton::SetSemiTransparent(bool on)
{
    m_semiTransparent = on;
    m_transparent = false;
    // Semi-transparent and transparent exclude each other. Either one turns off opaque painting so
    // the parent shows through.
    setAttribute(Qt::WA_OpaquePaintEvent, !on);
    update();
}

void TTchButton::SetTransparent(bool on)
{
    m_transparent = on;
    m_semiTransparent = false;
    setAttribute(Qt::WA_OpaquePaintEvent, !on);
    update();
}

void TTchButton::SetIDepressedPicture(const TPicture& picture)
{
    m_depressedPicture = picture;
    update();
}

void TTchButton::SetIDisabledPicture(const TPicture& picture)
{
    m_disabledPicture = picture;
    update();
}

void TTchButton::SetIPicture(const TPicture& picture)
{
    m_picture = picture;
    update();
}

void TTchButton::SetIEnabled(bool on)
{
    m_iEnabled = on;
    MaybeLoadImages();
    update();
}

void TTchButton::SetIStretchImage(bool on)
{
    m_stretchImage = on;
    update();
}

void TTchButton::SetITransparent(bool on)
{
    m_iTransparent = on;
    update();
}

void TTchButton::SetAlignment(Qt::Alignment horizontal)
{
    // Only the horizontal bits are kept; PaintText always adds AlignTop.
    m_alignment = horizontal & Qt::AlignHorizontal_Mask;
    update();
}

void TTchButton::SetLayout(TTextLayout layout)
{
    m_layout = layout;
    update();
}

void TTchButton::SetWordWrap(bool on)
{
    m_wordWrap = on;
    update();
}

// A pressed button shows inverted colours.
void TTchButton::SetDown(bool down)
{
    // The early return makes each real change swap the colours exactly once, so two presses never
    // leave them inverted.
    if (down == m_down)
        return;
    m_down = down;
    std::swap(m_fontColor, m_color);
    update();
}

QChar TTchButton::Accelerator() const
{
    // A doubled ampersand is a literal and is skipped, and a trailing ampersand is ignored. For
    // example, "Sa&ve" gives 'V', while "R&&D" gives no accelerator.
    for (qsizetype i = 0; i + 1 < m_caption.size(); ++i) {
        if (m_caption[i] != QLatin1Char('&'))
            continue;
        if (m_caption[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return m_caption[i + 1].toUpper();
    }
    return {};
}

void TTchButton::Press()
{
    m_pressed = true;
    if (!m_toggle) {
        SetDown(true);
        return;
    }
    // Remembers the state from before the press so that a release outside can restore it.
    m_toggleWasDown = m_down;
    SetDown(!m_down);
}

void TTchButton::Release(bool inside)
{
    // A release with no matching press on this button is ignored.
    if (!m_pressed)
        return;
    m_pressed = false;
    if (inside) {
        // The click runs while the button is still drawn pressed.
        const QPointer<TTchButton> self(this);
        Click();
        if (!self)
            return;
        // A plain button pops back up; a toggle keeps the state it took on press.
        if (!m_toggle)
            SetDown(false);
        emit OnMouseUp();
        return;
    }
    // A release outside does not click: a toggle returns to its earlier state and a plain button
    // pops up.
    SetDown(m_toggle ? m_toggleWasDown : false);
}

void TTchButton::Click()
{
    // Re-entry during a click is blocked unless m_doubleClick is set.
    if (m_inClick && !m_doubleClick)
        return;
    const QPointer<TTchButton> self(this);
    const QPointer<QDialog> form(qobject_cast<QDialog*>(window()));
    {
        m_inClick = true;
        // Clears the flag even if the handler throws, but only if the button still exists.
        auto guard = qScopeGuard([self] {
            if (self)
                self->m_inClick = false;
        });
        // The result is set before OnClick, so the handler can change it, for example to 0 to keep
        // the form open.
        if (form)
            form->setResult(m_modalResult);
        emit OnClick();
    }
    // A modal result left standing after the handler ends the modal loop; a form shown
    // without one keeps its result and stays open.
    if (form && form->isVisible() && form->isModal() && form->result() != 0)
        form->done(form->result());
}

void TTchButton::LoadImages()
{
    try {
        // A missing file keeps the current pictures and returns without repainting.
        if (!QFileInfo::exists(m_invPathToFile))
            return;
        m_picture.LoadFromFile(m_invPathToFile);
        m_depressedPicture.LoadFromFile(m_invPathToFile);
        m_disabledPicture.LoadFromFile(m_invPathToFile);
        // For a JPEG, the pressed and disabled copies go through JPEGToBMP before they are
        // altered.
        if (m_picture.IsJpeg()) {
            JPEGToBMP(m_depressedPicture);
            JPEGToBMP(m_disabledPicture);
        }
        // For other formats the three copies stay identical.
        if (m_picture.IsBitmap() || m_picture.IsJpeg()) {
            InvertBitmap(m_depressedPicture.Graphic);
            GreyBitmap(m_disabledPicture.Graphic);
        }
    } catch (const std::exception& e) {
        ShowMessage(QStringLiteral("Could not load the button image. Reason: ") + pw::messageOf(e) +
                    QStringLiteral("\rRaised in TTchButton.LoadImages"));
    }
    update();
}

void TTchButton::MaybeLoadImages()
{
    if (m_iEnabled && !m_invPathToFile.isEmpty())
        LoadImages();
}

bool TTchButton::HasImage() const
{
    // Pictures count only in image mode, and only if at least one of the three has a graphic.
    return m_displayOption == doImage &&
           (m_picture.HasGraphic() || m_depressedPicture.HasGraphic() || m_disabledPicture.HasGraphic());
}

QRect TTchButton::PictureRect(const QSize& picture) const
{
    const int w = width();
    const int h = height();
    const int pw = picture.width();
    const int ph = picture.height();
    const bool hasCaption = !m_caption.isEmpty();
    // A picture that does not fit is always stretched.
    bool stretch = m_stretchImage;
    // Example: a 75x25 button with a 16x16 picture. With a caption, 16 > 25-14, so the picture is
    // stretched to (2,2)-(72,10). Without a caption it is centred at left (75-4-16)/2+2 = 29 and
    // top (25-4-16)/2+2 = 4.
    if (hasCaption ? (pw > w - 4 || ph > h - 14) : (pw > w - 4 || ph > h - 4))
        stretch = true;
    if (stretch) {
        const int bottomMargin = hasCaption ? 14 : 2;
        // QPoint corners are inclusive, hence the -1.
        return QRect(QPoint(2, 2), QPoint(w - 2 - 1, h - bottomMargin - 1));
    }
    const int left = ((w - 4 - pw) / 2) + 2;
    // With a caption the picture moves up to leave the 12-pixel text strip at the bottom.
    const int top = ((h - 4 - ph) / 2) + (hasCaption ? -12 : 2);
    return QRect(left, top, pw, ph);
}

void TTchButton::paintEvent(QPaintEvent*)
{
    pw::runGuarded(this, [&] {
        QPainter painter(this);
        try {
            Paint(painter);
        } catch (const std::exception& e) {
            ShowMessage(QStringLiteral("Error painting button. Reason: ") + pw::messageOf(e) +
                        QStringLiteral("\rRaised in TTchButton.Paint"));
        }
    });
}

void TTchButton::Paint(QPainter& painter)
{
    const QRect outer = rect();
    // The bevel is drawn sunken while the button is down.
    qDrawWinButton(&painter, outer, palette(), m_down, nullptr);
    // Right and bottom are exclusive, as the edges of a window rectangle are.
    const int left = outer.left() + 2;
    const int top = outer.top() + 2;
    const int right = outer.left() + outer.width() - 2;
    const int bottom = outer.top() + outer.height() - 2;
    const QColor background = isEnabled() ? m_color : inactiveBorderColour();
    // Fills every second row, so for top 2 and bottom 23 the rows drawn are 2, 4 and so on up to
    // 22, and the parent shows between them.
    if (m_semiTransparent) {
        painter.setPen(background);
        for (int row = top; row < bottom; row += 2)
            painter.drawLine(left, row, right - 1, row);
    } else if (!m_transparent || m_down) {
        painter.fillRect(QRect(left, top, right - left, bottom - top), background);
    }

    if (m_iEnabled && HasImage())
        PaintPicture(painter);
    else
        PaintText(painter);

    // The default button gets a one-pixel black frame.
    if (m_default) {
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(outer.adjusted(0, 0, -1, -1));
    }
}

void TTchButton::PaintPicture(QPainter& painter)
{
    try {
        // The pressed picture wins over the disabled one, and both fall back to the normal
        // picture.
        const TPicture* chosen = &m_picture;
        if (m_down && m_depressedPicture.HasGraphic())
            chosen = &m_depressedPicture;
        else if (!isEnabled() && m_disabledPicture.HasGraphic())
            chosen = &m_disabledPicture;
        if (!chosen->HasGraphic())
            return;
        QImage graphic = chosen->Graphic;
        if (m_iTransparent) {
            // The colour of the bottom-left pixel is the one left out, as bitmaps do it.
            const QRgb key = graphic.pixel(0, graphic.height() - 1);
            // Matching ignores alpha. Matched pixels become fully transparent black.
            graphic = graphic.convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < graphic.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(graphic.scanLine(y));
                for (int x = 0; x < graphic.width(); ++x)
                    if ((line[x] & 0xFFFFFF) == (key & 0xFFFFFF))
                        line[x] = 0;
            }
        }
        painter.drawImage(PictureRect(graphic.size()), graphic);
        if (!m_caption.isEmpty()) {
            painter.setPen(m_fontColor);
            painter.setFont(font());
            // This is the strip that PictureRect keeps clear when a caption is present.
            const QRect strip(2, height() - 14, width() - 2, 12);
            painter.drawText(strip, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, m_caption);
        }
    } catch (const std::exception& e) {
        throw pw::Exception(QStringLiteral("Could not display image. Reason: ") + pw::messageOf(e) +
                            QStringLiteral("\rRaised in TTchButton.Paint"));
    }
}

void TTchButton::PaintText(QPainter& painter)
{
    painter.setFont(font());
    int flags = static_cast<int>(m_alignment) | Qt::TextShowMnemonic | Qt::AlignTop;
    if (m_wordWrap)
        flags |= Qt::TextWordWrap;
    // A blank line is measured for an empty caption, so the layout still has a line height; the
    // caption itself is what gets drawn.
    const QString text = m_caption.isEmpty() ? QStringLiteral(" ") : m_caption;
    QRect area = rect();
    if (m_layout != tlTop) {
        const int textHeight = painter.boundingRect(area, flags, text).height();
        const int free = area.height() - textHeight;
        // Example: height 25 and a 13-pixel text give 12 free pixels, so the text moves down 6
        // when centred or 12 at the bottom; every layout then moves up 2.
        area.translate(0, m_layout == tlCenter ? free / 2 : free);
    }
    area.translate(0, -2);
    if (isEnabled()) {
        painter.setPen(m_fontColor);
        painter.drawText(area, flags, m_caption);
        return;
    }
    // Disabled text is embossed: a light copy offset by one pixel, with a dark copy on top.
    painter.setPen(palette().color(QPalette::Light));
    painter.drawText(area.translated(1, 1), flags, m_caption);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawText(area, flags, m_caption);
}

void TTchButton::mousePressEvent(QMouseEvent* e)
{
    pw::runGuarded(this, [&] {
        // Only the left button presses; the double-click handler below does the same.
        if (e->button() == Qt::LeftButton)
            Press();
    });
}

// A double click is a second press.
void TTchButton::mouseDoubleClickEvent(QMouseEvent* e)
{
    pw::runGuarded(this, [&] {
        if (e->button() == Qt::LeftButton)
            Press();
    });
}

void TTchButton::mouseReleaseEvent(QMouseEvent* e)
{
    pw::runGuarded(this, [&] {
        if (e->button() == Qt::LeftButton)
            Release(rect().contains(e->position().toPoint()));
    });
}

bool TTchButton::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::ParentChange:
    case QEvent::Polish:
    case QEvent::Show:
        // The window and parent can change after construction, so the filters and the alignment
        // are refreshed.
        pw::runGuarded(this, [&] {
            AttachToForm();
            FollowAlign();
        });
        break;
    default:
        break;
    }
    return QWidget::event(e);
}

// The form offers enter, escape and the accelerator to its buttons before it acts on them itself.
void TTchButton::AttachToForm()
{
    QWidget* form = window();
    // An unparented button is its own window and has no form to watch.
    if (form == this)
        form = nullptr;
    if (form == m_form)
        return;
    if (m_form)
        m_form->removeEventFilter(this);
    m_form = form;
    if (m_form)
        m_form->installEventFilter(this);
}

void TTchButton::FollowAlign()
{
    // The parent is tracked even while the alignment is alNone, so a later SetAlign takes effect
    // on the next resize.
    QWidget* parent = parentWidget();
    if (parent != m_alignParent) {
        if (m_alignParent)
            m_alignParent->removeEventFilter(this);
        m_alignParent = parent;
        if (m_alignParent)
            m_alignParent->installEventFilter(this);
    }
    if (!parent || m_align == alNone)
        return;
    const QRect area = parent->rect();
    // Each side alignment keeps the button's own size across the aligned axis and fills the parent
    // along the other.
    switch (m_align) {
    case alTop:
        setGeometry(0, 0, area.width(), height());
        break;
    case alBottom:
        setGeometry(0, area.height() - height(), area.width(), height());
        break;
    case alLeft:
        setGeometry(0, 0, width(), area.height());
        break;
    case alRight:
        setGeometry(area.width() - width(), 0, width(), area.height());
        break;
    case alClient:
        setGeometry(area);
        break;
    default:
        break;
    }
}

bool TTchButton::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_alignParent && e->type() == QEvent::Resize && m_align != alNone)
        pw::runGuarded(this, [&] { FollowAlign(); });
    if (watched != m_form || e->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, e);
    auto* key = static_cast<QKeyEvent*>(e);
    // A disabled or hidden button lets the key through to the form.
    if (!isEnabled() || isHidden())
        return false;
    const Qt::KeyboardModifiers held = heldModifiers(*key);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Only bare Enter or Escape clicks (Shift+Enter does not), and the key is consumed so the form
    // does not also act on it.
    if (held == Qt::NoModifier && ((enter && m_default) || (key->key() == Qt::Key_Escape && m_cancel))) {
        pw::runGuarded(this, [&] { Click(); });
        return true;
    }
    return false;
}

void TTchButton::WatchAccelerator()
{
    // A watcher is needed only when the caption has an accelerator and an application exists.
    const bool wanted = !Accelerator().isNull() && qApp;
    if (wanted == (m_keyWatcher != nullptr))
        return;
    if (!wanted) {
        // Deleting the watcher takes it out of the application's filter list.
        delete m_keyWatcher;
        m_keyWatcher = nullptr;
        return;
    }
    m_keyWatcher =
        new EventWatcher(this, [this](QObject* watched, QEvent* e) { return AcceleratorKey(watched, e); });
    qApp->installEventFilter(m_keyWatcher);
}

// A key for any control of the form is seen before that control acts on it, as the
// form's dialog keys are: a date or text field with the focus does not swallow Alt+letter.
bool TTchButton::AcceleratorKey(QObject* watched, QEvent* e)
{
    // Only key presses aimed at widgets in this button's form are considered.
    if (e->type() != QEvent::KeyPress || !watched->isWidgetType() || !m_form ||
        static_cast<QWidget*>(watched)->window() != m_form || !isEnabled() || isHidden())
        return false;
    const auto* key = static_cast<QKeyEvent*>(e);
    const Qt::KeyboardModifiers held = heldModifiers(*key);
    const QChar accelerator = Accelerator();
    // Letter key codes are upper case, so Alt+v and Alt+V both match 'V'. Shift+Alt is rejected
    // because the held modifiers must be exactly Alt.
    if (accelerator.isNull() || held != Qt::AltModifier || key->key() != accelerator.unicode())
        return false;
    pw::runGuarded(this, [&] { Click(); });
    return true;
}
