// The data folder's lock and the local socket through which a later start raises the window.
#include "app/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>

namespace tarko {
namespace {

// How long a later start waits for the running window to answer, how often it tries and how long
// it pauses between tries: the first start takes the lock a moment before it listens.
constexpr int kAnswerMs = 500;
constexpr int kTries = 8;
constexpr unsigned long kPauseMs = 250;

}  // namespace

SingleInstance::SingleInstance(const QString& folder)
    : folder_(folder), name_(ServerName(folder)), lock_(LockPath(folder)) {
    // No age limit: a window may stay open for days. A lock is stale when the process that wrote
    // it is gone (Qt checks its process id and name, as removeStaleLockFile would) or when nobody
    // answers on the folder's socket after kTries tries (Claim then removes it).
    lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::ServerName(const QString& folder) {
    const QByteArray path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath()).toUtf8();
    const QByteArray hash = QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex();
    return QStringLiteral("tarko-") + QString::fromLatin1(hash.left(24));
}

QString SingleInstance::LockPath(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("tarko.lock"));
}

bool SingleInstance::Claim() {
    QDir().mkpath(folder_);
    if (lock_.tryLock(0)) {
        Listen();
        return true;
    }
    if (lock_.error() != QLockFile::LockFailedError) {
        // No lock can be made here (a read-only folder): a window that listens is still raised,
        // and with no lock to race for, one try tells.
        if (AskToRaise(1)) {
            return false;
        }
        Listen();
        return true;
    }
    if (AskToRaise(kTries)) {
        return false;
    }
    // A live process holds the lock but never answers: it is not a window of this folder. Its
    // lock goes unless that process still holds it open; either way this start goes on.
    lock_.removeStaleLockFile();
    lock_.tryLock(0);
    Listen();
    return true;
}

bool SingleInstance::AskToRaise(int tries) const {
    for (int attempt = 0; attempt < tries; ++attempt) {
        QLocalSocket socket;
        socket.connectToServer(name_);
        if (socket.waitForConnected(kAnswerMs)) {
            socket.write("raise\n");
            socket.waitForBytesWritten(kAnswerMs);
            socket.disconnectFromServer();
            return true;
        }
        if (socket.error() != QLocalSocket::ServerNotFoundError &&
            socket.error() != QLocalSocket::ConnectionRefusedError) {
            return false;
        }
        if (attempt + 1 < tries) {
            QThread::msleep(kPauseMs);
        }
    }
    return false;
}

void SingleInstance::Listen() {
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(name_)) {
        QLocalServer::removeServer(name_);
        server_->listen(name_);
    }
    QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            socket->disconnectFromServer();
            if (raise_) {
                raise_();
            }
        }
    });
}

}  // namespace tarko
