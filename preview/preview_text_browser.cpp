/*
 * Decides what a text page may load and keeps the view in one of two looks. A resource request is
 * answered with data, with an empty value that stops Qt from trying by itself, or, for data: URLs
 * alone, with nothing, so that Qt decodes them. The looks share one flag, textDocumentStyled:
 * while it is set, theme changes pass the view by, until restoreThemeStyle clears it and applies
 * the theme. Both looks set palette, viewport, document margin and style sheet, so each replaces
 * what the other left.
 */
#include "preview/preview_text_browser.h"

#include "core/appearance.h"
#include "core/bounded_image.h"
#include "core/log.h"
#include "core/shared_file_reader.h"
#include "preview/preview_style.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPalette>
#include <QTextDocument>
#include <QUrl>

namespace {

constexpr wchar_t kCategory[] = L"GlimraHost";

const char kThemeTemplate[] =
    "QTextBrowser {  background: ${base};  color: ${text};  border: 0;  font-family: '${fontFamily}';  font-size: "
    "${fontSize};}QTextBrowser QWidget { background: ${base}; }a { color: ${link}; }";

// Numbered places may repeat: %1 and %2 each stand twice, and arg fills every occurrence.
const char kTextDocumentTemplate[] =
    "QTextBrowser {  background: %1;  color: %2;  border: 0;  padding: 0;}QTextBrowser > QWidget { background: %1; "
    "color: %2; }a { color: %3; }";

struct TextDocumentColours {
    QColor background;
    QColor text;
    QColor link;
};

TextDocumentColours textDocumentColours(bool light)
{
    return light ? TextDocumentColours {QColor(QStringLiteral("#ffffff")), QColor(QStringLiteral("#1f2328")),
                                        QColor(QStringLiteral("#0969da"))}
                 : TextDocumentColours {QColor(QStringLiteral("#202124")), QColor(QStringLiteral("#e8eaed")),
                                        QColor(QStringLiteral("#8ab4f8"))};
}

// Qt's document reads a file itself when the view hands back nothing, so a
// refusal must be a value: an empty byte array shows as a missing picture.
QVariant refused()
{
    return QByteArray("");
}

} // namespace

PreviewTextBrowser::PreviewTextBrowser(QWidget* parent)
    : QTextBrowser(parent)
{
}

QVariant PreviewTextBrowser::loadResource(int type, const QUrl& name)
{
    // An invalid QVariant, unlike refused(), tells Qt's document to carry on by itself.
    if (name.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0)
        return QVariant();
    if (type != QTextDocument::ImageResource && type != QTextDocument::StyleSheetResource)
        return refused();

    // The document has already resolved relative names against its base
    // URL; a name still relative has no folder to be read from.
    const QUrl url = name.isRelative() ? document()->baseUrl().resolved(name) : name;
    if (!url.isLocalFile())
        return refused();
    const QString path = url.toLocalFile();

    SharedFileReader reader;
    QString error;
    if (!reader.open(path, &error)) {
        writeLog(kCategory, QStringLiteral("PreviewTextBrowser.loadResource refused reason=%1 path=%2").arg(error, path));
        return refused();
    }
    // Tested before the buffer is made, which also keeps the cast to int below in range: the limit
    // of 64 MiB is 67108864 bytes. A file of exactly that size still passes.
    if (reader.size() > kMaxResourceBytes) {
        writeLog(kCategory, QStringLiteral("PreviewTextBrowser.loadResource refused reason=size bytes=%1 path=%2")
                                .arg(reader.size())
                                .arg(path));
        return refused();
    }
    QByteArray bytes(int(reader.size()), Qt::Uninitialized);
    // The buffer starts uninitialized, so after a failed read it must not be handed on.
    if (!reader.readAt(0, bytes.data(), std::uint64_t(bytes.size())))
        return refused();
    // Qt's document decodes picture bytes whole: one whose header declares
    // more than a picture may hold is decoded (or refused) within the limit.
    if (type == QTextDocument::ImageResource && !bounded_image::fitsAsDeclared(bytes)) {
        // The log line comes before the null check, so a picture that could not be decoded is
        // recorded as 0x0.
        const QImage image = bounded_image::decode(bytes);
        writeLog(kCategory, QStringLiteral("PreviewTextBrowser.loadResource bounded size=%1x%2 path=%3")
                                .arg(image.width())
                                .arg(image.height())
                                .arg(path));
        if (image.isNull())
            return refused();
        return image;
    }
    // Style sheets and pictures that fit go back as raw bytes, which Qt's document interprets
    // itself.
    return bytes;
}

