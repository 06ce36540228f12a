#pragma once

#include "legacy_office/legacy_model_json.h"
#include "legacy_office/legacy_office_parser.h"
#include "legacy_office/legacy_word_adapter.h"
#include "legacy_office/legacy_word_html.h"
#include "tests/support/docmodel_checker.h"
#include "tests/support/html_safety.h"

#include <QJsonDocument>

#include <cstdio>
#include <cstdlib>

// What every parsed legacy document must give: a page that keeps the HTML
// safety rules, the model JSON, and for Word an adapted model that keeps the
// model's invariants and its own safe page.
inline void checkLegacyOutputs(const LegacyOfficeDocument& doc)
{
    const html_safety::Rules rules = html_safety::legacyHtmlRules();
    const auto fail = [](const char* what, const QString& problem) {
        std::fprintf(stderr, "%s: %s\n", what, problem.toUtf8().constData());
        std::abort();
    };
    const QString page = html_safety::check(LegacyOfficeParser::toHtml(doc), rules);
    if (!page.isEmpty())
        fail("legacy page", page);
    QJsonDocument(legacyDocumentToJson(doc)).toJson(QJsonDocument::Indented);
    const docmodel::Document model = adaptLegacyDocument(doc);
    const QStringList problems = docmodel_checker::check(model);
    if (!problems.isEmpty())
        fail("adapted model", problems.join(QLatin1Char('\n')));
    const QString wordPage = html_safety::check(legacyWordPageHtml(doc), rules);
    if (!wordPage.isEmpty())
        fail("legacy Word page", wordPage);
}
