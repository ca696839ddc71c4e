// The generator makes the same bytes on every run.
#include <gtest/gtest.h>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>

#include "generated_files.h"

namespace tarko::assets_test {
namespace {

// Runs the generator into `folder`; true when it succeeded.
bool Generate(const QString& folder) {
    QProcess run;
    run.start(QStringLiteral(TARKO_ASSETGEN), {"--out", folder});
    return run.waitForFinished(120000) && run.exitStatus() == QProcess::NormalExit &&
           run.exitCode() == 0;
}

QStringList FilesUnder(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files << QDir(folder).relativeFilePath(it.next());
    }
    files.sort();
    return files;
}

TEST(Determinism, TwoRunsGiveIdenticalFiles) {
    QTemporaryDir first;
    QTemporaryDir second;
    ASSERT_TRUE(first.isValid() && second.isValid());
    ASSERT_TRUE(Generate(first.path()));
    ASSERT_TRUE(Generate(second.path()));
    const QStringList files = FilesUnder(first.path());
    EXPECT_GE(files.size(), 20);
    ASSERT_EQ(files, FilesUnder(second.path()));
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_EQ(ReadAll(first.filePath(file)), ReadAll(second.filePath(file)));
        // The build's own copy was made by the same generator.
        EXPECT_EQ(ReadAll(first.filePath(file)), ReadAll(GeneratedPath(file)));
    }
}

}  // namespace
}  // namespace tarko::assets_test
