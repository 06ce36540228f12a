/*
 * Answers the extension lookup from a fixed table alone, with no registry access and no custom
 * rows. Its names and extensions match the built-in rows in core/format_catalog.cpp, so a change
 * to one table needs the same change in the other. Both files define the same function, so a
 * program can link only one of them.
 */
#include "core/format_catalog_stub.h"

std::vector<std::wstring> extensionsForRenderer(const std::wstring& rendererName)
{
    struct Row {
        const wchar_t* renderer;
        std::vector<std::wstring> extensions;
    };
    // Built on the first call and kept for later ones; callers get copies of the extensions.
    static const std::vector<Row> rows = {
        {L"MarkdownRenderer", {L".md", L".markdown"}},
        {L"ImageRenderer", {L".svg", L".png", L".jpg", L".jpeg", L".gif", L".bmp", L".webp", L".tif", L".tiff", L".ico"}},
        {L"PdfRenderer", {L".pdf"}},
        {L"OfficeRenderer", {L".pptx", L".docx", L".xlsx", L".pptm", L".docm", L".xlsm", L".rtf", L".odt", L".epub"}},
        {L"CsvRenderer", {L".csv", L".tsv"}},
        {L"LegacyOfficeRenderer", {L".doc", L".dot", L".ppt", L".pps", L".pot"}},
        {L"LegacySpreadsheetRenderer", {L".xls", L".xlt"}},
        {L"CodeRenderer", {L".c",    L".cc",   L".cpp",    L".cxx",  L".h",     L".hpp",   L".hh",   L".java", L".py",
                           L".js",   L".jsx",  L".ts",     L".tsx",  L".cs",    L".go",    L".rs",   L".php",  L".rb",
                           L".swift", L".kt",  L".kts",    L".m",    L".mm",    L".sql",   L".json", L".xml",  L".html",
                           L".htm",  L".css",  L".scss",   L".sass", L".less",  L".sh",    L".bash", L".ps1",  L".yml",
                           L".yaml", L".toml", L".ini",    L".cfg",  L".conf",  L".log",   L".txt",  L".vue",  L".svelte",
                           L".lua",  L".dart", L".gradle", L".cmake"}},
    };
    std::vector<std::wstring> out;
    for (const Row& row : rows) {
        // Compares the characters, not the pointers, and case counts: "csvrenderer" matches no row
        // and gives an empty list.
        if (rendererName == row.renderer)
            out.insert(out.end(), row.extensions.begin(), row.extensions.end());
    }
    return out;
}
