/*
 * Tells Qt's accessibility layer about the forms' own widgets. A factory, once installed, returns
 * a tailored interface for option buttons, the spinner, link labels, caption-less frames and form
 * windows, and null for anything else so that Qt keeps its own. nameAccessibleControls copies each
 * control's layout-given name, description and labelled-by relation onto its widget. The
 * interfaces then read these back through accessibleName, the arrows' names and label buddies.
 */
#include "platform/qt/accessibility.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QRegularExpression>
#include <QToolButton>

#include "platform/form.h"
#include "platform/qt/click_label.h"
#include "platform/qt/form_window.h"
#include "platform/qt/frame_widget.h"
#include "platform/qt/option_widget.h"
#include "platform/qt/spinner_widget.h"

namespace platform::qt {

namespace {

// Each ampersand is replaced by the character after it, so "&Open" reads "Open" and "&&" reads
// "&".
QString withoutAccessKey(QString text) {
    static const QRegularExpression marked(QStringLiteral("&(.)"));
    return text.replace(marked, QStringLiteral("\\1"));
}

// The labels inside a widget that name it (their buddy is the widget), as a
// frame's heading does; Qt itself only looks for such labels beside it.
QList<QLabel*> headingsInside(QWidget* widget) {
    QList<QLabel*> headings;
    for (QLabel* label : widget->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == widget) {
            headings.append(label);
        }
    }
    return headings;
}

// An option button that leaves excluding its siblings to the core: Qt would
// call it a check box, as it is not auto-exclusive.
class OptionAccessible : public QAccessibleWidget {
  public:
    explicit OptionAccessible(OptionWidget* option)
        : QAccessibleWidget(option, QAccessible::RadioButton) {}

    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        // A name set from the layout wins; only without one does the caption, stripped of its
        // access key, name the option.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            // The gap of spaces the minutes box sits in is no word.
            return withoutAccessKey(option()->text()).simplified();
        }
        return QAccessibleWidget::text(kind);
    }

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // The state is always reported as checkable, with checked read from the widget, so a
        // reader announces the option as selected or not.
        state.checkable = true;
        state.checked = option()->isChecked();
        return state;
    }

    [[nodiscard]] QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isEnabled()) {
            // The toggle action is offered only while the widget is enabled, and it is put ahead
            // of the base class's actions.
            names.prepend(toggleAction());
        }
        return names;
    }

    void doAction(const QString& name) override {
        // Toggle and press both end in click(), so a screen reader's pick takes the same path as a
        // mouse click; other names go to Qt.
        if (name == toggleAction() || name == pressAction()) {
            option()->click();  // as a click would: the core decides
            return;
        }
        QAccessibleWidget::doAction(name);
    }

  private:
    [[nodiscard]] OptionWidget* option() const { return static_cast<OptionWidget*>(widget()); }
};

// The spinner: a scroll bar whose two arrows are its children, each named by
// the layout; its actions step as the arrows do.
class SpinnerAccessible : public QAccessibleWidget {
  public:
    explicit SpinnerAccessible(SpinnerWidget* spinner)
        : QAccessibleWidget(spinner, QAccessible::ScrollBar) {}

    // Increase and decrease are the only actions, offered only while the spinner is enabled; the
    // base class's actions are not listed.
    [[nodiscard]] QStringList actionNames() const override {
        QStringList names;
        if (widget()->isEnabled()) {
            names << increaseAction() << decreaseAction();
        }
        return names;
    }

    // Each stepping action is described by its arrow's accessible name, which
    // nameAccessibleControls sets from the layout.
    [[nodiscard]] QString localizedActionDescription(const QString& name) const override {
        if (QToolButton* arrow = arrowFor(name)) {
            return arrow->accessibleName();
        }
        return QAccessibleWidget::localizedActionDescription(name);
    }

    void doAction(const QString& name) override {
        // An unknown name or a disabled spinner does nothing; otherwise the matching arrow is
        // clicked, as a mouse would click it.
        if (QToolButton* arrow = arrowFor(name); arrow != nullptr && widget()->isEnabled()) {
            arrow->click();
        }
    }

  private:
    // The upper arrow counts up, as the layout's reversed range makes it.
    [[nodiscard]] QToolButton* arrowFor(const QString& name) const {
        auto* spinner = static_cast<SpinnerWidget*>(widget());
        return name == increaseAction()   ? spinner->upperArrow()
               : name == decreaseAction() ? spinner->lowerArrow()
                                          : nullptr;
    }
};

