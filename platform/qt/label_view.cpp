#include "platform/qt/label_view.h"

#include <algorithm>

#include "platform/qt/program_icon.h"

namespace platform::qt {

LabelView::LabelView(Label& label, QWidget* parent, QObject* context)
    : label_(label), widget_(new ClickLabel(parent)) {
    const ControlSpec& spec = label.spec();
    // A link before its text: setting the text makes Qt answer screen
    // readers, with the interface the label is then found to need.
    widget_->setLink(spec.accessible.link);
    widget_->setText(QString::fromStdString(label.caption()));
    widget_->setTextFormat(Qt::PlainText);
    widget_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    widget_->setWordWrap(!spec.autoSize);
    widget_->setEnabled(label.enabled());
    if (spec.foreColor) {
        QPalette palette = widget_->palette();
        palette.setColor(QPalette::WindowText,
                         QColor(spec.foreColor->red, spec.foreColor->green, spec.foreColor->blue));
        widget_->setPalette(palette);
    }
    if (spec.mousePointer) {
        widget_->setCursor(cursorResource(*spec.mousePointer));
    }
    if (!spec.toolTip.empty()) {
        widget_->setToolTip(QString::fromStdString(spec.toolTip));
    }
    QObject::connect(widget_, &ClickLabel::clicked, context, [this] { label_.userClick(); });
}

QFont LabelView::fontFor(const ControlSpec& spec, const QFont& formFont) {
    QFont font = formFont;
    if (spec.font) {
        // The named face may not exist here; its size never exceeds the
        // form's, so a form made smaller to fit keeps its links inside too.
        font.setFamilies({QString::fromStdString(spec.font->name), formFont.family()});
        font.setPointSizeF(std::min(spec.font->points, formFont.pointSizeF()));
        font.setWeight(spec.font->weight >= 600 ? QFont::Bold : QFont::Normal);
        font.setUnderline(spec.font->underline);
    }
    return font;
}

void LabelView::fitToCaption() {
    if (label_.spec().autoSize) {
        widget_->resize(widget_->sizeHint());
    }
}

void LabelView::show(Aspect aspect) {
    if (aspect == Aspect::Enabled) {
        widget_->setEnabled(label_.enabled());
    }
}

}  // namespace platform::qt
