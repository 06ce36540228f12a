#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <utility>
#include <vector>

// Builders for Excel (BIFF8) and PowerPoint 97-2003 fixtures: single
// records, whole workbook and presentation streams, and compound files
// holding them.

namespace biff_fixture {

QByteArray record(std::uint16_t type, const QByteArray& payload);
// A BOF; the default is a BIFF8 workbook globals BOF. Substream types:
// 0x0005 globals, 0x0010 worksheet, 0x0020 chart. Version 0x0500 is BIFF5.
QByteArray bof(std::uint16_t substreamType = 0x0005, std::uint16_t version = 0x0600);
QByteArray eof();
// Latin-1 text of a BOUNDSHEET; the offset is filled by workbookStream.
QByteArray boundSheet(std::uint32_t offset, const QString& name);
QByteArray xf(std::uint16_t formatIndex);
// BIFF8 FORMAT with 8-bit characters.
QByteArray format(std::uint16_t index, const QString& code);
QByteArray dateMode(bool date1904);
QByteArray codePage(std::uint16_t page);
QByteArray filePass();
// One SST record (8-bit strings, no continuation).
QByteArray sst(const QStringList& strings);

QByteArray labelSst(int row, int column, std::uint32_t index, int xfIndex = 0);
QByteArray number(int row, int column, double value, int xfIndex = 0);
QByteArray rk(int row, int column, std::uint32_t value, int xfIndex = 0);
// Entries of (XF index, RK value) from firstColumn on.
QByteArray mulRk(int row, int firstColumn, const std::vector<std::pair<int, std::uint32_t>>& entries);
// A BIFF8 LABEL with 8-bit characters.
QByteArray label(int row, int column, const QString& text);
QByteArray boolErr(int row, int column, int value, bool error);
QByteArray formulaNumber(int row, int column, double value, int xfIndex = 0);
// A FORMULA whose result is marked special: 0 string, 1 boolean, 2 error.
QByteArray formulaSpecial(int row, int column, int kind, int value = 0);
QByteArray string(const QString& text);
QByteArray blank(int row, int column);
struct Range {
    int firstRow = 0, lastRow = 0, firstColumn = 0, lastColumn = 0;
};
QByteArray mergedCells(const std::vector<Range>& ranges);

struct Sheet {
    QString name;
    QByteArray records; // cell records between the sheet's BOF and EOF
    std::uint16_t substreamType = 0x0010; // of the sheet's BOF
};
// Globals (BOF, the given records, one BOUNDSHEET per sheet, EOF), then each
// sheet's substream; the BOUNDSHEET offsets point at the substreams.
// `directoryOrder` lists sheet indexes in the order their BOUNDSHEETs are
// written (empty: in order).
QByteArray workbookStream(const QByteArray& globals, const std::vector<Sheet>& sheets,
                          const std::vector<int>& directoryOrder = {});
// A compound file with the stream named "Workbook".
QByteArray xlsFile(const QByteArray& workbook);

} // namespace biff_fixture

namespace ppt_fixture {

QByteArray atom(std::uint16_t type, const QByteArray& body, int instance = 0, int version = 0);
QByteArray container(std::uint16_t type, const QByteArray& children, int instance = 0);
QByteArray textChars(const QString& text);
QByteArray textBytes(const QByteArray& latin1);
QByteArray slide(const QByteArray& children);
QByteArray documentContainer(const QByteArray& children);

// OfficeArt records of pictures on slides.
QByteArray shapeFlags(std::uint32_t flags);
QByteArray childAnchor(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
QByteArray clientAnchor16(std::int16_t top, std::int16_t left, std::int16_t right, std::int16_t bottom);
QByteArray groupCoordinates(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
struct Property {
    Property(std::uint16_t id, std::uint32_t value, QByteArray complexData = QByteArray())
        : id(id), value(value), complexData(std::move(complexData))
    {
    }
    std::uint16_t id = 0;
    std::uint32_t value = 0;
    QByteArray complexData; // non-empty: the complex flag is set and value is its length
};
QByteArray properties(const std::vector<Property>& entries);
QByteArray shapeContainer(const QByteArray& children);
QByteArray groupContainer(const QByteArray& children);
// A picture frame on a slide: child anchor and pib.
QByteArray pictureShape(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                        std::uint32_t pib, const std::vector<Property>& more = {});
// A PNG BLIP record for the Pictures stream.
QByteArray pngBlip(const QByteArray& png);

// A compound file with "PowerPoint Document" and, when not empty,
// "Pictures" and "Current User".
QByteArray pptFile(const QByteArray& document, const QByteArray& pictures = QByteArray(),
                   const QByteArray& currentUser = QByteArray());

// A presentation as PowerPoint saves it. Each save appends records under
// persist ids, a persist directory naming their offsets and a user edit
// naming the document's persist id and the save before it.
struct PersistRecord {
    std::uint32_t persistId = 0;
    QByteArray record;
};
// Appends one save to `stream`; returns the offset of its user edit.
// `previousEdit` 0: the first save.
std::uint32_t appendSave(QByteArray* stream, const std::vector<PersistRecord>& records, std::uint32_t documentId,
                         std::uint32_t previousEdit = 0);
// The "Current User" stream naming the newest user edit.
QByteArray currentUser(std::uint32_t editOffset);
// The document's slide list: per slide its persist atom, then each text
// body as a text header and a TextCharsAtom. Instance 0 lists slides, 1
// masters, 2 notes.
struct ListedSlide {
    std::uint32_t persistId = 0;
    QStringList texts;
};
QByteArray slideList(const std::vector<ListedSlide>& slides, int instance = 0);
QByteArray mainMaster(const QByteArray& children);
QByteArray notes(const QByteArray& children);
// A deck of slides: each slide's strings as TextCharsAtoms inside one Slide.
QByteArray deckStream(const std::vector<QStringList>& slides);

} // namespace ppt_fixture
