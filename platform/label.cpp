/*
 * A label's user click fires onClick only when it accepts input.
 */
#include "platform/label.h"

namespace platform {

void Label::userClick() {
    if (!acceptsUserInput()) {
        return;
    }
    dispatch([&] { raise(onClick); });
}

}  // namespace platform
