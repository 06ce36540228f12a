<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CodePreviewWidget</name>
    <message>
        <source>showing the first %1 MiB of %2 MiB</source>
        <translation>仅显示前 %1 MiB，共 %2 MiB</translation>
    </message>
</context>
<context>
    <name>ConvertError</name>
    <message>
        <source>Part of this document was left out because it goes past a limit of the preview.</source>
        <translation>此文档的部分内容已省略，因为它超出了预览的限制。</translation>
    </message>
    <message>
        <source>unsupported input: %1</source>
        <translation>不支持的输入：%1</translation>
    </message>
    <message>
        <source>malformed document (%1): %2</source>
        <translation>文档格式错误（%1）：%2</translation>
    </message>
    <message>
        <source>malformed document: %1</source>
        <translation>文档格式错误：%1</translation>
    </message>
    <message>
        <source>document is encrypted</source>
        <translation>文档已加密</translation>
    </message>
    <message>
        <source>resource limit exceeded (%1): %2</source>
        <translation>超出资源限制（%1）：%2</translation>
    </message>
    <message>
        <source>missing required part: %1</source>
        <translation>缺少必需的部件：%1</translation>
    </message>
    <message>
        <source>io error: %1</source>
        <translation>I/O 错误：%1</translation>
    </message>
</context>
<context>
    <name>CsvRenderer</name>
    <message>
        <source>Delimited table preview currently supports only CSV/TSV</source>
        <translation>分隔符表格预览目前仅支持 CSV/TSV</translation>
    </message>
    <message>
        <source>Delimited file has no previewable rows</source>
        <translation>分隔符文件中没有可预览的行</translation>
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
        <translation>确定</translation>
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
        <translation>Glimra 调试外壳 - %1</translation>
    </message>
    <message>
        <source>Open preview file</source>
        <translation>打开预览文件</translation>
    </message>
    <message>
        <source>Supported preview files</source>
        <translation>支持预览的文件</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>所有文件</translation>
    </message>
</context>
<context>
    <name>DocxBuilder</name>
    <message>
        <source>Text boxes nest deeper than %1 levels; deeper content was kept as text.</source>
        <translation>文本框嵌套超过 %1 层；更深层的内容已保留为文本。</translation>
    </message>
    <message>
        <source>Cannot read the main document part</source>
        <translation>无法读取主文档部件</translation>
    </message>
    <message>
        <source>The document has no body</source>
        <translation>文档没有正文</translation>
    </message>
    <message>
        <source>脚注</source>
        <translation>脚注</translation>
    </message>
    <message>
        <source>尾注</source>
        <translation>尾注</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>文件不是有效的 OpenXML ZIP 包</translation>
    </message>
    <message>
        <source>The file changed while it was being read</source>
        <translation>读取期间文件已更改</translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation>文件为空</translation>
    </message>
    <message>
        <source>Table nesting exceeds %1 levels; deeper content was flattened to text.</source>
        <translation>表格嵌套超过 %1 层；更深层的内容已转为纯文本。</translation>
    </message>
</context>
<context>
    <name>EpubImporter</name>
    <message>
        <source>The chapter %1 is not well-formed XHTML; it was read as HTML.</source>
        <translation>章节 %1 不是格式正确的 XHTML，已按 HTML 读取。</translation>
    </message>
    <message>
        <source>The chapter %1 is not well-formed XHTML and too large to read as HTML; it was left out.</source>
        <translation>章节 %1 不是格式正确的 XHTML，并且太大，无法作为 HTML 读取；已将其省略。</translation>
    </message>
</context>
<context>
    <name>FileBrowserWindow</name>
    <message>
        <source>Folder path</source>
        <translation>文件夹路径</translation>
    </message>
    <message>
        <source>Edit the folder path and press Enter to open it.</source>
        <translation>编辑文件夹路径，然后按 Enter 打开。</translation>
    </message>
    <message>
        <source>Edit path</source>
        <translation>编辑路径</translation>
    </message>
    <message>
        <source>Enter a folder path.</source>
        <translation>输入文件夹路径。</translation>
    </message>
    <message>
        <source>Folder does not exist. Check the path, then press Enter.</source>
        <translation>文件夹不存在。请检查路径，然后按 Enter。</translation>
    </message>
    <message>
        <source>Switch to Dark Mode</source>
        <translation>切换到深色模式</translation>
    </message>
    <message>
        <source>Switch to Light Mode</source>
        <translation>切换到浅色模式</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Loading folder...</source>
        <translation>正在加载文件夹...</translation>
    </message>
    <message>
        <source>Open in System File Manager</source>
        <translation>在系统文件管理器中打开</translation>
    </message>
    <message>
        <source>Open with System App</source>
        <translation>用系统应用打开</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>打开所在文件夹</translation>
    </message>
</context>
<context>
    <name>ImagePreviewWidget</name>
    <message>
        <source>Unable to open image: %1</source>
        <translation>无法打开图片：%1</translation>
    </message>
    <message>
        <source>Image is too large to preview: %1 x %2 pixels</source>
        <translation>图片太大，无法预览：%1 x %2 像素</translation>
    </message>
    <message>
        <source>Unable to decode image %1: %2</source>
        <translation>无法解码图片 %1：%2</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>复制图片</translation>
    </message>
    <message>
        <source>Save Image As...</source>
        <translation>图片另存为...</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation>图片另存为</translation>
    </message>
    <message>
        <source>PNG images (*.png);;JPEG images (*.jpg *.jpeg);;BMP images (*.bmp);;WebP images (*.webp);;All files (*)</source>
        <translation>PNG 图片 (*.png);;JPEG 图片 (*.jpg *.jpeg);;BMP 图片 (*.bmp);;WebP 图片 (*.webp);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>保存失败</translation>
    </message>
    <message>
        <source>Unable to save image to: %1</source>
        <translation>无法将图片保存到：%1</translation>
    </message>
