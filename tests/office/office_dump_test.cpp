/*
 * Writes page images to a dump folder, both through writeDumpPage directly and through
 * OfficePageOptions, and checks what ends up on disk. The direct calls cover file names, folder
 * creation and images that cannot be saved. The calls through the options add the label, a shared
 * count of pages written and the page cap. The tests that write list the folder afterwards, so a
 * stray file fails them as well as a missing one.
 */
#include "office/office_dump.h"
#include "tests/office/office_test_support.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// Opaque red survives the premultiplied format and the lossless PNG unchanged, so a test can
// compare an exact pixel. The unequal sides would expose swapped dimensions.
QImage page()
{
    QImage image(20, 10, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    return image;
}

TEST(OfficeDumpTest, PageFilesAreNamedByLabelAndPaddedNumberInAFolderMadeOnDemand)
{
    const QString folder = glimra_test::makeTempDir(QStringLiteral("dump")) + QStringLiteral("/made/on/demand");
    EXPECT_TRUE(writeDumpPage(folder, QStringLiteral("docx-native"), 1, page()));
    // Three digits are a minimum width: 1 becomes 001, while 1234 keeps all four digits.
    EXPECT_TRUE(writeDumpPage(folder, QStringLiteral("xlsx-native"), 1234, page()));
    EXPECT_FALSE(writeDumpPage(folder, QStringLiteral("docx-native"), 2, QImage())); // a null image writes nothing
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
    QImage tall(1, 1100000, QImage::Format_ARGB32_Premultiplied);
    // A null image is refused too, so this makes sure the failure below comes from the height.
    ASSERT_FALSE(tall.isNull());
    tall.fill(Qt::white);
    EXPECT_FALSE(writeDumpPage(folder, QStringLiteral("pptx-native"), 1, tall));
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
}

TEST(OfficeDumpTest, NothingIsWrittenWithoutAFolderOrALabelOrWhenTheFolderCannotBeMade)
{
    const QString folder = glimra_test::makeTempDir(QStringLiteral("dump"));
    writeDumpPage(QString(), QStringLiteral("docx-native"), 1, page());
    OfficePageOptions unlabelled;
    unlabelled.dump.folder = folder;
    unlabelled.dump.pagesWritten = std::make_shared<std::atomic<int>>(0);
    unlabelled.writeDumpPage(1, page());
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
    // A regular file where the folder should be.
    const QString blocked = glimra_test::writeFile(folder + QStringLiteral("/file"), "x");
    // The copy shares the counter through its pointer, so pages written through either object add
    // to the same number.
    OfficePageOptions options = unlabelled;
    options.dumpLabel = QStringLiteral("docx-native");
    options.dump.folder = blocked + QStringLiteral("/sub");
    options.writeDumpPage(1, page());
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({QStringLiteral("file")}));
    // Only pages that reached the folder count.
    EXPECT_EQ(*options.dump.pagesWritten, 0);
    // With a usable folder the same options succeed, and the count goes from 0 to 1, read here
    // through the other object.
    options.dump.folder = folder;
    options.writeDumpPage(1, page());
    EXPECT_EQ(*unlabelled.dump.pagesWritten, 1);
}

TEST(OfficeDumpTest, TheDumpCapLowersAProducersCapOnly)
{
    OfficePageOptions options;
    // No dump limit is set yet, so the producer's 120 stands. After that the smaller number wins:
    // 7 against 120 gives 7, 500 against 120 gives 120.
    EXPECT_EQ(options.pageCap(120), 120);
    options.dump.maxPages = 7;
    EXPECT_EQ(options.pageCap(120), 7);
    options.dump.maxPages = 500;
    EXPECT_EQ(options.pageCap(120), 120);
}

} // namespace
