/*
 * Keeps a QLineEdit and the core's TextBox in step both ways, always converting between UTF-16
 * units and characters. show pushes the core's text and selection in, and the widget's edits,
 * cursor moves and selections are reported back. Pushing sets showing_ and blocks the widget's
 * signals so that the core's own change is not echoed back to it. Key presses are caught by the
 * event filter and offered to the core before the line edit sees them.
 */
#include "platform/qt/text_box_view.h"

#include <QKeyEvent>
#include <QPointer>
#include <QSignalBlocker>
#include <QToolTip>

#include "platform/form.h"
#include "platform/qt/virtual_keys.h"

namespace platform::qt {

namespace {

// The core counts characters; QString counts UTF-16 units.
int unitsFromCharacters(const QString& text, int characters) {
    // A high surrogate and the unit after it count as one character. For a letter, a two-unit
    // emoji and a letter, 2 characters are 3 units; a count past the text stops at its end.
    int units = 0;
    for (int seen = 0; seen < characters && units < text.size(); ++seen) {
        units += text.at(units).isHighSurrogate() && units + 1 < text.size() ? 2 : 1;
    }
    return units;
}

int charactersFromUnits(const QString& text, int units) {
    int characters = 0;
    // The inverse: 3 units of that text are 2 characters, and a unit count that ends inside a pair
    // counts the whole pair.
    for (int at = 0; at < units && at < text.size(); ++characters) {
        at += text.at(at).isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
    }
    return characters;
}

constexpr int NoLimit = 32767;

}  // namespace

TextBoxView::TextBoxView(TextBox& box, QWidget* parent, QObject* context)
    : box_(box), widget_(new QLineEdit(parent)), context_(context) {
    // A maximum of 0 or less means the core sets no limit; 32767 is the line edit's own default
    // maximum.
    widget_->setMaxLength(box.maxLength() > 0 ? box.maxLength() : NoLimit);
    widget_->setEnabled(box.enabled());
    widget_->installEventFilter(this);
    showText();
    // Connected with context as the receiver, so these calls stop once that object is destroyed.
    QObject::connect(widget_, &QLineEdit::textEdited, context, [this](const QString& text) {
        if (!showing_) {
            box_.userEdited(text.toStdString(),
                            charactersFromUnits(text, widget_->cursorPosition()));
        }
    });
    QObject::connect(widget_, &QLineEdit::cursorPositionChanged, context,
                     [this] { reportSelection(); });
    QObject::connect(widget_, &QLineEdit::selectionChanged, context, [this] { reportSelection(); });
}

void TextBoxView::reportSelection() {
    if (showing_) {
        return;
    }
    const QString text = widget_->text();
    if (widget_->hasSelectedText()) {
        const int start = widget_->selectionStart();
        // The length is the difference of two character positions, so a selected pair counts once.
        // Selecting the last letter of the text above gives start 2, length 1.
        box_.userSelected(charactersFromUnits(text, start),
                          charactersFromUnits(text, start + widget_->selectionLength()) -
                              charactersFromUnits(text, start));
    } else {
        box_.userSelected(charactersFromUnits(text, widget_->cursorPosition()), 0);
    }
}

bool TextBoxView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget_ && event->type() == QEvent::KeyPress) {
        return keyPressed(static_cast<QKeyEvent&>(*event));
    }
    return QObject::eventFilter(watched, event);
}

bool TextBoxView::keyPressed(QKeyEvent& event) {
    const int key = event.key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        return false;  // moving the focus is the window's
    }
    // The core's handlers can destroy the context; after each call into the core, a dead context
    // ends the key here without touching the widget again.
    const QPointer<QObject> alive(context_);
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
        if (box_.form().userDialogKey(key == Qt::Key_Escape ? 27 : 13, &box_)) {
            return true;
        }
        if (!alive) {
            return true;
        }
    }
    if (std::int16_t code = virtualKeyCode(event); code != 0) {
        // An answer of 0 means the core cancelled the key, so the line edit never sees it.
        const std::int16_t answered = box_.userKeyDown(code, shiftMask(event));
        if (!alive || answered == 0) {
            return true;
        }
    }
    const QString typed = event.text();
    if (typed.isEmpty()) {
        return false;
    }
    // Only the first UTF-16 unit is offered, clamped to 0x7FFF so it fits the signed 16-bit code.
    auto typedCode = static_cast<std::int16_t>(std::min<uint>(typed.at(0).unicode(), 0x7FFF));
    if (event.modifiers().testFlag(Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z) {
        // Ctrl with a letter types a control character (Ctrl+V is 22), on
        // every platform alike.
        typedCode = static_cast<std::int16_t>(key - Qt::Key_A + 1);
    }
    const std::int16_t answered = box_.userKeyPress(typedCode);
    if (!alive || answered == 0) {
        return true;
    }
    if (answered != typedCode) {
        // The handler changed the key: type that one instead.
        widget_->insert(QString(QChar(static_cast<char16_t>(answered))));
        // The whole text and cursor are reported, and true keeps the original key from reaching
        // the line edit as well.
        box_.userEdited(widget_->text().toStdString(),
                        charactersFromUnits(widget_->text(), widget_->cursorPosition()));
        return true;
    }
    return false;
}

void TextBoxView::showText() {
    const QString text = QString::fromStdString(box_.text());
    showing_ = true;
    {
        const QSignalBlocker blocker(widget_);
        // Setting an equal text would still move the cursor to the end, so it is left alone.
        if (widget_->text() != text) {
            widget_->setText(text);
        }
    }
    showing_ = false;
    // Runs after the text is set, since setting it moves the cursor away from the core's
    // selection.
    showSelection();
}

void TextBoxView::showSelection() {
    const QString text = widget_->text();
    const int start = unitsFromCharacters(text, box_.selStart());
    const int end = unitsFromCharacters(text, box_.selStart() + box_.selLength());
    showing_ = true;
    {
        const QSignalBlocker blocker(widget_);
        // An empty or reversed range in units shows only the cursor, at the start.
        if (end > start) {
            widget_->setSelection(start, end - start);
        } else {
            widget_->setCursorPosition(start);
        }
    }
    showing_ = false;
}

void TextBoxView::show(Aspect aspect) {
    switch (aspect) {
        case Aspect::Text:
            showText();
            break;
        case Aspect::Selection:
            showSelection();
            break;
        case Aspect::Hint:
            // Given the box's corner, Qt puts the tip just below it, as it puts
            // one below the pointer.
            QToolTip::showText(widget_->mapToGlobal(QPoint(0, 0)),
                               QString::fromStdString(box_.hintText()), widget_);
            break;
        case Aspect::Enabled:
            widget_->setEnabled(box_.enabled());
            break;
        default:
            break;
    }
}

}  // namespace platform::qt