</context>
<context>
    <name>LegacyOfficeParser</name>
    <message>
        <source>The file is not an OLE Compound File document.</source>
        <translation>该文件不是 OLE 复合文件文档。</translation>
    </message>
    <message>
        <source>The OLE Compound File header is truncated.</source>
        <translation>OLE 复合文件头不完整。</translation>
    </message>
    <message>
        <source>Unsupported OLE Compound File geometry.</source>
        <translation>不支持的 OLE 复合文件结构。</translation>
    </message>
    <message>
        <source>The OLE FAT table is missing.</source>
        <translation>缺少 OLE FAT 表。</translation>
    </message>
    <message>
        <source>The OLE directory stream could not be read.</source>
        <translation>无法读取 OLE 目录流。</translation>
    </message>
    <message>
        <source>Sheet%1</source>
        <translation>Sheet%1</translation>
    </message>
    <message>
        <source>No BIFF records were found in the legacy Excel workbook.</source>
        <translation>在旧版 Excel 工作簿中未找到 BIFF 记录。</translation>
    </message>
    <message>
        <source>The workbook sheet directory was missing; records were exposed as a single worksheet.</source>
        <translation>缺少工作簿的工作表目录；所有记录已作为单个工作表显示。</translation>
    </message>
    <message>
        <source>No readable cells were found in the legacy Excel workbook.</source>
        <translation>在旧版 Excel 工作簿中未找到可读取的单元格。</translation>
    </message>
    <message>
        <source>Version 1 reads BIFF worksheet values and merged ranges; charts, macros and exact Excel formatting are not rendered yet.</source>
        <translation>版本 1 读取 BIFF 工作表的值和合并区域；图表、宏和精确的 Excel 格式暂不呈现。</translation>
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
        <translation>旧版 Office</translation>
    </message>
    <message>
        <source>The legacy Office parser output is null.</source>
        <translation>旧版 Office 解析器没有输出。</translation>
    </message>
    <message>
        <source>The legacy Office file is empty.</source>
        <translation>旧版 Office 文件为空。</translation>
    </message>
    <message>
        <source>The OLE file does not contain a supported WordDocument, Workbook or PowerPoint Document stream.</source>
        <translation>该 OLE 文件不包含受支持的 WordDocument、Workbook 或 PowerPoint Document 流。</translation>
    </message>
    <message>
        <source>The PowerPoint Document stream is missing or truncated.</source>
        <translation>PowerPoint Document 流缺失或不完整。</translation>
    </message>
    <message>
        <source>Some slide pictures were left out: a slide shows at most %1 pictures and a presentation at most %2.</source>
        <translation>部分幻灯片图片未显示：每张幻灯片最多显示 %1 张图片，每个演示文稿最多 %2 张。</translation>
    </message>
    <message>
        <source>PowerPoint text records were incomplete; readable text recovery was used.</source>
        <translation>PowerPoint 文本记录不完整；已使用可读文本恢复。</translation>
    </message>
    <message>
        <source>No readable PowerPoint slide text was found.</source>
        <translation>未找到可读取的 PowerPoint 幻灯片文本。</translation>
    </message>
    <message>
        <source>No supported embedded PowerPoint image fills were found; the preview uses selectable slide text.</source>
        <translation>未找到受支持的 PowerPoint 嵌入图片填充；预览将使用可选择的幻灯片文本。</translation>
    </message>
    <message>
        <source>Embedded WMF/EMF pictures are skipped in this Word preview.</source>
        <translation>此 Word 预览会跳过嵌入的 WMF/EMF 图片。</translation>
    </message>
    <message>
        <source>Some pictures of this Word document were left out because it holds too many of them.</source>
        <translation>此 Word 文档中的图片过多，部分图片未显示。</translation>
    </message>
    <message>
        <source>The Word piece table could not be decoded completely; readable text recovery was used.</source>
        <translation>无法完整解码 Word 片段表；已使用可读文本恢复。</translation>
    </message>
    <message>
        <source>Unexpected Word FIB signature; attempting recovery.</source>
        <translation>Word FIB 签名异常；正在尝试恢复。</translation>
    </message>
    <message>
        <source>No readable Word document content was found.</source>
        <translation>未找到可读取的 Word 文档内容。</translation>
    </message>
    <message>
        <source>Text box content was recovered without original shape position or text direction.</source>
        <translation>已恢复文本框内容，但未保留原始形状位置和文字方向。</translation>
    </message>
    <message>
        <source>The Word stylesheet was truncated; remaining styles were skipped.</source>
        <translation>Word 样式表不完整；已跳过其余样式。</translation>
    </message>
    <message>
        <source>A cyclic Word style inheritance chain was cut; remaining styles were applied from the acyclic prefix.</source>
        <translation>已截断循环的 Word 样式继承链；其余样式按无循环的前段应用。</translation>
    </message>
    <message>
        <source>%1 files are not supported; only %2 and newer files can be previewed.</source>
        <translation>不支持 %1 文件；只能预览 %2 及更新版本的文件。</translation>
    </message>
    <message>
        <source>This Word 6.0/95 document is shown as plain text, without its formatting.</source>
        <translation>此 Word 6.0/95 文档以纯文本显示，不含其格式。</translation>
    </message>
</context>
<context>
    <name>LegacyPowerPointRenderer</name>
    <message>
        <source>No renderable slides were found in the legacy PowerPoint presentation.</source>
        <translation>在旧版 PowerPoint 演示文稿中未找到可呈现的幻灯片。</translation>
    </message>
    <message>
        <source>The selected file is not a supported legacy PowerPoint presentation.</source>
        <translation>所选文件不是受支持的旧版 PowerPoint 演示文稿。</translation>
    </message>
    <message>
        <source>Unable to open legacy PowerPoint document: %1</source>
        <translation>无法打开旧版 PowerPoint 文档：%1</translation>
    </message>
    <message>
        <source>Unknown legacy PowerPoint rendering error</source>
        <translation>未知的旧版 PowerPoint 呈现错误</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>幻灯片 %1</translation>
    </message>
    <message>
        <source>Legacy PPT · Slide %1</source>
        <translation>旧版 PPT · 幻灯片 %1</translation>
    </message>
</context>
<context>
    <name>LegacySpreadsheetRenderer</name>
    <message>
        <source>The selected file is not a supported legacy Excel workbook.</source>
        <translation>所选文件不是受支持的旧版 Excel 工作簿。</translation>
    </message>
    <message>
        <source>No readable worksheets were found in the legacy Excel workbook.</source>
        <translation>在旧版 Excel 工作簿中未找到可读取的工作表。</translation>
    </message>
</context>
<context>
    <name>LegacyWordRenderer</name>
    <message>
        <source>The selected file is not a supported legacy Word document.</source>
        <translation>所选文件不是受支持的旧版 Word 文档。</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
    <message>
        <source>Turkish (Turkey)</source>
        <translation>土耳其语（土耳其）</translation>
    </message>
    <message>
        <source>Greek (Greece)</source>
        <translation>希腊语（希腊）</translation>
    </message>
    <message>
        <source>German (Germany)</source>
        <translation>德语（德国）</translation>
    </message>
    <message>
        <source>Italian (Italy)</source>
        <translation>意大利语（意大利）</translation>
    </message>
    <message>
        <source>Czech (Czech Republic)</source>
        <translation>捷克语（捷克共和国）</translation>
    </message>
    <message>
        <source>Japanese (Japan)</source>
        <translation>日语（日本）</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韩语</translation>
    </message>
    <message>
        <source>French (France)</source>
        <translation>法语（法国）</translation>
    </message>
    <message>
        <source>Polish (Poland)</source>
        <translation>波兰语（波兰）</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>瑞典语</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>立陶宛语</translation>
    </message>
    <message>
        <source>Simplified Chinese (Mainland China)</source>
        <translation>简体中文（中国大陆）</translation>
    </message>
    <message>
        <source>Traditional Chinese (Taiwan)</source>
        <translation>繁体中文（台湾）</translation>
    </message>
    <message>
        <source>English (United States)</source>
        <translation>英语（美国）</translation>
    </message>
    <message>
        <source>Dutch (Netherlands)</source>
        <translation>荷兰语（荷兰）</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>葡萄牙语（巴西）</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>葡萄牙语（葡萄牙）</translation>
    </message>
    <message>
        <source>Spanish (Mexico)</source>
        <translation>西班牙语（墨西哥）</translation>
    </message>
    <message>
        <source>Vietnamese (Vietnam)</source>
        <translation>越南语（越南）</translation>
    </message>
    <message>
        <source>Arabic (Jordan)</source>
        <translation>阿拉伯语（约旦）</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>跟随系统</translation>
    </message>
</context>
<context>
    <name>MarkdownRenderer</name>
    <message>
        <source>showing the first %1 MiB of %2 MiB</source>
        <translation>仅显示前 %1 MiB，共 %2 MiB</translation>
    </message>
    <message>
        <source>md4c failed to render Markdown</source>
        <translation>md4c 无法呈现 Markdown</translation>
    </message>
    <message>
        <source>showing the first %1 of %2 table cells</source>
        <translation>仅显示前 %1 个表格单元格，共 %2 个</translation>
    </message>
