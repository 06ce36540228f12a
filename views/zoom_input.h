#pragma once

#include <QKeyEvent>
#include <QWheelEvent>

// The zoom gestures every view answers the same way, for any view with
// zoomIn() and zoomOut() (and zoomToActualSize() for the keys). Each returns
// true when it zoomed and accepted the event; the view passes on the others.
namespace zoom_input {

// Ctrl with the wheel: up zooms in, down zooms out.
template <typename View>
bool zoomByWheel(QWheelEvent* event, View& view)
{
    if (!(event->modifiers() & Qt::ControlModifier))
        return false;
    const int delta = event->angleDelta().y();
    if (delta > 0)
        view.zoomIn();
    else if (delta < 0)
        view.zoomOut();
    event->accept();
    return true;
}

// Ctrl with + or =, - or _, and 0 for the actual size.
template <typename View>
bool zoomByKey(QKeyEvent* event, View& view)
{
    if (!(event->modifiers() & Qt::ControlModifier))
        return false;
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        view.zoomIn();
        break;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        view.zoomOut();
        break;
    case Qt::Key_0:
        view.zoomToActualSize();
        break;
    default:
        return false;
    }
    event->accept();
    return true;
}

} // namespace zoom_input
