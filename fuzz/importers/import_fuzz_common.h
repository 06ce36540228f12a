#pragma once

#include "docmodel/document_json.h"
#include "importers/document_html.h"
#include "tests/support/docmodel_checker.h"
#include "tests/support/html_safety.h"
#include "tests/support/zip_fixture.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace import_fuzz {

inline void initialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication* app = new QGuiApplication(*argc, *argv);
    (void)app;
}

// A built model must keep the model's invariants, and its page and dump
// must come out; the page must pass the safety check.
inline void checkModel(const docmodel::Document& document)
{
    const QStringList problems = docmodel_checker::check(document);
    if (!problems.isEmpty()) {
        std::fprintf(stderr, "model invariant broken:\n%s\n", qPrintable(problems.join(QLatin1Char('\n'))));
        std::abort();
    }
    const QString html = docmodel::documentToHtml(document);
    const QString problem = html_safety::check(html, html_safety::documentHtmlRules());
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "unsafe HTML: %s\n", problem.toUtf8().constData());
        std::abort();
    }
    if (docmodel::documentToJson(document).isEmpty())
        std::abort();
}

// Input starting with "PK" is a package as is; any other is the named part,
// optionally followed by further parts, each after a line "--- <name>".
inline QByteArray packageFrom(const QByteArray& input, const QByteArray& firstName,
                              const QVector<zip_fixture::Entry>& fixed = {})
{
    if (input.startsWith("PK"))
        return input;
    QVector<zip_fixture::Entry> entries = fixed;
    QByteArray name = firstName;
    int start = 0;
    for (;;) {
        const int marker = input.indexOf("\n--- ", start);
        entries.append(zip_fixture::Entry {name, input.mid(start, marker < 0 ? -1 : marker - start), false});
        if (marker < 0)
            break;
        const int lineEnd = input.indexOf('\n', marker + 5);
        if (lineEnd < 0)
            break;
        name = input.mid(marker + 5, lineEnd - marker - 5).trimmed();
        start = lineEnd + 1;
    }
    return zip_fixture::build(entries);
}

} // namespace import_fuzz
