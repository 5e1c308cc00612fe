#include "platform/qt/caption_fitting.h"

#include <QApplication>
#include <QFontMetrics>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/form.h"
#include "platform/qt/label_view.h"
#include "platform/qt/option_widget.h"
#include "platform/qt/twips_to_pixels.h"

namespace platform::qt {

namespace {

// The smallest size the form's font is brought down to so that its captions
// fit the layout's boxes.
constexpr double SmallestPointSize = 6.0;
constexpr double PointStep = 0.5;
// How far a font of its own may be narrowed, in percent, and in what steps.
constexpr int NarrowestStretch = 60;
constexpr int StretchStep = 5;
// Room a push button's frame and a frame's title need beside their text.
constexpr int ButtonMargin = 6;
constexpr int FrameTitleMargin = 16;
// What a line edit draws around its text.
constexpr int LineEditMargin = 8;
constexpr int FrameBorder = 2;

QString withoutMnemonic(const std::string& caption) {
    QString text = QString::fromStdString(caption);
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

QSize wrappedSize(const QFont& font, int width, const QString& text) {
    return QFontMetrics(font)
        .boundingRect(QRect(0, 0, width, 10000), OptionWidget::TextFlags, text)
        .size();
}

bool sameRow(const QRect& over, const QRect& under) {
    return over.bottom() >= under.top() && over.top() <= under.bottom();
}

}  // namespace

CaptionFitting::CaptionFitting(const Form& form, ScreenMetrics screen, WidgetOf widgetOf)
    : form_(form), screen_(screen), widgetOf_(std::move(widgetOf)) {}

int CaptionFitting::pixels(int twips) const {
    return toPixels(twips, screen_.twipsPerPixelX);
}

int CaptionFitting::pixelsY(int twips) const {
    return toPixels(twips, screen_.twipsPerPixelY);
}

// The form's font is the desktop's, made smaller where needed until every
// caption shows whole in the box the layout gives it.
void CaptionFitting::fitFonts(QWidget& window) const {
    QFont font = QApplication::font();
    double points = font.pointSizeF() > 0 ? font.pointSizeF() : 9.0;
    font.setPointSizeF(points);
    window.setFont(font);
    while (!captionsFit(window.font()) && points - PointStep >= SmallestPointSize) {
        points -= PointStep;
        font.setPointSizeF(points);
        window.setFont(font);
    }
    fitOwnFonts(font);
}

// The layouts give a font of their own only to their links, which look alike:
// they share one font, no larger than the layout's and the form's, made
// smaller and then narrower until each shows whole without crowding the
// controls around it.
void CaptionFitting::fitOwnFonts(const QFont& formFont) const {
    std::vector<const Control*> labels;
    for (const auto& owned : form_.controls()) {
        if (owned->kind() == ControlKind::Label && owned->spec().font) {
            labels.push_back(owned.get());
        }
    }
    if (labels.empty()) {
        return;
    }
    QFont font = LabelView::fontFor(labels.front()->spec(), formFont);
    // Each candidate is set on the labels themselves, since what they then ask
    // for is what they take once placed; the last one tried is the one kept.
    const auto allFit = [&] {
        for (const Control* label : labels) {
            if (QWidget* widget = widgetOf_(*label)) {
                widget->setFont(font);
            }
        }
        return std::ranges::all_of(labels, [&](const Control* label) { return labelFits(*label); });
    };
    while (!allFit() && font.pointSizeF() - PointStep >= SmallestPointSize) {
        font.setPointSizeF(font.pointSizeF() - PointStep);
    }
    for (int stretch = QFont::Unstretched - StretchStep; !allFit() && stretch >= NarrowestStretch;
         stretch -= StretchStep) {
        font.setStretch(stretch);
    }
}

bool CaptionFitting::captionsFit(const QFont& formFont) const {
    const QFontMetrics metrics(formFont);
    for (const auto& owned : form_.controls()) {
        const Control& control = *owned;
        const ControlSpec& spec = control.spec();
        const int width = pixels(spec.width);
        const int height = pixelsY(spec.height);
        switch (control.kind()) {
            case ControlKind::CommandButton:
                if (metrics.horizontalAdvance(withoutMnemonic(spec.caption)) + ButtonMargin >
                        width ||
                    metrics.height() > height) {
                    return false;
                }
                break;
            case ControlKind::OptionButton: {
                auto* option = qobject_cast<OptionWidget*>(widgetOf_(control));
                if (option == nullptr) {
                    break;
                }
                const int room = width - option->textLeft();
                const QString caption = withoutMnemonic(spec.caption);
                const bool oneLine = !OptionWidget::splitAtGap(caption).first.isEmpty();
                const QSize needed =
                    oneLine ? QSize(metrics.horizontalAdvance(caption), metrics.height())
                            : wrappedSize(formFont, room, caption);
                if (needed.width() > room || needed.height() > height) {
                    return false;
                }
                break;
            }
            case ControlKind::Label:
                // It has the window's font, unless it has its own.
                if (!spec.font && !labelFits(control)) {
                    return false;
                }
                break;
            case ControlKind::Frame:
                if (!spec.caption.empty() &&
                    metrics.horizontalAdvance(QString::fromStdString(spec.caption)) +
                            FrameTitleMargin >
                        width) {
                    return false;
                }
                break;
            default:
                break;
        }
    }
    return true;
}

// Measured on the label's widget at its present font. One sized to its caption
// takes the size the widget asks for, which may be a pixel wider than the
// caption's rounded advance: a font narrowed by stretching, where the desktop
// has no condensed face of it, draws at fractional widths.
bool CaptionFitting::labelFits(const Control& control) const {
    QWidget* widget = widgetOf_(control);
    if (widget == nullptr) {
        return true;
    }
    const ControlSpec& spec = control.spec();
    if (!spec.autoSize) {
        const QSize needed =
            wrappedSize(widget->font(), pixels(spec.width), QString::fromStdString(spec.caption));
        return needed.width() <= pixels(spec.width) && needed.height() <= pixelsY(spec.height);
    }
    // It grows to its caption, up to its container's edge.
    const int containerWidth = control.container() != nullptr ? control.container()->spec().width
                                                              : form_.layout().clientWidth;
    const QSize needed = widget->sizeHint();
    return needed.width() <= pixels(containerWidth - spec.left) - FrameBorder &&
           !crowdsOthers(control, needed);
}

QRect CaptionFitting::clientRect(const Control& control, QSize size) const {
    const ControlSpec& spec = control.spec();
    QRect rect(pixels(spec.left), pixelsY(spec.top), size.width(), size.height());
    for (const Control* container = control.container(); container != nullptr;
         container = container->container()) {
        rect.translate(pixels(container->spec().left), pixelsY(container->spec().top));
    }
    return rect;
}

// Whether a control grown to this size would cover another one (its own
// frames aside), or come nearer to one on its right than the layout has it.
bool CaptionFitting::crowdsOthers(const Control& grown, QSize size) const {
    const QRect rect = clientRect(grown, size);
    const QRect laidOut =
        clientRect(grown, QSize(pixels(grown.spec().width), pixelsY(grown.spec().height)));
    for (const auto& owned : form_.controls()) {
        const Control& other = *owned;
        bool related = &other == &grown || widgetOf_(other) == nullptr;
        for (const Control* container = grown.container(); container != nullptr && !related;
             container = container->container()) {
            related = container == &other;
        }
        if (related) {
            continue;
        }
        const ControlSpec& spec = other.spec();
        const QRect otherRect = clientRect(other, QSize(pixels(spec.width), pixelsY(spec.height)));
        const int gap = otherRect.left() - laidOut.right() - 1;
        if (rect.intersects(otherRect) ||
            (gap > 0 && sameRow(rect, otherRect) && rect.right() + gap >= otherRect.left())) {
            return true;
        }
    }
    return false;
}

// Controls laid over a run of spaces in an option's caption (the minutes box
// and its spinner in "Every: ... minute(s)") are moved into that gap as this
// font draws it, so that the words on both sides stay visible. A box too
// narrow for its longest text is widened within the gap.
void CaptionFitting::placeOverCaptionGaps() const {
    const auto& controls = form_.controls();
    for (std::size_t index = 0; index < controls.size(); ++index) {
        const Control& under = *controls[index];
        auto* option = under.kind() == ControlKind::OptionButton
                           ? qobject_cast<OptionWidget*>(widgetOf_(under))
                           : nullptr;
        if (option == nullptr) {
            continue;
        }
        const auto [before, gap] = OptionWidget::splitAtGap(withoutMnemonic(under.spec().caption));
        if (gap.isEmpty()) {
            continue;
        }
        const QFontMetrics metrics(option->font());
        const int gapLeft = option->x() + option->textLeft() + metrics.horizontalAdvance(before);
        const int gapRight = gapLeft + metrics.horizontalAdvance(gap);
        std::vector<QWidget*> over;
        for (std::size_t above = 0; above < index; ++above) {
            const Control& control = *controls[above];
            QWidget* widget = widgetOf_(control);
            if (widget != nullptr && control.container() == under.container() &&
                sameRow(widget->geometry(), option->geometry())) {
                over.push_back(widget);
            }
        }
        if (over.empty()) {
            continue;
        }
        std::sort(over.begin(), over.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
        // Widen a text box that cannot show its longest text, as far as the gap allows.
        int span = over.back()->geometry().right() - over.front()->x() + 1;
        for (const auto& owned : controls) {
            auto* box = dynamic_cast<TextBox*>(owned.get());
            QWidget* widget = box != nullptr ? widgetOf_(*box) : nullptr;
            if (widget == nullptr || std::find(over.begin(), over.end(), widget) == over.end() ||
                box->maxLength() <= 0) {
                continue;
            }
            const int wanted = QFontMetrics(widget->font())
                                   .horizontalAdvance(QString(box->maxLength(), QLatin1Char('0'))) +
                               LineEditMargin;
            const int extra = std::min(wanted - widget->width(), gapRight - gapLeft - span);
            if (extra > 0) {
                widget->resize(widget->width() + extra, widget->height());
                for (QWidget* other : over) {
                    if (other->x() > widget->x()) {
                        other->move(other->x() + extra, other->y());
                    }
                }
                span += extra;
            }
        }
        const int shift =
            gapLeft + std::max(0, (gapRight - gapLeft - span) / 2) - over.front()->x();
        for (QWidget* widget : over) {
            widget->move(widget->x() + shift, widget->y());
        }
    }
}

}  // namespace platform::qt
