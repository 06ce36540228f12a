#pragma once

#include <QPaintEvent>
#include <QSize>
#include <QWidget>

// The gutter beside a plain-text editor: it asks its editor for its width and
// lets the editor paint the numbers.
template <typename Editor>
class LineNumberArea : public QWidget {
public:
    explicit LineNumberArea(Editor* owner)
        : QWidget(owner)
        , editor(owner)
    {
    }

    QSize sizeHint() const override { return QSize(editor->lineNumberAreaWidth(), 0); }

protected:
    void paintEvent(QPaintEvent* event) override { editor->paintLineNumbers(event); }

private:
    Editor* editor;
};
