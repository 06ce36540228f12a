#pragma once

#include "core/ooxml.h"

#include <QByteArray>
#include <QString>

#include <pugixml.hpp>

#include <map>

class ZipArchive;

// XML and package helpers of the workbook reader. Element and attribute
// names are matched on their local name (the text after the first ':').
namespace xlsx_parse {

using Relationship = ooxml::Relationship;
// Relationships of one part by Id.
using Relationships = std::map<QString, Relationship>;

// pugixml's defaults, plus text that is only whitespace when it is an
// element's only content: a rich-text run holding one space keeps it.
// False with "XML data is empty" or "XML parse failed: %1".
bool parseXml(const QByteArray& data, pugi::xml_document* document, QString* error);

using ooxml::hasLocalName;
// The attribute named exactly `name`, else the first whose local name is
// `name` (so "id" finds r:id); empty when there is none.
QString attributeValue(const pugi::xml_node& node, const char* name);
QString attributeValue(const pugi::xml_node& node, const QString& name);
// attributeValue read as a base-10 int, 0 when it is none (QString::toInt).
int attributeInt(const pugi::xml_node& node, const char* name);
// The node itself when its local name is `name`, else its first descendant of that name.
pugi::xml_node findElement(const pugi::xml_node& node, const char* name);
// The element's first text (or CDATA) child.
QString elementText(const pugi::xml_node& node);

// The text a string item shows (a shared string's si, an inline string's
// is, or a cell holding one): its t elements and those of its rich-text runs
// as written, line breaks and runs of spaces kept and _xHHHH_ escapes
// decoded; phonetic readings (rPh) are left out.
QString stringItemText(const pugi::xml_node& item);

// Backslashes to '/', no leading '/', empty and "." segments dropped, ".."
// removing the segment before it (nothing at the root).
QString normalizePartPath(const QString& path);
// Zero-based column of an A1 reference from its leading letters; 0 when there
// are none or they overflow.
int columnIndexFromReference(const QString& reference);
int columnIndexFromReference(const char* reference);
// Zero-based row from all decimal digits of the text; 0 when there are none.
int rowIndexFromReference(const QString& reference);
int rowIndexFromReference(const char* reference);

Relationships readRelationships(const ZipArchive& package, const QString& partPath);

enum class PartStatus { Read, Missing, TooLarge };
// A part's bytes by its (normalised) name, refused unread when its declared
// size is over the reader's limit.
PartStatus readPart(const ZipArchive& package, const QString& partPath, QByteArray* bytes);
// The part's declared size is over the reader's limit (nothing is read).
bool partTooLarge(const ZipArchive& package, const QString& partPath);
// readPart and parseXml; false when the part is missing, too large or not XML.
bool loadXmlPart(const ZipArchive& package, const QString& partPath, pugi::xml_document* document);

// What an element walk does after visiting an element.
enum class WalkStep {
    Descend,      // go on into its children
    SkipChildren, // leave its subtree unvisited
    SkipSiblings, // leave its subtree and its later siblings unvisited
    Stop,         // end the walk
};

// Visits the elements below `root` depth-first in document order, without
// recursion, so arbitrarily deep documents cannot exhaust the stack.
template <typename Visit>
void walkElements(const pugi::xml_node& root, Visit&& visit)
{
    pugi::xml_node node = root.first_child();
    while (node) {
        WalkStep step = WalkStep::SkipChildren;
        if (node.type() == pugi::node_element)
            step = visit(node);
        if (step == WalkStep::Stop)
            return;
        if (step == WalkStep::Descend && node.first_child()) {
            node = node.first_child();
            continue;
        }
        pugi::xml_node current = node;
        if (step == WalkStep::SkipSiblings) {
            current = current.parent();
            if (!current || current == root)
                return;
        }
        while (current != root && !current.next_sibling())
            current = current.parent();
        if (!current || current == root)
            return;
        node = current.next_sibling();
    }
}

// A worksheet's rows make up nearly all of it, and everything else of a
// worksheet (dimension, columns, merges, panes, drawings, conditional
// formats) lies outside sheetData: walks and searches for those pass it by.
template <typename Visit>
void walkOutsideCells(const pugi::xml_node& root, Visit&& visit)
{
    walkElements(root, [&visit](const pugi::xml_node& node) {
        return hasLocalName(node, "sheetData") ? WalkStep::SkipChildren : visit(node);
    });
}

// The first element of that name outside sheetData, in document order.
pugi::xml_node findOutsideCells(const pugi::xml_node& root, const char* name);

} // namespace xlsx_parse
