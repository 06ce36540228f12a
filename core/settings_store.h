#pragma once

#include <QSettings>
#include <QString>

struct RenderSwitches;

// The per-user settings store shared by every program. Nothing is cached:
// each accessor opens its own settings object, so a value another program
// wrote is seen at the next read.
namespace settings_keys {
constexpr char kTheme[] = "appearance/theme";
constexpr char kFontPointSize[] = "appearance/fontPointSize";
constexpr char kLanguageMode[] = "languageMode";
constexpr char kMarkdownMode[] = "preview/markdownMode";
constexpr char kPdfRenderAsMarkdown[] = "preview/pdfRenderAsMarkdown";
constexpr char kLastBrowserPath[] = "debugShell/lastBrowserPath";
constexpr char kQuickLookWindowGeometry[] = "quickLook/windowGeometry";
constexpr char kOtlToken[] = "otl/token";
constexpr char kPreviewAssociationsGuideDismissed[] = "previewAssociations/guideDismissed";
} // namespace settings_keys

enum class MarkdownMode : int { Rendered = 0, Source = 1 };

enum class OfficePreviewMode : int { Auto = 0, Native = 1, TextDocument = 2, Markdown = 3 };

// The store: organisation "Glimra", application "GlimraSettings", an INI file
// readable by its owner only (it may hold an access token).
// Returned by value straight into the caller's object: QSettings s = openSettings();
QSettings openSettings();
// Where openSettings keeps its file.
QString settingsFilePath();

MarkdownMode markdownMode();
MarkdownMode parseMarkdownMode(const QString& text);
bool pdfRenderAsMarkdown();
// The stored folder when it still exists; empty otherwise.
QString lastBrowserPath();
// Stores the folder of the path (or the path itself when it is a folder).
void setLastBrowserPath(const QString& path);
// From "GLIMRA_OFFICE_PREVIEW_MODE", read at each call.
OfficePreviewMode officePreviewMode();
// "GLIMRA_OFFICE_TEXT_DOCUMENT_PREVIEW" is exactly "1".
bool officeTextDocumentPreviewEnabled();
// The page-making switches of the environment (GLIMRA_DOC_VIA_MODEL,
// GLIMRA_DOCX_VIA_MODEL, GLIMRA_DOCX_VERBOSE_LAYOUT, GLIMRA_OFFICE_DUMP_DIR,
// GLIMRA_OFFICE_DUMP_ONLY, GLIMRA_OFFICE_DUMP_MAX_PAGES), read at each call:
// the entries read them here and hand them down in the render request.
RenderSwitches renderSwitches();
