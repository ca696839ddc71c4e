// The help file's name, and the in-app viewer on a small help file compiled by the test.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "app/help_file.h"
#include "app/help_viewer.h"
#include "app_fixture.h"

namespace tarko {
namespace {

using testing::AppTest;
using testing::WhenModal;

struct PathCase {
    const char* program;
    const char* help;
};

class HelpPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(HelpPath, ReplacesOrAddsTheExtension) {
    EXPECT_EQ(HelpFilePath(QString::fromUtf8(GetParam().program)), GetParam().help);
}

INSTANTIATE_TEST_SUITE_P(Programs, HelpPath,
                         ::testing::Values(PathCase{"/usr/games/tarko", "/usr/games/tarko.chm"},
                                           PathCase{"/opt/tarko-1.2/tarko",
                                                    "/opt/tarko-1.2/tarko.chm"},
                                           PathCase{"/games/Tarko.exe", "/games/Tarko.chm"},
                                           PathCase{"/a.b/tarko.bin.old", "/a.b/tarko.bin.chm"},
                                           PathCase{"tarko", "tarko.chm"}));

// A help file of two pages compiled with chmcmd, whose default topic is in a folder.
class HelpFile : public ::testing::Test {
protected:
    void SetUp() override {
        const QString compiler = QStandardPaths::findExecutable(QStringLiteral("chmcmd"));
        if (compiler.isEmpty()) {
            GTEST_SKIP() << "chmcmd (fp-utils) is not installed";
        }
        const QDir dir(dir_.path());
        dir.mkpath(QStringLiteral("pages"));
        Write("test.hhp",
              "[OPTIONS]\nCompiled file=test.chm\nDefault topic=pages/intro.htm\nTitle=Test\n"
              "[FILES]\npages/intro.htm\npages/rules.htm\n");
        Write("pages/intro.htm",
              "<html><head><title>Welcome</title></head><body><p>Marble race help</p>"
              "<a href=\"rules.htm\">Rules</a></body></html>");
        Write("pages/rules.htm", "<html><body><p>Roll a six to start.</p></body></html>");
        QProcess chmcmd;
        chmcmd.setWorkingDirectory(dir_.path());
        chmcmd.start(compiler, {QStringLiteral("test.hhp")});
        ASSERT_TRUE(chmcmd.waitForFinished());
        ASSERT_EQ(chmcmd.exitCode(), 0);
        path_ = dir.filePath(QStringLiteral("test.chm"));
    }
    void Write(const char* name, const char* text) {
        QFile file(QDir(dir_.path()).filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir dir_;
    QString path_;
};

TEST_F(HelpFile, NamesItsDefaultTopic) {
    ChmFile file;
    ASSERT_TRUE(file.Open(path_));
    EXPECT_EQ(file.DefaultTopic(), "/pages/intro.htm");
    EXPECT_TRUE(file.Read(QStringLiteral("/pages/rules.htm")).has_value());
    EXPECT_FALSE(file.Read(QStringLiteral("/pages/missing.htm")).has_value());
}

TEST_F(HelpFile, ViewerOpensAtTheDefaultTopicAndFollowsLinks) {
    HelpViewer viewer;
    ASSERT_TRUE(viewer.ShowFile(path_));
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_TRUE(viewer.browser().toPlainText().contains("Marble race help"));
    EXPECT_EQ(viewer.windowTitle(), "Welcome");
    viewer.browser().setSource(viewer.browser().source().resolved(QUrl("rules.htm")));
    EXPECT_TRUE(viewer.browser().toPlainText().contains("Roll a six to start."));
}

TEST(HelpViewerFailure, RefusesAFileThatIsNoHelpFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("broken.chm"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("ITSF but not really a compiled help file");
    file.close();
    HelpViewer viewer;
    EXPECT_FALSE(viewer.ShowFile(path));
    EXPECT_FALSE(viewer.ShowFile(dir.filePath(QStringLiteral("absent.chm"))));
    EXPECT_FALSE(viewer.isVisible());
}

class HelpCommand : public AppTest {};

TEST_F(HelpCommand, MissingFileSaysHelpFailedToLaunch) {
    const QString help = HelpFilePath(QCoreApplication::applicationFilePath());
    ASSERT_FALSE(QFile::exists(help))
        << "the test program has a help file beside it: " << help.toStdString();
    QString text;
    QString caption;
    Open();
    const auto pending = WhenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        text = box->text();
        caption = box->windowTitle();
        box->close();
    });
    window().Command(kHelpContentsCommand);
    EXPECT_EQ(text, "Failed to launch help.");
    EXPECT_EQ(caption, "tarko");
}

}  // namespace
}  // namespace tarko