</context>
<context>
    <name>OfficeMarkdownConverter</name>
    <message>
        <source>Unsupported OpenXML content: %1</source>
        <translation>不支持的 OpenXML 内容：%1</translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation>文件为空</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>文件不是有效的 OpenXML ZIP 包</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>[Image]</source>
        <translation>[图片]</translation>
    </message>
    <message>
        <source>DOCX is missing word/document.xml</source>
        <translation>DOCX 缺少 word/document.xml</translation>
    </message>
    <message>
        <source>Table image</source>
        <translation>表格图片</translation>
    </message>
    <message>
        <source>[External image](%1)

</source>
        <translation>[外部图片](%1)

</translation>
    </message>
    <message>
        <source>Unsupported image format: %1</source>
        <translation>不支持的图片格式：%1</translation>
    </message>
    <message>
        <source>_[Unsupported image: %1]_

</source>
        <translation>_[不支持的图片：%1]_

</translation>
    </message>
    <message>
        <source>The image preview limit has been reached.</source>
        <translation>已达到图片预览上限。</translation>
    </message>
    <message>
        <source>Unable to read image: %1</source>
        <translation>无法读取图片：%1</translation>
    </message>
    <message>
        <source>Image is too large and was skipped: %1</source>
        <translation>图片太大，已跳过：%1</translation>
    </message>
    <message>
        <source>_[Skipped image: %1]_

</source>
        <translation>_[已跳过的图片：%1]_

</translation>
    </message>
    <message>
        <source>Image path is unsafe and was skipped: %1</source>
        <translation>图片路径不安全，已跳过：%1</translation>
    </message>
    <message>
        <source>Unable to write image cache: %1</source>
        <translation>无法写入图片缓存：%1</translation>
    </message>
    <message>
        <source>Unable to finish writing image cache: %1</source>
        <translation>无法完成写入图片缓存：%1</translation>
    </message>
    <message>
        <source>PPTX has no slide XML files</source>
        <translation>PPTX 中没有幻灯片 XML 文件</translation>
    </message>
    <message>
        <source>## Slide %1

</source>
        <translation>## 幻灯片 %1

</translation>
    </message>
    <message>
        <source>_This slide has no text._

</source>
        <translation>_此幻灯片没有文本。_

</translation>
    </message>
    <message>
        <source>Slide %1 image</source>
        <translation>幻灯片 %1 图片</translation>
    </message>
    <message>
        <source>[Image]

</source>
        <translation>[图片]

</translation>
    </message>
    <message>
        <source>

&gt; Preview content was truncated.
</source>
        <translation>

&gt; 预览内容已截断。
</translation>
    </message>
    <message>
        <source>XML parse failed: %1</source>
        <translation>XML 解析失败：%1</translation>
    </message>
    <message>
        <source>%1 declares %2 bytes, more than the %3 bytes allowed</source>
        <translation>%1 声明的大小为 %2 字节，超过允许的 %3 字节</translation>
    </message>
    <message>
        <source>Worksheet image</source>
        <translation>工作表图片</translation>
    </message>
    <message>
        <source>### Images

</source>
        <translation>### 图片

</translation>
    </message>
    <message>
        <source>_Unable to read worksheet XML._

</source>
        <translation>_无法读取工作表 XML。_

</translation>
    </message>
    <message>
        <source>_Unable to parse worksheet XML._

</source>
        <translation>_无法解析工作表 XML。_

</translation>
    </message>
    <message>
        <source>_No visible cells._

</source>
        <translation>_没有可见的单元格。_

</translation>
    </message>
    <message>
        <source>
&gt; Worksheet preview was truncated to %1 rows.
</source>
        <translation>
&gt; 工作表预览已截断为 %1 行。
</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Sheet%1</translation>
    </message>
    <message>
        <source>XLSX has no worksheets</source>
        <translation>XLSX 中没有工作表</translation>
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
        <translation>不支持此文件格式（%1）。</translation>
    </message>
    <message>
        <source>The document is damaged or unreadable (%1): %2.</source>
        <translation>文档已损坏或无法读取（%1）：%2。</translation>
    </message>
    <message>
        <source>The document is damaged or unreadable (%1).</source>
        <translation>文档已损坏或无法读取（%1）。</translation>
    </message>
    <message>
        <source>This document is encrypted or password-protected and cannot be previewed.</source>
        <translation>此文档已加密或受密码保护，无法预览。</translation>
    </message>
    <message>
        <source>This document exceeds an internal safety limit (%1) and cannot be previewed.</source>
        <translation>此文档超出内部安全限制（%1），无法预览。</translation>
    </message>
    <message>
        <source>The document is missing a required part (%1) and cannot be previewed.</source>
        <translation>文档缺少必需的部件（%1），无法预览。</translation>
    </message>
</context>
<context>
    <name>OfficePageDump</name>
    <message>
        <source>No page could be written into %1.</source>
        <translation>无法将任何页面写入 %1。</translation>
    </message>
</context>
<context>
    <name>OfficeRenderer</name>
    <message>
        <source>XML parse failed: %1</source>
        <translation>XML 解析失败：%1</translation>
    </message>
    <message>
        <source>The document or font settings changed during layout. Open the document again.</source>
        <translation>排版期间文档或字体设置已更改。请重新打开文档。</translation>
    </message>
    <message>
        <source>Unable to open Office document: %1</source>
        <translation>无法打开 Office 文档：%1</translation>
    </message>
    <message>
        <source>Pages of .%1 files are not available in this build.</source>
        <translation type="vanished">此版本无法显示 .%1 文件的页面。</translation>
    </message>
    <message>
        <source>Native Office preview currently supports only PPTX/PPTM/DOCX/DOCM/XLSX/XLSM/RTF/ODT/EPUB and legacy .doc. Legacy .xls/.ppt no longer use COM automation.</source>
        <translation>原生 Office 预览目前仅支持 PPTX/PPTM/DOCX/DOCM/XLSX/XLSM/RTF/ODT/EPUB 和旧版 .doc。旧版 .xls/.ppt 不再使用 COM 自动化。</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>文件不是有效的 OpenXML ZIP 包</translation>
    </message>
    <message>
        <source>DOCX is missing word/document.xml</source>
        <translation>DOCX 缺少 word/document.xml</translation>
    </message>
    <message>
        <source>The selected file is not a supported legacy Word document.</source>
        <translation type="vanished">所选文件不是受支持的旧版 Word 文档。</translation>
    </message>
    <message>
        <source>QTextDocument direct preview currently supports only DOCX/DOCM/PPTX/PPTM</source>
        <translation>QTextDocument 直接预览目前仅支持 DOCX/DOCM/PPTX/PPTM</translation>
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
        <translation type="vanished">此版本未包含文档模型，无法显示 DOCX 页面。</translation>
    </message>
    <message>
        <source>The document produced no pages.</source>
        <translation>文档没有生成任何页面。</translation>
    </message>
    <message>
        <source>This file has a .%1 extension, but its content is a legacy Office binary document. Native preview currently supports standard OOXML packages only; macros are never executed.</source>
        <translation>此文件的扩展名为 .%1，但其内容是旧版 Office 二进制文档。原生预览目前仅支持标准 OOXML 包；从不执行宏。</translation>
    </message>
    <message>
        <source>Unknown Office rendering error</source>
        <translation>未知的 Office 呈现错误</translation>
    </message>
    <message>
        <source>Unable to open Office document: %1</source>
        <translation>无法打开 Office 文档：%1</translation>
    </message>
    <message>
        <source>No visible cells</source>
        <translation>没有可见的单元格</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>文件不是有效的 OpenXML ZIP 包</translation>
    </message>
    <message>
        <source>XLSX package is missing workbook worksheets</source>
        <translation>XLSX 包中缺少工作簿的工作表</translation>
    </message>
    <message>
        <source>XLSX has no renderable pages</source>
        <translation>XLSX 中没有可呈现的页面</translation>
    </message>
    <message>
        <source>Failed to initialize DOCX text preview</source>
        <translation>无法初始化 DOCX 文本预览</translation>
    </message>
    <message>
        <source>The DOCX text document is not available in this build.</source>
        <translation type="vanished">此版本不提供 DOCX 文本文档。</translation>
    </message>
    <message>
        <source>This document type is not available in this build.</source>
        <translation type="vanished">此版本不支持此文档类型。</translation>
    </message>
    <message>
        <source>The document produced no content.</source>
        <translation>文档没有生成任何内容。</translation>
    </message>
    <message>
        <source>Unknown document partial refresh error</source>
        <translation>未知的文档部分刷新错误</translation>
    </message>
    <message>
        <source>Unknown PPTX partial refresh error</source>
        <translation>未知的 PPTX 部分刷新错误</translation>
    </message>
    <message>
        <source>Invalid page range for document partial refresh</source>
        <translation>文档部分刷新的页面范围无效</translation>
    </message>
    <message>
        <source>PPTX partial refresh supports only PPTX content</source>
        <translation>PPTX 部分刷新仅支持 PPTX 内容</translation>
    </message>
    <message>
        <source>Invalid page range for PPTX partial refresh</source>
        <translation>PPTX 部分刷新的页面范围无效</translation>
    </message>
    <message>
        <source>PPTX has no renderable slides</source>
        <translation>PPTX 中没有可呈现的幻灯片</translation>
    </message>
    <message>
        <source>PPTX has no directly displayable slides</source>
        <translation>PPTX 中没有可直接显示的幻灯片</translation>
    </message>
    <message>
        <source>Blank slide</source>
        <translation>空白幻灯片</translation>
    </message>
    <message>
        <source>PPTX has no directly displayable content</source>
        <translation>PPTX 中没有可直接显示的内容</translation>
    </message>
    <message>
        <source>Failed to initialize PPTX text preview</source>
        <translation>无法初始化 PPTX 文本预览</translation>
    </message>
    <message>
        <source>The rest of the presentation is too long to show as a text document.</source>
        <translation>演示文稿的其余部分太长，无法以文本文档显示。</translation>
    </message>
