<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>CodePreviewWidget</name>
    <message>
        <source>showing the first %1 MiB of %2 MiB</source>
        <translation>僅顯示前 %1 MiB，共 %2 MiB</translation>
    </message>
</context>
<context>
    <name>ConvertError</name>
    <message>
        <source>Part of this document was left out because it goes past a limit of the preview.</source>
        <translation>此文件的部分內容已略過，因為它超出了預覽的限制。</translation>
    </message>
    <message>
        <source>unsupported input: %1</source>
        <translation>不支援的輸入：%1</translation>
    </message>
    <message>
        <source>malformed document (%1): %2</source>
        <translation>文件格式錯誤（%1）：%2</translation>
    </message>
    <message>
        <source>malformed document: %1</source>
        <translation>文件格式錯誤：%1</translation>
    </message>
    <message>
        <source>document is encrypted</source>
        <translation>文件已加密</translation>
    </message>
    <message>
        <source>resource limit exceeded (%1): %2</source>
        <translation>超出資源限制（%1）：%2</translation>
    </message>
    <message>
        <source>missing required part: %1</source>
        <translation>缺少必要的組件：%1</translation>
    </message>
    <message>
        <source>io error: %1</source>
        <translation>I/O 錯誤：%1</translation>
    </message>
</context>
<context>
    <name>CsvRenderer</name>
    <message>
        <source>Delimited table preview currently supports only CSV/TSV</source>
        <translation>分隔符號表格預覽目前僅支援 CSV/TSV</translation>
    </message>
    <message>
        <source>Delimited file has no previewable rows</source>
        <translation>分隔符號檔案中沒有可預覽的列</translation>
    </message>
</context>
<context>
    <name>CustomMessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DebugShell</name>
    <message>
        <source>Glimra Debug Shell - %1</source>
        <translation>Glimra 偵錯殼層 - %1</translation>
    </message>
    <message>
        <source>Open preview file</source>
        <translation>開啟預覽檔案</translation>
    </message>
    <message>
        <source>Supported preview files</source>
        <translation>支援預覽的檔案</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>所有檔案</translation>
    </message>
</context>
<context>
    <name>DocxBuilder</name>
    <message>
        <source>Text boxes nest deeper than %1 levels; deeper content was kept as text.</source>
        <translation>文字方塊巢狀超過 %1 層；更深層的內容已保留為文字。</translation>
    </message>
    <message>
        <source>Cannot read the main document part</source>
        <translation>無法讀取主要文件組件</translation>
    </message>
    <message>
        <source>The document has no body</source>
        <translation>文件沒有本文</translation>
    </message>
    <message>
        <source>脚注</source>
        <translation>註腳</translation>
    </message>
    <message>
        <source>尾注</source>
        <translation>章節附註</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>檔案不是有效的 OpenXML ZIP 套件</translation>
    </message>
    <message>
        <source>The file changed while it was being read</source>
        <translation>讀取期間檔案已變更</translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation>檔案是空的</translation>
    </message>
    <message>
        <source>Table nesting exceeds %1 levels; deeper content was flattened to text.</source>
        <translation>表格巢狀超過 %1 層；更深層的內容已轉為純文字。</translation>
    </message>
</context>
<context>
    <name>EpubImporter</name>
    <message>
        <source>The chapter %1 is not well-formed XHTML; it was read as HTML.</source>
        <translation>章節 %1 不是格式正確的 XHTML，已按 HTML 讀取。</translation>
    </message>
    <message>
        <source>The chapter %1 is not well-formed XHTML and too large to read as HTML; it was left out.</source>
        <translation>章節 %1 不是格式正確的 XHTML，而且太大，無法作為 HTML 讀取；已將其略過。</translation>
    </message>
</context>
<context>
    <name>FileBrowserWindow</name>
    <message>
        <source>Folder path</source>
        <translation>資料夾路徑</translation>
    </message>
    <message>
        <source>Edit the folder path and press Enter to open it.</source>
        <translation>編輯資料夾路徑，然後按 Enter 鍵開啟。</translation>
    </message>
    <message>
        <source>Edit path</source>
        <translation>編輯路徑</translation>
    </message>
    <message>
        <source>Enter a folder path.</source>
        <translation>輸入資料夾路徑。</translation>
    </message>
    <message>
        <source>Folder does not exist. Check the path, then press Enter.</source>
        <translation>資料夾不存在。請檢查路徑，然後按 Enter 鍵。</translation>
    </message>
    <message>
        <source>Switch to Dark Mode</source>
        <translation>切換為深色模式</translation>
    </message>
    <message>
        <source>Switch to Light Mode</source>
        <translation>切換為淺色模式</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>開啟資料夾</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Loading folder...</source>
        <translation>正在載入資料夾...</translation>
    </message>
    <message>
        <source>Open in System File Manager</source>
        <translation>在系統檔案管理員中開啟</translation>
    </message>
    <message>
        <source>Open with System App</source>
        <translation>以系統應用程式開啟</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>開啟所在資料夾</translation>
    </message>
</context>
<context>
    <name>ImagePreviewWidget</name>
    <message>
        <source>Unable to open image: %1</source>
        <translation>無法開啟圖片：%1</translation>
    </message>
    <message>
        <source>Image is too large to preview: %1 x %2 pixels</source>
        <translation>圖片太大，無法預覽：%1 x %2 像素</translation>
    </message>
    <message>
        <source>Unable to decode image %1: %2</source>
        <translation>無法解碼圖片 %1：%2</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>複製圖片</translation>
    </message>
    <message>
        <source>Save Image As...</source>
        <translation>另存圖片...</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation>另存圖片</translation>
    </message>
    <message>
        <source>PNG images (*.png);;JPEG images (*.jpg *.jpeg);;BMP images (*.bmp);;WebP images (*.webp);;All files (*)</source>
        <translation>PNG 圖片 (*.png);;JPEG 圖片 (*.jpg *.jpeg);;BMP 圖片 (*.bmp);;WebP 圖片 (*.webp);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>儲存失敗</translation>
    </message>
    <message>
        <source>Unable to save image to: %1</source>
        <translation>無法將圖片儲存至：%1</translation>
    </message>
