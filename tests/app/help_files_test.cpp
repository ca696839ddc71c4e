// The game's help files in every language, read as the help window reads them: every page of the
// contents is there, every link and picture lands inside the file, and a translated file has the
// English file's pages, links, anchors and pictures. The same reading on small broken files
// compiled here shows what it finds.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QUrl>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/help_contents.h"
#include "app/help_file.h"

namespace tarko {
namespace {

// What a page points at and names: links (page and anchor, as written), pictures, anchors.
struct PageRefs {
    // Kept in page order with repeats, exactly as written in the tag. Read resolves them against
    // the page's own path later.
    std::vector<QString> links;
    std::vector<QString> pictures;
    // Holds both id values and the names of a tags in one set, so an anchor given both ways counts
    // once.
    std::set<QString> anchors;
};

// The quoted values of the attributes in one tag, by lower-case name.
std::map<QString, QString> Attributes(QStringView tag) {
    // One index moves through the tag text, without its angle brackets. For `a href="b.html#late"`
    // it skips `a`, reads the name href up to the equals sign, then takes b.html#late from between
    // the quotes. If a name occurs twice, the later value replaces the earlier.
    std::map<QString, QString> values;
    qsizetype i = 0;
    while (i < tag.size() && !tag[i].isSpace()) {
        ++i;  // the tag's name
    }
    while (i < tag.size()) {
        // A slash is skipped like a space, so the one closing `<img ... />` does not become an
        // attribute name.
        while (i < tag.size() && (tag[i].isSpace() || tag[i] == '/')) {
            ++i;
        }
        const qsizetype nameStart = i;
        while (i < tag.size() && !tag[i].isSpace() && tag[i] != '=') {
            ++i;
        }
        const QString name = tag.mid(nameStart, i - nameStart).toString().toLower();
        while (i < tag.size() && tag[i].isSpace()) {
            ++i;
        }
        // An attribute without a value is left out of the map. The index already stands past its
        // name, so the loop still moves forward.
        if (i >= tag.size() || tag[i] != '=') {
            continue;
        }
        ++i;
        while (i < tag.size() && tag[i].isSpace()) {
            ++i;
        }
        if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
            // The search is for the same quote character that opened the value, so a value in
            // double quotes may contain an apostrophe.
            const qsizetype close = tag.indexOf(tag[i], i + 1);
            if (close < 0) {
                // Without a closing quote the end of the value is unknown. Reading stops, and the
                // attributes found before it are still returned.
                break;
            }
            values[name] = tag.mid(i + 1, close - i - 1).toString();
            i = close + 1;
        } else {
            const qsizetype valueStart = i;
            while (i < tag.size() && !tag[i].isSpace()) {
                ++i;
            }
            values[name] = tag.mid(valueStart, i - valueStart).toString();
        }
    }
    return values;
}

// Scans from one `<` to the next `>` without building a tree, and hands the text between them to
// Attributes. A tag that never closes ends the scan, and what was gathered so far is returned.
PageRefs ReadRefs(const QString& html) {
    PageRefs refs;
    qsizetype at = 0;
    while ((at = html.indexOf('<', at)) >= 0) {
        const qsizetype end = html.indexOf('>', at);
        if (end < 0) {
            break;
        }
        const QStringView tag = QStringView(html).mid(at + 1, end - at - 1);
        at = end + 1;
        // Comments, the doctype and closing tags carry no references.
        if (tag.startsWith('!') || tag.startsWith('/')) {
            continue;
        }
        // With no space in the tag, indexOf gives -1 and left then returns the whole text, so
        // `<p>` still yields p.
        const QString name = tag.left(tag.indexOf(' ')).toString().toLower();
        const std::map<QString, QString> values = Attributes(tag);
        // An href counts on any tag, so a stylesheet's link element is checked as well as an a
        // element.
        if (values.contains("href")) {
            refs.links.push_back(values.at("href"));
        }
        if (name == QLatin1String("img") && values.contains("src")) {
            refs.pictures.push_back(values.at("src"));
        }
        if (values.contains("id")) {
            refs.anchors.insert(values.at("id"));
        }
        // A name makes an anchor only on an a tag. On others, such as meta, it means something
        // else and must not satisfy a link.
        if (name == QLatin1String("a") && values.contains("name")) {
            refs.anchors.insert(values.at("name"));
        }
    }
    return refs;
}

// A help file read through ChmFile: its contents, its pages' references, and what is wrong.
struct HelpReading {
    std::vector<ContentsEntry> contents;
    // A page that could not be read is kept here too, with empty references.
    std::map<QString, PageRefs> pages;  // by object path, every page reached from the contents
    std::vector<std::string> problems;
};

// Walks the file from its contents and default topic, following links between pages until nothing
// new turns up. Only a file that cannot be opened or has no contents file ends the reading early.
// Every other problem is noted and the walk goes on, so one call reports them all.
HelpReading Read(const QString& path) {
    HelpReading reading;
    auto problem = [&](const QString& text) { reading.problems.push_back(text.toStdString()); };
    ChmFile file;
    if (!file.Open(path)) {
        problem("cannot open " + path);
        return reading;
    }
    const QString contentsFile = file.ContentsFile();
    const std::optional<QByteArray> sitemap = file.Read(contentsFile);
    if (contentsFile.isEmpty() || !sitemap) {
        problem("no contents file");
        return reading;
    }
    // An absolute base lets QUrl work out relative links as a browser would: a.html becomes
    // /a.html, and ../p.png seen from /sub/x.html becomes /p.png.
    const QUrl root(QStringLiteral("chm:/"));
    reading.contents = ParseContents(*sitemap);
    if (reading.contents.empty()) {
        problem("the contents list no page");
    }
    std::vector<QString> toRead;
    for (const ContentsEntry& entry : reading.contents) {
        // The replacement character is what a decoder puts in place of bytes it cannot read, so
        // finding one means the title's encoding was lost.
        if (entry.name.isEmpty() || entry.name.contains(QChar::ReplacementCharacter)) {
            problem("a contents line without a readable title: " + entry.name);
        }
        // Taking only the path drops any fragment, so contents lines for two anchors of one page
        // lead to the same key.
        toRead.push_back(root.resolved(QUrl(entry.page)).path());
    }
    // Used as it comes, so it must have the same form as the resolved paths, such as /a.html. In
    // another form the page would be read, and its problems reported, a second time.
    toRead.push_back(file.DefaultTopic());
    // Every page reached, with the links into it that name an anchor: (page, anchor, from).
    std::vector<std::tuple<QString, QString, QString>> anchorLinks;
    while (!toRead.empty()) {
        const QString page = toRead.back();
        toRead.pop_back();
        // A page may be queued many times, by the contents and by several links. This check reads
        // it once and ends the walk when pages link to each other in a circle.
        if (reading.pages.contains(page)) {
            continue;
        }
        const std::optional<QByteArray> bytes = file.Read(page);
        if (!bytes || bytes->isEmpty()) {
            problem("missing or empty page " + page);
            // The empty entry marks the page as visited, so it is reported once however often it
            // was queued.
            reading.pages[page] = {};
            continue;
        }
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString html = utf8(*bytes);
        // The error state is known only after the conversion to QString above has run, so this
        // test must follow it. The page is still scanned for links afterwards.
        if (utf8.hasError()) {
            problem(page + " is not UTF-8");
        }
        // Lower case and no double quotes make `charset="UTF-8"` and `charset=utf-8` the same
        // text.
        if (!html.toLower().remove('"').contains(QLatin1String("charset=utf-8"))) {
            problem(page + " does not say it is UTF-8");
        }
        const PageRefs refs = ReadRefs(html);
        reading.pages[page] = refs;
        const QUrl here = root.resolved(QUrl(page));
        for (const QString& link : refs.links) {
            const QUrl target = here.resolved(QUrl(link));
            // The link as written is tested, not the resolved target, because the target always
            // has a scheme: it takes chm from the base.
            if (!QUrl(link).scheme().isEmpty()) {
                problem(page + " links outside the file: " + link);
                continue;
            }
            const QString targetPage = target.path();
            if (!file.Read(targetPage)) {
                problem(page + " links to a missing " + link);
                // Not queued, so a missing linked page gives this one message and not also the one
                // for a missing page.
                continue;
            }
            // Other targets, such as stylesheets, need only exist. They are not scanned for
            // references.
            if (targetPage.endsWith(QLatin1String(".html")) ||
                targetPage.endsWith(QLatin1String(".htm"))) {
                toRead.push_back(targetPage);
                if (target.hasFragment()) {
                    // The target page may not have been read yet, so the anchor is checked only
                    // after the walk. A bare #late resolves to the page it stands on and is
                    // checked the same way.
                    anchorLinks.emplace_back(targetPage, target.fragment(), page);
                }
            }
        }
        for (const QString& picture : refs.pictures) {
            const std::optional<QByteArray> image = file.Read(here.resolved(QUrl(picture)).path());
            // An empty picture counts as missing. The bytes are not decoded as an image.
            if (!image || image->isEmpty()) {
                problem(page + " shows a missing picture " + picture);
            }
        }
    }
    for (const auto& [page, anchor, from] : anchorLinks) {
        // Each page named here was also queued, so by now it has an entry and the index operator
        // does not add one.
        if (!reading.pages[page].anchors.contains(anchor)) {
            problem(from + " links to a missing anchor " + page + "#" + anchor);
        }
    }
    return reading;
}

// Compiles a small help file of two pages in a temporary folder, with `first` as the first page's
// body; the second page has the anchor "late".
class BrokenHelpFile : public ::testing::Test {
protected:
    // Returns the path of the compiled file, or an empty string when chmcmd is absent, does not
    // finish or reports failure. `extraFiles` is appended to the [FILES] list, so each name in it
    // needs its own newline.
    QString Compile(const char* first, const char* extraFiles = "") {
        const QString compiler = QStandardPaths::findExecutable(QStringLiteral("chmcmd"));
        if (compiler.isEmpty()) {
            return {};
        }
        Write("t.hhp", QByteArray("[OPTIONS]\nCompiled file=t.chm\nContents file=t.hhc\n"
                                  "Default topic=a.html\nTitle=T\n[FILES]\na.html\nb.html\n") +
                           extraFiles);
        // The second title is not ASCII, so the whole case also shows that such a title arrives
        // without a replacement character.
        Write("t.hhc",
              "<UL><LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"A\">"
              "<param name=\"Local\" value=\"a.html\"></OBJECT>"
              "<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Ц\">"
              "<param name=\"Local\" value=\"b.html\"></OBJECT></UL>");
        const QByteArray head = "<html><head><meta charset=\"utf-8\"></head><body>";
        Write("a.html", head + first + "</body></html>");
        Write("b.html", head + "<h2 id=\"late\">Спасибо</h2></body></html>");
        // Written for every case but listed in the project only by the whole case. Four bytes are
        // enough, as Read asks only that a picture is not empty.
        Write("p.png", "\x89PNG");
        QProcess chmcmd;
        chmcmd.setWorkingDirectory(dir_.path());
        chmcmd.start(compiler, {QStringLiteral("t.hhp")});
        if (!chmcmd.waitForFinished() || chmcmd.exitCode() != 0) {
            return {};
        }
        return dir_.filePath(QStringLiteral("t.chm"));
    }
    // ASSERT_TRUE returns without a value when it fails, so this function has to stay void.
    void Write(const char* name, const QByteArray& text) {
        QFile file(QDir(dir_.path()).filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // Removes the folder when the fixture is destroyed, so a path from Compile is good only within
    // its own test.
    QTemporaryDir dir_;
};

struct BrokenCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* what;
    const char* page;
    const char* extraFiles;
    const char* problem;  // empty: none
};

class BrokenHelp : public BrokenHelpFile, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenHelp, IsFoundOut) {
    // Compile also returns an empty path without the compiler. Asking first makes that a skip,
    // while a failed compilation fails the test.
    if (QStandardPaths::findExecutable(QStringLiteral("chmcmd")).isEmpty()) {
        GTEST_SKIP() << "chmcmd (fp-utils) is not installed";
    }
    const QString path = Compile(GetParam().page, GetParam().extraFiles);
    ASSERT_FALSE(path.isEmpty());
    const std::vector<std::string> problems = Read(path).problems;
    if (*GetParam().problem == '\0') {
        EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);
    } else {
        // The whole list is compared, so a second message following from the same mistake fails
        // the case too.
        EXPECT_EQ(problems, std::vector<std::string>{GetParam().problem});
    }
}

