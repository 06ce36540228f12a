#pragma once

#include "docmodel/document.h"

#include <QByteArray>
#include <QString>

// The RTF import: text, character formatting, paragraph alignment, indents
// and spacing, simple tables and the page setup of a Rich Text Format file,
// in one Letter-sized section unless the file sets the page. Style sheets,
// lists, pictures, objects, headers, footers and notes are skipped.
//
// Both entries fill a local document and move it into *document only on
// success; on failure *document is untouched and *error (may be null) holds
// a fixed English message. No state is kept between calls.
namespace docmodel {

// Reads the file whole, then imports its bytes.
bool buildRtfPreviewModel(const QString& path, Document* document, QString* error);
bool buildRtfPreviewModelFromBytes(const QByteArray& bytes, Document* document, QString* error);

} // namespace docmodel
