<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>CodePreviewWidget</name>
    <message>
        <source>showing the first %1 MiB of %2 MiB</source>
        <translation>wyświetlono pierwsze %1 MiB z %2 MiB</translation>
    </message>
</context>
<context>
    <name>ConvertError</name>
    <message>
        <source>Part of this document was left out because it goes past a limit of the preview.</source>
        <translation>Część tego dokumentu została pominięta, ponieważ przekracza limit podglądu.</translation>
    </message>
    <message>
        <source>unsupported input: %1</source>
        <translation>nieobsługiwane dane wejściowe: %1</translation>
    </message>
    <message>
        <source>malformed document (%1): %2</source>
        <translation>nieprawidłowy dokument (%1): %2</translation>
    </message>
    <message>
        <source>malformed document: %1</source>
        <translation>nieprawidłowy dokument: %1</translation>
    </message>
    <message>
        <source>document is encrypted</source>
        <translation>dokument jest zaszyfrowany</translation>
    </message>
    <message>
        <source>resource limit exceeded (%1): %2</source>
        <translation>przekroczono limit zasobów (%1): %2</translation>
    </message>
    <message>
        <source>missing required part: %1</source>
        <translation>brak wymaganej części: %1</translation>
    </message>
    <message>
        <source>io error: %1</source>
        <translation>błąd we/wy: %1</translation>
    </message>
</context>
<context>
    <name>CsvRenderer</name>
    <message>
        <source>Delimited table preview currently supports only CSV/TSV</source>
        <translation>Podgląd tabel z separatorami obsługuje obecnie tylko CSV/TSV</translation>
    </message>
    <message>
        <source>Delimited file has no previewable rows</source>
        <translation>Plik z separatorami nie zawiera wierszy do podglądu</translation>
    </message>
</context>
<context>
    <name>CustomMessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>DebugShell</name>
    <message>
        <source>Glimra Debug Shell - %1</source>
        <translation>Powłoka debugowania Glimra - %1</translation>
    </message>
    <message>
        <source>Open preview file</source>
        <translation>Otwórz plik do podglądu</translation>
    </message>
    <message>
        <source>Supported preview files</source>
        <translation>Obsługiwane pliki do podglądu</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Wszystkie pliki</translation>
    </message>
</context>
<context>
    <name>DocxBuilder</name>
    <message>
        <source>Text boxes nest deeper than %1 levels; deeper content was kept as text.</source>
        <translation>Pola tekstowe są zagnieżdżone głębiej niż %1 poziomów; głębsza zawartość została zachowana jako tekst.</translation>
    </message>
    <message>
        <source>Cannot read the main document part</source>
        <translation>Nie można odczytać głównej części dokumentu</translation>
    </message>
    <message>
        <source>The document has no body</source>
        <translation>Dokument nie ma treści głównej</translation>
    </message>
    <message>
        <source>脚注</source>
        <translation>Przypisy dolne</translation>
    </message>
    <message>
        <source>尾注</source>
        <translation>Przypisy końcowe</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>Plik nie jest prawidłowym pakietem OpenXML ZIP</translation>
    </message>
    <message>
        <source>The file changed while it was being read</source>
        <translation>Plik zmienił się podczas odczytu</translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation>Plik jest pusty</translation>
    </message>
    <message>
        <source>Table nesting exceeds %1 levels; deeper content was flattened to text.</source>
        <translation>Zagnieżdżenie tabel przekracza %1 poziomów; głębsza zawartość została spłaszczona do tekstu.</translation>
    </message>
</context>
<context>
    <name>EpubImporter</name>
    <message>
        <source>The chapter %1 is not well-formed XHTML; it was read as HTML.</source>
        <translation>Rozdział %1 nie jest poprawnie sformułowanym XHTML; odczytano go jako HTML.</translation>
    </message>
    <message>
        <source>The chapter %1 is not well-formed XHTML and too large to read as HTML; it was left out.</source>
        <translation>Rozdział %1 nie jest poprawnie sformułowanym XHTML i jest zbyt duży, aby odczytać go jako HTML; został pominięty.</translation>
    </message>
</context>
<context>
    <name>FileBrowserWindow</name>
    <message>
        <source>Folder path</source>
        <translation>Ścieżka folderu</translation>
    </message>
    <message>
        <source>Edit the folder path and press Enter to open it.</source>
        <translation>Edytuj ścieżkę folderu i naciśnij klawisz Enter, aby go otworzyć.</translation>
    </message>
    <message>
        <source>Edit path</source>
        <translation>Edytuj ścieżkę</translation>
    </message>
    <message>
        <source>Enter a folder path.</source>
        <translation>Wprowadź ścieżkę folderu.</translation>
    </message>
    <message>
        <source>Folder does not exist. Check the path, then press Enter.</source>
        <translation>Folder nie istnieje. Sprawdź ścieżkę, a następnie naciśnij klawisz Enter.</translation>
    </message>
    <message>
        <source>Switch to Dark Mode</source>
        <translation>Przełącz na tryb ciemny</translation>
    </message>
    <message>
        <source>Switch to Light Mode</source>
        <translation>Przełącz na tryb jasny</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Loading folder...</source>
        <translation>Ładowanie folderu...</translation>
    </message>
    <message>
        <source>Open in System File Manager</source>
        <translation>Otwórz w systemowym menedżerze plików</translation>
    </message>
    <message>
        <source>Open with System App</source>
        <translation>Otwórz w aplikacji systemowej</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Otwórz lokalizację pliku</translation>
    </message>
</context>
<context>
    <name>ImagePreviewWidget</name>
    <message>
        <source>Unable to open image: %1</source>
        <translation>Nie można otworzyć obrazu: %1</translation>
    </message>
    <message>
        <source>Image is too large to preview: %1 x %2 pixels</source>
        <translation>Obraz jest za duży do podglądu: %1 x %2 pikseli</translation>
    </message>
    <message>
        <source>Unable to decode image %1: %2</source>
        <translation>Nie można zdekodować obrazu %1: %2</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Kopiuj obraz</translation>
    </message>
    <message>
        <source>Save Image As...</source>
        <translation>Zapisz obraz jako...</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation>Zapisz obraz jako</translation>
    </message>
    <message>
        <source>PNG images (*.png);;JPEG images (*.jpg *.jpeg);;BMP images (*.bmp);;WebP images (*.webp);;All files (*)</source>
        <translation>Obrazy PNG (*.png);;Obrazy JPEG (*.jpg *.jpeg);;Obrazy BMP (*.bmp);;Obrazy WebP (*.webp);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Zapisywanie nie powiodło się</translation>
    </message>
    <message>
        <source>Unable to save image to: %1</source>
        <translation>Nie można zapisać obrazu w: %1</translation>
    </message>
