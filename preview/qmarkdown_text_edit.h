#pragma once

#include "views/preview_view.h"

#include <QPlainTextEdit>

class MarkdownHighlighter;

// The Markdown source editor: a plain-text editor with Markdown syntax
// colours and an optional line-number gutter. Style sheets select it by its
// class name, QMarkdownTextEdit.
class QMarkdownTextEdit : public QPlainTextEdit, public TextPreviewView<QMarkdownTextEdit> {
    Q_OBJECT

public:
    // Above this many characters the text is shown without colours: highlighting
    // runs over the whole text on the GUI thread when it is set.
    static constexpr int kMaxHighlightedChars = 4 * 1024 * 1024;

    explicit QMarkdownTextEdit(QWidget* parent = nullptr, bool initHighlighter = true);
    ~QMarkdownTextEdit() override;

    // Replaces the text and starts the highlighting state afresh.
    void setPlainText(const QString& text);

    MarkdownHighlighter* highlighter() const { return markdownHighlighter; }
    bool isHighlighting() const;

    void setLineNumberEnabled(bool enabled);
    bool lineNumberEnabled() const { return lineNumbers; }
    int lineNumberAreaWidth() const;
    void paintLineNumbers(QPaintEvent* event);

    // A monospace source view in the theme's colours at the font's size.
    void applyPreviewTheme(const QPalette& palette, const QFont& font) override;
    void moveCursorToStart() override { moveCursor(QTextCursor::Start); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateGutter();
    void followPalette();

    MarkdownHighlighter* markdownHighlighter = nullptr;
    QWidget* lineNumberArea = nullptr;
    bool lineNumbers = true;
};
