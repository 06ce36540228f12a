#pragma once

#include "docmodel/document.h"
#include "legacy_office/legacy_office_document.h"

#include <QString>

// The HTML page of a legacy Word document after its adaptation to the
// document model: the legacy page (same head, classes, table geometry and
// text-box placement) written from the model's records. `heading` and
// `summary` go to the meta section (the title and the kind's name).
QString buildLegacyWordHtml(const docmodel::Document& document, const QString& heading, const QString& summary);

QString legacyWordParagraphCss(const docmodel::ParaProps& props);
QString legacyWordCharacterCss(const docmodel::CharProps& chp);
QString legacyWordParagraphHtml(const docmodel::Document& document, const docmodel::Paragraph& paragraph);
QString legacyWordTableHtml(const docmodel::Document& document, const docmodel::Table& table);

// The page the legacy Word renderer shows and --dump-model-html writes: the
// record adapted to the model, with its title and kind in the meta section.
QString legacyWordPageHtml(const LegacyOfficeDocument& document);
