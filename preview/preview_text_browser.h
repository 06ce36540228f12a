#pragma once

#include "views/preview_view.h"

#include <QTextBrowser>

class QFont;
class QPalette;

// The preview widget's text view. Pages come from files the user merely
// selected, so the view itself loads only what a page may show: pictures and
// style sheets from regular local files of bounded size, read through
// SharedFileReader. It never opens a FIFO, a device or a huge file, never
// fetches anything from the network or a resource scheme, and never loads a
// link target into itself. data: URIs are decoded by Qt's document.
//
// Its colours follow the theme, except while it shows an Office text
// document, which wears a fixed light or dark style of its own.
class PreviewTextBrowser : public QTextBrowser, public TextPreviewView<PreviewTextBrowser> {
    Q_OBJECT

public:
    // A local resource larger than this is not loaded (a picture of that
    // size would not be shown usefully anyway).
    static constexpr qint64 kMaxResourceBytes = qint64(64) * 1024 * 1024;

    explicit PreviewTextBrowser(QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& name) override;

    // Qt's own navigation (history, activated links) comes through here and
    // is ignored; links are the preview widget's business. A source set
    // with a type loads nothing either, as loadResource refuses pages.
    using QTextBrowser::setSource;
    void setSource(const QUrl& name) override;

    // The theme's colours and the widget's font; left alone while the text
    // document style is worn.
    void applyPreviewTheme(const QPalette& palette, const QFont& font) override;
    // The fixed style of an Office text document, in the application
    // palette's light or dark variant, until restoreThemeStyle.
    void wearTextDocumentStyle(const QPalette& applicationPalette);
    bool wearsTextDocumentStyle() const { return textDocumentStyled; }
    void restoreThemeStyle(const QPalette& palette, const QFont& font);

    void moveCursorToStart() override { moveCursor(QTextCursor::Start); }

private:
    void applyThemeStyle(const QPalette& palette, const QFont& font);

    bool textDocumentStyled = false;
};

// The fixed light or dark style sheet of the text browser for Office text documents.
QString textDocumentStyleSheet(const QPalette& palette);
