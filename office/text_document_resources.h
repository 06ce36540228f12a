#pragma once

#include <QImage>
#include <QString>
#include <QTextDocument>

#include <map>

// Pictures of the text documents the Office renderer builds (PPTX and DOCX
// text previews, DOCX raster pages) travel as image resources under plain
// names, registered before the HTML is set so its img elements find them.

// Registers every picture as an image resource under its name, in key order.
void addDocxImageResources(QTextDocument* document, const std::map<QString, QImage>& images);

// A text document that reads nothing from outside: HTML that names a picture
// or style sheet by path must not make a preview open that path (a device, a
// pipe, any file of the user's). Only resources added to the document are
// served; a picture it lacks gets a blank stand-in, because Qt would load
// the named file itself when the document gives none.
class RegisteredResourceDocument : public QTextDocument {
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int type, const QUrl& name) override;
};