</context>
<context>
    <name>LegacyOfficeParser</name>
    <message>
        <source>The file is not an OLE Compound File document.</source>
        <translation>此檔案不是 OLE 複合檔案文件。</translation>
    </message>
    <message>
        <source>The OLE Compound File header is truncated.</source>
        <translation>OLE 複合檔案標頭不完整。</translation>
    </message>
    <message>
        <source>Unsupported OLE Compound File geometry.</source>
        <translation>不支援的 OLE 複合檔案結構。</translation>
    </message>
    <message>
        <source>The OLE FAT table is missing.</source>
        <translation>缺少 OLE FAT 表格。</translation>
    </message>
    <message>
        <source>The OLE directory stream could not be read.</source>
        <translation>無法讀取 OLE 目錄資料流。</translation>
    </message>
    <message>
        <source>Sheet%1</source>
        <translation>工作表%1</translation>
    </message>
    <message>
        <source>No BIFF records were found in the legacy Excel workbook.</source>
        <translation>在舊版 Excel 活頁簿中找不到 BIFF 記錄。</translation>
    </message>
    <message>
        <source>The workbook sheet directory was missing; records were exposed as a single worksheet.</source>
        <translation>缺少活頁簿的工作表目錄；所有記錄已顯示為單一工作表。</translation>
    </message>
    <message>
        <source>No readable cells were found in the legacy Excel workbook.</source>
        <translation>在舊版 Excel 活頁簿中找不到可讀取的儲存格。</translation>
    </message>
    <message>
        <source>Version 1 reads BIFF worksheet values and merged ranges; charts, macros and exact Excel formatting are not rendered yet.</source>
        <translation>版本 1 讀取 BIFF 工作表的值與合併範圍；圖表、巨集和精確的 Excel 格式尚未轉譯。</translation>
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
        <translation>舊版 Office</translation>
    </message>
    <message>
        <source>The legacy Office parser output is null.</source>
        <translation>舊版 Office 剖析器沒有輸出。</translation>
    </message>
    <message>
        <source>The legacy Office file is empty.</source>
        <translation>舊版 Office 檔案是空的。</translation>
    </message>
    <message>
        <source>The OLE file does not contain a supported WordDocument, Workbook or PowerPoint Document stream.</source>
        <translation>此 OLE 檔案不含支援的 WordDocument、Workbook 或 PowerPoint Document 資料流。</translation>
    </message>
    <message>
        <source>The PowerPoint Document stream is missing or truncated.</source>
        <translation>PowerPoint Document 資料流遺失或不完整。</translation>
    </message>
    <message>
        <source>Some slide pictures were left out: a slide shows at most %1 pictures and a presentation at most %2.</source>
        <translation>部分投影片圖片未顯示：每張投影片最多顯示 %1 張圖片，每份簡報最多 %2 張。</translation>
    </message>
    <message>
        <source>PowerPoint text records were incomplete; readable text recovery was used.</source>
        <translation>PowerPoint 文字記錄不完整；已使用可讀文字復原。</translation>
    </message>
    <message>
        <source>No readable PowerPoint slide text was found.</source>
        <translation>找不到可讀取的 PowerPoint 投影片文字。</translation>
    </message>
    <message>
        <source>No supported embedded PowerPoint image fills were found; the preview uses selectable slide text.</source>
        <translation>找不到支援的 PowerPoint 內嵌圖片填滿；預覽將使用可選取的投影片文字。</translation>
    </message>
    <message>
        <source>Embedded WMF/EMF pictures are skipped in this Word preview.</source>
        <translation>此 Word 預覽會略過內嵌的 WMF/EMF 圖片。</translation>
    </message>
    <message>
        <source>Some pictures of this Word document were left out because it holds too many of them.</source>
        <translation>此 Word 文件中的圖片過多，部分圖片未顯示。</translation>
    </message>
    <message>
        <source>The Word piece table could not be decoded completely; readable text recovery was used.</source>
        <translation>無法完整解碼 Word 片段表；已使用可讀文字復原。</translation>
    </message>
    <message>
        <source>Unexpected Word FIB signature; attempting recovery.</source>
        <translation>Word FIB 簽章異常；正在嘗試復原。</translation>
    </message>
    <message>
        <source>No readable Word document content was found.</source>
        <translation>找不到可讀取的 Word 文件內容。</translation>
    </message>
    <message>
        <source>Text box content was recovered without original shape position or text direction.</source>
        <translation>已復原文字方塊內容，但未保留原始圖案位置和文字方向。</translation>
    </message>
    <message>
        <source>The Word stylesheet was truncated; remaining styles were skipped.</source>
        <translation>Word 樣式表不完整；已略過其餘樣式。</translation>
    </message>
    <message>
        <source>A cyclic Word style inheritance chain was cut; remaining styles were applied from the acyclic prefix.</source>
        <translation>已截斷循環的 Word 樣式繼承鏈；其餘樣式依無循環的前段套用。</translation>
    </message>
    <message>
        <source>%1 files are not supported; only %2 and newer files can be previewed.</source>
        <translation>不支援 %1 檔案；只能預覽 %2 及更新版本的檔案。</translation>
    </message>
    <message>
        <source>This Word 6.0/95 document is shown as plain text, without its formatting.</source>
        <translation>此 Word 6.0/95 文件以純文字顯示，不含其格式。</translation>
    </message>
</context>
<context>
    <name>LegacyPowerPointRenderer</name>
    <message>
        <source>No renderable slides were found in the legacy PowerPoint presentation.</source>
        <translation>在舊版 PowerPoint 簡報中找不到可轉譯的投影片。</translation>
    </message>
    <message>
        <source>The selected file is not a supported legacy PowerPoint presentation.</source>
        <translation>選取的檔案不是支援的舊版 PowerPoint 簡報。</translation>
    </message>
    <message>
        <source>Unable to open legacy PowerPoint document: %1</source>
        <translation>無法開啟舊版 PowerPoint 文件：%1</translation>
    </message>
    <message>
        <source>Unknown legacy PowerPoint rendering error</source>
        <translation>不明的舊版 PowerPoint 轉譯錯誤</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>投影片 %1</translation>
    </message>
    <message>
        <source>Legacy PPT · Slide %1</source>
        <translation>舊版 PPT · 投影片 %1</translation>
    </message>
</context>
<context>
    <name>LegacySpreadsheetRenderer</name>
    <message>
        <source>The selected file is not a supported legacy Excel workbook.</source>
        <translation>選取的檔案不是支援的舊版 Excel 活頁簿。</translation>
    </message>
    <message>
        <source>No readable worksheets were found in the legacy Excel workbook.</source>
        <translation>在舊版 Excel 活頁簿中找不到可讀取的工作表。</translation>
    </message>
</context>
<context>
    <name>LegacyWordRenderer</name>
    <message>
        <source>The selected file is not a supported legacy Word document.</source>
        <translation>選取的檔案不是支援的舊版 Word 文件。</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>Russian</source>
        <translation>俄文</translation>
    </message>
    <message>
        <source>Turkish (Turkey)</source>
        <translation>土耳其文（土耳其）</translation>
    </message>
    <message>
        <source>Greek (Greece)</source>
        <translation>希臘文（希臘）</translation>
    </message>
    <message>
        <source>German (Germany)</source>
        <translation>德文（德國）</translation>
    </message>
    <message>
        <source>Italian (Italy)</source>
        <translation>義大利文（義大利）</translation>
    </message>
    <message>
        <source>Czech (Czech Republic)</source>
        <translation>捷克文（捷克共和國）</translation>
    </message>
    <message>
        <source>Japanese (Japan)</source>
        <translation>日文（日本）</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓文</translation>
    </message>
    <message>
        <source>French (France)</source>
        <translation>法文（法國）</translation>
    </message>
    <message>
        <source>Polish (Poland)</source>
        <translation>波蘭文（波蘭）</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>瑞典文</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>立陶宛文</translation>
    </message>
    <message>
        <source>Simplified Chinese (Mainland China)</source>
        <translation>簡體中文（中國大陸）</translation>
    </message>
    <message>
        <source>Traditional Chinese (Taiwan)</source>
        <translation>繁體中文（台灣）</translation>
    </message>
    <message>
        <source>English (United States)</source>
        <translation>英文（美國）</translation>
    </message>
    <message>
        <source>Dutch (Netherlands)</source>
        <translation>荷蘭文（荷蘭）</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>葡萄牙文（巴西）</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>葡萄牙文（葡萄牙）</translation>
    </message>
    <message>
        <source>Spanish (Mexico)</source>
        <translation>西班牙文（墨西哥）</translation>
    </message>
    <message>
        <source>Vietnamese (Vietnam)</source>
        <translation>越南文（越南）</translation>
    </message>
    <message>
        <source>Arabic (Jordan)</source>
        <translation>阿拉伯文（約旦）</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>跟隨系統</translation>
    </message>
</context>
<context>
    <name>MarkdownRenderer</name>
    <message>
        <source>showing the first %1 MiB of %2 MiB</source>
        <translation>僅顯示前 %1 MiB，共 %2 MiB</translation>
    </message>
    <message>
        <source>md4c failed to render Markdown</source>
        <translation>md4c 無法轉譯 Markdown</translation>
    </message>
    <message>
        <source>showing the first %1 of %2 table cells</source>
        <translation>僅顯示前 %1 個表格儲存格，共 %2 個</translation>
    </message>
</context>
<context>
    <name>OfficeMarkdownConverter</name>
    <message>
        <source>Unsupported OpenXML content: %1</source>
        <translation>不支援的 OpenXML 內容：%1</translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation>檔案是空的</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>檔案不是有效的 OpenXML ZIP 套件</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>[Image]</source>
        <translation>[圖片]</translation>
    </message>
    <message>
        <source>DOCX is missing word/document.xml</source>
        <translation>DOCX 缺少 word/document.xml</translation>
    </message>
    <message>
        <source>Table image</source>
        <translation>表格圖片</translation>
    </message>
    <message>
        <source>[External image](%1)