</context>
<context>
    <name>LegacyOfficeParser</name>
    <message>
        <source>The file is not an OLE Compound File document.</source>
        <translation>Plik nie jest plikiem złożonym OLE.</translation>
    </message>
    <message>
        <source>The OLE Compound File header is truncated.</source>
        <translation>Nagłówek pliku złożonego OLE jest obcięty.</translation>
    </message>
    <message>
        <source>Unsupported OLE Compound File geometry.</source>
        <translation>Nieobsługiwana geometria pliku złożonego OLE.</translation>
    </message>
    <message>
        <source>The OLE FAT table is missing.</source>
        <translation>Brak tabeli FAT pliku OLE.</translation>
    </message>
    <message>
        <source>The OLE directory stream could not be read.</source>
        <translation>Nie udało się odczytać strumienia katalogu OLE.</translation>
    </message>
    <message>
        <source>Sheet%1</source>
        <translation>Arkusz%1</translation>
    </message>
    <message>
        <source>No BIFF records were found in the legacy Excel workbook.</source>
        <translation>W skoroszycie programu Excel 97-2003 nie znaleziono rekordów BIFF.</translation>
    </message>
    <message>
        <source>The workbook sheet directory was missing; records were exposed as a single worksheet.</source>
        <translation>Brak katalogu arkuszy skoroszytu; rekordy pokazano jako jeden arkusz.</translation>
    </message>
    <message>
        <source>No readable cells were found in the legacy Excel workbook.</source>
        <translation>W skoroszycie programu Excel 97-2003 nie znaleziono czytelnych komórek.</translation>
    </message>
    <message>
        <source>Version 1 reads BIFF worksheet values and merged ranges; charts, macros and exact Excel formatting are not rendered yet.</source>
        <translation>Wersja 1 odczytuje wartości i scalone zakresy arkuszy BIFF; wykresy, makra i dokładne formatowanie programu Excel nie są jeszcze renderowane.</translation>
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
        <translation>Analizator plików Office 97-2003 nie zwrócił wyniku.</translation>
    </message>
    <message>
        <source>The legacy Office file is empty.</source>
        <translation>Plik Office 97-2003 jest pusty.</translation>
    </message>
    <message>
        <source>The OLE file does not contain a supported WordDocument, Workbook or PowerPoint Document stream.</source>
        <translation>Plik OLE nie zawiera obsługiwanego strumienia WordDocument, Workbook ani PowerPoint Document.</translation>
    </message>
    <message>
        <source>The PowerPoint Document stream is missing or truncated.</source>
        <translation>Brak strumienia PowerPoint Document lub jest on obcięty.</translation>
    </message>
    <message>
        <source>Some slide pictures were left out: a slide shows at most %1 pictures and a presentation at most %2.</source>
        <translation>Pominięto niektóre obrazy slajdów: slajd pokazuje najwyżej %1 obrazów, a prezentacja najwyżej %2.</translation>
    </message>
    <message>
        <source>PowerPoint text records were incomplete; readable text recovery was used.</source>
        <translation>Rekordy tekstowe programu PowerPoint były niekompletne; użyto odzyskiwania czytelnego tekstu.</translation>
    </message>
    <message>
        <source>No readable PowerPoint slide text was found.</source>
        <translation>Nie znaleziono czytelnego tekstu slajdów programu PowerPoint.</translation>
    </message>
    <message>
        <source>No supported embedded PowerPoint image fills were found; the preview uses selectable slide text.</source>
        <translation>Nie znaleziono obsługiwanych osadzonych wypełnień obrazem programu PowerPoint; podgląd używa tekstu slajdów, który można zaznaczać.</translation>
    </message>
    <message>
        <source>Embedded WMF/EMF pictures are skipped in this Word preview.</source>
        <translation>Osadzone obrazy WMF/EMF są pomijane w tym podglądzie dokumentu Word.</translation>
    </message>
    <message>
        <source>Some pictures of this Word document were left out because it holds too many of them.</source>
        <translation>Pominięto niektóre obrazy tego dokumentu Word, ponieważ zawiera ich zbyt wiele.</translation>
    </message>
    <message>
        <source>The Word piece table could not be decoded completely; readable text recovery was used.</source>
        <translation>Nie udało się w pełni zdekodować tabeli fragmentów dokumentu Word; użyto odzyskiwania czytelnego tekstu.</translation>
    </message>
    <message>
        <source>Unexpected Word FIB signature; attempting recovery.</source>
        <translation>Nieoczekiwana sygnatura FIB dokumentu Word; trwa próba odzyskania.</translation>
    </message>
    <message>
        <source>No readable Word document content was found.</source>
        <translation>Nie znaleziono czytelnej zawartości dokumentu Word.</translation>
    </message>
    <message>
        <source>Text box content was recovered without original shape position or text direction.</source>
        <translation>Zawartość pól tekstowych odzyskano bez pierwotnego położenia kształtów i kierunku tekstu.</translation>
    </message>
    <message>
        <source>The Word stylesheet was truncated; remaining styles were skipped.</source>
        <translation>Tabela stylów dokumentu Word była obcięta; pozostałe style pominięto.</translation>
    </message>
    <message>
        <source>A cyclic Word style inheritance chain was cut; remaining styles were applied from the acyclic prefix.</source>
        <translation>Przerwano cykliczny łańcuch dziedziczenia stylów dokumentu Word; pozostałe style zastosowano z jego acyklicznego początku.</translation>
    </message>
    <message>
        <source>%1 files are not supported; only %2 and newer files can be previewed.</source>
        <translation>Pliki %1 nie są obsługiwane; podgląd jest dostępny tylko dla plików %2 i nowszych.</translation>
    </message>
    <message>
        <source>This Word 6.0/95 document is shown as plain text, without its formatting.</source>
        <translation>Ten dokument Word 6.0/95 jest wyświetlany jako zwykły tekst, bez formatowania.</translation>
    </message>
</context>
<context>
    <name>LegacyPowerPointRenderer</name>
    <message>
        <source>No renderable slides were found in the legacy PowerPoint presentation.</source>
        <translation>W prezentacji programu PowerPoint 97-2003 nie znaleziono slajdów, które można renderować.</translation>
    </message>
    <message>
        <source>The selected file is not a supported legacy PowerPoint presentation.</source>
        <translation>Wybrany plik nie jest obsługiwaną prezentacją programu PowerPoint 97-2003.</translation>
    </message>
    <message>
        <source>Unable to open legacy PowerPoint document: %1</source>
        <translation>Nie można otworzyć dokumentu programu PowerPoint 97-2003: %1</translation>
    </message>
    <message>
        <source>Unknown legacy PowerPoint rendering error</source>
        <translation>Nieznany błąd renderowania prezentacji programu PowerPoint 97-2003</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>Slajd %1</translation>
    </message>
    <message>
        <source>Legacy PPT · Slide %1</source>
        <translation>PPT 97-2003 · Slajd %1</translation>
    </message>
</context>
<context>
    <name>LegacySpreadsheetRenderer</name>
    <message>
        <source>The selected file is not a supported legacy Excel workbook.</source>
        <translation>Wybrany plik nie jest obsługiwanym skoroszytem programu Excel 97-2003.</translation>
    </message>
    <message>
        <source>No readable worksheets were found in the legacy Excel workbook.</source>
        <translation>W skoroszycie programu Excel 97-2003 nie znaleziono czytelnych arkuszy.</translation>
    </message>
</context>
<context>
    <name>LegacyWordRenderer</name>
    <message>
        <source>The selected file is not a supported legacy Word document.</source>
        <translation>Wybrany plik nie jest obsługiwanym dokumentem programu Word 97-2003.</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>Russian</source>
        <translation>Rosyjski</translation>
    </message>
    <message>
        <source>Turkish (Turkey)</source>
        <translation>Turecki (Turcja)</translation>
    </message>
    <message>
        <source>Greek (Greece)</source>
        <translation>Grecki (Grecja)</translation>
    </message>
    <message>
        <source>German (Germany)</source>
        <translation>Niemiecki (Niemcy)</translation>
    </message>
    <message>
        <source>Italian (Italy)</source>
        <translation>Włoski (Włochy)</translation>
    </message>
    <message>
        <source>Czech (Czech Republic)</source>
        <translation>Czeski (Czechy)</translation>
    </message>
    <message>
        <source>Japanese (Japan)</source>
        <translation>Japoński (Japonia)</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreański</translation>
    </message>
    <message>
        <source>French (France)</source>
        <translation>Francuski (Francja)</translation>
    </message>
    <message>
        <source>Polish (Poland)</source>
        <translation>Polski (Polska)</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Szwedzki</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Litewski</translation>
    </message>
    <message>
        <source>Simplified Chinese (Mainland China)</source>
        <translation>Chiński uproszczony (Chiny kontynentalne)</translation>
    </message>
    <message>
        <source>Traditional Chinese (Taiwan)</source>
        <translation>Chiński tradycyjny (Tajwan)</translation>
    </message>
    <message>
        <source>English (United States)</source>
        <translation>Angielski (Stany Zjednoczone)</translation>
    </message>
    <message>
        <source>Dutch (Netherlands)</source>
        <translation>Niderlandzki (Holandia)</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>Portugalski (Brazylia)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>Portugalski (Portugalia)</translation>
    </message>
    <message>
        <source>Spanish (Mexico)</source>
        <translation>Hiszpański (Meksyk)</translation>
    </message>
    <message>
        <source>Vietnamese (Vietnam)</source>
        <translation>Wietnamski (Wietnam)</translation>
    </message>
    <message>
        <source>Arabic (Jordan)</source>
        <translation>Arabski (Jordania)</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Zgodnie z systemem</translation>
    </message>
</context>
<context>
    <name>MarkdownRenderer</name>
    <message>
        <source>showing the first %1 MiB of %2 MiB</source>
        <translation>wyświetlono pierwsze %1 MiB z %2 MiB</translation>
    </message>
    <message>
        <source>md4c failed to render Markdown</source>
        <translation>md4c nie zdołał wyrenderować dokumentu Markdown</translation>
    </message>
    <message>
        <source>showing the first %1 of %2 table cells</source>
        <translation>wyświetlono pierwsze %1 z %2 komórek tabel</translation>
    </message>
</context>
<context>
    <name>OfficeMarkdownConverter</name>
    <message>
        <source>Unsupported OpenXML content: %1</source>
        <translation>Nieobsługiwana zawartość OpenXML: %1</translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation>Plik jest pusty</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>Plik nie jest prawidłowym pakietem OpenXML ZIP</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>[Image]</source>
        <translation>[Obraz]</translation>
    </message>
    <message>
        <source>DOCX is missing word/document.xml</source>
        <translation>W pliku DOCX brak word/document.xml</translation>
    </message>
    <message>
        <source>Table image</source>
        <translation>Obraz tabeli</translation>
    </message>
    <message>
        <source>[External image](%1)

