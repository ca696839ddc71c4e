// The table of contents of a compiled help file: its .hhc sitemap read into a list of entries.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace tarko {

/// One line of the contents: its title, the page it opens (relative to the file's root, empty
/// for a heading without a page) and how deep it is nested (0 for the outermost list).
struct ContentsEntry {
    QString name;
    QString page;
    int depth = 0;

    bool operator==(const ContentsEntry&) const = default;
};

/// The entries of an .hhc sitemap in the order they appear; objects of other types (the site
/// properties) are left out. Tag and attribute names are matched in any case.
std::vector<ContentsEntry> ParseContents(const QByteArray& sitemap);

}  // namespace tarko
