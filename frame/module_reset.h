// The whole module back to what a freshly loaded module holds, as if the host had unloaded and
// loaded it again: test fixtures call it before every case, and the desk host when it loads the
// module linked into its program.
#pragma once

namespace vyr {

// Releases what the module holds (debug log, SimConnect client, keyboard hook and device, FSUIPC
// link), then every subsystem resets the globals it owns, the platform layers last.
void reset_module_state();

}  // namespace vyr