</source>
        <translation>[Obraz zewnętrzny](%1)

</translation>
    </message>
    <message>
        <source>Unsupported image format: %1</source>
        <translation>Nieobsługiwany format obrazu: %1</translation>
    </message>
    <message>
        <source>_[Unsupported image: %1]_

</source>
        <translation>_[Nieobsługiwany obraz: %1]_

</translation>
    </message>
    <message>
        <source>The image preview limit has been reached.</source>
        <translation>Osiągnięto limit obrazów w podglądzie.</translation>
    </message>
    <message>
        <source>Unable to read image: %1</source>
        <translation>Nie można odczytać obrazu: %1</translation>
    </message>
    <message>
        <source>Image is too large and was skipped: %1</source>
        <translation>Obraz jest za duży i został pominięty: %1</translation>
    </message>
    <message>
        <source>_[Skipped image: %1]_

</source>
        <translation>_[Pominięty obraz: %1]_

</translation>
    </message>
    <message>
        <source>Image path is unsafe and was skipped: %1</source>
        <translation>Ścieżka obrazu jest niebezpieczna; obraz pominięto: %1</translation>
    </message>
    <message>
        <source>Unable to write image cache: %1</source>
        <translation>Nie można zapisać pamięci podręcznej obrazów: %1</translation>
    </message>
    <message>
        <source>Unable to finish writing image cache: %1</source>
        <translation>Nie można dokończyć zapisu pamięci podręcznej obrazów: %1</translation>
    </message>
    <message>
        <source>PPTX has no slide XML files</source>
        <translation>Plik PPTX nie zawiera plików XML slajdów</translation>
    </message>
    <message>
        <source>## Slide %1

</source>
        <translation>## Slajd %1

</translation>
    </message>
    <message>
        <source>_This slide has no text._

</source>
        <translation>_Ten slajd nie zawiera tekstu._

</translation>
    </message>
    <message>
        <source>Slide %1 image</source>
        <translation>Obraz slajdu %1</translation>
    </message>
    <message>
        <source>[Image]

</source>
        <translation>[Obraz]

</translation>
    </message>
    <message>
        <source>

&gt; Preview content was truncated.
</source>
        <translation>

&gt; Zawartość podglądu została obcięta.
</translation>
    </message>
    <message>
        <source>XML parse failed: %1</source>
        <translation>Analiza XML nie powiodła się: %1</translation>
    </message>
    <message>
        <source>%1 declares %2 bytes, more than the %3 bytes allowed</source>
        <translation>%1 deklaruje %2 bajtów, więcej niż dozwolone %3 bajtów</translation>
    </message>
    <message>
        <source>Worksheet image</source>
        <translation>Obraz arkusza</translation>
    </message>
    <message>
        <source>### Images

</source>
        <translation>### Obrazy

</translation>
    </message>
    <message>
        <source>_Unable to read worksheet XML._

</source>
        <translation>_Nie można odczytać kodu XML arkusza._

</translation>
    </message>
    <message>
        <source>_Unable to parse worksheet XML._

</source>
        <translation>_Nie można przeanalizować kodu XML arkusza._

</translation>
    </message>
    <message>
        <source>_No visible cells._

</source>
        <translation>_Brak widocznych komórek._

</translation>
    </message>
    <message>
        <source>
&gt; Worksheet preview was truncated to %1 rows.
</source>
        <translation>
&gt; Podgląd arkusza obcięto do %1 wierszy.
</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Arkusz %1</translation>
    </message>
    <message>
        <source>XLSX has no worksheets</source>
        <translation>Plik XLSX nie zawiera arkuszy</translation>
    </message>
    <message>
        <source>## Worksheet: %1

</source>
        <translation>## Arkusz: %1

</translation>
    </message>
</context>
<context>
    <name>OfficeOpenError</name>
    <message>
        <source>This file format is not supported (%1).</source>
        <translation>Ten format pliku nie jest obsługiwany (%1).</translation>
    </message>
    <message>
        <source>The document is damaged or unreadable (%1): %2.</source>
        <translation>Dokument jest uszkodzony lub nieczytelny (%1): %2.</translation>
    </message>
    <message>
        <source>The document is damaged or unreadable (%1).</source>
        <translation>Dokument jest uszkodzony lub nieczytelny (%1).</translation>
    </message>
    <message>
        <source>This document is encrypted or password-protected and cannot be previewed.</source>
        <translation>Ten dokument jest zaszyfrowany lub chroniony hasłem i nie można wyświetlić jego podglądu.</translation>
    </message>
    <message>
        <source>This document exceeds an internal safety limit (%1) and cannot be previewed.</source>
        <translation>Ten dokument przekracza wewnętrzny limit bezpieczeństwa (%1) i nie można wyświetlić jego podglądu.</translation>
    </message>
    <message>
        <source>The document is missing a required part (%1) and cannot be previewed.</source>
        <translation>W dokumencie brak wymaganej części (%1) i nie można wyświetlić jego podglądu.</translation>
    </message>
</context>
<context>
    <name>OfficePageDump</name>
    <message>
        <source>No page could be written into %1.</source>
        <translation>Nie udało się zapisać żadnej strony w %1.</translation>
    </message>
</context>
<context>
    <name>OfficeRenderer</name>
    <message>
        <source>XML parse failed: %1</source>
        <translation>Analiza XML nie powiodła się: %1</translation>
    </message>
    <message>
        <source>The document or font settings changed during layout. Open the document again.</source>
        <translation>Ustawienia dokumentu lub czcionek zmieniły się podczas układania stron. Otwórz dokument ponownie.</translation>
    </message>
    <message>
        <source>Unable to open Office document: %1</source>
        <translation>Nie można otworzyć dokumentu Office: %1</translation>
    </message>
    <message>
        <source>Pages of .%1 files are not available in this build.</source>
        <translation type="vanished">Strony plików .%1 nie są dostępne w tej kompilacji.</translation>
    </message>
    <message>
        <source>Native Office preview currently supports only PPTX/PPTM/DOCX/DOCM/XLSX/XLSM/RTF/ODT/EPUB and legacy .doc. Legacy .xls/.ppt no longer use COM automation.</source>
        <translation>Natywny podgląd Office obsługuje obecnie tylko PPTX/PPTM/DOCX/DOCM/XLSX/XLSM/RTF/ODT/EPUB oraz .doc (97-2003). Pliki .xls/.ppt (97-2003) nie używają już automatyzacji COM.</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>Plik nie jest prawidłowym pakietem OpenXML ZIP</translation>
    </message>
    <message>
        <source>DOCX is missing word/document.xml</source>
        <translation>W pliku DOCX brak word/document.xml</translation>
    </message>
    <message>
        <source>The selected file is not a supported legacy Word document.</source>
        <translation type="vanished">Wybrany plik nie jest obsługiwanym dokumentem programu Word 97-2003.</translation>
    </message>
    <message>
        <source>QTextDocument direct preview currently supports only DOCX/DOCM/PPTX/PPTM</source>
        <translation>Bezpośredni podgląd przez QTextDocument obsługuje obecnie tylko DOCX/DOCM/PPTX/PPTM</translation>
    </message>
    <message>
        <source>PPTX is missing ppt/presentation.xml</source>
        <translation>W pliku PPTX brak ppt/presentation.xml</translation>
    </message>
