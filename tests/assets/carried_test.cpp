// The tarko_assets library carries every generated file under its resource path, byte for byte.
#include <gtest/gtest.h>
#include <QFile>

#include "generated_files.h"
#include "resources/assets.h"

namespace tarko::assets_test {
namespace {

TEST(CarriedResources, EveryPathHoldsTheGeneratedFile) {
    for (std::string_view path : assets::kResourcePaths) {
        SCOPED_TRACE(std::string(path));
        const QString resource =
            QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
        const QString prefix = QStringLiteral(":/tarko/");
        ASSERT_TRUE(resource.startsWith(prefix));
        QFile carried(resource);
        ASSERT_TRUE(carried.open(QIODevice::ReadOnly));
        const QByteArray onDisk = ReadAll(GeneratedPath(resource.mid(prefix.size())));
        ASSERT_FALSE(onDisk.isEmpty());
        EXPECT_EQ(carried.readAll(), onDisk);
    }
}

}  // namespace
}  // namespace tarko::assets_test
