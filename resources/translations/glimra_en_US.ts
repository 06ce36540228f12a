<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CodePreviewWidget</name>
    <message>
        <source>showing the first %1 MiB of %2 MiB</source>
        <translation>showing the first %1 MiB of %2 MiB</translation>
    </message>
</context>
<context>
    <name>ConvertError</name>
    <message>
        <source>Part of this document was left out because it goes past a limit of the preview.</source>
        <translation>Part of this document was left out because it goes past a limit of the preview.</translation>
    </message>
    <message>
        <source>unsupported input: %1</source>
        <translation>unsupported input: %1</translation>
    </message>
    <message>
        <source>malformed document (%1): %2</source>
        <translation>malformed document (%1): %2</translation>
    </message>
    <message>
        <source>malformed document: %1</source>
        <translation>malformed document: %1</translation>
    </message>
    <message>
        <source>document is encrypted</source>
        <translation>document is encrypted</translation>
    </message>
    <message>
        <source>resource limit exceeded (%1): %2</source>
        <translation>resource limit exceeded (%1): %2</translation>
    </message>
    <message>
        <source>missing required part: %1</source>
        <translation>missing required part: %1</translation>
    </message>
    <message>
        <source>io error: %1</source>
        <translation>io error: %1</translation>
    </message>
</context>
<context>
    <name>CsvRenderer</name>
    <message>
        <source>Delimited table preview currently supports only CSV/TSV</source>
        <translation>Delimited table preview currently supports only CSV/TSV</translation>
    </message>
    <message>
        <source>Delimited file has no previewable rows</source>
        <translation>Delimited file has no previewable rows</translation>
    </message>
</context>
<context>
    <name>CustomMessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DebugShell</name>
    <message>
        <source>Glimra Debug Shell - %1</source>
        <translation>Glimra Debug Shell - %1</translation>
    </message>
    <message>
        <source>Open preview file</source>
        <translation>Open preview file</translation>
    </message>
    <message>
        <source>Supported preview files</source>
        <translation>Supported preview files</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>All files</translation>
    </message>
</context>
<context>
    <name>DocxBuilder</name>
    <message>
        <source>Text boxes nest deeper than %1 levels; deeper content was kept as text.</source>
        <translation>Text boxes nest deeper than %1 levels; deeper content was kept as text.</translation>
    </message>
    <message>
        <source>Cannot read the main document part</source>
        <translation>Cannot read the main document part</translation>
    </message>
    <message>
        <source>The document has no body</source>
        <translation>The document has no body</translation>
    </message>
    <message>
        <source>脚注</source>
        <translation>Footnotes</translation>
    </message>
    <message>
        <source>尾注</source>
        <translation>Endnotes</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>File is not a valid OpenXML ZIP package</translation>
    </message>
    <message>
        <source>The file changed while it was being read</source>
        <translation>The file changed while it was being read</translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation>File is empty</translation>
    </message>
    <message>
        <source>Table nesting exceeds %1 levels; deeper content was flattened to text.</source>
        <translation>Table nesting exceeds %1 levels; deeper content was flattened to text.</translation>
    </message>
</context>
<context>
    <name>EpubImporter</name>
    <message>
        <source>The chapter %1 is not well-formed XHTML; it was read as HTML.</source>
        <translation>The chapter %1 is not well-formed XHTML; it was read as HTML.</translation>
    </message>
    <message>
        <source>The chapter %1 is not well-formed XHTML and too large to read as HTML; it was left out.</source>
        <translation>The chapter %1 is not well-formed XHTML and too large to read as HTML; it was left out.</translation>
    </message>
</context>
<context>
    <name>FileBrowserWindow</name>
    <message>
        <source>Folder path</source>
        <translation>Folder path</translation>
    </message>
    <message>
        <source>Edit the folder path and press Enter to open it.</source>
        <translation>Edit the folder path and press Enter to open it.</translation>
    </message>
    <message>
        <source>Edit path</source>
        <translation>Edit path</translation>
    </message>
    <message>
        <source>Enter a folder path.</source>
        <translation>Enter a folder path.</translation>
    </message>
    <message>
        <source>Folder does not exist. Check the path, then press Enter.</source>
        <translation>Folder does not exist. Check the path, then press Enter.</translation>
    </message>
    <message>
        <source>Switch to Dark Mode</source>
        <translation>Switch to Dark Mode</translation>
    </message>
    <message>
        <source>Switch to Light Mode</source>
        <translation>Switch to Light Mode</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Open Folder</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Loading folder...</source>
        <translation>Loading folder...</translation>
    </message>
    <message>
        <source>Open in System File Manager</source>
        <translation>Open in System File Manager</translation>
    </message>
    <message>
        <source>Open with System App</source>
        <translation>Open with System App</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Open Containing Folder</translation>
    </message>