</context>
<context>
    <name>OfficeTexts</name>
    <message>
        <source>DOCX pages without the document model are not available in this build.</source>
        <translation type="vanished">Strony DOCX bez modelu dokumentu nie są dostępne w tej kompilacji.</translation>
    </message>
    <message>
        <source>The document produced no pages.</source>
        <translation>Dokument nie wygenerował żadnych stron.</translation>
    </message>
    <message>
        <source>This file has a .%1 extension, but its content is a legacy Office binary document. Native preview currently supports standard OOXML packages only; macros are never executed.</source>
        <translation>Ten plik ma rozszerzenie .%1, ale jego zawartość to binarny dokument Office 97-2003. Natywny podgląd obsługuje obecnie tylko standardowe pakiety OOXML; makra nigdy nie są wykonywane.</translation>
    </message>
    <message>
        <source>Unknown Office rendering error</source>
        <translation>Nieznany błąd renderowania dokumentu Office</translation>
    </message>
    <message>
        <source>Unable to open Office document: %1</source>
        <translation>Nie można otworzyć dokumentu Office: %1</translation>
    </message>
    <message>
        <source>No visible cells</source>
        <translation>Brak widocznych komórek</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>Plik nie jest prawidłowym pakietem OpenXML ZIP</translation>
    </message>
    <message>
        <source>XLSX package is missing workbook worksheets</source>
        <translation>W pakiecie XLSX brak arkuszy skoroszytu</translation>
    </message>
    <message>
        <source>XLSX has no renderable pages</source>
        <translation>Plik XLSX nie ma stron, które można renderować</translation>
    </message>
    <message>
        <source>Failed to initialize DOCX text preview</source>
        <translation>Nie udało się zainicjować podglądu tekstowego DOCX</translation>
    </message>
    <message>
        <source>The DOCX text document is not available in this build.</source>
        <translation type="vanished">Dokument tekstowy DOCX nie jest dostępny w tej kompilacji.</translation>
    </message>
    <message>
        <source>This document type is not available in this build.</source>
        <translation type="vanished">Ten typ dokumentu nie jest dostępny w tej kompilacji.</translation>
    </message>
    <message>
        <source>The document produced no content.</source>
        <translation>Dokument nie wygenerował żadnej zawartości.</translation>
    </message>
    <message>
        <source>Unknown document partial refresh error</source>
        <translation>Nieznany błąd częściowego odświeżania dokumentu</translation>
    </message>
    <message>
        <source>Unknown PPTX partial refresh error</source>
        <translation>Nieznany błąd częściowego odświeżania PPTX</translation>
    </message>
    <message>
        <source>Invalid page range for document partial refresh</source>
        <translation>Nieprawidłowy zakres stron dla częściowego odświeżania dokumentu</translation>
    </message>
    <message>
        <source>PPTX partial refresh supports only PPTX content</source>
        <translation>Częściowe odświeżanie PPTX obsługuje tylko zawartość PPTX</translation>
    </message>
    <message>
        <source>Invalid page range for PPTX partial refresh</source>
        <translation>Nieprawidłowy zakres stron dla częściowego odświeżania PPTX</translation>
    </message>
    <message>
        <source>PPTX has no renderable slides</source>
        <translation>Plik PPTX nie ma slajdów, które można renderować</translation>
    </message>
    <message>
        <source>PPTX has no directly displayable slides</source>
        <translation>Plik PPTX nie ma slajdów, które można wyświetlić bezpośrednio</translation>
    </message>
    <message>
        <source>Blank slide</source>
        <translation>Pusty slajd</translation>
    </message>
    <message>
        <source>PPTX has no directly displayable content</source>
        <translation>Plik PPTX nie ma zawartości, którą można wyświetlić bezpośrednio</translation>
    </message>
    <message>
        <source>Failed to initialize PPTX text preview</source>
        <translation>Nie udało się zainicjować podglądu tekstowego PPTX</translation>
    </message>
    <message>
        <source>The rest of the presentation is too long to show as a text document.</source>
        <translation>Pozostała część prezentacji jest zbyt długa, aby wyświetlić ją jako dokument tekstowy.</translation>
    </message>
</context>
<context>
    <name>OtlMarkdownUploader</name>
    <message>
        <source>The document service address &quot;%1&quot; is not usable: give a host name, reached over https (plain http only for a loopback address).</source>
        <translation>Adresu usługi dokumentów „%1” nie można użyć: podaj nazwę hosta osiągalnego przez https (zwykłe http tylko dla adresu pętli zwrotnej).</translation>
    </message>
    <message>
        <source>No document service is configured. Set &quot;%1&quot; in the settings or the %2 environment variable.</source>
        <translation>Nie skonfigurowano usługi dokumentów. Ustaw „%1” w ustawieniach lub zmienną środowiskową %2.</translation>
    </message>
    <message>
        <source>Request failed: %1</source>
        <translation>Żądanie nie powiodło się: %1</translation>
    </message>
    <message>
        <source>the reply is too large</source>
        <translation>odpowiedź jest za duża</translation>
    </message>
    <message>
        <source>the connection closed before the reply</source>
        <translation>połączenie zamknięto przed odpowiedzią</translation>
    </message>
    <message>
        <source>the service redirected the request (HTTP %1)</source>
        <translation>usługa przekierowała żądanie (HTTP %1)</translation>
    </message>
    <message>
        <source>Response is not valid JSON</source>
        <translation>Odpowiedź nie jest prawidłowym kodem JSON</translation>
    </message>
    <message>
        <source>MCP initialization failed</source>
        <translation>Inicjowanie MCP nie powiodło się</translation>
    </message>
    <message>
        <source>MCP tool call failed: %1</source>
        <translation>Wywołanie narzędzia MCP nie powiodło się: %1</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Żądanie nie powiodło się</translation>
    </message>
    <message>
        <source>Missing OTL token. Configure &quot;otl/token&quot; in the settings or the KDOC_TOKEN environment variable.</source>
        <translation>Brak tokenu OTL. Skonfiguruj „otl/token” w ustawieniach lub zmienną środowiskową KDOC_TOKEN.</translation>
    </message>
    <message>
        <source>Markdown Document</source>
        <translation>Dokument Markdown</translation>
    </message>
    <message>
        <source>Markdown content is empty.</source>
        <translation>Zawartość Markdown jest pusta.</translation>
    </message>
    <message>
        <source>Unable to parse drive_id.</source>
        <translation>Nie można przeanalizować drive_id.</translation>
    </message>
    <message>
        <source>Unable to create OTL document.</source>
        <translation>Nie można utworzyć dokumentu OTL.</translation>
    </message>
    <message>
        <source>Unable to write Markdown to OTL.</source>
        <translation>Nie można zapisać zawartości Markdown w OTL.</translation>
    </message>
</context>
<context>
    <name>PdfPreviewWidget</name>
    <message>
        <source>This link was not opened: only web and e-mail links can be opened from a preview.</source>
        <translation>Nie otwarto tego linku: z podglądu można otwierać tylko linki internetowe i e-mail.</translation>
    </message>
    <message>
        <source>（无标题）</source>
        <translation>(Bez tytułu)</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Zakładki</translation>
    </message>
    <message>
        <source>Close bookmarks</source>
        <translation>Zamknij zakładki</translation>
    </message>
    <message>
        <source>Copy Selected Text</source>
        <translation>Kopiuj zaznaczony tekst</translation>
    </message>
    <message>
        <source>PDF 需要密码</source>
        <translation>Wymagane hasło do pliku PDF</translation>
    </message>
    <message>
        <source>此 PDF 已加密，请输入打开密码：</source>
        <translation>Ten plik PDF jest zaszyfrowany. Wprowadź hasło, aby go otworzyć:</translation>
    </message>
    <message>
        <source>Rendering document...</source>
        <translation>Renderowanie dokumentu...</translation>
    </message>
    <message>
        <source>PDF has no renderable pages</source>
        <translation>Plik PDF nie ma stron, które można renderować</translation>
    </message>
</context>
<context>
    <name>PdfRenderer</name>
    <message>
        <source>Unknown PDFium rendering error</source>
        <translation type="vanished">Nieznany błąd renderowania PDFium</translation>
    </message>
    <message>
        <source>PDF file is empty.</source>
        <translation>Plik PDF jest pusty.</translation>
    </message>
    <message>
        <source>PDF file is too large to preview.</source>
        <translation>Plik PDF jest za duży do podglądu.</translation>
    </message>
    <message>
        <source>This PDF requires a password to open.</source>
        <translation>Otwarcie tego pliku PDF wymaga hasła.</translation>
    </message>
    <message>
        <source>The PDF password is incorrect.</source>
        <translation>Hasło do pliku PDF jest nieprawidłowe.</translation>
    </message>
    <message>
        <source>PDFium cannot read this PDF. It may be corrupted or encrypted.</source>
        <translation type="vanished">PDFium nie może odczytać tego pliku PDF. Może być uszkodzony lub zaszyfrowany.</translation>
    </message>
    <message>
        <source>PDF has no pages</source>
        <translation>Plik PDF nie ma stron</translation>
    </message>
    <message>
        <source>The document changed during preview. Open it again.</source>
        <translation>Dokument zmienił się podczas podglądu. Otwórz go ponownie.</translation>
    </message>
    <message>
        <source>Unable to render PDF page %1</source>
        <translation>Nie można wyrenderować strony PDF %1</translation>
    </message>
    <message>
        <source>PDF has no renderable pages</source>
        <translation>Plik PDF nie ma stron, które można renderować</translation>
    </message>
    <message>
        <source>Unknown PDFium rerender error</source>
        <translation type="vanished">Nieznany błąd ponownego renderowania PDFium</translation>
    </message>
    <message>
        <source>Unable to open PDF: %1</source>
        <translation>Nie można otworzyć pliku PDF: %1</translation>
    </message>
    <message>
        <source>Invalid PDF rerender parameters</source>
        <translation>Nieprawidłowe parametry ponownego renderowania PDF</translation>
    </message>
    <message>
        <source>Unknown PDF rendering error</source>
        <translation>Nieznany błąd renderowania PDF</translation>
    </message>
    <message>
        <source>This PDF cannot be read. It may be corrupted or encrypted.</source>
        <translation>Nie można odczytać tego pliku PDF. Może być uszkodzony lub zaszyfrowany.</translation>
    </message>
    <message>
        <source>Unknown PDF rerender error</source>
        <translation>Nieznany błąd ponownego renderowania PDF</translation>
    </message>
