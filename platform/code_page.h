#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// Windows code pages for 8-bit text from legacy documents: a code-page
// number maps to a Qt codec, as the Windows conversion call would decode it.
namespace code_page {

// The system ANSI code page that code page 0 (CP_ACP) stands for.
constexpr int kAnsiCodePage = 1252;

// The Qt codec name of a Windows code page; empty for a page not in the table.
QByteArray codecName(int codePage);

// The code page a font character set stands for (RTF \fcharset, a Word or
// GDI charset byte); 0 for a set that names none (default, symbol, unknown),
// where the document's own code page applies.
int forCharset(int charset);

// The ANSI code page of a Windows language id (the text of a Word file whose
// characters are single bytes); kAnsiCodePage for a language not listed.
int ansiCodePageForLanguage(std::uint16_t lid);

// Decodes `bytes` in `codePage` (0 or less = the ANSI code page) into `out`.
// False, `out` untouched, for no bytes or a page that is not known here:
// that is the conversion failing, and callers pick their own fallback.
bool toUnicode(int codePage, const QByteArray& bytes, QString* out);

} // namespace code_page
