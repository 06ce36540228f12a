#pragma once

#include "docmodel/document.h"

#include <QByteArray>
#include <QString>

#include <functional>

// The DOCX import: a package becomes one docmodel::Document with its
// sections, stories, notes, styles, list labels, tables and drawing objects.
// Each entry starts from an empty document, runs on the caller's thread and
// returns false with a translated text (context "DocxBuilder") in *error,
// which may be null.
namespace docmodel {

// Reads the whole file, then builds from its bytes.
bool buildDocxPreviewModelFromFile(const QString& path, Document* document, QString* error);
// Builds from a package held in memory; pictures are copied into the model.
bool buildDocxPreviewModelFromBytes(const QByteArray& bytes, Document* document, QString* error);
// Builds from the file through a shared archive, reading only the parts it
// needs; pictures stay in the package and Document::loadPart reads them later.
bool buildDocxPreviewModel(const QString& path, Document* document, QString* error);

// The lazy entry with a call made once the main part has been read: lets
// tests change the file while the model is being built.
bool buildDocxPreviewModelObserved(const QString& path, Document* document, QString* error,
                                   const std::function<void()>& afterMainPart);

} // namespace docmodel
