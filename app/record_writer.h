// Writes finished games into the record on a thread of its own, so that neither the window nor
// the game ever waits for the file (another Tarko may hold it for a moment).
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "game/game_summary.h"

namespace tarko {

class RecordWriter {
public:
    /// Writes into the record at `path` (nothing at all with an empty path). `report` is called
    /// on `context`'s thread, through its event loop, with a message a person should read: the
    /// file was damaged or foreign and has been set aside, or the record cannot be written.
    /// Each kind of message is given once.
    RecordWriter(QString path, QObject* context, std::function<void(const QString&)> report);
    /// Writes what is still queued, then ends the thread.
    ~RecordWriter();
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;

    /// Queues `game` to be written in one transaction; returns at once.
    void Write(const FinishedGame& game);
    /// Waits until everything queued so far has been written or given up (for tests and the end).
    void Flush();

    const QString& path() const { return path_; }

private:
    void Run();
    void Report(const QString& message);

    QString path_;
    QPointer<QObject> context_;
    std::function<void(const QString&)> report_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<FinishedGame> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace tarko
