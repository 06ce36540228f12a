#pragma once

#include "spreadsheet/xlsx_limits.h"
#include "spreadsheet/xlsx_session.h"
#include "spreadsheet/xlsx_xml.h"
#include "tests/support/test_environment.h"
#include "tests/support/zip_fixture.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Workbooks for the reader tests, written from XML strings into real files.
namespace xlsx_fixture {

inline const QByteArray kMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
inline const QByteArray kRelNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
inline const QByteArray kPackageRels = "http://schemas.openxmlformats.org/package/2006/relationships";

// A worksheet part around its children ("<sheetData>...</sheetData>" and so on).
inline QByteArray worksheet(const QByteArray& children)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet xmlns=\"" + kMain + "\" xmlns:r=\"" + kRelNs + "\">"
        + children + "</worksheet>";
}

// sheetData around rows.
inline QByteArray sheetData(const QByteArray& rows)
{
    return worksheet("<sheetData>" + rows + "</sheetData>");
}

inline QByteArray relationships(const QByteArray& items)
{
    return "<?xml version=\"1.0\"?><Relationships xmlns=\"" + kPackageRels + "\">" + items + "</Relationships>";
}

inline QByteArray relationship(const QByteArray& id, const QByteArray& target, const QByteArray& extra = QByteArray())
{
    return "<Relationship Id=\"" + id + "\" Type=\"http://x/rel\" Target=\"" + target + "\"" + extra + "/>";
}

struct Sheet {
    QByteArray name;
    QByteArray xml;
    QByteArray rels; // the worksheet's own relationships part, when not empty
};

struct Book {
    std::vector<Sheet> sheets;
    QByteArray sharedStrings; // the sst element's children
    QByteArray styles;        // the styleSheet element's children
    QByteArray workbookPr;    // attributes of workbookPr
    QVector<zip_fixture::Entry> extra;
    // Entries that claim an uncompressed size over the reader's part limit.
    QVector<QByteArray> declaredTooLarge;

    Book& sheet(const QByteArray& xml, const QByteArray& name = QByteArray())
    {
        sheets.push_back({name.isEmpty() ? "Sheet" + QByteArray::number(int(sheets.size()) + 1) : name, xml, {}});
        return *this;
    }
    Book& part(const QByteArray& name, const QByteArray& data)
    {
        extra.push_back({name, data});
        return *this;
    }

    QByteArray package() const
    {
        QByteArray list;
        QByteArray rels;
        QVector<zip_fixture::Entry> entries;
        for (std::size_t i = 0; i < sheets.size(); ++i) {
            const QByteArray n = QByteArray::number(int(i) + 1);
            list += "<sheet name=\"" + sheets[i].name + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
            rels += relationship("rId" + n, "worksheets/sheet" + n + ".xml");
            entries.push_back({"xl/worksheets/sheet" + n + ".xml", sheets[i].xml});
            if (!sheets[i].rels.isEmpty())
                entries.push_back({"xl/worksheets/_rels/sheet" + n + ".xml.rels", sheets[i].rels});
        }
        entries.push_back({"[Content_Types].xml", "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"});
        entries.push_back({"_rels/.rels", relationships(relationship("rId1", "xl/workbook.xml"))});
        entries.push_back({"xl/workbook.xml", "<workbook xmlns=\"" + kMain + "\" xmlns:r=\"" + kRelNs + "\"><workbookPr "
                                                  + workbookPr + "/><sheets>" + list + "</sheets></workbook>"});
        entries.push_back({"xl/_rels/workbook.xml.rels", relationships(rels)});
        if (!sharedStrings.isEmpty())
            entries.push_back({"xl/sharedStrings.xml", "<sst xmlns=\"" + kMain + "\">" + sharedStrings + "</sst>"});
        if (!styles.isEmpty())
            entries.push_back({"xl/styles.xml", "<styleSheet xmlns=\"" + kMain + "\">" + styles + "</styleSheet>"});
        entries += extra;
        for (zip_fixture::Entry& entry : entries) {
            if (declaredTooLarge.contains(entry.name))
                entry.declaredSize = std::int64_t(xlsx_limits::kMaxXmlPartBytes) + 1;
        }
        return zip_fixture::build(entries);
    }
};

inline QString writeFile(const QByteArray& bytes, const QString& name = QStringLiteral("book.xlsx"))
{
    return glimra_test::writeFile(glimra_test::makeTempDir(QStringLiteral("xlsx")) + QLatin1Char('/') + name, bytes);
}

// An open session on the book; null (with a test failure) when it does not open.
inline std::unique_ptr<xlsx_parse::Session> open(const Book& book)
{
    auto session = std::make_unique<xlsx_parse::Session>();
    QString error;
    const bool opened = session->open(writeFile(book.package()), &error);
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