</source>
        <translation>[外部圖片](%1)

</translation>
    </message>
    <message>
        <source>Unsupported image format: %1</source>
        <translation>不支援的圖片格式：%1</translation>
    </message>
    <message>
        <source>_[Unsupported image: %1]_

</source>
        <translation>_[不支援的圖片：%1]_

</translation>
    </message>
    <message>
        <source>The image preview limit has been reached.</source>
        <translation>已達到圖片預覽上限。</translation>
    </message>
    <message>
        <source>Unable to read image: %1</source>
        <translation>無法讀取圖片：%1</translation>
    </message>
    <message>
        <source>Image is too large and was skipped: %1</source>
        <translation>圖片太大，已略過：%1</translation>
    </message>
    <message>
        <source>_[Skipped image: %1]_

</source>
        <translation>_[已略過的圖片：%1]_

</translation>
    </message>
    <message>
        <source>Image path is unsafe and was skipped: %1</source>
        <translation>圖片路徑不安全，已略過：%1</translation>
    </message>
    <message>
        <source>Unable to write image cache: %1</source>
        <translation>無法寫入圖片快取：%1</translation>
    </message>
    <message>
        <source>Unable to finish writing image cache: %1</source>
        <translation>無法完成寫入圖片快取：%1</translation>
    </message>
    <message>
        <source>PPTX has no slide XML files</source>
        <translation>PPTX 中沒有投影片 XML 檔案</translation>
    </message>
    <message>
        <source>## Slide %1

</source>
        <translation>## 投影片 %1

</translation>
    </message>
    <message>
        <source>_This slide has no text._

</source>
        <translation>_此投影片沒有文字。_

</translation>
    </message>
    <message>
        <source>Slide %1 image</source>
        <translation>投影片 %1 圖片</translation>
    </message>
    <message>
        <source>[Image]

</source>
        <translation>[圖片]

</translation>
    </message>
    <message>
        <source>

&gt; Preview content was truncated.
</source>
        <translation>

&gt; 預覽內容已截斷。
</translation>
    </message>
    <message>
        <source>XML parse failed: %1</source>
        <translation>XML 剖析失敗：%1</translation>
    </message>
    <message>
        <source>%1 declares %2 bytes, more than the %3 bytes allowed</source>
        <translation>%1 宣告的大小為 %2 位元組，超過允許的 %3 位元組</translation>
    </message>
    <message>
        <source>Worksheet image</source>
        <translation>工作表圖片</translation>
    </message>
    <message>
        <source>### Images

</source>
        <translation>### 圖片

</translation>
    </message>
    <message>
        <source>_Unable to read worksheet XML._

</source>
        <translation>_無法讀取工作表 XML。_

</translation>
    </message>
    <message>
        <source>_Unable to parse worksheet XML._

</source>
        <translation>_無法剖析工作表 XML。_

</translation>
    </message>
    <message>
        <source>_No visible cells._

</source>
        <translation>_沒有可見的儲存格。_

</translation>
    </message>
    <message>
        <source>
&gt; Worksheet preview was truncated to %1 rows.
</source>
        <translation>
&gt; 工作表預覽已截斷為 %1 列。
</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>工作表%1</translation>
    </message>
    <message>
        <source>XLSX has no worksheets</source>
        <translation>XLSX 中沒有工作表</translation>
    </message>
    <message>
        <source>## Worksheet: %1

</source>
        <translation>## 工作表：%1

</translation>
    </message>
</context>
<context>
    <name>OfficeOpenError</name>
    <message>
        <source>This file format is not supported (%1).</source>
        <translation>不支援此檔案格式（%1）。</translation>
    </message>
    <message>
        <source>The document is damaged or unreadable (%1): %2.</source>
        <translation>文件已損毀或無法讀取（%1）：%2。</translation>
    </message>
    <message>
        <source>The document is damaged or unreadable (%1).</source>
        <translation>文件已損毀或無法讀取（%1）。</translation>
    </message>
    <message>
        <source>This document is encrypted or password-protected and cannot be previewed.</source>
        <translation>此文件已加密或受密碼保護，無法預覽。</translation>
    </message>
    <message>
        <source>This document exceeds an internal safety limit (%1) and cannot be previewed.</source>
        <translation>此文件超出內部安全限制（%1），無法預覽。</translation>
    </message>
    <message>
        <source>The document is missing a required part (%1) and cannot be previewed.</source>
        <translation>文件缺少必要的組件（%1），無法預覽。</translation>
    </message>
</context>
<context>
    <name>OfficePageDump</name>
    <message>
        <source>No page could be written into %1.</source>
        <translation>無法將任何頁面寫入 %1。</translation>
    </message>
</context>
<context>
    <name>OfficeRenderer</name>
    <message>
        <source>XML parse failed: %1</source>
        <translation>XML 剖析失敗：%1</translation>
    </message>
    <message>
        <source>The document or font settings changed during layout. Open the document again.</source>
        <translation>版面配置期間文件或字型設定已變更。請重新開啟文件。</translation>
    </message>
    <message>
        <source>Unable to open Office document: %1</source>
        <translation>無法開啟 Office 文件：%1</translation>
    </message>
    <message>
        <source>Pages of .%1 files are not available in this build.</source>
        <translation type="vanished">此版本無法顯示 .%1 檔案的頁面。</translation>
    </message>
    <message>
        <source>Native Office preview currently supports only PPTX/PPTM/DOCX/DOCM/XLSX/XLSM/RTF/ODT/EPUB and legacy .doc. Legacy .xls/.ppt no longer use COM automation.</source>
        <translation>原生 Office 預覽目前僅支援 PPTX/PPTM/DOCX/DOCM/XLSX/XLSM/RTF/ODT/EPUB 和舊版 .doc。舊版 .xls/.ppt 不再使用 COM 自動化。</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>檔案不是有效的 OpenXML ZIP 套件</translation>
    </message>
    <message>
        <source>DOCX is missing word/document.xml</source>
        <translation>DOCX 缺少 word/document.xml</translation>
    </message>
    <message>
        <source>The selected file is not a supported legacy Word document.</source>
        <translation type="vanished">選取的檔案不是支援的舊版 Word 文件。</translation>
    </message>
    <message>
        <source>QTextDocument direct preview currently supports only DOCX/DOCM/PPTX/PPTM</source>
        <translation>QTextDocument 直接預覽目前僅支援 DOCX/DOCM/PPTX/PPTM</translation>
    </message>
    <message>
        <source>PPTX is missing ppt/presentation.xml</source>
        <translation>PPTX 缺少 ppt/presentation.xml</translation>
    </message>
