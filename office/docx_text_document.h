#pragma once

#include <QString>

class QTextEdit;

// A DOCX file as one flowing rich-text document: through the document model
// and its HTML export, else (viaModel false, or the import fails) through
// the DOCX HTML builder with anchored drawings in the flow. Runs on the
// caller's thread without the Office render lock.
bool renderDocxTextDocument(const QString& absolutePath, bool viaModel, QTextEdit* target, QString* error);
