// The compiled help file beside the program: readable with chmlib, opening at the how-to-play
// page, with every page, picture and link inside it, every page in its contents, and every
// picture narrow enough for the help window.
#include <chm_lib.h>
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QRegularExpression>
#include <QString>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/help_geometry.h"
#include "app/language.h"
#include "generated_files.h"

namespace tarko::assets_test {
namespace {

// Lets the unique_ptr below close the help file on every way out of a test, a failed ASSERT
// included. A unique_ptr does not call its deleter for a null pointer, so a failed chm_open needs
// no special case.
struct ChmCloser {
    void operator()(chmFile* file) const { chm_close(file); }
};
using Chm = std::unique_ptr<chmFile, ChmCloser>;

// The object at `path` inside the help file, or nothing when it is not there.
std::optional<std::string> ReadObject(chmFile* chm, const std::string& path) {
    chmUnitInfo info{};
    if (chm_resolve_object(chm, path.c_str(), &info) != CHM_RESOLVE_SUCCESS) {
        return std::nullopt;
    }
    // The buffer gets its full size before the read, because chmlib writes straight into it and is
    // told to fetch exactly info.length bytes.
    std::string bytes(static_cast<std::size_t>(info.length), '\0');
    const LONGINT64 read = chm_retrieve_object(
        chm, &info, reinterpret_cast<unsigned char*>(bytes.data()), 0, info.length);
    // A partial read counts as a missing object, so callers never compare or search truncated
    // bytes.
    if (read != static_cast<LONGINT64>(info.length)) {
        return std::nullopt;
    }
    return bytes;
}

// Record `code` of the /#SYSTEM object: 2 names the page the help file opens at, 0 its contents.
std::string SystemRecord(chmFile* chm, unsigned wanted) {
    // Walks the records one after another: two bytes of code, two bytes of length, both
    // little-endian, then the data. A missing object and a missing record both give an empty
    // string.
    const std::optional<std::string> system = ReadObject(chm, "/#SYSTEM");
    if (!system) {
        return {};
    }
    // The cast to unsigned char keeps bytes of 0x80 and above from going negative before they are
    // shifted and combined.
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>((*system)[i]); };
    std::size_t at = 4;  // past the version
    // A whole four-byte record header must fit before it is read, which also ends the walk at the
    // end of the object.
    while (at + 4 <= system->size()) {
        const unsigned code = byteAt(at) | (byteAt(at + 1) << 8);
        const unsigned length = byteAt(at + 2) | (byteAt(at + 3) << 8);
        if (code == wanted) {
            // Copies up to the first zero byte rather than by the record's length, so the
            // terminator and any padding stay out of the result. In the last record the string's
            // own terminator bounds the copy.
            return std::string(system->c_str() + at + 4);
        }
        // The length leaves out the four header bytes: a record at offset 4 with 6 bytes of data
        // is followed by one at 4 + 4 + 6 = 14. Each step moves at least four bytes, so a zero
        // length cannot stall the loop.
        at += 4 + length;
    }
    return {};
}

std::string DefaultTopic(chmFile* chm) {
    return SystemRecord(chm, 2);
}

// The paths of the pages in the file ("/howtoplay.html"), as chmlib lists them.
std::set<std::string> Pages(chmFile* chm) {
    std::set<std::string> pages;
    // chmlib takes a plain C function pointer, so the lambda captures nothing and the set reaches
    // it through the context argument.
    chm_enumerate(
        chm, CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES,
        [](chmFile*, chmUnitInfo* info, void* context) {
            const std::string path = info->path;
            // The size test comes first because size() - 5 would wrap around for a shorter path.
            if (path.size() > 5 && path.compare(path.size() - 5, 5, ".html") == 0) {
                static_cast<std::set<std::string>*>(context)->insert(path);
            }
            return CHM_ENUMERATOR_CONTINUE;
        },
        &pages);
    return pages;
}

// The value of attribute `name` inside one tag, or an empty string.
QString Attribute(const QString& tag, const QString& name) {
    // The name goes into the pattern unescaped, so it has to be plain letters such as "src". The
    // value must stand in double quotes; when nothing matches, captured(1) is empty and a caller's
    // toInt() gives 0.
    const QRegularExpression pattern(name + R"re(\s*=\s*"([^"]*)")re",
                                     QRegularExpression::CaseInsensitiveOption);
    return pattern.match(tag).captured(1);
}

// Opens the help file afresh for each test. A fatal failure in SetUp makes googletest skip the
// test's body, so the tests can use chm_ without checking it for null.
class HelpFile : public testing::Test {
protected:
    void SetUp() override {
        chm_.reset(chm_open(TARKO_HELP_FILE));
        ASSERT_NE(chm_, nullptr) << TARKO_HELP_FILE;
    }
    Chm chm_;
};

TEST_F(HelpFile, OpensAtTheHowToPlayPage) {
    const std::string topic = DefaultTopic(chm_.get());
    EXPECT_EQ(topic, "howtoplay.html");
    // The stored topic has no leading slash, while chmlib looks objects up by a path from the
    // root, so the slash is added here.
    const std::optional<std::string> page = ReadObject(chm_.get(), "/" + topic);
    ASSERT_TRUE(page.has_value());
    EXPECT_NE(page->find("<h1>How to play Tarko</h1>"), std::string::npos);
}

TEST_F(HelpFile, PagesExplainEveryRuleAndKey) {
    struct Mention {
        const char* page;
        const char* words;
    };
    // The words are searched for in the page's raw HTML, tags included and case respected.
    // Changing the markup inside a phrase, such as the <b> around a number, therefore means
    // changing its row as well.
    const Mention kMentions[] = {
        {"/howtoplay.html", "only with a <b>1</b> or a <b>6</b>"},
        {"/howtoplay.html", "Capturing"},
        {"/howtoplay.html", "center hole"},
        {"/howtoplay.html", "home row"},
        {"/howtoplay.html", "A 6 gives another roll"},
        {"/howtoplay.html", "Winning"},
        {"/keys.html", "Ctrl+A"},
        {"/keys.html", "Ctrl+H"},
        {"/keys.html", "Ctrl+M"},
        {"/keys.html", "Ctrl+N"},
        {"/keys.html", "Ctrl+O"},
        {"/keys.html", "Ctrl+R"},
        {"/keys.html", "F1"},
        {"/keys.html", "Alt+X"},
        {"/keys.html", "Drag the window"},
        {"/keys.html", "Playing without a mouse"},
        {"/options.html", "Number of Players"},
        {"/computer.html", "computer"},
        {"/turn.html", "Roll Die"},
    };
    for (const Mention& m : kMentions) {
        const std::optional<std::string> page = ReadObject(chm_.get(), m.page);
        ASSERT_TRUE(page.has_value()) << m.page;
        EXPECT_NE(page->find(m.words), std::string::npos) << m.page << ": " << m.words;
    }
}

TEST_F(HelpFile, EveryPictureAndLinkOfThePagesIsInside) {
    for (const char* name : {"howtoplay.html", "turn.html", "computer.html", "options.html",
                             "keys.html", "window.html"}) {
        SCOPED_TRACE(name);
        const std::optional<std::string> page = ReadObject(chm_.get(), std::string("/") + name);
        ASSERT_TRUE(page.has_value());
        // Excluding the colon leaves out addresses with a scheme, and excluding the hash leaves
        // out links with an anchor; the later link test handles anchors. The pages lie at the
        // root, so a captured "turn.html" is looked up as "/turn.html".
        static const QRegularExpression kReference(R"re((?:src|href)="([^"#:]+)")re");
        auto it = kReference.globalMatch(QString::fromStdString(*page));
        int references = 0;
        while (it.hasNext()) {
            const std::string target = it.next().captured(1).toStdString();
            const std::optional<std::string> object = ReadObject(chm_.get(), "/" + target);
            ASSERT_TRUE(object.has_value()) << target;
            // ReadObject tells an absent object from an empty one, so emptiness needs its own
            // check.
            EXPECT_FALSE(object->empty()) << target;
            ++references;
        }
        // Without a lower bound the loop would pass on a page where the pattern matched nothing.
        EXPECT_GE(references, 6);  // the style sheet and the links between the pages
    }
}

// A term is explained before the text leans on it, and the first page begins with the three
// steps of a first game.
TEST_F(HelpFile, FirstPageTeachesStepsThenTermsBeforeTheRulesThatUseThem) {
    struct Order {
        const char* page;
        const char* earlier;
        const char* later;
    };
    const Order kOrders[] = {
        {"/howtoplay.html", "Your first game in three steps", "<h2>The board</h2>"},
        {"/howtoplay.html", "<b>New Game</b>", "<b>Roll Die</b>"},
        {"/howtoplay.html", "<b>Roll Die</b>", "Click the marble you want to move"},
        {"/howtoplay.html", "<b>own arm</b>", "home entrance"},
        {"/howtoplay.html", "<b>The home entrance.</b>", "<h2>The home row</h2>"},
        {"/howtoplay.html", "<b>gate</b>", "<h2>The center hole shortcut</h2>"},
        {"/howtoplay.html", "<h2>The home row</h2>", "<h2>The center hole shortcut</h2>"},
        {"/howtoplay.html", "<h2>Winning</h2>", "<h2>Who begins</h2>"},
    };
    for (const Order& o : kOrders) {
        const std::optional<std::string> page = ReadObject(chm_.get(), o.page);
        ASSERT_TRUE(page.has_value()) << o.page;
        // Both searches find the first occurrence in the page, so a row also fails when its later
        // phrase turns up anywhere ahead of the earlier one.
        const std::size_t earlier = page->find(o.earlier);
        const std::size_t later = page->find(o.later);
        ASSERT_NE(earlier, std::string::npos) << o.earlier;
        // npos is the largest size_t, so without this check a missing later phrase would satisfy
        // the comparison below.
        ASSERT_NE(later, std::string::npos) << o.later;
        EXPECT_LT(earlier, later) << o.earlier << " before " << o.later;
    }
}

TEST_F(HelpFile, ContentsNameEveryPageAndOnlyPagesThatExist) {
    const std::string contentsFile = SystemRecord(chm_.get(), 0);
    ASSERT_FALSE(contentsFile.empty());
    const std::optional<std::string> contents = ReadObject(chm_.get(), "/" + contentsFile);
    ASSERT_TRUE(contents.has_value()) << contentsFile;
    // Expects the name attribute directly before value, and stops at a hash, so an entry for
    // "turn.html#x" counts as the page "turn.html". Several entries for one page collapse in the
    // set.
    static const QRegularExpression kLocal(R"re(name="Local"\s+value="([^"#]+))re",
                                           QRegularExpression::CaseInsensitiveOption);
    std::set<std::string> listed;
    auto it = kLocal.globalMatch(QString::fromStdString(*contents));
    while (it.hasNext()) {
        const std::string page = "/" + it.next().captured(1).toStdString();
        EXPECT_TRUE(ReadObject(chm_.get(), page).has_value()) << page;
        listed.insert(page);
    }
    const std::set<std::string> pages = Pages(chm_.get());
    EXPECT_GE(pages.size(), 6u);
    // Equality works both ways: it fails for a page left out of the contents and for an entry that
    // is no page.
    EXPECT_EQ(listed, pages);
    // The page F1 opens at comes first.
    const QRegularExpressionMatch first = kLocal.match(QString::fromStdString(*contents));
    // match() stops at the first hit in the text, which is the first contents entry. Neither side
    // has a leading slash, so they compare directly.
    EXPECT_EQ(first.captured(1).toStdString(), DefaultTopic(chm_.get()));
}

TEST_F(HelpFile, EveryLinkOfEveryPageLeadsToAnObjectInside) {
    // The first group is the page and the optional second the anchor: "keys.html#x" gives
    // "keys.html", while "#x" gives an empty target. An address with a scheme does not match,
    // because of its colon.
    static const QRegularExpression kLink(R"re(href="([^"#:]*)(#[^"]*)?")re");
    for (const std::string& page : Pages(chm_.get())) {
        SCOPED_TRACE(page);
        const std::optional<std::string> text = ReadObject(chm_.get(), page);
        ASSERT_TRUE(text.has_value());
        auto it = kLink.globalMatch(QString::fromStdString(*text));
        while (it.hasNext()) {
            const QRegularExpressionMatch link = it.next();
            const std::string target = link.captured(1).toStdString();
            if (target.empty()) {
                continue;  // a link within the page
            }
            EXPECT_TRUE(ReadObject(chm_.get(), "/" + target).has_value()) << target;
        }
    }
}

TEST_F(HelpFile, EveryPictureFitsTheHelpWindowAtTheSizeThePageGives) {
    static const QRegularExpression kImage(R"re(<img\b[^>]*>)re",
                                           QRegularExpression::CaseInsensitiveOption);
    int pictures = 0;
    for (const std::string& page : Pages(chm_.get())) {
        const std::optional<std::string> text = ReadObject(chm_.get(), page);
        ASSERT_TRUE(text.has_value()) << page;
        auto it = kImage.globalMatch(QString::fromStdString(*text));
        while (it.hasNext()) {
            const QString tag = it.next().captured(0);
            const std::string source = Attribute(tag, "src").toStdString();
            SCOPED_TRACE(page + ": " + source);
            const std::optional<std::string> bytes = ReadObject(chm_.get(), "/" + source);
            ASSERT_TRUE(bytes.has_value());
            // The format is recognised from the bytes themselves, so the picture's file name plays
            // no part in decoding.
            const QImage picture =
                QImage::fromData(QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size())));
            ASSERT_FALSE(picture.isNull());
            // The page states the picture's own size, so nothing is stretched or squeezed.
            EXPECT_EQ(Attribute(tag, "width").toInt(), picture.width());
            // A tag that leaves out its size fails here too, since the missing attribute reads as
            // 0.
            EXPECT_EQ(Attribute(tag, "height").toInt(), picture.height());
            EXPECT_LE(picture.width(), tarko::kHelpPictureWidth);
            // Counts img tags rather than distinct files, so a picture shown on two pages counts
            // twice.
            ++pictures;
        }
    }
    EXPECT_GE(pictures, 4);  // the window twice, the track, the three boards
}

}  // namespace
}  // namespace tarko::assets_test

namespace tarko::assets_test {
namespace {

// Each language's help file carries the pictures drawn with its own words, not the English ones.
class TranslatedHelpFile : public testing::TestWithParam<LanguageName> {};

TEST_P(TranslatedHelpFile, CarriesThePicturesDrawnInItsLanguage) {
    const QString code = QLatin1String(GetParam().code);
    const QString path = QStringLiteral(TARKO_HELP_FOLDER "/tarko_%1.chm").arg(code);
    // The temporary byte array lives until the end of this full expression, so the pointer stays
    // valid throughout the chm_open call.
    const Chm chm(chm_open(path.toLocal8Bit().constData()));
    ASSERT_NE(chm, nullptr) << path.toStdString();
    for (const char* name : {"window.png", "track.png"}) {
        SCOPED_TRACE(name);
        const std::optional<std::string> inside = ReadObject(chm.get(), std::string("/") + name);
        ASSERT_TRUE(inside.has_value());
        const QByteArray drawn =
            ReadAll(GeneratedPath(QStringLiteral("help/%1/%2").arg(code, QLatin1String(name))));
        // Two empty arrays would compare equal, so a picture that could not be read from disk has
        // to stop the test here.
        ASSERT_FALSE(drawn.isEmpty());
        EXPECT_EQ(QByteArray::fromStdString(*inside), drawn);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedHelpFile, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<LanguageName>& info) {
                             // googletest builds the test's name from this, so each code must be
                             // unique and made of letters, digits or underscores.
                             return std::string(info.param.code);
                         });

}  // namespace
}  // namespace tarko::assets_test
