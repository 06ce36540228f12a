#pragma once

#include "tests/support/zip_fixture.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QVector>

#include <vector>

// Hand-made PowerPoint packages: a presentation, its slides, one layout and
// master, an optional theme and any further parts.
namespace pptx_fixture {

struct Slide {
    QByteArray shapes;        // children of p:spTree after its group properties
    QByteArray background;    // a whole <p:bg> element, or nothing
    QByteArray relationships; // further <Relationship/> elements
    bool usesLayout = true;
    QByteArray rawPart;       // the slide part as is, instead of the above
    bool missing = false;     // listed in the presentation, no part
};

struct Deck {
    QByteArray slideSize = "<p:sldSz cx=\"12192000\" cy=\"6858000\"/>";
    std::vector<Slide> slides;
    QByteArray layoutShapes;
    QByteArray layoutBackground; // a whole <p:bg> element, or nothing
    QByteArray layoutRelationships;
    QByteArray masterShapes;
    QByteArray masterBackground;
    QByteArray masterRelationships;
    QByteArray masterColorMap;   // attributes of p:clrMap, or nothing
    QByteArray masterTextStyles; // children of p:txStyles, or nothing
    QByteArray themeScheme;  // children of a:clrScheme; empty: no theme part
    QByteArray themeFormats; // children of a:fmtScheme
    QVector<zip_fixture::Entry> parts; // media, charts and the like
};

QByteArray build(const Deck& deck);
// A theme part, and the parts of a further layout (slideLayout<n>) on a
// further master (slideMaster<n>) with its own theme (theme<n>), for decks of
// several masters; a slide names the layout with relationship(..., "slideLayout",
// "../slideLayouts/slideLayout<n>.xml").
QByteArray themePart(const QByteArray& scheme, const QByteArray& formats = {});
QVector<zip_fixture::Entry> furtherMaster(int n, const QByteArray& masterShapes, const QByteArray& themeScheme);
// Shape XML. Lengths in EMU.
QByteArray xfrm(qint64 x, qint64 y, qint64 cx, qint64 cy);
QByteArray textShape(const QByteArray& paragraphs, const QByteArray& transform, const QByteArray& spPrExtra = {},
                     const QByteArray& placeholder = {}, const QByteArray& bodyPr = "<a:bodyPr/>");
QByteArray paragraph(const QByteArray& text, const QByteArray& rPr = {}, const QByteArray& pPr = {});
QByteArray picture(const QByteArray& relationshipId, const QByteArray& transform);
QByteArray relationship(const QByteArray& id, const QByteArray& typeSuffix, const QByteArray& target);

// A PNG of one colour.
QByteArray png(const QSize& size, const QColor& color);

} // namespace pptx_fixture
