// Whether a session bus is there to talk to: the activity history, the
// notifications and the one-program channel all ask it first.
#pragma once

namespace platform::qt {

// Checked from the environment, the way libdbus finds the bus, so that asking
// never makes libdbus launch one.
bool sessionBusAvailable();

}  // namespace platform::qt