</context>
<context>
    <name>ImagePreviewWidget</name>
    <message>
        <source>Unable to open image: %1</source>
        <translation>Unable to open image: %1</translation>
    </message>
    <message>
        <source>Image is too large to preview: %1 x %2 pixels</source>
        <translation>Image is too large to preview: %1 x %2 pixels</translation>
    </message>
    <message>
        <source>Unable to decode image %1: %2</source>
        <translation>Unable to decode image %1: %2</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copy Image</translation>
    </message>
    <message>
        <source>Save Image As...</source>
        <translation>Save Image As...</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation>Save Image As</translation>
    </message>
    <message>
        <source>PNG images (*.png);;JPEG images (*.jpg *.jpeg);;BMP images (*.bmp);;WebP images (*.webp);;All files (*)</source>
        <translation>PNG images (*.png);;JPEG images (*.jpg *.jpeg);;BMP images (*.bmp);;WebP images (*.webp);;All files (*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Save Failed</translation>
    </message>
    <message>
        <source>Unable to save image to: %1</source>
        <translation>Unable to save image to: %1</translation>
    </message>
</context>
<context>
    <name>LegacyOfficeParser</name>
    <message>
        <source>The file is not an OLE Compound File document.</source>
        <translation>The file is not an OLE Compound File document.</translation>
    </message>
    <message>
        <source>The OLE Compound File header is truncated.</source>
        <translation>The OLE Compound File header is truncated.</translation>
    </message>
    <message>
        <source>Unsupported OLE Compound File geometry.</source>
        <translation>Unsupported OLE Compound File geometry.</translation>
    </message>
    <message>
        <source>The OLE FAT table is missing.</source>
        <translation>The OLE FAT table is missing.</translation>
    </message>
    <message>
        <source>The OLE directory stream could not be read.</source>
        <translation>The OLE directory stream could not be read.</translation>
    </message>
    <message>
        <source>Sheet%1</source>
        <translation>Sheet%1</translation>
    </message>
    <message>
        <source>No BIFF records were found in the legacy Excel workbook.</source>
        <translation>No BIFF records were found in the legacy Excel workbook.</translation>
    </message>
    <message>
        <source>The workbook sheet directory was missing; records were exposed as a single worksheet.</source>
        <translation>The workbook sheet directory was missing; records were exposed as a single worksheet.</translation>
    </message>
    <message>
        <source>No readable cells were found in the legacy Excel workbook.</source>
        <translation>No readable cells were found in the legacy Excel workbook.</translation>
    </message>
    <message>
        <source>Version 1 reads BIFF worksheet values and merged ranges; charts, macros and exact Excel formatting are not rendered yet.</source>
        <translation>Version 1 reads BIFF worksheet values and merged ranges; charts, macros and exact Excel formatting are not rendered yet.</translation>
    </message>
    <message>
        <source>Word 97-2003</source>
        <translation>Word 97-2003</translation>
    </message>
    <message>
        <source>Excel 97-2003</source>
        <translation>Excel 97-2003</translation>
    </message>
    <message>
        <source>PowerPoint 97-2003</source>
        <translation>PowerPoint 97-2003</translation>
    </message>
    <message>
        <source>Legacy Office</source>
        <translation>Legacy Office</translation>
    </message>
    <message>
        <source>The legacy Office parser output is null.</source>
        <translation>The legacy Office parser output is null.</translation>
    </message>
    <message>
        <source>The legacy Office file is empty.</source>
        <translation>The legacy Office file is empty.</translation>
    </message>
    <message>
        <source>The OLE file does not contain a supported WordDocument, Workbook or PowerPoint Document stream.</source>
        <translation>The OLE file does not contain a supported WordDocument, Workbook or PowerPoint Document stream.</translation>
    </message>
    <message>
        <source>The PowerPoint Document stream is missing or truncated.</source>
        <translation>The PowerPoint Document stream is missing or truncated.</translation>
    </message>
    <message>
        <source>Some slide pictures were left out: a slide shows at most %1 pictures and a presentation at most %2.</source>
        <translation>Some slide pictures were left out: a slide shows at most %1 pictures and a presentation at most %2.</translation>
    </message>
    <message>
        <source>PowerPoint text records were incomplete; readable text recovery was used.</source>
        <translation>PowerPoint text records were incomplete; readable text recovery was used.</translation>
    </message>
    <message>
        <source>No readable PowerPoint slide text was found.</source>
        <translation>No readable PowerPoint slide text was found.</translation>
    </message>
    <message>
        <source>No supported embedded PowerPoint image fills were found; the preview uses selectable slide text.</source>
        <translation>No supported embedded PowerPoint image fills were found; the preview uses selectable slide text.</translation>
    </message>
    <message>
        <source>Embedded WMF/EMF pictures are skipped in this Word preview.</source>
        <translation>Embedded WMF/EMF pictures are skipped in this Word preview.</translation>
    </message>
    <message>
        <source>Some pictures of this Word document were left out because it holds too many of them.</source>
        <translation>Some pictures of this Word document were left out because it holds too many of them.</translation>
    </message>
    <message>
        <source>The Word piece table could not be decoded completely; readable text recovery was used.</source>
        <translation>The Word piece table could not be decoded completely; readable text recovery was used.</translation>
    </message>
    <message>
        <source>Unexpected Word FIB signature; attempting recovery.</source>
        <translation>Unexpected Word FIB signature; attempting recovery.</translation>
    </message>
    <message>
        <source>No readable Word document content was found.</source>
        <translation>No readable Word document content was found.</translation>
    </message>
    <message>
        <source>Text box content was recovered without original shape position or text direction.</source>
        <translation>Text box content was recovered without original shape position or text direction.</translation>
    </message>
    <message>
        <source>The Word stylesheet was truncated; remaining styles were skipped.</source>
        <translation>The Word stylesheet was truncated; remaining styles were skipped.</translation>
    </message>
    <message>
        <source>A cyclic Word style inheritance chain was cut; remaining styles were applied from the acyclic prefix.</source>
        <translation>A cyclic Word style inheritance chain was cut; remaining styles were applied from the acyclic prefix.</translation>
    </message>
    <message>
        <source>%1 files are not supported; only %2 and newer files can be previewed.</source>
        <translation>%1 files are not supported; only %2 and newer files can be previewed.</translation>
    </message>
    <message>
        <source>This Word 6.0/95 document is shown as plain text, without its formatting.</source>
        <translation>This Word 6.0/95 document is shown as plain text, without its formatting.</translation>
    </message>
</context>
<context>
    <name>LegacyPowerPointRenderer</name>
    <message>
        <source>No renderable slides were found in the legacy PowerPoint presentation.</source>
        <translation>No renderable slides were found in the legacy PowerPoint presentation.</translation>
    </message>
    <message>
        <source>The selected file is not a supported legacy PowerPoint presentation.</source>
        <translation>The selected file is not a supported legacy PowerPoint presentation.</translation>
    </message>
    <message>
        <source>Unable to open legacy PowerPoint document: %1</source>
        <translation>Unable to open legacy PowerPoint document: %1</translation>
    </message>
    <message>
        <source>Unknown legacy PowerPoint rendering error</source>
        <translation>Unknown legacy PowerPoint rendering error</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>Slide %1</translation>
    </message>
    <message>
        <source>Legacy PPT · Slide %1</source>
        <translation>Legacy PPT · Slide %1</translation>
    </message>
</context>
<context>
    <name>LegacySpreadsheetRenderer</name>
    <message>
        <source>The selected file is not a supported legacy Excel workbook.</source>
        <translation>The selected file is not a supported legacy Excel workbook.</translation>
    </message>
    <message>
        <source>No readable worksheets were found in the legacy Excel workbook.</source>
        <translation>No readable worksheets were found in the legacy Excel workbook.</translation>
    </message>
</context>
<context>
    <name>LegacyWordRenderer</name>
    <message>
        <source>The selected file is not a supported legacy Word document.</source>
        <translation>The selected file is not a supported legacy Word document.</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>Russian</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Turkish (Turkey)</source>
        <translation>Turkish (Turkey)</translation>
    </message>
    <message>
        <source>Greek (Greece)</source>
        <translation>Greek (Greece)</translation>
    </message>
    <message>
        <source>German (Germany)</source>
        <translation>German (Germany)</translation>
    </message>
    <message>
        <source>Italian (Italy)</source>
        <translation>Italian (Italy)</translation>
    </message>
    <message>
        <source>Czech (Czech Republic)</source>
        <translation>Czech (Czech Republic)</translation>
    </message>
    <message>
        <source>Japanese (Japan)</source>
        <translation>Japanese (Japan)</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>French (France)</source>
        <translation>French (France)</translation>
    </message>
    <message>
        <source>Polish (Poland)</source>
        <translation>Polish (Poland)</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Swedish</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Lithuanian</translation>
    </message>
    <message>
        <source>Simplified Chinese (Mainland China)</source>
        <translation>Simplified Chinese (Mainland China)</translation>
    </message>
    <message>
        <source>Traditional Chinese (Taiwan)</source>
        <translation>Traditional Chinese (Taiwan)</translation>
    </message>
    <message>
        <source>English (United States)</source>
        <translation>English (United States)</translation>
    </message>
    <message>
        <source>Dutch (Netherlands)</source>
        <translation>Dutch (Netherlands)</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>Portuguese (Brazil)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>Portuguese (Portugal)</translation>
    </message>
    <message>
        <source>Spanish (Mexico)</source>
        <translation>Spanish (Mexico)</translation>
    </message>
    <message>
        <source>Vietnamese (Vietnam)</source>
        <translation>Vietnamese (Vietnam)</translation>
    </message>
    <message>
        <source>Arabic (Jordan)</source>
        <translation>Arabic (Jordan)</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Follow System</translation>
    </message>
</context>
<context>
    <name>MarkdownRenderer</name>
    <message>
        <source>showing the first %1 MiB of %2 MiB</source>
        <translation>showing the first %1 MiB of %2 MiB</translation>
    </message>
    <message>
        <source>md4c failed to render Markdown</source>
        <translation>md4c failed to render Markdown</translation>
    </message>
    <message>
        <source>showing the first %1 of %2 table cells</source>
        <translation>showing the first %1 of %2 table cells</translation>
    </message>
</context>
<context>
    <name>OfficeMarkdownConverter</name>
    <message>
        <source>Unsupported OpenXML content: %1</source>
        <translation>Unsupported OpenXML content: %1</translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation>File is empty</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>File is not a valid OpenXML ZIP package</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>[Image]</source>
        <translation>[Image]</translation>
    </message>
    <message>
        <source>DOCX is missing word/document.xml</source>
        <translation>DOCX is missing word/document.xml</translation>
    </message>
    <message>
        <source>Table image</source>
        <translation>Table image</translation>
    </message>
    <message>
        <source>[External image](%1)

</source>
        <translation>[External image](%1)

</translation>
    </message>
    <message>
        <source>Unsupported image format: %1</source>
        <translation>Unsupported image format: %1</translation>
    </message>
    <message>
        <source>_[Unsupported image: %1]_

</source>
        <translation>_[Unsupported image: %1]_

</translation>
    </message>
    <message>
        <source>The image preview limit has been reached.</source>
        <translation>The image preview limit has been reached.</translation>
    </message>
    <message>
        <source>Unable to read image: %1</source>
        <translation>Unable to read image: %1</translation>
    </message>
    <message>
        <source>Image is too large and was skipped: %1</source>
        <translation>Image is too large and was skipped: %1</translation>
    </message>
    <message>
        <source>_[Skipped image: %1]_

</source>
        <translation>_[Skipped image: %1]_

</translation>
    </message>
    <message>
        <source>Image path is unsafe and was skipped: %1</source>
        <translation>Image path is unsafe and was skipped: %1</translation>
    </message>
    <message>
        <source>Unable to write image cache: %1</source>
        <translation>Unable to write image cache: %1</translation>
    </message>
    <message>
        <source>Unable to finish writing image cache: %1</source>
        <translation>Unable to finish writing image cache: %1</translation>
    </message>
    <message>
        <source>PPTX has no slide XML files</source>
        <translation>PPTX has no slide XML files</translation>
    </message>
    <message>
        <source>## Slide %1

</source>
        <translation>## Slide %1

</translation>
    </message>
    <message>
        <source>_This slide has no text._

</source>
        <translation>_This slide has no text._

</translation>
    </message>
    <message>
        <source>Slide %1 image</source>
        <translation>Slide %1 image</translation>
    </message>
    <message>
        <source>[Image]

</source>
        <translation>[Image]

</translation>
    </message>
    <message>
        <source>

&gt; Preview content was truncated.
</source>
        <translation>

&gt; Preview content was truncated.
</translation>
    </message>
    <message>
        <source>XML parse failed: %1</source>
        <translation>XML parse failed: %1</translation>
    </message>
    <message>
        <source>%1 declares %2 bytes, more than the %3 bytes allowed</source>
        <translation>%1 declares %2 bytes, more than the %3 bytes allowed</translation>
    </message>
    <message>
        <source>Worksheet image</source>
        <translation>Worksheet image</translation>
    </message>
    <message>
        <source>### Images

</source>
        <translation>### Images

</translation>
    </message>
    <message>
        <source>_Unable to read worksheet XML._

</source>
        <translation>_Unable to read worksheet XML._

</translation>
    </message>
    <message>
        <source>_Unable to parse worksheet XML._

</source>
        <translation>_Unable to parse worksheet XML._

</translation>
    </message>
    <message>
        <source>_No visible cells._

</source>
        <translation>_No visible cells._

</translation>
    </message>
    <message>
        <source>
&gt; Worksheet preview was truncated to %1 rows.
</source>
        <translation>
&gt; Worksheet preview was truncated to %1 rows.
</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Sheet %1</translation>
    </message>
    <message>
        <source>XLSX has no worksheets</source>
        <translation>XLSX has no worksheets</translation>
    </message>
    <message>
        <source>## Worksheet: %1

</source>
        <translation>## Worksheet: %1

</translation>
    </message>
</context>
<context>
    <name>OfficeOpenError</name>
    <message>
        <source>This file format is not supported (%1).</source>
        <translation>This file format is not supported (%1).</translation>
    </message>
    <message>
        <source>The document is damaged or unreadable (%1): %2.</source>
        <translation>The document is damaged or unreadable (%1): %2.</translation>
    </message>
    <message>
        <source>The document is damaged or unreadable (%1).</source>
        <translation>The document is damaged or unreadable (%1).</translation>
    </message>
    <message>
        <source>This document is encrypted or password-protected and cannot be previewed.</source>
        <translation>This document is encrypted or password-protected and cannot be previewed.</translation>
    </message>
    <message>
        <source>This document exceeds an internal safety limit (%1) and cannot be previewed.</source>
        <translation>This document exceeds an internal safety limit (%1) and cannot be previewed.</translation>
    </message>
    <message>
        <source>The document is missing a required part (%1) and cannot be previewed.</source>
        <translation>The document is missing a required part (%1) and cannot be previewed.</translation>
    </message>
</context>
<context>
    <name>OfficePageDump</name>
    <message>
        <source>No page could be written into %1.</source>
        <translation>No page could be written into %1.</translation>
    </message>
</context>
<context>
    <name>OfficeRenderer</name>
    <message>
        <source>XML parse failed: %1</source>
        <translation>XML parse failed: %1</translation>
    </message>
    <message>
        <source>The document or font settings changed during layout. Open the document again.</source>
        <translation>The document or font settings changed during layout. Open the document again.</translation>
    </message>
    <message>
        <source>Unable to open Office document: %1</source>
        <translation>Unable to open Office document: %1</translation>
    </message>
    <message>
        <source>Pages of .%1 files are not available in this build.</source>
        <translation type="vanished">Pages of .%1 files are not available in this build.</translation>
    </message>
    <message>
        <source>Native Office preview currently supports only PPTX/PPTM/DOCX/DOCM/XLSX/XLSM/RTF/ODT/EPUB and legacy .doc. Legacy .xls/.ppt no longer use COM automation.</source>
        <translation>Native Office preview currently supports only PPTX/PPTM/DOCX/DOCM/XLSX/XLSM/RTF/ODT/EPUB and legacy .doc. Legacy .xls/.ppt no longer use COM automation.</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>File is not a valid OpenXML ZIP package</translation>
    </message>
    <message>
        <source>DOCX is missing word/document.xml</source>
        <translation>DOCX is missing word/document.xml</translation>
    </message>
    <message>
        <source>The selected file is not a supported legacy Word document.</source>
        <translation type="vanished">The selected file is not a supported legacy Word document.</translation>
    </message>
    <message>
        <source>QTextDocument direct preview currently supports only DOCX/DOCM/PPTX/PPTM</source>
        <translation>QTextDocument direct preview currently supports only DOCX/DOCM/PPTX/PPTM</translation>
    </message>
    <message>
        <source>PPTX is missing ppt/presentation.xml</source>
        <translation>PPTX is missing ppt/presentation.xml</translation>
    </message>
</context>
<context>
    <name>OfficeTexts</name>
    <message>
        <source>DOCX pages without the document model are not available in this build.</source>
        <translation type="vanished">DOCX pages without the document model are not available in this build.</translation>
    </message>
    <message>
        <source>The document produced no pages.</source>
        <translation>The document produced no pages.</translation>
    </message>
    <message>
        <source>This file has a .%1 extension, but its content is a legacy Office binary document. Native preview currently supports standard OOXML packages only; macros are never executed.</source>
        <translation>This file has a .%1 extension, but its content is a legacy Office binary document. Native preview currently supports standard OOXML packages only; macros are never executed.</translation>
    </message>
    <message>
        <source>Unknown Office rendering error</source>
        <translation>Unknown Office rendering error</translation>
    </message>
    <message>
        <source>Unable to open Office document: %1</source>
        <translation>Unable to open Office document: %1</translation>
    </message>
    <message>
        <source>No visible cells</source>
        <translation>No visible cells</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>File is not a valid OpenXML ZIP package</translation>
    </message>
    <message>
        <source>XLSX package is missing workbook worksheets</source>
        <translation>XLSX package is missing workbook worksheets</translation>
    </message>
    <message>
        <source>XLSX has no renderable pages</source>
        <translation>XLSX has no renderable pages</translation>
    </message>
    <message>
        <source>Failed to initialize DOCX text preview</source>
        <translation>Failed to initialize DOCX text preview</translation>
    </message>
    <message>
        <source>The DOCX text document is not available in this build.</source>
        <translation type="vanished">The DOCX text document is not available in this build.</translation>
    </message>
    <message>
        <source>This document type is not available in this build.</source>
        <translation type="vanished">This document type is not available in this build.</translation>
    </message>
    <message>
        <source>The document produced no content.</source>
        <translation>The document produced no content.</translation>
    </message>
    <message>
        <source>Unknown document partial refresh error</source>
        <translation>Unknown document partial refresh error</translation>
    </message>
    <message>
        <source>Unknown PPTX partial refresh error</source>
        <translation>Unknown PPTX partial refresh error</translation>
    </message>
    <message>
        <source>Invalid page range for document partial refresh</source>
        <translation>Invalid page range for document partial refresh</translation>
    </message>
    <message>
        <source>PPTX partial refresh supports only PPTX content</source>
        <translation>PPTX partial refresh supports only PPTX content</translation>
    </message>
    <message>
        <source>Invalid page range for PPTX partial refresh</source>
        <translation>Invalid page range for PPTX partial refresh</translation>
    </message>
    <message>
        <source>PPTX has no renderable slides</source>
        <translation>PPTX has no renderable slides</translation>
    </message>
    <message>
        <source>PPTX has no directly displayable slides</source>
        <translation>PPTX has no directly displayable slides</translation>
    </message>
    <message>
        <source>Blank slide</source>
        <translation>Blank slide</translation>
    </message>
    <message>
        <source>PPTX has no directly displayable content</source>
        <translation>PPTX has no directly displayable content</translation>
    </message>
    <message>
        <source>Failed to initialize PPTX text preview</source>
        <translation>Failed to initialize PPTX text preview</translation>
    </message>
    <message>
        <source>The rest of the presentation is too long to show as a text document.</source>
        <translation>The rest of the presentation is too long to show as a text document.</translation>
    </message>
</context>
<context>
    <name>OtlMarkdownUploader</name>
    <message>
        <source>The document service address &quot;%1&quot; is not usable: give a host name, reached over https (plain http only for a loopback address).</source>
        <translation>The document service address &quot;%1&quot; is not usable: give a host name, reached over https (plain http only for a loopback address).</translation>
    </message>
    <message>
        <source>No document service is configured. Set &quot;%1&quot; in the settings or the %2 environment variable.</source>
        <translation>No document service is configured. Set &quot;%1&quot; in the settings or the %2 environment variable.</translation>
    </message>
    <message>
        <source>Request failed: %1</source>
        <translation>Request failed: %1</translation>
    </message>
    <message>
        <source>the reply is too large</source>
        <translation>the reply is too large</translation>
    </message>
    <message>
        <source>the connection closed before the reply</source>
        <translation>the connection closed before the reply</translation>
    </message>
    <message>
        <source>the service redirected the request (HTTP %1)</source>
        <translation>the service redirected the request (HTTP %1)</translation>
    </message>
    <message>
        <source>Response is not valid JSON</source>
        <translation>Response is not valid JSON</translation>
    </message>
    <message>
        <source>MCP initialization failed</source>
        <translation>MCP initialization failed</translation>
    </message>
    <message>
        <source>MCP tool call failed: %1</source>
        <translation>MCP tool call failed: %1</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Request failed</translation>
    </message>
    <message>
        <source>Missing OTL token. Configure &quot;otl/token&quot; in the settings or the KDOC_TOKEN environment variable.</source>
        <translation>Missing OTL token. Configure &quot;otl/token&quot; in the settings or the KDOC_TOKEN environment variable.</translation>
    </message>
    <message>
        <source>Markdown Document</source>
        <translation>Markdown Document</translation>
    </message>
    <message>
        <source>Markdown content is empty.</source>
        <translation>Markdown content is empty.</translation>
    </message>
    <message>
        <source>Unable to parse drive_id.</source>
        <translation>Unable to parse drive_id.</translation>
    </message>
    <message>
        <source>Unable to create OTL document.</source>
        <translation>Unable to create OTL document.</translation>
    </message>
    <message>
        <source>Unable to write Markdown to OTL.</source>
        <translation>Unable to write Markdown to OTL.</translation>
    </message>
</context>
<context>
    <name>PdfPreviewWidget</name>
    <message>
        <source>This link was not opened: only web and e-mail links can be opened from a preview.</source>
        <translation>This link was not opened: only web and e-mail links can be opened from a preview.</translation>
    </message>
    <message>
        <source>（无标题）</source>
        <translation>(Untitled)</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Bookmarks</translation>
    </message>
    <message>
        <source>Close bookmarks</source>
        <translation>Close bookmarks</translation>
    </message>
    <message>
        <source>Copy Selected Text</source>
        <translation>Copy Selected Text</translation>
    </message>
    <message>
        <source>PDF 需要密码</source>
        <translation>PDF Password Required</translation>
    </message>
    <message>
        <source>此 PDF 已加密，请输入打开密码：</source>
        <translation>This PDF is encrypted. Enter the password to open it:</translation>
    </message>
    <message>
        <source>Rendering document...</source>
        <translation>Rendering document...</translation>
    </message>
    <message>
        <source>PDF has no renderable pages</source>
        <translation>PDF has no renderable pages</translation>
    </message>
</context>
<context>
    <name>PdfRenderer</name>
    <message>
        <source>Unknown PDFium rendering error</source>
        <translation type="vanished">Unknown PDFium rendering error</translation>
    </message>
    <message>
        <source>PDF file is empty.</source>
        <translation>PDF file is empty.</translation>
    </message>
    <message>
        <source>PDF file is too large to preview.</source>
        <translation>PDF file is too large to preview.</translation>
    </message>
    <message>
        <source>This PDF requires a password to open.</source>
        <translation>This PDF requires a password to open.</translation>
    </message>
    <message>
        <source>The PDF password is incorrect.</source>
        <translation>The PDF password is incorrect.</translation>
    </message>
    <message>
        <source>PDFium cannot read this PDF. It may be corrupted or encrypted.</source>
        <translation type="vanished">PDFium cannot read this PDF. It may be corrupted or encrypted.</translation>
    </message>
    <message>
        <source>PDF has no pages</source>
        <translation>PDF has no pages</translation>
    </message>
    <message>
        <source>The document changed during preview. Open it again.</source>
        <translation>The document changed during preview. Open it again.</translation>
    </message>
    <message>
        <source>Unable to render PDF page %1</source>
        <translation>Unable to render PDF page %1</translation>
    </message>
    <message>
        <source>PDF has no renderable pages</source>
        <translation>PDF has no renderable pages</translation>
    </message>
    <message>
        <source>Unknown PDFium rerender error</source>
        <translation type="vanished">Unknown PDFium rerender error</translation>
    </message>
    <message>
        <source>Unable to open PDF: %1</source>
        <translation>Unable to open PDF: %1</translation>
    </message>
    <message>
        <source>Invalid PDF rerender parameters</source>
        <translation>Invalid PDF rerender parameters</translation>
    </message>
    <message>
        <source>Unknown PDF rendering error</source>
        <translation>Unknown PDF rendering error</translation>
    </message>
    <message>
        <source>This PDF cannot be read. It may be corrupted or encrypted.</source>
        <translation>This PDF cannot be read. It may be corrupted or encrypted.</translation>
    </message>
    <message>
        <source>Unknown PDF rerender error</source>
        <translation>Unknown PDF rerender error</translation>
    </message>
</context>
<context>
    <name>PdfiumMarkdownConverter</name>
    <message>
        <source>Unable to export image on page %1.</source>
        <translation>Unable to export image on page %1.</translation>
    </message>
    <message>
        <source>Image on page %1 is empty or too large and was skipped.</source>
        <translation>Image on page %1 is empty or too large and was skipped.</translation>
    </message>
    <message>
        <source>Unable to write PDF image cache: %1</source>
        <translation>Unable to write PDF image cache: %1</translation>
    </message>
    <message>
        <source>Page %1 image %2</source>
        <translation>Page %1 image %2</translation>
    </message>
    <message>
        <source>The PDF image limit has been reached; remaining images were skipped.</source>
        <translation>The PDF image limit has been reached; remaining images were skipped.</translation>
    </message>
    <message>
        <source>PDF file is empty.</source>
        <translation>PDF file is empty.</translation>
    </message>
    <message>
        <source>PDFium cannot read this PDF. It may be corrupted or encrypted.</source>
        <translation type="vanished">PDFium cannot read this PDF. It may be corrupted or encrypted.</translation>
    </message>
    <message>
        <source>## Page %1

%2</source>
        <translation>## Page %1

%2</translation>
    </message>
    <message>
        <source>PDFium did not extract text that can be converted to Markdown.</source>
        <translation type="vanished">PDFium did not extract text that can be converted to Markdown.</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>PDF Document</translation>
    </message>
    <message>
        <source>This PDF cannot be read. It may be corrupted or encrypted.</source>
        <translation>This PDF cannot be read. It may be corrupted or encrypted.</translation>
    </message>
    <message>
        <source>No text that can be converted to Markdown was extracted from this PDF.</source>
        <translation>No text that can be converted to Markdown was extracted from this PDF.</translation>
    </message>
</context>
<context>
    <name>PreviewAssociationPage</name>
    <message>
        <source>Windows rejected the change.</source>
        <translation>Windows rejected the change.</translation>
    </message>
    <message>
        <source>The association changed. Review the current previewer and try again.</source>
        <translation>The association changed. Review the current previewer and try again.</translation>
    </message>
    <message>
        <source>Windows did not select Glimra after applying the change.</source>
        <translation>Windows did not select Glimra after applying the change.</translation>
    </message>
    <message>
        <source>The previous association could not be restored.</source>
        <translation>The previous association could not be restored.</translation>
    </message>
    <message>
        <source>Preview files (%1)</source>
        <translation>Preview files (%1)</translation>
    </message>
    <message>
        <source>Choose a File to Preview in Explorer</source>
        <translation>Choose a File to Preview in Explorer</translation>
    </message>
    <message>
        <source>Try an Example</source>
        <translation>Try an Example</translation>
    </message>
    <message>
        <source>Choose a file that currently uses Glimra.</source>
        <translation>Choose a file that currently uses Glimra.</translation>
    </message>
    <message>
        <source>The file is selected in Explorer. Use Alt+P to open the preview pane and reselect the file if needed.</source>
        <translation>The file is selected in Explorer. Use Alt+P to open the preview pane and reselect the file if needed.</translation>
    </message>
    <message>
        <source>Could not select the file in Explorer (%1).</source>
        <translation>Could not select the file in Explorer (%1).</translation>
    </message>
    <message>
        <source>Review Selection (%1)</source>
        <translation>Review Selection (%1)</translation>
    </message>
    <message>
        <source>Switch Formats to Glimra</source>
        <translation>Switch Formats to Glimra</translation>
    </message>
    <message>
        <source>Enable Unassociated Formats</source>
        <translation>Enable Unassociated Formats</translation>
    </message>
    <message>
        <source>Select current previewers or individual extensions to switch.</source>
        <translation>Select current previewers or individual extensions to switch.</translation>
    </message>
    <message>
        <source>Select file types or individual extensions to enable.</source>
        <translation>Select file types or individual extensions to enable.</translation>
    </message>
    <message>
        <source>File Type or Extension</source>
        <translation>File Type or Extension</translation>
    </message>
    <message>
        <source>Current Previewer</source>
        <translation>Current Previewer</translation>
    </message>
    <message>
        <source>Review Selection</source>
        <translation>Review Selection</translation>
    </message>
    <message>
        <source>Restored %1</source>
        <translation>Restored %1</translation>
    </message>
    <message>
        <source>Verified %1</source>
        <translation>Verified %1</translation>
    </message>
    <message>
        <source>Could not update %1</source>
        <translation>Could not update %1</translation>
    </message>
    <message>
        <source>Unable to finish the change (%1)</source>
        <translation>Unable to finish the change (%1)</translation>
    </message>
    <message>
        <source>No preview associations changed.</source>
        <translation>No preview associations changed.</translation>
    </message>
    <message>
        <source>%1 · %2 (%3)</source>
        <translation>%1 · %2 (%3)</translation>
    </message>
    <message>
        <source>Preview Association Details</source>
        <translation>Preview Association Details</translation>
    </message>
    <message>
        <source>DLL: %1
Host: %2
AppID: %3
Registered: %4
Listed: %5</source>
        <translation>DLL: %1
Host: %2
AppID: %3
Registered: %4
Listed: %5</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Remove Glimra Associations</source>
        <translation>Remove Glimra Associations</translation>
    </message>
    <message>
        <source>Restore previous previewers for formats currently associated with Glimra?</source>
        <translation>Restore previous previewers for formats currently associated with Glimra?</translation>
    </message>
    <message>
        <source>Remove Custom Format</source>
        <translation>Remove Custom Format</translation>
    </message>
    <message>
        <source>Stop Using Glimra</source>
        <translation>Stop Using Glimra</translation>
    </message>
    <message>
        <source>Restore the previous preview association for %1?</source>
        <translation>Restore the previous preview association for %1?</translation>
    </message>
    <message>
        <source>Remove the custom extension %1?</source>
        <translation>Remove the custom extension %1?</translation>
    </message>
    <message>
        <source>The custom format could not be removed.</source>
        <translation>The custom format could not be removed.</translation>
    </message>
    <message>
        <source>There are no matching preview associations to change.</source>
        <translation>There are no matching preview associations to change.</translation>
    </message>
    <message>
        <source>Set All to Glimra</source>
        <translation>Set All to Glimra</translation>
    </message>
    <message>
        <source>Confirm Preview Changes</source>
        <translation>Confirm Preview Changes</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <translation>Enable %1</translation>
    </message>
    <message>
        <source>Switch %1</source>
        <translation>Switch %1</translation>
    </message>
    <message>
        <source>Repair %1</source>
        <translation>Repair %1</translation>
    </message>
    <message>
        <source>These changes apply to the Explorer preview pane.</source>
        <translation>These changes apply to the Explorer preview pane.</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Confirm All Changes</source>
        <translation>Confirm All Changes</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Apply Changes</translation>
    </message>
    <message>
        <source>Add Custom Format</source>
        <translation>Add Custom Format</translation>
    </message>
    <message>
        <source>Choose a previewer that understands the file contents. For example, use Text and Code for plain-text .trace files.</source>
        <translation>Choose a previewer that understands the file contents. For example, use Text and Code for plain-text .trace files.</translation>
    </message>
    <message>
        <source>.trace, .rpt</source>
        <translation>.trace, .rpt</translation>
    </message>
    <message>
        <source>File Extensions</source>
        <translation>File Extensions</translation>
    </message>
    <message>
        <source>Preview Type</source>
        <translation>Preview Type</translation>
    </message>
    <message>
        <source>Separate multiple extensions with spaces or commas. Save the format before enabling its preview.</source>
        <translation>Separate multiple extensions with spaces or commas. Save the format before enabling its preview.</translation>
    </message>
    <message>
        <source>Save Format</source>
        <translation>Save Format</translation>
    </message>
    <message>
        <source>Custom Formats</source>
        <translation>Custom Formats</translation>
    </message>
    <message>
        <source>Custom formats saved. Review their current previewers in the list.</source>
        <translation>Custom formats saved. Review their current previewers in the list.</translation>
    </message>
    <message>
        <source>Enter at least one file extension.</source>
        <translation>Enter at least one file extension.</translation>
    </message>
    <message>
        <source>Invalid file extension: %1</source>
        <translation>Invalid file extension: %1</translation>
    </message>
    <message>
        <source>%1 is already in the format list.</source>
        <translation>%1 is already in the format list.</translation>
    </message>
    <message>
        <source>The custom formats could not be saved.</source>
        <translation>The custom formats could not be saved.</translation>
    </message>
    <message>
        <source>Word Documents</source>
        <translation>Word Documents</translation>
    </message>
    <message>
        <source>Excel and Tables</source>
        <translation>Excel and Tables</translation>
    </message>
    <message>
        <source>PowerPoint Presentations</source>
        <translation>PowerPoint Presentations</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>E-books</source>
        <translation>E-books</translation>
    </message>
    <message>
        <source>Code and Scripts</source>
        <translation>Code and Scripts</translation>
    </message>
    <message>
        <source>Configuration and Data</source>
        <translation>Configuration and Data</translation>
    </message>
    <message>
        <source>Text and Logs</source>
        <translation>Text and Logs</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Try</translation>
    </message>
    <message>
        <source>Switch to Glimra</source>
        <translation>Switch to Glimra</translation>
    </message>
    <message>
        <source>Enable Preview</source>
        <translation>Enable Preview</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Repair</translation>
    </message>
    <message>
        <source>The last preview association change can be undone.</source>
        <translation>The last preview association change can be undone.</translation>
    </message>
    <message>
        <source>Explorer Preview</source>
        <translation>Explorer Preview</translation>
    </message>
    <message>
        <source>Manage the previewers used by the Windows preview pane.</source>
        <translation>Manage the previewers used by the Windows preview pane.</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>Refresh Status</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <source>Preview files by selecting them in Explorer. Review the current previewers or try an example.</source>
        <translation>Preview files by selecting them in Explorer. Review the current previewers or try an example.</translation>
    </message>
    <message>
        <source>View Preview Status</source>
        <translation>View Preview Status</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Glimra Ready</source>
        <translation>Glimra Ready</translation>
    </message>
    <message>
        <source>Other Previewers</source>
        <translation>Other Previewers</translation>
    </message>
    <message>
        <source>Unassociated</source>
        <translation>Unassociated</translation>
    </message>
    <message>
        <source>Needs Repair</source>
        <translation>Needs Repair</translation>
    </message>
    <message>
        <source>Open a selected example in Explorer. Press Alt+P to show the preview pane.</source>
        <translation>Open a selected example in Explorer. Press Alt+P to show the preview pane.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Retry Failed</source>
        <translation>Retry Failed</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>Undo Last Change</translation>
    </message>
    <message>
        <source>Manage Formats</source>
        <translation>Manage Formats</translation>
    </message>
    <message>
        <source>Preview formats by file type</source>
        <translation>Preview formats by file type</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>File Type</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Extensions</translation>
    </message>
    <message>
        <source>Current Previewer / Status</source>
        <translation>Current Previewer / Status</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Other Previewer</source>
        <translation>Other Previewer</translation>
    </message>
    <message>
        <source>No Previewer</source>
        <translation>No Previewer</translation>
    </message>
    <message>
        <source>Glimra · Needs Repair</source>
        <translation>Glimra · Needs Repair</translation>
    </message>
    <message>
        <source>Status Unavailable</source>
        <translation>Status Unavailable</translation>
    </message>
    <message>
        <source>Text and Code</source>
        <translation>Text and Code</translation>
    </message>
    <message>
        <source>CSV / TSV Tables</source>
        <translation>CSV / TSV Tables</translation>
    </message>
    <message>
        <source>Office Documents</source>
        <translation>Office Documents</translation>
    </message>
    <message>
        <source>Legacy Word and PowerPoint</source>
        <translation>Legacy Word and PowerPoint</translation>
    </message>
    <message>
        <source>Legacy Excel</source>
        <translation>Legacy Excel</translation>
    </message>
    <message>
        <source>Glimra %1</source>
        <translation>Glimra %1</translation>
    </message>
    <message>
        <source>Other Previewers %1</source>
        <translation>Other Previewers %1</translation>
    </message>
    <message>
        <source>Unassociated %1</source>
        <translation>Unassociated %1</translation>
    </message>
    <message>
        <source>Needs Repair %1</source>
        <translation>Needs Repair %1</translation>
    </message>
    <message>
        <source>Unavailable %1</source>
        <translation>Unavailable %1</translation>
    </message>
    <message>
        <source>%1 and more (%2)</source>
        <translation>%1 and more (%2)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Cannot read the registry file %1. Repair it, or move it aside to start with an empty one, then try again.</source>
        <translation>Cannot read the registry file %1. Repair it, or move it aside to start with an empty one, then try again.</translation>
    </message>
    <message>
        <source>Cannot read the association journal %1. Repair it, or move it aside (the previous previewers it recorded are then forgotten), then try again.</source>
        <translation>Cannot read the association journal %1. Repair it, or move it aside (the previous previewers it recorded are then forgotten), then try again.</translation>
    </message>
</context>
<context>
    <name>PreviewWidget</name>
    <message>
        <source>Create OTL Document</source>
        <translation>Create OTL Document</translation>
    </message>
    <message>
        <source>Uploading OTL...</source>
        <translation>Uploading OTL...</translation>
    </message>
    <message>
        <source>Uploading OTL document...</source>
        <translation>Uploading OTL document...</translation>
    </message>
    <message>
        <source>OTL document created. The link has been copied to the clipboard.</source>
        <translation>OTL document created. The link has been copied to the clipboard.</translation>
    </message>
    <message>
        <source>OTL document created.</source>
        <translation>OTL document created.</translation>
    </message>
    <message>
        <source>OTL upload failed.</source>
        <translation>OTL upload failed.</translation>
    </message>
    <message>
        <source>OTL upload failed: %1</source>
        <translation>OTL upload failed: %1</translation>
    </message>
    <message>
        <source>Fit Width (click for Actual Size)</source>
        <translation>Fit Width (click for Actual Size)</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Fit Width</translation>
    </message>
    <message>
        <source>Unsupported file: %1</source>
        <translation>Unsupported file: %1</translation>
    </message>
    <message>
        <source>PDF Markdown rendering is unavailable because PDFium is not enabled in this build.</source>
        <translation type="vanished">PDF Markdown rendering is unavailable because PDFium is not enabled in this build.</translation>
    </message>
    <message>
        <source>PDF to Markdown conversion failed.</source>
        <translation>PDF to Markdown conversion failed.</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>Preview Failed</translation>
    </message>
    <message>
        <source>This link was not opened: only web and e-mail links can be opened from a preview.</source>
        <translation>This link was not opened: only web and e-mail links can be opened from a preview.</translation>
    </message>
    <message>
        <source>Copy Markdown</source>
        <translation>Copy Markdown</translation>
    </message>
    <message>
        <source>Settings application was not found.</source>
        <translation>Settings application was not found.</translation>
    </message>
    <message>
        <source>Settings application could not be opened.</source>
        <translation>Settings application could not be opened.</translation>
    </message>
    <message>
        <source>Standalone preview window could not be opened.</source>
        <translation>Standalone preview window could not be opened.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copy Link</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copied</translation>
    </message>
    <message>
        <source>A lightweight preview pane for Windows Explorer.
Preview files quickly without opening extra applications.

Store builds do not silently take over existing preview associations. Use Settings to set or remove user bindings for formats you want Glimra to handle.</source>
        <translation>A lightweight preview pane for Windows Explorer.
Preview files quickly without opening extra applications.

Store builds do not silently take over existing preview associations. Use Settings to set or remove user bindings for formats you want Glimra to handle.</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Bookmarks</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Toggle Rendered/Source</source>
        <translation>Toggle Rendered/Source</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Open in Standalone Window</source>
        <translation>Open in Standalone Window</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Open Settings</translation>
    </message>
    <message>
        <source>About Glimra</source>
        <translation>About Glimra</translation>
    </message>
    <message>
        <source>Previous Match</source>
        <translation>Previous Match</translation>
    </message>
    <message>
        <source>Next Match</source>
        <translation>Next Match</translation>
    </message>
    <message>
        <source>Close Find</source>
        <translation>Close Find</translation>
    </message>
    <message>
        <source>PDF Markdown rendering is unavailable because PDF support is not enabled in this build.</source>
        <translation type="vanished">PDF Markdown rendering is unavailable because PDF support is not enabled in this build.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>File not found: %1</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>QuickLookEntry</name>
    <message>
        <source>another agent is running; --file %1 was not shown by this start.</source>
        <translation>another agent is running; --file %1 was not shown by this start.</translation>
    </message>
    <message>
        <source>another agent is running; --screenshot %1 was not written.</source>
        <translation>another agent is running; --screenshot %1 was not written.</translation>
    </message>
    <message>
        <source>the agent&apos;s lock in the runtime folder cannot be taken.</source>
        <translation>the agent&apos;s lock in the runtime folder cannot be taken.</translation>
    </message>
    <message>
        <source>Quick Preview does not start.</source>
        <translation>Quick Preview does not start.</translation>
    </message>
</context>
<context>
    <name>RtfImporter</name>
    <message>
        <source>Groups nested deeper than %1 levels were read as part of the group at level %1.</source>
        <translation>Groups nested deeper than %1 levels were read as part of the group at level %1.</translation>
    </message>
</context>
<context>
    <name>RuntimeFolder</name>
    <message>
        <source>The runtime folder %1 cannot be used.</source>
        <translation>The runtime folder %1 cannot be used.</translation>
    </message>
    <message>
        <source>The runtime folder %1 does not exist.</source>
        <translation>The runtime folder %1 does not exist.</translation>
    </message>
    <message>
        <source>The runtime folder %1 cannot be read: %2.</source>
        <translation>The runtime folder %1 cannot be read: %2.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not a folder.</source>
        <translation>The runtime folder %1 is not a folder.</translation>
    </message>
    <message>
        <source>The runtime folder %1 does not belong to this user.</source>
        <translation>The runtime folder %1 does not belong to this user.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is open to other users (mode %2).</source>
        <translation>The runtime folder %1 is open to other users (mode %2).</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Preview Associations</source>
        <translation>Preview Associations</translation>
    </message>
    <message>
        <source>Application Settings</source>
        <translation>Application Settings</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Follow System</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Display Settings</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Font Size</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>Open Log Folder</translation>
    </message>
    <message>
        <source>Restart Preview Host</source>
        <translation>Restart Preview Host</translation>
    </message>
    <message>
        <source>Open Standalone Preview</source>
        <translation>Open Standalone Preview</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>File previewer opened</source>
        <translation>File previewer opened</translation>
    </message>
    <message>
        <source>Terminated prevhost=%1, GlimraHost=%2, dllhost=%3</source>
        <translation>Terminated prevhost=%1, GlimraHost=%2, dllhost=%3</translation>
    </message>
    <message>
        <source>Language setting saved. Restarting settings...</source>
        <translation>Language setting saved. Restarting settings...</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Checking...</translation>
    </message>
    <message>
        <source>View Update</source>
        <translation>View Update</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Update Available</translation>
    </message>
    <message>
        <source>Download Glimra %1</source>
        <translation>Download Glimra %1</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Downloading...</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <translation>Downloading %1%</translation>
    </message>
    <message>
        <source>Retry Download</source>
        <translation>Retry Download</translation>
    </message>
    <message>
        <source>The update download failed. Click to retry.</source>
        <translation>The update download failed. Click to retry.</translation>
    </message>
    <message>
        <source>Restart to Update</source>
        <translation>Restart to Update</translation>
    </message>
    <message>
        <source>The update is ready. Closing Settings will install it without reopening Settings.</source>
        <translation>The update is ready. Closing Settings will install it without reopening Settings.</translation>
    </message>
    <message>
        <source>Run Installer</source>
        <translation>Run Installer</translation>
    </message>
    <message>
        <source>You are already on the latest version.
Current version: %1</source>
        <translation>You are already on the latest version.
Current version: %1</translation>
    </message>
    <message>
        <source>New version found: %1 -&gt; %2</source>
        <translation>New version found: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Update Check Failed</source>
        <translation>Update Check Failed</translation>
    </message>
    <message>
        <source>Installer downloaded: %1</source>
        <translation>Installer downloaded: %1</translation>
    </message>
    <message>
        <source>Downloading installer: %1</source>
        <translation>Downloading installer: %1</translation>
    </message>
    <message>
        <source>No release notes provided</source>
        <translation>No release notes provided</translation>
    </message>
    <message>
        <source>New version %1 is available.

Current version: %2

Release notes:
%3

Download the installer?</source>
        <translation>New version %1 is available.

Current version: %2

Release notes:
%3

Download the installer?</translation>
    </message>
    <message>
        <source>New Version Found</source>
        <translation>New Version Found</translation>
    </message>
    <message>
        <source>Update Download Failed</source>
        <translation>Update Download Failed</translation>
    </message>
    <message>
        <source>The installer cannot be verified: the update information did not come over HTTPS with a SHA-256 digest. Download it again from a verified source.</source>
        <translation>The installer cannot be verified: the update information did not come over HTTPS with a SHA-256 digest. Download it again from a verified source.</translation>
    </message>
    <message>
        <source>The downloaded installer has changed. Download it again before installing.</source>
        <translation>The downloaded installer has changed. Download it again before installing.</translation>
    </message>
    <message>
        <source>Failed to Start Installer</source>
        <translation>Failed to Start Installer</translation>
    </message>
    <message>
        <source>Unable to start installer:
%1</source>
        <translation>Unable to start installer:
%1</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Downloading Update</translation>
    </message>
    <message>
        <source>The update is still downloading. Stop the download and close Settings?</source>
        <translation>The update is still downloading. Stop the download and close Settings?</translation>
    </message>
</context>
<context>
    <name>SharedFileReader</name>
    <message>
        <source>not a regular file</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>Unable to open %1: %2</translation>
    </message>
    <message>
        <source>File is too large to preview: %1</source>
        <translation>File is too large to preview: %1</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>Unable to read %1: %2</translation>
    </message>
    <message>
        <source>Internal error: missing output buffer</source>
        <translation>Internal error: missing output buffer</translation>
    </message>
    <message>
        <source>Internal error: missing output text</source>
        <translation>Internal error: missing output text</translation>
    </message>
    <message>
        <source>System error %1</source>
        <translation>System error %1</translation>
    </message>
</context>
<context>
    <name>SpreadsheetPreviewWidget</name>
    <message>
        <source>Copy Selection</source>
        <translation>Copy Selection</translation>
    </message>
    <message>
        <source>The XLSX reader is not available in this build</source>
        <translation type="vanished">The XLSX reader is not available in this build</translation>
    </message>
    <message>
        <source>Unable to start reading the workbook: %1</source>
        <translation>Unable to start reading the workbook: %1</translation>
    </message>
    <message>
        <source>Unable to read the workbook: %1</source>
        <translation>Unable to read the workbook: %1</translation>
    </message>
    <message>
        <source>XLSX has no previewable worksheets</source>
        <translation>XLSX has no previewable worksheets</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Sheet</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>No update URL is configured. Set GLIMRA_UPDATE_URL or place update-url.txt beside the executable.</source>
        <translation>No update URL is configured. Set GLIMRA_UPDATE_URL or place update-url.txt beside the executable.</translation>
    </message>
    <message>
        <source>Invalid update URL: %1</source>
        <translation>Invalid update URL: %1</translation>
    </message>
    <message>
        <source>Update check failed: %1</source>
        <translation>Update check failed: %1</translation>
    </message>
    <message>
        <source>The update information is larger than 1 MiB.</source>
        <translation>The update information is larger than 1 MiB.</translation>
    </message>
    <message>
        <source>No installer download URL is available.</source>
        <translation>No installer download URL is available.</translation>
    </message>
    <message>
        <source>Unable to create download file: %1</source>
        <translation>Unable to create download file: %1</translation>
    </message>
    <message>
        <source>The installer size does not match the update manifest.</source>
        <translation>The installer size does not match the update manifest.</translation>
    </message>
    <message>
        <source>The installer download is empty.</source>
        <translation>The installer download is empty.</translation>
    </message>
    <message>
        <source>The installer SHA-256 digest does not match.</source>
        <translation>The installer SHA-256 digest does not match.</translation>
    </message>
    <message>
        <source>Failed to download installer: %1</source>
        <translation>Failed to download installer: %1</translation>
    </message>
    <message>
        <source>Update information is not valid JSON: %1</source>
        <translation>Update information is not valid JSON: %1</translation>
    </message>
    <message>
        <source>The update manifest has no Linux package for %1.</source>
        <translation>The update manifest has no Linux package for %1.</translation>
    </message>
    <message>
        <source>Update information is missing the version field</source>
        <translation>Update information is missing the version field</translation>
    </message>
    <message>
        <source>The update manifest contains an invalid package version.</source>
        <translation>The update manifest contains an invalid package version.</translation>
    </message>
    <message>
        <source>The update manifest contains an invalid installer size.</source>
        <translation>The update manifest contains an invalid installer size.</translation>
    </message>
    <message>
        <source>Update information contains an invalid SHA-256 digest.</source>
        <translation>Update information contains an invalid SHA-256 digest.</translation>
    </message>
    <message>
        <source>The update manifest contains no usable installer URL.</source>
        <translation>The update manifest contains no usable installer URL.</translation>
    </message>
    <message>
        <source>New version %1 was found, but update information is missing download_url</source>
        <translation>New version %1 was found, but update information is missing download_url</translation>
    </message>
</context>
<context>
    <name>WindowControls</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
</context>
<context>
    <name>XlsxRenderer</name>
    <message>
        <source>Direct spreadsheet view currently supports only XLSX content</source>
        <translation>Direct spreadsheet view currently supports only XLSX content</translation>
    </message>
    <message>
        <source>This file has a .%1 extension, but its content is a legacy Excel binary workbook. Native preview currently supports standard OOXML packages only; macros are never executed.</source>
        <translation>This file has a .%1 extension, but its content is a legacy Excel binary workbook. Native preview currently supports standard OOXML packages only; macros are never executed.</translation>
    </message>
    <message>
        <source>Unable to open XLSX archive</source>
        <translation>Unable to open XLSX archive</translation>
    </message>
    <message>
        <source>XLSX has no worksheets</source>
        <translation>XLSX has no worksheets</translation>
    </message>
    <message>
        <source>XML data is empty</source>
        <translation>XML data is empty</translation>
    </message>
    <message>
        <source>XML parse failed: %1</source>
        <translation>XML parse failed: %1</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>compression method %1</source>
        <translation>compression method %1</translation>
    </message>
    <message>
        <source>entry declares %1 bytes, more than the %2 bytes allowed</source>
        <translation>entry declares %1 bytes, more than the %2 bytes allowed</translation>
    </message>
    <message>
        <source>the file changed after it was opened</source>
        <translation>the file changed after it was opened</translation>
    </message>
    <message>
        <source>not enough memory to inflate the entry</source>
        <translation>not enough memory to inflate the entry</translation>
    </message>
    <message>
        <source>the entry ends before its declared size</source>
        <translation>the entry ends before its declared size</translation>
    </message>
    <message>
        <source>the entry holds more data than it declares</source>
        <translation>the entry holds more data than it declares</translation>
    </message>
    <message>
        <source>CRC-32 mismatch</source>
        <translation>CRC-32 mismatch</translation>
    </message>
</context>
<context>
    <name>quicklook::QuickLookAgent</name>
    <message>
        <source>Hide Quick Preview</source>
        <translation>Hide Quick Preview</translation>
    </message>
    <message>
        <source>Show Quick Preview</source>
        <translation>Show Quick Preview</translation>
    </message>
    <message>
        <source>Glimra Quick Preview - %1</source>
        <translation>Glimra Quick Preview - %1</translation>
    </message>
    <message>
        <source>Glimra Quick Preview is running</source>
        <translation>Glimra Quick Preview is running</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Open Settings</translation>
    </message>
    <message>
        <source>Exit Quick Preview</source>
        <translation>Exit Quick Preview</translation>
    </message>
</context>
<context>
    <name>quicklook::QuickLookWindow</name>
    <message>
        <source>Quick Preview</source>
        <translation>Quick Preview</translation>
    </message>
    <message>
        <source>Close Preview (Esc)</source>
        <translation>Close Preview (Esc)</translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation>Close Preview</translation>
    </message>
    <message>
        <source>Quick Preview - %1</source>
        <translation>Quick Preview - %1</translation>
    </message>
    <message>
        <source>Loading %1...</source>
        <translation>Loading %1...</translation>
    </message>
</context>
</TS>