</context>
<context>
    <name>OfficeTexts</name>
    <message>
        <source>DOCX pages without the document model are not available in this build.</source>
        <translation type="vanished">此版本未包含文件模型，無法顯示 DOCX 頁面。</translation>
    </message>
    <message>
        <source>The document produced no pages.</source>
        <translation>文件沒有產生任何頁面。</translation>
    </message>
    <message>
        <source>This file has a .%1 extension, but its content is a legacy Office binary document. Native preview currently supports standard OOXML packages only; macros are never executed.</source>
        <translation>此檔案的副檔名為 .%1，但內容是舊版 Office 二進位文件。原生預覽目前僅支援標準 OOXML 套件；絕不執行巨集。</translation>
    </message>
    <message>
        <source>Unknown Office rendering error</source>
        <translation>不明的 Office 轉譯錯誤</translation>
    </message>
    <message>
        <source>Unable to open Office document: %1</source>
        <translation>無法開啟 Office 文件：%1</translation>
    </message>
    <message>
        <source>No visible cells</source>
        <translation>沒有可見的儲存格</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>檔案不是有效的 OpenXML ZIP 套件</translation>
    </message>
    <message>
        <source>XLSX package is missing workbook worksheets</source>
        <translation>XLSX 套件缺少活頁簿的工作表</translation>
    </message>
    <message>
        <source>XLSX has no renderable pages</source>
        <translation>XLSX 中沒有可轉譯的頁面</translation>
    </message>
    <message>
        <source>Failed to initialize DOCX text preview</source>
        <translation>無法初始化 DOCX 文字預覽</translation>
    </message>
    <message>
        <source>The DOCX text document is not available in this build.</source>
        <translation type="vanished">此版本不提供 DOCX 文字文件。</translation>
    </message>
    <message>
        <source>This document type is not available in this build.</source>
        <translation type="vanished">此版本不支援此文件類型。</translation>
    </message>
    <message>
        <source>The document produced no content.</source>
        <translation>文件沒有產生任何內容。</translation>
    </message>
    <message>
        <source>Unknown document partial refresh error</source>
        <translation>不明的文件部分重新整理錯誤</translation>
    </message>
    <message>
        <source>Unknown PPTX partial refresh error</source>
        <translation>不明的 PPTX 部分重新整理錯誤</translation>
    </message>
    <message>
        <source>Invalid page range for document partial refresh</source>
        <translation>文件部分重新整理的頁面範圍無效</translation>
    </message>
    <message>
        <source>PPTX partial refresh supports only PPTX content</source>
        <translation>PPTX 部分重新整理僅支援 PPTX 內容</translation>
    </message>
    <message>
        <source>Invalid page range for PPTX partial refresh</source>
        <translation>PPTX 部分重新整理的頁面範圍無效</translation>
    </message>
    <message>
        <source>PPTX has no renderable slides</source>
        <translation>PPTX 中沒有可轉譯的投影片</translation>
    </message>
    <message>
        <source>PPTX has no directly displayable slides</source>
        <translation>PPTX 中沒有可直接顯示的投影片</translation>
    </message>
    <message>
        <source>Blank slide</source>
        <translation>空白投影片</translation>
    </message>
    <message>
        <source>PPTX has no directly displayable content</source>
        <translation>PPTX 中沒有可直接顯示的內容</translation>
    </message>
    <message>
        <source>Failed to initialize PPTX text preview</source>
        <translation>無法初始化 PPTX 文字預覽</translation>
    </message>
    <message>
        <source>The rest of the presentation is too long to show as a text document.</source>
        <translation>簡報的其餘部分太長，無法以文字文件顯示。</translation>
    </message>
</context>
<context>
    <name>OtlMarkdownUploader</name>
    <message>
        <source>The document service address &quot;%1&quot; is not usable: give a host name, reached over https (plain http only for a loopback address).</source>
        <translation>文件服務位址「%1」無法使用：請提供透過 https 連線的主機名稱（僅回送位址可使用一般 http）。</translation>
    </message>
    <message>
        <source>No document service is configured. Set &quot;%1&quot; in the settings or the %2 environment variable.</source>
        <translation>未設定文件服務。請在設定中設定「%1」，或設定環境變數 %2。</translation>
    </message>
    <message>
        <source>Request failed: %1</source>
        <translation>要求失敗：%1</translation>
    </message>
    <message>
        <source>the reply is too large</source>
        <translation>回應過大</translation>
    </message>
    <message>
        <source>the connection closed before the reply</source>
        <translation>連線在收到回應前已關閉</translation>
    </message>
    <message>
        <source>the service redirected the request (HTTP %1)</source>
        <translation>服務重新導向了要求（HTTP %1）</translation>
    </message>
    <message>
        <source>Response is not valid JSON</source>
        <translation>回應不是有效的 JSON</translation>
    </message>
    <message>
        <source>MCP initialization failed</source>
        <translation>MCP 初始化失敗</translation>
    </message>
    <message>
        <source>MCP tool call failed: %1</source>
        <translation>MCP 工具呼叫失敗：%1</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>要求失敗</translation>
    </message>
    <message>
        <source>Missing OTL token. Configure &quot;otl/token&quot; in the settings or the KDOC_TOKEN environment variable.</source>
        <translation>缺少 OTL 權杖。請在設定中設定「otl/token」，或設定環境變數 KDOC_TOKEN。</translation>
    </message>
    <message>
        <source>Markdown Document</source>
        <translation>Markdown 文件</translation>
    </message>
    <message>
        <source>Markdown content is empty.</source>
        <translation>Markdown 內容是空的。</translation>
    </message>
    <message>
        <source>Unable to parse drive_id.</source>
        <translation>無法剖析 drive_id。</translation>
    </message>
    <message>
        <source>Unable to create OTL document.</source>
        <translation>無法建立 OTL 文件。</translation>
    </message>
    <message>
        <source>Unable to write Markdown to OTL.</source>
        <translation>無法將 Markdown 寫入 OTL。</translation>
    </message>
</context>
<context>
    <name>PdfPreviewWidget</name>
    <message>
        <source>This link was not opened: only web and e-mail links can be opened from a preview.</source>
        <translation>未開啟此連結：預覽中只能開啟網頁連結和電子郵件連結。</translation>
    </message>
    <message>
        <source>（无标题）</source>
        <translation>（無標題）</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>書籤</translation>
    </message>
    <message>
        <source>Close bookmarks</source>
        <translation>關閉書籤</translation>
    </message>
    <message>
        <source>Copy Selected Text</source>
        <translation>複製選取的文字</translation>
    </message>
    <message>
        <source>PDF 需要密码</source>
        <translation>PDF 需要密碼</translation>
    </message>
    <message>
        <source>此 PDF 已加密，请输入打开密码：</source>
        <translation>此 PDF 已加密，請輸入開啟密碼：</translation>
    </message>
    <message>
        <source>Rendering document...</source>
        <translation>正在轉譯文件...</translation>
    </message>
    <message>
        <source>PDF has no renderable pages</source>
        <translation>PDF 中沒有可轉譯的頁面</translation>
    </message>
</context>
<context>
    <name>PdfRenderer</name>
    <message>
        <source>Unknown PDFium rendering error</source>
        <translation type="vanished">不明的 PDFium 轉譯錯誤</translation>
    </message>
    <message>
        <source>PDF file is empty.</source>
        <translation>PDF 檔案是空的。</translation>
    </message>
    <message>
        <source>PDF file is too large to preview.</source>
        <translation>PDF 檔案太大，無法預覽。</translation>
    </message>
    <message>
        <source>This PDF requires a password to open.</source>
        <translation>此 PDF 需要密碼才能開啟。</translation>
    </message>
    <message>
        <source>The PDF password is incorrect.</source>
        <translation>PDF 密碼不正確。</translation>
    </message>
    <message>
        <source>PDFium cannot read this PDF. It may be corrupted or encrypted.</source>
        <translation type="vanished">PDFium 無法讀取此 PDF。檔案可能已損毀或已加密。</translation>
    </message>
    <message>
        <source>PDF has no pages</source>
        <translation>PDF 沒有頁面</translation>
    </message>
    <message>
        <source>The document changed during preview. Open it again.</source>
        <translation>預覽期間文件已變更。請重新開啟。</translation>
    </message>
    <message>
        <source>Unable to render PDF page %1</source>
        <translation>無法轉譯 PDF 第 %1 頁</translation>
    </message>
    <message>
        <source>PDF has no renderable pages</source>
        <translation>PDF 中沒有可轉譯的頁面</translation>
    </message>
    <message>
        <source>Unknown PDFium rerender error</source>
        <translation type="vanished">不明的 PDFium 重新轉譯錯誤</translation>
    </message>
    <message>
        <source>Unable to open PDF: %1</source>
        <translation>無法開啟 PDF：%1</translation>
    </message>
    <message>
        <source>Invalid PDF rerender parameters</source>
        <translation>無效的 PDF 重新轉譯參數</translation>
    </message>
    <message>
        <source>Unknown PDF rendering error</source>
        <translation>不明的 PDF 轉譯錯誤</translation>
    </message>
    <message>
        <source>This PDF cannot be read. It may be corrupted or encrypted.</source>
        <translation>無法讀取此 PDF。檔案可能已損毀或已加密。</translation>
    </message>
    <message>
        <source>Unknown PDF rerender error</source>
        <translation>不明的 PDF 重新轉譯錯誤</translation>
    </message>
