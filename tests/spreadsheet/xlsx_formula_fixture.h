#pragma once

#include "spreadsheet/xlsx_xml.h"
#include "tests/support/xlsx_package.h"

#include <QByteArray>

#include <map>
#include <vector>

// A workbook of formulas over every function family, number formats, dates,
// booleans, errors and references across sheets, with the values a
// spreadsheet program caches for them. Read as written it shows the cached
// values; without the formulas' v elements the reader computes them, and both
// must show the same texts. The benchmark script also has LibreOffice
// recompute it and compares those values.
namespace xlsx_formula_fixture {

struct Cell {
    const char* sheet;
    const char* ref;
    const char* formula; // null for a plain value
    const char* type;    // the t attribute; null for a number
    const char* value;   // the cached value (or the plain value)
    int style;           // 0 none, 1 yyyy-mm-dd, 2 0.00, 3 0.0%, 4 #,##0.00
    const char* shown;   // the text the grid shows
};

inline const std::vector<Cell>& cells()
{
    static const std::vector<Cell> list = {
        // Data: values, and one formula that other sheets read.
        {"Data", "A1", nullptr, nullptr, "10", 0, "10"},
        {"Data", "A2", nullptr, nullptr, "20", 0, "20"},
        {"Data", "A3", nullptr, nullptr, "30", 0, "30"},
        {"Data", "A4", nullptr, nullptr, "40", 0, "40"},
        {"Data", "A5", nullptr, nullptr, "50", 0, "50"},
        {"Data", "A6", "SUM(A1:A5)", nullptr, "150", 0, "150"},
        {"Data", "A7", nullptr, nullptr, "1", 0, "1"},
        {"Data", "B7", nullptr, nullptr, "2", 0, "2"},
        {"Data", "C7", nullptr, nullptr, "3", 0, "3"},
        {"Data", "A8", nullptr, "str", "x", 0, "x"},
        {"Data", "B8", nullptr, "str", "y", 0, "y"},
        {"Data", "C8", nullptr, "str", "z", 0, "z"},
        {"Data", "B1", nullptr, "str", "apple", 0, "apple"},
        {"Data", "B2", nullptr, "str", "Banana", 0, "Banana"},
        {"Data", "B3", nullptr, "str", "cherry", 0, "cherry"},
        {"Data", "B4", nullptr, "str", "date", 0, "date"},
        {"Data", "B5", nullptr, "str", "elder", 0, "elder"},
        {"Data", "C1", nullptr, "b", "1", 0, "TRUE"},
        {"Data", "C2", nullptr, "b", "0", 0, "FALSE"},
        {"Data", "D1", nullptr, nullptr, "45000", 1, "2023-03-15"},
        {"Data", "D2", nullptr, nullptr, "1.23456", 2, "1.23"},
        {"Data", "D3", nullptr, nullptr, "0.256", 3, "25.6%"},
        {"Data", "D4", nullptr, nullptr, "1234567.891", 4, "1,234,567.89"},
        // Calc: numbers and statistics.
        {"Calc", "A1", "SUM(Data!A1:A5)", nullptr, "150", 0, "150"},
        {"Calc", "A2", "AVERAGE(Data!A1:A5)", nullptr, "30", 0, "30"},
        {"Calc", "A3", "MIN(Data!A1:A5)", nullptr, "10", 0, "10"},
        {"Calc", "A4", "MAX(Data!A1:A5)", nullptr, "50", 0, "50"},
        {"Calc", "A5", "COUNT(Data!A1:B5)", nullptr, "5", 0, "5"},
        {"Calc", "A6", "COUNTA(Data!A1:B5)", nullptr, "10", 0, "10"},
        {"Calc", "A7", "COUNTIF(Data!A1:A5,\">25\")", nullptr, "3", 0, "3"},
        {"Calc", "A8", "SUMIF(Data!A1:A5,\">25\")", nullptr, "120", 0, "120"},
        {"Calc", "A9", "ROUND(2.567,2)", nullptr, "2.57", 0, "2.57"},
        {"Calc", "A10", "INT(-2.5)", nullptr, "-3", 0, "-3"},
        {"Calc", "A11", "MOD(10,3)", nullptr, "1", 0, "1"},
        {"Calc", "A12", "ABS(-7)", nullptr, "7", 0, "7"},
        {"Calc", "A13", "POWER(2,10)", nullptr, "1024", 0, "1024"},
        {"Calc", "A14", "A1/4", nullptr, "37.5", 2, "37.50"},
        // Text.
        {"Calc", "B1", "CONCATENATE(Data!B1,\"-\",Data!B2)", "str", "apple-Banana", 0, "apple-Banana"},
        {"Calc", "B2", "_xlfn.CONCAT(\"a\",\"b\",\"c\")", "str", "abc", 0, "abc"},
        {"Calc", "B3", "UPPER(Data!B1)", "str", "APPLE", 0, "APPLE"},
        {"Calc", "B4", "LOWER(Data!B2)", "str", "banana", 0, "banana"},
        {"Calc", "B5", "LEN(Data!B3)", nullptr, "6", 0, "6"},
        {"Calc", "B6", "LEFT(Data!B1,3)", "str", "app", 0, "app"},
        {"Calc", "B7", "RIGHT(Data!B2,2)", "str", "na", 0, "na"},
        {"Calc", "B8", "MID(Data!B3,2,3)", "str", "her", 0, "her"},
        {"Calc", "B9", "TRIM(\"  a   b  \")", "str", "a b", 0, "a b"},
        {"Calc", "B10", "SUBSTITUTE(\"a-b-c\",\"-\",\"+\")", "str", "a+b+c", 0, "a+b+c"},
        {"Calc", "B11", "FIND(\"rr\",Data!B3)", nullptr, "4", 0, "4"},
        {"Calc", "B12", "VALUE(\"12.5\")", nullptr, "12.5", 0, "12.5"},
        {"Calc", "B13", "TEXT(0.5,\"0%\")", "str", "50%", 0, "50%"},
        // Logic and errors.
        {"Calc", "C1", "IF(Data!A1>5,\"big\",\"small\")", "str", "big", 0, "big"},
        {"Calc", "C2", "AND(TRUE,Data!C2)", "b", "0", 0, "FALSE"},
        {"Calc", "C3", "OR(Data!C1,FALSE)", "b", "1", 0, "TRUE"},
        {"Calc", "C4", "NOT(Data!C1)", "b", "0", 0, "FALSE"},
        {"Calc", "C5", "IFERROR(1/0,\"none\")", "str", "none", 0, "none"},
        {"Calc", "C6", "1/0", "e", "#DIV/0!", 0, "#DIV/0!"},
        {"Calc", "C7", "Data!A1+\"x\"", "e", "#VALUE!", 0, "#VALUE!"},
        {"Calc", "C8", "IFERROR(C6,0)", nullptr, "0", 0, "0"},
        // Dates.
        {"Calc", "D1", "DATE(2024,2,29)", nullptr, "45351", 1, "2024-02-29"},
        {"Calc", "D2", "YEAR(Data!D1)", nullptr, "2023", 0, "2023"},
        {"Calc", "D3", "MONTH(Data!D1)", nullptr, "3", 0, "3"},
        {"Calc", "D4", "DAY(Data!D1)", nullptr, "15", 0, "15"},
        {"Calc", "D5", "Data!D1+30", nullptr, "45030", 1, "2023-04-14"},
        // Lookups.
        {"Calc", "E1", "VLOOKUP(30,Data!A1:B5,2,FALSE)", "str", "cherry", 0, "cherry"},
        {"Calc", "E2", "HLOOKUP(2,Data!A7:C8,2,FALSE)", "str", "y", 0, "y"},
        {"Calc", "E3", "INDEX(Data!B1:B5,4)", "str", "date", 0, "date"},
        {"Calc", "E4", "MATCH(40,Data!A1:A5,0)", nullptr, "4", 0, "4"},
        // References across sheets, by name, to whole columns and to formulas there.
        {"Calc", "F1", "Calc!A1*2", nullptr, "300", 0, "300"},
        {"Calc", "F2", "'Data'!A5-A3", nullptr, "40", 0, "40"},
        {"Calc", "F3", "Data!C1", "b", "1", 0, "TRUE"},
        {"Calc", "F4", "Data!D2", nullptr, "1.23456", 0, "1.23456"},
        {"Calc", "F5", "SUM(Data!A:A)", nullptr, "301", 0, "301"},
        {"Calc", "F6", "Data!A6/3", nullptr, "50", 0, "50"},
    };
    return list;
}

inline const char* const kSheets[] = {"Data", "Calc"};

// The workbook; with cachedValues false the formula cells carry no v.
inline xlsx_fixture::Book book(bool cachedValues)
{
    xlsx_fixture::Book book;
    book.styles = "<numFmts><numFmt numFmtId=\"164\" formatCode=\"yyyy-mm-dd\"/><numFmt numFmtId=\"165\" "
                  "formatCode=\"0.0%\"/></numFmts><cellXfs count=\"5\"><xf/><xf numFmtId=\"164\"/><xf numFmtId=\"2\"/>"
                  "<xf numFmtId=\"165\"/><xf numFmtId=\"4\"/></cellXfs>";
    for (const char* sheet : kSheets) {
        // Rows in order, cells in column order within them.
        std::map<int, std::map<int, QByteArray>> rows;
        for (const Cell& c : cells()) {
            if (qstrcmp(c.sheet, sheet) != 0)
                continue;
            QByteArray xml = "<c r=\"" + QByteArray(c.ref) + "\"";
            if (c.style)
                xml += " s=\"" + QByteArray::number(c.style) + "\"";
            // Plain texts are inline strings; "str" is the type of a formula's text.
            const bool inlineText = !c.formula && c.type && qstrcmp(c.type, "str") == 0;
            if (c.type)
                xml += " t=\"" + QByteArray(inlineText ? "inlineStr" : c.type) + "\"";
            xml += ">";
            if (c.formula)
                xml += "<f>" + QByteArray(c.formula).replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;") + "</f>";
            if (inlineText)
                xml += "<is><t>" + QByteArray(c.value) + "</t></is>";
            else if (!c.formula || cachedValues)
                xml += "<v>" + QByteArray(c.value) + "</v>";
            xml += "</c>";
            const QString ref = QString::fromLatin1(c.ref);
            rows[xlsx_parse::rowIndexFromReference(ref)][xlsx_parse::columnIndexFromReference(ref)] = xml;
        }
        QByteArray data;
        for (const auto& [row, columns] : rows) {
            data += "<row r=\"" + QByteArray::number(row + 1) + "\">";
            for (const auto& entry : columns)
                data += entry.second;
            data += "</row>";
        }
        book.sheet(xlsx_fixture::sheetData(data), sheet);
    }
    return book;
}

} // namespace xlsx_formula_fixture
