#pragma once

#include "core/zip_archive.h"
#include "docx_html/docx_html.h"
#include "docx_html/docx_html_internal.h"
#include "tests/support/html_safety.h"
#include "tests/support/image_bytes.h"
#include "tests/support/qt_print.h"
#include "tests/support/zip_fixture.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

// DOCX packages written by the tests, part by part, and the checks every
// conversion output must pass.
namespace docx_fixture {

using Parts = std::vector<std::pair<QByteArray, QByteArray>>;

inline QByteArray documentXml(const QByteArray& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document><w:body>" + body + "</w:body></w:document>";
}

inline QByteArray relationshipsXml(const QByteArray& entries)
{
    return "<Relationships>" + entries + "</Relationships>";
}

// A relationship entry; `type` is the last segment of the type URI.
inline QByteArray rel(const QByteArray& id, const QByteArray& type, const QByteArray& target, bool external = false)
{
    return "<Relationship Id=\"" + id + "\" Type=\"http://schemas.example/relationships/" + type + "\" Target=\""
        + target + "\"" + (external ? " TargetMode=\"External\"" : "") + "/>";
}

inline QByteArray png(int width, int height, QColor color = Qt::red)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    return glimra_test::imageBytes(image);
}

inline QByteArray package(const Parts& parts)
{
    QVector<zip_fixture::Entry> entries;
    for (const auto& [name, data] : parts)
        entries.append(zip_fixture::Entry {name, data});
    return zip_fixture::build(entries);
}

// Every output of the builder must pass the safety check.
inline void expectSafe(const DocxHtmlResult& result)
{
    const html_safety::Rules rules = html_safety::docxHtmlRules(result.images);
    EXPECT_EQ(html_safety::check(result.html, rules), QString()) << "html";
    EXPECT_EQ(html_safety::check(result.headerHtml, rules), QString()) << "header";
    EXPECT_EQ(html_safety::check(result.footerHtml, rules), QString()) << "footer";
    EXPECT_EQ(html_safety::check(result.watermarkHtml, rules), QString()) << "watermark";
    for (const QString& block : result.blocks)
        EXPECT_EQ(html_safety::check(block, rules), QString()) << "block";
    EXPECT_EQ(html_safety::check(docx_html::adaptDocxHtmlToMode(result.html, true), rules), QString()) << "dark";
}

struct Converted {
    bool ok = false;
    QString error;
    DocxHtmlResult result;
};

inline Converted convertPackage(const QByteArray& zip, bool inlineFloating = false)
{
    Converted converted;
    ZipArchive archive;
    EXPECT_TRUE(archive.openBuffer(zip));
    converted.result.inlineFloatingObjects = inlineFloating;
    converted.ok = docx_html::buildDocxHtml(archive, &converted.result, &converted.error);
    expectSafe(converted.result);
    return converted;
}

// A package with the body and any further parts.
inline Converted convert(const QByteArray& body, Parts parts = {}, bool inlineFloating = false)
{
    parts.insert(parts.begin(), {"word/document.xml", documentXml(body)});
    return convertPackage(package(parts), inlineFloating);
}

// The body fragments without markers.
inline QStringList contentBlocks(const DocxHtmlResult& result)
{
    QStringList blocks = result.blocks;
    blocks.removeAll(docxPageBreakMarker());
    return blocks;
}

// A parsed XML snippet whose root element is handed to a step of the builder.
struct Xml {
    explicit Xml(const QByteArray& text)
    {
        document.load_buffer(text.constData(), std::size_t(text.size()), pugi::parse_default | pugi::parse_ws_pcdata);
    }
    pugi::xml_node root() const { return document.document_element(); }
    pugi::xml_document document;
};

// An empty package for the steps that read no part.
inline const ZipArchive& emptyPackage()
{
    static ZipArchive* archive = [] {
        auto* zip = new ZipArchive;
        zip->openBuffer(package({{"word/document.xml", documentXml("")}}));
        return zip;
    }();
    return *archive;
}

} // namespace docx_fixture