</context>
<context>
    <name>PdfiumMarkdownConverter</name>
    <message>
        <source>Unable to export image on page %1.</source>
        <translation>無法匯出第 %1 頁上的圖片。</translation>
    </message>
    <message>
        <source>Image on page %1 is empty or too large and was skipped.</source>
        <translation>第 %1 頁上的圖片是空的或太大，已略過。</translation>
    </message>
    <message>
        <source>Unable to write PDF image cache: %1</source>
        <translation>無法寫入 PDF 圖片快取：%1</translation>
    </message>
    <message>
        <source>Page %1 image %2</source>
        <translation>第 %1 頁圖片 %2</translation>
    </message>
    <message>
        <source>The PDF image limit has been reached; remaining images were skipped.</source>
        <translation>已達到 PDF 圖片上限；已略過其餘圖片。</translation>
    </message>
    <message>
        <source>PDF file is empty.</source>
        <translation>PDF 檔案是空的。</translation>
    </message>
    <message>
        <source>PDFium cannot read this PDF. It may be corrupted or encrypted.</source>
        <translation type="vanished">PDFium 無法讀取此 PDF。檔案可能已損毀或已加密。</translation>
    </message>
    <message>
        <source>## Page %1

%2</source>
        <translation>## 第 %1 頁

%2</translation>
    </message>
    <message>
        <source>PDFium did not extract text that can be converted to Markdown.</source>
        <translation type="vanished">PDFium 未擷取到可轉換為 Markdown 的文字。</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>PDF 文件</translation>
    </message>
    <message>
        <source>This PDF cannot be read. It may be corrupted or encrypted.</source>
        <translation>無法讀取此 PDF。檔案可能已損毀或已加密。</translation>
    </message>
    <message>
        <source>No text that can be converted to Markdown was extracted from this PDF.</source>
        <translation>未從此 PDF 擷取到可轉換為 Markdown 的文字。</translation>
    </message>
</context>
<context>
    <name>PreviewAssociationPage</name>
    <message>
        <source>Windows rejected the change.</source>
        <translation>Windows 拒絕了此變更。</translation>
    </message>
    <message>
        <source>The association changed. Review the current previewer and try again.</source>
        <translation>關聯已變更。請檢查目前的預覽程式，然後再試一次。</translation>
    </message>
    <message>
        <source>Windows did not select Glimra after applying the change.</source>
        <translation>套用變更後，Windows 未選擇 Glimra。</translation>
    </message>
    <message>
        <source>The previous association could not be restored.</source>
        <translation>無法還原先前的關聯。</translation>
    </message>
    <message>
        <source>Preview files (%1)</source>
        <translation>可預覽的檔案 (%1)</translation>
    </message>
    <message>
        <source>Choose a File to Preview in Explorer</source>
        <translation>選擇要在檔案總管中預覽的檔案</translation>
    </message>
    <message>
        <source>Try an Example</source>
        <translation>試用範例</translation>
    </message>
    <message>
        <source>Choose a file that currently uses Glimra.</source>
        <translation>請選擇目前使用 Glimra 的檔案。</translation>
    </message>
    <message>
        <source>The file is selected in Explorer. Use Alt+P to open the preview pane and reselect the file if needed.</source>
        <translation>已在檔案總管中選取該檔案。按 Alt+P 開啟預覽窗格，必要時重新選取該檔案。</translation>
    </message>
    <message>
        <source>Could not select the file in Explorer (%1).</source>
        <translation>無法在檔案總管中選取該檔案（%1）。</translation>
    </message>
    <message>
        <source>Review Selection (%1)</source>
        <translation>檢閱選取項目 (%1)</translation>
    </message>
    <message>
        <source>Switch Formats to Glimra</source>
        <translation>將格式切換為 Glimra</translation>
    </message>
    <message>
        <source>Enable Unassociated Formats</source>
        <translation>啟用未關聯的格式</translation>
    </message>
    <message>
        <source>Select current previewers or individual extensions to switch.</source>
        <translation>選取要切換的目前預覽程式或個別副檔名。</translation>
    </message>
    <message>
        <source>Select file types or individual extensions to enable.</source>
        <translation>選取要啟用的檔案類型或個別副檔名。</translation>
    </message>
    <message>
        <source>File Type or Extension</source>
        <translation>檔案類型或副檔名</translation>
    </message>
    <message>
        <source>Current Previewer</source>
        <translation>目前的預覽程式</translation>
    </message>
    <message>
        <source>Review Selection</source>
        <translation>檢閱選取項目</translation>
    </message>
    <message>
        <source>Restored %1</source>
        <translation>已還原 %1 個</translation>
    </message>
    <message>
        <source>Verified %1</source>
        <translation>已驗證 %1 個</translation>
    </message>
    <message>
        <source>Could not update %1</source>
        <translation>%1 個無法更新</translation>
    </message>
    <message>
        <source>Unable to finish the change (%1)</source>
        <translation>無法完成變更（%1）</translation>
    </message>
    <message>
        <source>No preview associations changed.</source>
        <translation>沒有變更任何預覽關聯。</translation>
    </message>
    <message>
        <source>%1 · %2 (%3)</source>
        <translation>%1 · %2（%3）</translation>
    </message>
    <message>
        <source>Preview Association Details</source>
        <translation>預覽關聯詳細資料</translation>
    </message>
    <message>
        <source>DLL: %1
Host: %2
AppID: %3
Registered: %4
Listed: %5</source>
        <translation>DLL：%1
