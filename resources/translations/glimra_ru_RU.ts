<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CodePreviewWidget</name>
    <message>
        <source>showing the first %1 MiB of %2 MiB</source>
        <translation>показаны первые %1 MiB из %2 MiB</translation>
    </message>
</context>
<context>
    <name>ConvertError</name>
    <message>
        <source>Part of this document was left out because it goes past a limit of the preview.</source>
        <translation>Часть этого документа пропущена, так как она превышает ограничение предварительного просмотра.</translation>
    </message>
    <message>
        <source>unsupported input: %1</source>
        <translation>неподдерживаемые входные данные: %1</translation>
    </message>
    <message>
        <source>malformed document (%1): %2</source>
        <translation>некорректный документ (%1): %2</translation>
    </message>
    <message>
        <source>malformed document: %1</source>
        <translation>некорректный документ: %1</translation>
    </message>
    <message>
        <source>document is encrypted</source>
        <translation>документ зашифрован</translation>
    </message>
    <message>
        <source>resource limit exceeded (%1): %2</source>
        <translation>превышен предел ресурсов (%1): %2</translation>
    </message>
    <message>
        <source>missing required part: %1</source>
        <translation>отсутствует обязательная часть: %1</translation>
    </message>
    <message>
        <source>io error: %1</source>
        <translation>ошибка ввода-вывода: %1</translation>
    </message>
</context>
<context>
    <name>CsvRenderer</name>
    <message>
        <source>Delimited table preview currently supports only CSV/TSV</source>
        <translation>Просмотр таблиц с разделителями пока поддерживает только CSV/TSV</translation>
    </message>
    <message>
        <source>Delimited file has no previewable rows</source>
        <translation>В файле с разделителями нет строк для просмотра</translation>
    </message>
</context>
<context>
    <name>CustomMessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>DebugShell</name>
    <message>
        <source>Glimra Debug Shell - %1</source>
        <translation>Отладочная оболочка Glimra - %1</translation>
    </message>
    <message>
        <source>Open preview file</source>
        <translation>Открыть файл для просмотра</translation>
    </message>
    <message>
        <source>Supported preview files</source>
        <translation>Поддерживаемые файлы для просмотра</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Все файлы</translation>
    </message>
</context>
<context>
    <name>DocxBuilder</name>
    <message>
        <source>Text boxes nest deeper than %1 levels; deeper content was kept as text.</source>
        <translation>Вложенность текстовых полей превышает %1 уровней; более глубокое содержимое сохранено как текст.</translation>
    </message>
    <message>
        <source>Cannot read the main document part</source>
        <translation>Не удается прочитать основную часть документа</translation>
    </message>
    <message>
        <source>The document has no body</source>
        <translation>В документе нет основного текста</translation>
    </message>
    <message>
        <source>脚注</source>
        <translation>Сноски</translation>
    </message>
    <message>
        <source>尾注</source>
        <translation>Концевые сноски</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>Файл не является допустимым пакетом OpenXML ZIP</translation>
    </message>
    <message>
        <source>The file changed while it was being read</source>
        <translation>Файл изменился во время чтения</translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation>Файл пуст</translation>
    </message>
    <message>
        <source>Table nesting exceeds %1 levels; deeper content was flattened to text.</source>
        <translation>Вложенность таблиц превышает %1 уровней; более глубокое содержимое преобразовано в текст.</translation>
    </message>
</context>
<context>
    <name>EpubImporter</name>
    <message>
        <source>The chapter %1 is not well-formed XHTML; it was read as HTML.</source>
        <translation>Глава %1 не является правильно сформированным XHTML; она прочитана как HTML.</translation>
    </message>
    <message>
        <source>The chapter %1 is not well-formed XHTML and too large to read as HTML; it was left out.</source>
        <translation>Глава %1 не является корректным XHTML и слишком велика для чтения как HTML; она пропущена.</translation>
    </message>
</context>
<context>
    <name>FileBrowserWindow</name>
    <message>
        <source>Folder path</source>
        <translation>Путь к папке</translation>
    </message>
    <message>
        <source>Edit the folder path and press Enter to open it.</source>
        <translation>Измените путь к папке и нажмите клавишу ВВОД, чтобы открыть ее.</translation>
    </message>
    <message>
        <source>Edit path</source>
        <translation>Изменить путь</translation>
    </message>
    <message>
        <source>Enter a folder path.</source>
        <translation>Введите путь к папке.</translation>
    </message>
    <message>
        <source>Folder does not exist. Check the path, then press Enter.</source>
        <translation>Папка не существует. Проверьте путь и нажмите клавишу ВВОД.</translation>
    </message>
    <message>
        <source>Switch to Dark Mode</source>
        <translation>Включить темный режим</translation>
    </message>
    <message>
        <source>Switch to Light Mode</source>
        <translation>Включить светлый режим</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Loading folder...</source>
        <translation>Загрузка папки...</translation>
    </message>
    <message>
        <source>Open in System File Manager</source>
        <translation>Открыть в файловом менеджере системы</translation>
    </message>
    <message>
        <source>Open with System App</source>
        <translation>Открыть в системном приложении</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Открыть расположение файла</translation>
    </message>
</context>
<context>
    <name>ImagePreviewWidget</name>
    <message>
        <source>Unable to open image: %1</source>
        <translation>Не удается открыть изображение: %1</translation>
    </message>
    <message>
        <source>Image is too large to preview: %1 x %2 pixels</source>
        <translation>Изображение слишком велико для просмотра: %1 x %2 пикселей</translation>
    </message>
    <message>
        <source>Unable to decode image %1: %2</source>
        <translation>Не удается декодировать изображение %1: %2</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Копировать изображение</translation>
    </message>
    <message>
        <source>Save Image As...</source>
        <translation>Сохранить изображение как...</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation>Сохранить изображение как</translation>
    </message>
    <message>
        <source>PNG images (*.png);;JPEG images (*.jpg *.jpeg);;BMP images (*.bmp);;WebP images (*.webp);;All files (*)</source>
        <translation>Изображения PNG (*.png);;Изображения JPEG (*.jpg *.jpeg);;Изображения BMP (*.bmp);;Изображения WebP (*.webp);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Ошибка сохранения</translation>
    </message>
    <message>
        <source>Unable to save image to: %1</source>
        <translation>Не удается сохранить изображение в файл: %1</translation>
    </message>
