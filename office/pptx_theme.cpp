/*
 * Reads a presentation's slide list, slide size and theme colours, and works out the raster a
 * slide is painted on. Both openPptxDeck overloads differ only in how they open the package;
 * openDeck then fills the deck through readPptxPresentation and checks part sizes. Colours are a
 * separate step: readPptxThemeColors builds a map, applyPptxColorMap redirects its aliases, and
 * PptxThemeScope installs the result for a while. Fallback messages go only into an empty `error`,
 * so the text of the step that failed first is kept.
 */
#include "office/pptx_theme.h"

#include "core/color_value.h"
#include "core/convert_error.h"
#include "core/ooxml.h"
#include "core/page_raster_limits.h"
#include "docmodel/docx_html_shared.h"

#include <QCoreApplication>

#include <functional>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

const QString kPresentationPart = QStringLiteral("ppt/presentation.xml");

double emuAttribute(const pugi::xml_node& node, const char* name)
{
    const double value = ooxml::attribute(node, QString::fromLatin1(name)).toDouble();
    return std::isfinite(value) ? value : 0.0;
}

QString colorValue(const pugi::xml_node& entry)
{
    // An explicit srgbClr wins. For a system colour the stored lastClr is read, because its val is
    // a name such as windowText and not hex digits.
    const QString value = ooxml::attribute(ooxml::descendant(entry, "srgbClr"), QStringLiteral("val"));
    if (!value.isEmpty())
        return value;
    return ooxml::attribute(ooxml::descendant(entry, "sysClr"), QStringLiteral("lastClr"));
}

void addAlias(std::map<QString, QColor>& colors, const QString& alias, const QString& source)
{
    // An alias that the scheme defines itself is kept. When the source is missing too, the alias
    // stays absent, so lookups never meet an invalid colour put in here.
    if (colors.count(alias))
        return;
    const auto found = colors.find(source);
    if (found != colors.end())
        colors[alias] = found->second;
}

} // namespace

std::vector<QString> readPptxPresentation(const ZipArchive& package, pugi::xml_document& document,
                                          double* slideWidthEmu, double* slideHeightEmu, QString* error)
{
    std::vector<QString> slides;
    const QByteArray bytes = package.readPart(kPresentationPart);
    if (bytes.isEmpty() || !ooxml::parseXml(bytes, document, error)) {
        // A parser message already in `error` is kept. On this return the two size outputs are
        // untouched, which is why they must hold the defaults beforehand.
        if (error && error->isEmpty())
            *error = QCoreApplication::translate("OfficeRenderer", "PPTX is missing ppt/presentation.xml");
        return slides;
    }
    const pugi::xml_node size = ooxml::descendant(document, "sldSz");
    double width = emuAttribute(size, "cx");
    double height = emuAttribute(size, "cy");
    // A missing sldSz reads as 0 by 0. Both sides are replaced together, so one bad side cannot
    // produce an odd aspect: cx=9144000 with cy=0 becomes 12192000 by 6858000.
    if (width <= 1 || height <= 1) {
        width = pptx_limits::kDefaultSlideWidthEmu;
        height = pptx_limits::kDefaultSlideHeightEmu;
    }
    if (slideWidthEmu)
        *slideWidthEmu = width;
    if (slideHeightEmu)
        *slideHeightEmu = height;

    const ooxml::Relationships relationships = ooxml::readRelationships(package, kPresentationPart);
    const pugi::xml_node list = ooxml::descendant(document, "sldIdLst");
    for (const pugi::xml_node& item : list.children()) {
        // Counts the slides accepted so far and not the list entries, so skipped entries do not
        // use up the limit.
        if (int(slides.size()) >= pptx_limits::kMaxSlides)
            break;
        if (ooxml::localName(item.name()) != QLatin1String("sldId"))
            continue;
        // An entry whose relationship is missing or points outside the package is dropped. The
        // result can therefore be shorter than the list, and later slides move up.
        const auto found = relationships.constFind(ooxml::relationshipId(item));
        if (found != relationships.constEnd() && !found->external)
            slides.push_back(found->target);
    }
    return slides;
}

bool pptxPartWithinLimits(const QByteArray& bytes)
{
    // The size is tested first, so an oversized part is not scanned for tags. Closing tags count
    // as well: "<a></a>" is two.
    return bytes.size() <= pptx_limits::kMaxPartXmlBytes && bytes.count('<') <= pptx_limits::kMaxPartXmlTags;
}

std::map<QString, QColor> readPptxThemeColors(const ZipArchive& package, QStringList* warnings)
{
    QString themePart;
    const ooxml::Relationships relationships = ooxml::readRelationships(package, kPresentationPart);
    for (auto it = relationships.constBegin(); it != relationships.constEnd(); ++it) {
        // Only the end of the type is compared, because the namespace in front of it differs
        // between the transitional and strict forms of the format.
        if (!it->external && it->type.endsWith(QLatin1String("/theme"))) {
            themePart = it->target;
            break;
        }
    }
    if (themePart.isEmpty())
        return {};
    pugi::xml_document document;
    const QByteArray bytes = package.readPart(themePart);
    if (bytes.isEmpty())
        return {};
    if (!pptxPartWithinLimits(bytes)) {
        // The list may already hold this text, for instance from openDeck, and it should appear
        // once.
        if (warnings && !warnings->contains(ConvertError::contentLimitWarning()))
            warnings->append(ConvertError::contentLimitWarning());
        return {};
    }
    if (!ooxml::parseXml(bytes, document))
        return {};
    return pptxThemePartColors(document);
}

