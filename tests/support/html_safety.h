#pragma once

#include <QImage>
#include <QSet>
#include <QString>

#include <functional>
#include <map>

// Checks that HTML written from a hostile document cannot act beyond showing
// it: only the elements and attributes its writer uses, every attribute
// value double-quoted and unbroken, text escaped, no style that loads
// anything, and only the picture names the writer registered. A parentless
// QTextDocument reads any other picture name from disk itself.
namespace html_safety {

struct Rules {
    QSet<QString> tags;       // lower-case element names the writer uses
    QSet<QString> attributes; // lower-case attribute names the writer uses
    QSet<QString> rawTextTags; // elements whose content is CSS, not HTML ("style")
    std::function<bool(const QString& source)> imageSource; // img src accepted; null accepts none
    std::function<bool(const QString& target)> linkTarget;  // a href accepted; null: no <a> at all
};

// What the DOCX HTML builder writes; picture names must be entries of `images`.
Rules docxHtmlRules(const std::map<QString, QImage>& images);

// What the legacy HTML pages write: pictures only as data: URIs of PNG,
// JPEG or BMP, links only to web, mail and in-page targets.
Rules legacyHtmlRules();

// Empty when the HTML keeps the rules, else the first problem and where.
QString check(const QString& html, const Rules& rules);

// What the document model's HTML page writes: pictures only as data: URIs
// of PNG, JPEG or BMP, links only to web, mail and in-page targets.
Rules documentHtmlRules();

} // namespace html_safety
