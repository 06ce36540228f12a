#pragma once

// The pieces one Office-to-Markdown conversion is built from: its limits, the
// context that carries the picture cache, the text helpers the three
// converters share, and the converters themselves. office_markdown.h is the
// entry the rest of the program uses.

#include "core/conversion_result.h"
#include "core/ooxml.h"
#include "core/zip_archive.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <pugixml.hpp>

#include <map>
#include <vector>

// Translation context of every text the conversion shows or writes.
class OfficeMarkdownConverter {
    Q_DECLARE_TR_FUNCTIONS(OfficeMarkdownConverter)
};

namespace office_markdown {

using Relationship = ooxml::Relationship;
// Relationships of one source part by Id, in Id order.
using Relationships = ooxml::Relationships;

// Limits of one conversion. The conversion runs on the GUI thread, so every
// cost a package can raise is bounded here.
// - The Markdown is cut at kMaxMarkdownChars UTF-16 units with one note; once
//   there, no further slide, sheet or paragraph is read.
// - Pictures: at most kMaxImages copied, each at most kMaxImageBytes and all
//   together at most kMaxTotalImageBytes, checked against the sizes the
//   package declares before anything is read.
// - An XML part declared larger than kMaxXmlPartBytes counts as absent: its
//   tree would take several times that in memory.
// - Worksheet tables keep kMaxSheetRows non-empty rows of kMaxSheetColumns
//   columns; cell references are read up to kMaxColumnLetters letters.
// Walks over parsed parts are iterative, so nesting depth costs no stack.
constexpr int kMaxMarkdownChars = 0x200000;
constexpr int kMaxImages = 100;
constexpr qint64 kMaxImageBytes = 0x1400000;
constexpr qint64 kMaxTotalImageBytes = 0x6400000;
constexpr qint64 kMaxXmlPartBytes = qint64(ZipArchive::kMaxEntryBytes);
constexpr int kMaxSheetRows = 160;
constexpr int kMaxSheetColumns = 32;
constexpr int kMaxColumnLetters = 3;

// One conversion's picture cache and its notices.
struct ResourceContext {
    QString assetDirectory;
    int imageCount = 0;
    qint64 totalImageBytes = 0;
    QStringList warnings;

    // Copies one picture part into the cache folder below mediaFolder and
    // gives its Markdown, a visible notice, or nothing (with a warning).
    QString imageMarkdown(const ZipArchive& package, const QString& partName, const QString& mediaFolder,
                          const QString& label);

private:
    // Cache file of each part already written, and every file name taken
    // (lower case), so two parts never share one file.
    QHash<QString, QString> cacheFileOfPart_;
    QSet<QString> takenCacheFiles_;

