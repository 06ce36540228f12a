<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>CodePreviewWidget</name>
    <message>
        <source>showing the first %1 MiB of %2 MiB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConvertError</name>
    <message>
        <source>unsupported input: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>malformed document (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>malformed document: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>document is encrypted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>resource limit exceeded (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing required part: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>io error: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CsvRenderer</name>
    <message>
        <source>Delimited table preview currently supports only CSV/TSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delimited file has no previewable rows</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomMessageDialog</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebugShell</name>
    <message>
        <source>Glimra Debug Shell - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open preview file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supported preview files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocxBuilder</name>
    <message>
        <source>Text boxes nest deeper than %1 levels; deeper content was kept as text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the main document part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document has no body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>脚注</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>尾注</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file changed while it was being read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table nesting exceeds %1 levels; deeper content was flattened to text.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileBrowserWindow</name>
    <message>
        <source>Folder path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the folder path and press Enter to open it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a folder path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder does not exist. Check the path, then press Enter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to Dark Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to Light Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in System File Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open with System App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImagePreviewWidget</name>
    <message>
        <source>Unable to open image: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image is too large to preview: %1 x %2 pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to decode image %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Image As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG images (*.png);;JPEG images (*.jpg *.jpeg);;BMP images (*.bmp);;WebP images (*.webp);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save image to: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LegacyOfficeParser</name>
    <message>
        <source>The file is not an OLE Compound File document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The OLE Compound File header is truncated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported OLE Compound File geometry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The OLE FAT table is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The OLE directory stream could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No BIFF records were found in the legacy Excel workbook.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The workbook sheet directory was missing; records were exposed as a single worksheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No readable cells were found in the legacy Excel workbook.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version 1 reads BIFF worksheet values and merged ranges; charts, macros and exact Excel formatting are not rendered yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word 97-2003</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel 97-2003</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PowerPoint 97-2003</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legacy Office</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The legacy Office parser output is null.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The legacy Office file is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The OLE file does not contain a supported WordDocument, Workbook or PowerPoint Document stream.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PowerPoint Document stream is missing or truncated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some slide pictures were left out: a slide shows at most %1 pictures and a presentation at most %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PowerPoint text records were incomplete; readable text recovery was used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No readable PowerPoint slide text was found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No supported embedded PowerPoint image fills were found; the preview uses selectable slide text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Embedded WMF/EMF pictures are skipped in this Word preview.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some pictures of this Word document were left out because it holds too many of them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Word piece table could not be decoded completely; readable text recovery was used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected Word FIB signature; attempting recovery.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No readable Word document content was found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text box content was recovered without original shape position or text direction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Word stylesheet was truncated; remaining styles were skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A cyclic Word style inheritance chain was cut; remaining styles were applied from the acyclic prefix.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LegacyPowerPointRenderer</name>
    <message>
        <source>No renderable slides were found in the legacy PowerPoint presentation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected file is not a supported legacy PowerPoint presentation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open legacy PowerPoint document: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown legacy PowerPoint rendering error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legacy PPT · Slide %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LegacySpreadsheetRenderer</name>
    <message>
        <source>The selected file is not a supported legacy Excel workbook.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No readable worksheets were found in the legacy Excel workbook.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LegacyWordRenderer</name>
    <message>
        <source>The selected file is not a supported legacy Word document.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>Russian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turkish (Turkey)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greek (Greece)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German (Germany)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian (Italy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czech (Czech Republic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese (Japan)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French (France)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polish (Poland)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simplified Chinese (Mainland China)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traditional Chinese (Taiwan)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English (United States)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dutch (Netherlands)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanish (Mexico)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vietnamese (Vietnam)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arabic (Jordan)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarkdownRenderer</name>
    <message>
        <source>showing the first %1 MiB of %2 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>md4c failed to render Markdown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OfficeMarkdownConverter</name>
    <message>
        <source>Unsupported OpenXML content: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Image]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOCX is missing word/document.xml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[External image](%1)

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported image format: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>_[Unsupported image: %1]_

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image preview limit has been reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to read image: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image is too large and was skipped: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>_[Skipped image: %1]_

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image path is unsafe and was skipped: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write image cache: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to finish writing image cache: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PPTX has no slide XML files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>## Slide %1

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>_This slide has no text._

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide %1 image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Image]

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

&gt; Preview content was truncated.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML parse failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 declares %2 bytes, more than the %3 bytes allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worksheet image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>### Images

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>_Unable to read worksheet XML._

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>_Unable to parse worksheet XML._

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>_No visible cells._

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
&gt; Worksheet preview was truncated to %1 rows.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XLSX has no worksheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>## Worksheet: %1

</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OfficeOpenError</name>
    <message>
        <source>This file format is not supported (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document is damaged or unreadable (%1): %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document is damaged or unreadable (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This document is encrypted or password-protected and cannot be previewed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This document exceeds an internal safety limit (%1) and cannot be previewed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document is missing a required part (%1) and cannot be previewed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OfficeRenderer</name>
    <message>
        <source>XML parse failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document or font settings changed during layout. Open the document again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOCX pages without the document model are not available in this build.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document produced no pages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file has a .%1 extension, but its content is a legacy Office binary document. Native preview currently supports standard OOXML packages only; macros are never executed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Office rendering error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open Office document: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages of .%1 files are not available in this build.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Native Office preview currently supports only PPTX/PPTM/DOCX/DOCM/XLSX/XLSM/RTF/ODT/EPUB and legacy .doc. Legacy .xls/.ppt no longer use COM automation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No visible cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XLSX package is missing workbook worksheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XLSX has no renderable pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOCX is missing word/document.xml</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OtlMarkdownUploader</name>
    <message>
        <source>The document service address &quot;%1&quot; is not usable: give a host name, reached over https (plain http only for a loopback address).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No document service is configured. Set &quot;%1&quot; in the settings or the %2 environment variable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the reply is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the connection closed before the reply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the service redirected the request (HTTP %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Response is not valid JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MCP initialization failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MCP tool call failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing OTL token. Configure &quot;otl/token&quot; in the settings or the KDOC_TOKEN environment variable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markdown Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markdown content is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to parse drive_id.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create OTL document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write Markdown to OTL.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PdfPreviewWidget</name>
    <message>
        <source>This link was not opened: only web and e-mail links can be opened from a preview.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（无标题）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close bookmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Selected Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF 需要密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>此 PDF 已加密，请输入打开密码：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rendering document...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF has no renderable pages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PdfRenderer</name>
    <message>
        <source>PDF file is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF file is too large to preview.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This PDF requires a password to open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF password is incorrect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF has no pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document changed during preview. Open it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to render PDF page %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF has no renderable pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open PDF: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid PDF rerender parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown PDF rendering error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This PDF cannot be read. It may be corrupted or encrypted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown PDF rerender error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PdfiumMarkdownConverter</name>
    <message>
        <source>Unable to export image on page %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image on page %1 is empty or too large and was skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write PDF image cache: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 image %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF image limit has been reached; remaining images were skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF file is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>## Page %1

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This PDF cannot be read. It may be corrupted or encrypted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No text that can be converted to Markdown was extracted from this PDF.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewAssociationPage</name>
    <message>
        <source>Windows rejected the change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The association changed. Review the current previewer and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows did not select Glimra after applying the change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The previous association could not be restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview files (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a File to Preview in Explorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try an Example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a file that currently uses Glimra.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is selected in Explorer. Use Alt+P to open the preview pane and reselect the file if needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not select the file in Explorer (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review Selection (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Formats to Glimra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Unassociated Formats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select current previewers or individual extensions to switch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select file types or individual extensions to enable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Type or Extension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Previewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restored %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verified %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not update %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to finish the change (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No preview associations changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Association Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DLL: %1
Host: %2
AppID: %3
Registered: %4
Listed: %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Glimra Associations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore previous previewers for formats currently associated with Glimra?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Custom Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Using Glimra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore the previous preview association for %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the custom extension %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The custom format could not be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no matching preview associations to change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set All to Glimra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Preview Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These changes apply to the Explorer preview pane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm All Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Custom Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a previewer that understands the file contents. For example, use Text and Code for plain-text .trace files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.trace, .rpt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Extensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separate multiple extensions with spaces or commas. Save the format before enabling its preview.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Formats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom formats saved. Review their current previewers in the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter at least one file extension.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid file extension: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is already in the format list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The custom formats could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel and Tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PowerPoint Presentations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-books</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code and Scripts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration and Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text and Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to Glimra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last preview association change can be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explorer Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage the previewers used by the Windows preview pane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview files by selecting them in Explorer. Review the current previewers or try an example.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Preview Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glimra Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Previewers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unassociated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs Repair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a selected example in Explorer. Press Alt+P to show the preview pane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Formats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview formats by file type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Previewer / Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Previewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Previewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glimra · Needs Repair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status Unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text and Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV / TSV Tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Office Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legacy Word and PowerPoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legacy Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glimra %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Previewers %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unassociated %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs Repair %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unavailable %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and more (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewWidget</name>
    <message>
        <source>Create OTL Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading OTL...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading OTL document...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OTL document created. The link has been copied to the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OTL document created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OTL upload failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OTL upload failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit Width (click for Actual Size)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF to Markdown conversion failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This link was not opened: only web and e-mail links can be opened from a preview.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Markdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings application was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings application could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standalone preview window could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A lightweight preview pane for Windows Explorer.
Preview files quickly without opening extra applications.

Store builds do not silently take over existing preview associations. Use Settings to set or remove user bindings for formats you want Glimra to handle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Rendered/Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in Standalone Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Glimra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Markdown rendering is unavailable because PDF support is not enabled in this build.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Preview Associations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart Preview Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Standalone Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File previewer opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminated prevhost=%1, GlimraHost=%2, dllhost=%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language setting saved. Restarting settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Glimra %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update download failed. Click to retry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart to Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update is ready. Closing Settings will install it without reopening Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Installer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are already on the latest version.
Current version: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New version found: %1 -&gt; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Check Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installer downloaded: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading installer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No release notes provided</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New version %1 is available.

Current version: %2

Release notes:
%3

Download the installer?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Version Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Download Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The installer cannot be verified: the update information did not come over HTTPS with a SHA-256 digest. Download it again from a verified source.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The downloaded installer has changed. Download it again before installing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to Start Installer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to start installer:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update is still downloading. Stop the download and close Settings?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SharedFileReader</name>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File is too large to preview: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal error: missing output buffer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal error: missing output text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System error %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpreadsheetPreviewWidget</name>
    <message>
        <source>Copy Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The XLSX reader is not available in this build</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to start reading the workbook: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to read the workbook: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XLSX has no previewable worksheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>No update URL is configured. Set GLIMRA_UPDATE_URL or place update-url.txt beside the executable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid update URL: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update check failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update information is larger than 1 MiB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No installer download URL is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create download file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The installer size does not match the update manifest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The installer download is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The installer SHA-256 digest does not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to download installer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update information is not valid JSON: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update manifest has no Linux package for %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update information is missing the version field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update manifest contains an invalid package version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update manifest contains an invalid installer size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update information contains an invalid SHA-256 digest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update manifest contains no usable installer URL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New version %1 was found, but update information is missing download_url</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowControls</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XlsxRenderer</name>
    <message>
        <source>Direct spreadsheet view currently supports only XLSX content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file has a .%1 extension, but its content is a legacy Excel binary workbook. Native preview currently supports standard OOXML packages only; macros are never executed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open XLSX archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XLSX has no worksheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML data is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML parse failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>compression method %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entry declares %1 bytes, more than the %2 bytes allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file changed after it was opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not enough memory to inflate the entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the entry ends before its declared size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the entry holds more data than it declares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CRC-32 mismatch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quicklook::QuickLookAgent</name>
    <message>
        <source>Hide Quick Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Quick Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glimra Quick Preview - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glimra Quick Preview is running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Quick Preview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quicklook::QuickLookWindow</name>
    <message>
        <source>Quick Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Preview (Esc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Preview - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading %1...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