</context>
<context>
    <name>LegacyOfficeParser</name>
    <message>
        <source>The file is not an OLE Compound File document.</source>
        <translation>Файл не является составным файлом OLE.</translation>
    </message>
    <message>
        <source>The OLE Compound File header is truncated.</source>
        <translation>Заголовок составного файла OLE обрезан.</translation>
    </message>
    <message>
        <source>Unsupported OLE Compound File geometry.</source>
        <translation>Неподдерживаемая геометрия составного файла OLE.</translation>
    </message>
    <message>
        <source>The OLE FAT table is missing.</source>
        <translation>Отсутствует таблица FAT файла OLE.</translation>
    </message>
    <message>
        <source>The OLE directory stream could not be read.</source>
        <translation>Не удалось прочитать поток каталога OLE.</translation>
    </message>
    <message>
        <source>Sheet%1</source>
        <translation>Лист%1</translation>
    </message>
    <message>
        <source>No BIFF records were found in the legacy Excel workbook.</source>
        <translation>В книге Excel 97-2003 не найдено записей BIFF.</translation>
    </message>
    <message>
        <source>The workbook sheet directory was missing; records were exposed as a single worksheet.</source>
        <translation>Каталог листов книги отсутствовал; записи показаны как один лист.</translation>
    </message>
    <message>
        <source>No readable cells were found in the legacy Excel workbook.</source>
        <translation>В книге Excel 97-2003 не найдено читаемых ячеек.</translation>
    </message>
    <message>
        <source>Version 1 reads BIFF worksheet values and merged ranges; charts, macros and exact Excel formatting are not rendered yet.</source>
        <translation>Версия 1 считывает значения листов BIFF и объединенные диапазоны; диаграммы, макросы и точное форматирование Excel пока не отображаются.</translation>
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
        <translation>Office 97-2003</translation>
    </message>
    <message>
        <source>The legacy Office parser output is null.</source>
        <translation>Анализатор Office 97-2003 не вернул результат.</translation>
    </message>
    <message>
        <source>The legacy Office file is empty.</source>
        <translation>Файл Office 97-2003 пуст.</translation>
    </message>
    <message>
        <source>The OLE file does not contain a supported WordDocument, Workbook or PowerPoint Document stream.</source>
        <translation>Файл OLE не содержит поддерживаемого потока WordDocument, Workbook или PowerPoint Document.</translation>
    </message>
    <message>
        <source>The PowerPoint Document stream is missing or truncated.</source>
        <translation>Поток PowerPoint Document отсутствует или обрезан.</translation>
    </message>
    <message>
        <source>Some slide pictures were left out: a slide shows at most %1 pictures and a presentation at most %2.</source>
        <translation>Некоторые изображения слайдов пропущены: на слайде показывается не более %1 изображений, в презентации — не более %2.</translation>
    </message>
    <message>
        <source>PowerPoint text records were incomplete; readable text recovery was used.</source>
        <translation>Текстовые записи PowerPoint неполны; использовано восстановление читаемого текста.</translation>
    </message>
    <message>
        <source>No readable PowerPoint slide text was found.</source>
        <translation>Читаемый текст слайдов PowerPoint не найден.</translation>
    </message>
    <message>
        <source>No supported embedded PowerPoint image fills were found; the preview uses selectable slide text.</source>
        <translation>Поддерживаемые встроенные заливки рисунком PowerPoint не найдены; в просмотре используется выделяемый текст слайдов.</translation>
    </message>
    <message>
        <source>Embedded WMF/EMF pictures are skipped in this Word preview.</source>
        <translation>Встроенные изображения WMF/EMF при просмотре Word пропускаются.</translation>
    </message>
    <message>
        <source>Some pictures of this Word document were left out because it holds too many of them.</source>
        <translation>Некоторые изображения этого документа Word пропущены, так как их слишком много.</translation>
    </message>
    <message>
        <source>The Word piece table could not be decoded completely; readable text recovery was used.</source>
        <translation>Таблицу фрагментов Word не удалось полностью декодировать; использовано восстановление читаемого текста.</translation>
    </message>
    <message>
        <source>Unexpected Word FIB signature; attempting recovery.</source>
        <translation>Неожиданная сигнатура FIB в документе Word; попытка восстановления.</translation>
    </message>
    <message>
        <source>No readable Word document content was found.</source>
        <translation>Читаемое содержимое документа Word не найдено.</translation>
    </message>
    <message>
        <source>Text box content was recovered without original shape position or text direction.</source>
        <translation>Содержимое текстовых полей восстановлено без исходного положения фигур и направления текста.</translation>
    </message>
    <message>
        <source>The Word stylesheet was truncated; remaining styles were skipped.</source>
        <translation>Таблица стилей Word обрезана; остальные стили пропущены.</translation>
    </message>
    <message>
        <source>A cyclic Word style inheritance chain was cut; remaining styles were applied from the acyclic prefix.</source>
        <translation>Циклическая цепочка наследования стилей Word разорвана; стили применены из ее ациклической начальной части.</translation>
    </message>
    <message>
        <source>%1 files are not supported; only %2 and newer files can be previewed.</source>
        <translation>Файлы %1 не поддерживаются; предварительный просмотр доступен только для файлов %2 и более новых.</translation>
    </message>
    <message>
        <source>This Word 6.0/95 document is shown as plain text, without its formatting.</source>
        <translation>Этот документ Word 6.0/95 показан как обычный текст, без форматирования.</translation>
    </message>
</context>
<context>
    <name>LegacyPowerPointRenderer</name>
    <message>
        <source>No renderable slides were found in the legacy PowerPoint presentation.</source>
        <translation>В презентации PowerPoint 97-2003 не найдено слайдов для отображения.</translation>
    </message>
    <message>
        <source>The selected file is not a supported legacy PowerPoint presentation.</source>
        <translation>Выбранный файл не является поддерживаемой презентацией PowerPoint 97-2003.</translation>
    </message>
    <message>
        <source>Unable to open legacy PowerPoint document: %1</source>
        <translation>Не удается открыть документ PowerPoint 97-2003: %1</translation>
    </message>
    <message>
        <source>Unknown legacy PowerPoint rendering error</source>
        <translation>Неизвестная ошибка отображения PowerPoint 97-2003</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>Слайд %1</translation>
    </message>
    <message>
        <source>Legacy PPT · Slide %1</source>
        <translation>PPT 97-2003 · Слайд %1</translation>
    </message>
</context>
<context>
    <name>LegacySpreadsheetRenderer</name>
    <message>
        <source>The selected file is not a supported legacy Excel workbook.</source>
        <translation>Выбранный файл не является поддерживаемой книгой Excel 97-2003.</translation>
    </message>
    <message>
        <source>No readable worksheets were found in the legacy Excel workbook.</source>
        <translation>В книге Excel 97-2003 не найдено читаемых листов.</translation>
    </message>
</context>
<context>
    <name>LegacyWordRenderer</name>
    <message>
        <source>The selected file is not a supported legacy Word document.</source>
        <translation>Выбранный файл не является поддерживаемым документом Word 97-2003.</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Turkish (Turkey)</source>
        <translation>Турецкий (Турция)</translation>
    </message>
    <message>
        <source>Greek (Greece)</source>
        <translation>Греческий (Греция)</translation>
    </message>
    <message>
        <source>German (Germany)</source>
        <translation>Немецкий (Германия)</translation>
    </message>
    <message>
        <source>Italian (Italy)</source>
        <translation>Итальянский (Италия)</translation>
    </message>
    <message>
        <source>Czech (Czech Republic)</source>
        <translation>Чешский (Чехия)</translation>
    </message>
    <message>
        <source>Japanese (Japan)</source>
        <translation>Японский (Япония)</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Корейский</translation>
    </message>
    <message>
        <source>French (France)</source>
        <translation>Французский (Франция)</translation>
    </message>
    <message>
        <source>Polish (Poland)</source>
        <translation>Польский (Польша)</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Шведский</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Литовский</translation>
    </message>
    <message>
        <source>Simplified Chinese (Mainland China)</source>
        <translation>Китайский упрощенный (материковый Китай)</translation>
    </message>
    <message>
        <source>Traditional Chinese (Taiwan)</source>
        <translation>Китайский традиционный (Тайвань)</translation>
    </message>
    <message>
        <source>English (United States)</source>
        <translation>Английский (США)</translation>
    </message>
    <message>
        <source>Dutch (Netherlands)</source>
        <translation>Нидерландский (Нидерланды)</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>Португальский (Бразилия)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>Португальский (Португалия)</translation>
    </message>
    <message>
        <source>Spanish (Mexico)</source>
        <translation>Испанский (Мексика)</translation>
    </message>
    <message>
        <source>Vietnamese (Vietnam)</source>
        <translation>Вьетнамский (Вьетнам)</translation>
    </message>
    <message>
        <source>Arabic (Jordan)</source>
        <translation>Арабский (Иордания)</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Как в системе</translation>
    </message>
</context>
<context>
    <name>MarkdownRenderer</name>
    <message>
        <source>showing the first %1 MiB of %2 MiB</source>
        <translation>показаны первые %1 MiB из %2 MiB</translation>
    </message>
    <message>
        <source>md4c failed to render Markdown</source>
        <translation>md4c не удалось отобразить Markdown</translation>
    </message>
    <message>
        <source>showing the first %1 of %2 table cells</source>
        <translation>показаны первые %1 из %2 ячеек таблиц</translation>
    </message>
</context>
<context>
    <name>OfficeMarkdownConverter</name>
    <message>
        <source>Unsupported OpenXML content: %1</source>
        <translation>Неподдерживаемое содержимое OpenXML: %1</translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation>Файл пуст</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>Файл не является допустимым пакетом OpenXML ZIP</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>[Image]</source>
        <translation>[Изображение]</translation>
    </message>
    <message>
        <source>DOCX is missing word/document.xml</source>
        <translation>В DOCX отсутствует word/document.xml</translation>
    </message>
    <message>
        <source>Table image</source>
        <translation>Изображение таблицы</translation>
    </message>
    <message>
        <source>[External image](%1)

