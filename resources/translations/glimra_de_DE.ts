<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CodePreviewWidget</name>
    <message>
        <source>showing the first %1 MiB of %2 MiB</source>
        <translation>die ersten %1 MiB von %2 MiB werden angezeigt</translation>
    </message>
</context>
<context>
    <name>ConvertError</name>
    <message>
        <source>Part of this document was left out because it goes past a limit of the preview.</source>
        <translation>Ein Teil dieses Dokuments wurde ausgelassen, weil er über eine Grenze der Vorschau hinausgeht.</translation>
    </message>
    <message>
        <source>unsupported input: %1</source>
        <translation>nicht unterstützte Eingabe: %1</translation>
    </message>
    <message>
        <source>malformed document (%1): %2</source>
        <translation>fehlerhaftes Dokument (%1): %2</translation>
    </message>
    <message>
        <source>malformed document: %1</source>
        <translation>fehlerhaftes Dokument: %1</translation>
    </message>
    <message>
        <source>document is encrypted</source>
        <translation>Dokument ist verschlüsselt</translation>
    </message>
    <message>
        <source>resource limit exceeded (%1): %2</source>
        <translation>Ressourcenlimit überschritten (%1): %2</translation>
    </message>
    <message>
        <source>missing required part: %1</source>
        <translation>erforderlicher Teil fehlt: %1</translation>
    </message>
    <message>
        <source>io error: %1</source>
        <translation>E/A-Fehler: %1</translation>
    </message>
</context>
<context>
    <name>CsvRenderer</name>
    <message>
        <source>Delimited table preview currently supports only CSV/TSV</source>
        <translation>Die Vorschau für Tabellen mit Trennzeichen unterstützt derzeit nur CSV/TSV</translation>
    </message>
    <message>
        <source>Delimited file has no previewable rows</source>
        <translation>Die Datei mit Trennzeichen enthält keine Zeilen für die Vorschau</translation>
    </message>
</context>
<context>
    <name>CustomMessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DebugShell</name>
    <message>
        <source>Glimra Debug Shell - %1</source>
        <translation>Glimra-Debugshell - %1</translation>
    </message>
    <message>
        <source>Open preview file</source>
        <translation>Vorschaudatei öffnen</translation>
    </message>
    <message>
        <source>Supported preview files</source>
        <translation>Unterstützte Vorschaudateien</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
</context>
<context>
    <name>DocxBuilder</name>
    <message>
        <source>Text boxes nest deeper than %1 levels; deeper content was kept as text.</source>
        <translation>Textfelder sind tiefer als %1 Ebenen verschachtelt; tieferer Inhalt wurde als Text beibehalten.</translation>
    </message>
    <message>
        <source>Cannot read the main document part</source>
        <translation>Der Hauptteil des Dokuments kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The document has no body</source>
        <translation>Das Dokument hat keinen Textkörper</translation>
    </message>
    <message>
        <source>脚注</source>
        <translation>Fußnoten</translation>
    </message>
    <message>
        <source>尾注</source>
        <translation>Endnoten</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>Die Datei ist kein gültiges OpenXML-ZIP-Paket</translation>
    </message>
    <message>
        <source>The file changed while it was being read</source>
        <translation>Die Datei wurde während des Lesens geändert</translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation>Die Datei ist leer</translation>
    </message>
    <message>
        <source>Table nesting exceeds %1 levels; deeper content was flattened to text.</source>
        <translation>Tabellen sind tiefer als %1 Ebenen verschachtelt; tieferer Inhalt wurde zu Text vereinfacht.</translation>
    </message>
</context>
<context>
    <name>EpubImporter</name>
    <message>
        <source>The chapter %1 is not well-formed XHTML; it was read as HTML.</source>
        <translation>Das Kapitel %1 ist kein wohlgeformtes XHTML; es wurde als HTML gelesen.</translation>
    </message>
    <message>
        <source>The chapter %1 is not well-formed XHTML and too large to read as HTML; it was left out.</source>
        <translation>Das Kapitel %1 ist kein wohlgeformtes XHTML und zu groß, um als HTML gelesen zu werden; es wurde ausgelassen.</translation>
    </message>
</context>
<context>
    <name>FileBrowserWindow</name>
    <message>
        <source>Folder path</source>
        <translation>Ordnerpfad</translation>
    </message>
    <message>
        <source>Edit the folder path and press Enter to open it.</source>
        <translation>Bearbeiten Sie den Ordnerpfad, und drücken Sie die Eingabetaste, um ihn zu öffnen.</translation>
    </message>
    <message>
        <source>Edit path</source>
        <translation>Pfad bearbeiten</translation>
    </message>
    <message>
        <source>Enter a folder path.</source>
        <translation>Geben Sie einen Ordnerpfad ein.</translation>
    </message>
    <message>
        <source>Folder does not exist. Check the path, then press Enter.</source>
        <translation>Der Ordner ist nicht vorhanden. Prüfen Sie den Pfad, und drücken Sie dann die Eingabetaste.</translation>
    </message>
    <message>
        <source>Switch to Dark Mode</source>
        <translation>Zum dunklen Modus wechseln</translation>
    </message>
    <message>
        <source>Switch to Light Mode</source>
        <translation>Zum hellen Modus wechseln</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Loading folder...</source>
        <translation>Ordner wird geladen...</translation>
    </message>
    <message>
        <source>Open in System File Manager</source>
        <translation>Im Dateimanager des Systems öffnen</translation>
    </message>
    <message>
        <source>Open with System App</source>
        <translation>Mit System-App öffnen</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Dateispeicherort öffnen</translation>
    </message>
</context>
<context>
    <name>ImagePreviewWidget</name>
    <message>
        <source>Unable to open image: %1</source>
        <translation>Bild kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Image is too large to preview: %1 x %2 pixels</source>
        <translation>Das Bild ist für die Vorschau zu groß: %1 x %2 Pixel</translation>
    </message>
    <message>
        <source>Unable to decode image %1: %2</source>
        <translation>Bild %1 kann nicht decodiert werden: %2</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Save Image As...</source>
        <translation>Bild speichern unter...</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation>Bild speichern unter</translation>
    </message>
    <message>
        <source>PNG images (*.png);;JPEG images (*.jpg *.jpeg);;BMP images (*.bmp);;WebP images (*.webp);;All files (*)</source>
        <translation>PNG-Bilder (*.png);;JPEG-Bilder (*.jpg *.jpeg);;BMP-Bilder (*.bmp);;WebP-Bilder (*.webp);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>Unable to save image to: %1</source>
        <translation>Das Bild kann nicht gespeichert werden unter: %1</translation>
    </message>
