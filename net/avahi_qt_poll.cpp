// Avahi's main-loop interface on the Qt event loop.
#include "net/avahi_qt_poll.h"

#include <avahi-common/timeval.h>

#include <QSocketNotifier>
#include <QTimer>
#include <memory>

// Avahi declares these two types and leaves their contents to the provider of the loop.
struct AvahiWatch {
    int fd = -1;
    AvahiWatchCallback callback = nullptr;
    void* userdata = nullptr;
    AvahiWatchEvent happened = static_cast<AvahiWatchEvent>(0);
    std::unique_ptr<QSocketNotifier> readable;
    std::unique_ptr<QSocketNotifier> writable;
};

struct AvahiTimeout {
    AvahiTimeoutCallback callback = nullptr;
    void* userdata = nullptr;
    QTimer timer;
};

namespace tarko::net {

namespace {

void WatchUpdate(AvahiWatch* watch, AvahiWatchEvent event) {
    // A closed or failed socket reads as readable, which reaches avahi as input; it then finds
    // the error itself when it reads.
    watch->readable->setEnabled((event & (AVAHI_WATCH_IN | AVAHI_WATCH_ERR | AVAHI_WATCH_HUP)) !=
                                0);
    watch->writable->setEnabled((event & AVAHI_WATCH_OUT) != 0);
}

/// Hands one event of `watch` to avahi. The callback may free the watch: nothing of it is touched
/// afterwards (Qt allows a notifier to be deleted while it signals).
void Dispatch(AvahiWatch* watch, AvahiWatchEvent event) {
    watch->happened = event;
    watch->callback(watch, watch->fd, event, watch->userdata);
}

AvahiWatch* WatchNew(const AvahiPoll*, int fd, AvahiWatchEvent event, AvahiWatchCallback callback,
                     void* userdata) {
    auto* watch = new AvahiWatch;
    watch->fd = fd;
    watch->callback = callback;
    watch->userdata = userdata;
    watch->readable = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    watch->writable = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Write);
    QObject::connect(watch->readable.get(), &QSocketNotifier::activated,
                     [watch] { Dispatch(watch, AVAHI_WATCH_IN); });
    QObject::connect(watch->writable.get(), &QSocketNotifier::activated,
                     [watch] { Dispatch(watch, AVAHI_WATCH_OUT); });
    WatchUpdate(watch, event);
    return watch;
}

AvahiWatchEvent WatchGetEvents(AvahiWatch* watch) {
    return watch->happened;
}

void WatchFree(AvahiWatch* watch) {
    delete watch;
}

void TimeoutUpdate(AvahiTimeout* timeout, const struct timeval* when) {
    if (when == nullptr) {
        timeout->timer.stop();
        return;
    }
    // avahi_age is how long ago `when` was, in microseconds: negative for a time to come.
    const AvahiUsec age = avahi_age(when);
    const AvahiUsec waitMs = age >= 0 ? 0 : (-age + 999) / 1000;
    timeout->timer.start(static_cast<int>(std::min<AvahiUsec>(waitMs, 24LL * 3600 * 1000)));
}

AvahiTimeout* TimeoutNew(const AvahiPoll*, const struct timeval* when,
                         AvahiTimeoutCallback callback, void* userdata) {
    auto* timeout = new AvahiTimeout;
    timeout->callback = callback;
    timeout->userdata = userdata;
    timeout->timer.setSingleShot(true);
    // The callback may free the timeout, and with it the timer that signals: nothing is touched
    // afterwards.
    QObject::connect(&timeout->timer, &QTimer::timeout,
                     [timeout] { timeout->callback(timeout, timeout->userdata); });
    TimeoutUpdate(timeout, when);
    return timeout;
}

void TimeoutFree(AvahiTimeout* timeout) {
    delete timeout;
}

}  // namespace

AvahiQtPoll::AvahiQtPoll() {
    api_.userdata = this;
    api_.watch_new = WatchNew;
    api_.watch_update = WatchUpdate;
    api_.watch_get_events = WatchGetEvents;
    api_.watch_free = WatchFree;
    api_.timeout_new = TimeoutNew;
    api_.timeout_update = TimeoutUpdate;
    api_.timeout_free = TimeoutFree;
}

}  // namespace tarko::net