</context>
<context>
    <name>PdfiumMarkdownConverter</name>
    <message>
        <source>Unable to export image on page %1.</source>
        <translation>Nie można wyeksportować obrazu ze strony %1.</translation>
    </message>
    <message>
        <source>Image on page %1 is empty or too large and was skipped.</source>
        <translation>Obraz na stronie %1 jest pusty lub za duży i został pominięty.</translation>
    </message>
    <message>
        <source>Unable to write PDF image cache: %1</source>
        <translation>Nie można zapisać pamięci podręcznej obrazów PDF: %1</translation>
    </message>
    <message>
        <source>Page %1 image %2</source>
        <translation>Strona %1, obraz %2</translation>
    </message>
    <message>
        <source>The PDF image limit has been reached; remaining images were skipped.</source>
        <translation>Osiągnięto limit obrazów PDF; pozostałe obrazy pominięto.</translation>
    </message>
    <message>
        <source>PDF file is empty.</source>
        <translation>Plik PDF jest pusty.</translation>
    </message>
    <message>
        <source>PDFium cannot read this PDF. It may be corrupted or encrypted.</source>
        <translation type="vanished">PDFium nie może odczytać tego pliku PDF. Może być uszkodzony lub zaszyfrowany.</translation>
    </message>
    <message>
        <source>## Page %1

%2</source>
        <translation>## Strona %1

%2</translation>
    </message>
    <message>
        <source>PDFium did not extract text that can be converted to Markdown.</source>
        <translation type="vanished">PDFium nie wyodrębnił tekstu, który można przekonwertować na Markdown.</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>Dokument PDF</translation>
    </message>
    <message>
        <source>This PDF cannot be read. It may be corrupted or encrypted.</source>
        <translation>Nie można odczytać tego pliku PDF. Może być uszkodzony lub zaszyfrowany.</translation>
    </message>
    <message>
        <source>No text that can be converted to Markdown was extracted from this PDF.</source>
        <translation>Z tego pliku PDF nie wyodrębniono tekstu, który można przekonwertować na Markdown.</translation>
    </message>
