// tarko-sim at a table across machines: --host or --join play the games over the network.
#pragma once

namespace tarko::sim {

/// Whether the command line asks for a table (--host or --join).
bool WantsTable(int argc, char** argv);

/// Hosts or joins a table, plays its games with computer seats and prints the summary line;
/// returns the exit status.
int PlayAtTable(int argc, char** argv);

}  // namespace tarko::sim
