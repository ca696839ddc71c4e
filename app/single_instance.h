// One window at a time for each data folder: the first start holds a lock file in the folder and
// listens on a local socket named after it; a later start asks that window to come to the front.
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QString>
#include <functional>
#include <memory>

namespace tarko {

class SingleInstance {
public:
    /// Guards the data folder `folder` (made when missing); nothing is claimed yet.
    explicit SingleInstance(const QString& folder);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    /// True when this process may open its window: it now holds the folder's lock, or the lock
    /// cannot be made there at all (a read-only folder), and it listens for later starts. False
    /// when another live process holds the folder: it has been asked to come to the front.
    bool Claim();
    /// `raise` runs from the event loop each time a later start asks for the window.
    void OnRaise(std::function<void()> raise) { raise_ = std::move(raise); }

    /// The local socket's name for `folder`: a hash of its absolute path, so that two data folders
    /// never share one.
    static QString ServerName(const QString& folder);
    /// The lock file in `folder`.
    static QString LockPath(const QString& folder);

private:
    /// Asks the process listening on the folder's name to raise its window, in up to `tries`
    /// tries; false when none answers.
    bool AskToRaise(int tries) const;
    /// Listens on the folder's name, replacing a socket file left by a process that ended.
    void Listen();

    QString folder_;
    QString name_;
    QLockFile lock_;
    std::unique_ptr<QLocalServer> server_;
    std::function<void()> raise_;
};

}  // namespace tarko
