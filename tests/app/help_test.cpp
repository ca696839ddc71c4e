// The help file's name, its contents, and the in-app viewer on a small help file compiled by the
// test and on the game's own help file.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "app/help_contents.h"
#include "app/help_file.h"
#include "app/help_geometry.h"
#include "app/help_viewer.h"
#include "app_fixture.h"

namespace tarko {
namespace {

using testing::AppTest;
using testing::WhenModal;

// Checks the help from its text functions up to its window. HelpFilePath and ParseContents are
// plain functions, run over tables of cases. For the viewer, the HelpFile fixture compiles a fresh
// two-page file before each test, and its tests move a HelpViewer by contents line, button, key or
// source change, then compare the page text with the selected contents line, since the two must
// stay in step. The last tests do without the compiler: they open the file named by
// TARKO_HELP_FILE, offer the viewer unreadable files, and run the main window's help command with
// no help file beside the program.
struct PathCase {
    const char* program;
    const char* help;
};

class HelpPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(HelpPath, ReplacesOrAddsTheExtension) {
    EXPECT_EQ(HelpFilePath(QString::fromUtf8(GetParam().program)), GetParam().help);
}

// Only the last extension of the file name is replaced: tarko.bin.old loses .old and becomes
// tarko.bin.chm. A dot in a folder name does not count, so /opt/tarko-1.2/tarko has no extension
// and gets .chm added at its end.
INSTANTIATE_TEST_SUITE_P(Programs, HelpPath,
                         ::testing::Values(PathCase{"/usr/games/tarko", "/usr/games/tarko.chm"},
                                           PathCase{"/opt/tarko-1.2/tarko",
                                                    "/opt/tarko-1.2/tarko.chm"},
                                           PathCase{"/games/Tarko.exe", "/games/Tarko.chm"},
                                           PathCase{"/a.b/tarko.bin.old", "/a.b/tarko.bin.chm"},
                                           PathCase{"tarko", "tarko.chm"}));

struct ContentsCase {
    const char* what;
    const char* sitemap;
    // Name, page and depth of each expected entry; the outermost list has depth 0.
    std::vector<ContentsEntry> entries;
};

class Contents : public ::testing::TestWithParam<ContentsCase> {};

// Compares whole vectors, so a missing, extra or reordered entry fails just as a wrong field does.
TEST_P(Contents, ListsTheSitemapEntriesInOrder) {
    EXPECT_EQ(ParseContents(GetParam().sitemap), GetParam().entries);
}

// The markup varies in letter case and leaves LI open, and both must parse. An inner list raises
// the depth by one and its end lowers it again: Play 0, Moves 1, Keys 0. An entry without a Local
// parameter is kept with an empty page, &amp; in a name is decoded, and empty input gives an empty
// list.
INSTANTIATE_TEST_SUITE_P(
    Sitemaps, Contents,
    ::testing::Values(
        ContentsCase{"site properties are no entry",
                     R"(<OBJECT type="text/site properties"><param name="Window Styles"
                        value="0x800025"></OBJECT><UL><LI><OBJECT type="text/sitemap">
                        <param name="Name" value="Rules"><param name="Local" value="rules.html">
                        </OBJECT></UL>)",
                     {{"Rules", "rules.html", 0}}},
        ContentsCase{"nested lists give depths",
                     R"(<ul><li><object type="text/sitemap"><param name="Name" value="Play">
                        <param name="Local" value="a.htm"></object>
                        <ul><li><object type="text/sitemap"><param name="Name" value="Moves">
                        <param name="Local" value="b.htm#moves"></object></ul>
                        <li><object type="text/sitemap"><param name="Name" value="Keys">
                        <param name="Local" value="c.htm"></object></ul>)",
                     {{"Play", "a.htm", 0}, {"Moves", "b.htm#moves", 1}, {"Keys", "c.htm", 0}}},
        ContentsCase{"a heading without a page, escaped names",
                     R"(<UL><LI><OBJECT type="text/sitemap"><param name="Name"
                        value="Rules &amp; tips"></OBJECT></UL>)",
                     {{"Rules & tips", "", 0}}},
        ContentsCase{"no sitemap", "", {}}),
    [](const ::testing::TestParamInfo<ContentsCase>& info) {
        // Test names may hold only letters, digits and underscores, so "no sitemap" becomes
        // no_sitemap. Two descriptions that differ only in punctuation would give the same name,
        // which googletest rejects.
        std::string name = info.param.what;
        for (char& c : name) {
            // The cast matters because isalnum is undefined for negative values, which a plain
            // char can hold.
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                c = '_';
            }
        }
        return name;
    });

