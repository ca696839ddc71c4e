// One window for each data folder: a second claim of the same folder raises the first and is
// refused, another folder is claimed freely, a lock left by a process that is gone is taken over,
// one whose holder never answers stops no start, and --version answers without taking the lock.
#include "app/single_instance.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

namespace tarko::testing {
namespace {

QString Folder(const QTemporaryDir& dir, const char* name) {
    return dir.filePath(QString::fromLatin1(name));
}

TEST(SingleInstanceTest, ASecondClaimOfTheFolderRaisesTheFirstAndIsRefused) {
    QTemporaryDir dir;
    SingleInstance first(Folder(dir, "home/Vellicor/tarko"));
    ASSERT_TRUE(first.Claim());
    int raised = 0;
    first.OnRaise([&raised] { ++raised; });
    EXPECT_TRUE(QFile::exists(SingleInstance::LockPath(Folder(dir, "home/Vellicor/tarko"))));

    {
        SingleInstance second(Folder(dir, "home/Vellicor/tarko"));
        EXPECT_FALSE(second.Claim());
    }
    EXPECT_TRUE(QTest::qWaitFor([&raised] { return raised == 1; }));

    // Another data folder is another window's.
    SingleInstance other(Folder(dir, "other/Vellicor/tarko"));
    EXPECT_NE(SingleInstance::ServerName(Folder(dir, "other/Vellicor/tarko")),
              SingleInstance::ServerName(Folder(dir, "home/Vellicor/tarko")));
    EXPECT_TRUE(other.Claim());
    QCoreApplication::processEvents();
    EXPECT_EQ(raised, 1);
}

TEST(SingleInstanceTest, TheFolderIsFreeAgainOnceTheFirstHasEnded) {
    QTemporaryDir dir;
    const QString folder = Folder(dir, "Vellicor/tarko");
    {
        SingleInstance first(folder);
        ASSERT_TRUE(first.Claim());
    }
    EXPECT_FALSE(QFile::exists(SingleInstance::LockPath(folder)));
    SingleInstance next(folder);
    EXPECT_TRUE(next.Claim());
}

// A lock file written by a process that no longer exists.
TEST(SingleInstanceTest, ALockLeftByAProcessThatIsGoneIsTakenOver) {
    QTemporaryDir dir;
    const QString folder = Folder(dir, "Vellicor/tarko");
    QProcess gone;
    gone.start(QStringLiteral("true"), {});
    ASSERT_TRUE(gone.waitForStarted());
    const qint64 pid = gone.processId();
    ASSERT_TRUE(gone.waitForFinished());
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile lock(SingleInstance::LockPath(folder));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(pid) + "\ntarko\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();

    SingleInstance next(folder);
    EXPECT_TRUE(next.Claim());
    // It holds the lock now: a further claim is refused.
    SingleInstance another(folder);
    EXPECT_FALSE(another.Claim());
}

// A live process holds the lock but nothing listens on the folder's socket: the start goes on, and
// it is the window that a later start raises.
TEST(SingleInstanceTest, ALockWhoseHolderNeverAnswersStopsNoStart) {
    QTemporaryDir dir;
    const QString folder = Folder(dir, "Vellicor/tarko");
    ASSERT_TRUE(QDir().mkpath(folder));
    QLockFile silent(SingleInstance::LockPath(folder));
    ASSERT_TRUE(silent.tryLock(0));

    SingleInstance next(folder);
    EXPECT_TRUE(next.Claim());
    SingleInstance another(folder);
    EXPECT_FALSE(another.Claim());
}

// No lock can be made where the data folder cannot be made (root ignores permissions: the folder
// lies below a regular file): the first start goes on, and a second one still raises it.
TEST(SingleInstanceTest, AFolderWithoutALockStillHasOneWindow) {
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString folder = dir.filePath(QStringLiteral("file/Vellicor/tarko"));
    SingleInstance first(folder);
    ASSERT_TRUE(first.Claim());
    int raised = 0;
    first.OnRaise([&raised] { ++raised; });
    SingleInstance second(folder);
    EXPECT_FALSE(second.Claim());
    EXPECT_TRUE(QTest::qWaitFor([&raised] { return raised == 1; }));
}

TEST(SingleInstanceTest, VersionAndHelpAnswerWithoutTheLock) {
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("Vellicor/tarko"));
    SingleInstance running(folder);
    ASSERT_TRUE(running.Claim());
    int raised = 0;
    running.OnRaise([&raised] { ++raised; });
    for (const char* option : {"--version", "--help"}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(TARKO_PROGRAM), {QString::fromLatin1(option)});
        ASSERT_TRUE(program.waitForFinished());
        EXPECT_EQ(program.exitCode(), 0) << option;
        EXPECT_TRUE(
            program.readAllStandardOutput().contains(option[2] == 'v' ? "tarko 2.0\n" : "Usage:"))
            << option;
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(raised, 0);
}

}  // namespace
}  // namespace tarko::testing