</source>
        <translation>[Внешнее изображение](%1)

</translation>
    </message>
    <message>
        <source>Unsupported image format: %1</source>
        <translation>Неподдерживаемый формат изображения: %1</translation>
    </message>
    <message>
        <source>_[Unsupported image: %1]_

</source>
        <translation>_[Неподдерживаемое изображение: %1]_

</translation>
    </message>
    <message>
        <source>The image preview limit has been reached.</source>
        <translation>Достигнут предел числа изображений в просмотре.</translation>
    </message>
    <message>
        <source>Unable to read image: %1</source>
        <translation>Не удается прочитать изображение: %1</translation>
    </message>
    <message>
        <source>Image is too large and was skipped: %1</source>
        <translation>Изображение слишком велико и пропущено: %1</translation>
    </message>
    <message>
        <source>_[Skipped image: %1]_

</source>
        <translation>_[Пропущенное изображение: %1]_

</translation>
    </message>
    <message>
        <source>Image path is unsafe and was skipped: %1</source>
        <translation>Путь к изображению небезопасен, изображение пропущено: %1</translation>
    </message>
    <message>
        <source>Unable to write image cache: %1</source>
        <translation>Не удается записать кэш изображений: %1</translation>
    </message>
    <message>
        <source>Unable to finish writing image cache: %1</source>
        <translation>Не удается завершить запись кэша изображений: %1</translation>
    </message>
    <message>
        <source>PPTX has no slide XML files</source>
        <translation>В PPTX нет XML-файлов слайдов</translation>
    </message>
    <message>
        <source>## Slide %1

</source>
        <translation>## Слайд %1

</translation>
    </message>
    <message>
        <source>_This slide has no text._

</source>
        <translation>_На этом слайде нет текста._

</translation>
    </message>
    <message>
        <source>Slide %1 image</source>
        <translation>Изображение слайда %1</translation>
    </message>
    <message>
        <source>[Image]

</source>
        <translation>[Изображение]

</translation>
    </message>
    <message>
        <source>

&gt; Preview content was truncated.
</source>
        <translation>

&gt; Содержимое просмотра обрезано.
</translation>
    </message>
    <message>
        <source>XML parse failed: %1</source>
        <translation>Ошибка разбора XML: %1</translation>
    </message>
    <message>
        <source>%1 declares %2 bytes, more than the %3 bytes allowed</source>
        <translation>%1 объявляет %2 байт, больше допустимых %3 байт</translation>
    </message>
    <message>
        <source>Worksheet image</source>
        <translation>Изображение листа</translation>
    </message>
    <message>
        <source>### Images

</source>
        <translation>### Изображения

</translation>
    </message>
    <message>
        <source>_Unable to read worksheet XML._

</source>
        <translation>_Не удается прочитать XML листа._

</translation>
    </message>
    <message>
        <source>_Unable to parse worksheet XML._

</source>
        <translation>_Не удается разобрать XML листа._

</translation>
    </message>
    <message>
        <source>_No visible cells._

</source>
        <translation>_Нет видимых ячеек._

</translation>
    </message>
    <message>
        <source>
&gt; Worksheet preview was truncated to %1 rows.
</source>
        <translation>
&gt; Просмотр листа обрезан до %1 строк.
</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Лист %1</translation>
    </message>
    <message>
        <source>XLSX has no worksheets</source>
        <translation>В XLSX нет листов</translation>
    </message>
    <message>
        <source>## Worksheet: %1

</source>
        <translation>## Лист: %1

</translation>
    </message>
</context>
<context>
    <name>OfficeOpenError</name>
    <message>
        <source>This file format is not supported (%1).</source>
        <translation>Этот формат файла не поддерживается (%1).</translation>
    </message>
    <message>
        <source>The document is damaged or unreadable (%1): %2.</source>
        <translation>Документ поврежден или не читается (%1): %2.</translation>
    </message>
    <message>
        <source>The document is damaged or unreadable (%1).</source>
        <translation>Документ поврежден или не читается (%1).</translation>
    </message>
    <message>
        <source>This document is encrypted or password-protected and cannot be previewed.</source>
        <translation>Этот документ зашифрован или защищен паролем, его просмотр невозможен.</translation>
    </message>
    <message>
        <source>This document exceeds an internal safety limit (%1) and cannot be previewed.</source>
        <translation>Этот документ превышает внутренний предел безопасности (%1), его просмотр невозможен.</translation>
    </message>
    <message>
        <source>The document is missing a required part (%1) and cannot be previewed.</source>
        <translation>В документе отсутствует обязательная часть (%1), его просмотр невозможен.</translation>
    </message>
</context>
<context>
    <name>OfficePageDump</name>
    <message>
        <source>No page could be written into %1.</source>
        <translation>Не удалось записать ни одной страницы в %1.</translation>
    </message>
</context>
<context>
    <name>OfficeRenderer</name>
    <message>
        <source>XML parse failed: %1</source>
        <translation>Ошибка разбора XML: %1</translation>
    </message>
    <message>
        <source>The document or font settings changed during layout. Open the document again.</source>
        <translation>Параметры документа или шрифтов изменились во время разметки. Откройте документ снова.</translation>
    </message>
    <message>
        <source>Unable to open Office document: %1</source>
        <translation>Не удается открыть документ Office: %1</translation>
    </message>
    <message>
        <source>Pages of .%1 files are not available in this build.</source>
        <translation type="vanished">Страницы файлов .%1 недоступны в этой сборке.</translation>
    </message>
    <message>
        <source>Native Office preview currently supports only PPTX/PPTM/DOCX/DOCM/XLSX/XLSM/RTF/ODT/EPUB and legacy .doc. Legacy .xls/.ppt no longer use COM automation.</source>
        <translation>Встроенный просмотр Office сейчас поддерживает только PPTX/PPTM/DOCX/DOCM/XLSX/XLSM/RTF/ODT/EPUB и .doc (97-2003). Для .xls/.ppt (97-2003) автоматизация COM больше не используется.</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>Файл не является допустимым пакетом OpenXML ZIP</translation>
    </message>
    <message>
        <source>DOCX is missing word/document.xml</source>
        <translation>В DOCX отсутствует word/document.xml</translation>
    </message>
    <message>
        <source>The selected file is not a supported legacy Word document.</source>
        <translation type="vanished">Выбранный файл не является поддерживаемым документом Word 97-2003.</translation>
    </message>
    <message>
        <source>QTextDocument direct preview currently supports only DOCX/DOCM/PPTX/PPTM</source>
        <translation>Прямой просмотр через QTextDocument пока поддерживает только DOCX/DOCM/PPTX/PPTM</translation>
    </message>
    <message>
        <source>PPTX is missing ppt/presentation.xml</source>
        <translation>В PPTX отсутствует ppt/presentation.xml</translation>
    </message>
