// Avahi's main-loop interface served by the Qt event loop of the thread that makes it: avahi's
// watches become socket notifiers and its timeouts single-shot timers, so every avahi callback
// runs on that thread, between the other events of the program.
#pragma once

#include <avahi-common/watch.h>

namespace tarko::net {

class AvahiQtPoll {
public:
    AvahiQtPoll();
    AvahiQtPoll(const AvahiQtPoll&) = delete;
    AvahiQtPoll& operator=(const AvahiQtPoll&) = delete;

    /// The interface to give avahi_client_new; it must outlive every client made with it.
    const AvahiPoll* api() const { return &api_; }

private:
    AvahiPoll api_{};
};

}  // namespace tarko::net