// A help file of two pages compiled with chmcmd, whose default topic is in a folder, with a
// contents file.
class HelpFile : public ::testing::Test {
protected:
    // A skip or a failed ASSERT here, including one inside Write, keeps the test body from
    // running, so the bodies can rely on path_ naming a compiled file.
    void SetUp() override {
        const QString compiler = QStandardPaths::findExecutable(QStringLiteral("chmcmd"));
        if (compiler.isEmpty()) {
            GTEST_SKIP() << "chmcmd (fp-utils) is not installed";
        }
        const QDir dir(dir_.path());
        // Opening a file for writing does not create its folder, so this comes before the pages
        // are written.
        dir.mkpath(QStringLiteral("pages"));
        Write("test.hhp",
              "[OPTIONS]\nCompiled file=test.chm\nContents file=toc.hhc\n"
              "Default topic=pages/intro.htm\nTitle=Test\n"
              "[FILES]\npages/intro.htm\npages/rules.htm\n");
        Write("toc.hhc",
              "<UL><LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Welcome\">"
              "<param name=\"Local\" value=\"pages/intro.htm\"></OBJECT>"
              "<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"The rules\">"
              "<param name=\"Local\" value=\"pages/rules.htm\"></OBJECT></UL>");
        // The picture file is not written; the screen reader test needs only its alt text. The
        // page's title, Welcome, is what the tests expect as the name of the window and of the
        // page.
        Write("pages/intro.htm",
              "<html><head><title>Welcome</title></head><body><p>Marble race help</p>"
              "<p><img src=\"board.png\" alt=\"The board at start\"></p>"
              "<a href=\"rules.htm\">Rules</a></body></html>");
        // Having no title, this page is the one whose accessible name falls back to "Help page".
        Write("pages/rules.htm", "<html><body><p>Roll a six to start.</p></body></html>");
        QProcess chmcmd;
        // The project file names its contents file, pages and output by relative paths, so the
        // compiler has to run in this folder.
        chmcmd.setWorkingDirectory(dir_.path());
        chmcmd.start(compiler, {QStringLiteral("test.hhp")});
        // False if the compiler could not start or did not end within the default timeout.
        ASSERT_TRUE(chmcmd.waitForFinished());
        ASSERT_EQ(chmcmd.exitCode(), 0);
        path_ = dir.filePath(QStringLiteral("test.chm"));
    }
    // The file is closed as the function returns, so its text is on disk before the compiler
    // starts. A failed ASSERT leaves only this function, not SetUp.
    void Write(const char* name, const char* text) {
        QFile file(QDir(dir_.path()).filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // Removed with its contents when the fixture is destroyed, after the viewers local to the test
    // bodies are gone.
    QTemporaryDir dir_;
    QString path_;
};

TEST_F(HelpFile, NamesItsDefaultTopic) {
    ChmFile file;
    ASSERT_TRUE(file.Open(path_));
    // The project file says pages/intro.htm; the topic comes back with a leading slash, the same
    // form that Read is given below.
    EXPECT_EQ(file.DefaultTopic(), "/pages/intro.htm");
    EXPECT_TRUE(file.Read(QStringLiteral("/pages/rules.htm")).has_value());
    EXPECT_FALSE(file.Read(QStringLiteral("/pages/missing.htm")).has_value());
}

TEST_F(HelpFile, ViewerOpensAtTheDefaultTopicAndFollowsLinks) {
    HelpViewer viewer;
    ASSERT_TRUE(viewer.ShowFile(path_));
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_TRUE(viewer.browser().toPlainText().contains("Marble race help"));
    // The window is named after the topic shown, not after the project's own title, Test.
    EXPECT_EQ(viewer.windowTitle(), "Welcome");
    // Stands for following the link: rules.htm is resolved against the current page, which gives
    // its neighbour in the pages folder.
    viewer.browser().setSource(viewer.browser().source().resolved(QUrl("rules.htm")));
    EXPECT_TRUE(viewer.browser().toPlainText().contains("Roll a six to start."));
}

// As when the player picks another language: the window turns to the other file where it stands,
// shown or not, and says so when the other file cannot be read.
TEST_F(HelpFile, SwitchingFilesRefillsTheWindowWithoutShowingIt) {
    HelpViewer viewer;
    // Switching works before anything has been shown: the contents are filled while the window
    // stays hidden.
    ASSERT_TRUE(viewer.SwitchFile(QStringLiteral(TARKO_HELP_FILE)));
    EXPECT_FALSE(viewer.isVisible());
    EXPECT_GE(viewer.contents().topLevelItemCount(), 6);

    ASSERT_TRUE(viewer.ShowFile(QStringLiteral(TARKO_HELP_FILE)));
    ASSERT_TRUE(viewer.SwitchFile(path_));
    EXPECT_TRUE(viewer.isVisible());
    // Exactly two lines, down from at least six, shows that the old contents are replaced and not
    // added to.
    ASSERT_EQ(viewer.contents().topLevelItemCount(), 2);
    EXPECT_EQ(viewer.contents().topLevelItem(0)->text(0), "Welcome");
    EXPECT_TRUE(viewer.browser().toPlainText().contains("Marble race help"));

    EXPECT_FALSE(viewer.SwitchFile(QDir(dir_.path()).filePath(QStringLiteral("absent.chm"))));
}

// The text of the contents line selected, or nothing.
QString Selected(HelpViewer& viewer) {
    // A tree can have a current item that is not selected, so both are checked.
    const QTreeWidgetItem* item = viewer.contents().currentItem();
    return item != nullptr && item->isSelected() ? item->text(0) : QString();
}

// Clicks the viewport because visualItemRect gives viewport coordinates. Without
// Qt::MatchRecursive only top-level lines are searched, and the name must be unique among them. A
// failed ASSERT ends this helper but not the calling test.
void ClickLine(HelpViewer& viewer, const QString& name) {
    const QList<QTreeWidgetItem*> found = viewer.contents().findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    const QRect line = viewer.contents().visualItemRect(found.front());
    QTest::mouseClick(viewer.contents().viewport(), Qt::LeftButton, {}, line.center());
}

TEST_F(HelpFile, ContentsListNavigatesAndFollowsThePageShown) {
    HelpViewer viewer;
    ASSERT_TRUE(viewer.ShowFile(path_));
    ASSERT_EQ(viewer.contents().topLevelItemCount(), 2);
    EXPECT_EQ(viewer.contents().topLevelItem(0)->text(0), "Welcome");
    EXPECT_EQ(viewer.contents().topLevelItem(1)->text(0), "The rules");
    // Opening the file already selects the default topic's line, before any click.
    EXPECT_EQ(Selected(viewer), "Welcome");

    ClickLine(viewer, QStringLiteral("The rules"));
    EXPECT_TRUE(viewer.browser().toPlainText().contains("Roll a six to start."));
    EXPECT_EQ(Selected(viewer), "The rules");

    // A link followed inside the page moves the selection too.
    viewer.browser().setSource(viewer.browser().source().resolved(QUrl("intro.htm")));
    EXPECT_EQ(Selected(viewer), "Welcome");
}

TEST_F(HelpFile, BackAndForwardRetraceThePagesSeen) {
    HelpViewer viewer;
    ASSERT_TRUE(viewer.ShowFile(path_));
    // Only the default topic has been seen, so there is nowhere to go in either direction.
    EXPECT_FALSE(viewer.backButton().isEnabled());
    EXPECT_FALSE(viewer.forwardButton().isEnabled());

    ClickLine(viewer, QStringLiteral("The rules"));
    EXPECT_TRUE(viewer.backButton().isEnabled());
    EXPECT_FALSE(viewer.forwardButton().isEnabled());

    QTest::mouseClick(&viewer.backButton(), Qt::LeftButton);
    EXPECT_TRUE(viewer.browser().toPlainText().contains("Marble race help"));
    EXPECT_EQ(Selected(viewer), "Welcome");
    EXPECT_FALSE(viewer.backButton().isEnabled());
    // Going back keeps the page just left as the next one forward.
    EXPECT_TRUE(viewer.forwardButton().isEnabled());

    QTest::mouseClick(&viewer.forwardButton(), Qt::LeftButton);
    EXPECT_TRUE(viewer.browser().toPlainText().contains("Roll a six to start."));
    EXPECT_EQ(Selected(viewer), "The rules");
    EXPECT_TRUE(viewer.backButton().isEnabled());
    EXPECT_FALSE(viewer.forwardButton().isEnabled());

    // The keys do the same.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&viewer));
    // Sent to the contents list, where plain arrows move between lines; with Alt they must go
    // through the history instead.
    QTest::keyClick(&viewer.contents(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(Selected(viewer), "Welcome");
    QTest::keyClick(&viewer.contents(), Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(Selected(viewer), "The rules");
}

TEST_F(HelpFile, TheContentsShowThePageTheArrowKeysMoveTo) {
    HelpViewer viewer;
    ASSERT_TRUE(viewer.ShowFile(path_));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&viewer));
    viewer.contents().setFocus();
    QTest::keyClick(&viewer.contents(), Qt::Key_Down);
    EXPECT_EQ(Selected(viewer), "The rules");
    EXPECT_TRUE(viewer.browser().toPlainText().contains("Roll a six to start."));
    QTest::keyClick(&viewer.contents(), Qt::Key_Up);
    EXPECT_EQ(Selected(viewer), "Welcome");
    EXPECT_TRUE(viewer.browser().toPlainText().contains("Marble race help"));
    // Each page seen is one step of the history: Back retraces them.
    QTest::mouseClick(&viewer.backButton(), Qt::LeftButton);
    // The history is Welcome, The rules, Welcome, so the first Back gives The rules and the second
    // the opening page, where Back is disabled.
    EXPECT_EQ(Selected(viewer), "The rules");
    QTest::mouseClick(&viewer.backButton(), Qt::LeftButton);
    EXPECT_EQ(Selected(viewer), "Welcome");
    EXPECT_FALSE(viewer.backButton().isEnabled());
}

TEST_F(HelpFile, AScreenReaderReadsThePageAsADocument) {
    HelpViewer viewer;
    ASSERT_TRUE(viewer.ShowFile(path_));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&viewer);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Welcome");
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(&viewer.browser());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->role(), QAccessible::Document);
    EXPECT_EQ(page->text(QAccessible::Name), "Welcome");
    ASSERT_NE(page->textInterface(), nullptr);
    const QString text = page->textInterface()->text(0, -1);
    // The picture is read as a line of its own, made from its alt text.
    EXPECT_TRUE(text.contains("Marble race help\npicture: The board at start\n"))
        << text.toStdString();
    // The count must include the words put in for the picture, or a reader stepping by offsets
    // would stop short of the end.
    EXPECT_EQ(page->textInterface()->characterCount(), text.size());
    QAccessibleInterface* pane = page->parent();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->role(), QAccessible::Pane);
    EXPECT_EQ(pane->text(QAccessible::Name), "Page");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&viewer.contents())->text(QAccessible::Name),
              "Contents");
    // The next page is read by its own name; one without a title as a help page.
    ClickLine(viewer, QStringLiteral("The rules"));
    // The interface obtained for the first page is still in use, so it must report whatever the
    // browser shows now.
    EXPECT_EQ(page->text(QAccessible::Name), "Help page");
    EXPECT_EQ(page->textInterface()->text(0, -1), "Roll a six to start.");
}