</context>
<context>
    <name>PreviewAssociationPage</name>
    <message>
        <source>Windows rejected the change.</source>
        <translation>System Windows odrzucił zmianę.</translation>
    </message>
    <message>
        <source>The association changed. Review the current previewer and try again.</source>
        <translation>Skojarzenie zmieniło się. Sprawdź bieżący program podglądu i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Windows did not select Glimra after applying the change.</source>
        <translation>System Windows nie wybrał aplikacji Glimra po zastosowaniu zmiany.</translation>
    </message>
    <message>
        <source>The previous association could not be restored.</source>
        <translation>Nie udało się przywrócić poprzedniego skojarzenia.</translation>
    </message>
    <message>
        <source>Preview files (%1)</source>
        <translation>Pliki do podglądu (%1)</translation>
    </message>
    <message>
        <source>Choose a File to Preview in Explorer</source>
        <translation>Wybierz plik do podglądu w Eksploratorze plików</translation>
    </message>
    <message>
        <source>Try an Example</source>
        <translation>Wypróbuj przykład</translation>
    </message>
    <message>
        <source>Choose a file that currently uses Glimra.</source>
        <translation>Wybierz plik, którego podgląd obsługuje obecnie aplikacja Glimra.</translation>
    </message>
    <message>
        <source>The file is selected in Explorer. Use Alt+P to open the preview pane and reselect the file if needed.</source>
        <translation>Plik jest zaznaczony w Eksploratorze plików. Naciśnij Alt+P, aby otworzyć okienko podglądu, i w razie potrzeby ponownie zaznacz plik.</translation>
    </message>
    <message>
        <source>Could not select the file in Explorer (%1).</source>
        <translation>Nie można zaznaczyć pliku w Eksploratorze plików (%1).</translation>
    </message>
    <message>
        <source>Review Selection (%1)</source>
        <translation>Przejrzyj zaznaczenie (%1)</translation>
    </message>
    <message>
        <source>Switch Formats to Glimra</source>
        <translation>Przełącz formaty na Glimrę</translation>
    </message>
    <message>
        <source>Enable Unassociated Formats</source>
        <translation>Włącz nieskojarzone formaty</translation>
    </message>
    <message>
        <source>Select current previewers or individual extensions to switch.</source>
        <translation>Zaznacz bieżące programy podglądu lub pojedyncze rozszerzenia do przełączenia.</translation>
    </message>
    <message>
        <source>Select file types or individual extensions to enable.</source>
        <translation>Zaznacz typy plików lub pojedyncze rozszerzenia do włączenia.</translation>
    </message>
    <message>
        <source>File Type or Extension</source>
        <translation>Typ pliku lub rozszerzenie</translation>
    </message>
    <message>
        <source>Current Previewer</source>
        <translation>Bieżący program podglądu</translation>
    </message>
    <message>
        <source>Review Selection</source>
        <translation>Przejrzyj zaznaczenie</translation>
    </message>
    <message>
        <source>Restored %1</source>
        <translation>Przywrócono: %1</translation>
    </message>
    <message>
        <source>Verified %1</source>
        <translation>Zweryfikowano: %1</translation>
    </message>
    <message>
        <source>Could not update %1</source>
        <translation>Nie zaktualizowano: %1</translation>
    </message>
    <message>
        <source>Unable to finish the change (%1)</source>
        <translation>Nie można dokończyć zmiany (%1)</translation>
    </message>
    <message>
        <source>No preview associations changed.</source>
        <translation>Nie zmieniono żadnych skojarzeń podglądu.</translation>
    </message>
    <message>
        <source>%1 · %2 (%3)</source>
        <translation>%1 · %2 (%3)</translation>
    </message>
    <message>
        <source>Preview Association Details</source>
        <translation>Szczegóły skojarzenia podglądu</translation>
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
Zarejestrowano: %4
Na liście: %5</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Remove Glimra Associations</source>
        <translation>Usuń skojarzenia z Glimrą</translation>
    </message>
    <message>
        <source>Restore previous previewers for formats currently associated with Glimra?</source>
        <translation>Przywrócić poprzednie programy podglądu dla formatów obecnie skojarzonych z aplikacją Glimra?</translation>
    </message>
    <message>
        <source>Remove Custom Format</source>
        <translation>Usuń format niestandardowy</translation>
    </message>
    <message>
        <source>Stop Using Glimra</source>
        <translation>Przestań używać Glimry</translation>
    </message>
    <message>
        <source>Restore the previous preview association for %1?</source>
        <translation>Przywrócić poprzednie skojarzenie podglądu dla %1?</translation>
    </message>
    <message>
        <source>Remove the custom extension %1?</source>
        <translation>Usunąć rozszerzenie niestandardowe %1?</translation>
    </message>
    <message>
        <source>The custom format could not be removed.</source>
        <translation>Nie udało się usunąć formatu niestandardowego.</translation>
    </message>
    <message>
        <source>There are no matching preview associations to change.</source>
        <translation>Brak pasujących skojarzeń podglądu do zmiany.</translation>
    </message>
    <message>
        <source>Set All to Glimra</source>
        <translation>Ustaw wszystko na Glimrę</translation>
    </message>
    <message>
        <source>Confirm Preview Changes</source>
        <translation>Potwierdź zmiany podglądu</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <translation>Włącz: %1</translation>
    </message>
    <message>
        <source>Switch %1</source>
        <translation>Przełącz: %1</translation>
    </message>
    <message>
        <source>Repair %1</source>
        <translation>Napraw: %1</translation>
    </message>
    <message>
        <source>These changes apply to the Explorer preview pane.</source>
        <translation>Te zmiany dotyczą okienka podglądu Eksploratora plików.</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Rozszerzenie</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akcja</translation>
    </message>
    <message>
        <source>Confirm All Changes</source>
        <translation>Potwierdź wszystkie zmiany</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Zastosuj zmiany</translation>
    </message>
    <message>
        <source>Add Custom Format</source>
        <translation>Dodaj format niestandardowy</translation>
    </message>
    <message>
        <source>Choose a previewer that understands the file contents. For example, use Text and Code for plain-text .trace files.</source>
        <translation>Wybierz program podglądu, który rozumie zawartość pliku. Na przykład dla tekstowych plików .trace użyj typu „Tekst i kod”.</translation>
    </message>
    <message>
        <source>.trace, .rpt</source>
        <translation>.trace, .rpt</translation>
    </message>
    <message>
        <source>File Extensions</source>
        <translation>Rozszerzenia plików</translation>
    </message>
    <message>
        <source>Preview Type</source>
        <translation>Typ podglądu</translation>
    </message>
    <message>
        <source>Separate multiple extensions with spaces or commas. Save the format before enabling its preview.</source>
        <translation>Oddziel kolejne rozszerzenia spacjami lub przecinkami. Zapisz format przed włączeniem jego podglądu.</translation>
    </message>
    <message>
        <source>Save Format</source>
        <translation>Zapisz format</translation>
    </message>
    <message>
        <source>Custom Formats</source>
        <translation>Formaty niestandardowe</translation>
    </message>
    <message>
        <source>Custom formats saved. Review their current previewers in the list.</source>
        <translation>Zapisano formaty niestandardowe. Sprawdź na liście ich bieżące programy podglądu.</translation>
    </message>
    <message>
        <source>Enter at least one file extension.</source>
        <translation>Wprowadź co najmniej jedno rozszerzenie pliku.</translation>
    </message>
    <message>
        <source>Invalid file extension: %1</source>
        <translation>Nieprawidłowe rozszerzenie pliku: %1</translation>
    </message>
    <message>
        <source>%1 is already in the format list.</source>
        <translation>%1 jest już na liście formatów.</translation>
    </message>
    <message>
        <source>The custom formats could not be saved.</source>
        <translation>Nie udało się zapisać formatów niestandardowych.</translation>
    </message>
    <message>
        <source>Word Documents</source>
        <translation>Dokumenty Word</translation>
    </message>
    <message>
        <source>Excel and Tables</source>
        <translation>Excel i tabele</translation>
    </message>
    <message>
        <source>PowerPoint Presentations</source>
        <translation>Prezentacje PowerPoint</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>E-books</source>
        <translation>Książki elektroniczne</translation>
    </message>
    <message>
        <source>Code and Scripts</source>
        <translation>Kod i skrypty</translation>
    </message>
    <message>
        <source>Configuration and Data</source>
        <translation>Konfiguracja i dane</translation>
    </message>
    <message>
        <source>Text and Logs</source>
        <translation>Tekst i dzienniki</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Wypróbuj</translation>
    </message>
    <message>
        <source>Switch to Glimra</source>
        <translation>Przełącz na Glimrę</translation>
    </message>
    <message>
        <source>Enable Preview</source>
        <translation>Włącz podgląd</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Napraw</translation>
    </message>
    <message>
        <source>The last preview association change can be undone.</source>
        <translation>Ostatnią zmianę skojarzeń podglądu można cofnąć.</translation>
    </message>
    <message>
        <source>Explorer Preview</source>
        <translation>Podgląd w Eksploratorze plików</translation>
    </message>
    <message>
        <source>Manage the previewers used by the Windows preview pane.</source>
        <translation>Zarządzaj programami podglądu używanymi przez okienko podglądu systemu Windows.</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>Odśwież stan</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostyka</translation>
    </message>
    <message>
        <source>Preview files by selecting them in Explorer. Review the current previewers or try an example.</source>
        <translation>Wyświetlaj podgląd plików, zaznaczając je w Eksploratorze plików. Sprawdź bieżące programy podglądu lub wypróbuj przykład.</translation>
    </message>
    <message>
        <source>View Preview Status</source>
        <translation>Pokaż stan podglądu</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>Glimra Ready</source>
        <translation>Glimra: gotowe</translation>
    </message>
    <message>
        <source>Other Previewers</source>
        <translation>Inne programy podglądu</translation>
    </message>
    <message>
        <source>Unassociated</source>
        <translation>Nieskojarzone</translation>
    </message>
    <message>
        <source>Needs Repair</source>
        <translation>Wymaga naprawy</translation>
    </message>
    <message>
        <source>Open a selected example in Explorer. Press Alt+P to show the preview pane.</source>
        <translation>Otwórz wybrany przykład w Eksploratorze plików. Naciśnij Alt+P, aby pokazać okienko podglądu.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>Retry Failed</source>
        <translation>Ponów nieudane</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>Cofnij ostatnią zmianę</translation>
    </message>
    <message>
        <source>Manage Formats</source>
        <translation>Zarządzaj formatami</translation>
    </message>
    <message>
        <source>Preview formats by file type</source>
        <translation>Formaty podglądu według typu pliku</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Typ pliku</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Rozszerzenia</translation>
    </message>
    <message>
        <source>Current Previewer / Status</source>
        <translation>Bieżący program podglądu / stan</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Akcje</translation>
    </message>
    <message>
        <source>Other Previewer</source>
        <translation>Inny program podglądu</translation>
    </message>
    <message>
        <source>No Previewer</source>
        <translation>Brak programu podglądu</translation>
    </message>
    <message>
        <source>Glimra · Needs Repair</source>
        <translation>Glimra · wymaga naprawy</translation>
    </message>
    <message>
        <source>Status Unavailable</source>
        <translation>Stan niedostępny</translation>
    </message>
    <message>
        <source>Text and Code</source>
        <translation>Tekst i kod</translation>
    </message>
    <message>
        <source>CSV / TSV Tables</source>
        <translation>Tabele CSV / TSV</translation>
    </message>
    <message>
        <source>Office Documents</source>
        <translation>Dokumenty Office</translation>
    </message>
    <message>
        <source>Legacy Word and PowerPoint</source>
        <translation>Word i PowerPoint 97-2003</translation>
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
        <translation>Inne programy podglądu: %1</translation>
    </message>
    <message>
        <source>Unassociated %1</source>
        <translation>Nieskojarzone: %1</translation>
    </message>
    <message>
        <source>Needs Repair %1</source>
        <translation>Wymaga naprawy: %1</translation>
    </message>
    <message>
        <source>Unavailable %1</source>
        <translation>Niedostępne: %1</translation>
    </message>
    <message>
        <source>%1 and more (%2)</source>
        <translation>%1 i inne (%2)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Cannot read the registry file %1. Repair it, or move it aside to start with an empty one, then try again.</source>
        <translation>Nie można odczytać pliku rejestru %1. Napraw go lub przenieś w inne miejsce, aby zacząć od pustego pliku, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Cannot read the association journal %1. Repair it, or move it aside (the previous previewers it recorded are then forgotten), then try again.</source>
        <translation>Nie można odczytać dziennika skojarzeń %1. Napraw go lub przenieś w inne miejsce (zapisane w nim poprzednie programy podglądu zostaną wtedy zapomniane), a następnie spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>PreviewWidget</name>
    <message>
        <source>Create OTL Document</source>
        <translation>Utwórz dokument OTL</translation>
    </message>
    <message>
        <source>Uploading OTL...</source>
        <translation>Przekazywanie do OTL...</translation>
    </message>
    <message>
        <source>Uploading OTL document...</source>
        <translation>Przekazywanie dokumentu OTL...</translation>
    </message>
    <message>
        <source>OTL document created. The link has been copied to the clipboard.</source>
        <translation>Utworzono dokument OTL. Link został skopiowany do schowka.</translation>
    </message>
    <message>
        <source>OTL document created.</source>
        <translation>Utworzono dokument OTL.</translation>
    </message>
    <message>
        <source>OTL upload failed.</source>
        <translation>Przekazywanie do OTL nie powiodło się.</translation>
    </message>
    <message>
        <source>OTL upload failed: %1</source>
        <translation>Przekazywanie do OTL nie powiodło się: %1</translation>
    </message>
    <message>
        <source>Fit Width (click for Actual Size)</source>
        <translation>Dopasuj do szerokości (kliknij, aby wyświetlić rzeczywisty rozmiar)</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Dopasuj do szerokości</translation>
    </message>
    <message>
        <source>Unsupported file: %1</source>
        <translation>Nieobsługiwany plik: %1</translation>
    </message>
    <message>
        <source>PDF Markdown rendering is unavailable because PDFium is not enabled in this build.</source>
        <translation type="vanished">Renderowanie PDF jako Markdown jest niedostępne, ponieważ w tej kompilacji nie włączono PDFium.</translation>
    </message>
    <message>
        <source>PDF to Markdown conversion failed.</source>
        <translation>Konwersja PDF na Markdown nie powiodła się.</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>Błąd podglądu</translation>
    </message>
    <message>
        <source>This link was not opened: only web and e-mail links can be opened from a preview.</source>
        <translation>Nie otwarto tego linku: z podglądu można otwierać tylko linki internetowe i e-mail.</translation>
    </message>
    <message>
        <source>Copy Markdown</source>
        <translation>Kopiuj Markdown</translation>
    </message>
    <message>
        <source>Settings application was not found.</source>
        <translation>Nie znaleziono aplikacji Ustawienia.</translation>
    </message>
    <message>
        <source>Settings application could not be opened.</source>
        <translation>Nie można otworzyć aplikacji Ustawienia.</translation>
    </message>
    <message>
        <source>Standalone preview window could not be opened.</source>
        <translation>Nie można otworzyć osobnego okna podglądu.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Kopiuj link</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Skopiowano</translation>
    </message>
    <message>
        <source>A lightweight preview pane for Windows Explorer.