// A label that opens an address when clicked.
class LinkAccessible : public QAccessibleWidget {
  public:
    explicit LinkAccessible(ClickLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            // Without a name from the layout, the link is named by its text with the access key
            // removed.
            return withoutAccessKey(label()->text());
        }
        return QAccessibleWidget::text(kind);
    }

    [[nodiscard]] QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isEnabled()) {
            names.prepend(pressAction());
        }
        return names;
    }

    void doAction(const QString& name) override {
        if (name == pressAction()) {
            // click() emits the same clicked signal that a press and release of the left button
            // over the label gives.
            label()->click();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

  private:
    [[nodiscard]] ClickLabel* label() const { return static_cast<ClickLabel*>(widget()); }
};

// A frame with no caption of its own, named by a heading label inside it.
class HeadedFrameAccessible : public QAccessibleWidget {
  public:
    explicit HeadedFrameAccessible(FrameWidget* frame)
        : QAccessibleWidget(frame, QAccessible::Grouping) {}

    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        // A name that Qt finds itself wins; an empty one falls back to the first heading inside
        // the frame, and with no heading it stays empty.
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty()) {
            const QList<QLabel*> headings = headingsInside(widget());
            text = headings.isEmpty() ? QString() : withoutAccessKey(headings.front()->text());
        }
        return text;
    }

    [[nodiscard]] QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        auto relations = QAccessibleWidget::relations(match);
        // Whenever Label relations are asked for, each heading inside is reported as labelling the
        // frame, after the relations Qt finds itself.
        if (match & QAccessible::Label) {
            for (QLabel* heading : headingsInside(widget())) {
                relations.append(
                    {QAccessible::queryAccessibleInterface(heading), QAccessible::Label});
            }
        }
        return relations;
    }
};

QAccessibleInterface* formsAccessibleFactory(const QString& className, QObject* object) {
    // Each branch casts the object only after the class name matched that widget's own class.
    if (className == QLatin1String(OptionWidget::staticMetaObject.className())) {
        return new OptionAccessible(static_cast<OptionWidget*>(object));
    }
    if (className == QLatin1String(SpinnerWidget::staticMetaObject.className())) {
        return new SpinnerAccessible(static_cast<SpinnerWidget*>(object));
    }
    if (className == QLatin1String(ClickLabel::staticMetaObject.className())) {
        auto* label = static_cast<ClickLabel*>(object);
        // Other labels keep Qt's own interface, which reads their text.
        return label->isLink() ? new LinkAccessible(label) : nullptr;
    }
    if (className == QLatin1String(FrameWidget::staticMetaObject.className())) {
        auto* frame = static_cast<FrameWidget*>(object);
        // A frame with a caption keeps Qt's own interface, named by it.
        return frame->title().isEmpty() ? new HeadedFrameAccessible(frame) : nullptr;
    }
    if (className == QLatin1String(FormWindow::staticMetaObject.className())) {
        auto* window = static_cast<FormWindow*>(object);
        // A form window counts as a Dialog when its window type is Qt::Dialog, and as a plain
        // Window otherwise.
        return new QAccessibleWidget(
            window, window->windowType() == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window);
    }
    // Null leaves the object to Qt's built-in interfaces.
    return nullptr;
}

}  // namespace

void installAccessibleInterfaces() {
    QAccessible::installFactory(formsAccessibleFactory);
}

void nameAccessibleControls(const Form& form,
                            const std::function<QWidget*(const Control&)>& widgetOf) {
    for (const auto& owned : form.controls()) {
        const AccessibleSpec& texts = owned->spec().accessible;
        QWidget* widget = widgetOf(*owned);
        // Controls with no widget, such as a timer or one not built, are skipped.
        if (widget == nullptr) {
            continue;
        }
        // Empty texts set nothing, so whatever Qt finds itself still names the widget.
        if (!texts.name.empty()) {
            widget->setAccessibleName(QString::fromStdString(texts.name));
        }
        if (!texts.description.empty()) {
            widget->setAccessibleDescription(QString::fromStdString(texts.description));
        }
        if (!texts.labelledBy.empty()) {
            // labelledBy is matched against every control's name. Each match shown by a QLabel
            // takes this widget as its buddy, which is what headingsInside looks for in a frame.
            for (const auto& other : form.controls()) {
                if (other->name() == texts.labelledBy) {
                    if (auto* label = qobject_cast<QLabel*>(widgetOf(*other))) {
                        label->setBuddy(widget);
                    }
                }
            }
        }
        if (auto* spinner = qobject_cast<SpinnerWidget*>(widget)) {
            // The arrows' names are set even when the layout's texts are empty, so empty texts
            // clear them.
            spinner->upperArrow()->setAccessibleName(QString::fromStdString(texts.upperArrow));
            spinner->lowerArrow()->setAccessibleName(QString::fromStdString(texts.lowerArrow));
        }
    }
}

}  // namespace platform::qt