</context>
<context>
    <name>OfficeTexts</name>
    <message>
        <source>DOCX pages without the document model are not available in this build.</source>
        <translation type="vanished">Страницы DOCX без модели документа недоступны в этой сборке.</translation>
    </message>
    <message>
        <source>The document produced no pages.</source>
        <translation>Не удалось получить ни одной страницы документа.</translation>
    </message>
    <message>
        <source>This file has a .%1 extension, but its content is a legacy Office binary document. Native preview currently supports standard OOXML packages only; macros are never executed.</source>
        <translation>Этот файл имеет расширение .%1, но по содержимому является двоичным документом Office 97-2003. Встроенный просмотр сейчас поддерживает только стандартные пакеты OOXML; макросы никогда не выполняются.</translation>
    </message>
    <message>
        <source>Unknown Office rendering error</source>
        <translation>Неизвестная ошибка отображения документа Office</translation>
    </message>
    <message>
        <source>Unable to open Office document: %1</source>
        <translation>Не удается открыть документ Office: %1</translation>
    </message>
    <message>
        <source>No visible cells</source>
        <translation>Нет видимых ячеек</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>Файл не является допустимым пакетом OpenXML ZIP</translation>
    </message>
    <message>
        <source>XLSX package is missing workbook worksheets</source>
        <translation>В пакете XLSX отсутствуют листы книги</translation>
    </message>
    <message>
        <source>XLSX has no renderable pages</source>
        <translation>В XLSX нет страниц для отображения</translation>
    </message>
    <message>
        <source>Failed to initialize DOCX text preview</source>
        <translation>Не удалось инициализировать текстовый просмотр DOCX</translation>
    </message>
    <message>
        <source>The DOCX text document is not available in this build.</source>
        <translation type="vanished">Текстовый документ DOCX недоступен в этой сборке.</translation>
    </message>
    <message>
        <source>This document type is not available in this build.</source>
        <translation type="vanished">Этот тип документов недоступен в этой сборке.</translation>
    </message>
    <message>
        <source>The document produced no content.</source>
        <translation>Не удалось получить содержимое документа.</translation>
    </message>
    <message>
        <source>Unknown document partial refresh error</source>
        <translation>Неизвестная ошибка частичного обновления документа</translation>
    </message>
    <message>
        <source>Unknown PPTX partial refresh error</source>
        <translation>Неизвестная ошибка частичного обновления PPTX</translation>
    </message>
    <message>
        <source>Invalid page range for document partial refresh</source>
        <translation>Недопустимый диапазон страниц для частичного обновления документа</translation>
    </message>
    <message>
        <source>PPTX partial refresh supports only PPTX content</source>
        <translation>Частичное обновление PPTX поддерживает только содержимое PPTX</translation>
    </message>
    <message>
        <source>Invalid page range for PPTX partial refresh</source>
        <translation>Недопустимый диапазон страниц для частичного обновления PPTX</translation>
    </message>
    <message>
        <source>PPTX has no renderable slides</source>
        <translation>В PPTX нет слайдов для отображения</translation>
    </message>
    <message>
        <source>PPTX has no directly displayable slides</source>
        <translation>В PPTX нет слайдов, которые можно показать напрямую</translation>
    </message>
    <message>
        <source>Blank slide</source>
        <translation>Пустой слайд</translation>
    </message>
    <message>
        <source>PPTX has no directly displayable content</source>
        <translation>В PPTX нет содержимого, которое можно показать напрямую</translation>
    </message>
    <message>
        <source>Failed to initialize PPTX text preview</source>
        <translation>Не удалось инициализировать текстовый просмотр PPTX</translation>
    </message>
    <message>
        <source>The rest of the presentation is too long to show as a text document.</source>
        <translation>Оставшаяся часть презентации слишком длинная, чтобы показать ее как текстовый документ.</translation>
    </message>
</context>
<context>
    <name>OtlMarkdownUploader</name>
    <message>
        <source>The document service address &quot;%1&quot; is not usable: give a host name, reached over https (plain http only for a loopback address).</source>
        <translation>Адрес службы документов «%1» не подходит: укажите имя узла, доступного по https (обычный http допускается только для адреса обратной связи).</translation>
    </message>
    <message>
        <source>No document service is configured. Set &quot;%1&quot; in the settings or the %2 environment variable.</source>
        <translation>Служба документов не настроена. Задайте «%1» в параметрах или переменную среды %2.</translation>
    </message>
    <message>
        <source>Request failed: %1</source>
        <translation>Ошибка запроса: %1</translation>
    </message>
    <message>
        <source>the reply is too large</source>
        <translation>ответ слишком велик</translation>
    </message>
    <message>
        <source>the connection closed before the reply</source>
        <translation>соединение закрыто до получения ответа</translation>
    </message>
    <message>
        <source>the service redirected the request (HTTP %1)</source>
        <translation>служба перенаправила запрос (HTTP %1)</translation>
    </message>
    <message>
        <source>Response is not valid JSON</source>
        <translation>Ответ не является допустимым JSON</translation>
    </message>
    <message>
        <source>MCP initialization failed</source>
        <translation>Ошибка инициализации MCP</translation>
    </message>
    <message>
        <source>MCP tool call failed: %1</source>
        <translation>Ошибка вызова инструмента MCP: %1</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Ошибка запроса</translation>
    </message>
    <message>
        <source>Missing OTL token. Configure &quot;otl/token&quot; in the settings or the KDOC_TOKEN environment variable.</source>
        <translation>Отсутствует токен OTL. Задайте «otl/token» в параметрах или переменную среды KDOC_TOKEN.</translation>
    </message>
    <message>
        <source>Markdown Document</source>
        <translation>Документ Markdown</translation>
    </message>
    <message>
        <source>Markdown content is empty.</source>
        <translation>Содержимое Markdown пусто.</translation>
    </message>
    <message>
        <source>Unable to parse drive_id.</source>
        <translation>Не удается разобрать drive_id.</translation>
    </message>
    <message>
        <source>Unable to create OTL document.</source>
        <translation>Не удается создать документ OTL.</translation>
    </message>
    <message>
        <source>Unable to write Markdown to OTL.</source>
        <translation>Не удается записать Markdown в OTL.</translation>
    </message>
</context>
<context>
    <name>PdfPreviewWidget</name>
    <message>
        <source>This link was not opened: only web and e-mail links can be opened from a preview.</source>
        <translation>Ссылка не открыта: из окна просмотра можно открывать только веб-ссылки и ссылки электронной почты.</translation>
    </message>
    <message>
        <source>（无标题）</source>
        <translation>(Без названия)</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Закладки</translation>
    </message>
    <message>
        <source>Close bookmarks</source>
        <translation>Закрыть закладки</translation>
    </message>
    <message>
        <source>Copy Selected Text</source>
        <translation>Копировать выделенный текст</translation>
    </message>
    <message>
        <source>PDF 需要密码</source>
        <translation>Требуется пароль PDF</translation>
    </message>
    <message>
        <source>此 PDF 已加密，请输入打开密码：</source>
        <translation>Этот PDF зашифрован. Введите пароль, чтобы открыть его:</translation>
    </message>
    <message>
        <source>Rendering document...</source>
        <translation>Отображение документа...</translation>
    </message>
    <message>
        <source>PDF has no renderable pages</source>
        <translation>В PDF нет страниц для отображения</translation>
    </message>
</context>
<context>
    <name>PdfRenderer</name>
    <message>
        <source>Unknown PDFium rendering error</source>
        <translation type="vanished">Неизвестная ошибка отображения PDFium</translation>
    </message>
    <message>
        <source>PDF file is empty.</source>
        <translation>Файл PDF пуст.</translation>
    </message>
    <message>
        <source>PDF file is too large to preview.</source>
        <translation>Файл PDF слишком велик для просмотра.</translation>
    </message>
    <message>
        <source>This PDF requires a password to open.</source>
        <translation>Для открытия этого PDF требуется пароль.</translation>
    </message>
    <message>
        <source>The PDF password is incorrect.</source>
        <translation>Неверный пароль PDF.</translation>
    </message>
    <message>
        <source>PDFium cannot read this PDF. It may be corrupted or encrypted.</source>
        <translation type="vanished">PDFium не удается прочитать этот PDF. Возможно, он поврежден или зашифрован.</translation>
    </message>
    <message>
        <source>PDF has no pages</source>
        <translation>В PDF нет страниц</translation>
    </message>
    <message>
        <source>The document changed during preview. Open it again.</source>
        <translation>Документ изменился во время просмотра. Откройте его снова.</translation>
    </message>
    <message>
        <source>Unable to render PDF page %1</source>
        <translation>Не удается отобразить страницу PDF %1</translation>
    </message>
    <message>
        <source>PDF has no renderable pages</source>
        <translation>В PDF нет страниц для отображения</translation>
    </message>
    <message>
        <source>Unknown PDFium rerender error</source>
        <translation type="vanished">Неизвестная ошибка повторного отображения PDFium</translation>
    </message>
    <message>
        <source>Unable to open PDF: %1</source>
        <translation>Не удается открыть PDF: %1</translation>
    </message>
    <message>
        <source>Invalid PDF rerender parameters</source>
        <translation>Недопустимые параметры повторного отображения PDF</translation>
    </message>
    <message>
        <source>Unknown PDF rendering error</source>
        <translation>Неизвестная ошибка отображения PDF</translation>
    </message>
    <message>
        <source>This PDF cannot be read. It may be corrupted or encrypted.</source>
        <translation>Не удается прочитать этот PDF. Возможно, он поврежден или зашифрован.</translation>
    </message>
    <message>
        <source>Unknown PDF rerender error</source>
        <translation>Неизвестная ошибка повторного отображения PDF</translation>
    </message>
