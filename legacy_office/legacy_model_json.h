#pragma once

#include "legacy_office/legacy_office_document.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// The legacy document record as JSON for the viewer's model dump: every
// field the readers filled, pictures as their byte count and format name,
// never their bytes. Keys that hold nothing are left out (see each writer).
QJsonObject legacyDocumentToJson(const LegacyOfficeDocument& document);
QJsonObject legacyBlockToJson(const LegacyOfficeBlock& block);
QJsonObject legacyParagraphStyleToJson(const LegacyParagraphStyle& style);
QJsonObject legacyRunStyleToJson(const LegacyCharacterStyle& style);
QJsonObject legacySheetToJson(const LegacyOfficeSheet& sheet);
QString legacyBlockKindName(int kind);
// "jpeg", "png", "gif", "bmp", "wmf", "emf" or "unknown", from the first bytes.
QString embeddedImageFormat(const QByteArray& bytes);
