// PowerPoint packages as Markdown: a title, then one section per slide part
// with its text paragraphs and pictures.

#include "markdown/office_markdown_support.h"

#include <QRegularExpression>

#include <algorithm>
#include <tuple>
#include <vector>

namespace office_markdown {

namespace {

const QString kMediaFolder = QStringLiteral("ppt/media");

// Number before ".xml", 0 when the digits do not fit an int; -1 without one.
int partNumber(const QString& name)
{
    static const QRegularExpression numbered(QStringLiteral("(\\d+)\\.xml$"));
    const QRegularExpressionMatch match = numbered.match(name);
    if (!match.hasMatch())
        return -1;
    bool ok = false;
    const int value = match.captured(1).toInt(&ok);
    return ok ? value : 0;
}

// The paragraphs of a slide in part order. A paragraph's own text includes
// whatever it holds, so the walk does not enter it again: nested paragraphs
// would otherwise make hostile slides quadratic.
QStringList slideParagraphs(const pugi::xml_document& slide)
{
    QStringList paragraphs;
    walkElements(slide, [&](const pugi::xml_node& item) {
        if (!hasLocalName(item, "p"))
            return Walk::Descend;
        const QString text = normalizeWhitespace(plainText(item));
        if (!text.isEmpty())
            paragraphs.append(text);
        return Walk::Skip;
    });
    return paragraphs;
}

} // namespace

QStringList numberedXmlParts(const QStringList& partNames, const QString& prefix)
{
    // Numbered names by number (slide2 before slide10), then the others by
    // name: one total order, so sorting hostile name sets stays well defined.
    std::vector<std::tuple<bool, int, QString>> keyed;
    for (const QString& name : partNames) {
        if (name.startsWith(prefix) && name.endsWith(QLatin1String(".xml"))) {
            const int number = partNumber(name);
            keyed.emplace_back(number < 0, std::max(number, 0), name);
        }
    }
    std::sort(keyed.begin(), keyed.end());
    QStringList sorted;
    for (const auto& entry : keyed)
        sorted.append(std::get<2>(entry));
    return sorted;
}

bool convertPptx(const ZipArchive& package, const QString& fileName, QString* markdown, ResourceContext* context,
                 QString* error)
{
    const QStringList slides = numberedXmlParts(package.entryNames(), QStringLiteral("ppt/slides/slide"));
    if (slides.isEmpty()) {
        if (error)
            *error = OfficeMarkdownConverter::tr("PPTX has no slide XML files");
        return false;
    }
    appendLimited(markdown, QStringLiteral("# %1\n\n").arg(escapeMarkdown(fileName)));

    int number = 1;
    for (const QString& part : slides) {
        // Past the cap nothing more is shown, so nothing more is read.
        if (!markdown || markdown->size() >= kMaxMarkdownChars)
            break;
        const QByteArray bytes = readXmlPart(package, part);
        pugi::xml_document slide;
        if (bytes.isEmpty() || !parseXml(bytes, &slide, nullptr))
            continue;
        appendLimited(markdown, OfficeMarkdownConverter::tr("## Slide %1\n\n").arg(number));

        const QStringList paragraphs = slideParagraphs(slide);
        if (paragraphs.isEmpty())
            appendLimited(markdown, OfficeMarkdownConverter::tr("_This slide has no text._\n\n"));
        for (const QString& paragraph : paragraphs)
            appendLimited(markdown, escapeMarkdown(paragraph) + QStringLiteral("\n\n"));
        if (markdown->size() >= kMaxMarkdownChars)
            break;

        const QString pictures =
            imagesMarkdown(package, slide, readRelationships(package, part), context, kMediaFolder,
                           OfficeMarkdownConverter::tr("Slide %1 image").arg(number));
        if (pictures.isEmpty() && hasDescendant(slide, "blip"))
            appendLimited(markdown, OfficeMarkdownConverter::tr("[Image]\n\n"));
        else
            appendLimited(markdown, pictures);
        ++number;
    }
    return true;
}

} // namespace office_markdown
