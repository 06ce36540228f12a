/*
 * Assembles a spreadsheet package in memory from XML fragments and returns it as ZIP bytes. Calls
 * on a Book can be chained to collect its content; package() then derives the part names,
 * relationship ids and content types that tie the parts together and passes the entry list to
 * zip_fixture::build. Sheet XML is stored as given, so it must already be a whole worksheet part,
 * for instance from sheetData(). Strings are joined without XML escaping, which is left to the
 * caller.
 */
#pragma once

#include "tests/support/zip_fixture.h"

#include <QByteArray>
#include <QVector>

#include <cstdint>
#include <map>
#include <vector>

// XLSX packages from XML strings: a workbook part listing the sheets, their
// relationships, and the parts a test adds.
namespace xlsx_fixture {

inline const QByteArray kMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
// Also the stem of the relationship types in package(), so changing it alters both the r: prefix
// binding and those types.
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

// `extra` lands straight after the closing quote of Target, so a non-empty value must begin with a
// space.
inline QByteArray relationship(const QByteArray& id, const QByteArray& target, const QByteArray& extra = QByteArray(),
                               const QByteArray& type = "http://x/rel")
{
    return "<Relationship Id=\"" + id + "\" Type=\"" + type + "\" Target=\"" + target + "\"" + extra + "/>";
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
    // Entries that claim another uncompressed size than they hold.
    std::map<QByteArray, std::int64_t> declaredSizes;

    Book& sheet(const QByteArray& xml, const QByteArray& name = QByteArray())
    {
        // The default name counts the sheets already held: with two present, an unnamed third
        // becomes Sheet3. Duplicates of explicit names are not checked for.
        sheets.push_back({name.isEmpty() ? "Sheet" + QByteArray::number(int(sheets.size()) + 1) : name, xml, {}});
        return *this;
    }
    // Adds an archive entry only, with no relationship or content-type override. Names ending in
    // .xml or .rels are covered by the Default types.
    Book& part(const QByteArray& name, const QByteArray& data)
    {
        extra.push_back({name, data});
        return *this;
    }

    // With the content types and relationship types that spreadsheet
    // programs look for, so the same package opens in them too.
    QByteArray package() const
    {
        const QByteArray typeBase = "application/vnd.openxmlformats-officedocument.spreadsheetml.";
        const QByteArray relBase = kRelNs + "/";
        QByteArray list;
        QByteArray rels;
        QByteArray overrides = "<Override PartName=\"/xl/workbook.xml\" ContentType=\"" + typeBase + "sheet.main+xml\"/>";
        QVector<zip_fixture::Entry> entries;
        for (std::size_t i = 0; i < sheets.size(); ++i) {
            // One number ties a sheet together: i = 0 gives sheetId 1, rId1 and sheet1.xml, so the
            // workbook list, relationships and archive entries agree.
            const QByteArray n = QByteArray::number(int(i) + 1);
            list += "<sheet name=\"" + sheets[i].name + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
            rels += relationship("rId" + n, "worksheets/sheet" + n + ".xml", {}, relBase + "worksheet");
            overrides += "<Override PartName=\"/xl/worksheets/sheet" + n + ".xml\" ContentType=\"" + typeBase
                + "worksheet+xml\"/>";
            entries.push_back({"xl/worksheets/sheet" + n + ".xml", sheets[i].xml});
            if (!sheets[i].rels.isEmpty())
                entries.push_back({"xl/worksheets/_rels/sheet" + n + ".xml.rels", sheets[i].rels});
        }
        // Empty children leave out the part together with its relationship and override, so
        // neither refers to an absent entry.
        if (!sharedStrings.isEmpty()) {
            rels += relationship("rIdStrings", "sharedStrings.xml", {}, relBase + "sharedStrings");
            overrides += "<Override PartName=\"/xl/sharedStrings.xml\" ContentType=\"" + typeBase + "sharedStrings+xml\"/>";
            entries.push_back({"xl/sharedStrings.xml", "<sst xmlns=\"" + kMain + "\">" + sharedStrings + "</sst>"});
        }
        if (!styles.isEmpty()) {
            rels += relationship("rIdStyles", "styles.xml", {}, relBase + "styles");
            overrides += "<Override PartName=\"/xl/styles.xml\" ContentType=\"" + typeBase + "styles+xml\"/>";
            entries.push_back({"xl/styles.xml", "<styleSheet xmlns=\"" + kMain + "\">" + styles + "</styleSheet>"});
        }
        entries.push_back({"[Content_Types].xml",
                           "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"><Default "
                           "Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                           "<Default Extension=\"xml\" ContentType=\"application/xml\"/>" + overrides + "</Types>"});
        // This rId1 belongs to the package-level relationships part, so it does not clash with the
        // first sheet's rId1 in the workbook's own.
        entries.push_back({"_rels/.rels", relationships(relationship("rId1", "xl/workbook.xml", {}, relBase + "officeDocument"))});
        entries.push_back({"xl/workbook.xml", "<workbook xmlns=\"" + kMain + "\" xmlns:r=\"" + kRelNs + "\"><workbookPr "
                                                  + workbookPr + "/><sheets>" + list + "</sheets></workbook>"});
        entries.push_back({"xl/_rels/workbook.xml.rels", relationships(rels)});
        entries += extra;
        // Runs after `extra` is appended, so added parts can be given a different size too. The
        // match is on the full entry name, such as xl/worksheets/sheet1.xml; a negative size makes
        // build() use the real one.
        for (zip_fixture::Entry& entry : entries) {
            const auto declared = declaredSizes.find(entry.name);
            if (declared != declaredSizes.end())
                entry.declaredSize = declared->second;
        }
        return zip_fixture::build(entries);
    }
};

} // namespace xlsx_fixture