    QString cacheFileFor(const QString& partName, const QString& relativePath);
};

// Text helpers.
void appendLimited(QString* markdown, const QString& text);
QString plainText(const pugi::xml_node& node);
QString normalizeWhitespace(QString text);
QString escapeMarkdown(QString text);
QString tableCell(QString text);
QString tableSeparator(int columns);
// Keeps whitespace-only character data, so a space in a run of its own stays.
bool parseXml(const QByteArray& bytes, pugi::xml_document* document, QString* error);
bool hasDescendant(const pugi::xml_node& node, const char* localName);
bool hasLocalName(const pugi::xml_node& node, const char* localName);

// An XML part's bytes; empty when missing, unreadable or declared larger than
// kMaxXmlPartBytes (then *tooLarge, when given, is set with the limit's text).
QByteArray readXmlPart(const ZipArchive& package, const QString& name, QString* tooLarge = nullptr);
// Whether and how large a part is, by the same three lookups as readPart.
bool statPart(const ZipArchive& package, const QString& name, ZipEntryStat* out);

// Visits the elements below root (not root itself) in document order without
// recursion. Of an AlternateContent only its first Choice, else its Fallback,
// is entered, so a text box with a fallback counts once.
enum class Walk { Descend, Skip, Stop };
template <typename Visit>
void walkElements(const pugi::xml_node& root, Visit visit);

// Relationships and pictures.
Relationships readRelationships(const ZipArchive& package, const QString& partName);
QStringList imageRelationshipIds(const pugi::xml_node& node);
QString imagesMarkdown(const ZipArchive& package, const pugi::xml_node& node, const Relationships& relationships,
                       ResourceContext* context, const QString& mediaFolder, const QString& label);
QString markdownLinkPath(QString path);
// "[External image](url)" for an http(s) target, escaped text otherwise.
QString externalImageMarkdown(const QString& target);

// The converters: append to *markdown; false with *error when the package
// lacks what they need.
bool convertDocx(const ZipArchive& package, const QString& fileName, QString* markdown, ResourceContext* context,
                 QString* error);
bool convertPptx(const ZipArchive& package, const QString& fileName, QString* markdown, ResourceContext* context,
                 QString* error);
bool convertXlsx(const ZipArchive& package, const QString& fileName, QString* markdown, ResourceContext* context,
                 QString* error);

// DOCX pieces.
struct StyleInfo {
    QString name;
    QString basedOn;
    int headingLevel = 0;
};
using StyleMap = std::map<QString, StyleInfo>;
StyleMap readStyles(const ZipArchive& package);
int outlineHeadingLevel(const pugi::xml_node& paragraphProperties);
int headingLevelFromName(QString styleIdOrName);
// The style's level, else that of its basedOn chain; 0 on a cycle. memo, when
// given, keeps the answer of every style met for later calls.
int styleHeadingLevel(const QString& styleId, const StyleMap& styles, QHash<QString, int>* memo = nullptr);
QString tableMarkdown(const pugi::xml_node& table);

// PPTX pieces.
QStringList numberedXmlParts(const QStringList& partNames, const QString& prefix);

// XLSX pieces.
struct XlsxSheet {
    QString name;
    QString partPath;
};
// Workbook order; empty without a workbook (*tooLarge set when it is over the limit).
std::vector<XlsxSheet> xlsxSheets(const ZipArchive& package, QString* tooLarge = nullptr);
QString xlsxCellText(const pugi::xml_node& cell, const std::vector<QString>& sharedStrings);

// ---------------------------------------------------------------------------

namespace detail {

inline bool isAlternateContent(const pugi::xml_node& node)
{
    return hasLocalName(node, "AlternateContent");
}

// The one branch of an AlternateContent that counts.
inline pugi::xml_node chosenBranch(const pugi::xml_node& alternate)
{
    pugi::xml_node fallback;
    for (pugi::xml_node item = alternate.first_child(); item; item = item.next_sibling()) {
        if (hasLocalName(item, "Choice"))
            return item;
        if (!fallback && hasLocalName(item, "Fallback"))
            fallback = item;
    }
    return fallback;
}

inline pugi::xml_node firstChild(const pugi::xml_node& node)
{
    return isAlternateContent(node) ? chosenBranch(node) : node.first_child();
}

// The node after `node`'s subtree within root, in document order.
inline pugi::xml_node nextAfter(pugi::xml_node node, const pugi::xml_node& root)
{
    for (; node && node != root; node = node.parent()) {
        if (isAlternateContent(node.parent()))
            continue; // the other branches do not count
        if (pugi::xml_node sibling = node.next_sibling())
            return sibling;
    }
    return pugi::xml_node();
}

} // namespace detail

template <typename Visit>
void walkElements(const pugi::xml_node& root, Visit visit)
{
    if (!root)
        return;
    pugi::xml_node node = detail::firstChild(root);
    while (node) {
        Walk step = Walk::Skip;
        if (node.type() == pugi::node_element) {
            step = visit(node);
            if (step == Walk::Stop)
                return;
        }
        pugi::xml_node next = step == Walk::Descend ? detail::firstChild(node) : pugi::xml_node();
        node = next ? next : detail::nextAfter(node, root);
    }
}

} // namespace office_markdown
