#pragma once

#include "core/service_slot.h"

#include <QByteArray>
#include <QString>

// Dump services of the folders above the viewer, installed by the
// composition root; a dump whose service is not installed takes its failure
// path. Defined in the header, so that every program that installs them
// links without the viewer library.
namespace dump_services {

// Reads a DOCX file into the document model and writes it as JSON; false
// with the builder's text.
using DocxModelDumper = ServiceSlot<bool(const QString& path, QByteArray* json, QString* error)>;

inline DocxModelDumper& docxModelDumper()
{
    static DocxModelDumper slot;
    return slot;
}

} // namespace dump_services