Preview files quickly without opening extra applications.

Store builds do not silently take over existing preview associations. Use Settings to set or remove user bindings for formats you want Glimra to handle.</source>
        <translation>Lekkie okienko podglądu dla Eksploratora plików systemu Windows.
Szybki podgląd plików bez otwierania dodatkowych aplikacji.

Wersje ze sklepu Store nie przejmują po cichu istniejących skojarzeń podglądu. W Ustawieniach możesz ustawić lub usunąć skojarzenia użytkownika dla formatów, które ma obsługiwać aplikacja Glimra.</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Zakładki</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Toggle Rendered/Source</source>
        <translation>Przełącz widok sformatowany/źródło</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
    <message>
        <source>Open in Standalone Window</source>
        <translation>Otwórz w osobnym oknie</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Otwórz ustawienia</translation>
    </message>
    <message>
        <source>About Glimra</source>
        <translation>O programie Glimra</translation>
    </message>
    <message>
        <source>Previous Match</source>
        <translation>Poprzednie dopasowanie</translation>
    </message>
    <message>
        <source>Next Match</source>
        <translation>Następne dopasowanie</translation>
    </message>
    <message>
        <source>Close Find</source>
        <translation>Zamknij wyszukiwanie</translation>
    </message>
    <message>
        <source>PDF Markdown rendering is unavailable because PDF support is not enabled in this build.</source>
        <translation type="vanished">Renderowanie PDF jako Markdown jest niedostępne, ponieważ w tej kompilacji nie włączono obsługi PDF.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Nie znaleziono pliku: %1</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>QuickLookEntry</name>
    <message>
        <source>another agent is running; --file %1 was not shown by this start.</source>
        <translation>działa inny agent; to uruchomienie nie pokazało --file %1.</translation>
    </message>
    <message>
        <source>another agent is running; --screenshot %1 was not written.</source>
        <translation>działa inny agent; --screenshot %1 nie został zapisany.</translation>
    </message>
    <message>
        <source>the agent&apos;s lock in the runtime folder cannot be taken.</source>
        <translation>nie można uzyskać blokady agenta w folderze wykonawczym.</translation>
    </message>
    <message>
        <source>Quick Preview does not start.</source>
        <translation>Szybki podgląd nie uruchamia się.</translation>
    </message>
</context>
<context>
    <name>RtfImporter</name>
    <message>
        <source>Groups nested deeper than %1 levels were read as part of the group at level %1.</source>
        <translation>Grupy zagnieżdżone głębiej niż na %1 poziomach zostały odczytane jako część grupy na poziomie %1.</translation>
    </message>
</context>
<context>
    <name>RuntimeFolder</name>
    <message>
        <source>The runtime folder %1 cannot be used.</source>
        <translation>Nie można użyć folderu wykonawczego %1.</translation>
    </message>
    <message>
        <source>The runtime folder %1 does not exist.</source>
        <translation>Folder wykonawczy %1 nie istnieje.</translation>
    </message>
    <message>
        <source>The runtime folder %1 cannot be read: %2.</source>
        <translation>Nie można odczytać folderu wykonawczego %1: %2.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not a folder.</source>
        <translation>Folder wykonawczy %1 nie jest folderem.</translation>
    </message>
    <message>
        <source>The runtime folder %1 does not belong to this user.</source>
        <translation>Folder wykonawczy %1 nie należy do tego użytkownika.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is open to other users (mode %2).</source>
        <translation>Folder wykonawczy %1 jest otwarty dla innych użytkowników (tryb %2).</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Preview Associations</source>
        <translation>Skojarzenia podglądu</translation>
    </message>
    <message>
        <source>Application Settings</source>
        <translation>Ustawienia aplikacji</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Zgodnie z systemem</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Jasny</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Ciemny</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Ustawienia wyświetlania</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motyw</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Rozmiar czcionki</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualizacje</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>Otwórz folder dziennika</translation>
    </message>
    <message>
        <source>Restart Preview Host</source>
        <translation>Uruchom ponownie host podglądu</translation>
    </message>
    <message>
        <source>Open Standalone Preview</source>
        <translation>Otwórz osobny podgląd</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>File previewer opened</source>
        <translation>Otwarto osobny podgląd</translation>
    </message>
    <message>
        <source>Terminated prevhost=%1, GlimraHost=%2, dllhost=%3</source>
        <translation>Zakończono: prevhost=%1, GlimraHost=%2, dllhost=%3</translation>
    </message>
    <message>
        <source>Language setting saved. Restarting settings...</source>
        <translation>Zapisano ustawienie języka. Ponowne uruchamianie ustawień...</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Sprawdzanie...</translation>
    </message>
    <message>
        <source>View Update</source>
        <translation>Pokaż aktualizację</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Dostępna aktualizacja</translation>
    </message>
    <message>
        <source>Download Glimra %1</source>
        <translation>Pobierz Glimra %1</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Pobieranie...</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <translation>Pobieranie %1%</translation>
    </message>
    <message>
        <source>Retry Download</source>
        <translation>Ponów pobieranie</translation>
    </message>
    <message>
        <source>The update download failed. Click to retry.</source>
        <translation>Pobieranie aktualizacji nie powiodło się. Kliknij, aby ponowić.</translation>
    </message>
    <message>
        <source>Restart to Update</source>
        <translation>Uruchom ponownie, aby zaktualizować</translation>
    </message>
    <message>
        <source>The update is ready. Closing Settings will install it without reopening Settings.</source>
        <translation>Aktualizacja jest gotowa. Zostanie zainstalowana po zamknięciu Ustawień, które nie otworzą się ponownie.</translation>
    </message>
    <message>
        <source>Run Installer</source>
        <translation>Uruchom instalator</translation>
    </message>
    <message>
        <source>You are already on the latest version.
Current version: %1</source>
        <translation>Używasz już najnowszej wersji.
Bieżąca wersja: %1</translation>
    </message>
    <message>
        <source>New version found: %1 -&gt; %2</source>
        <translation>Znaleziono nową wersję: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Update Check Failed</source>
        <translation>Sprawdzanie aktualizacji nie powiodło się</translation>
    </message>
    <message>
        <source>Installer downloaded: %1</source>
        <translation>Pobrano instalator: %1</translation>
    </message>
    <message>
        <source>Downloading installer: %1</source>
        <translation>Pobieranie instalatora: %1</translation>
    </message>
    <message>
        <source>No release notes provided</source>
        <translation>Brak informacji o wersji</translation>
    </message>
    <message>
        <source>New version %1 is available.

Current version: %2

Release notes:
%3

Download the installer?</source>
        <translation>Dostępna jest nowa wersja %1.

Bieżąca wersja: %2

Informacje o wersji:
%3

Pobrać instalator?</translation>
    </message>
    <message>
        <source>New Version Found</source>
        <translation>Znaleziono nową wersję</translation>
    </message>
    <message>
        <source>Update Download Failed</source>
        <translation>Pobieranie aktualizacji nie powiodło się</translation>
    </message>
    <message>
        <source>The installer cannot be verified: the update information did not come over HTTPS with a SHA-256 digest. Download it again from a verified source.</source>
        <translation>Nie można zweryfikować instalatora: informacje o aktualizacji nie zostały przesłane przez HTTPS ze skrótem SHA-256. Pobierz go ponownie z zaufanego źródła.</translation>
    </message>
    <message>
        <source>The downloaded installer has changed. Download it again before installing.</source>
        <translation>Pobrany instalator został zmieniony. Pobierz go ponownie przed instalacją.</translation>
    </message>
    <message>
        <source>Failed to Start Installer</source>
        <translation>Nie udało się uruchomić instalatora</translation>
    </message>
    <message>
        <source>Unable to start installer:
%1</source>
        <translation>Nie można uruchomić instalatora:
%1</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Pobieranie aktualizacji</translation>
    </message>
    <message>
        <source>The update is still downloading. Stop the download and close Settings?</source>
        <translation>Aktualizacja jest nadal pobierana. Zatrzymać pobieranie i zamknąć Ustawienia?</translation>
    </message>
</context>
<context>
    <name>SharedFileReader</name>
    <message>
        <source>not a regular file</source>
        <translation>nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>Nie można otworzyć %1: %2</translation>
    </message>
    <message>
        <source>File is too large to preview: %1</source>
        <translation>Plik jest za duży do podglądu: %1</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>Internal error: missing output buffer</source>
        <translation>Błąd wewnętrzny: brak bufora wyjściowego</translation>
    </message>
    <message>
        <source>Internal error: missing output text</source>
        <translation>Błąd wewnętrzny: brak tekstu wyjściowego</translation>
    </message>
    <message>
        <source>System error %1</source>
        <translation>Błąd systemu %1</translation>
    </message>
</context>
<context>
    <name>SpreadsheetPreviewWidget</name>
    <message>
        <source>Copy Selection</source>
        <translation>Kopiuj zaznaczenie</translation>
    </message>
    <message>
        <source>The XLSX reader is not available in this build</source>
        <translation type="vanished">Czytnik XLSX nie jest dostępny w tej kompilacji</translation>
    </message>
    <message>
        <source>Unable to start reading the workbook: %1</source>
        <translation>Nie można rozpocząć odczytu skoroszytu: %1</translation>
    </message>
    <message>
        <source>Unable to read the workbook: %1</source>
        <translation>Nie można odczytać skoroszytu: %1</translation>
    </message>
    <message>
        <source>XLSX has no previewable worksheets</source>
        <translation>Plik XLSX nie zawiera arkuszy do podglądu</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Arkusz</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>No update URL is configured. Set GLIMRA_UPDATE_URL or place update-url.txt beside the executable.</source>
        <translation>Nie skonfigurowano adresu URL aktualizacji. Ustaw GLIMRA_UPDATE_URL lub umieść plik update-url.txt obok pliku wykonywalnego.</translation>
    </message>
    <message>
        <source>Invalid update URL: %1</source>
        <translation>Nieprawidłowy adres URL aktualizacji: %1</translation>
    </message>
    <message>
        <source>Update check failed: %1</source>
        <translation>Sprawdzanie aktualizacji nie powiodło się: %1</translation>
    </message>
    <message>
        <source>The update information is larger than 1 MiB.</source>
        <translation>Informacje o aktualizacji są większe niż 1 MiB.</translation>
    </message>
    <message>
        <source>No installer download URL is available.</source>
        <translation>Brak adresu URL do pobrania instalatora.</translation>
    </message>
    <message>
        <source>Unable to create download file: %1</source>
        <translation>Nie można utworzyć pliku pobierania: %1</translation>
    </message>
    <message>
        <source>The installer size does not match the update manifest.</source>
        <translation>Rozmiar instalatora nie zgadza się z manifestem aktualizacji.</translation>
    </message>
    <message>
        <source>The installer download is empty.</source>
        <translation>Pobrany instalator jest pusty.</translation>
    </message>
    <message>
        <source>The installer SHA-256 digest does not match.</source>
        <translation>Skrót SHA-256 instalatora nie zgadza się.</translation>
    </message>
    <message>
        <source>Failed to download installer: %1</source>
        <translation>Nie udało się pobrać instalatora: %1</translation>
    </message>
    <message>
        <source>Update information is not valid JSON: %1</source>
        <translation>Informacje o aktualizacji nie są prawidłowym kodem JSON: %1</translation>
    </message>
    <message>
        <source>The update manifest has no Linux package for %1.</source>
        <translation>Manifest aktualizacji nie zawiera pakietu dla systemu Linux dla %1.</translation>
    </message>
    <message>
        <source>Update information is missing the version field</source>
        <translation>W informacjach o aktualizacji brak pola wersji</translation>
    </message>
    <message>
        <source>The update manifest contains an invalid package version.</source>
        <translation>Manifest aktualizacji zawiera nieprawidłową wersję pakietu.</translation>
    </message>
    <message>
        <source>The update manifest contains an invalid installer size.</source>
        <translation>Manifest aktualizacji zawiera nieprawidłowy rozmiar instalatora.</translation>
    </message>
    <message>
        <source>Update information contains an invalid SHA-256 digest.</source>
        <translation>Informacje o aktualizacji zawierają nieprawidłowy skrót SHA-256.</translation>
    </message>
    <message>
        <source>The update manifest contains no usable installer URL.</source>
        <translation>Manifest aktualizacji nie zawiera użytecznego adresu URL instalatora.</translation>
    </message>
    <message>
        <source>New version %1 was found, but update information is missing download_url</source>
        <translation>Znaleziono nową wersję %1, ale w informacjach o aktualizacji brak download_url</translation>
    </message>
</context>
<context>
    <name>WindowControls</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maksymalizuj</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
</context>
<context>
    <name>XlsxRenderer</name>
    <message>
        <source>Direct spreadsheet view currently supports only XLSX content</source>
        <translation>Bezpośredni widok arkusza kalkulacyjnego obsługuje obecnie tylko zawartość XLSX</translation>
    </message>
    <message>
        <source>This file has a .%1 extension, but its content is a legacy Excel binary workbook. Native preview currently supports standard OOXML packages only; macros are never executed.</source>
        <translation>Ten plik ma rozszerzenie .%1, ale jego zawartość to binarny skoroszyt programu Excel 97-2003. Natywny podgląd obsługuje obecnie tylko standardowe pakiety OOXML; makra nigdy nie są wykonywane.</translation>
    </message>
    <message>
        <source>Unable to open XLSX archive</source>
        <translation>Nie można otworzyć archiwum XLSX</translation>
    </message>
    <message>
        <source>XLSX has no worksheets</source>
        <translation>Plik XLSX nie zawiera arkuszy</translation>
    </message>
    <message>
        <source>XML data is empty</source>
        <translation>Dane XML są puste</translation>
    </message>
    <message>
        <source>XML parse failed: %1</source>
        <translation>Analiza XML nie powiodła się: %1</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>compression method %1</source>
        <translation>metoda kompresji %1</translation>
    </message>
    <message>
        <source>entry declares %1 bytes, more than the %2 bytes allowed</source>
        <translation>wpis deklaruje %1 bajtów, więcej niż dozwolone %2 bajtów</translation>
    </message>
    <message>
        <source>the file changed after it was opened</source>
        <translation>plik zmienił się po otwarciu</translation>
    </message>
    <message>
        <source>not enough memory to inflate the entry</source>
        <translation>za mało pamięci, aby rozpakować wpis</translation>
    </message>
    <message>
        <source>the entry ends before its declared size</source>
        <translation>wpis kończy się przed zadeklarowanym rozmiarem</translation>
    </message>
    <message>
        <source>the entry holds more data than it declares</source>
        <translation>wpis zawiera więcej danych, niż deklaruje</translation>
    </message>
    <message>
        <source>CRC-32 mismatch</source>
        <translation>niezgodność sumy CRC-32</translation>
    </message>
</context>
<context>
    <name>quicklook::QuickLookAgent</name>
    <message>
        <source>Hide Quick Preview</source>
        <translation>Ukryj Szybki podgląd</translation>
    </message>
    <message>
        <source>Show Quick Preview</source>
        <translation>Pokaż Szybki podgląd</translation>
    </message>
    <message>
        <source>Glimra Quick Preview - %1</source>
        <translation>Szybki podgląd Glimra - %1</translation>
    </message>
    <message>
        <source>Glimra Quick Preview is running</source>
        <translation>Szybki podgląd Glimra jest uruchomiony</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Otwórz ustawienia</translation>
    </message>
    <message>
        <source>Exit Quick Preview</source>
        <translation>Zakończ Szybki podgląd</translation>
    </message>
</context>
<context>
    <name>quicklook::QuickLookWindow</name>
    <message>
        <source>Quick Preview</source>
        <translation>Szybki podgląd</translation>
    </message>
    <message>
        <source>Close Preview (Esc)</source>
        <translation>Zamknij podgląd (Esc)</translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation>Zamknij podgląd</translation>
    </message>
    <message>
        <source>Quick Preview - %1</source>
        <translation>Szybki podgląd - %1</translation>
    </message>
    <message>
        <source>Loading %1...</source>
        <translation>Ładowanie %1...</translation>
    </message>
</context>
</TS>