主機：%2
AppID：%3
已登錄：%4
已列出：%5</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Remove Glimra Associations</source>
        <translation>移除 Glimra 關聯</translation>
    </message>
    <message>
        <source>Restore previous previewers for formats currently associated with Glimra?</source>
        <translation>要為目前與 Glimra 關聯的格式還原先前的預覽程式嗎？</translation>
    </message>
    <message>
        <source>Remove Custom Format</source>
        <translation>移除自訂格式</translation>
    </message>
    <message>
        <source>Stop Using Glimra</source>
        <translation>停止使用 Glimra</translation>
    </message>
    <message>
        <source>Restore the previous preview association for %1?</source>
        <translation>要還原 %1 先前的預覽關聯嗎？</translation>
    </message>
    <message>
        <source>Remove the custom extension %1?</source>
        <translation>要移除自訂副檔名 %1 嗎？</translation>
    </message>
    <message>
        <source>The custom format could not be removed.</source>
        <translation>無法移除自訂格式。</translation>
    </message>
    <message>
        <source>There are no matching preview associations to change.</source>
        <translation>沒有符合條件且可變更的預覽關聯。</translation>
    </message>
    <message>
        <source>Set All to Glimra</source>
        <translation>全部設為 Glimra</translation>
    </message>
    <message>
        <source>Confirm Preview Changes</source>
        <translation>確認預覽變更</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <translation>啟用 %1 個</translation>
    </message>
    <message>
        <source>Switch %1</source>
        <translation>切換 %1 個</translation>
    </message>
    <message>
        <source>Repair %1</source>
        <translation>修復 %1 個</translation>
    </message>
    <message>
        <source>These changes apply to the Explorer preview pane.</source>
        <translation>這些變更適用於檔案總管的預覽窗格。</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>副檔名</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Confirm All Changes</source>
        <translation>確認所有變更</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>套用變更</translation>
    </message>
    <message>
        <source>Add Custom Format</source>
        <translation>新增自訂格式</translation>
    </message>
    <message>
        <source>Choose a previewer that understands the file contents. For example, use Text and Code for plain-text .trace files.</source>
        <translation>請選擇能辨識檔案內容的預覽程式。例如，純文字的 .trace 檔案請使用「文字和程式碼」。</translation>
    </message>
    <message>
        <source>.trace, .rpt</source>
        <translation>.trace, .rpt</translation>
    </message>
    <message>
        <source>File Extensions</source>
        <translation>副檔名</translation>
    </message>
    <message>
        <source>Preview Type</source>
        <translation>預覽類型</translation>
    </message>
    <message>
        <source>Separate multiple extensions with spaces or commas. Save the format before enabling its preview.</source>
        <translation>以空格或逗號分隔多個副檔名。啟用預覽前請先儲存格式。</translation>
    </message>
    <message>
        <source>Save Format</source>
        <translation>儲存格式</translation>
    </message>
    <message>
        <source>Custom Formats</source>
        <translation>自訂格式</translation>
    </message>
    <message>
        <source>Custom formats saved. Review their current previewers in the list.</source>
        <translation>已儲存自訂格式。請在清單中檢查其目前的預覽程式。</translation>
    </message>
    <message>
        <source>Enter at least one file extension.</source>
        <translation>請至少輸入一個副檔名。</translation>
    </message>
    <message>
        <source>Invalid file extension: %1</source>
        <translation>無效的副檔名：%1</translation>
    </message>
    <message>
        <source>%1 is already in the format list.</source>
        <translation>%1 已在格式清單中。</translation>
    </message>
    <message>
        <source>The custom formats could not be saved.</source>
        <translation>無法儲存自訂格式。</translation>
    </message>
    <message>
        <source>Word Documents</source>
        <translation>Word 文件</translation>
    </message>
    <message>
        <source>Excel and Tables</source>
        <translation>Excel 和表格</translation>
    </message>
    <message>
        <source>PowerPoint Presentations</source>
        <translation>PowerPoint 簡報</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>E-books</source>
        <translation>電子書</translation>
    </message>
    <message>
        <source>Code and Scripts</source>
        <translation>程式碼和指令碼</translation>
    </message>
    <message>
        <source>Configuration and Data</source>
        <translation>組態和資料</translation>
    </message>
    <message>
        <source>Text and Logs</source>
        <translation>文字和記錄檔</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>試用</translation>
    </message>
    <message>
        <source>Switch to Glimra</source>
        <translation>切換為 Glimra</translation>
    </message>
    <message>
        <source>Enable Preview</source>
        <translation>啟用預覽</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>修復</translation>
    </message>
    <message>
        <source>The last preview association change can be undone.</source>
        <translation>可以復原上次的預覽關聯變更。</translation>
    </message>
    <message>
        <source>Explorer Preview</source>
        <translation>檔案總管預覽</translation>
    </message>
    <message>
        <source>Manage the previewers used by the Windows preview pane.</source>
        <translation>管理 Windows 預覽窗格使用的預覽程式。</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>重新整理狀態</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>診斷</translation>
    </message>
    <message>
        <source>Preview files by selecting them in Explorer. Review the current previewers or try an example.</source>
        <translation>在檔案總管中選取檔案即可預覽。您可以檢查目前的預覽程式，或試用範例。</translation>
    </message>
    <message>
        <source>View Preview Status</source>
        <translation>檢視預覽狀態</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍後</translation>
    </message>
    <message>
        <source>Glimra Ready</source>
        <translation>Glimra 就緒</translation>
    </message>
    <message>
        <source>Other Previewers</source>
        <translation>其他預覽程式</translation>
    </message>
    <message>
        <source>Unassociated</source>
        <translation>未關聯</translation>
    </message>
    <message>
        <source>Needs Repair</source>
        <translation>需要修復</translation>
    </message>
    <message>
        <source>Open a selected example in Explorer. Press Alt+P to show the preview pane.</source>
        <translation>在檔案總管中開啟選取的範例。按 Alt+P 顯示預覽窗格。</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細資料</translation>
    </message>
    <message>
        <source>Retry Failed</source>
        <translation>重試失敗項目</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>復原上次變更</translation>
    </message>
    <message>
        <source>Manage Formats</source>
        <translation>管理格式</translation>
    </message>
    <message>
        <source>Preview formats by file type</source>
        <translation>依檔案類型分組的預覽格式</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>檔案類型</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>副檔名</translation>
    </message>
    <message>
        <source>Current Previewer / Status</source>
        <translation>目前的預覽程式/狀態</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Other Previewer</source>
        <translation>其他預覽程式</translation>
    </message>
    <message>
        <source>No Previewer</source>
        <translation>無預覽程式</translation>
    </message>
    <message>
        <source>Glimra · Needs Repair</source>
        <translation>Glimra · 需要修復</translation>
    </message>
    <message>
        <source>Status Unavailable</source>
        <translation>狀態無法使用</translation>
    </message>
    <message>
        <source>Text and Code</source>
        <translation>文字和程式碼</translation>
    </message>
    <message>
        <source>CSV / TSV Tables</source>
        <translation>CSV / TSV 表格</translation>
    </message>
    <message>
        <source>Office Documents</source>
        <translation>Office 文件</translation>
    </message>
    <message>
        <source>Legacy Word and PowerPoint</source>
        <translation>舊版 Word 和 PowerPoint</translation>
    </message>
    <message>
        <source>Legacy Excel</source>
        <translation>舊版 Excel</translation>
    </message>
    <message>
        <source>Glimra %1</source>
        <translation>Glimra %1</translation>
    </message>
    <message>
        <source>Other Previewers %1</source>
        <translation>其他預覽程式 %1</translation>
    </message>
    <message>
        <source>Unassociated %1</source>
        <translation>未關聯 %1</translation>
    </message>
    <message>
        <source>Needs Repair %1</source>
        <translation>需要修復 %1</translation>
    </message>
    <message>
        <source>Unavailable %1</source>
        <translation>無法使用 %1</translation>
    </message>
    <message>
        <source>%1 and more (%2)</source>
        <translation>%1 等（共 %2 個）</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Cannot read the registry file %1. Repair it, or move it aside to start with an empty one, then try again.</source>
        <translation>無法讀取登錄檔 %1。請修復它，或將它移到別處以從空白檔案開始，然後再試一次。</translation>
    </message>
    <message>
        <source>Cannot read the association journal %1. Repair it, or move it aside (the previous previewers it recorded are then forgotten), then try again.</source>
        <translation>無法讀取關聯記錄 %1。請修復它，或將它移到別處（其中記錄的先前預覽程式將被遺忘），然後再試一次。</translation>
    </message>
</context>
<context>
    <name>PreviewWidget</name>
    <message>
        <source>Create OTL Document</source>
        <translation>建立 OTL 文件</translation>
    </message>
    <message>
        <source>Uploading OTL...</source>
        <translation>正在上傳 OTL...</translation>
    </message>
    <message>
        <source>Uploading OTL document...</source>
        <translation>正在上傳 OTL 文件...</translation>
    </message>
    <message>
        <source>OTL document created. The link has been copied to the clipboard.</source>
        <translation>已建立 OTL 文件。連結已複製到剪貼簿。</translation>
    </message>
    <message>
        <source>OTL document created.</source>
        <translation>已建立 OTL 文件。</translation>
    </message>
    <message>
        <source>OTL upload failed.</source>
        <translation>OTL 上傳失敗。</translation>
    </message>
    <message>
        <source>OTL upload failed: %1</source>
        <translation>OTL 上傳失敗：%1</translation>
    </message>
    <message>
        <source>Fit Width (click for Actual Size)</source>
        <translation>符合寬度（按一下顯示實際大小）</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>符合寬度</translation>
    </message>
    <message>
        <source>Unsupported file: %1</source>
        <translation>不支援的檔案：%1</translation>
    </message>
    <message>
        <source>PDF Markdown rendering is unavailable because PDFium is not enabled in this build.</source>
        <translation type="vanished">此版本未啟用 PDFium，無法將 PDF 轉譯為 Markdown。</translation>
    </message>
    <message>
        <source>PDF to Markdown conversion failed.</source>
        <translation>PDF 轉換為 Markdown 失敗。</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>預覽失敗</translation>
    </message>
    <message>
        <source>This link was not opened: only web and e-mail links can be opened from a preview.</source>
        <translation>未開啟此連結：預覽中只能開啟網頁連結和電子郵件連結。</translation>
    </message>
    <message>
        <source>Copy Markdown</source>
        <translation>複製 Markdown</translation>
    </message>
    <message>
        <source>Settings application was not found.</source>
        <translation>找不到設定程式。</translation>
    </message>
    <message>
        <source>Settings application could not be opened.</source>
        <translation>無法開啟設定程式。</translation>
    </message>
    <message>
        <source>Standalone preview window could not be opened.</source>
        <translation>無法開啟獨立預覽視窗。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>複製連結</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已複製</translation>
    </message>
    <message>
        <source>A lightweight preview pane for Windows Explorer.