</context>
<context>
    <name>LegacyOfficeParser</name>
    <message>
        <source>The file is not an OLE Compound File document.</source>
        <translation>Die Datei ist keine OLE-Verbunddatei.</translation>
    </message>
    <message>
        <source>The OLE Compound File header is truncated.</source>
        <translation>Der Header der OLE-Verbunddatei ist abgeschnitten.</translation>
    </message>
    <message>
        <source>Unsupported OLE Compound File geometry.</source>
        <translation>Nicht unterstützte Geometrie der OLE-Verbunddatei.</translation>
    </message>
    <message>
        <source>The OLE FAT table is missing.</source>
        <translation>Die OLE-FAT-Tabelle fehlt.</translation>
    </message>
    <message>
        <source>The OLE directory stream could not be read.</source>
        <translation>Der OLE-Verzeichnisstream konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Sheet%1</source>
        <translation>Tabelle%1</translation>
    </message>
    <message>
        <source>No BIFF records were found in the legacy Excel workbook.</source>
        <translation>In der Excel 97-2003-Arbeitsmappe wurden keine BIFF-Datensätze gefunden.</translation>
    </message>
    <message>
        <source>The workbook sheet directory was missing; records were exposed as a single worksheet.</source>
        <translation>Das Arbeitsblattverzeichnis der Arbeitsmappe fehlte; die Datensätze werden als ein einziges Arbeitsblatt angezeigt.</translation>
    </message>
    <message>
        <source>No readable cells were found in the legacy Excel workbook.</source>
        <translation>In der Excel 97-2003-Arbeitsmappe wurden keine lesbaren Zellen gefunden.</translation>
    </message>
    <message>
        <source>Version 1 reads BIFF worksheet values and merged ranges; charts, macros and exact Excel formatting are not rendered yet.</source>
        <translation>Version 1 liest die Werte und verbundenen Bereiche von BIFF-Arbeitsblättern; Diagramme, Makros und die genaue Excel-Formatierung werden noch nicht dargestellt.</translation>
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
        <translation>Der Parser für Office 97-2003 hat kein Ergebnis geliefert.</translation>
    </message>
    <message>
        <source>The legacy Office file is empty.</source>
        <translation>Die Office 97-2003-Datei ist leer.</translation>
    </message>
    <message>
        <source>The OLE file does not contain a supported WordDocument, Workbook or PowerPoint Document stream.</source>
        <translation>Die OLE-Datei enthält keinen unterstützten WordDocument-, Workbook- oder PowerPoint Document-Stream.</translation>
    </message>
    <message>
        <source>The PowerPoint Document stream is missing or truncated.</source>
        <translation>Der PowerPoint Document-Stream fehlt oder ist abgeschnitten.</translation>
    </message>
    <message>
        <source>Some slide pictures were left out: a slide shows at most %1 pictures and a presentation at most %2.</source>
        <translation>Einige Folienbilder wurden ausgelassen: Eine Folie zeigt höchstens %1 Bilder, eine Präsentation höchstens %2.</translation>
    </message>
    <message>
        <source>PowerPoint text records were incomplete; readable text recovery was used.</source>
        <translation>Die PowerPoint-Textdatensätze waren unvollständig; der lesbare Text wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>No readable PowerPoint slide text was found.</source>
        <translation>Es wurde kein lesbarer PowerPoint-Folientext gefunden.</translation>
    </message>
    <message>
        <source>No supported embedded PowerPoint image fills were found; the preview uses selectable slide text.</source>
        <translation>Es wurden keine unterstützten eingebetteten PowerPoint-Bildfüllungen gefunden; die Vorschau verwendet auswählbaren Folientext.</translation>
    </message>
    <message>
        <source>Embedded WMF/EMF pictures are skipped in this Word preview.</source>
        <translation>Eingebettete WMF/EMF-Bilder werden in dieser Word-Vorschau übersprungen.</translation>
    </message>
    <message>
        <source>Some pictures of this Word document were left out because it holds too many of them.</source>
        <translation>Einige Bilder dieses Word-Dokuments wurden ausgelassen, weil es zu viele davon enthält.</translation>
    </message>
    <message>
        <source>The Word piece table could not be decoded completely; readable text recovery was used.</source>
        <translation>Die Word-Stücktabelle konnte nicht vollständig decodiert werden; der lesbare Text wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>Unexpected Word FIB signature; attempting recovery.</source>
        <translation>Unerwartete Word-FIB-Signatur; eine Wiederherstellung wird versucht.</translation>
    </message>
    <message>
        <source>No readable Word document content was found.</source>
        <translation>Es wurde kein lesbarer Inhalt des Word-Dokuments gefunden.</translation>
    </message>
    <message>
        <source>Text box content was recovered without original shape position or text direction.</source>
        <translation>Der Inhalt von Textfeldern wurde ohne die ursprüngliche Formposition oder Textrichtung wiederhergestellt.</translation>
    </message>
    <message>
        <source>The Word stylesheet was truncated; remaining styles were skipped.</source>
        <translation>Die Word-Formatvorlagen waren abgeschnitten; die übrigen Formatvorlagen wurden übersprungen.</translation>
    </message>
    <message>
        <source>A cyclic Word style inheritance chain was cut; remaining styles were applied from the acyclic prefix.</source>
        <translation>Eine zyklische Vererbungskette von Word-Formatvorlagen wurde unterbrochen; die Formatvorlagen wurden aus dem azyklischen Anfang der Kette übernommen.</translation>
    </message>
    <message>
        <source>%1 files are not supported; only %2 and newer files can be previewed.</source>
        <translation>%1-Dateien werden nicht unterstützt; nur Dateien ab %2 können in der Vorschau angezeigt werden.</translation>
    </message>
    <message>
        <source>This Word 6.0/95 document is shown as plain text, without its formatting.</source>
        <translation>Dieses Word-6.0/95-Dokument wird als reiner Text ohne seine Formatierung angezeigt.</translation>
    </message>
</context>
<context>
    <name>LegacyPowerPointRenderer</name>
    <message>
        <source>No renderable slides were found in the legacy PowerPoint presentation.</source>
        <translation>In der PowerPoint 97-2003-Präsentation wurden keine darstellbaren Folien gefunden.</translation>
    </message>
    <message>
        <source>The selected file is not a supported legacy PowerPoint presentation.</source>
        <translation>Die ausgewählte Datei ist keine unterstützte PowerPoint 97-2003-Präsentation.</translation>
    </message>
    <message>
        <source>Unable to open legacy PowerPoint document: %1</source>
        <translation>PowerPoint 97-2003-Dokument kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Unknown legacy PowerPoint rendering error</source>
        <translation>Unbekannter Fehler beim Darstellen der PowerPoint 97-2003-Präsentation</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>Folie %1</translation>
    </message>
    <message>
        <source>Legacy PPT · Slide %1</source>
        <translation>PPT 97-2003 · Folie %1</translation>
    </message>
</context>
<context>
    <name>LegacySpreadsheetRenderer</name>
    <message>
        <source>The selected file is not a supported legacy Excel workbook.</source>
        <translation>Die ausgewählte Datei ist keine unterstützte Excel 97-2003-Arbeitsmappe.</translation>
    </message>
    <message>
        <source>No readable worksheets were found in the legacy Excel workbook.</source>
        <translation>In der Excel 97-2003-Arbeitsmappe wurden keine lesbaren Arbeitsblätter gefunden.</translation>
    </message>
</context>
<context>
    <name>LegacyWordRenderer</name>
    <message>
        <source>The selected file is not a supported legacy Word document.</source>
        <translation>Die ausgewählte Datei ist kein unterstütztes Word 97-2003-Dokument.</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Turkish (Turkey)</source>
        <translation>Türkisch (Türkei)</translation>
    </message>
    <message>
        <source>Greek (Greece)</source>
        <translation>Griechisch (Griechenland)</translation>
    </message>
    <message>
        <source>German (Germany)</source>
        <translation>Deutsch (Deutschland)</translation>
    </message>
    <message>
        <source>Italian (Italy)</source>
        <translation>Italienisch (Italien)</translation>
    </message>
    <message>
        <source>Czech (Czech Republic)</source>
        <translation>Tschechisch (Tschechien)</translation>
    </message>
    <message>
        <source>Japanese (Japan)</source>
        <translation>Japanisch (Japan)</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>French (France)</source>
        <translation>Französisch (Frankreich)</translation>
    </message>
    <message>
        <source>Polish (Poland)</source>
        <translation>Polnisch (Polen)</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Schwedisch</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Litauisch</translation>
    </message>
    <message>
        <source>Simplified Chinese (Mainland China)</source>
        <translation>Chinesisch, vereinfacht (Festlandchina)</translation>
    </message>
    <message>
        <source>Traditional Chinese (Taiwan)</source>
        <translation>Chinesisch, traditionell (Taiwan)</translation>
    </message>
    <message>
        <source>English (United States)</source>
        <translation>Englisch (Vereinigte Staaten)</translation>
    </message>
    <message>
        <source>Dutch (Netherlands)</source>
        <translation>Niederländisch (Niederlande)</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>Portugiesisch (Brasilien)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>Portugiesisch (Portugal)</translation>
    </message>
    <message>
        <source>Spanish (Mexico)</source>
        <translation>Spanisch (Mexiko)</translation>
    </message>
    <message>
        <source>Vietnamese (Vietnam)</source>
        <translation>Vietnamesisch (Vietnam)</translation>
    </message>
    <message>
        <source>Arabic (Jordan)</source>
        <translation>Arabisch (Jordanien)</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Systemstandard</translation>
    </message>
</context>
<context>
    <name>MarkdownRenderer</name>
    <message>
        <source>showing the first %1 MiB of %2 MiB</source>
        <translation>die ersten %1 MiB von %2 MiB werden angezeigt</translation>
    </message>
    <message>
        <source>md4c failed to render Markdown</source>
        <translation>md4c konnte Markdown nicht darstellen</translation>
    </message>
    <message>
        <source>showing the first %1 of %2 table cells</source>
        <translation>die ersten %1 von %2 Tabellenzellen werden angezeigt</translation>
    </message>