</context>
<context>
    <name>PdfiumMarkdownConverter</name>
    <message>
        <source>Unable to export image on page %1.</source>
        <translation>Не удается экспортировать изображение на странице %1.</translation>
    </message>
    <message>
        <source>Image on page %1 is empty or too large and was skipped.</source>
        <translation>Изображение на странице %1 пустое или слишком большое и пропущено.</translation>
    </message>
    <message>
        <source>Unable to write PDF image cache: %1</source>
        <translation>Не удается записать кэш изображений PDF: %1</translation>
    </message>
    <message>
        <source>Page %1 image %2</source>
        <translation>Страница %1, изображение %2</translation>
    </message>
    <message>
        <source>The PDF image limit has been reached; remaining images were skipped.</source>
        <translation>Достигнут предел числа изображений PDF; остальные изображения пропущены.</translation>
    </message>
    <message>
        <source>PDF file is empty.</source>
        <translation>Файл PDF пуст.</translation>
    </message>
    <message>
        <source>PDFium cannot read this PDF. It may be corrupted or encrypted.</source>
        <translation type="vanished">PDFium не удается прочитать этот PDF. Возможно, он поврежден или зашифрован.</translation>
    </message>
    <message>
        <source>## Page %1

%2</source>
        <translation>## Страница %1

%2</translation>
    </message>
    <message>
        <source>PDFium did not extract text that can be converted to Markdown.</source>
        <translation type="vanished">PDFium не извлек текст, который можно преобразовать в Markdown.</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>Документ PDF</translation>
    </message>
    <message>
        <source>This PDF cannot be read. It may be corrupted or encrypted.</source>
        <translation>Не удается прочитать этот PDF. Возможно, он поврежден или зашифрован.</translation>
    </message>
    <message>
        <source>No text that can be converted to Markdown was extracted from this PDF.</source>
        <translation>Из этого PDF не удалось извлечь текст, который можно преобразовать в Markdown.</translation>
    </message>
</context>
<context>
    <name>PreviewAssociationPage</name>
    <message>
        <source>Windows rejected the change.</source>
        <translation>Windows отклонила изменение.</translation>
    </message>
    <message>
        <source>The association changed. Review the current previewer and try again.</source>
        <translation>Сопоставление изменилось. Проверьте текущее средство просмотра и повторите попытку.</translation>
    </message>
    <message>
        <source>Windows did not select Glimra after applying the change.</source>
        <translation>После применения изменения Windows не выбрала Glimra.</translation>
    </message>
    <message>
        <source>The previous association could not be restored.</source>
        <translation>Не удалось восстановить прежнее сопоставление.</translation>
    </message>
    <message>
        <source>Preview files (%1)</source>
        <translation>Файлы для просмотра (%1)</translation>
    </message>
    <message>
        <source>Choose a File to Preview in Explorer</source>
        <translation>Выбрать файл для просмотра в Проводнике</translation>
    </message>
    <message>
        <source>Try an Example</source>
        <translation>Попробовать пример</translation>
    </message>
    <message>
        <source>Choose a file that currently uses Glimra.</source>
        <translation>Выберите файл, который сейчас использует Glimra.</translation>
    </message>
    <message>
        <source>The file is selected in Explorer. Use Alt+P to open the preview pane and reselect the file if needed.</source>
        <translation>Файл выделен в Проводнике. Нажмите Alt+P, чтобы открыть область просмотра, и при необходимости выберите файл повторно.</translation>
    </message>
    <message>
        <source>Could not select the file in Explorer (%1).</source>
        <translation>Не удалось выделить файл в Проводнике (%1).</translation>
    </message>
    <message>
        <source>Review Selection (%1)</source>
        <translation>Проверить выбор (%1)</translation>
    </message>
    <message>
        <source>Switch Formats to Glimra</source>
        <translation>Переключить форматы на Glimra</translation>
    </message>
    <message>
        <source>Enable Unassociated Formats</source>
        <translation>Включить несопоставленные форматы</translation>
    </message>
    <message>
        <source>Select current previewers or individual extensions to switch.</source>
        <translation>Выберите текущие средства просмотра или отдельные расширения для переключения.</translation>
    </message>
    <message>
        <source>Select file types or individual extensions to enable.</source>
        <translation>Выберите типы файлов или отдельные расширения для включения.</translation>
    </message>
    <message>
        <source>File Type or Extension</source>
        <translation>Тип файла или расширение</translation>
    </message>
    <message>
        <source>Current Previewer</source>
        <translation>Текущее средство просмотра</translation>
    </message>
    <message>
        <source>Review Selection</source>
        <translation>Проверить выбор</translation>
    </message>
    <message>
        <source>Restored %1</source>
        <translation>Восстановлено: %1</translation>
    </message>
    <message>
        <source>Verified %1</source>
        <translation>Проверено: %1</translation>
    </message>
    <message>
        <source>Could not update %1</source>
        <translation>Не удалось обновить: %1</translation>
    </message>
    <message>
        <source>Unable to finish the change (%1)</source>
        <translation>Не удалось завершить изменение (%1)</translation>
    </message>
    <message>
        <source>No preview associations changed.</source>
        <translation>Сопоставления просмотра не изменены.</translation>
    </message>
    <message>
        <source>%1 · %2 (%3)</source>
        <translation>%1 · %2 (%3)</translation>
    </message>
    <message>
        <source>Preview Association Details</source>
        <translation>Сведения о сопоставлении просмотра</translation>
    </message>
    <message>
        <source>DLL: %1
Host: %2
AppID: %3
Registered: %4
Listed: %5</source>
        <translation>DLL: %1