Preview files quickly without opening extra applications.

Store builds do not silently take over existing preview associations. Use Settings to set or remove user bindings for formats you want Glimra to handle.</source>
        <translation>適用於 Windows 檔案總管的輕量型預覽窗格。
不必開啟其他應用程式，即可快速預覽檔案。

Store 版本不會自動接管現有的預覽關聯。請使用「設定」為想交由 Glimra 處理的格式設定或移除使用者繫結。</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>書籤</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Toggle Rendered/Source</source>
        <translation>切換轉譯檢視/原始文字</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>尋找</translation>
    </message>
    <message>
        <source>Open in Standalone Window</source>
        <translation>在獨立視窗中開啟</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>開啟設定</translation>
    </message>
    <message>
        <source>About Glimra</source>
        <translation>關於 Glimra</translation>
    </message>
    <message>
        <source>Previous Match</source>
        <translation>上一個相符項目</translation>
    </message>
    <message>
        <source>Next Match</source>
        <translation>下一個相符項目</translation>
    </message>
    <message>
        <source>Close Find</source>
        <translation>關閉尋找</translation>
    </message>
    <message>
        <source>PDF Markdown rendering is unavailable because PDF support is not enabled in this build.</source>
        <translation type="vanished">此版本未啟用 PDF 支援，無法將 PDF 轉譯為 Markdown。</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>找不到檔案：%1</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>QuickLookEntry</name>
    <message>
        <source>another agent is running; --file %1 was not shown by this start.</source>
        <translation>另一個代理程式正在執行；本次啟動未顯示 --file %1。</translation>
    </message>
    <message>
        <source>another agent is running; --screenshot %1 was not written.</source>
        <translation>另一個代理程式正在執行；未寫入 --screenshot %1。</translation>
    </message>
    <message>
        <source>the agent&apos;s lock in the runtime folder cannot be taken.</source>
        <translation>無法取得執行階段資料夾中的代理程式鎖定。</translation>
    </message>
    <message>
        <source>Quick Preview does not start.</source>
        <translation>快速預覽未啟動。</translation>
    </message>
</context>
<context>
    <name>RtfImporter</name>
    <message>
        <source>Groups nested deeper than %1 levels were read as part of the group at level %1.</source>
        <translation>巢狀超過 %1 層的群組已作為第 %1 層群組的一部分讀取。</translation>
    </message>
</context>
<context>
    <name>RuntimeFolder</name>
    <message>
        <source>The runtime folder %1 cannot be used.</source>
        <translation>無法使用執行階段資料夾 %1。</translation>
    </message>
    <message>
        <source>The runtime folder %1 does not exist.</source>
        <translation>執行階段資料夾 %1 不存在。</translation>
    </message>
    <message>
        <source>The runtime folder %1 cannot be read: %2.</source>
        <translation>無法讀取執行階段資料夾 %1：%2。</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not a folder.</source>
        <translation>執行階段資料夾 %1 不是資料夾。</translation>
    </message>
    <message>
        <source>The runtime folder %1 does not belong to this user.</source>
        <translation>執行階段資料夾 %1 不屬於此使用者。</translation>
    </message>
    <message>
        <source>The runtime folder %1 is open to other users (mode %2).</source>
        <translation>執行階段資料夾 %1 對其他使用者開放（模式 %2）。</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Preview Associations</source>
        <translation>預覽關聯</translation>
    </message>
    <message>
        <source>Application Settings</source>
        <translation>應用程式設定</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>跟隨系統</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>淺色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>顯示設定</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>佈景主題</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>字型大小</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>開啟記錄檔資料夾</translation>
    </message>
    <message>
        <source>Restart Preview Host</source>
        <translation>重新啟動預覽主機</translation>
    </message>
    <message>
        <source>Open Standalone Preview</source>
        <translation>開啟獨立預覽</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>File previewer opened</source>
        <translation>已開啟檔案預覽程式</translation>
    </message>
    <message>
        <source>Terminated prevhost=%1, GlimraHost=%2, dllhost=%3</source>
        <translation>已終止：prevhost=%1, GlimraHost=%2, dllhost=%3</translation>
    </message>
    <message>
        <source>Language setting saved. Restarting settings...</source>
        <translation>語言設定已儲存。正在重新啟動設定...</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>正在檢查...</translation>
    </message>
    <message>
        <source>View Update</source>
        <translation>檢視更新</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>有可用的更新</translation>
    </message>
    <message>
        <source>Download Glimra %1</source>
        <translation>下載 Glimra %1</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>正在下載...</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <translation>正在下載 %1%</translation>
    </message>
    <message>
        <source>Retry Download</source>
        <translation>重試下載</translation>
    </message>
    <message>
        <source>The update download failed. Click to retry.</source>
        <translation>更新下載失敗。按一下以重試。</translation>
    </message>
    <message>
        <source>Restart to Update</source>
        <translation>重新啟動以更新</translation>
    </message>
    <message>
        <source>The update is ready. Closing Settings will install it without reopening Settings.</source>
        <translation>更新已就緒。關閉「設定」後會安裝更新，且不會重新開啟「設定」。</translation>
    </message>
    <message>
        <source>Run Installer</source>
        <translation>執行安裝程式</translation>
    </message>
    <message>
        <source>You are already on the latest version.
Current version: %1</source>
        <translation>您使用的已是最新版本。
目前版本：%1</translation>
    </message>
    <message>
        <source>New version found: %1 -&gt; %2</source>
        <translation>發現新版本：%1 -&gt; %2</translation>
    </message>
    <message>
        <source>Update Check Failed</source>
        <translation>檢查更新失敗</translation>
    </message>
    <message>
        <source>Installer downloaded: %1</source>
        <translation>已下載安裝程式：%1</translation>
    </message>
    <message>
        <source>Downloading installer: %1</source>
        <translation>正在下載安裝程式：%1</translation>
    </message>
    <message>
        <source>No release notes provided</source>
        <translation>未提供版本資訊</translation>
    </message>
    <message>
        <source>New version %1 is available.

Current version: %2

Release notes:
%3

Download the installer?</source>
        <translation>新版本 %1 已推出。

目前版本：%2

版本資訊：
%3

要下載安裝程式嗎？</translation>
    </message>
    <message>
        <source>New Version Found</source>
        <translation>發現新版本</translation>
    </message>
    <message>
        <source>Update Download Failed</source>
        <translation>更新下載失敗</translation>
    </message>
    <message>
        <source>The installer cannot be verified: the update information did not come over HTTPS with a SHA-256 digest. Download it again from a verified source.</source>
        <translation>無法驗證安裝程式：更新資訊未透過 HTTPS 連同 SHA-256 摘要提供。請從經過驗證的來源重新下載。</translation>
    </message>
    <message>
        <source>The downloaded installer has changed. Download it again before installing.</source>
        <translation>下載的安裝程式已遭變更。請在安裝前重新下載。</translation>
    </message>
    <message>
        <source>Failed to Start Installer</source>
        <translation>無法啟動安裝程式</translation>
    </message>
    <message>
        <source>Unable to start installer:
%1</source>
        <translation>無法啟動安裝程式：
%1</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>正在下載更新</translation>
    </message>
    <message>
        <source>The update is still downloading. Stop the download and close Settings?</source>
        <translation>更新仍在下載中。要停止下載並關閉「設定」嗎？</translation>
    </message>
</context>
<context>
    <name>SharedFileReader</name>
    <message>
        <source>not a regular file</source>
        <translation>不是一般檔案</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>無法開啟 %1：%2</translation>
    </message>
    <message>
        <source>File is too large to preview: %1</source>
        <translation>檔案太大，無法預覽：%1</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>無法讀取 %1：%2</translation>
    </message>
    <message>
        <source>Internal error: missing output buffer</source>
        <translation>內部錯誤：缺少輸出緩衝區</translation>
    </message>
    <message>
        <source>Internal error: missing output text</source>
        <translation>內部錯誤：缺少輸出文字</translation>
    </message>
    <message>
        <source>System error %1</source>
        <translation>系統錯誤 %1</translation>
    </message>
</context>
<context>
    <name>SpreadsheetPreviewWidget</name>
    <message>
        <source>Copy Selection</source>
        <translation>複製選取範圍</translation>
    </message>
    <message>
        <source>The XLSX reader is not available in this build</source>
        <translation type="vanished">此版本不提供 XLSX 讀取器</translation>
    </message>
    <message>
        <source>Unable to start reading the workbook: %1</source>
        <translation>無法開始讀取活頁簿：%1</translation>
    </message>
    <message>
        <source>Unable to read the workbook: %1</source>
        <translation>無法讀取活頁簿：%1</translation>
    </message>
    <message>
        <source>XLSX has no previewable worksheets</source>
        <translation>XLSX 中沒有可預覽的工作表</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>工作表</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>No update URL is configured. Set GLIMRA_UPDATE_URL or place update-url.txt beside the executable.</source>
        <translation>未設定更新 URL。請設定 GLIMRA_UPDATE_URL，或將 update-url.txt 放在可執行檔旁。</translation>
    </message>
    <message>
        <source>Invalid update URL: %1</source>
        <translation>無效的更新 URL：%1</translation>
    </message>
    <message>
        <source>Update check failed: %1</source>
        <translation>檢查更新失敗：%1</translation>
    </message>
    <message>
        <source>The update information is larger than 1 MiB.</source>
        <translation>更新資訊超過 1 MiB。</translation>
    </message>
    <message>
        <source>No installer download URL is available.</source>
        <translation>沒有可用的安裝程式下載 URL。</translation>
    </message>
    <message>
        <source>Unable to create download file: %1</source>
        <translation>無法建立下載檔案：%1</translation>
    </message>
    <message>
        <source>The installer size does not match the update manifest.</source>
        <translation>安裝程式大小與更新資訊清單不符。</translation>
    </message>
    <message>
        <source>The installer download is empty.</source>
        <translation>下載的安裝程式是空的。</translation>
    </message>
    <message>
        <source>The installer SHA-256 digest does not match.</source>
        <translation>安裝程式的 SHA-256 摘要不符。</translation>
    </message>
    <message>
        <source>Failed to download installer: %1</source>
        <translation>無法下載安裝程式：%1</translation>
    </message>
    <message>
        <source>Update information is not valid JSON: %1</source>
        <translation>更新資訊不是有效的 JSON：%1</translation>
    </message>
    <message>
        <source>The update manifest has no Linux package for %1.</source>
        <translation>更新資訊清單中沒有適用於 %1 的 Linux 套件。</translation>
    </message>
    <message>
        <source>Update information is missing the version field</source>
        <translation>更新資訊缺少版本欄位</translation>
    </message>
    <message>
        <source>The update manifest contains an invalid package version.</source>
        <translation>更新資訊清單包含無效的套件版本。</translation>
    </message>
    <message>
        <source>The update manifest contains an invalid installer size.</source>
        <translation>更新資訊清單包含無效的安裝程式大小。</translation>
    </message>
    <message>
        <source>Update information contains an invalid SHA-256 digest.</source>
        <translation>更新資訊包含無效的 SHA-256 摘要。</translation>
    </message>
    <message>
        <source>The update manifest contains no usable installer URL.</source>
        <translation>更新資訊清單中沒有可用的安裝程式 URL。</translation>
    </message>
    <message>
        <source>New version %1 was found, but update information is missing download_url</source>
        <translation>發現新版本 %1，但更新資訊缺少 download_url</translation>
    </message>
</context>
<context>
    <name>WindowControls</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>還原</translation>
    </message>
</context>
<context>
    <name>XlsxRenderer</name>
    <message>
        <source>Direct spreadsheet view currently supports only XLSX content</source>
        <translation>直接試算表檢視目前僅支援 XLSX 內容</translation>
    </message>
    <message>
        <source>This file has a .%1 extension, but its content is a legacy Excel binary workbook. Native preview currently supports standard OOXML packages only; macros are never executed.</source>
        <translation>此檔案的副檔名為 .%1，但內容是舊版 Excel 二進位活頁簿。原生預覽目前僅支援標準 OOXML 套件；絕不執行巨集。</translation>
    </message>
    <message>
        <source>Unable to open XLSX archive</source>
        <translation>無法開啟 XLSX 封存檔</translation>
    </message>
    <message>
        <source>XLSX has no worksheets</source>
        <translation>XLSX 中沒有工作表</translation>
    </message>
    <message>
        <source>XML data is empty</source>
        <translation>XML 資料是空的</translation>
    </message>
    <message>
        <source>XML parse failed: %1</source>
        <translation>XML 剖析失敗：%1</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>compression method %1</source>
        <translation>壓縮方法 %1</translation>
    </message>
    <message>
        <source>entry declares %1 bytes, more than the %2 bytes allowed</source>
        <translation>項目宣告的大小為 %1 位元組，超過允許的 %2 位元組</translation>
    </message>
    <message>
        <source>the file changed after it was opened</source>
        <translation>開啟後檔案已變更</translation>
    </message>
    <message>
        <source>not enough memory to inflate the entry</source>
        <translation>記憶體不足，無法解壓縮項目</translation>
    </message>
    <message>
        <source>the entry ends before its declared size</source>
        <translation>項目在達到宣告的大小前就已結束</translation>
    </message>
    <message>
        <source>the entry holds more data than it declares</source>
        <translation>項目包含的資料多於宣告的大小</translation>
    </message>
    <message>
        <source>CRC-32 mismatch</source>
        <translation>CRC-32 不符</translation>
    </message>
</context>
<context>
    <name>quicklook::QuickLookAgent</name>
    <message>
        <source>Hide Quick Preview</source>
        <translation>隱藏快速預覽</translation>
    </message>
    <message>
        <source>Show Quick Preview</source>
        <translation>顯示快速預覽</translation>
    </message>
    <message>
        <source>Glimra Quick Preview - %1</source>
        <translation>Glimra 快速預覽 - %1</translation>
    </message>
    <message>
        <source>Glimra Quick Preview is running</source>
        <translation>Glimra 快速預覽正在執行</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>開啟設定</translation>
    </message>
    <message>
        <source>Exit Quick Preview</source>
        <translation>結束快速預覽</translation>
    </message>
</context>
<context>
    <name>quicklook::QuickLookWindow</name>
    <message>
        <source>Quick Preview</source>
        <translation>快速預覽</translation>
    </message>
    <message>
        <source>Close Preview (Esc)</source>
        <translation>關閉預覽 (Esc)</translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation>關閉預覽</translation>
    </message>
    <message>
        <source>Quick Preview - %1</source>
        <translation>快速預覽 - %1</translation>
    </message>
    <message>
        <source>Loading %1...</source>
        <translation>正在載入 %1...</translation>
    </message>
</context>
</TS>