</context>
<context>
    <name>OfficeMarkdownConverter</name>
    <message>
        <source>Unsupported OpenXML content: %1</source>
        <translation>Nicht unterstützter OpenXML-Inhalt: %1</translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation>Die Datei ist leer</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>Die Datei ist kein gültiges OpenXML-ZIP-Paket</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>[Image]</source>
        <translation>[Bild]</translation>
    </message>
    <message>
        <source>DOCX is missing word/document.xml</source>
        <translation>In der DOCX-Datei fehlt word/document.xml</translation>
    </message>
    <message>
        <source>Table image</source>
        <translation>Tabellenbild</translation>
    </message>
    <message>
        <source>[External image](%1)

</source>
        <translation>[Externes Bild](%1)

</translation>
    </message>
    <message>
        <source>Unsupported image format: %1</source>
        <translation>Nicht unterstütztes Bildformat: %1</translation>
    </message>
    <message>
        <source>_[Unsupported image: %1]_

</source>
        <translation>_[Nicht unterstütztes Bild: %1]_

</translation>
    </message>
    <message>
        <source>The image preview limit has been reached.</source>
        <translation>Die Höchstzahl an Bildern für die Vorschau wurde erreicht.</translation>
    </message>
    <message>
        <source>Unable to read image: %1</source>
        <translation>Bild kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Image is too large and was skipped: %1</source>
        <translation>Das Bild ist zu groß und wurde übersprungen: %1</translation>
    </message>
    <message>
        <source>_[Skipped image: %1]_

</source>
        <translation>_[Übersprungenes Bild: %1]_

</translation>
    </message>
    <message>
        <source>Image path is unsafe and was skipped: %1</source>
        <translation>Der Bildpfad ist unsicher und wurde übersprungen: %1</translation>
    </message>
    <message>
        <source>Unable to write image cache: %1</source>
        <translation>Bildcache kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Unable to finish writing image cache: %1</source>
        <translation>Das Schreiben des Bildcaches kann nicht abgeschlossen werden: %1</translation>
    </message>
    <message>
        <source>PPTX has no slide XML files</source>
        <translation>Die PPTX-Datei enthält keine Folien-XML-Dateien</translation>
    </message>
    <message>
        <source>## Slide %1

</source>
        <translation>## Folie %1

</translation>
    </message>
    <message>
        <source>_This slide has no text._

</source>
        <translation>_Diese Folie enthält keinen Text._

</translation>
    </message>
    <message>
        <source>Slide %1 image</source>
        <translation>Bild auf Folie %1</translation>
    </message>
    <message>
        <source>[Image]

</source>
        <translation>[Bild]

</translation>
    </message>
    <message>
        <source>

&gt; Preview content was truncated.
</source>
        <translation>

&gt; Der Vorschauinhalt wurde gekürzt.
</translation>
    </message>
    <message>
        <source>XML parse failed: %1</source>
        <translation>XML-Analyse fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>%1 declares %2 bytes, more than the %3 bytes allowed</source>
        <translation>%1 gibt %2 Bytes an, mehr als die zulässigen %3 Bytes</translation>
    </message>
    <message>
        <source>Worksheet image</source>
        <translation>Arbeitsblattbild</translation>
    </message>
    <message>
        <source>### Images

</source>
        <translation>### Bilder

</translation>
    </message>
    <message>
        <source>_Unable to read worksheet XML._

</source>
        <translation>_Das Arbeitsblatt-XML kann nicht gelesen werden._

</translation>
    </message>
    <message>
        <source>_Unable to parse worksheet XML._

</source>
        <translation>_Das Arbeitsblatt-XML kann nicht analysiert werden._

</translation>
    </message>
    <message>
        <source>_No visible cells._

</source>
        <translation>_Keine sichtbaren Zellen._

</translation>
    </message>
    <message>
        <source>
&gt; Worksheet preview was truncated to %1 rows.
</source>
        <translation>
&gt; Die Arbeitsblattvorschau wurde auf %1 Zeilen gekürzt.
</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Tabelle %1</translation>
    </message>
    <message>
        <source>XLSX has no worksheets</source>
        <translation>Die XLSX-Datei enthält keine Arbeitsblätter</translation>
    </message>
    <message>
        <source>## Worksheet: %1

</source>
        <translation>## Arbeitsblatt: %1

</translation>
    </message>
</context>
<context>
    <name>OfficeOpenError</name>
    <message>
        <source>This file format is not supported (%1).</source>
        <translation>Dieses Dateiformat wird nicht unterstützt (%1).</translation>
    </message>
    <message>
        <source>The document is damaged or unreadable (%1): %2.</source>
        <translation>Das Dokument ist beschädigt oder nicht lesbar (%1): %2.</translation>
    </message>
    <message>
        <source>The document is damaged or unreadable (%1).</source>
        <translation>Das Dokument ist beschädigt oder nicht lesbar (%1).</translation>
    </message>
    <message>
        <source>This document is encrypted or password-protected and cannot be previewed.</source>
        <translation>Dieses Dokument ist verschlüsselt oder kennwortgeschützt und kann nicht in der Vorschau angezeigt werden.</translation>
    </message>
    <message>
        <source>This document exceeds an internal safety limit (%1) and cannot be previewed.</source>
        <translation>Dieses Dokument überschreitet ein internes Sicherheitslimit (%1) und kann nicht in der Vorschau angezeigt werden.</translation>
    </message>
    <message>
        <source>The document is missing a required part (%1) and cannot be previewed.</source>
        <translation>Im Dokument fehlt ein erforderlicher Teil (%1); es kann nicht in der Vorschau angezeigt werden.</translation>
    </message>
</context>
<context>
    <name>OfficePageDump</name>
    <message>
        <source>No page could be written into %1.</source>
        <translation>In %1 konnte keine Seite geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>OfficeRenderer</name>
    <message>
        <source>XML parse failed: %1</source>
        <translation>XML-Analyse fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The document or font settings changed during layout. Open the document again.</source>
        <translation>Die Dokument- oder Schriftarteinstellungen wurden während des Layouts geändert. Öffnen Sie das Dokument erneut.</translation>
    </message>
    <message>
        <source>Unable to open Office document: %1</source>
        <translation>Office-Dokument kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Pages of .%1 files are not available in this build.</source>
        <translation type="vanished">Seiten von .%1-Dateien sind in diesem Build nicht verfügbar.</translation>
    </message>
    <message>
        <source>Native Office preview currently supports only PPTX/PPTM/DOCX/DOCM/XLSX/XLSM/RTF/ODT/EPUB and legacy .doc. Legacy .xls/.ppt no longer use COM automation.</source>
        <translation>Die native Office-Vorschau unterstützt derzeit nur PPTX/PPTM/DOCX/DOCM/XLSX/XLSM/RTF/ODT/EPUB und .doc (97-2003). Für .xls/.ppt (97-2003) wird keine COM-Automatisierung mehr verwendet.</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>Die Datei ist kein gültiges OpenXML-ZIP-Paket</translation>
    </message>
    <message>
        <source>DOCX is missing word/document.xml</source>
        <translation>In der DOCX-Datei fehlt word/document.xml</translation>
    </message>
    <message>
        <source>The selected file is not a supported legacy Word document.</source>
        <translation type="vanished">Die ausgewählte Datei ist kein unterstütztes Word 97-2003-Dokument.</translation>
    </message>
    <message>
        <source>QTextDocument direct preview currently supports only DOCX/DOCM/PPTX/PPTM</source>
        <translation>Die direkte QTextDocument-Vorschau unterstützt derzeit nur DOCX/DOCM/PPTX/PPTM</translation>
    </message>
    <message>
        <source>PPTX is missing ppt/presentation.xml</source>
        <translation>In der PPTX-Datei fehlt ppt/presentation.xml</translation>
    </message>