std::map<QString, QColor> pptxThemePartColors(const pugi::xml_node& themeDocument)
{
    std::map<QString, QColor> colors;
    const pugi::xml_node scheme = ooxml::descendant(themeDocument, "clrScheme");
    for (const pugi::xml_node& entry : scheme.children()) {
        const QString value = colorValue(entry);
        // Values of any other length, including the empty one of an entry with neither colour
        // kind, add no key.
        if (value.size() == 6)
            colors[ooxml::localName(entry.name())] = color_value::fromHex(value);
    }
    // Must follow the loop: the aliases copy lt1 and dk1, which are known only once the whole
    // scheme is read.
    addAlias(colors, QStringLiteral("bg1"), QStringLiteral("lt1"));
    addAlias(colors, QStringLiteral("tx1"), QStringLiteral("dk1"));
    return colors;
}

void applyPptxColorMap(std::map<QString, QColor>* colors, const pugi::xml_node& colorMap)
{
    // Read every target first: a map may swap two names (bg1 and tx1).
    std::vector<std::pair<QString, QColor>> mapped;
    for (const pugi::xml_attribute& attribute : colorMap.attributes()) {
        // A target that names no known colour is skipped, and its alias keeps the colour it had.
        const auto found = colors->find(QString::fromUtf8(attribute.value()));
        if (found != colors->end())
            mapped.emplace_back(ooxml::localName(attribute.name()), found->second);
    }
    for (auto& [name, color] : mapped)
        (*colors)[name] = color;
}

namespace {

bool openDeck(const std::function<bool(ZipArchive&, QString*)>& open, PptxDeck* deck, QString* error,
              const QString& noSlides)
{
    const auto failWith = [error](const QString& message) {
        if (error && error->isEmpty())
            *error = message;
        return false;
    };
    if (!open(deck->package, error))
        return failWith(QCoreApplication::translate("OfficeRenderer", "File is not a valid OpenXML ZIP package"));
    pugi::xml_document presentation;
    // The result is not tested here. An empty list fails at the end of the function, where
    // `noSlides` is used only if the reader left no message of its own.
    deck->slides = readPptxPresentation(deck->package, presentation, &deck->widthEmu, &deck->heightEmu, error);
    static const QStringList kSlideParts = {QStringLiteral("ppt/slides/"), QStringLiteral("ppt/slideLayouts/"),
                                            QStringLiteral("ppt/slideMasters/"), QStringLiteral("ppt/theme/")};
    for (const QString& name : deck->package.entryNames()) {
        ZipEntryStat stat;
        const bool slidePart = std::any_of(kSlideParts.begin(), kSlideParts.end(), [&name](const QString& folder) {
            return name.startsWith(folder, Qt::CaseInsensitive);
        });
        // Compares the size stated in the package directory, so no part is unpacked. One hit is
        // enough, since the warning does not name the part. The tag bound needs the bytes and is
        // left to pptxPartWithinLimits.
        if (slidePart && name.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive)
            && deck->package.statEntry(name, &stat) && stat.uncompressedSize > std::uint64_t(pptx_limits::kMaxPartXmlBytes)) {
            deck->warnings.append(ConvertError::contentLimitWarning());
            break;
        }
    }
    return !deck->slides.empty() || failWith(noSlides);
}

} // namespace

bool openPptxDeck(const QString& path, PptxDeck* deck, QString* error, const QString& noSlides)
{
    return openDeck([&path](ZipArchive& package, QString* message) { return package.openPackage(path, message); },
                    deck, error, noSlides);
}

bool openPptxDeck(const QByteArray& bytes, PptxDeck* deck, QString* error, const QString& noSlides)
{
    return openDeck([&bytes](ZipArchive& package, QString* message) { return package.openBuffer(bytes, message); },
                    deck, error, noSlides);
}

// The old map is moved out before the body installs the new one. Nested scopes must end in reverse
// order on the thread that made them, or the wrong map is put back.
PptxThemeScope::PptxThemeScope(std::map<QString, QColor> colors)
    : previous_(std::move(pptxThemeColors()))
{
    pptxThemeColors() = std::move(colors);
}

PptxThemeScope::~PptxThemeScope()
{
    pptxThemeColors() = std::move(previous_);
}

PptxSlideRaster pptxSlideRaster(double slideWidthEmu, double slideHeightEmu, int widthPx)
{
    PptxSlideRaster raster;
    const int width = std::max(widthPx, 1);
    raster.scale = std::max(width / std::max(slideWidthEmu, 1.0), 0.000001);
    // Rounds to the nearest pixel and keeps at least one row. A default slide at 1280 pixels wide
    // gets 6858000 * 1280 / 12192000 = 720 rows.
    double height = std::max(std::floor(slideHeightEmu * raster.scale + 0.5), 1.0);
    double scaledWidth = width;
    if (scaledWidth * height > page_raster::kMaxPagePixels) {
        // Keep the slide's aspect and give up width: the view shows it
        // scaled to its slot, as it does for a tall PDF page. A slide too
        // thin for even one pixel column is cut at the limit.
        const double shrink = std::sqrt(page_raster::kMaxPagePixels / (scaledWidth * height));
        // The square root is used because both sides shrink: four times too many pixels halves
        // width and height. Rounding down keeps the product within the limit, and the cap on the
        // height covers a width raised to 1.
        raster.scale *= shrink;
        scaledWidth = std::max(std::floor(width * shrink), 1.0);
        height = std::min(std::max(std::floor(slideHeightEmu * raster.scale), 1.0),
                          std::floor(page_raster::kMaxPagePixels / scaledWidth));
    }
    raster.size = QSize(int(scaledWidth), int(height));
    return raster;
}