</context>
<context>
    <name>OtlMarkdownUploader</name>
    <message>
        <source>The document service address &quot;%1&quot; is not usable: give a host name, reached over https (plain http only for a loopback address).</source>
        <translation>文档服务地址“%1”不可用：请提供通过 https 访问的主机名（仅回环地址可使用普通 http）。</translation>
    </message>
    <message>
        <source>No document service is configured. Set &quot;%1&quot; in the settings or the %2 environment variable.</source>
        <translation>未配置文档服务。请在设置中设置“%1”，或设置环境变量 %2。</translation>
    </message>
    <message>
        <source>Request failed: %1</source>
        <translation>请求失败：%1</translation>
    </message>
    <message>
        <source>the reply is too large</source>
        <translation>回复过大</translation>
    </message>
    <message>
        <source>the connection closed before the reply</source>
        <translation>连接在收到回复前已关闭</translation>
    </message>
    <message>
        <source>the service redirected the request (HTTP %1)</source>
        <translation>服务重定向了请求（HTTP %1）</translation>
    </message>
    <message>
        <source>Response is not valid JSON</source>
        <translation>响应不是有效的 JSON</translation>
    </message>
    <message>
        <source>MCP initialization failed</source>
        <translation>MCP 初始化失败</translation>
    </message>
    <message>
        <source>MCP tool call failed: %1</source>
        <translation>MCP 工具调用失败：%1</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>请求失败</translation>
    </message>
    <message>
        <source>Missing OTL token. Configure &quot;otl/token&quot; in the settings or the KDOC_TOKEN environment variable.</source>
        <translation>缺少 OTL 令牌。请在设置中配置“otl/token”，或设置环境变量 KDOC_TOKEN。</translation>
    </message>
    <message>
        <source>Markdown Document</source>
        <translation>Markdown 文档</translation>
    </message>
    <message>
        <source>Markdown content is empty.</source>
        <translation>Markdown 内容为空。</translation>
    </message>
    <message>
        <source>Unable to parse drive_id.</source>
        <translation>无法解析 drive_id。</translation>
    </message>
    <message>
        <source>Unable to create OTL document.</source>
        <translation>无法创建 OTL 文档。</translation>
    </message>
    <message>
        <source>Unable to write Markdown to OTL.</source>
        <translation>无法将 Markdown 写入 OTL。</translation>
    </message>
</context>
<context>
    <name>PdfPreviewWidget</name>
    <message>
        <source>This link was not opened: only web and e-mail links can be opened from a preview.</source>
        <translation>未打开此链接：在预览中只能打开网页链接和电子邮件链接。</translation>
    </message>
    <message>
        <source>（无标题）</source>
        <translation>（无标题）</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>书签</translation>
    </message>
    <message>
        <source>Close bookmarks</source>
        <translation>关闭书签</translation>
    </message>
    <message>
        <source>Copy Selected Text</source>
        <translation>复制所选文本</translation>
    </message>
    <message>
        <source>PDF 需要密码</source>
        <translation>PDF 需要密码</translation>
    </message>
    <message>
        <source>此 PDF 已加密，请输入打开密码：</source>
        <translation>此 PDF 已加密，请输入打开密码：</translation>
    </message>
    <message>
        <source>Rendering document...</source>
        <translation>正在呈现文档...</translation>
    </message>
    <message>
        <source>PDF has no renderable pages</source>
        <translation>PDF 中没有可呈现的页面</translation>
    </message>
</context>
<context>
    <name>PdfRenderer</name>
    <message>
        <source>Unknown PDFium rendering error</source>
        <translation type="vanished">未知的 PDFium 呈现错误</translation>
    </message>
    <message>
        <source>PDF file is empty.</source>
        <translation>PDF 文件为空。</translation>
    </message>
    <message>
        <source>PDF file is too large to preview.</source>
        <translation>PDF 文件太大，无法预览。</translation>
    </message>
    <message>
        <source>This PDF requires a password to open.</source>
        <translation>此 PDF 需要密码才能打开。</translation>
    </message>
    <message>
        <source>The PDF password is incorrect.</source>
        <translation>PDF 密码不正确。</translation>
    </message>
    <message>
        <source>PDFium cannot read this PDF. It may be corrupted or encrypted.</source>
        <translation type="vanished">PDFium 无法读取此 PDF。文件可能已损坏或已加密。</translation>
    </message>
    <message>
        <source>PDF has no pages</source>
        <translation>PDF 没有页面</translation>
    </message>
    <message>
        <source>The document changed during preview. Open it again.</source>
        <translation>预览期间文档已更改。请重新打开。</translation>
    </message>
    <message>
        <source>Unable to render PDF page %1</source>
        <translation>无法呈现 PDF 第 %1 页</translation>
    </message>
    <message>
        <source>PDF has no renderable pages</source>
        <translation>PDF 中没有可呈现的页面</translation>
    </message>
    <message>
        <source>Unknown PDFium rerender error</source>
        <translation type="vanished">未知的 PDFium 重新呈现错误</translation>
    </message>
    <message>
        <source>Unable to open PDF: %1</source>
        <translation>无法打开 PDF：%1</translation>
    </message>
    <message>
        <source>Invalid PDF rerender parameters</source>
        <translation>无效的 PDF 重新呈现参数</translation>
    </message>
    <message>
        <source>Unknown PDF rendering error</source>
        <translation>未知的 PDF 呈现错误</translation>
    </message>
    <message>
        <source>This PDF cannot be read. It may be corrupted or encrypted.</source>
        <translation>无法读取此 PDF。文件可能已损坏或已加密。</translation>
    </message>
    <message>
        <source>Unknown PDF rerender error</source>
        <translation>未知的 PDF 重新呈现错误</translation>
    </message>
