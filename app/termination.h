// The end of the session (SIGTERM, SIGHUP) ends the program as Exit does, through the event loop,
// so that the game in progress is saved on the way out.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace tarko {

class TerminationSignals final : public QObject {
public:
    /// Turns SIGTERM and SIGHUP into QCoreApplication::exit(0) from the event loop; one object
    /// per process, living as long as the loop runs.
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace tarko