// In latin1_page the byte E9 opens a three-byte UTF-8 sequence, but the letter p follows, which
// cannot continue it, so decoding fails. The shared head still declares utf-8, which leaves that
// as the only message.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenHelp,
    ::testing::Values(BrokenCase{"whole", R"(<a href="b.html#late">b</a><img src="p.png" alt="p">)",
                                 "p.png\n", ""},
                      BrokenCase{"missing_page", R"(<a href="c.html">c</a>)", "",
                                 "/a.html links to a missing c.html"},
                      BrokenCase{"missing_anchor", R"(<a href="b.html#early">b</a>)", "",
                                 "/a.html links to a missing anchor /b.html#early"},
                      BrokenCase{"missing_picture", R"(<img src="q.png" alt="q">)", "",
                                 "/a.html shows a missing picture q.png"},
                      BrokenCase{"latin1_page", "<p>D\xe9part</p>", "", "/a.html is not UTF-8"},
                      BrokenCase{"outside_link", R"(<a href="https://example.com/">x</a>)", "",
                                 "/a.html links outside the file: https://example.com/"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.what); });

// Text the test prints readably.
template <typename Strings>
std::vector<std::string> Plain(const Strings& strings) {
    // Keeps the order of its input, so vectors are compared in page order and sets in sorted
    // order.
    std::vector<std::string> plain;
    for (const QString& s : strings) {
        plain.push_back(s.toStdString());
    }
    return plain;
}