</context>
<context>
    <name>PdfiumMarkdownConverter</name>
    <message>
        <source>Unable to export image on page %1.</source>
        <translation>无法导出第 %1 页上的图片。</translation>
    </message>
    <message>
        <source>Image on page %1 is empty or too large and was skipped.</source>
        <translation>第 %1 页上的图片为空或太大，已跳过。</translation>
    </message>
    <message>
        <source>Unable to write PDF image cache: %1</source>
        <translation>无法写入 PDF 图片缓存：%1</translation>
    </message>
    <message>
        <source>Page %1 image %2</source>
        <translation>第 %1 页图片 %2</translation>
    </message>
    <message>
        <source>The PDF image limit has been reached; remaining images were skipped.</source>
        <translation>已达到 PDF 图片上限；已跳过其余图片。</translation>
    </message>
    <message>
        <source>PDF file is empty.</source>
        <translation>PDF 文件为空。</translation>
    </message>
    <message>
        <source>PDFium cannot read this PDF. It may be corrupted or encrypted.</source>
        <translation type="vanished">PDFium 无法读取此 PDF。文件可能已损坏或已加密。</translation>
    </message>
    <message>
        <source>## Page %1

%2</source>
        <translation>## 第 %1 页

%2</translation>
    </message>
    <message>
        <source>PDFium did not extract text that can be converted to Markdown.</source>
        <translation type="vanished">PDFium 未提取到可转换为 Markdown 的文本。</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>PDF 文档</translation>
    </message>
    <message>
        <source>This PDF cannot be read. It may be corrupted or encrypted.</source>
        <translation>无法读取此 PDF。文件可能已损坏或已加密。</translation>
    </message>
    <message>
        <source>No text that can be converted to Markdown was extracted from this PDF.</source>
        <translation>未从此 PDF 中提取到可转换为 Markdown 的文本。</translation>
    </message>
</context>
<context>
    <name>PreviewAssociationPage</name>
    <message>
        <source>Windows rejected the change.</source>
        <translation>Windows 拒绝了此更改。</translation>
    </message>
    <message>
        <source>The association changed. Review the current previewer and try again.</source>
        <translation>关联已被更改。请检查当前预览程序，然后重试。</translation>
    </message>
    <message>
        <source>Windows did not select Glimra after applying the change.</source>
        <translation>应用更改后，Windows 未选择 Glimra。</translation>
    </message>
    <message>
        <source>The previous association could not be restored.</source>
        <translation>无法还原之前的关联。</translation>
    </message>
    <message>
        <source>Preview files (%1)</source>
        <translation>可预览的文件 (%1)</translation>
    </message>
    <message>
        <source>Choose a File to Preview in Explorer</source>
        <translation>选择要在文件资源管理器中预览的文件</translation>
    </message>
    <message>
        <source>Try an Example</source>
        <translation>试用示例</translation>
    </message>
    <message>
        <source>Choose a file that currently uses Glimra.</source>
        <translation>请选择当前使用 Glimra 的文件。</translation>
    </message>
    <message>
        <source>The file is selected in Explorer. Use Alt+P to open the preview pane and reselect the file if needed.</source>
        <translation>已在文件资源管理器中选中该文件。按 Alt+P 打开预览窗格，必要时重新选择该文件。</translation>
    </message>
    <message>
        <source>Could not select the file in Explorer (%1).</source>
        <translation>无法在文件资源管理器中选中该文件（%1）。</translation>
    </message>
    <message>
        <source>Review Selection (%1)</source>
        <translation>检查所选项 (%1)</translation>
    </message>
    <message>
        <source>Switch Formats to Glimra</source>
        <translation>将格式切换到 Glimra</translation>
    </message>
    <message>
        <source>Enable Unassociated Formats</source>
        <translation>启用未关联的格式</translation>
    </message>
    <message>
        <source>Select current previewers or individual extensions to switch.</source>
        <translation>选择要切换的当前预览程序或单个扩展名。</translation>
    </message>
    <message>
        <source>Select file types or individual extensions to enable.</source>
        <translation>选择要启用的文件类型或单个扩展名。</translation>
    </message>
    <message>
        <source>File Type or Extension</source>
        <translation>文件类型或扩展名</translation>
    </message>
    <message>
        <source>Current Previewer</source>
        <translation>当前预览程序</translation>
    </message>
    <message>
        <source>Review Selection</source>
        <translation>检查所选项</translation>
    </message>
    <message>
        <source>Restored %1</source>
        <translation>已还原 %1 个</translation>
    </message>
    <message>
        <source>Verified %1</source>
        <translation>已验证 %1 个</translation>
    </message>
    <message>
        <source>Could not update %1</source>
        <translation>%1 个无法更新</translation>
    </message>
    <message>
        <source>Unable to finish the change (%1)</source>
        <translation>无法完成更改（%1）</translation>
    </message>
    <message>
        <source>No preview associations changed.</source>
        <translation>没有更改任何预览关联。</translation>
    </message>
    <message>
        <source>%1 · %2 (%3)</source>
        <translation>%1 · %2（%3）</translation>
    </message>
    <message>
        <source>Preview Association Details</source>
        <translation>预览关联详细信息</translation>
    </message>
    <message>
        <source>DLL: %1
Host: %2
AppID: %3
Registered: %4
Listed: %5</source>
        <translation>DLL：%1
