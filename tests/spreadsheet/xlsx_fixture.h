#pragma once

#include "spreadsheet/xlsx_limits.h"
#include "spreadsheet/xlsx_session.h"
#include "spreadsheet/xlsx_xml.h"
#include "tests/support/test_environment.h"
#include "tests/support/xlsx_package.h"
#include "tests/support/zip_fixture.h"
#include "core/document_format.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Workbooks for the reader tests, written from XML strings into real files.
namespace xlsx_fixture {

// An entry size the reader refuses to parse.
constexpr std::int64_t kTooLarge = std::int64_t(xlsx_limits::kMaxXmlPartBytes) + 1;

inline QString writeFile(const QByteArray& bytes, const QString& name = QStringLiteral("book.xlsx"))
{
    return glimra_test::writeFile(glimra_test::makeTempDir(QStringLiteral("xlsx")) + QLatin1Char('/') + name, bytes);
}

// An open session on the book; null (with a test failure) when it does not open.
inline std::unique_ptr<xlsx_parse::Session> open(const Book& book)
{
    auto session = std::make_unique<xlsx_parse::Session>();
    QString error;
    const QString package = writeFile(book.package());
    const bool opened = session->open(package, detectDocumentFormat(package), &error);
    EXPECT_TRUE(opened) << error.toStdString();
    return opened ? std::move(session) : nullptr;
}

// The whole of one sheet.
inline SpreadsheetSheet read(xlsx_parse::Session& session, int index = 0)
{
    SpreadsheetSheet sheet;
    QString error;
    EXPECT_TRUE(session.readSheet(index, -1, &sheet, nullptr, nullptr, nullptr, &error, {})) << error.toStdString();
    return sheet;
}

// Sheet 0 of a book made of one worksheet.
inline SpreadsheetSheet readOnly(const QByteArray& worksheetXml, Book book = Book())
{
    book.sheets.insert(book.sheets.begin(), {"Sheet1", worksheetXml, {}});
    const auto session = open(book);
    return session ? read(*session) : SpreadsheetSheet();
}

inline SpreadsheetCellKey at(const char* a1)
{
    return cellKey(xlsx_parse::rowIndexFromReference(QString::fromLatin1(a1)),
                   xlsx_parse::columnIndexFromReference(QString::fromLatin1(a1)));
}

// The text of a cell; "<none>" when the cell is not stored.
inline QString text(const SpreadsheetSheet& sheet, const char* a1)
{
    const auto it = sheet.cells.find(at(a1));
    return it == sheet.cells.end() ? QStringLiteral("<none>") : it->second.text;
}

} // namespace xlsx_fixture
