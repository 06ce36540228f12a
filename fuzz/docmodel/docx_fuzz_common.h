#pragma once

#include "docmodel/chart_parser_slot.h"
#include "docmodel/document_json.h"
#include "docmodel/docx_import.h"
#include "tests/support/docmodel_checker.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace docx_fuzz {

// Accepts any chart part that names a series, so chart drawings reach the model.
inline bool parseAnyChart(const QByteArray& bytes, chart::Model* model)
{
    if (!bytes.contains("ser"))
        return false;
    model->series.emplace_back();
    return true;
}

// Builds from the package bytes; a model that breaks an invariant aborts.
inline void buildCheckAndDump(const QByteArray& package)
{
    static const bool installed = (docmodel::chartPartParser().install(&parseAnyChart), true);
    (void)installed;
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