主机：%2
AppID：%3
已注册：%4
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
        <translation>删除 Glimra 关联</translation>
    </message>
    <message>
        <source>Restore previous previewers for formats currently associated with Glimra?</source>
        <translation>要为当前关联到 Glimra 的格式还原之前的预览程序吗？</translation>
    </message>
    <message>
        <source>Remove Custom Format</source>
        <translation>删除自定义格式</translation>
    </message>
    <message>
        <source>Stop Using Glimra</source>
        <translation>停止使用 Glimra</translation>
    </message>
    <message>
        <source>Restore the previous preview association for %1?</source>
        <translation>要还原 %1 之前的预览关联吗？</translation>
    </message>
    <message>
        <source>Remove the custom extension %1?</source>
        <translation>要删除自定义扩展名 %1 吗？</translation>
    </message>
    <message>
        <source>The custom format could not be removed.</source>
        <translation>无法删除自定义格式。</translation>
    </message>
    <message>
        <source>There are no matching preview associations to change.</source>
        <translation>没有可更改的匹配预览关联。</translation>
    </message>
    <message>
        <source>Set All to Glimra</source>
        <translation>全部设为 Glimra</translation>
    </message>
    <message>
        <source>Confirm Preview Changes</source>
        <translation>确认预览更改</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <translation>启用 %1 个</translation>
    </message>
    <message>
        <source>Switch %1</source>
        <translation>切换 %1 个</translation>
    </message>
    <message>
        <source>Repair %1</source>
        <translation>修复 %1 个</translation>
    </message>
    <message>
        <source>These changes apply to the Explorer preview pane.</source>
        <translation>这些更改适用于文件资源管理器的预览窗格。</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>扩展名</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Confirm All Changes</source>
        <translation>确认所有更改</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>应用更改</translation>
    </message>
    <message>
        <source>Add Custom Format</source>
        <translation>添加自定义格式</translation>
    </message>
    <message>
        <source>Choose a previewer that understands the file contents. For example, use Text and Code for plain-text .trace files.</source>
        <translation>请选择能识别文件内容的预览程序。例如，对纯文本 .trace 文件使用“文本和代码”。</translation>
    </message>
    <message>
        <source>.trace, .rpt</source>
        <translation>.trace, .rpt</translation>
    </message>
    <message>
        <source>File Extensions</source>
        <translation>文件扩展名</translation>
    </message>
    <message>
        <source>Preview Type</source>
        <translation>预览类型</translation>
    </message>
    <message>
        <source>Separate multiple extensions with spaces or commas. Save the format before enabling its preview.</source>
        <translation>用空格或逗号分隔多个扩展名。启用预览前请先保存格式。</translation>
    </message>
    <message>
        <source>Save Format</source>
        <translation>保存格式</translation>
    </message>
    <message>
        <source>Custom Formats</source>
        <translation>自定义格式</translation>
    </message>
    <message>
        <source>Custom formats saved. Review their current previewers in the list.</source>
        <translation>已保存自定义格式。请在列表中检查其当前预览程序。</translation>
    </message>
    <message>
        <source>Enter at least one file extension.</source>
        <translation>请至少输入一个文件扩展名。</translation>
    </message>
    <message>
        <source>Invalid file extension: %1</source>
        <translation>无效的文件扩展名：%1</translation>
    </message>
    <message>
        <source>%1 is already in the format list.</source>
        <translation>%1 已在格式列表中。</translation>
    </message>
    <message>
        <source>The custom formats could not be saved.</source>
        <translation>无法保存自定义格式。</translation>
    </message>
    <message>
        <source>Word Documents</source>
        <translation>Word 文档</translation>
    </message>
    <message>
        <source>Excel and Tables</source>
        <translation>Excel 和表格</translation>
    </message>
    <message>
        <source>PowerPoint Presentations</source>
        <translation>PowerPoint 演示文稿</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>E-books</source>
        <translation>电子书</translation>
    </message>
    <message>
        <source>Code and Scripts</source>
        <translation>代码和脚本</translation>
    </message>
    <message>
        <source>Configuration and Data</source>
        <translation>配置和数据</translation>
    </message>
    <message>
        <source>Text and Logs</source>
        <translation>文本和日志</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>试用</translation>
    </message>
    <message>
        <source>Switch to Glimra</source>
        <translation>切换到 Glimra</translation>
    </message>
    <message>
        <source>Enable Preview</source>
        <translation>启用预览</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>修复</translation>
    </message>
    <message>
        <source>The last preview association change can be undone.</source>
        <translation>可以撤销上一次预览关联更改。</translation>
    </message>
    <message>
        <source>Explorer Preview</source>
        <translation>文件资源管理器预览</translation>
    </message>
    <message>
        <source>Manage the previewers used by the Windows preview pane.</source>
        <translation>管理 Windows 预览窗格使用的预览程序。</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>刷新状态</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Preview files by selecting them in Explorer. Review the current previewers or try an example.</source>
        <translation>在文件资源管理器中选中文件即可预览。可以检查当前预览程序，或试用示例。</translation>
    </message>
    <message>
        <source>View Preview Status</source>
        <translation>查看预览状态</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>Glimra Ready</source>
        <translation>Glimra 就绪</translation>
    </message>
    <message>
        <source>Other Previewers</source>
        <translation>其他预览程序</translation>
    </message>
    <message>
        <source>Unassociated</source>
        <translation>未关联</translation>
    </message>
    <message>
        <source>Needs Repair</source>
        <translation>需要修复</translation>
    </message>
    <message>
        <source>Open a selected example in Explorer. Press Alt+P to show the preview pane.</source>
        <translation>在文件资源管理器中打开所选示例。按 Alt+P 显示预览窗格。</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>Retry Failed</source>
        <translation>重试失败项</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>撤销上次更改</translation>
    </message>
    <message>
        <source>Manage Formats</source>
        <translation>管理格式</translation>
    </message>
    <message>
        <source>Preview formats by file type</source>
        <translation>按文件类型分组的预览格式</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>文件类型</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>扩展名</translation>
    </message>
    <message>
        <source>Current Previewer / Status</source>
        <translation>当前预览程序/状态</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Other Previewer</source>
        <translation>其他预览程序</translation>
    </message>
    <message>
        <source>No Previewer</source>
        <translation>无预览程序</translation>
    </message>
    <message>
        <source>Glimra · Needs Repair</source>
        <translation>Glimra · 需要修复</translation>
    </message>
    <message>
        <source>Status Unavailable</source>
        <translation>状态不可用</translation>
    </message>
    <message>
        <source>Text and Code</source>
        <translation>文本和代码</translation>
    </message>
    <message>
        <source>CSV / TSV Tables</source>
        <translation>CSV / TSV 表格</translation>
    </message>
    <message>
        <source>Office Documents</source>
        <translation>Office 文档</translation>
    </message>
    <message>
        <source>Legacy Word and PowerPoint</source>
        <translation>旧版 Word 和 PowerPoint</translation>
    </message>
    <message>
        <source>Legacy Excel</source>
        <translation>旧版 Excel</translation>
    </message>
    <message>
        <source>Glimra %1</source>
        <translation>Glimra %1</translation>
    </message>
    <message>
        <source>Other Previewers %1</source>
        <translation>其他预览程序 %1</translation>
    </message>
    <message>
        <source>Unassociated %1</source>
        <translation>未关联 %1</translation>
    </message>
    <message>
        <source>Needs Repair %1</source>
        <translation>需要修复 %1</translation>
    </message>
    <message>
        <source>Unavailable %1</source>
        <translation>不可用 %1</translation>
    </message>
    <message>
        <source>%1 and more (%2)</source>
        <translation>%1 等（共 %2 个）</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Cannot read the registry file %1. Repair it, or move it aside to start with an empty one, then try again.</source>
        <translation>无法读取注册表文件 %1。请修复它，或将其移到别处以从空文件开始，然后重试。</translation>
    </message>
    <message>
        <source>Cannot read the association journal %1. Repair it, or move it aside (the previous previewers it recorded are then forgotten), then try again.</source>
        <translation>无法读取关联日志 %1。请修复它，或将其移到别处（其中记录的先前预览程序将被遗忘），然后重试。</translation>
    </message>
