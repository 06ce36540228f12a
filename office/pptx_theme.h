#pragma once

#include "core/zip_archive.h"
#include "docmodel/docx_html_shared.h"

#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>

#include <pugixml.hpp>

#include <map>
#include <vector>

// What both PPTX producers read first: the slide list and slide size of the
// presentation part, and the colour scheme of its theme. Colours of slides
// go through this thread's theme map (pptxThemeColors, docmodel/docx_html_shared.h).

// Limits of the presentation part.
namespace pptx_limits {
constexpr int kMaxSlides = 80;                    // a longer deck shows its first slides only
constexpr double kDefaultSlideWidthEmu = 12192000;  // 960 pt, 16:9
constexpr double kDefaultSlideHeightEmu = 6858000;  // 540 pt
constexpr double kEmuPerPoint = 12700;
// Slide, layout, master and theme parts past either bound are not read: as
// a tree each tag takes 64 bytes or more, and a layout of 48 MB, eight
// million empty elements, took 600 MB. Real parts hold a few thousand tags;
// pictures and charts are parts of their own.
constexpr int kMaxPartXmlBytes = 32 * 1024 * 1024;
constexpr int kMaxPartXmlTags = 1024 * 1024; // '<' characters
} // namespace pptx_limits

// Whether a part's bytes are within the bounds above.
bool pptxPartWithinLimits(const QByteArray& bytes);

// Slide part names in presentation order (at most kMaxSlides) and the slide
// size from "ppt/presentation.xml" into the outputs, which the caller sets to
// the default size first. `document` receives the parsed part. Empty with
// "PPTX is missing ppt/presentation.xml" (or the parser's text) in an empty
// `error` when the part is missing or no XML. `error` may be null.
std::vector<QString> readPptxPresentation(const ZipArchive& package, pugi::xml_document& document,
                                          double* slideWidthEmu, double* slideHeightEmu, QString* error);

// The colour scheme of the presentation's theme, with the bg1 and tx1
// aliases of lt1 and dk1. Empty when there is no readable theme; a theme
// past the part limits adds the limit text to `warnings` (may be null).
std::map<QString, QColor> readPptxThemeColors(const ZipArchive& package, QStringList* warnings = nullptr);
// The colour scheme of one parsed theme part, with the same aliases.
std::map<QString, QColor> pptxThemePartColors(const pugi::xml_node& themeDocument);
// A master's colour map (p:clrMap bg1="lt1" tx1="dk1" ...) or a slide's
// override applied to scheme colours: each named alias takes the colour of
// the scheme entry it names.
void applyPptxColorMap(std::map<QString, QColor>* colors, const pugi::xml_node& colorMap);

// A presentation opened by a producer: its package, slide list and size.
struct PptxDeck {
    ZipArchive package;
    std::vector<QString> slides;
    double widthEmu = pptx_limits::kDefaultSlideWidthEmu;
    double heightEmu = pptx_limits::kDefaultSlideHeightEmu;
    // The limit text when a slide, layout, master or theme part is larger
    // than the part limit, known from the package's directory before any
    // slide is painted.
    QStringList warnings;
};

// Opens the package and reads its presentation part. False with "File is
// not a valid OpenXML ZIP package", the presentation reader's message, or
// (for a deck without slides) `noSlides`, each only into an empty `error`.
bool openPptxDeck(const QString& path, PptxDeck* deck, QString* error, const QString& noSlides);
// The same for a package read whole, kept by the deck.
bool openPptxDeck(const QByteArray& bytes, PptxDeck* deck, QString* error, const QString& noSlides);

// Installs a presentation's colours as this thread's theme for the scope and
// puts back what was there before, so a DOCX HTML build later on the same
// thread never sees a deck's scheme colours.
class PptxThemeScope {
public:
    explicit PptxThemeScope(std::map<QString, QColor> colors);
    ~PptxThemeScope();
    PptxThemeScope(const PptxThemeScope&) = delete;
    PptxThemeScope& operator=(const PptxThemeScope&) = delete;

private:
    std::map<QString, QColor> previous_;
};

// The raster of a slide painted widthPx wide: pixels per EMU and the image
// size, its height from the slide's aspect. A slide far taller than wide is
// painted at a lower scale so the raster stays within the page raster limit.
struct PptxSlideRaster {
    double scale = 1.0;
    QSize size;
};
PptxSlideRaster pptxSlideRaster(double slideWidthEmu, double slideHeightEmu, int widthPx);
