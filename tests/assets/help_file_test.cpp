// The compiled help file beside the program: readable with chmlib, opening at the how-to-play
// page, with every page, picture and link inside it.
#include <chm_lib.h>
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <memory>
#include <optional>
#include <string>

namespace tarko::assets_test {
namespace {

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
    std::string bytes(static_cast<std::size_t>(info.length), '\0');
    const LONGINT64 read = chm_retrieve_object(
        chm, &info, reinterpret_cast<unsigned char*>(bytes.data()), 0, info.length);
    if (read != static_cast<LONGINT64>(info.length)) {
        return std::nullopt;
    }
    return bytes;
}

// Record 2 of the /#SYSTEM object names the page the help file opens at.
std::string DefaultTopic(chmFile* chm) {
    const std::optional<std::string> system = ReadObject(chm, "/#SYSTEM");
    if (!system) {
        return {};
    }
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>((*system)[i]); };
    std::size_t at = 4;  // past the version
    while (at + 4 <= system->size()) {
        const unsigned code = byteAt(at) | (byteAt(at + 1) << 8);
        const unsigned length = byteAt(at + 2) | (byteAt(at + 3) << 8);
        if (code == 2) {
            return std::string(system->c_str() + at + 4);
        }
        at += 4 + length;
    }
    return {};
}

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
    const std::optional<std::string> page = ReadObject(chm_.get(), "/" + topic);
    ASSERT_TRUE(page.has_value());
    EXPECT_NE(page->find("<h1>How to play Tarko</h1>"), std::string::npos);
}

TEST_F(HelpFile, PagesExplainEveryRuleAndKey) {
    struct Mention {
        const char* page;
        const char* words;
    };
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
        static const QRegularExpression kReference(R"re((?:src|href)="([^"#:]+)")re");
        auto it = kReference.globalMatch(QString::fromStdString(*page));
        int references = 0;
        while (it.hasNext()) {
            const std::string target = it.next().captured(1).toStdString();
            const std::optional<std::string> object = ReadObject(chm_.get(), "/" + target);
            ASSERT_TRUE(object.has_value()) << target;
            EXPECT_FALSE(object->empty()) << target;
            ++references;
        }
        EXPECT_GE(references, 6);  // the style sheet and the links between the pages
    }
}

}  // namespace
}  // namespace tarko::assets_test
