#include "spreadsheet/xlsx_shared_strings.h"

#include "core/xml_tag_scanner.h"
#include "spreadsheet/xlsx_xml.h"

namespace xlsx_parse {
namespace {

// String items parsed together; a slice of them takes well under a megabyte.
constexpr int kItemsPerSlice = 4096;

} // namespace

bool readSharedStringSlices(const QByteArray& bytes, int maxStrings, ParsePiece parse, std::vector<QString>* strings)
{
    // UTF-16 text (a byte-order mark or a zero byte up front) cannot be cut by bytes.
    const QByteArray head = bytes.left(4);
    if (head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF") || head.contains('\0'))
        return false;
    XmlTagScanner scanner(bytes);
    XmlTagScanner::Tag tag;
    if (!scanner.next(&tag) || tag.closing)
        return false;
    std::vector<QString> read;
    if (tag.selfClosing) {
        *strings = std::move(read);
        return true;
    }
    // Each slice keeps the part's prolog (its encoding) and its root element.
    const QByteArray prolog = bytes.left(tag.begin);
    const QByteArray rootOpen = bytes.mid(tag.begin, tag.end - tag.begin);
    const QByteArray rootClose = "</" + bytes.mid(tag.begin + 1, tag.localEnd - tag.begin - 1) + ">";
    const auto readSlice = [&](int from, int to) {
        pugi::xml_document document;
        if (!parse(prolog + rootOpen + bytes.mid(from, to - from) + rootClose, &document))
            return false;
        for (const pugi::xml_node& si : document.document_element().children()) {
            if (int(read.size()) >= maxStrings)
                break;
            if (si.type() == pugi::node_element && hasLocalName(si, "si"))
                read.push_back(stringItemText(si));
        }
        return true;
    };
    int depth = 1;
    int sliceBegin = tag.end;
    int items = 0;
    while (int(read.size()) < maxStrings && scanner.next(&tag)) {
        if (tag.closing) {
            if (--depth == 0)
                break;
            if (depth == 1)
                ++items;
        } else if (!tag.selfClosing) {
            ++depth;
        } else if (depth == 1) {
            ++items;
        }
        if (depth == 1 && items >= kItemsPerSlice) {
            if (!readSlice(sliceBegin, tag.end))
                return false;
            sliceBegin = tag.end;
            items = 0;
        }
    }
    if (int(read.size()) < maxStrings) {
        // The root must close where its children do.
        if (depth != 0 || !readSlice(sliceBegin, tag.begin))
            return false;
    }
    *strings = std::move(read);
    return true;
}

} // namespace xlsx_parse
