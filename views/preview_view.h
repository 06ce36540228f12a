#pragma once

#include <QList>
#include <QString>
#include <QTextCursor>
#include <QTextEdit>

class QAbstractScrollArea;
class QFont;
class QMenu;
class QPalette;
class QPoint;
class QTextDocument;

// What the preview widget asks of the view on show. Every content view
// implements it; the widget never tests which view is current, it asks the
// view what it can do. A view overrides what applies to it and keeps the
// defaults (nothing to do, nothing found) for the rest.
class PreviewView {
public:
    virtual ~PreviewView() = default;

    // The view itself, as the scroll area the widget stacks and scrolls.
    virtual QAbstractScrollArea* scrollArea() = 0;

    // ---- Zoom ----
    virtual bool isZoomable() const { return false; }
    // Zoom is offered but its content has not arrived yet (pages still loading).
    virtual bool isZoomReady() const { return true; }
    virtual void zoomIn() {}
    virtual void zoomOut() {}
    virtual int zoomPercent() const { return 100; }
    // Fit width and actual size, for views that offer both.
    virtual bool hasFitModes() const { return false; }
    virtual bool fitsWidth() const { return false; }
    virtual void zoomToFitWidth() {}
    virtual void zoomToActualSize() {}
    // The zoom a reset key returns to: the whole page, the natural size.
    virtual void resetZoom() {}

    // ---- Theme ----
    // The widget's palette for views (the application's, Base and Text in
    // every group) and its font; by default the view takes the palette and
    // restyles itself with applyTheme.
    virtual void applyPreviewTheme(const QPalette& palette, const QFont& font);
    virtual void applyTheme() {}

    // ---- Find ----
    virtual bool isFindable() const { return true; }
    // Text views hand their document to the widget's search; views that
    // search themselves return null and answer the calls below.
    virtual QTextDocument* findDocument() { return nullptr; }
    // Highlights the widget's matches in a text view and moves to `current`.
    virtual void showTextMatches(const QList<QTextEdit::ExtraSelection>& matches, const QTextCursor& current)
    {
        Q_UNUSED(matches);
        Q_UNUSED(current);
    }
    virtual int setFindQuery(const QString& query)
    {
        Q_UNUSED(query);
        return 0;
    }
    virtual int findMatchCount() const { return 0; }
    virtual bool showFindMatch(int index)
    {
        Q_UNUSED(index);
        return false;
    }
    // The text of the match on show, for views that select it.
    virtual QString findMatchText() const { return QString(); }
    // Drops every match and highlight.
    virtual void clearFind() {}

    // ---- Selection, copy and text position ----
    // Selects and copies the whole text; false for views without one.
    virtual bool copyAllText() { return false; }
    // Selects the whole text; false for views without one.
    virtual bool selectAllText() { return false; }
    // Copies the selection; false when nothing is selected or the view has no text.
    virtual bool copySelectionToClipboard() { return false; }
    // The standard menu of a text view at a viewport position; null for others.
    virtual QMenu* createTextContextMenu(const QPoint& position)
    {
        Q_UNUSED(position);
        return nullptr;
    }
    // Puts a text cursor back to the start when the view is scrolled to its top.
    virtual void moveCursorToStart() {}

    // ---- Pages ----
    // Drops work still arriving for an earlier document (loads, page renders).
    virtual void cancelPendingWork() {}
    // The document's outline and the panel that shows it.
    virtual int outlineCount() const { return 0; }
    virtual bool bookmarksShown() const { return false; }
    virtual void setBookmarksVisible(bool shown) { Q_UNUSED(shown); }
};

// The find, copy, menu and cursor answers of a text view (a QTextEdit or a
// QPlainTextEdit); Editor derives from it: class V : public QTextEdit, public TextPreviewView<V>.
template <typename Editor>
class TextPreviewView : public PreviewView {
public:
    QAbstractScrollArea* scrollArea() override { return editor(); }
    QTextDocument* findDocument() override { return editor()->document(); }
    void showTextMatches(const QList<QTextEdit::ExtraSelection>& matches, const QTextCursor& current) override
    {
        editor()->setExtraSelections(matches);
        editor()->setTextCursor(current);
        editor()->ensureCursorVisible();
    }
    void clearFind() override { editor()->setExtraSelections({}); }
    bool copyAllText() override
    {
        editor()->selectAll();
        editor()->copy();
        return true;
    }
    bool selectAllText() override
    {
        editor()->selectAll();
        return true;
    }
    bool copySelectionToClipboard() override
    {
        if (!editor()->textCursor().hasSelection())
            return false;
        editor()->copy();
        return true;
    }
    QMenu* createTextContextMenu(const QPoint& position) override
    {
        return editor()->createStandardContextMenu(position);
    }

private:
    Editor* editor() { return static_cast<Editor*>(this); }
};
