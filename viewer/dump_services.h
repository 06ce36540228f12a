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

// Reads a legacy Office file and writes its record as the legacy model
// JSON; false with the reader's text.
using LegacyModelDumper = ServiceSlot<bool(const QString& path, QByteArray* json, QString* error)>;

inline LegacyModelDumper& legacyModelDumper()
{
    static LegacyModelDumper slot;
    return slot;
}

// Reads a legacy Office file and writes its HTML page: the record's own page,
// or with `modelHtml` the legacy Word page of its document model; false with
// the reader's text.
using LegacyHtmlDumper = ServiceSlot<bool(const QString& path, bool modelHtml, QString* html, QString* error)>;

inline LegacyHtmlDumper& legacyHtmlDumper()
{
    static LegacyHtmlDumper slot;
    return slot;
}

// Reads a legacy Office file, adapts it to the document model and writes
// the model as JSON; false with the reader's text.
using LegacyDocModelDumper = ServiceSlot<bool(const QString& path, QByteArray* json, QString* error)>;

inline LegacyDocModelDumper& legacyDocModelDumper()
{
    static LegacyDocModelDumper slot;
    return slot;
}

} // namespace dump_services
