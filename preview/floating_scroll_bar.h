#pragma once

#include <QRect>
#include <QScrollBar>
#include <QString>

// The thin overlay scroll bar the preview widget floats over the right edge of
// its current view, in place of the views' own vertical scroll bars. It copies
// the view's scroll state and paints only a rounded thumb.
class FloatingScrollBar : public QScrollBar {
    Q_OBJECT

public:
    static constexpr int kWidth = 12;

    explicit FloatingScrollBar(QWidget* parent);
    ~FloatingScrollBar() override;

    // Sizes the bar; the thumb is painted, never styled.
    static QString overlayStyleSheet();
    // The thumb for a bar of this size and state; empty when nothing is drawn.
    static QRect thumbRect(int width, int height, int minimum, int maximum, int pageStep, int value);

protected:
    void paintEvent(QPaintEvent* event) override;
};