Узел: %2
AppID: %3
Зарегистрировано: %4
В списке: %5</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Remove Glimra Associations</source>
        <translation>Удалить сопоставления Glimra</translation>
    </message>
    <message>
        <source>Restore previous previewers for formats currently associated with Glimra?</source>
        <translation>Восстановить прежние средства просмотра для форматов, сейчас сопоставленных с Glimra?</translation>
    </message>
    <message>
        <source>Remove Custom Format</source>
        <translation>Удалить пользовательский формат</translation>
    </message>
    <message>
        <source>Stop Using Glimra</source>
        <translation>Перестать использовать Glimra</translation>
    </message>
    <message>
        <source>Restore the previous preview association for %1?</source>
        <translation>Восстановить прежнее сопоставление просмотра для %1?</translation>
    </message>
    <message>
        <source>Remove the custom extension %1?</source>
        <translation>Удалить пользовательское расширение %1?</translation>
    </message>
    <message>
        <source>The custom format could not be removed.</source>
        <translation>Не удалось удалить пользовательский формат.</translation>
    </message>
    <message>
        <source>There are no matching preview associations to change.</source>
        <translation>Нет подходящих сопоставлений просмотра для изменения.</translation>
    </message>
    <message>
        <source>Set All to Glimra</source>
        <translation>Назначить Glimra для всех</translation>
    </message>
    <message>
        <source>Confirm Preview Changes</source>
        <translation>Подтверждение изменений просмотра</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <translation>Включить: %1</translation>
    </message>
    <message>
        <source>Switch %1</source>
        <translation>Переключить: %1</translation>
    </message>
    <message>
        <source>Repair %1</source>
        <translation>Исправить: %1</translation>
    </message>
    <message>
        <source>These changes apply to the Explorer preview pane.</source>
        <translation>Эти изменения применяются к области просмотра Проводника.</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Расширение</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Confirm All Changes</source>
        <translation>Подтвердить все изменения</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Применить изменения</translation>
    </message>
    <message>
        <source>Add Custom Format</source>
        <translation>Добавить пользовательский формат</translation>
    </message>
    <message>
        <source>Choose a previewer that understands the file contents. For example, use Text and Code for plain-text .trace files.</source>
        <translation>Выберите средство просмотра, которое понимает содержимое файла. Например, для текстовых файлов .trace используйте «Текст и код».</translation>
    </message>
    <message>
        <source>.trace, .rpt</source>
        <translation>.trace, .rpt</translation>
    </message>
    <message>
        <source>File Extensions</source>
        <translation>Расширения файлов</translation>
    </message>
    <message>
        <source>Preview Type</source>
        <translation>Тип просмотра</translation>
    </message>
    <message>
        <source>Separate multiple extensions with spaces or commas. Save the format before enabling its preview.</source>
        <translation>Разделяйте расширения пробелами или запятыми. Сохраните формат, прежде чем включать его просмотр.</translation>
    </message>
    <message>
        <source>Save Format</source>
        <translation>Сохранить формат</translation>
    </message>
    <message>
        <source>Custom Formats</source>
        <translation>Пользовательские форматы</translation>
    </message>
    <message>
        <source>Custom formats saved. Review their current previewers in the list.</source>
        <translation>Пользовательские форматы сохранены. Проверьте их текущие средства просмотра в списке.</translation>
    </message>
    <message>
        <source>Enter at least one file extension.</source>
        <translation>Введите хотя бы одно расширение файла.</translation>
    </message>
    <message>
        <source>Invalid file extension: %1</source>
        <translation>Недопустимое расширение файла: %1</translation>
    </message>
    <message>
        <source>%1 is already in the format list.</source>
        <translation>%1 уже есть в списке форматов.</translation>
    </message>
    <message>
        <source>The custom formats could not be saved.</source>
        <translation>Не удалось сохранить пользовательские форматы.</translation>
    </message>
    <message>
        <source>Word Documents</source>
        <translation>Документы Word</translation>
    </message>
    <message>
        <source>Excel and Tables</source>
        <translation>Excel и таблицы</translation>
    </message>
    <message>
        <source>PowerPoint Presentations</source>
        <translation>Презентации PowerPoint</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>E-books</source>
        <translation>Электронные книги</translation>
    </message>
    <message>
        <source>Code and Scripts</source>
        <translation>Код и скрипты</translation>
    </message>
    <message>
        <source>Configuration and Data</source>
        <translation>Конфигурация и данные</translation>
    </message>
    <message>
        <source>Text and Logs</source>
        <translation>Текст и журналы</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Попробовать</translation>
    </message>
    <message>
        <source>Switch to Glimra</source>
        <translation>Переключить на Glimra</translation>
    </message>
    <message>
        <source>Enable Preview</source>
        <translation>Включить просмотр</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Исправить</translation>
    </message>
    <message>
        <source>The last preview association change can be undone.</source>
        <translation>Последнее изменение сопоставлений просмотра можно отменить.</translation>
    </message>
    <message>
        <source>Explorer Preview</source>
        <translation>Просмотр в Проводнике</translation>
    </message>
    <message>
        <source>Manage the previewers used by the Windows preview pane.</source>
        <translation>Управление средствами просмотра, которые использует область просмотра Windows.</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>Обновить состояние</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>Preview files by selecting them in Explorer. Review the current previewers or try an example.</source>
        <translation>Просматривайте файлы, выделяя их в Проводнике. Проверьте текущие средства просмотра или попробуйте пример.</translation>
    </message>
    <message>
        <source>View Preview Status</source>
        <translation>Показать состояние просмотра</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>Glimra Ready</source>
        <translation>Glimra: готово</translation>
    </message>
    <message>
        <source>Other Previewers</source>
        <translation>Другие средства просмотра</translation>
    </message>
    <message>
        <source>Unassociated</source>
        <translation>Не сопоставлено</translation>
    </message>
    <message>
        <source>Needs Repair</source>
        <translation>Требуется исправление</translation>
    </message>
    <message>
        <source>Open a selected example in Explorer. Press Alt+P to show the preview pane.</source>
        <translation>Откройте выбранный пример в Проводнике. Нажмите Alt+P, чтобы показать область просмотра.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <source>Retry Failed</source>
        <translation>Повторить неудачные</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>Отменить последнее изменение</translation>
    </message>
    <message>
        <source>Manage Formats</source>
        <translation>Управление форматами</translation>
    </message>
    <message>
        <source>Preview formats by file type</source>
        <translation>Форматы просмотра по типам файлов</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Тип файла</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Расширения</translation>
    </message>
    <message>
        <source>Current Previewer / Status</source>
        <translation>Текущее средство просмотра / состояние</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>Other Previewer</source>
        <translation>Другое средство просмотра</translation>
    </message>
    <message>
        <source>No Previewer</source>
        <translation>Нет средства просмотра</translation>
    </message>
    <message>
        <source>Glimra · Needs Repair</source>
        <translation>Glimra · требуется исправление</translation>
    </message>
    <message>
        <source>Status Unavailable</source>
        <translation>Состояние недоступно</translation>
    </message>
    <message>
        <source>Text and Code</source>
        <translation>Текст и код</translation>
    </message>
    <message>
        <source>CSV / TSV Tables</source>
        <translation>Таблицы CSV / TSV</translation>
    </message>
    <message>
        <source>Office Documents</source>
        <translation>Документы Office</translation>
    </message>
    <message>
        <source>Legacy Word and PowerPoint</source>
        <translation>Word и PowerPoint 97-2003</translation>
    </message>
    <message>
        <source>Legacy Excel</source>
        <translation>Excel 97-2003</translation>
    </message>
    <message>
        <source>Glimra %1</source>
        <translation>Glimra: %1</translation>
    </message>
    <message>
        <source>Other Previewers %1</source>
        <translation>Другие средства просмотра: %1</translation>
    </message>
    <message>
        <source>Unassociated %1</source>
        <translation>Не сопоставлено: %1</translation>
    </message>
    <message>
        <source>Needs Repair %1</source>
        <translation>Требуется исправление: %1</translation>
    </message>
    <message>
        <source>Unavailable %1</source>
        <translation>Недоступно: %1</translation>
    </message>
    <message>
        <source>%1 and more (%2)</source>
        <translation>%1 и другие (%2)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Cannot read the registry file %1. Repair it, or move it aside to start with an empty one, then try again.</source>
        <translation>Не удаётся прочитать файл реестра %1. Восстановите его или переместите в другое место, чтобы начать с пустого файла, а затем повторите попытку.</translation>
    </message>
    <message>
        <source>Cannot read the association journal %1. Repair it, or move it aside (the previous previewers it recorded are then forgotten), then try again.</source>
        <translation>Не удаётся прочитать журнал сопоставлений %1. Восстановите его или переместите в другое место (записанные в нём прежние средства просмотра будут забыты), а затем повторите попытку.</translation>
    </message>
</context>
<context>
    <name>PreviewWidget</name>
    <message>
        <source>Create OTL Document</source>
        <translation>Создать документ OTL</translation>
    </message>
    <message>
        <source>Uploading OTL...</source>
        <translation>Отправка в OTL...</translation>
    </message>
    <message>
        <source>Uploading OTL document...</source>
        <translation>Отправка документа OTL...</translation>
    </message>
    <message>
        <source>OTL document created. The link has been copied to the clipboard.</source>
        <translation>Документ OTL создан. Ссылка скопирована в буфер обмена.</translation>
    </message>
    <message>
        <source>OTL document created.</source>
        <translation>Документ OTL создан.</translation>
    </message>
    <message>
        <source>OTL upload failed.</source>
        <translation>Не удалось отправить в OTL.</translation>
    </message>
    <message>
        <source>OTL upload failed: %1</source>
        <translation>Не удалось отправить в OTL: %1</translation>
    </message>
    <message>
        <source>Fit Width (click for Actual Size)</source>
        <translation>По ширине (щелкните для фактического размера)</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>По ширине</translation>
    </message>
    <message>
        <source>Unsupported file: %1</source>
        <translation>Неподдерживаемый файл: %1</translation>
    </message>
    <message>
        <source>PDF Markdown rendering is unavailable because PDFium is not enabled in this build.</source>
        <translation type="vanished">Просмотр PDF как Markdown недоступен, так как в этой сборке не включен PDFium.</translation>
    </message>
    <message>
        <source>PDF to Markdown conversion failed.</source>
        <translation>Не удалось преобразовать PDF в Markdown.</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>Ошибка просмотра</translation>
    </message>
    <message>
        <source>This link was not opened: only web and e-mail links can be opened from a preview.</source>
        <translation>Ссылка не открыта: из окна просмотра можно открывать только веб-ссылки и ссылки электронной почты.</translation>
    </message>
    <message>
        <source>Copy Markdown</source>
        <translation>Копировать Markdown</translation>
    </message>
    <message>
        <source>Settings application was not found.</source>
        <translation>Приложение «Параметры» не найдено.</translation>
    </message>
    <message>
        <source>Settings application could not be opened.</source>
        <translation>Не удалось открыть приложение «Параметры».</translation>
    </message>
    <message>
        <source>Standalone preview window could not be opened.</source>
        <translation>Не удалось открыть отдельное окно просмотра.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Копировать ссылку</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
    <message>
        <source>A lightweight preview pane for Windows Explorer.
