// What a screen reader is told of the forms' widgets: the roles Qt cannot
// guess from the widgets these forms use, and the names, descriptions and
// label relations the layouts give.
#pragma once

#include <functional>

class QWidget;

namespace platform {
class Control;
class Form;
}  // namespace platform

namespace platform::qt {

// Gives option buttons, links, the spinner, headed frames and the forms'
// windows their roles and actions. Once per program is enough; more is harmless.
void installAccessibleInterfaces();

// Names the form's built controls as its layout says.
void nameAccessibleControls(const Form& form,
                            const std::function<QWidget*(const Control&)>& widgetOf);

}  // namespace platform::qt