</context>
<context>
    <name>OfficeTexts</name>
    <message>
        <source>DOCX pages without the document model are not available in this build.</source>
        <translation type="vanished">DOCX-Seiten ohne das Dokumentmodell sind in diesem Build nicht verfügbar.</translation>
    </message>
    <message>
        <source>The document produced no pages.</source>
        <translation>Das Dokument hat keine Seiten ergeben.</translation>
    </message>
    <message>
        <source>This file has a .%1 extension, but its content is a legacy Office binary document. Native preview currently supports standard OOXML packages only; macros are never executed.</source>
        <translation>Diese Datei hat die Erweiterung .%1, ihr Inhalt ist aber ein binäres Office 97-2003-Dokument. Die native Vorschau unterstützt derzeit nur Standard-OOXML-Pakete; Makros werden nie ausgeführt.</translation>
    </message>
    <message>
        <source>Unknown Office rendering error</source>
        <translation>Unbekannter Fehler beim Darstellen des Office-Dokuments</translation>
    </message>
    <message>
        <source>Unable to open Office document: %1</source>
        <translation>Office-Dokument kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>No visible cells</source>
        <translation>Keine sichtbaren Zellen</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>Die Datei ist kein gültiges OpenXML-ZIP-Paket</translation>
    </message>
    <message>
        <source>XLSX package is missing workbook worksheets</source>
        <translation>Im XLSX-Paket fehlen die Arbeitsblätter der Arbeitsmappe</translation>
    </message>
    <message>
        <source>XLSX has no renderable pages</source>
        <translation>Die XLSX-Datei hat keine darstellbaren Seiten</translation>
    </message>
    <message>
        <source>Failed to initialize DOCX text preview</source>
        <translation>Die DOCX-Textvorschau konnte nicht initialisiert werden</translation>
    </message>
    <message>
        <source>The DOCX text document is not available in this build.</source>
        <translation type="vanished">Das DOCX-Textdokument ist in diesem Build nicht verfügbar.</translation>
    </message>
    <message>
        <source>This document type is not available in this build.</source>
        <translation type="vanished">Dieser Dokumenttyp ist in diesem Build nicht verfügbar.</translation>
    </message>
    <message>
        <source>The document produced no content.</source>
        <translation>Das Dokument hat keinen Inhalt ergeben.</translation>
    </message>
    <message>
        <source>Unknown document partial refresh error</source>
        <translation>Unbekannter Fehler bei der Teilaktualisierung des Dokuments</translation>
    </message>
    <message>
        <source>Unknown PPTX partial refresh error</source>
        <translation>Unbekannter Fehler bei der PPTX-Teilaktualisierung</translation>
    </message>
    <message>
        <source>Invalid page range for document partial refresh</source>
        <translation>Ungültiger Seitenbereich für die Teilaktualisierung des Dokuments</translation>
    </message>
    <message>
        <source>PPTX partial refresh supports only PPTX content</source>
        <translation>Die PPTX-Teilaktualisierung unterstützt nur PPTX-Inhalte</translation>
    </message>
    <message>
        <source>Invalid page range for PPTX partial refresh</source>
        <translation>Ungültiger Seitenbereich für die PPTX-Teilaktualisierung</translation>
    </message>
    <message>
        <source>PPTX has no renderable slides</source>
        <translation>Die PPTX-Datei hat keine darstellbaren Folien</translation>
    </message>
    <message>
        <source>PPTX has no directly displayable slides</source>
        <translation>Die PPTX-Datei hat keine direkt anzeigbaren Folien</translation>
    </message>
    <message>
        <source>Blank slide</source>
        <translation>Leere Folie</translation>
    </message>
    <message>
        <source>PPTX has no directly displayable content</source>
        <translation>Die PPTX-Datei hat keine direkt anzeigbaren Inhalte</translation>
    </message>
    <message>
        <source>Failed to initialize PPTX text preview</source>
        <translation>Die PPTX-Textvorschau konnte nicht initialisiert werden</translation>
    </message>
    <message>
        <source>The rest of the presentation is too long to show as a text document.</source>
        <translation>Der Rest der Präsentation ist zu lang, um als Textdokument angezeigt zu werden.</translation>
    </message>
</context>
<context>
    <name>OtlMarkdownUploader</name>
    <message>
        <source>The document service address &quot;%1&quot; is not usable: give a host name, reached over https (plain http only for a loopback address).</source>
        <translation>Die Adresse des Dokumentdiensts „%1“ ist nicht verwendbar: Geben Sie einen Hostnamen an, der über https erreicht wird (einfaches http nur für eine Loopback-Adresse).</translation>
    </message>
    <message>
        <source>No document service is configured. Set &quot;%1&quot; in the settings or the %2 environment variable.</source>
        <translation>Es ist kein Dokumentdienst konfiguriert. Legen Sie „%1“ in den Einstellungen oder die Umgebungsvariable %2 fest.</translation>
    </message>
    <message>
        <source>Request failed: %1</source>
        <translation>Anforderung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>the reply is too large</source>
        <translation>die Antwort ist zu groß</translation>
    </message>
    <message>
        <source>the connection closed before the reply</source>
        <translation>die Verbindung wurde vor der Antwort geschlossen</translation>
    </message>
    <message>
        <source>the service redirected the request (HTTP %1)</source>
        <translation>der Dienst hat die Anforderung umgeleitet (HTTP %1)</translation>
    </message>
    <message>
        <source>Response is not valid JSON</source>
        <translation>Die Antwort ist kein gültiges JSON</translation>
    </message>
    <message>
        <source>MCP initialization failed</source>
        <translation>MCP-Initialisierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>MCP tool call failed: %1</source>
        <translation>MCP-Toolaufruf fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Anforderung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Missing OTL token. Configure &quot;otl/token&quot; in the settings or the KDOC_TOKEN environment variable.</source>
        <translation>Das OTL-Token fehlt. Konfigurieren Sie „otl/token“ in den Einstellungen oder die Umgebungsvariable KDOC_TOKEN.</translation>
    </message>
    <message>
        <source>Markdown Document</source>
        <translation>Markdown-Dokument</translation>
    </message>
    <message>
        <source>Markdown content is empty.</source>
        <translation>Der Markdown-Inhalt ist leer.</translation>
    </message>
    <message>
        <source>Unable to parse drive_id.</source>
        <translation>drive_id kann nicht analysiert werden.</translation>
    </message>
    <message>
        <source>Unable to create OTL document.</source>
        <translation>Das OTL-Dokument kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Unable to write Markdown to OTL.</source>
        <translation>Markdown kann nicht in das OTL-Dokument geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>PdfPreviewWidget</name>
    <message>
        <source>This link was not opened: only web and e-mail links can be opened from a preview.</source>
        <translation>Dieser Link wurde nicht geöffnet: Aus einer Vorschau können nur Web- und E-Mail-Links geöffnet werden.</translation>
    </message>
    <message>
        <source>（无标题）</source>
        <translation>(Ohne Titel)</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Lesezeichen</translation>
    </message>
    <message>
        <source>Close bookmarks</source>
        <translation>Lesezeichen schließen</translation>
    </message>
    <message>
        <source>Copy Selected Text</source>
        <translation>Markierten Text kopieren</translation>
    </message>
    <message>
        <source>PDF 需要密码</source>
        <translation>PDF-Kennwort erforderlich</translation>
    </message>
    <message>
        <source>此 PDF 已加密，请输入打开密码：</source>
        <translation>Diese PDF-Datei ist verschlüsselt. Geben Sie das Kennwort zum Öffnen ein:</translation>
    </message>
    <message>
        <source>Rendering document...</source>
        <translation>Dokument wird dargestellt...</translation>
    </message>
    <message>
        <source>PDF has no renderable pages</source>
        <translation>Die PDF-Datei hat keine darstellbaren Seiten</translation>
    </message>
</context>
<context>
    <name>PdfRenderer</name>
    <message>
        <source>Unknown PDFium rendering error</source>
        <translation type="vanished">Unbekannter PDFium-Fehler beim Darstellen</translation>
    </message>
    <message>
        <source>PDF file is empty.</source>
        <translation>Die PDF-Datei ist leer.</translation>
    </message>
    <message>
        <source>PDF file is too large to preview.</source>
        <translation>Die PDF-Datei ist für die Vorschau zu groß.</translation>
    </message>
    <message>
        <source>This PDF requires a password to open.</source>
        <translation>Diese PDF-Datei erfordert zum Öffnen ein Kennwort.</translation>
    </message>
    <message>
        <source>The PDF password is incorrect.</source>
        <translation>Das PDF-Kennwort ist falsch.</translation>
    </message>
    <message>
        <source>PDFium cannot read this PDF. It may be corrupted or encrypted.</source>
        <translation type="vanished">PDFium kann diese PDF-Datei nicht lesen. Sie ist möglicherweise beschädigt oder verschlüsselt.</translation>
    </message>
    <message>
        <source>PDF has no pages</source>
        <translation>Die PDF-Datei hat keine Seiten</translation>
    </message>
    <message>
        <source>The document changed during preview. Open it again.</source>
        <translation>Das Dokument wurde während der Vorschau geändert. Öffnen Sie es erneut.</translation>
    </message>
    <message>
        <source>Unable to render PDF page %1</source>
        <translation>PDF-Seite %1 kann nicht dargestellt werden</translation>
    </message>
    <message>
        <source>PDF has no renderable pages</source>
        <translation>Die PDF-Datei hat keine darstellbaren Seiten</translation>
    </message>
    <message>
        <source>Unknown PDFium rerender error</source>
        <translation type="vanished">Unbekannter PDFium-Fehler beim erneuten Darstellen</translation>
    </message>
    <message>
        <source>Unable to open PDF: %1</source>
        <translation>PDF-Datei kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Invalid PDF rerender parameters</source>
        <translation>Ungültige Parameter für das erneute Darstellen der PDF-Datei</translation>
    </message>
    <message>
        <source>Unknown PDF rendering error</source>
        <translation>Unbekannter Fehler beim Darstellen der PDF-Datei</translation>
    </message>
    <message>
        <source>This PDF cannot be read. It may be corrupted or encrypted.</source>
        <translation>Diese PDF-Datei kann nicht gelesen werden. Sie ist möglicherweise beschädigt oder verschlüsselt.</translation>
    </message>
    <message>
        <source>Unknown PDF rerender error</source>
        <translation>Unbekannter Fehler beim erneuten Darstellen der PDF-Datei</translation>
    </message>