// The languages whose help the build compiled besides English.
std::vector<std::string> TranslatedLanguages() {
    std::vector<std::string> codes;
    // The macro is a comma-separated string literal set by the build: "de,pt_BR" gives two codes.
    // Skipping empty parts makes an empty list give none instead of one blank code.
    for (const QString& code :
         QStringLiteral(TARKO_HELP_LANGUAGES).split(',', Qt::SkipEmptyParts)) {
        codes.push_back(code.toStdString());
    }
    return codes;
}

QString HelpFileOf(const std::string& code) {
    const QString english = QStringLiteral(TARKO_HELP_FILE);
    // English has no code in its file name, so it must not go through TranslatedHelpFilePath,
    // which would add one.
    return code == "en" ? english : TranslatedHelpFilePath(english, QString::fromStdString(code));
}

class GameHelp : public ::testing::TestWithParam<std::string> {};

TEST_P(GameHelp, EveryPageLinkAndPictureIsInTheFile) {
    const HelpReading reading = Read(HelpFileOf(GetParam()));
    EXPECT_TRUE(reading.problems.empty()) << testing::PrintToString(reading.problems);
    // Guards against a contents list that is sound but cut short, which Read alone would not
    // report.
    EXPECT_GE(reading.contents.size(), 6U);
}

