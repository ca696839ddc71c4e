// The application: names the settings store, builds the main window, shows it and runs the loop.
#pragma once

namespace tarko {

class CTarkoApp {
public:
    /// Runs the program; returns its exit status (non-zero when no window can be opened).
    int Run(int argc, char** argv);
};

}  // namespace tarko
