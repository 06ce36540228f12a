#pragma once

#include "views/preview_view.h"
#include "views/zoom_level.h"

#include <QPlainTextEdit>

class CodeSyntaxHighlighter;
class QLabel;

// The read-only source view: monospace text with a line-number gutter,
// syntax colouring, zoom and colours that follow the palette.
class CodePreviewWidget : public QPlainTextEdit, public TextPreviewView<CodePreviewWidget> {
    Q_OBJECT
public:
    // Larger files show their head and a notice instead of freezing the view.
    static constexpr qint64 kMaxShownBytes = 4 * 1024 * 1024;
    // Characters shown of one line; the rest of the line is left out with a
    // notice. Qt lays a line out whole, wrapped or not: one 4.9 MB line of
    // minified code took 350 MB.
    static constexpr int kMaxShownLineChars = 256 * 1024;
    static constexpr ZoomLevel::Range kZoomRange {0.25, 4.0, 1.1};

    explicit CodePreviewWidget(QWidget* parent = nullptr);
    ~CodePreviewWidget() override;

    bool setCodeFile(const QString& path, QString* error);
    void applyTheme() override;
    bool isZoomable() const override { return true; }
    void zoomIn() override;
    void zoomOut() override;
    int zoomPercent() const override;

    int lineNumberAreaWidth() const;
    void paintLineNumbers(QPaintEvent* event);

    // The notice shown above the text when only the head of a file is shown; empty otherwise.
    QString noticeText() const;

signals:
    void zoomChanged();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void applyZoom();
    void updateGutterMargins();
    void updateGutter(const QRect& rect, int dy);
    void layoutOverlays();
    void setNotice(const QString& text);

    CodeSyntaxHighlighter* highlighter = nullptr;
    QWidget* lineNumberArea = nullptr;
    QLabel* notice = nullptr;
    double baseFontPointSize = 10.5;
    ZoomLevel zoom {kZoomRange};
};
