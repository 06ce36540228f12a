#pragma once

#include <QByteArray>
#include <QString>

// Dump services of the folders above the viewer, installed by the composition
// root; a dump whose service is missing takes its failure path.
namespace dump_services {

// Reads a DOCX file into the document model and writes it as JSON; false
// with the builder's text.
using DocxModelDumper = bool (*)(const QString& path, QByteArray* json, QString* error);

inline DocxModelDumper& docxModelDumper()
{
    static DocxModelDumper dumper = nullptr;
    return dumper;
}

inline void installDocxModelDumper(DocxModelDumper dumper)
{
    docxModelDumper() = dumper;
}

} // namespace dump_services
