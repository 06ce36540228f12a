#pragma once

#include <QByteArray>
#include <QString>

// Text and picture decoding shared by the legacy readers.

// 8-bit text in a Windows code page (0 or less = the system ANSI page).
QString decodeCodePageText(const QByteArray& bytes, int codePage);
QString decodeLatin1Text(const QByteArray& bytes);
// UTF-16LE units from [offset, offset + byteLength), up to the first U+0000.
QString decodeUtf16LeText(const QByteArray& bytes, int offset, int byteLength);
// Drops control characters, turns cell marks into tabs and line breaks into
// line feeds, no-break spaces into spaces, then trims.
QString cleanLegacyText(const QString& text);
// A bare device-independent bitmap (no file header) as PNG; empty when it
// cannot be decoded or claims more pixels than the picture decoder allows.
QByteArray dibToPng(const QByteArray& dib);
