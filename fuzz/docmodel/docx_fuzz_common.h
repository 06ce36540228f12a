/*
 * Takes package bytes through the preview model builder, the model checker and the JSON writer. A
 * package the builder rejects ends the run quietly. Once a model is built, a reported problem or
 * empty JSON aborts, with the problems printed first.
 */
#pragma once

#include "docmodel/document_json.h"
#include "docmodel/docx_import.h"
#include "tests/support/docmodel_checker.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace docx_fuzz {

// Builds from the package bytes; a model that breaks an invariant aborts.
inline void buildCheckAndDump(const QByteArray& package)
{
    docmodel::Document document;
    QString error;
    if (!docmodel::buildDocxPreviewModelFromBytes(package, &document, &error))
        return;
    const QStringList problems = docmodel_checker::check(document);
    if (!problems.isEmpty()) {
        std::fprintf(stderr, "model invariant broken:\n%s\n", qPrintable(problems.join(QLatin1Char('\n'))));
        std::abort();
    }
    const QByteArray json = docmodel::documentToJson(document);
    if (json.isEmpty())
        std::abort();
}

} // namespace docx_fuzz