Preview files quickly without opening extra applications.

Store builds do not silently take over existing preview associations. Use Settings to set or remove user bindings for formats you want Glimra to handle.</source>
        <translation>Легкая область просмотра для Проводника Windows.
Быстро просматривайте файлы, не открывая дополнительных приложений.

Версии из Store не перехватывают существующие сопоставления просмотра без вашего ведома. В параметрах можно задать или удалить пользовательские привязки для форматов, которые должна обрабатывать Glimra.</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Закладки</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Toggle Rendered/Source</source>
        <translation>Переключить форматированный вид/исходный текст</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Open in Standalone Window</source>
        <translation>Открыть в отдельном окне</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Открыть параметры</translation>
    </message>
    <message>
        <source>About Glimra</source>
        <translation>О программе Glimra</translation>
    </message>
    <message>
        <source>Previous Match</source>
        <translation>Предыдущее совпадение</translation>
    </message>
    <message>
        <source>Next Match</source>
        <translation>Следующее совпадение</translation>
    </message>
    <message>
        <source>Close Find</source>
        <translation>Закрыть поиск</translation>
    </message>
    <message>
        <source>PDF Markdown rendering is unavailable because PDF support is not enabled in this build.</source>
        <translation type="vanished">Просмотр PDF как Markdown недоступен, так как в этой сборке не включена поддержка PDF.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Файл не найден: %1</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>QuickLookEntry</name>
    <message>
        <source>another agent is running; --file %1 was not shown by this start.</source>
        <translation>уже работает другой агент; этот запуск не показал --file %1.</translation>
    </message>
    <message>
        <source>another agent is running; --screenshot %1 was not written.</source>
        <translation>уже работает другой агент; --screenshot %1 не записан.</translation>
    </message>
    <message>
        <source>the agent&apos;s lock in the runtime folder cannot be taken.</source>
        <translation>не удаётся захватить блокировку агента в папке времени выполнения.</translation>
    </message>
    <message>
        <source>Quick Preview does not start.</source>
        <translation>Быстрый просмотр не запускается.</translation>
    </message>
</context>
<context>
    <name>RtfImporter</name>
    <message>
        <source>Groups nested deeper than %1 levels were read as part of the group at level %1.</source>
        <translation>Группы с вложенностью глубже %1 уровней прочитаны как часть группы на уровне %1.</translation>
    </message>
</context>
<context>
    <name>RuntimeFolder</name>
    <message>
        <source>The runtime folder %1 cannot be used.</source>
        <translation>Папку времени выполнения %1 невозможно использовать.</translation>
    </message>
    <message>
        <source>The runtime folder %1 does not exist.</source>
        <translation>Папка времени выполнения %1 не существует.</translation>
    </message>
    <message>
        <source>The runtime folder %1 cannot be read: %2.</source>
        <translation>Не удаётся прочитать папку времени выполнения %1: %2.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not a folder.</source>
        <translation>Папка времени выполнения %1 не является папкой.</translation>
    </message>
    <message>
        <source>The runtime folder %1 does not belong to this user.</source>
        <translation>Папка времени выполнения %1 не принадлежит этому пользователю.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is open to other users (mode %2).</source>
        <translation>Папка времени выполнения %1 открыта для других пользователей (режим %2).</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Preview Associations</source>
        <translation>Сопоставления просмотра</translation>
    </message>
    <message>
        <source>Application Settings</source>
        <translation>Параметры приложения</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Темная</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Параметры отображения</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Размер шрифта</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>Открыть папку журналов</translation>
    </message>
    <message>
        <source>Restart Preview Host</source>
        <translation>Перезапустить узел просмотра</translation>
    </message>
    <message>
        <source>Open Standalone Preview</source>
        <translation>Открыть отдельное окно просмотра</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Проверить наличие обновлений</translation>
    </message>
    <message>
        <source>File previewer opened</source>
        <translation>Окно просмотра открыто</translation>
    </message>
    <message>
        <source>Terminated prevhost=%1, GlimraHost=%2, dllhost=%3</source>
        <translation>Завершено: prevhost=%1, GlimraHost=%2, dllhost=%3</translation>
    </message>
    <message>
        <source>Language setting saved. Restarting settings...</source>
        <translation>Язык сохранен. Перезапуск окна параметров...</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Проверка...</translation>
    </message>
    <message>
        <source>View Update</source>
        <translation>Показать обновление</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Доступно обновление</translation>
    </message>
    <message>
        <source>Download Glimra %1</source>
        <translation>Скачать Glimra %1</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Скачивание...</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <translation>Скачивание: %1%</translation>
    </message>
    <message>
        <source>Retry Download</source>
        <translation>Повторить скачивание</translation>
    </message>
    <message>
        <source>The update download failed. Click to retry.</source>
        <translation>Не удалось скачать обновление. Щелкните, чтобы повторить.</translation>
    </message>
    <message>
        <source>Restart to Update</source>
        <translation>Перезапустить для обновления</translation>
    </message>
    <message>
        <source>The update is ready. Closing Settings will install it without reopening Settings.</source>
        <translation>Обновление готово. Оно будет установлено при закрытии параметров; после этого параметры не откроются снова.</translation>
    </message>
    <message>
        <source>Run Installer</source>
        <translation>Запустить установщик</translation>
    </message>
    <message>
        <source>You are already on the latest version.
Current version: %1</source>
        <translation>У вас уже установлена последняя версия.
Текущая версия: %1</translation>
    </message>
    <message>
        <source>New version found: %1 -&gt; %2</source>
        <translation>Найдена новая версия: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Update Check Failed</source>
        <translation>Ошибка проверки обновлений</translation>
    </message>
    <message>
        <source>Installer downloaded: %1</source>
        <translation>Установщик скачан: %1</translation>
    </message>
    <message>
        <source>Downloading installer: %1</source>
        <translation>Скачивание установщика: %1</translation>
    </message>
    <message>
        <source>No release notes provided</source>
        <translation>Заметки о выпуске отсутствуют</translation>
    </message>
    <message>
        <source>New version %1 is available.

Current version: %2

Release notes:
%3

Download the installer?</source>
        <translation>Доступна новая версия %1.

Текущая версия: %2

Заметки о выпуске:
%3

Скачать установщик?</translation>
    </message>
    <message>
        <source>New Version Found</source>
        <translation>Найдена новая версия</translation>
    </message>
    <message>
        <source>Update Download Failed</source>
        <translation>Ошибка скачивания обновления</translation>
    </message>
    <message>
        <source>The installer cannot be verified: the update information did not come over HTTPS with a SHA-256 digest. Download it again from a verified source.</source>
        <translation>Не удается проверить установщик: сведения об обновлении получены не по HTTPS с хэшем SHA-256. Скачайте его снова из проверенного источника.</translation>
    </message>
    <message>
        <source>The downloaded installer has changed. Download it again before installing.</source>
        <translation>Скачанный установщик изменился. Скачайте его снова перед установкой.</translation>
    </message>
    <message>
        <source>Failed to Start Installer</source>
        <translation>Не удалось запустить установщик</translation>
    </message>
    <message>
        <source>Unable to start installer:
