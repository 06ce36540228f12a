#pragma once

#include "tests/support/pptx_package.h"

#include <QByteArray>
#include <QColor>
#include <QSize>

#include <cstddef>
#include <cstdint>

// The PPTX fuzz targets' inputs: the first byte picks what the rest is, a
// whole file (a package or anything) or one part's XML inside a fixed deck
// with a theme, a picture, a chart and a layout with placeholders.
namespace pptx_fuzz {

inline const QByteArray kChart =
    "<c:chartSpace xmlns:c=\"urn:c\"><c:chart><c:plotArea><c:barChart><c:ser><c:val><c:numRef><c:numCache>"
    "<c:pt idx=\"0\"><c:v>5</c:v></c:pt></c:numCache></c:numRef></c:val></c:ser></c:barChart></c:plotArea>"
    "</c:chart></c:chartSpace>";

// Modes: 1 the first slide's shapes, 2 its whole part, 3 the layout's
// shapes, 4 the chart part.
inline QByteArray deckAround(int mode, const QByteArray& xml)
{
    pptx_fixture::Deck deck;
    deck.themeScheme = "<a:dk1><a:sysClr val=\"windowText\" lastClr=\"000000\"/></a:dk1>"
                       "<a:lt1><a:srgbClr val=\"FFFFFF\"/></a:lt1><a:accent1><a:srgbClr val=\"4472C4\"/></a:accent1>";
    deck.layoutShapes = mode == 3 ? xml
                                  : pptx_fixture::textShape(pptx_fixture::paragraph("Title"),
                                                            pptx_fixture::xfrm(0, 0, 9000000, 900000), {},
                                                            "<p:ph type=\"title\"/>")
            + pptx_fixture::picture("rIdImg", pptx_fixture::xfrm(100, 100, 500000, 500000));
    deck.layoutRelationships = pptx_fixture::relationship("rIdImg", "image", "../media/image1.png");
    deck.parts.append(zip_fixture::Entry {"ppt/media/image1.png", pptx_fixture::png(QSize(4, 4), Qt::red)});
    deck.parts.append(zip_fixture::Entry {"ppt/charts/chart1.xml", mode == 4 ? xml : kChart});
    pptx_fixture::Slide slide;
    slide.relationships = pptx_fixture::relationship("rIdImg", "image", "../media/image1.png")
        + pptx_fixture::relationship("rIdChart", "chart", "../charts/chart1.xml");
    slide.shapes = pptx_fixture::textShape(pptx_fixture::paragraph("Hello"), {}, {}, "<p:ph type=\"title\"/>")
        + "<p:graphicFrame><p:xfrm><a:off x=\"0\" y=\"3000000\"/><a:ext cx=\"4000000\" cy=\"2000000\"/></p:xfrm>"
          "<a:graphic><a:graphicData><c:chart xmlns:c=\"urn:c\" r:id=\"rIdChart\"/></a:graphicData></a:graphic>"
          "</p:graphicFrame>";
    pptx_fixture::Slide first = slide;
    if (mode == 1)
        first.shapes = xml;
    else if (mode == 2)
        first.rawPart = xml;
    deck.slides = {first, slide};
    return pptx_fixture::build(deck);
}

// The file the producers open: the input as is, or a deck around it.
inline QByteArray fileFor(const std::uint8_t* data, std::size_t size)
{
    const QByteArray rest(reinterpret_cast<const char*>(data) + 1, int(size - 1));
    const int mode = data[0] % 5;
    return mode == 0 ? rest : deckAround(mode, rest);
}

} // namespace pptx_fuzz
