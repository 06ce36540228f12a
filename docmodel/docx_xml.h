#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>

#include <pugixml.hpp>

#include <cstdint>
#include <vector>

// Small XML and value helpers shared by every DOCX part reader. Element and
// attribute names are matched by their local name (the text after the first
// ':'), case-sensitively; an absent attribute reads as empty.
namespace docmodel {

bool hasLocalName(const pugi::xml_node& node, const char* localName);
// Value of the first attribute with that local name, decoded from UTF-8.
QString docxAttr(const pugi::xml_node& node, const char* localName);
// The raw UTF-8 value of that attribute, or "" when there is none.
const char* docxAttrRaw(const pugi::xml_node& node, const char* localName);
pugi::xml_node docxChild(const pugi::xml_node& node, const char* localName);
// First element below node (not node itself), depth-first in document order.
pugi::xml_node firstDescendant(const pugi::xml_node& node, const char* localName);
// Next node of node's subtree below root in document order, without recursion.
pugi::xml_node nextInSubtree(const pugi::xml_node& node, const pugi::xml_node& root);
// The element children of a node in document order, entering the children
// the caller asks for before the following siblings. An explicit stack, so
// wrappers nested without bound cannot exhaust the call stack.
class ElementWalk {
public:
    explicit ElementWalk(const pugi::xml_node& parent) : pending_ {parent.first_child()} {}
    // The next element; a null node at the end.
    pugi::xml_node next();
    // Walks the children of `node` next, then goes on after it.
    void enter(const pugi::xml_node& node) { pending_.push_back(node.first_child()); }

private:
    std::vector<pugi::xml_node> pending_;
};

// The value of the first text or CDATA child, decoded from UTF-8.
QString elementText(const pugi::xml_node& node);

// Parses a part with the library defaults plus whitespace-only text (options
// 124), encoding detected; false for empty bytes.
bool parseXmlBytes(const QByteArray& bytes, pugi::xml_document* document);

// Decimal integers, optionally signed and padded by spaces; false on anything
// else, overflow included.
bool parseInt64(const char* text, std::int64_t* value);
bool parseInt(const char* text, int* value);
bool parseHexInt64(const char* text, std::int64_t* value);
int intAttribute(const pugi::xml_node& node, const char* localName, int fallback);

// Exactly six hexadecimal digits give that colour; anything else none.
QColor readHexColor(const QString& text);
QColor readHexColor(const char* text);

// A toggle element's value: true unless val is 0, false, off or none.
bool onOffValue(const pugi::xml_node& element);
// A toggle child: absent false; present true unless val is 0, false, off or none.
bool readOnOffChild(const pugi::xml_node& parent, const char* localName, bool* present = nullptr);
// "1", "true" or "on", any case.
bool readFlagAttribute(const pugi::xml_node& node, const char* localName);

// Saturating conversions, so hostile lengths never overflow an int.
int clampToInt(std::int64_t value);
int clampToInt(double value);
// Nearest integer, halves away from zero, saturated.
int roundToInt(double value);
// EMU to twips: integer division by 635, saturated.
int emuToTwips(std::int64_t emu);

} // namespace docmodel