</context>
<context>
    <name>PdfiumMarkdownConverter</name>
    <message>
        <source>Unable to export image on page %1.</source>
        <translation>Das Bild auf Seite %1 kann nicht exportiert werden.</translation>
    </message>
    <message>
        <source>Image on page %1 is empty or too large and was skipped.</source>
        <translation>Das Bild auf Seite %1 ist leer oder zu groß und wurde übersprungen.</translation>
    </message>
    <message>
        <source>Unable to write PDF image cache: %1</source>
        <translation>PDF-Bildcache kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Page %1 image %2</source>
        <translation>Seite %1, Bild %2</translation>
    </message>
    <message>
        <source>The PDF image limit has been reached; remaining images were skipped.</source>
        <translation>Die Höchstzahl an PDF-Bildern wurde erreicht; die übrigen Bilder wurden übersprungen.</translation>
    </message>
    <message>
        <source>PDF file is empty.</source>
        <translation>Die PDF-Datei ist leer.</translation>
    </message>
    <message>
        <source>PDFium cannot read this PDF. It may be corrupted or encrypted.</source>
        <translation type="vanished">PDFium kann diese PDF-Datei nicht lesen. Sie ist möglicherweise beschädigt oder verschlüsselt.</translation>
    </message>
    <message>
        <source>## Page %1

%2</source>
        <translation>## Seite %1

%2</translation>
    </message>
    <message>
        <source>PDFium did not extract text that can be converted to Markdown.</source>
        <translation type="vanished">PDFium hat keinen Text extrahiert, der in Markdown umgewandelt werden kann.</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>PDF-Dokument</translation>
    </message>
    <message>
        <source>This PDF cannot be read. It may be corrupted or encrypted.</source>
        <translation>Diese PDF-Datei kann nicht gelesen werden. Sie ist möglicherweise beschädigt oder verschlüsselt.</translation>
    </message>
    <message>
        <source>No text that can be converted to Markdown was extracted from this PDF.</source>
        <translation>Aus dieser PDF-Datei wurde kein Text extrahiert, der in Markdown umgewandelt werden kann.</translation>
    </message>
