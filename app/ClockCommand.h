#pragma once

namespace app {

// Adds the `clock` command (`clock advance S`: the device clock moves S whole seconds, back for a
// negative S, as a user setting the device's time) and the dump's `clock` value (the device's
// local date-time text). Safe to call more than once.
void RegisterClockCommand();

}  // namespace app