// The game's own help file, as F1 shows it: every page of its contents fits the window's width.
TEST(GameHelpFile, EveryPageFitsTheWindowWithoutSidewaysScrolling) {
    HelpViewer viewer;
    ASSERT_TRUE(viewer.ShowFile(QStringLiteral(TARKO_HELP_FILE)));
    EXPECT_EQ(viewer.width(), kHelpWindowWidth);
    ASSERT_GE(viewer.contents().topLevelItemCount(), 6);
    // The iterator also visits nested lines, and gives null past the last one.
    for (QTreeWidgetItemIterator it(&viewer.contents()); *it != nullptr; ++it) {
        const QString name = (*it)->text(0);
        SCOPED_TRACE(name.toStdString());
        ClickLine(viewer, name);
        // Lets pending layout work finish before the scroll bar's range is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(Selected(viewer), name);
        // A maximum of 0 means there is nothing to scroll sideways.
        EXPECT_EQ(viewer.browser().horizontalScrollBar()->maximum(), 0);
    }
}

TEST(HelpViewerFailure, RefusesAFileThatIsNoHelpFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("broken.chm"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Begins with the signature of a compiled help file, so checking the first four bytes alone
    // would not be enough to refuse it.
    file.write("ITSF but not really a compiled help file");
    // Writes out the buffered text before the viewer opens the file.
    file.close();
    HelpViewer viewer;
    EXPECT_FALSE(viewer.ShowFile(path));
    EXPECT_FALSE(viewer.ShowFile(dir.filePath(QStringLiteral("absent.chm"))));
    EXPECT_FALSE(viewer.isVisible());
}

class HelpCommand : public AppTest {};

TEST_F(HelpCommand, MissingFileSaysHelpFailedToLaunch) {
    const QString help = HelpFilePath(QCoreApplication::applicationFilePath());
    // A help file at this path would let the command succeed, and no message would appear.
    ASSERT_FALSE(QFile::exists(help))
        << "the test program has a help file beside it: " << help.toStdString();
    QString text;
    QString caption;
    Open();
    // Set up before the command, because the box comes up while the command runs. The strings it
    // fills are declared earlier and so outlive it.
    const auto pending = WhenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        // Text and caption are copied before the box is closed, since the box may not exist
        // afterwards.
        text = box->text();
        caption = box->windowTitle();
        box->close();
    });
    window().Command(kHelpContentsCommand);
    // If no box appeared, both strings are still empty and these checks fail.
    EXPECT_EQ(text, "Failed to launch help.");
    EXPECT_EQ(caption, "tarko");
}

}  // namespace
}  // namespace tarko