</context>
<context>
    <name>PreviewAssociationPage</name>
    <message>
        <source>Windows rejected the change.</source>
        <translation>Windows hat die Änderung abgelehnt.</translation>
    </message>
    <message>
        <source>The association changed. Review the current previewer and try again.</source>
        <translation>Die Zuordnung wurde geändert. Prüfen Sie das aktuelle Vorschauprogramm, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Windows did not select Glimra after applying the change.</source>
        <translation>Windows hat Glimra nach dem Übernehmen der Änderung nicht ausgewählt.</translation>
    </message>
    <message>
        <source>The previous association could not be restored.</source>
        <translation>Die vorherige Zuordnung konnte nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Preview files (%1)</source>
        <translation>Vorschaudateien (%1)</translation>
    </message>
    <message>
        <source>Choose a File to Preview in Explorer</source>
        <translation>Datei für die Vorschau im Datei-Explorer auswählen</translation>
    </message>
    <message>
        <source>Try an Example</source>
        <translation>Beispiel ausprobieren</translation>
    </message>
    <message>
        <source>Choose a file that currently uses Glimra.</source>
        <translation>Wählen Sie eine Datei aus, die derzeit Glimra verwendet.</translation>
    </message>
    <message>
        <source>The file is selected in Explorer. Use Alt+P to open the preview pane and reselect the file if needed.</source>
        <translation>Die Datei ist im Datei-Explorer ausgewählt. Öffnen Sie das Vorschaufenster mit Alt+P, und wählen Sie die Datei bei Bedarf erneut aus.</translation>
    </message>
    <message>
        <source>Could not select the file in Explorer (%1).</source>
        <translation>Die Datei konnte im Datei-Explorer nicht ausgewählt werden (%1).</translation>
    </message>
    <message>
        <source>Review Selection (%1)</source>
        <translation>Auswahl prüfen (%1)</translation>
    </message>
    <message>
        <source>Switch Formats to Glimra</source>
        <translation>Formate auf Glimra umstellen</translation>
    </message>
    <message>
        <source>Enable Unassociated Formats</source>
        <translation>Nicht zugeordnete Formate aktivieren</translation>
    </message>
    <message>
        <source>Select current previewers or individual extensions to switch.</source>
        <translation>Wählen Sie aktuelle Vorschauprogramme oder einzelne Erweiterungen zum Umstellen aus.</translation>
    </message>
    <message>
        <source>Select file types or individual extensions to enable.</source>
        <translation>Wählen Sie Dateitypen oder einzelne Erweiterungen zum Aktivieren aus.</translation>
    </message>
    <message>
        <source>File Type or Extension</source>
        <translation>Dateityp oder Erweiterung</translation>
    </message>
    <message>
        <source>Current Previewer</source>
        <translation>Aktuelles Vorschauprogramm</translation>
    </message>
    <message>
        <source>Review Selection</source>
        <translation>Auswahl prüfen</translation>
    </message>
    <message>
        <source>Restored %1</source>
        <translation>Wiederhergestellt: %1</translation>
    </message>
    <message>
        <source>Verified %1</source>
        <translation>Überprüft: %1</translation>
    </message>
    <message>
        <source>Could not update %1</source>
        <translation>Nicht aktualisiert: %1</translation>
    </message>
    <message>
        <source>Unable to finish the change (%1)</source>
        <translation>Die Änderung kann nicht abgeschlossen werden (%1)</translation>
    </message>
    <message>
        <source>No preview associations changed.</source>
        <translation>Es wurden keine Vorschauzuordnungen geändert.</translation>
    </message>
    <message>
        <source>%1 · %2 (%3)</source>
        <translation>%1 · %2 (%3)</translation>
    </message>
    <message>
        <source>Preview Association Details</source>
        <translation>Details zur Vorschauzuordnung</translation>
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
Registriert: %4
Aufgeführt: %5</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Remove Glimra Associations</source>
        <translation>Glimra-Zuordnungen entfernen</translation>
    </message>
    <message>
        <source>Restore previous previewers for formats currently associated with Glimra?</source>
        <translation>Die vorherigen Vorschauprogramme für die Formate wiederherstellen, die derzeit Glimra zugeordnet sind?</translation>
    </message>
    <message>
        <source>Remove Custom Format</source>
        <translation>Benutzerdefiniertes Format entfernen</translation>
    </message>
    <message>
        <source>Stop Using Glimra</source>
        <translation>Glimra nicht mehr verwenden</translation>
    </message>
    <message>
        <source>Restore the previous preview association for %1?</source>
        <translation>Die vorherige Vorschauzuordnung für %1 wiederherstellen?</translation>
    </message>
    <message>
        <source>Remove the custom extension %1?</source>
        <translation>Die benutzerdefinierte Erweiterung %1 entfernen?</translation>
    </message>
    <message>
        <source>The custom format could not be removed.</source>
        <translation>Das benutzerdefinierte Format konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>There are no matching preview associations to change.</source>
        <translation>Es gibt keine passenden Vorschauzuordnungen zum Ändern.</translation>
    </message>
    <message>
        <source>Set All to Glimra</source>
        <translation>Alle auf Glimra festlegen</translation>
    </message>
    <message>
        <source>Confirm Preview Changes</source>
        <translation>Vorschauänderungen bestätigen</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <translation>Aktivieren: %1</translation>
    </message>
    <message>
        <source>Switch %1</source>
        <translation>Umstellen: %1</translation>
    </message>
    <message>
        <source>Repair %1</source>
        <translation>Reparieren: %1</translation>
    </message>
    <message>
        <source>These changes apply to the Explorer preview pane.</source>
        <translation>Diese Änderungen gelten für das Vorschaufenster des Datei-Explorers.</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Erweiterung</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Confirm All Changes</source>
        <translation>Alle Änderungen bestätigen</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Änderungen übernehmen</translation>
    </message>
    <message>
        <source>Add Custom Format</source>
        <translation>Format hinzufügen</translation>
    </message>
    <message>
        <source>Choose a previewer that understands the file contents. For example, use Text and Code for plain-text .trace files.</source>
        <translation>Wählen Sie ein Vorschauprogramm, das den Dateiinhalt versteht. Verwenden Sie zum Beispiel „Text und Code“ für .trace-Dateien mit reinem Text.</translation>
    </message>
    <message>
        <source>.trace, .rpt</source>
        <translation>.trace, .rpt</translation>
    </message>
    <message>
        <source>File Extensions</source>
        <translation>Dateierweiterungen</translation>
    </message>
    <message>
        <source>Preview Type</source>
        <translation>Vorschautyp</translation>
    </message>
    <message>
        <source>Separate multiple extensions with spaces or commas. Save the format before enabling its preview.</source>
        <translation>Trennen Sie mehrere Erweiterungen durch Leerzeichen oder Kommas. Speichern Sie das Format, bevor Sie seine Vorschau aktivieren.</translation>
    </message>
    <message>
        <source>Save Format</source>
        <translation>Format speichern</translation>
    </message>
    <message>
        <source>Custom Formats</source>
        <translation>Benutzerdefinierte Formate</translation>
    </message>
    <message>
        <source>Custom formats saved. Review their current previewers in the list.</source>
        <translation>Benutzerdefinierte Formate gespeichert. Prüfen Sie ihre aktuellen Vorschauprogramme in der Liste.</translation>
    </message>
    <message>
        <source>Enter at least one file extension.</source>
        <translation>Geben Sie mindestens eine Dateierweiterung ein.</translation>
    </message>
    <message>
        <source>Invalid file extension: %1</source>
        <translation>Ungültige Dateierweiterung: %1</translation>
    </message>
    <message>
        <source>%1 is already in the format list.</source>
        <translation>%1 ist bereits in der Formatliste enthalten.</translation>
    </message>
    <message>
        <source>The custom formats could not be saved.</source>
        <translation>Die benutzerdefinierten Formate konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Word Documents</source>
        <translation>Word-Dokumente</translation>
    </message>
    <message>
        <source>Excel and Tables</source>
        <translation>Excel und Tabellen</translation>
    </message>
    <message>
        <source>PowerPoint Presentations</source>
        <translation>PowerPoint-Präsentationen</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>E-books</source>
        <translation>E-Books</translation>
    </message>
    <message>
        <source>Code and Scripts</source>
        <translation>Code und Skripts</translation>
    </message>
    <message>
        <source>Configuration and Data</source>
        <translation>Konfiguration und Daten</translation>
    </message>
    <message>
        <source>Text and Logs</source>
        <translation>Text und Protokolle</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Ausprobieren</translation>
    </message>
    <message>
        <source>Switch to Glimra</source>
        <translation>Auf Glimra umstellen</translation>
    </message>
    <message>
        <source>Enable Preview</source>
        <translation>Vorschau aktivieren</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparieren</translation>
    </message>
    <message>
        <source>The last preview association change can be undone.</source>
        <translation>Die letzte Änderung der Vorschauzuordnungen kann rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Explorer Preview</source>
        <translation>Datei-Explorer-Vorschau</translation>
    </message>
    <message>
        <source>Manage the previewers used by the Windows preview pane.</source>
        <translation>Verwalten Sie die Vorschauprogramme, die das Vorschaufenster von Windows verwendet.</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>Status aktualisieren</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Preview files by selecting them in Explorer. Review the current previewers or try an example.</source>
        <translation>Zeigen Sie Dateien in der Vorschau an, indem Sie sie im Datei-Explorer auswählen. Prüfen Sie die aktuellen Vorschauprogramme, oder probieren Sie ein Beispiel aus.</translation>
    </message>
    <message>
        <source>View Preview Status</source>
        <translation>Vorschaustatus anzeigen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Glimra Ready</source>
        <translation>Glimra bereit</translation>
    </message>
    <message>
        <source>Other Previewers</source>
        <translation>Andere Vorschauprogramme</translation>
    </message>
    <message>
        <source>Unassociated</source>
        <translation>Nicht zugeordnet</translation>
    </message>
    <message>
        <source>Needs Repair</source>
        <translation>Reparatur erforderlich</translation>
    </message>
    <message>
        <source>Open a selected example in Explorer. Press Alt+P to show the preview pane.</source>
        <translation>Öffnen Sie ein ausgewähltes Beispiel im Datei-Explorer. Drücken Sie Alt+P, um das Vorschaufenster einzublenden.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Retry Failed</source>
        <translation>Fehlgeschlagene wiederholen</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>Letzte Änderung rückgängig machen</translation>
    </message>
    <message>
        <source>Manage Formats</source>
        <translation>Formate verwalten</translation>
    </message>
    <message>
        <source>Preview formats by file type</source>
        <translation>Vorschauformate nach Dateityp</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Dateityp</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Erweiterungen</translation>
    </message>
    <message>
        <source>Current Previewer / Status</source>
        <translation>Aktuelles Vorschauprogramm / Status</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Other Previewer</source>
        <translation>Anderes Vorschauprogramm</translation>
    </message>
    <message>
        <source>No Previewer</source>
        <translation>Kein Vorschauprogramm</translation>
    </message>
    <message>
        <source>Glimra · Needs Repair</source>
        <translation>Glimra · Reparatur erforderlich</translation>
    </message>
    <message>
        <source>Status Unavailable</source>
        <translation>Status nicht verfügbar</translation>
    </message>
    <message>
        <source>Text and Code</source>
        <translation>Text und Code</translation>
    </message>
    <message>
        <source>CSV / TSV Tables</source>
        <translation>CSV-/TSV-Tabellen</translation>
    </message>
    <message>
        <source>Office Documents</source>
        <translation>Office-Dokumente</translation>
    </message>
    <message>
        <source>Legacy Word and PowerPoint</source>
        <translation>Word und PowerPoint 97-2003</translation>
    </message>
    <message>
        <source>Legacy Excel</source>
        <translation>Excel 97-2003</translation>
    </message>
    <message>
        <source>Glimra %1</source>
        <translation>Glimra %1</translation>
    </message>
    <message>
        <source>Other Previewers %1</source>
        <translation>Andere Vorschauprogramme %1</translation>
    </message>
    <message>
        <source>Unassociated %1</source>
        <translation>Nicht zugeordnet %1</translation>
    </message>
    <message>
        <source>Needs Repair %1</source>
        <translation>Reparatur erforderlich %1</translation>
    </message>
    <message>
        <source>Unavailable %1</source>
        <translation>Nicht verfügbar %1</translation>
    </message>
    <message>
        <source>%1 and more (%2)</source>
        <translation>%1 und weitere (%2)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Cannot read the registry file %1. Repair it, or move it aside to start with an empty one, then try again.</source>
        <translation>Die Registrierungsdatei %1 kann nicht gelesen werden. Reparieren Sie sie oder verschieben Sie sie, um mit einer leeren Datei zu beginnen, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Cannot read the association journal %1. Repair it, or move it aside (the previous previewers it recorded are then forgotten), then try again.</source>
        <translation>Das Zuordnungsprotokoll %1 kann nicht gelesen werden. Reparieren Sie es oder verschieben Sie es (die darin festgehaltenen früheren Vorschauprogramme gehen dann verloren), und versuchen Sie es dann erneut.</translation>
    </message>