</context>
<context>
    <name>PreviewWidget</name>
    <message>
        <source>Create OTL Document</source>
        <translation>创建 OTL 文档</translation>
    </message>
    <message>
        <source>Uploading OTL...</source>
        <translation>正在上传 OTL...</translation>
    </message>
    <message>
        <source>Uploading OTL document...</source>
        <translation>正在上传 OTL 文档...</translation>
    </message>
    <message>
        <source>OTL document created. The link has been copied to the clipboard.</source>
        <translation>已创建 OTL 文档。链接已复制到剪贴板。</translation>
    </message>
    <message>
        <source>OTL document created.</source>
        <translation>已创建 OTL 文档。</translation>
    </message>
    <message>
        <source>OTL upload failed.</source>
        <translation>OTL 上传失败。</translation>
    </message>
    <message>
        <source>OTL upload failed: %1</source>
        <translation>OTL 上传失败：%1</translation>
    </message>
    <message>
        <source>Fit Width (click for Actual Size)</source>
        <translation>适合宽度（单击以显示实际大小）</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>适合宽度</translation>
    </message>
    <message>
        <source>Unsupported file: %1</source>
        <translation>不支持的文件：%1</translation>
    </message>
    <message>
        <source>PDF Markdown rendering is unavailable because PDFium is not enabled in this build.</source>
        <translation type="vanished">此版本未启用 PDFium，无法将 PDF 呈现为 Markdown。</translation>
    </message>
    <message>
        <source>PDF to Markdown conversion failed.</source>
        <translation>PDF 转换为 Markdown 失败。</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>预览失败</translation>
    </message>
    <message>
        <source>This link was not opened: only web and e-mail links can be opened from a preview.</source>
        <translation>未打开此链接：在预览中只能打开网页链接和电子邮件链接。</translation>
    </message>
    <message>
        <source>Copy Markdown</source>
        <translation>复制 Markdown</translation>
    </message>
    <message>
        <source>Settings application was not found.</source>
        <translation>未找到设置程序。</translation>
    </message>
    <message>
        <source>Settings application could not be opened.</source>
        <translation>无法打开设置程序。</translation>
    </message>
    <message>
        <source>Standalone preview window could not be opened.</source>
        <translation>无法打开独立预览窗口。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>复制链接</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>A lightweight preview pane for Windows Explorer.
Preview files quickly without opening extra applications.

Store builds do not silently take over existing preview associations. Use Settings to set or remove user bindings for formats you want Glimra to handle.</source>
        <translation>适用于 Windows 文件资源管理器的轻量级预览窗格。
无需打开其他应用程序即可快速预览文件。

应用商店版本不会静默接管现有的预览关联。请使用“设置”为希望由 Glimra 处理的格式设置或删除用户绑定。</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>书签</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Toggle Rendered/Source</source>
        <translation>切换呈现视图/源文本</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Open in Standalone Window</source>
        <translation>在独立窗口中打开</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>About Glimra</source>
        <translation>关于 Glimra</translation>
    </message>
    <message>
        <source>Previous Match</source>
        <translation>上一个匹配项</translation>
    </message>
    <message>
        <source>Next Match</source>
        <translation>下一个匹配项</translation>
    </message>
    <message>
        <source>Close Find</source>
        <translation>关闭查找</translation>
    </message>
    <message>
        <source>PDF Markdown rendering is unavailable because PDF support is not enabled in this build.</source>
        <translation type="vanished">此版本未启用 PDF 支持，无法将 PDF 呈现为 Markdown。</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>找不到文件：%1</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>QuickLookEntry</name>
    <message>
        <source>another agent is running; --file %1 was not shown by this start.</source>
        <translation>另一个代理正在运行；本次启动未显示 --file %1。</translation>
    </message>
    <message>
        <source>another agent is running; --screenshot %1 was not written.</source>
        <translation>另一个代理正在运行；未写入 --screenshot %1。</translation>
    </message>
    <message>
        <source>the agent&apos;s lock in the runtime folder cannot be taken.</source>
        <translation>无法获取运行时文件夹中的代理锁。</translation>
    </message>
    <message>
        <source>Quick Preview does not start.</source>
        <translation>快速预览未启动。</translation>
    </message>
</context>
<context>
    <name>RtfImporter</name>
    <message>
        <source>Groups nested deeper than %1 levels were read as part of the group at level %1.</source>
        <translation>嵌套超过 %1 层的组已作为第 %1 层组的一部分读取。</translation>
    </message>
</context>
<context>
    <name>RuntimeFolder</name>
    <message>
        <source>The runtime folder %1 cannot be used.</source>
        <translation>无法使用运行时文件夹 %1。</translation>
    </message>
    <message>
        <source>The runtime folder %1 does not exist.</source>
        <translation>运行时文件夹 %1 不存在。</translation>
    </message>
    <message>
        <source>The runtime folder %1 cannot be read: %2.</source>
        <translation>无法读取运行时文件夹 %1：%2。</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not a folder.</source>
        <translation>运行时文件夹 %1 不是文件夹。</translation>
    </message>
    <message>
        <source>The runtime folder %1 does not belong to this user.</source>
        <translation>运行时文件夹 %1 不属于此用户。</translation>
    </message>
    <message>
        <source>The runtime folder %1 is open to other users (mode %2).</source>
        <translation>运行时文件夹 %1 对其他用户开放（模式 %2）。</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Preview Associations</source>
        <translation>预览关联</translation>
    </message>
    <message>
        <source>Application Settings</source>
        <translation>应用程序设置</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>显示设置</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>字号</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>打开日志文件夹</translation>
    </message>
    <message>
        <source>Restart Preview Host</source>
        <translation>重新启动预览主机</translation>
    </message>
    <message>
        <source>Open Standalone Preview</source>
        <translation>打开独立预览</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>File previewer opened</source>
        <translation>已打开文件预览程序</translation>
    </message>
    <message>
        <source>Terminated prevhost=%1, GlimraHost=%2, dllhost=%3</source>
        <translation>已终止：prevhost=%1, GlimraHost=%2, dllhost=%3</translation>
    </message>
    <message>
        <source>Language setting saved. Restarting settings...</source>
        <translation>语言设置已保存。正在重新启动设置...</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>正在检查...</translation>
    </message>
    <message>
        <source>View Update</source>
        <translation>查看更新</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>有可用更新</translation>
    </message>
    <message>
        <source>Download Glimra %1</source>
        <translation>下载 Glimra %1</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>正在下载...</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <translation>正在下载 %1%</translation>
    </message>
    <message>
        <source>Retry Download</source>
        <translation>重试下载</translation>
    </message>
    <message>
        <source>The update download failed. Click to retry.</source>
        <translation>更新下载失败。单击以重试。</translation>
    </message>
    <message>
        <source>Restart to Update</source>
        <translation>重启以更新</translation>
    </message>
    <message>
        <source>The update is ready. Closing Settings will install it without reopening Settings.</source>
        <translation>更新已就绪。关闭“设置”后将安装更新，且不会重新打开“设置”。</translation>
    </message>
    <message>
        <source>Run Installer</source>
        <translation>运行安装程序</translation>
    </message>
    <message>
        <source>You are already on the latest version.
Current version: %1</source>
        <translation>你使用的已是最新版本。
当前版本：%1</translation>
    </message>
    <message>
        <source>New version found: %1 -&gt; %2</source>
        <translation>发现新版本：%1 -&gt; %2</translation>
    </message>
    <message>
        <source>Update Check Failed</source>
        <translation>检查更新失败</translation>
    </message>
    <message>
        <source>Installer downloaded: %1</source>
        <translation>安装程序已下载：%1</translation>
    </message>
    <message>
        <source>Downloading installer: %1</source>
        <translation>正在下载安装程序：%1</translation>
    </message>
    <message>
        <source>No release notes provided</source>
        <translation>未提供发行说明</translation>
    </message>
    <message>
        <source>New version %1 is available.

Current version: %2

Release notes:
%3

Download the installer?</source>
        <translation>新版本 %1 可用。

当前版本：%2

发行说明：
%3

要下载安装程序吗？</translation>
    </message>
    <message>
        <source>New Version Found</source>
        <translation>发现新版本</translation>
    </message>
    <message>
        <source>Update Download Failed</source>
        <translation>更新下载失败</translation>
    </message>
    <message>
        <source>The installer cannot be verified: the update information did not come over HTTPS with a SHA-256 digest. Download it again from a verified source.</source>
        <translation>无法验证安装程序：更新信息未通过 HTTPS 连同 SHA-256 摘要提供。请从经过验证的来源重新下载。</translation>
    </message>
    <message>
        <source>The downloaded installer has changed. Download it again before installing.</source>
        <translation>下载的安装程序已被更改。请在安装前重新下载。</translation>
    </message>
    <message>
        <source>Failed to Start Installer</source>
        <translation>无法启动安装程序</translation>
    </message>
    <message>
        <source>Unable to start installer:
%1</source>
        <translation>无法启动安装程序：
%1</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>正在下载更新</translation>
    </message>
    <message>
        <source>The update is still downloading. Stop the download and close Settings?</source>
        <translation>更新仍在下载。要停止下载并关闭“设置”吗？</translation>
    </message>
</context>
<context>
    <name>SharedFileReader</name>
    <message>
        <source>not a regular file</source>
        <translation>不是常规文件</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>File is too large to preview: %1</source>
        <translation>文件太大，无法预览：%1</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>Internal error: missing output buffer</source>
        <translation>内部错误：缺少输出缓冲区</translation>
    </message>
    <message>
        <source>Internal error: missing output text</source>
        <translation>内部错误：缺少输出文本</translation>
    </message>
    <message>
        <source>System error %1</source>
        <translation>系统错误 %1</translation>
    </message>
</context>
<context>
    <name>SpreadsheetPreviewWidget</name>
    <message>
        <source>Copy Selection</source>
        <translation>复制所选内容</translation>
    </message>
    <message>
        <source>The XLSX reader is not available in this build</source>
        <translation type="vanished">此版本不提供 XLSX 读取器</translation>
    </message>
    <message>
        <source>Unable to start reading the workbook: %1</source>
        <translation>无法开始读取工作簿：%1</translation>
    </message>
    <message>
        <source>Unable to read the workbook: %1</source>
        <translation>无法读取工作簿：%1</translation>
    </message>
    <message>
        <source>XLSX has no previewable worksheets</source>
        <translation>XLSX 中没有可预览的工作表</translation>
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
        <translation>未配置更新 URL。请设置 GLIMRA_UPDATE_URL，或将 update-url.txt 放在可执行文件旁边。</translation>
    </message>
    <message>
        <source>Invalid update URL: %1</source>
        <translation>无效的更新 URL：%1</translation>
    </message>
    <message>
        <source>Update check failed: %1</source>
        <translation>检查更新失败：%1</translation>
    </message>
    <message>
        <source>The update information is larger than 1 MiB.</source>
        <translation>更新信息超过 1 MiB。</translation>
    </message>
    <message>
        <source>No installer download URL is available.</source>
        <translation>没有可用的安装程序下载 URL。</translation>
    </message>
    <message>
        <source>Unable to create download file: %1</source>
        <translation>无法创建下载文件：%1</translation>
    </message>
    <message>
        <source>The installer size does not match the update manifest.</source>
        <translation>安装程序大小与更新清单不符。</translation>
    </message>
    <message>
        <source>The installer download is empty.</source>
        <translation>下载的安装程序为空。</translation>
    </message>
    <message>
        <source>The installer SHA-256 digest does not match.</source>
        <translation>安装程序的 SHA-256 摘要不匹配。</translation>
    </message>
    <message>
        <source>Failed to download installer: %1</source>
        <translation>下载安装程序失败：%1</translation>
    </message>
    <message>
        <source>Update information is not valid JSON: %1</source>
        <translation>更新信息不是有效的 JSON：%1</translation>
    </message>
    <message>
        <source>The update manifest has no Linux package for %1.</source>
        <translation>更新清单中没有适用于 %1 的 Linux 软件包。</translation>
    </message>
    <message>
        <source>Update information is missing the version field</source>
        <translation>更新信息缺少版本字段</translation>
    </message>
    <message>
        <source>The update manifest contains an invalid package version.</source>
        <translation>更新清单包含无效的软件包版本。</translation>
    </message>
    <message>
        <source>The update manifest contains an invalid installer size.</source>
        <translation>更新清单包含无效的安装程序大小。</translation>
    </message>
    <message>
        <source>Update information contains an invalid SHA-256 digest.</source>
        <translation>更新信息包含无效的 SHA-256 摘要。</translation>
    </message>
    <message>
        <source>The update manifest contains no usable installer URL.</source>
        <translation>更新清单中没有可用的安装程序 URL。</translation>
    </message>
    <message>
        <source>New version %1 was found, but update information is missing download_url</source>
        <translation>发现新版本 %1，但更新信息缺少 download_url</translation>
    </message>
</context>
<context>
    <name>WindowControls</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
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
        <translation>还原</translation>
    </message>
</context>
<context>
    <name>XlsxRenderer</name>
    <message>
        <source>Direct spreadsheet view currently supports only XLSX content</source>
        <translation>直接表格视图目前仅支持 XLSX 内容</translation>
    </message>
    <message>
        <source>This file has a .%1 extension, but its content is a legacy Excel binary workbook. Native preview currently supports standard OOXML packages only; macros are never executed.</source>
        <translation>此文件的扩展名为 .%1，但其内容是旧版 Excel 二进制工作簿。原生预览目前仅支持标准 OOXML 包；从不执行宏。</translation>
    </message>
    <message>
        <source>Unable to open XLSX archive</source>
        <translation>无法打开 XLSX 压缩包</translation>
    </message>
    <message>
        <source>XLSX has no worksheets</source>
        <translation>XLSX 中没有工作表</translation>
    </message>
    <message>
        <source>XML data is empty</source>
        <translation>XML 数据为空</translation>
    </message>
    <message>
        <source>XML parse failed: %1</source>
        <translation>XML 解析失败：%1</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>compression method %1</source>
        <translation>压缩方法 %1</translation>
    </message>
    <message>
        <source>entry declares %1 bytes, more than the %2 bytes allowed</source>
        <translation>条目声明的大小为 %1 字节，超过允许的 %2 字节</translation>
    </message>
    <message>
        <source>the file changed after it was opened</source>
        <translation>文件在打开后已更改</translation>
    </message>
    <message>
        <source>not enough memory to inflate the entry</source>
        <translation>内存不足，无法解压条目</translation>
    </message>
    <message>
        <source>the entry ends before its declared size</source>
        <translation>条目在达到声明的大小之前结束</translation>
    </message>
    <message>
        <source>the entry holds more data than it declares</source>
        <translation>条目包含的数据多于声明的大小</translation>
    </message>
    <message>
        <source>CRC-32 mismatch</source>
        <translation>CRC-32 不匹配</translation>
    </message>
</context>
<context>
    <name>quicklook::QuickLookAgent</name>
    <message>
        <source>Hide Quick Preview</source>
        <translation>隐藏快速预览</translation>
    </message>
    <message>
        <source>Show Quick Preview</source>
        <translation>显示快速预览</translation>
    </message>
    <message>
        <source>Glimra Quick Preview - %1</source>
        <translation>Glimra 快速预览 - %1</translation>
    </message>
    <message>
        <source>Glimra Quick Preview is running</source>
        <translation>Glimra 快速预览正在运行</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>Exit Quick Preview</source>
        <translation>退出快速预览</translation>
    </message>
</context>
<context>
    <name>quicklook::QuickLookWindow</name>
    <message>
        <source>Quick Preview</source>
        <translation>快速预览</translation>
    </message>
    <message>
        <source>Close Preview (Esc)</source>
        <translation>关闭预览 (Esc)</translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation>关闭预览</translation>
    </message>
    <message>
        <source>Quick Preview - %1</source>
        <translation>快速预览 - %1</translation>
    </message>
    <message>
        <source>Loading %1...</source>
        <translation>正在加载 %1...</translation>
    </message>
</context>
</TS>
