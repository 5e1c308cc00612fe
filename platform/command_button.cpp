/*
 * A user's click raises onClick through the form's dispatch, but only when input is accepted.
 */
#include "platform/command_button.h"

namespace platform {

void CommandButton::userClick() {
    if (!acceptsUserInput()) {
        return;
    }
    dispatch([&] { raise(onClick); });
}

}  // namespace platform
