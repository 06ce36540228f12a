#pragma once

#include <QString>

// Prepares Markdown for the online document: no raw HTML and no script or
// file link may reach it, while code blocks and code spans stay as written.
namespace otl_markdown {

// Limits of the preparation, in one place.
// Escaping can change how the rest of a document parses (a tag that hid a
// backtick or a fence no longer does), so the document is parsed again
// after each round; past this many rounds every '<' and '[' is escaped.
constexpr int kMaxSanitizeRounds = 8;

// CR LF and lone CR become LF, as every Markdown reader treats them.
QString normalizeLineEndings(const QString& markdown);

// A table row holding a complete script, style, iframe, object or embed
// element becomes an html code block; a separator row after it is dropped.
// Rows inside code blocks stay as they are.
QString fenceHtmlTableRows(const QString& markdown);
// A fenced code block of the language html holding the text; empty for an
// empty text.
QString htmlCodeFence(const QString& text);

// Escapes every piece of raw HTML (tags, comments, HTML blocks) and disarms
// every link or image whose target runs script or opens local files, as
// CommonMark readers with and without the GitHub extensions see them.
QString escapeActiveHtml(const QString& markdown);

// normalizeLineEndings, fenceHtmlTableRows, then escapeActiveHtml.
QString prepareForUpload(const QString& markdown);

// True when some reader would see raw HTML or an unsafe link in the text.
bool hasActiveContent(const QString& markdown);

// A link (or, with image true, an image) target that must not be followed:
// the schemes javascript, vbscript, file and data; an image may use data
// with a common bitmap type. Controls, tabs and line feeds are ignored as a
// browser ignores them.
bool isUnsafeLinkTarget(const QString& target, bool image);

} // namespace otl_markdown
