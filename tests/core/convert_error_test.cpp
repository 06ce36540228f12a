/*
 * Checks the stable name and the readable message that an error yields for each kind, and the
 * factory for input and output errors. The kind alone picks the wording and decides which of the
 * part, detail and limit fields appear in it.
 */
#include "core/convert_error.h"

#include <gtest/gtest.h>

namespace {

ConvertError make(ConvertError::Kind kind, const char* part, const char* detail, const char* limit)
{
    ConvertError error;
    error.kind = kind;
    error.part = QString::fromUtf8(part);
    error.detail = QString::fromUtf8(detail);
    error.limit = QString::fromUtf8(limit);
    return error;
}

} // namespace

TEST(ConvertError, KindNamesAndMessages)
{
    using K = ConvertError::Kind;
    struct Case {
        ConvertError error;
        const char* kindName;
        const char* message;
    };
    // Rows fill fields their kind does not use, to show that these stay out: encrypted drops all
    // three, and resourceLimit leaves out the part. Malformed loses its brackets when the part is
    // empty. The number 7 stands for a value without a name, which reads as "none" with an empty
    // message although its fields are set.
    const Case cases[] = {
        {ConvertError(), "none", ""},
        {make(K::unsupported, "", "macro sheets", ""), "unsupported", "unsupported input: macro sheets"},
        {make(K::malformed, "word/document.xml", "bad tag", ""), "malformed",
         "malformed document (word/document.xml): bad tag"},
        {make(K::malformed, "", "bad tag", ""), "malformed", "malformed document: bad tag"},
        {make(K::encrypted, "x", "y", "z"), "encrypted", "document is encrypted"},
        {make(K::resourceLimit, "xl/a.xml", "2 GiB", "maxEntryBytes"), "resourceLimit",
         "resource limit exceeded (maxEntryBytes): 2 GiB"},
        {make(K::missingPart, "word/document.xml", "", ""), "missingPart",
         "missing required part: word/document.xml"},
        {ConvertError::io(QStringLiteral("Unable to open a.docx: No such file or directory")), "io",
         "io error: Unable to open a.docx: No such file or directory"},
        {make(static_cast<K>(7), "p", "d", "l"), "none", ""},
        // Placeholders inside the fields are not expanded a second time.
        {make(K::malformed, "%2", "%1", ""), "malformed", "malformed document (%2): %1"},
    };
    for (const Case& c : cases) {
        // Compares the characters, since kindName returns a C string and comparing pointers would
        // prove nothing.
        EXPECT_STREQ(c.error.kindName(), c.kindName);
        EXPECT_EQ(c.error.message(), QString::fromUtf8(c.message));
    }
}

TEST(ConvertError, IoFactoryFillsOnlyTheDetail)
{
    const ConvertError error = ConvertError::io(QStringLiteral("disk gone"));
    EXPECT_EQ(error.kind, ConvertError::Kind::io);
    EXPECT_EQ(error.detail, QStringLiteral("disk gone"));
    // A file name belongs in the detail text, as in the table above, so part and limit stay empty.
    EXPECT_TRUE(error.part.isEmpty());
    EXPECT_TRUE(error.limit.isEmpty());
    EXPECT_TRUE(error.isError());
    EXPECT_FALSE(ConvertError().isError());
}