// The base class is not called, so the current page, its scroll position and the history stay
// untouched.
void PreviewTextBrowser::setSource(const QUrl& name)
{
    writeLog(kCategory, QStringLiteral("PreviewTextBrowser.setSource ignored url=") + name.toString());
}

void PreviewTextBrowser::applyPreviewTheme(const QPalette& palette, const QFont& font)
{
    if (!textDocumentStyled)
        applyThemeStyle(palette, font);
}

// Clears the flag and styles directly. Calling applyPreviewTheme first would do nothing, since the
// flag would still be set.
void PreviewTextBrowser::restoreThemeStyle(const QPalette& palette, const QFont& font)
{
    textDocumentStyled = false;
    applyThemeStyle(palette, font);
}

void PreviewTextBrowser::applyThemeStyle(const QPalette& palette, const QFont& font)
{
    setPalette(palette);
    viewport()->setPalette(palette);
    // Removes the sheet that wearTextDocumentStyle puts on the viewport; left there, its fixed
    // background would cover the theme's.
    viewport()->setStyleSheet(QString());
    setFont(font);
    document()->setDocumentMargin(4);
    QString sheet = QLatin1String(kThemeTemplate);
    sheet.replace(QLatin1String("${base}"), palette.color(QPalette::Base).name());
    sheet.replace(QLatin1String("${text}"), palette.color(QPalette::Text).name());
    sheet.replace(QLatin1String("${fontSize}"), QString::number(preview_style::pointSize(font), 'f', 1));
    sheet.replace(QLatin1String("${fontFamily}"), preview_style::cssFamily(font));
    sheet.replace(QLatin1String("${link}"), palette.color(QPalette::Link).name());
    setStyleSheet(sheet + preview_style::textViewScrollBars(QStringLiteral("QTextBrowser"), isLightPalette(palette)));
}

void PreviewTextBrowser::wearTextDocumentStyle(const QPalette& applicationPalette)
{
    const TextDocumentColours colours = textDocumentColours(isLightPalette(applicationPalette));
    QPalette own = palette();
    // All three groups get the same colours, so the page does not change when its window loses the
    // focus. Visited links look like unvisited ones.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        own.setColor(group, QPalette::Base, colours.background);
        own.setColor(group, QPalette::Text, colours.text);
        own.setColor(group, QPalette::Link, colours.link);
        own.setColor(group, QPalette::LinkVisited, colours.link);
    }
    setPalette(own);
    viewport()->setPalette(own);
    viewport()->setStyleSheet(
        QStringLiteral("background: %1; color: %2;").arg(colours.background.name(), colours.text.name()));
    document()->setDocumentMargin(24);
    setStyleSheet(textDocumentStyleSheet(applicationPalette));
    // From here on applyPreviewTheme leaves the view alone. To follow a switch between light and
    // dark, this method has to be called again.
    textDocumentStyled = true;
}

QString textDocumentStyleSheet(const QPalette& palette)
{
    const bool light = isLightPalette(palette);
    const TextDocumentColours colours = textDocumentColours(light);
    // The scroll bar rules are appended after arg has run, so a percent sign in them could not be
    // taken for a place to fill.
    return QLatin1String(kTextDocumentTemplate).arg(colours.background.name(), colours.text.name(), colours.link.name())
        + preview_style::textViewScrollBars(QStringLiteral("QTextBrowser"), light);
}
