// Fits a form's captions to the desktop's fonts. The layouts place every
// control in twips for one font; the desktop's may be larger or wider, so
// once the widgets are built and placed:
// - the window takes the desktop's font, made smaller (down to 6 points)
//   until each button, option, label and frame caption shows whole in its box;
// - labels with a font of their own (the links) share one, made smaller and
//   then narrower until each shows whole without crowding its neighbours;
// - controls laid over a run of spaces in an option's caption are moved into
//   that gap as the font draws it, a text box widened there to its longest text.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <functional>

#include "platform/binding.h"

class QWidget;

namespace platform {
class Control;
class Form;
}  // namespace platform

namespace platform::qt {

class CaptionFitting {
  public:
    // The widget that shows a control, or null (a timer, or not built).
    using WidgetOf = std::function<QWidget*(const Control&)>;

    CaptionFitting(const Form& form, ScreenMetrics screen, WidgetOf widgetOf);

    // Sets the fonts of the window and of the labels that have their own.
    void fitFonts(QWidget& window) const;
    // Once the controls are placed at their layout's positions.
    void placeOverCaptionGaps() const;

  private:
    [[nodiscard]] bool captionsFit(const QFont& formFont) const;
    void fitOwnFonts(const QFont& formFont) const;
    // At the font its widget has now.
    [[nodiscard]] bool labelFits(const Control& control) const;
    // A control's rectangle in the client area, in pixels, at a given size.
    [[nodiscard]] QRect clientRect(const Control& control, QSize size) const;
    [[nodiscard]] bool crowdsOthers(const Control& grown, QSize size) const;
    [[nodiscard]] int pixels(int twips) const;
    [[nodiscard]] int pixelsY(int twips) const;

    const Form& form_;
    ScreenMetrics screen_;
    WidgetOf widgetOf_;
};

}  // namespace platform::qt
