// The record's writing thread: one connection of its own, opened at the first game to write.
#include "app/record_writer.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <memory>

#include "app/game_record.h"

namespace tarko {

RecordWriter::RecordWriter(QString path, QObject* context,
                           std::function<void(const QString&)> report)
    : path_(std::move(path)), context_(context), report_(std::move(report)) {
    if (!path_.isEmpty()) {
        // No thread is started for an empty path. Write and the destructor test joinable() for
        // that case, so games are then dropped at once and Flush finds nothing to wait for.
        thread_ = std::thread([this] { Run(); });
    }
}

RecordWriter::~RecordWriter() {
    if (!thread_.joinable()) {
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        // Set under the mutex, so that Run cannot test its wait condition, miss the change and
        // then sleep through the notification.
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void RecordWriter::Write(const FinishedGame& game) {
    if (!thread_.joinable()) {
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back(game);
    }
    wake_.notify_all();
}

void RecordWriter::Flush() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: Run empties it before it writes, and busy_ covers the batch
    // still being written.
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void RecordWriter::Report(const QString& message) {
    if (!report_ || context_.isNull()) {
        return;
    }
    // The callback is copied into the queued call, which therefore does not need this writer to be
    // alive when the context's event loop gets to it.
    QMetaObject::invokeMethod(
        context_.data(), [report = report_, message] { report(message); }, Qt::QueuedConnection);
}

void RecordWriter::Run() {
    std::unique_ptr<GameRecord> record;
    bool openFailed = false;
    bool writeFailed = false;
    std::unique_lock lock(mutex_);
    while (true) {
        // With stopping_ set and games still queued the loop goes round again, so it ends only
        // once the queue is empty.
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) {
            break;  // stopping with nothing left to write
        }
        std::vector<FinishedGame> games(queue_.begin(), queue_.end());
        queue_.clear();
        busy_ = true;
        // The file is opened and written without the mutex, so Write can queue more games
        // meanwhile; they form the next batch.
        lock.unlock();
        if (!record && !openFailed) {
            record = std::make_unique<GameRecord>(path_);
            const GameRecord::Opened opened = record->Open();
            if (!opened.setAside.isEmpty()) {
                Report(QCoreApplication::translate(
                           "RecordWriter",
                           "The record of games could not be read. It has been moved to %1 and a "
                           "new record begun.")
                           .arg(opened.setAside));
            }
            if (!opened.ready) {
                openFailed = true;
                Report(QCoreApplication::translate(
                           "RecordWriter", "Games cannot be recorded in %1: %2. Play goes on.")
                           .arg(path_, opened.error));
            }
        }
        QString error;
        // After a failed opening each batch is dropped. After a failed Add later batches are still
        // tried, and writeFailed only silences further messages.
        if (!openFailed && !record->Add(games, &error) && !writeFailed) {
            writeFailed = true;
            Report(QCoreApplication::translate("RecordWriter",
                                               "A game could not be recorded: %1. Play goes on.")
                       .arg(error));
        }
        lock.lock();
        busy_ = false;
        idle_.notify_all();
    }
    busy_ = false;
    idle_.notify_all();
    lock.unlock();
    record.reset();  // the connection is closed on the thread that opened it
}

}  // namespace tarko
