#pragma once

#include <QString>
#include <QStringView>

class QUrl;

// What every HTML writer uses to put document text into markup: escaping,
// the link allow-list and the CSS font-name filter. Text from a file reaches
// markup only through these.
namespace html {

// Extra rewrites for element text (none suits an attribute value).
enum EscapeOption {
    LineBreaks = 1, // line feed -> <br>
    Tabs = 2,       // tab -> &emsp;
    SpaceRuns = 4,  // a space after a space -> &#160;, so runs keep their width
};

// The entity for & < > " (the characters that end text or a double-quoted
// attribute), or null for any other character.
const char* entity(char16_t c);

// `text` with & < > " as entities and the rewrites of `options`; the string
// itself (shared) when nothing needs rewriting.
QString escape(const QString& text, int options = 0);
QString escape(QStringView text, int options = 0);
void appendEscaped(QString& out, QStringView text, int options = 0);

// Only links the previewer may follow: the web, mail and places in the page.
// `isSafeLink` checks a target as written in a document: it starts with one
// of the schemes of html_safety.cpp ("http://" ..., ASCII case ignored) or
// '#'; `isOpenableUrl` a parsed URL handed to the desktop: valid, with one of
// those schemes. Nothing else may start programs or open local files.
bool isSafeLink(const QString& href);
bool isOpenableUrl(const QUrl& url);

// A font name that cannot leave its quoted CSS string or the style
// attribute: control characters and ' " \ ; { } < > removed.
QString safeCssFontName(const QString& name);

} // namespace html
