#include "office/office_dump.h"
#include "tests/office/office_test_support.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace {

using office_test::ScopedEnv;

QImage page()
{
    QImage image(20, 10, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    return image;
}

TEST(OfficeDumpTest, PageFilesAreNamedByLabelAndPaddedNumberInAFolderMadeOnDemand)
{
    const QString folder = glimra_test::makeTempDir(QStringLiteral("dump")) + QStringLiteral("/made/on/demand");
    const ScopedEnv dir("GLIMRA_OFFICE_DUMP_DIR", QFile::encodeName(folder));
    writeDumpPage(QStringLiteral("docx-native"), 1, page());
    writeDumpPage(QStringLiteral("xlsx-native"), 1234, page());
    writeDumpPage(QStringLiteral("docx-native"), 2, QImage()); // a null image writes nothing
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
              QStringList({QStringLiteral("docx-native-page-001.png"), QStringLiteral("xlsx-native-page-1234.png")}));
    const QImage written(folder + QStringLiteral("/docx-native-page-001.png"));
    EXPECT_EQ(written.size(), QSize(20, 10));
    EXPECT_EQ(written.pixel(0, 0), qRgb(255, 0, 0));
}

TEST(OfficeDumpTest, APageNeitherWriterTakesLeavesNoEmptyFile)
{
    // Taller than both the PNG and the JPEG writers accept.
    const QString folder = glimra_test::makeTempDir(QStringLiteral("dump"));
    const ScopedEnv dir("GLIMRA_OFFICE_DUMP_DIR", QFile::encodeName(folder));
    QImage tall(1, 1100000, QImage::Format_ARGB32_Premultiplied);
    ASSERT_FALSE(tall.isNull());
    tall.fill(Qt::white);
    writeDumpPage(QStringLiteral("pptx-native"), 1, tall);
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
}

TEST(OfficeDumpTest, NothingIsWrittenWithoutTheFolderVariableOrWhenTheFolderCannotBeMade)
{
    const QString folder = glimra_test::makeTempDir(QStringLiteral("dump"));
    {
        const ScopedEnv dir("GLIMRA_OFFICE_DUMP_DIR", QByteArray());
        EXPECT_FALSE(officeDumpEnabled());
        writeDumpPage(QStringLiteral("docx-native"), 1, page());
    }
    // A regular file where the folder should be.
    const QString blocked = glimra_test::writeFile(folder + QStringLiteral("/file"), "x");
    const ScopedEnv dir("GLIMRA_OFFICE_DUMP_DIR", QFile::encodeName(blocked + QStringLiteral("/sub")));
    writeDumpPage(QStringLiteral("docx-native"), 1, page());
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({QStringLiteral("file")}));
}

TEST(OfficeDumpTest, PositiveIntegersOnlyOverrideTheFallback)
{
    const struct {
        QByteArray value;
        int expected;
    } cases[] = {{"7", 7}, {"500", 500}, {"0", 12}, {"-3", 12}, {"abc", 12}, {"", 12}, {"7x", 12}, {"99999999999", 12}};
    for (const auto& c : cases) {
        const ScopedEnv cap("GLIMRA_OFFICE_DUMP_MAX_PAGES", c.value);
        EXPECT_EQ(envPositiveInt("GLIMRA_OFFICE_DUMP_MAX_PAGES", 12), c.expected) << c.value.constData();
    }
}

} // namespace