INSTANTIATE_TEST_SUITE_P(Languages, GameHelp, ::testing::ValuesIn([] {
                             // English is put in by hand, so the suite has a case even when
                             // nothing is translated.
                             std::vector<std::string> codes{"en"};
                             for (const std::string& code : TranslatedLanguages()) {
                                 codes.push_back(code);
                             }
                             return codes;
                         }()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

class TranslatedHelp : public ::testing::TestWithParam<std::string> {};

TEST_P(TranslatedHelp, HasTheEnglishPagesLinksAnchorsAndPictures) {
    const HelpReading english = Read(HelpFileOf("en"));
    const HelpReading translated = Read(HelpFileOf(GetParam()));
    // Must stop the test on a mismatch, because the loop below uses one index for both lists.
    ASSERT_EQ(translated.contents.size(), english.contents.size());
    std::size_t sameTitles = 0;  // "Options" is French too, but not every title can be English
    for (std::size_t i = 0; i < english.contents.size(); ++i) {
        EXPECT_EQ(translated.contents[i].page.toStdString(),
                  english.contents[i].page.toStdString());
        EXPECT_EQ(translated.contents[i].depth, english.contents[i].depth);
        sameTitles += translated.contents[i].name == english.contents[i].name ? 1 : 0;
    }
    // One differing title is enough: with six entries, five the same pass and six the same fail.
    EXPECT_LT(sameTitles, english.contents.size()) << "the contents are not translated";
    // Equal counts, together with every English page being found below, mean neither file has a
    // page the other lacks.
    ASSERT_EQ(translated.pages.size(), english.pages.size());
    for (const auto& [page, refs] : english.pages) {
        SCOPED_TRACE(page.toStdString());
        ASSERT_TRUE(translated.pages.contains(page)) << "the page is missing";
        const PageRefs& other = translated.pages.at(page);
        // Links are compared as sets, since a translated sentence may put them in another order or
        // repeat one. Pictures, below, must match in order and number.
        EXPECT_EQ(Plain(std::set(other.links.begin(), other.links.end())),
                  Plain(std::set(refs.links.begin(), refs.links.end())));
        EXPECT_EQ(Plain(other.pictures), Plain(refs.pictures));
        EXPECT_EQ(Plain(other.anchors), Plain(refs.anchors));
    }
}

// No language but English may be written yet.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(TranslatedHelp);
INSTANTIATE_TEST_SUITE_P(Languages, TranslatedHelp, ::testing::ValuesIn(TranslatedLanguages()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

// The help file shown in each language: its own beside the English one when it is there.
TEST(HelpFileChoice, TakesTheLanguagesOwnFileElseTheEnglishOne) {
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("tarko"));
    // The files are left empty, as the test looks only at which path is chosen. Nothing is created
    // for the program itself.
    for (const char* name : {"tarko.chm", "tarko_de.chm", "tarko_pt_BR.chm"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The fr case has no file and falls back to English. So does pt: the file for pt_BR does not
    // stand in for it.
    const struct {
        const char* code;
        const char* file;
    } cases[] = {{"", "tarko.chm"},
                 {"de", "tarko_de.chm"},
                 {"pt_BR", "tarko_pt_BR.chm"},
                 {"fr", "tarko.chm"},
                 {"pt", "tarko.chm"}};
    for (const auto& c : cases) {
        EXPECT_EQ(HelpFileFor(program, QString::fromLatin1(c.code)),
                  dir.filePath(QString::fromLatin1(c.file)))
            << c.code;
    }
}

TEST(HelpFileChoice, NamesTheTranslatedFileBesideTheEnglishOne) {
    // The code goes before the extension of the file name alone. The dots in /opt/t.1 and /a.b are
    // not taken for one, so help without an extension becomes help_ja. An empty code leaves the
    // path unchanged.
    const struct {
        const char* english;
        const char* code;
        const char* translated;
    } cases[] = {{"/usr/lib/tarko/tarko.chm", "de", "/usr/lib/tarko/tarko_de.chm"},
                 {"/opt/t.1/tarko.chm", "zh_CN", "/opt/t.1/tarko_zh_CN.chm"},
                 {"/a.b/help", "ja", "/a.b/help_ja"},
                 {"tarko.chm", "", "tarko.chm"}};
    for (const auto& c : cases) {
        EXPECT_EQ(
            TranslatedHelpFilePath(QString::fromLatin1(c.english), QString::fromLatin1(c.code)),
            QString::fromLatin1(c.translated));
    }
}

}  // namespace
}  // namespace tarko