</context>
<context>
    <name>PreviewWidget</name>
    <message>
        <source>Create OTL Document</source>
        <translation>OTL-Dokument erstellen</translation>
    </message>
    <message>
        <source>Uploading OTL...</source>
        <translation>OTL wird hochgeladen...</translation>
    </message>
    <message>
        <source>Uploading OTL document...</source>
        <translation>OTL-Dokument wird hochgeladen...</translation>
    </message>
    <message>
        <source>OTL document created. The link has been copied to the clipboard.</source>
        <translation>OTL-Dokument erstellt. Der Link wurde in die Zwischenablage kopiert.</translation>
    </message>
    <message>
        <source>OTL document created.</source>
        <translation>OTL-Dokument erstellt.</translation>
    </message>
    <message>
        <source>OTL upload failed.</source>
        <translation>OTL-Upload fehlgeschlagen.</translation>
    </message>
    <message>
        <source>OTL upload failed: %1</source>
        <translation>OTL-Upload fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Fit Width (click for Actual Size)</source>
        <translation>An Breite anpassen (klicken für Originalgröße)</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>An Breite anpassen</translation>
    </message>
    <message>
        <source>Unsupported file: %1</source>
        <translation>Nicht unterstützte Datei: %1</translation>
    </message>
    <message>
        <source>PDF Markdown rendering is unavailable because PDFium is not enabled in this build.</source>
        <translation type="vanished">Die Markdown-Darstellung von PDF-Dateien ist nicht verfügbar, da PDFium in diesem Build nicht aktiviert ist.</translation>
    </message>
    <message>
        <source>PDF to Markdown conversion failed.</source>
        <translation>Die Umwandlung von PDF in Markdown ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>Vorschau fehlgeschlagen</translation>
    </message>
    <message>
        <source>This link was not opened: only web and e-mail links can be opened from a preview.</source>
        <translation>Dieser Link wurde nicht geöffnet: Aus einer Vorschau können nur Web- und E-Mail-Links geöffnet werden.</translation>
    </message>
    <message>
        <source>Copy Markdown</source>
        <translation>Markdown kopieren</translation>
    </message>
    <message>
        <source>Settings application was not found.</source>
        <translation>Das Einstellungsprogramm wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Settings application could not be opened.</source>
        <translation>Das Einstellungsprogramm konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Standalone preview window could not be opened.</source>
        <translation>Das eigenständige Vorschaufenster konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>A lightweight preview pane for Windows Explorer.
Preview files quickly without opening extra applications.

Store builds do not silently take over existing preview associations. Use Settings to set or remove user bindings for formats you want Glimra to handle.</source>
        <translation>Ein schlankes Vorschaufenster für den Windows-Datei-Explorer.
Zeigen Sie Dateien schnell in der Vorschau an, ohne zusätzliche Anwendungen zu öffnen.

Store-Builds übernehmen vorhandene Vorschauzuordnungen nicht stillschweigend. Legen Sie in den Einstellungen Benutzerzuordnungen für die Formate fest, die Glimra verarbeiten soll, oder entfernen Sie sie.</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Lesezeichen</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Toggle Rendered/Source</source>
        <translation>Formatierte Ansicht/Quelltext umschalten</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Open in Standalone Window</source>
        <translation>In eigenständigem Fenster öffnen</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>About Glimra</source>
        <translation>Über Glimra</translation>
    </message>
    <message>
        <source>Previous Match</source>
        <translation>Vorheriger Treffer</translation>
    </message>
    <message>
        <source>Next Match</source>
        <translation>Nächster Treffer</translation>
    </message>
    <message>
        <source>Close Find</source>
        <translation>Suche schließen</translation>
    </message>
    <message>
        <source>PDF Markdown rendering is unavailable because PDF support is not enabled in this build.</source>
        <translation type="vanished">Die Markdown-Darstellung von PDF-Dateien ist nicht verfügbar, da die PDF-Unterstützung in diesem Build nicht aktiviert ist.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>QuickLookEntry</name>
    <message>
        <source>another agent is running; --file %1 was not shown by this start.</source>
        <translation>ein anderer Agent läuft; --file %1 wurde von diesem Start nicht angezeigt.</translation>
    </message>
    <message>
        <source>another agent is running; --screenshot %1 was not written.</source>
        <translation>ein anderer Agent läuft; --screenshot %1 wurde nicht geschrieben.</translation>
    </message>
    <message>
        <source>the agent&apos;s lock in the runtime folder cannot be taken.</source>
        <translation>die Sperre des Agenten im Laufzeitordner kann nicht gesetzt werden.</translation>
    </message>
    <message>
        <source>Quick Preview does not start.</source>
        <translation>Die Schnellvorschau startet nicht.</translation>
    </message>
</context>
<context>
    <name>RtfImporter</name>
    <message>
        <source>Groups nested deeper than %1 levels were read as part of the group at level %1.</source>
        <translation>Gruppen, die tiefer als %1 Ebenen verschachtelt sind, wurden als Teil der Gruppe auf Ebene %1 gelesen.</translation>
    </message>
</context>
<context>
    <name>RuntimeFolder</name>
    <message>
        <source>The runtime folder %1 cannot be used.</source>
        <translation>Der Laufzeitordner %1 kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>The runtime folder %1 does not exist.</source>
        <translation>Der Laufzeitordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The runtime folder %1 cannot be read: %2.</source>
        <translation>Der Laufzeitordner %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not a folder.</source>
        <translation>Der Laufzeitordner %1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>The runtime folder %1 does not belong to this user.</source>
        <translation>Der Laufzeitordner %1 gehört nicht diesem Benutzer.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is open to other users (mode %2).</source>
        <translation>Der Laufzeitordner %1 ist für andere Benutzer offen (Modus %2).</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Preview Associations</source>
        <translation>Vorschauzuordnungen</translation>
    </message>
    <message>
        <source>Application Settings</source>
        <translation>Anwendungseinstellungen</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Anzeigeeinstellungen</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>Protokollordner öffnen</translation>
    </message>
    <message>
        <source>Restart Preview Host</source>
        <translation>Vorschauhost neu starten</translation>
    </message>
    <message>
        <source>Open Standalone Preview</source>
        <translation>Eigenständige Vorschau öffnen</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>File previewer opened</source>
        <translation>Eigenständige Vorschau geöffnet</translation>
    </message>
    <message>
        <source>Terminated prevhost=%1, GlimraHost=%2, dllhost=%3</source>
        <translation>Beendet: prevhost=%1, GlimraHost=%2, dllhost=%3</translation>
    </message>
    <message>
        <source>Language setting saved. Restarting settings...</source>
        <translation>Spracheinstellung gespeichert. Die Einstellungen werden neu gestartet...</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Wird geprüft...</translation>
    </message>
    <message>
        <source>View Update</source>
        <translation>Update anzeigen</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <source>Download Glimra %1</source>
        <translation>Glimra %1 herunterladen</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Wird heruntergeladen...</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <translation>Wird heruntergeladen: %1%</translation>
    </message>
    <message>
        <source>Retry Download</source>
        <translation>Download wiederholen</translation>
    </message>
    <message>
        <source>The update download failed. Click to retry.</source>
        <translation>Der Download des Updates ist fehlgeschlagen. Klicken Sie, um es erneut zu versuchen.</translation>
    </message>
    <message>
        <source>Restart to Update</source>
        <translation>Neu starten und aktualisieren</translation>
    </message>
    <message>
        <source>The update is ready. Closing Settings will install it without reopening Settings.</source>
        <translation>Das Update ist bereit. Es wird beim Schließen der Einstellungen installiert; die Einstellungen werden danach nicht erneut geöffnet.</translation>
    </message>
    <message>
        <source>Run Installer</source>
        <translation>Installationsprogramm ausführen</translation>
    </message>
    <message>
        <source>You are already on the latest version.
Current version: %1</source>
        <translation>Sie verwenden bereits die neueste Version.
Aktuelle Version: %1</translation>
    </message>
    <message>
        <source>New version found: %1 -&gt; %2</source>
        <translation>Neue Version gefunden: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Update Check Failed</source>
        <translation>Updateprüfung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Installer downloaded: %1</source>
        <translation>Installationsprogramm heruntergeladen: %1</translation>
    </message>
    <message>
        <source>Downloading installer: %1</source>
        <translation>Installationsprogramm wird heruntergeladen: %1</translation>
    </message>
    <message>
        <source>No release notes provided</source>
        <translation>Keine Versionshinweise vorhanden</translation>
    </message>
    <message>
        <source>New version %1 is available.

Current version: %2

Release notes:
%3

Download the installer?</source>
        <translation>Die neue Version %1 ist verfügbar.

Aktuelle Version: %2

Versionshinweise:
%3

Installationsprogramm herunterladen?</translation>
    </message>
    <message>
        <source>New Version Found</source>
        <translation>Neue Version gefunden</translation>
    </message>
    <message>
        <source>Update Download Failed</source>
        <translation>Download des Updates fehlgeschlagen</translation>
    </message>
    <message>
        <source>The installer cannot be verified: the update information did not come over HTTPS with a SHA-256 digest. Download it again from a verified source.</source>
        <translation>Das Installationsprogramm kann nicht überprüft werden: Die Updateinformationen wurden nicht über HTTPS mit einem SHA-256-Hash übertragen. Laden Sie es erneut von einer vertrauenswürdigen Quelle herunter.</translation>
    </message>
    <message>
        <source>The downloaded installer has changed. Download it again before installing.</source>
        <translation>Das heruntergeladene Installationsprogramm wurde geändert. Laden Sie es vor der Installation erneut herunter.</translation>
    </message>
    <message>
        <source>Failed to Start Installer</source>
        <translation>Installationsprogramm konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Unable to start installer:
%1</source>
        <translation>Das Installationsprogramm kann nicht gestartet werden:
%1</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Update wird heruntergeladen</translation>
    </message>
    <message>
        <source>The update is still downloading. Stop the download and close Settings?</source>
        <translation>Das Update wird noch heruntergeladen. Download abbrechen und Einstellungen schließen?</translation>
    </message>
</context>
<context>
    <name>SharedFileReader</name>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>File is too large to preview: %1</source>
        <translation>Die Datei ist für die Vorschau zu groß: %1</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Internal error: missing output buffer</source>
        <translation>Interner Fehler: Ausgabepuffer fehlt</translation>
    </message>
    <message>
        <source>Internal error: missing output text</source>
        <translation>Interner Fehler: Ausgabetext fehlt</translation>
    </message>
    <message>
        <source>System error %1</source>
        <translation>Systemfehler %1</translation>
    </message>
</context>
<context>
    <name>SpreadsheetPreviewWidget</name>
    <message>
        <source>Copy Selection</source>
        <translation>Auswahl kopieren</translation>
    </message>
    <message>
        <source>The XLSX reader is not available in this build</source>
        <translation type="vanished">Das XLSX-Lesemodul ist in diesem Build nicht verfügbar</translation>
    </message>
    <message>
        <source>Unable to start reading the workbook: %1</source>
        <translation>Das Lesen der Arbeitsmappe kann nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>Unable to read the workbook: %1</source>
        <translation>Die Arbeitsmappe kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>XLSX has no previewable worksheets</source>
        <translation>Die XLSX-Datei enthält keine Arbeitsblätter für die Vorschau</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Tabelle</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>No update URL is configured. Set GLIMRA_UPDATE_URL or place update-url.txt beside the executable.</source>
        <translation>Es ist keine Update-URL konfiguriert. Legen Sie GLIMRA_UPDATE_URL fest, oder legen Sie update-url.txt neben die ausführbare Datei.</translation>
    </message>
    <message>
        <source>Invalid update URL: %1</source>
        <translation>Ungültige Update-URL: %1</translation>
    </message>
    <message>
        <source>Update check failed: %1</source>
        <translation>Updateprüfung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The update information is larger than 1 MiB.</source>
        <translation>Die Updateinformationen sind größer als 1 MiB.</translation>
    </message>
    <message>
        <source>No installer download URL is available.</source>
        <translation>Es ist keine Download-URL für das Installationsprogramm verfügbar.</translation>
    </message>
    <message>
        <source>Unable to create download file: %1</source>
        <translation>Downloaddatei kann nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>The installer size does not match the update manifest.</source>
        <translation>Die Größe des Installationsprogramms stimmt nicht mit dem Updatemanifest überein.</translation>
    </message>
    <message>
        <source>The installer download is empty.</source>
        <translation>Der Download des Installationsprogramms ist leer.</translation>
    </message>
    <message>
        <source>The installer SHA-256 digest does not match.</source>
        <translation>Der SHA-256-Hash des Installationsprogramms stimmt nicht überein.</translation>
    </message>
    <message>
        <source>Failed to download installer: %1</source>
        <translation>Das Installationsprogramm konnte nicht heruntergeladen werden: %1</translation>
    </message>
    <message>
        <source>Update information is not valid JSON: %1</source>
        <translation>Die Updateinformationen sind kein gültiges JSON: %1</translation>
    </message>
    <message>
        <source>The update manifest has no Linux package for %1.</source>
        <translation>Das Updatemanifest enthält kein Linux-Paket für %1.</translation>
    </message>
    <message>
        <source>Update information is missing the version field</source>
        <translation>In den Updateinformationen fehlt das Versionsfeld</translation>
    </message>
    <message>
        <source>The update manifest contains an invalid package version.</source>
        <translation>Das Updatemanifest enthält eine ungültige Paketversion.</translation>
    </message>
    <message>
        <source>The update manifest contains an invalid installer size.</source>
        <translation>Das Updatemanifest enthält eine ungültige Größe des Installationsprogramms.</translation>
    </message>
    <message>
        <source>Update information contains an invalid SHA-256 digest.</source>
        <translation>Die Updateinformationen enthalten einen ungültigen SHA-256-Hash.</translation>
    </message>
    <message>
        <source>The update manifest contains no usable installer URL.</source>
        <translation>Das Updatemanifest enthält keine verwendbare URL für das Installationsprogramm.</translation>
    </message>
    <message>
        <source>New version %1 was found, but update information is missing download_url</source>
        <translation>Die neue Version %1 wurde gefunden, aber in den Updateinformationen fehlt download_url</translation>
    </message>
</context>
<context>
    <name>WindowControls</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
</context>
<context>
    <name>XlsxRenderer</name>
    <message>
        <source>Direct spreadsheet view currently supports only XLSX content</source>
        <translation>Die direkte Tabellenansicht unterstützt derzeit nur XLSX-Inhalte</translation>
    </message>
    <message>
        <source>This file has a .%1 extension, but its content is a legacy Excel binary workbook. Native preview currently supports standard OOXML packages only; macros are never executed.</source>
        <translation>Diese Datei hat die Erweiterung .%1, ihr Inhalt ist aber eine binäre Excel 97-2003-Arbeitsmappe. Die native Vorschau unterstützt derzeit nur Standard-OOXML-Pakete; Makros werden nie ausgeführt.</translation>
    </message>
    <message>
        <source>Unable to open XLSX archive</source>
        <translation>Das XLSX-Archiv kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>XLSX has no worksheets</source>
        <translation>Die XLSX-Datei enthält keine Arbeitsblätter</translation>
    </message>
    <message>
        <source>XML data is empty</source>
        <translation>Die XML-Daten sind leer</translation>
    </message>
    <message>
        <source>XML parse failed: %1</source>
        <translation>XML-Analyse fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>compression method %1</source>
        <translation>Komprimierungsmethode %1</translation>
    </message>
    <message>
        <source>entry declares %1 bytes, more than the %2 bytes allowed</source>
        <translation>der Eintrag gibt %1 Bytes an, mehr als die zulässigen %2 Bytes</translation>
    </message>
    <message>
        <source>the file changed after it was opened</source>
        <translation>die Datei wurde nach dem Öffnen geändert</translation>
    </message>
    <message>
        <source>not enough memory to inflate the entry</source>
        <translation>nicht genügend Arbeitsspeicher zum Entpacken des Eintrags</translation>
    </message>
    <message>
        <source>the entry ends before its declared size</source>
        <translation>der Eintrag endet vor seiner angegebenen Größe</translation>
    </message>
    <message>
        <source>the entry holds more data than it declares</source>
        <translation>der Eintrag enthält mehr Daten als angegeben</translation>
    </message>
    <message>
        <source>CRC-32 mismatch</source>
        <translation>CRC-32-Prüfsumme stimmt nicht überein</translation>
    </message>
</context>
<context>
    <name>quicklook::QuickLookAgent</name>
    <message>
        <source>Hide Quick Preview</source>
        <translation>Schnellvorschau ausblenden</translation>
    </message>
    <message>
        <source>Show Quick Preview</source>
        <translation>Schnellvorschau einblenden</translation>
    </message>
    <message>
        <source>Glimra Quick Preview - %1</source>
        <translation>Glimra-Schnellvorschau - %1</translation>
    </message>
    <message>
        <source>Glimra Quick Preview is running</source>
        <translation>Glimra-Schnellvorschau wird ausgeführt</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Exit Quick Preview</source>
        <translation>Schnellvorschau beenden</translation>
    </message>
</context>
<context>
    <name>quicklook::QuickLookWindow</name>
    <message>
        <source>Quick Preview</source>
        <translation>Schnellvorschau</translation>
    </message>
    <message>
        <source>Close Preview (Esc)</source>
        <translation>Vorschau schließen (Esc)</translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation>Vorschau schließen</translation>
    </message>
    <message>
        <source>Quick Preview - %1</source>
        <translation>Schnellvorschau - %1</translation>
    </message>
    <message>
        <source>Loading %1...</source>
        <translation>%1 wird geladen...</translation>
    </message>
</context>
</TS>