%1</source>
        <translation>Не удается запустить установщик:
%1</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Скачивание обновления</translation>
    </message>
    <message>
        <source>The update is still downloading. Stop the download and close Settings?</source>
        <translation>Обновление еще скачивается. Остановить скачивание и закрыть параметры?</translation>
    </message>
</context>
<context>
    <name>SharedFileReader</name>
    <message>
        <source>not a regular file</source>
        <translation>не является обычным файлом</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>Не удается открыть %1: %2</translation>
    </message>
    <message>
        <source>File is too large to preview: %1</source>
        <translation>Файл слишком велик для просмотра: %1</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>Не удается прочитать %1: %2</translation>
    </message>
    <message>
        <source>Internal error: missing output buffer</source>
        <translation>Внутренняя ошибка: отсутствует выходной буфер</translation>
    </message>
    <message>
        <source>Internal error: missing output text</source>
        <translation>Внутренняя ошибка: отсутствует выходной текст</translation>
    </message>
    <message>
        <source>System error %1</source>
        <translation>Системная ошибка %1</translation>
    </message>
</context>
<context>
    <name>SpreadsheetPreviewWidget</name>
    <message>
        <source>Copy Selection</source>
        <translation>Копировать выделенное</translation>
    </message>
    <message>
        <source>The XLSX reader is not available in this build</source>
        <translation type="vanished">Модуль чтения XLSX недоступен в этой сборке</translation>
    </message>
    <message>
        <source>Unable to start reading the workbook: %1</source>
        <translation>Не удается начать чтение книги: %1</translation>
    </message>
    <message>
        <source>Unable to read the workbook: %1</source>
        <translation>Не удается прочитать книгу: %1</translation>
    </message>
    <message>
        <source>XLSX has no previewable worksheets</source>
        <translation>В XLSX нет листов для просмотра</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Лист</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>No update URL is configured. Set GLIMRA_UPDATE_URL or place update-url.txt beside the executable.</source>
        <translation>URL-адрес обновлений не настроен. Задайте GLIMRA_UPDATE_URL или поместите update-url.txt рядом с исполняемым файлом.</translation>
    </message>
    <message>
        <source>Invalid update URL: %1</source>
        <translation>Недопустимый URL-адрес обновлений: %1</translation>
    </message>
    <message>
        <source>Update check failed: %1</source>
        <translation>Ошибка проверки обновлений: %1</translation>
    </message>
    <message>
        <source>The update information is larger than 1 MiB.</source>
        <translation>Сведения об обновлении больше 1 MiB.</translation>
    </message>
    <message>
        <source>No installer download URL is available.</source>
        <translation>Нет URL-адреса для скачивания установщика.</translation>
    </message>
    <message>
        <source>Unable to create download file: %1</source>
        <translation>Не удается создать файл для скачивания: %1</translation>
    </message>
    <message>
        <source>The installer size does not match the update manifest.</source>
        <translation>Размер установщика не совпадает с манифестом обновления.</translation>
    </message>
    <message>
        <source>The installer download is empty.</source>
        <translation>Скачанный установщик пуст.</translation>
    </message>
    <message>
        <source>The installer SHA-256 digest does not match.</source>
        <translation>Хэш SHA-256 установщика не совпадает.</translation>
    </message>
    <message>
        <source>Failed to download installer: %1</source>
        <translation>Не удалось скачать установщик: %1</translation>
    </message>
    <message>
        <source>Update information is not valid JSON: %1</source>
        <translation>Сведения об обновлении не являются допустимым JSON: %1</translation>
    </message>
    <message>
        <source>The update manifest has no Linux package for %1.</source>
        <translation>В манифесте обновления нет пакета Linux для %1.</translation>
    </message>
    <message>
        <source>Update information is missing the version field</source>
        <translation>В сведениях об обновлении отсутствует поле версии</translation>
    </message>
    <message>
        <source>The update manifest contains an invalid package version.</source>
        <translation>Манифест обновления содержит недопустимую версию пакета.</translation>
    </message>
    <message>
        <source>The update manifest contains an invalid installer size.</source>
        <translation>Манифест обновления содержит недопустимый размер установщика.</translation>
    </message>
    <message>
        <source>Update information contains an invalid SHA-256 digest.</source>
        <translation>Сведения об обновлении содержат недопустимый хэш SHA-256.</translation>
    </message>
    <message>
        <source>The update manifest contains no usable installer URL.</source>
        <translation>Манифест обновления не содержит пригодного URL-адреса установщика.</translation>
    </message>
    <message>
        <source>New version %1 was found, but update information is missing download_url</source>
        <translation>Найдена новая версия %1, но в сведениях об обновлении отсутствует download_url</translation>
    </message>
</context>
<context>
    <name>WindowControls</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
</context>
<context>
    <name>XlsxRenderer</name>
    <message>
        <source>Direct spreadsheet view currently supports only XLSX content</source>
        <translation>Прямой просмотр таблиц пока поддерживает только содержимое XLSX</translation>
    </message>
    <message>
        <source>This file has a .%1 extension, but its content is a legacy Excel binary workbook. Native preview currently supports standard OOXML packages only; macros are never executed.</source>
        <translation>Этот файл имеет расширение .%1, но по содержимому является двоичной книгой Excel 97-2003. Встроенный просмотр сейчас поддерживает только стандартные пакеты OOXML; макросы никогда не выполняются.</translation>
    </message>
    <message>
        <source>Unable to open XLSX archive</source>
        <translation>Не удается открыть архив XLSX</translation>
    </message>
    <message>
        <source>XLSX has no worksheets</source>
        <translation>В XLSX нет листов</translation>
    </message>
    <message>
        <source>XML data is empty</source>
        <translation>Данные XML пусты</translation>
    </message>
    <message>
        <source>XML parse failed: %1</source>
        <translation>Ошибка разбора XML: %1</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>compression method %1</source>
        <translation>метод сжатия %1</translation>
    </message>
    <message>
        <source>entry declares %1 bytes, more than the %2 bytes allowed</source>
        <translation>элемент объявляет %1 байт, больше допустимых %2 байт</translation>
    </message>
    <message>
        <source>the file changed after it was opened</source>
        <translation>файл изменился после открытия</translation>
    </message>
    <message>
        <source>not enough memory to inflate the entry</source>
        <translation>недостаточно памяти для распаковки элемента</translation>
    </message>
    <message>
        <source>the entry ends before its declared size</source>
        <translation>элемент заканчивается раньше объявленного размера</translation>
    </message>
    <message>
        <source>the entry holds more data than it declares</source>
        <translation>элемент содержит больше данных, чем объявлено</translation>
    </message>
    <message>
        <source>CRC-32 mismatch</source>
        <translation>несовпадение CRC-32</translation>
    </message>
</context>
<context>
    <name>quicklook::QuickLookAgent</name>
    <message>
        <source>Hide Quick Preview</source>
        <translation>Скрыть быстрый просмотр</translation>
    </message>
    <message>
        <source>Show Quick Preview</source>
        <translation>Показать быстрый просмотр</translation>
    </message>
    <message>
        <source>Glimra Quick Preview - %1</source>
        <translation>Быстрый просмотр Glimra - %1</translation>
    </message>
    <message>
        <source>Glimra Quick Preview is running</source>
        <translation>Быстрый просмотр Glimra запущен</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Открыть параметры</translation>
    </message>
    <message>
        <source>Exit Quick Preview</source>
        <translation>Выйти из быстрого просмотра</translation>
    </message>
</context>
<context>
    <name>quicklook::QuickLookWindow</name>
    <message>
        <source>Quick Preview</source>
        <translation>Быстрый просмотр</translation>
    </message>
    <message>
        <source>Close Preview (Esc)</source>
        <translation>Закрыть просмотр (Esc)</translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation>Закрыть просмотр</translation>
    </message>
    <message>
        <source>Quick Preview - %1</source>
        <translation>Быстрый просмотр - %1</translation>
    </message>
    <message>
        <source>Loading %1...</source>
        <translation>Загрузка %1...</translation>
    </message>
</context>
</TS>
