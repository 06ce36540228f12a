<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>CodePreviewWidget</name>
    <message>
        <source>showing the first %1 MiB of %2 MiB</source>
        <translation>visar de första %1 MiB av %2 MiB</translation>
    </message>
</context>
<context>
    <name>ConvertError</name>
    <message>
        <source>Part of this document was left out because it goes past a limit of the preview.</source>
        <translation>En del av dokumentet utelämnades eftersom den går utöver en gräns för förhandsvisningen.</translation>
    </message>
    <message>
        <source>unsupported input: %1</source>
        <translation>indata stöds inte: %1</translation>
    </message>
    <message>
        <source>malformed document (%1): %2</source>
        <translation>felaktigt dokument (%1): %2</translation>
    </message>
    <message>
        <source>malformed document: %1</source>
        <translation>felaktigt dokument: %1</translation>
    </message>
    <message>
        <source>document is encrypted</source>
        <translation>dokumentet är krypterat</translation>
    </message>
    <message>
        <source>resource limit exceeded (%1): %2</source>
        <translation>resursgränsen har överskridits (%1): %2</translation>
    </message>
    <message>
        <source>missing required part: %1</source>
        <translation>obligatorisk del saknas: %1</translation>
    </message>
    <message>
        <source>io error: %1</source>
        <translation>I/O-fel: %1</translation>
    </message>
</context>
<context>
    <name>CsvRenderer</name>
    <message>
        <source>Delimited table preview currently supports only CSV/TSV</source>
        <translation>Förhandsgranskning av avgränsade tabeller stöder för närvarande endast CSV/TSV</translation>
    </message>
    <message>
        <source>Delimited file has no previewable rows</source>
        <translation>Den avgränsade filen har inga rader som kan förhandsgranskas</translation>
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
        <translation>Nej</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>DebugShell</name>
    <message>
        <source>Glimra Debug Shell - %1</source>
        <translation>Glimra felsökningsfönster - %1</translation>
    </message>
    <message>
        <source>Open preview file</source>
        <translation>Öppna fil att förhandsgranska</translation>
    </message>
    <message>
        <source>Supported preview files</source>
        <translation>Filer som stöds</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alla filer</translation>
    </message>
</context>
<context>
    <name>DocxBuilder</name>
    <message>
        <source>Text boxes nest deeper than %1 levels; deeper content was kept as text.</source>
        <translation>Textrutor är kapslade djupare än %1 nivåer; djupare innehåll har behållits som text.</translation>
    </message>
    <message>
        <source>Cannot read the main document part</source>
        <translation>Det går inte att läsa dokumentets huvuddel</translation>
    </message>
    <message>
        <source>The document has no body</source>
        <translation>Dokumentet har ingen brödtext</translation>
    </message>
    <message>
        <source>脚注</source>
        <translation>Fotnoter</translation>
    </message>
    <message>
        <source>尾注</source>
        <translation>Slutkommentarer</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>Filen är inte ett giltigt OpenXML-ZIP-paket</translation>
    </message>
    <message>
        <source>The file changed while it was being read</source>
        <translation>Filen ändrades medan den lästes</translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation>Filen är tom</translation>
    </message>
    <message>
        <source>Table nesting exceeds %1 levels; deeper content was flattened to text.</source>
        <translation>Tabeller är kapslade djupare än %1 nivåer; djupare innehåll har gjorts om till text.</translation>
    </message>
</context>
<context>
    <name>EpubImporter</name>
    <message>
        <source>The chapter %1 is not well-formed XHTML; it was read as HTML.</source>
        <translation>Kapitlet %1 är inte välformad XHTML; det lästes som HTML.</translation>
    </message>
    <message>
        <source>The chapter %1 is not well-formed XHTML and too large to read as HTML; it was left out.</source>
        <translation>Kapitlet %1 är inte välformad XHTML och för stort för att läsas som HTML; det utelämnades.</translation>
    </message>
</context>
<context>
    <name>FileBrowserWindow</name>
    <message>
        <source>Folder path</source>
        <translation>Mappsökväg</translation>
    </message>
    <message>
        <source>Edit the folder path and press Enter to open it.</source>
        <translation>Redigera mappsökvägen och tryck på Retur för att öppna mappen.</translation>
    </message>
    <message>
        <source>Edit path</source>
        <translation>Redigera sökväg</translation>
    </message>
    <message>
        <source>Enter a folder path.</source>
        <translation>Ange en mappsökväg.</translation>
    </message>
    <message>
        <source>Folder does not exist. Check the path, then press Enter.</source>
        <translation>Mappen finns inte. Kontrollera sökvägen och tryck sedan på Retur.</translation>
    </message>
    <message>
        <source>Switch to Dark Mode</source>
        <translation>Växla till mörkt läge</translation>
    </message>
    <message>
        <source>Switch to Light Mode</source>
        <translation>Växla till ljust läge</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Öppna fil</translation>
    </message>
    <message>
        <source>Loading folder...</source>
        <translation>Läser in mapp...</translation>
    </message>
    <message>
        <source>Open in System File Manager</source>
        <translation>Öppna i systemets filhanterare</translation>
    </message>
    <message>
        <source>Open with System App</source>
        <translation>Öppna med systemets app</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Öppna filens plats</translation>
    </message>
</context>
<context>
    <name>ImagePreviewWidget</name>
    <message>
        <source>Unable to open image: %1</source>
        <translation>Det går inte att öppna bilden: %1</translation>
    </message>
    <message>
        <source>Image is too large to preview: %1 x %2 pixels</source>
        <translation>Bilden är för stor för att förhandsgranskas: %1 x %2 bildpunkter</translation>
    </message>
    <message>
        <source>Unable to decode image %1: %2</source>
        <translation>Det går inte att avkoda bilden %1: %2</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Kopiera bild</translation>
    </message>
    <message>
        <source>Save Image As...</source>
        <translation>Spara bild som...</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation>Spara bild som</translation>
    </message>
    <message>
        <source>PNG images (*.png);;JPEG images (*.jpg *.jpeg);;BMP images (*.bmp);;WebP images (*.webp);;All files (*)</source>
        <translation>PNG-bilder (*.png);;JPEG-bilder (*.jpg *.jpeg);;BMP-bilder (*.bmp);;WebP-bilder (*.webp);;Alla filer (*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Det gick inte att spara</translation>
    </message>
    <message>
        <source>Unable to save image to: %1</source>
        <translation>Det går inte att spara bilden i: %1</translation>
    </message>
</context>
<context>
    <name>LegacyOfficeParser</name>
    <message>
        <source>The file is not an OLE Compound File document.</source>
        <translation>Filen är inte ett OLE Compound File-dokument.</translation>
    </message>
    <message>
        <source>The OLE Compound File header is truncated.</source>
        <translation>OLE Compound File-huvudet är avkortat.</translation>
    </message>
    <message>
        <source>Unsupported OLE Compound File geometry.</source>
        <translation>OLE Compound File-geometrin stöds inte.</translation>
    </message>
    <message>
        <source>The OLE FAT table is missing.</source>
        <translation>OLE-tabellen FAT saknas.</translation>
    </message>
    <message>
        <source>The OLE directory stream could not be read.</source>
        <translation>OLE-katalogströmmen kunde inte läsas.</translation>
    </message>
    <message>
        <source>Sheet%1</source>
        <translation>Blad%1</translation>
    </message>
    <message>
        <source>No BIFF records were found in the legacy Excel workbook.</source>
        <translation>Inga BIFF-poster hittades i Excel 97-2003-arbetsboken.</translation>
    </message>
    <message>
        <source>The workbook sheet directory was missing; records were exposed as a single worksheet.</source>
        <translation>Arbetsbokens bladkatalog saknades; posterna visas som ett enda kalkylblad.</translation>
    </message>
    <message>
        <source>No readable cells were found in the legacy Excel workbook.</source>
        <translation>Inga läsbara celler hittades i Excel 97-2003-arbetsboken.</translation>
    </message>
    <message>
        <source>Version 1 reads BIFF worksheet values and merged ranges; charts, macros and exact Excel formatting are not rendered yet.</source>
        <translation>Version 1 läser värden och sammanfogade områden i BIFF-kalkylblad; diagram, makron och Excels exakta formatering återges inte än.</translation>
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
        <translation>Tolken för Office 97-2003 gav inget resultat.</translation>
    </message>
    <message>
        <source>The legacy Office file is empty.</source>
        <translation>Office 97-2003-filen är tom.</translation>
    </message>
    <message>
        <source>The OLE file does not contain a supported WordDocument, Workbook or PowerPoint Document stream.</source>
        <translation>OLE-filen innehåller ingen WordDocument-, Workbook- eller PowerPoint Document-ström som stöds.</translation>
    </message>
    <message>
        <source>The PowerPoint Document stream is missing or truncated.</source>
        <translation>PowerPoint Document-strömmen saknas eller är avkortad.</translation>
    </message>
    <message>
        <source>Some slide pictures were left out: a slide shows at most %1 pictures and a presentation at most %2.</source>
        <translation>Vissa bilder har utelämnats: högst %1 bilder visas per presentationsbild och högst %2 per presentation.</translation>
    </message>
    <message>
        <source>PowerPoint text records were incomplete; readable text recovery was used.</source>
        <translation>PowerPoint-textposterna var ofullständiga; läsbar text har återställts.</translation>
    </message>
    <message>
        <source>No readable PowerPoint slide text was found.</source>
        <translation>Ingen läsbar text hittades på PowerPoint-bilderna.</translation>
    </message>
    <message>
        <source>No supported embedded PowerPoint image fills were found; the preview uses selectable slide text.</source>
        <translation>Inga inbäddade PowerPoint-bildfyllningar som stöds hittades; förhandsgranskningen visar i stället den markerbara texten på bilderna.</translation>
    </message>
    <message>
        <source>Embedded WMF/EMF pictures are skipped in this Word preview.</source>
        <translation>Inbäddade WMF/EMF-bilder hoppas över i den här förhandsgranskningen av Word.</translation>
    </message>
    <message>
        <source>Some pictures of this Word document were left out because it holds too many of them.</source>
        <translation>Vissa bilder i det här Word-dokumentet har utelämnats eftersom det innehåller för många.</translation>
    </message>
    <message>
        <source>The Word piece table could not be decoded completely; readable text recovery was used.</source>
        <translation>Word-dokumentets styckestabell kunde inte avkodas helt; läsbar text har återställts.</translation>
    </message>
    <message>
        <source>Unexpected Word FIB signature; attempting recovery.</source>
        <translation>Oväntad FIB-signatur i Word; försöker återställa.</translation>
    </message>
    <message>
        <source>No readable Word document content was found.</source>
        <translation>Inget läsbart innehåll hittades i Word-dokumentet.</translation>
    </message>
    <message>
        <source>Text box content was recovered without original shape position or text direction.</source>
        <translation>Textrutans innehåll har återställts utan formens ursprungliga position eller textriktning.</translation>
    </message>
    <message>
        <source>The Word stylesheet was truncated; remaining styles were skipped.</source>
        <translation>Word-formatmallarna var avkortade; återstående format hoppades över.</translation>
    </message>
    <message>
        <source>A cyclic Word style inheritance chain was cut; remaining styles were applied from the acyclic prefix.</source>
        <translation>En cirkulär arvskedja av Word-format har brutits; återstående format har tillämpats från den icke-cirkulära början.</translation>
    </message>
    <message>
        <source>%1 files are not supported; only %2 and newer files can be previewed.</source>
        <translation>%1-filer stöds inte; endast filer från %2 och senare kan förhandsgranskas.</translation>
    </message>
    <message>
        <source>This Word 6.0/95 document is shown as plain text, without its formatting.</source>
        <translation>Det här Word 6.0/95-dokumentet visas som vanlig text, utan formatering.</translation>
    </message>
</context>
<context>
    <name>LegacyPowerPointRenderer</name>
    <message>
        <source>No renderable slides were found in the legacy PowerPoint presentation.</source>
        <translation>Inga bilder som kan visas hittades i PowerPoint 97-2003-presentationen.</translation>
    </message>
    <message>
        <source>The selected file is not a supported legacy PowerPoint presentation.</source>
        <translation>Den valda filen är inte en PowerPoint 97-2003-presentation som stöds.</translation>
    </message>
    <message>
        <source>Unable to open legacy PowerPoint document: %1</source>
        <translation>Det går inte att öppna PowerPoint 97-2003-dokumentet: %1</translation>
    </message>
    <message>
        <source>Unknown legacy PowerPoint rendering error</source>
        <translation>Okänt fel vid återgivning av PowerPoint 97-2003</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>Bild %1</translation>
    </message>
    <message>
        <source>Legacy PPT · Slide %1</source>
        <translation>PPT 97-2003 · Bild %1</translation>
    </message>
</context>
<context>
    <name>LegacySpreadsheetRenderer</name>
    <message>
        <source>The selected file is not a supported legacy Excel workbook.</source>
        <translation>Den valda filen är inte en Excel 97-2003-arbetsbok som stöds.</translation>
    </message>
    <message>
        <source>No readable worksheets were found in the legacy Excel workbook.</source>
        <translation>Inga läsbara kalkylblad hittades i Excel 97-2003-arbetsboken.</translation>
    </message>
</context>
<context>
    <name>LegacyWordRenderer</name>
    <message>
        <source>The selected file is not a supported legacy Word document.</source>
        <translation>Den valda filen är inte ett Word 97-2003-dokument som stöds.</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>Russian</source>
        <translation>Ryska</translation>
    </message>
    <message>
        <source>Turkish (Turkey)</source>
        <translation>Turkiska (Turkiet)</translation>
    </message>
    <message>
        <source>Greek (Greece)</source>
        <translation>Grekiska (Grekland)</translation>
    </message>
    <message>
        <source>German (Germany)</source>
        <translation>Tyska (Tyskland)</translation>
    </message>
    <message>
        <source>Italian (Italy)</source>
        <translation>Italienska (Italien)</translation>
    </message>
    <message>
        <source>Czech (Czech Republic)</source>
        <translation>Tjeckiska (Tjeckien)</translation>
    </message>
    <message>
        <source>Japanese (Japan)</source>
        <translation>Japanska (Japan)</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanska</translation>
    </message>
    <message>
        <source>French (France)</source>
        <translation>Franska (Frankrike)</translation>
    </message>
    <message>
        <source>Polish (Poland)</source>
        <translation>Polska (Polen)</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svenska</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Litauiska</translation>
    </message>
    <message>
        <source>Simplified Chinese (Mainland China)</source>
        <translation>Förenklad kinesiska (Fastlandskina)</translation>
    </message>
    <message>
        <source>Traditional Chinese (Taiwan)</source>
        <translation>Traditionell kinesiska (Taiwan)</translation>
    </message>
    <message>
        <source>English (United States)</source>
        <translation>Engelska (USA)</translation>
    </message>
    <message>
        <source>Dutch (Netherlands)</source>
        <translation>Nederländska (Nederländerna)</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>Portugisiska (Brasilien)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>Portugisiska (Portugal)</translation>
    </message>
    <message>
        <source>Spanish (Mexico)</source>
        <translation>Spanska (Mexiko)</translation>
    </message>
    <message>
        <source>Vietnamese (Vietnam)</source>
        <translation>Vietnamesiska (Vietnam)</translation>
    </message>
    <message>
        <source>Arabic (Jordan)</source>
        <translation>Arabiska (Jordanien)</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Följ systemet</translation>
    </message>
</context>
<context>
    <name>MarkdownRenderer</name>
    <message>
        <source>showing the first %1 MiB of %2 MiB</source>
        <translation>visar de första %1 MiB av %2 MiB</translation>
    </message>
    <message>
        <source>md4c failed to render Markdown</source>
        <translation>md4c kunde inte återge Markdown</translation>
    </message>
    <message>
        <source>showing the first %1 of %2 table cells</source>
        <translation>visar de första %1 av %2 tabellceller</translation>
    </message>
</context>
<context>
    <name>OfficeMarkdownConverter</name>
    <message>
        <source>Unsupported OpenXML content: %1</source>
        <translation>OpenXML-innehåll som inte stöds: %1</translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation>Filen är tom</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>Filen är inte ett giltigt OpenXML-ZIP-paket</translation>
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
        <translation>DOCX-filen saknar word/document.xml</translation>
    </message>
    <message>
        <source>Table image</source>
        <translation>Tabellbild</translation>
    </message>
    <message>
        <source>[External image](%1)

</source>
        <translation>[Extern bild](%1)

</translation>
    </message>
    <message>
        <source>Unsupported image format: %1</source>
        <translation>Bildformatet stöds inte: %1</translation>
    </message>
    <message>
        <source>_[Unsupported image: %1]_

</source>
        <translation>_[Bild som inte stöds: %1]_

</translation>
    </message>
    <message>
        <source>The image preview limit has been reached.</source>
        <translation>Gränsen för bilder i förhandsgranskningen har nåtts.</translation>
    </message>
    <message>
        <source>Unable to read image: %1</source>
        <translation>Det går inte att läsa bilden: %1</translation>
    </message>
    <message>
        <source>Image is too large and was skipped: %1</source>
        <translation>Bilden är för stor och hoppades över: %1</translation>
    </message>
    <message>
        <source>_[Skipped image: %1]_

</source>
        <translation>_[Överhoppad bild: %1]_

</translation>
    </message>
    <message>
        <source>Image path is unsafe and was skipped: %1</source>
        <translation>Bildens sökväg är osäker och hoppades över: %1</translation>
    </message>
    <message>
        <source>Unable to write image cache: %1</source>
        <translation>Det går inte att skriva bildcachen: %1</translation>
    </message>
    <message>
        <source>Unable to finish writing image cache: %1</source>
        <translation>Det går inte att slutföra skrivningen av bildcachen: %1</translation>
    </message>
    <message>
        <source>PPTX has no slide XML files</source>
        <translation>PPTX-filen har inga XML-filer för bilder</translation>
    </message>
    <message>
        <source>## Slide %1

</source>
        <translation>## Bild %1

</translation>
    </message>
    <message>
        <source>_This slide has no text._

</source>
        <translation>_Den här bilden har ingen text._

</translation>
    </message>
    <message>
        <source>Slide %1 image</source>
        <translation>Bild på presentationsbild %1</translation>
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

&gt; Innehållet i förhandsgranskningen har kortats.
</translation>
    </message>
    <message>
        <source>XML parse failed: %1</source>
        <translation>XML-tolkningen misslyckades: %1</translation>
    </message>
    <message>
        <source>%1 declares %2 bytes, more than the %3 bytes allowed</source>
        <translation>%1 anger %2 byte, mer än de %3 byte som tillåts</translation>
    </message>
    <message>
        <source>Worksheet image</source>
        <translation>Kalkylbladsbild</translation>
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
        <translation>_Det går inte att läsa kalkylbladets XML._

</translation>
    </message>
    <message>
        <source>_Unable to parse worksheet XML._

</source>
        <translation>_Det går inte att tolka kalkylbladets XML._

</translation>
    </message>
    <message>
        <source>_No visible cells._

</source>
        <translation>_Inga synliga celler._

</translation>
    </message>
    <message>
        <source>
&gt; Worksheet preview was truncated to %1 rows.
</source>
        <translation>
&gt; Förhandsgranskningen av kalkylbladet har kortats till %1 rader.
</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Blad %1</translation>
    </message>
    <message>
        <source>XLSX has no worksheets</source>
        <translation>XLSX-filen har inga kalkylblad</translation>
    </message>
    <message>
        <source>## Worksheet: %1

</source>
        <translation>## Kalkylblad: %1

</translation>
    </message>
</context>
<context>
    <name>OfficeOpenError</name>
    <message>
        <source>This file format is not supported (%1).</source>
        <translation>Det här filformatet stöds inte (%1).</translation>
    </message>
    <message>
        <source>The document is damaged or unreadable (%1): %2.</source>
        <translation>Dokumentet är skadat eller oläsligt (%1): %2.</translation>
    </message>
    <message>
        <source>The document is damaged or unreadable (%1).</source>
        <translation>Dokumentet är skadat eller oläsligt (%1).</translation>
    </message>
    <message>
        <source>This document is encrypted or password-protected and cannot be previewed.</source>
        <translation>Dokumentet är krypterat eller lösenordsskyddat och kan inte förhandsgranskas.</translation>
    </message>
    <message>
        <source>This document exceeds an internal safety limit (%1) and cannot be previewed.</source>
        <translation>Dokumentet överskrider en intern säkerhetsgräns (%1) och kan inte förhandsgranskas.</translation>
    </message>
    <message>
        <source>The document is missing a required part (%1) and cannot be previewed.</source>
        <translation>Dokumentet saknar en obligatorisk del (%1) och kan inte förhandsgranskas.</translation>
    </message>
</context>
<context>
    <name>OfficePageDump</name>
    <message>
        <source>No page could be written into %1.</source>
        <translation>Ingen sida kunde skrivas till %1.</translation>
    </message>
</context>
<context>
    <name>OfficeRenderer</name>
    <message>
        <source>XML parse failed: %1</source>
        <translation>XML-tolkningen misslyckades: %1</translation>
    </message>
    <message>
        <source>The document or font settings changed during layout. Open the document again.</source>
        <translation>Dokument- eller teckensnittsinställningarna ändrades under layouten. Öppna dokumentet igen.</translation>
    </message>
    <message>
        <source>Unable to open Office document: %1</source>
        <translation>Det går inte att öppna Office-dokumentet: %1</translation>
    </message>
    <message>
        <source>Pages of .%1 files are not available in this build.</source>
        <translation type="vanished">Sidor i .%1-filer är inte tillgängliga i den här versionen.</translation>
    </message>
    <message>
        <source>Native Office preview currently supports only PPTX/PPTM/DOCX/DOCM/XLSX/XLSM/RTF/ODT/EPUB and legacy .doc. Legacy .xls/.ppt no longer use COM automation.</source>
        <translation>Den inbyggda Office-förhandsgranskningen stöder för närvarande endast PPTX/PPTM/DOCX/DOCM/XLSX/XLSM/RTF/ODT/EPUB och .doc från 97-2003. .xls/.ppt från 97-2003 använder inte längre COM-automatisering.</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>Filen är inte ett giltigt OpenXML-ZIP-paket</translation>
    </message>
    <message>
        <source>DOCX is missing word/document.xml</source>
        <translation>DOCX-filen saknar word/document.xml</translation>
    </message>
    <message>
        <source>The selected file is not a supported legacy Word document.</source>
        <translation type="vanished">Den valda filen är inte ett Word 97-2003-dokument som stöds.</translation>
    </message>
    <message>
        <source>QTextDocument direct preview currently supports only DOCX/DOCM/PPTX/PPTM</source>
        <translation>Direktförhandsgranskning med QTextDocument stöder för närvarande endast DOCX/DOCM/PPTX/PPTM</translation>
    </message>
    <message>
        <source>PPTX is missing ppt/presentation.xml</source>
        <translation>PPTX-filen saknar ppt/presentation.xml</translation>
    </message>
</context>
<context>
    <name>OfficeTexts</name>
    <message>
        <source>DOCX pages without the document model are not available in this build.</source>
        <translation type="vanished">DOCX-sidor utan dokumentmodellen är inte tillgängliga i den här versionen.</translation>
    </message>
    <message>
        <source>The document produced no pages.</source>
        <translation>Dokumentet gav inga sidor.</translation>
    </message>
    <message>
        <source>This file has a .%1 extension, but its content is a legacy Office binary document. Native preview currently supports standard OOXML packages only; macros are never executed.</source>
        <translation>Filen har filnamnstillägget .%1, men innehållet är ett binärt Office 97-2003-dokument. Den inbyggda förhandsgranskningen stöder endast vanliga OOXML-paket; makron körs aldrig.</translation>
    </message>
    <message>
        <source>Unknown Office rendering error</source>
        <translation>Okänt fel vid återgivning av Office</translation>
    </message>
    <message>
        <source>Unable to open Office document: %1</source>
        <translation>Det går inte att öppna Office-dokumentet: %1</translation>
    </message>
    <message>
        <source>No visible cells</source>
        <translation>Inga synliga celler</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>Filen är inte ett giltigt OpenXML-ZIP-paket</translation>
    </message>
    <message>
        <source>XLSX package is missing workbook worksheets</source>
        <translation>XLSX-paketet saknar arbetsbokens kalkylblad</translation>
    </message>
    <message>
        <source>XLSX has no renderable pages</source>
        <translation>XLSX-filen har inga sidor som kan visas</translation>
    </message>
    <message>
        <source>Failed to initialize DOCX text preview</source>
        <translation>Det gick inte att initiera DOCX-textförhandsgranskningen</translation>
    </message>
    <message>
        <source>The DOCX text document is not available in this build.</source>
        <translation type="vanished">DOCX-textdokumentet är inte tillgängligt i den här versionen.</translation>
    </message>
    <message>
        <source>This document type is not available in this build.</source>
        <translation type="vanished">Den här dokumenttypen är inte tillgänglig i den här versionen.</translation>
    </message>
    <message>
        <source>The document produced no content.</source>
        <translation>Dokumentet gav inget innehåll.</translation>
    </message>
    <message>
        <source>Unknown document partial refresh error</source>
        <translation>Okänt fel vid delvis uppdatering av dokumentet</translation>
    </message>
    <message>
        <source>Unknown PPTX partial refresh error</source>
        <translation>Okänt fel vid delvis uppdatering av PPTX</translation>
    </message>
    <message>
        <source>Invalid page range for document partial refresh</source>
        <translation>Ogiltigt sidintervall för delvis uppdatering av dokumentet</translation>
    </message>
    <message>
        <source>PPTX partial refresh supports only PPTX content</source>
        <translation>Delvis uppdatering av PPTX stöder endast PPTX-innehåll</translation>
    </message>
    <message>
        <source>Invalid page range for PPTX partial refresh</source>
        <translation>Ogiltigt sidintervall för delvis uppdatering av PPTX</translation>
    </message>
    <message>
        <source>PPTX has no renderable slides</source>
        <translation>PPTX-filen har inga bilder som kan visas</translation>
    </message>
    <message>
        <source>PPTX has no directly displayable slides</source>
        <translation>PPTX-filen har inga bilder som kan visas direkt</translation>
    </message>
    <message>
        <source>Blank slide</source>
        <translation>Tom bild</translation>
    </message>
    <message>
        <source>PPTX has no directly displayable content</source>
        <translation>PPTX-filen har inget innehåll som kan visas direkt</translation>
    </message>
    <message>
        <source>Failed to initialize PPTX text preview</source>
        <translation>Det gick inte att initiera PPTX-textförhandsgranskningen</translation>
    </message>
    <message>
        <source>The rest of the presentation is too long to show as a text document.</source>
        <translation>Resten av presentationen är för lång för att visas som textdokument.</translation>
    </message>
</context>
<context>
    <name>OtlMarkdownUploader</name>
    <message>
        <source>The document service address &quot;%1&quot; is not usable: give a host name, reached over https (plain http only for a loopback address).</source>
        <translation>Dokumenttjänstens adress ”%1” går inte att använda: ange ett värdnamn som nås via https (vanlig http endast för en loopback-adress).</translation>
    </message>
    <message>
        <source>No document service is configured. Set &quot;%1&quot; in the settings or the %2 environment variable.</source>
        <translation>Ingen dokumenttjänst har konfigurerats. Ange ”%1” i inställningarna eller miljövariabeln %2.</translation>
    </message>
    <message>
        <source>Request failed: %1</source>
        <translation>Begäran misslyckades: %1</translation>
    </message>
    <message>
        <source>the reply is too large</source>
        <translation>svaret är för stort</translation>
    </message>
    <message>
        <source>the connection closed before the reply</source>
        <translation>anslutningen stängdes före svaret</translation>
    </message>
    <message>
        <source>the service redirected the request (HTTP %1)</source>
        <translation>tjänsten omdirigerade begäran (HTTP %1)</translation>
    </message>
    <message>
        <source>Response is not valid JSON</source>
        <translation>Svaret är inte giltig JSON</translation>
    </message>
    <message>
        <source>MCP initialization failed</source>
        <translation>MCP-initieringen misslyckades</translation>
    </message>
    <message>
        <source>MCP tool call failed: %1</source>
        <translation>MCP-verktygsanropet misslyckades: %1</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Begäran misslyckades</translation>
    </message>
    <message>
        <source>Missing OTL token. Configure &quot;otl/token&quot; in the settings or the KDOC_TOKEN environment variable.</source>
        <translation>OTL-token saknas. Konfigurera ”otl/token” i inställningarna eller miljövariabeln KDOC_TOKEN.</translation>
    </message>
    <message>
        <source>Markdown Document</source>
        <translation>Markdown-dokument</translation>
    </message>
    <message>
        <source>Markdown content is empty.</source>
        <translation>Markdown-innehållet är tomt.</translation>
    </message>
    <message>
        <source>Unable to parse drive_id.</source>
        <translation>Det går inte att tolka drive_id.</translation>
    </message>
    <message>
        <source>Unable to create OTL document.</source>
        <translation>Det går inte att skapa OTL-dokumentet.</translation>
    </message>
    <message>
        <source>Unable to write Markdown to OTL.</source>
        <translation>Det går inte att skriva Markdown till OTL.</translation>
    </message>
</context>
<context>
    <name>PdfPreviewWidget</name>
    <message>
        <source>This link was not opened: only web and e-mail links can be opened from a preview.</source>
        <translation>Länken öppnades inte: endast webb- och e-postlänkar kan öppnas från en förhandsgranskning.</translation>
    </message>
    <message>
        <source>（无标题）</source>
        <translation>(Namnlös)</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Bokmärken</translation>
    </message>
    <message>
        <source>Close bookmarks</source>
        <translation>Stäng bokmärken</translation>
    </message>
    <message>
        <source>Copy Selected Text</source>
        <translation>Kopiera markerad text</translation>
    </message>
    <message>
        <source>PDF 需要密码</source>
        <translation>PDF-lösenord krävs</translation>
    </message>
    <message>
        <source>此 PDF 已加密，请输入打开密码：</source>
        <translation>PDF-filen är krypterad. Ange lösenordet för att öppna den:</translation>
    </message>
    <message>
        <source>Rendering document...</source>
        <translation>Återger dokumentet...</translation>
    </message>
    <message>
        <source>PDF has no renderable pages</source>
        <translation>PDF-filen har inga sidor som kan visas</translation>
    </message>
</context>
<context>
    <name>PdfRenderer</name>
    <message>
        <source>Unknown PDFium rendering error</source>
        <translation type="vanished">Okänt fel vid återgivning i PDFium</translation>
    </message>
    <message>
        <source>PDF file is empty.</source>
        <translation>PDF-filen är tom.</translation>
    </message>
    <message>
        <source>PDF file is too large to preview.</source>
        <translation>PDF-filen är för stor för att förhandsgranskas.</translation>
    </message>
    <message>
        <source>This PDF requires a password to open.</source>
        <translation>PDF-filen kräver ett lösenord för att öppnas.</translation>
    </message>
    <message>
        <source>The PDF password is incorrect.</source>
        <translation>PDF-lösenordet är felaktigt.</translation>
    </message>
    <message>
        <source>PDFium cannot read this PDF. It may be corrupted or encrypted.</source>
        <translation type="vanished">PDFium kan inte läsa PDF-filen. Den kan vara skadad eller krypterad.</translation>
    </message>
    <message>
        <source>PDF has no pages</source>
        <translation>PDF-filen har inga sidor</translation>
    </message>
    <message>
        <source>The document changed during preview. Open it again.</source>
        <translation>Dokumentet ändrades under förhandsgranskningen. Öppna det igen.</translation>
    </message>
    <message>
        <source>Unable to render PDF page %1</source>
        <translation>Det går inte att återge sidan %1 i PDF-filen</translation>
    </message>
    <message>
        <source>PDF has no renderable pages</source>
        <translation>PDF-filen har inga sidor som kan visas</translation>
    </message>
    <message>
        <source>Unknown PDFium rerender error</source>
        <translation type="vanished">Okänt fel vid ny återgivning i PDFium</translation>
    </message>
    <message>
        <source>Unable to open PDF: %1</source>
        <translation>Det går inte att öppna PDF-filen: %1</translation>
    </message>
    <message>
        <source>Invalid PDF rerender parameters</source>
        <translation>Ogiltiga parametrar för ny återgivning av PDF</translation>
    </message>
    <message>
        <source>Unknown PDF rendering error</source>
        <translation>Okänt fel vid återgivning av PDF</translation>
    </message>
    <message>
        <source>This PDF cannot be read. It may be corrupted or encrypted.</source>
        <translation>PDF-filen kan inte läsas. Den kan vara skadad eller krypterad.</translation>
    </message>
    <message>
        <source>Unknown PDF rerender error</source>
        <translation>Okänt fel vid ny återgivning av PDF</translation>
    </message>
</context>
<context>
    <name>PdfiumMarkdownConverter</name>
    <message>
        <source>Unable to export image on page %1.</source>
        <translation>Det går inte att exportera bilden på sidan %1.</translation>
    </message>
    <message>
        <source>Image on page %1 is empty or too large and was skipped.</source>
        <translation>Bilden på sidan %1 är tom eller för stor och hoppades över.</translation>
    </message>
    <message>
        <source>Unable to write PDF image cache: %1</source>
        <translation>Det går inte att skriva PDF-bildcachen: %1</translation>
    </message>
    <message>
        <source>Page %1 image %2</source>
        <translation>Sida %1, bild %2</translation>
    </message>
    <message>
        <source>The PDF image limit has been reached; remaining images were skipped.</source>
        <translation>Gränsen för PDF-bilder har nåtts; återstående bilder hoppades över.</translation>
    </message>
    <message>
        <source>PDF file is empty.</source>
        <translation>PDF-filen är tom.</translation>
    </message>
    <message>
        <source>PDFium cannot read this PDF. It may be corrupted or encrypted.</source>
        <translation type="vanished">PDFium kan inte läsa PDF-filen. Den kan vara skadad eller krypterad.</translation>
    </message>
    <message>
        <source>## Page %1

%2</source>
        <translation>## Sida %1

%2</translation>
    </message>
    <message>
        <source>PDFium did not extract text that can be converted to Markdown.</source>
        <translation type="vanished">PDFium extraherade ingen text som kan konverteras till Markdown.</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>PDF-dokument</translation>
    </message>
    <message>
        <source>This PDF cannot be read. It may be corrupted or encrypted.</source>
        <translation>PDF-filen kan inte läsas. Den kan vara skadad eller krypterad.</translation>
    </message>
    <message>
        <source>No text that can be converted to Markdown was extracted from this PDF.</source>
        <translation>Ingen text som kan konverteras till Markdown extraherades från PDF-filen.</translation>
    </message>
</context>
<context>
    <name>PreviewAssociationPage</name>
    <message>
        <source>Windows rejected the change.</source>
        <translation>Windows avvisade ändringen.</translation>
    </message>
    <message>
        <source>The association changed. Review the current previewer and try again.</source>
        <translation>Kopplingen har ändrats. Granska den aktuella förhandsgranskaren och försök igen.</translation>
    </message>
    <message>
        <source>Windows did not select Glimra after applying the change.</source>
        <translation>Windows valde inte Glimra när ändringen tillämpades.</translation>
    </message>
    <message>
        <source>The previous association could not be restored.</source>
        <translation>Den tidigare kopplingen kunde inte återställas.</translation>
    </message>
    <message>
        <source>Preview files (%1)</source>
        <translation>Filer att förhandsgranska (%1)</translation>
    </message>
    <message>
        <source>Choose a File to Preview in Explorer</source>
        <translation>Välj en fil att förhandsgranska i Utforskaren</translation>
    </message>
    <message>
        <source>Try an Example</source>
        <translation>Prova ett exempel</translation>
    </message>
    <message>
        <source>Choose a file that currently uses Glimra.</source>
        <translation>Välj en fil som använder Glimra just nu.</translation>
    </message>
    <message>
        <source>The file is selected in Explorer. Use Alt+P to open the preview pane and reselect the file if needed.</source>
        <translation>Filen är markerad i Utforskaren. Tryck på Alt+P för att öppna förhandsgranskningsfönstret och markera filen igen om det behövs.</translation>
    </message>
    <message>
        <source>Could not select the file in Explorer (%1).</source>
        <translation>Det gick inte att markera filen i Utforskaren (%1).</translation>
    </message>
    <message>
        <source>Review Selection (%1)</source>
        <translation>Granska markering (%1)</translation>
    </message>
    <message>
        <source>Switch Formats to Glimra</source>
        <translation>Byt format till Glimra</translation>
    </message>
    <message>
        <source>Enable Unassociated Formats</source>
        <translation>Aktivera okopplade format</translation>
    </message>
    <message>
        <source>Select current previewers or individual extensions to switch.</source>
        <translation>Markera aktuella förhandsgranskare eller enskilda filnamnstillägg att byta.</translation>
    </message>
    <message>
        <source>Select file types or individual extensions to enable.</source>
        <translation>Markera filtyper eller enskilda filnamnstillägg att aktivera.</translation>
    </message>
    <message>
        <source>File Type or Extension</source>
        <translation>Filtyp eller filnamnstillägg</translation>
    </message>
    <message>
        <source>Current Previewer</source>
        <translation>Aktuell förhandsgranskare</translation>
    </message>
    <message>
        <source>Review Selection</source>
        <translation>Granska markering</translation>
    </message>
    <message>
        <source>Restored %1</source>
        <translation>Återställda: %1</translation>
    </message>
    <message>
        <source>Verified %1</source>
        <translation>Verifierade: %1</translation>
    </message>
    <message>
        <source>Could not update %1</source>
        <translation>Kunde inte ändras: %1</translation>
    </message>
    <message>
        <source>Unable to finish the change (%1)</source>
        <translation>Det går inte att slutföra ändringen (%1)</translation>
    </message>
    <message>
        <source>No preview associations changed.</source>
        <translation>Inga förhandsgranskningskopplingar ändrades.</translation>
    </message>
    <message>
        <source>%1 · %2 (%3)</source>
        <translation>%1 · %2 (%3)</translation>
    </message>
    <message>
        <source>Preview Association Details</source>
        <translation>Information om förhandsgranskningskoppling</translation>
    </message>
    <message>
        <source>DLL: %1
Host: %2
AppID: %3
Registered: %4
Listed: %5</source>
        <translation>DLL: %1
Värd: %2
AppID: %3
Registrerad: %4
Listad: %5</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Remove Glimra Associations</source>
        <translation>Ta bort Glimra-kopplingar</translation>
    </message>
    <message>
        <source>Restore previous previewers for formats currently associated with Glimra?</source>
        <translation>Vill du återställa de tidigare förhandsgranskarna för format som för närvarande är kopplade till Glimra?</translation>
    </message>
    <message>
        <source>Remove Custom Format</source>
        <translation>Ta bort anpassat format</translation>
    </message>
    <message>
        <source>Stop Using Glimra</source>
        <translation>Sluta använda Glimra</translation>
    </message>
    <message>
        <source>Restore the previous preview association for %1?</source>
        <translation>Vill du återställa den tidigare förhandsgranskningskopplingen för %1?</translation>
    </message>
    <message>
        <source>Remove the custom extension %1?</source>
        <translation>Vill du ta bort det anpassade filnamnstillägget %1?</translation>
    </message>
    <message>
        <source>The custom format could not be removed.</source>
        <translation>Det anpassade formatet kunde inte tas bort.</translation>
    </message>
    <message>
        <source>There are no matching preview associations to change.</source>
        <translation>Det finns inga matchande förhandsgranskningskopplingar att ändra.</translation>
    </message>
    <message>
        <source>Set All to Glimra</source>
        <translation>Koppla alla till Glimra</translation>
    </message>
    <message>
        <source>Confirm Preview Changes</source>
        <translation>Bekräfta ändringar av förhandsgranskning</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <translation>Aktivera %1</translation>
    </message>
    <message>
        <source>Switch %1</source>
        <translation>Byt %1</translation>
    </message>
    <message>
        <source>Repair %1</source>
        <translation>Reparera %1</translation>
    </message>
    <message>
        <source>These changes apply to the Explorer preview pane.</source>
        <translation>Ändringarna gäller förhandsgranskningsfönstret i Utforskaren.</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Filnamnstillägg</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Åtgärd</translation>
    </message>
    <message>
        <source>Confirm All Changes</source>
        <translation>Bekräfta alla ändringar</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Verkställ ändringar</translation>
    </message>
    <message>
        <source>Add Custom Format</source>
        <translation>Lägg till anpassat format</translation>
    </message>
    <message>
        <source>Choose a previewer that understands the file contents. For example, use Text and Code for plain-text .trace files.</source>
        <translation>Välj en förhandsgranskare som förstår filernas innehåll. Använd till exempel Text och kod för .trace-filer med oformaterad text.</translation>
    </message>
    <message>
        <source>.trace, .rpt</source>
        <translation>.trace, .rpt</translation>
    </message>
    <message>
        <source>File Extensions</source>
        <translation>Filnamnstillägg</translation>
    </message>
    <message>
        <source>Preview Type</source>
        <translation>Förhandsgranskningstyp</translation>
    </message>
    <message>
        <source>Separate multiple extensions with spaces or commas. Save the format before enabling its preview.</source>
        <translation>Avgränsa flera filnamnstillägg med blanksteg eller kommatecken. Spara formatet innan du aktiverar förhandsgranskningen.</translation>
    </message>
    <message>
        <source>Save Format</source>
        <translation>Spara format</translation>
    </message>
    <message>
        <source>Custom Formats</source>
        <translation>Anpassade format</translation>
    </message>
    <message>
        <source>Custom formats saved. Review their current previewers in the list.</source>
        <translation>De anpassade formaten har sparats. Granska deras aktuella förhandsgranskare i listan.</translation>
    </message>
    <message>
        <source>Enter at least one file extension.</source>
        <translation>Ange minst ett filnamnstillägg.</translation>
    </message>
    <message>
        <source>Invalid file extension: %1</source>
        <translation>Ogiltigt filnamnstillägg: %1</translation>
    </message>
    <message>
        <source>%1 is already in the format list.</source>
        <translation>%1 finns redan i formatlistan.</translation>
    </message>
    <message>
        <source>The custom formats could not be saved.</source>
        <translation>De anpassade formaten kunde inte sparas.</translation>
    </message>
    <message>
        <source>Word Documents</source>
        <translation>Word-dokument</translation>
    </message>
    <message>
        <source>Excel and Tables</source>
        <translation>Excel och tabeller</translation>
    </message>
    <message>
        <source>PowerPoint Presentations</source>
        <translation>PowerPoint-presentationer</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>E-books</source>
        <translation>E-böcker</translation>
    </message>
    <message>
        <source>Code and Scripts</source>
        <translation>Kod och skript</translation>
    </message>
    <message>
        <source>Configuration and Data</source>
        <translation>Konfiguration och data</translation>
    </message>
    <message>
        <source>Text and Logs</source>
        <translation>Text och loggar</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>Switch to Glimra</source>
        <translation>Byt till Glimra</translation>
    </message>
    <message>
        <source>Enable Preview</source>
        <translation>Aktivera förhandsgranskning</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparera</translation>
    </message>
    <message>
        <source>The last preview association change can be undone.</source>
        <translation>Den senaste ändringen av förhandsgranskningskopplingar kan ångras.</translation>
    </message>
    <message>
        <source>Explorer Preview</source>
        <translation>Förhandsgranskning i Utforskaren</translation>
    </message>
    <message>
        <source>Manage the previewers used by the Windows preview pane.</source>
        <translation>Hantera förhandsgranskarna som används av förhandsgranskningsfönstret i Windows.</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>Uppdatera status</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostik</translation>
    </message>
    <message>
        <source>Preview files by selecting them in Explorer. Review the current previewers or try an example.</source>
        <translation>Förhandsgranska filer genom att markera dem i Utforskaren. Granska de aktuella förhandsgranskarna eller prova ett exempel.</translation>
    </message>
    <message>
        <source>View Preview Status</source>
        <translation>Visa förhandsgranskningsstatus</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Senare</translation>
    </message>
    <message>
        <source>Glimra Ready</source>
        <translation>Glimra redo</translation>
    </message>
    <message>
        <source>Other Previewers</source>
        <translation>Andra förhandsgranskare</translation>
    </message>
    <message>
        <source>Unassociated</source>
        <translation>Okopplade</translation>
    </message>
    <message>
        <source>Needs Repair</source>
        <translation>Behöver repareras</translation>
    </message>
    <message>
        <source>Open a selected example in Explorer. Press Alt+P to show the preview pane.</source>
        <translation>Öppna ett valt exempel i Utforskaren. Tryck på Alt+P för att visa förhandsgranskningsfönstret.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Retry Failed</source>
        <translation>Försök igen med misslyckade</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>Ångra senaste ändringen</translation>
    </message>
    <message>
        <source>Manage Formats</source>
        <translation>Hantera format</translation>
    </message>
    <message>
        <source>Preview formats by file type</source>
        <translation>Förhandsgranskningsformat efter filtyp</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Filtyp</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Filnamnstillägg</translation>
    </message>
    <message>
        <source>Current Previewer / Status</source>
        <translation>Aktuell förhandsgranskare/status</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Åtgärder</translation>
    </message>
    <message>
        <source>Other Previewer</source>
        <translation>Annan förhandsgranskare</translation>
    </message>
    <message>
        <source>No Previewer</source>
        <translation>Ingen förhandsgranskare</translation>
    </message>
    <message>
        <source>Glimra · Needs Repair</source>
        <translation>Glimra · Behöver repareras</translation>
    </message>
    <message>
        <source>Status Unavailable</source>
        <translation>Status otillgänglig</translation>
    </message>
    <message>
        <source>Text and Code</source>
        <translation>Text och kod</translation>
    </message>
    <message>
        <source>CSV / TSV Tables</source>
        <translation>CSV/TSV-tabeller</translation>
    </message>
    <message>
        <source>Office Documents</source>
        <translation>Office-dokument</translation>
    </message>
    <message>
        <source>Legacy Word and PowerPoint</source>
        <translation>Word och PowerPoint 97-2003</translation>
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
        <translation>Andra förhandsgranskare %1</translation>
    </message>
    <message>
        <source>Unassociated %1</source>
        <translation>Okopplade %1</translation>
    </message>
    <message>
        <source>Needs Repair %1</source>
        <translation>Behöver repareras %1</translation>
    </message>
    <message>
        <source>Unavailable %1</source>
        <translation>Otillgängliga %1</translation>
    </message>
    <message>
        <source>%1 and more (%2)</source>
        <translation>%1 med flera (%2)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Cannot read the registry file %1. Repair it, or move it aside to start with an empty one, then try again.</source>
        <translation>Det går inte att läsa registerfilen %1. Reparera den eller flytta undan den för att börja med en tom fil och försök sedan igen.</translation>
    </message>
    <message>
        <source>Cannot read the association journal %1. Repair it, or move it aside (the previous previewers it recorded are then forgotten), then try again.</source>
        <translation>Det går inte att läsa associationsjournalen %1. Reparera den eller flytta undan den (de tidigare förhandsgranskare den har sparat glöms då bort) och försök sedan igen.</translation>
    </message>
</context>
<context>
    <name>PreviewWidget</name>
    <message>
        <source>Create OTL Document</source>
        <translation>Skapa OTL-dokument</translation>
    </message>
    <message>
        <source>Uploading OTL...</source>
        <translation>Laddar upp till OTL...</translation>
    </message>
    <message>
        <source>Uploading OTL document...</source>
        <translation>Laddar upp OTL-dokument...</translation>
    </message>
    <message>
        <source>OTL document created. The link has been copied to the clipboard.</source>
        <translation>OTL-dokumentet har skapats. Länken har kopierats till Urklipp.</translation>
    </message>
    <message>
        <source>OTL document created.</source>
        <translation>OTL-dokumentet har skapats.</translation>
    </message>
    <message>
        <source>OTL upload failed.</source>
        <translation>Uppladdningen till OTL misslyckades.</translation>
    </message>
    <message>
        <source>OTL upload failed: %1</source>
        <translation>Uppladdningen till OTL misslyckades: %1</translation>
    </message>
    <message>
        <source>Fit Width (click for Actual Size)</source>
        <translation>Anpassa till bredd (klicka för verklig storlek)</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Anpassa till bredd</translation>
    </message>
    <message>
        <source>Unsupported file: %1</source>
        <translation>Filen stöds inte: %1</translation>
    </message>
    <message>
        <source>PDF Markdown rendering is unavailable because PDFium is not enabled in this build.</source>
        <translation type="vanished">Markdown-återgivning av PDF är inte tillgänglig eftersom PDFium inte är aktiverat i den här versionen.</translation>
    </message>
    <message>
        <source>PDF to Markdown conversion failed.</source>
        <translation>Konverteringen från PDF till Markdown misslyckades.</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>Förhandsgranskningen misslyckades</translation>
    </message>
    <message>
        <source>This link was not opened: only web and e-mail links can be opened from a preview.</source>
        <translation>Länken öppnades inte: endast webb- och e-postlänkar kan öppnas från en förhandsgranskning.</translation>
    </message>
    <message>
        <source>Copy Markdown</source>
        <translation>Kopiera Markdown</translation>
    </message>
    <message>
        <source>Settings application was not found.</source>
        <translation>Inställningsprogrammet hittades inte.</translation>
    </message>
    <message>
        <source>Settings application could not be opened.</source>
        <translation>Inställningsprogrammet kunde inte öppnas.</translation>
    </message>
    <message>
        <source>Standalone preview window could not be opened.</source>
        <translation>Det fristående förhandsgranskningsfönstret kunde inte öppnas.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Kopiera länk</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopierat</translation>
    </message>
    <message>
        <source>A lightweight preview pane for Windows Explorer.
Preview files quickly without opening extra applications.

Store builds do not silently take over existing preview associations. Use Settings to set or remove user bindings for formats you want Glimra to handle.</source>
        <translation>Ett lätt förhandsgranskningsfönster för Utforskaren i Windows.
Förhandsgranska filer snabbt utan att öppna andra program.

Store-versioner tar inte över befintliga förhandsgranskningskopplingar i tysthet. Använd Inställningar för att ange eller ta bort användarkopplingar för de format som du vill att Glimra ska hantera.</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Bokmärken</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>Toggle Rendered/Source</source>
        <translation>Växla formaterad/källa</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Open in Standalone Window</source>
        <translation>Öppna i fristående fönster</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Öppna Inställningar</translation>
    </message>
    <message>
        <source>About Glimra</source>
        <translation>Om Glimra</translation>
    </message>
    <message>
        <source>Previous Match</source>
        <translation>Föregående träff</translation>
    </message>
    <message>
        <source>Next Match</source>
        <translation>Nästa träff</translation>
    </message>
    <message>
        <source>Close Find</source>
        <translation>Stäng sökning</translation>
    </message>
    <message>
        <source>PDF Markdown rendering is unavailable because PDF support is not enabled in this build.</source>
        <translation type="vanished">Markdown-återgivning av PDF är inte tillgänglig eftersom PDF-stöd inte är aktiverat i den här versionen.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Filen hittades inte: %1</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>QuickLookEntry</name>
    <message>
        <source>another agent is running; --file %1 was not shown by this start.</source>
        <translation>en annan agent körs; --file %1 visades inte av den här starten.</translation>
    </message>
    <message>
        <source>another agent is running; --screenshot %1 was not written.</source>
        <translation>en annan agent körs; --screenshot %1 skrevs inte.</translation>
    </message>
    <message>
        <source>the agent&apos;s lock in the runtime folder cannot be taken.</source>
        <translation>agentens lås i körningsmappen kan inte tas.</translation>
    </message>
    <message>
        <source>Quick Preview does not start.</source>
        <translation>Snabbgranskning startar inte.</translation>
    </message>
</context>
<context>
    <name>RtfImporter</name>
    <message>
        <source>Groups nested deeper than %1 levels were read as part of the group at level %1.</source>
        <translation>Grupper som är nästlade djupare än %1 nivåer lästes som en del av gruppen på nivå %1.</translation>
    </message>
</context>
<context>
    <name>RuntimeFolder</name>
    <message>
        <source>The runtime folder %1 cannot be used.</source>
        <translation>Körningsmappen %1 kan inte användas.</translation>
    </message>
    <message>
        <source>The runtime folder %1 does not exist.</source>
        <translation>Körningsmappen %1 finns inte.</translation>
    </message>
    <message>
        <source>The runtime folder %1 cannot be read: %2.</source>
        <translation>Körningsmappen %1 kan inte läsas: %2.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not a folder.</source>
        <translation>Körningsmappen %1 är ingen mapp.</translation>
    </message>
    <message>
        <source>The runtime folder %1 does not belong to this user.</source>
        <translation>Körningsmappen %1 tillhör inte den här användaren.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is open to other users (mode %2).</source>
        <translation>Körningsmappen %1 är öppen för andra användare (läge %2).</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Preview Associations</source>
        <translation>Förhandsgranskningskopplingar</translation>
    </message>
    <message>
        <source>Application Settings</source>
        <translation>Programinställningar</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Följ systemet</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Ljust</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Mörkt</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Visningsinställningar</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Teckenstorlek</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Uppdateringar</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>Öppna loggmappen</translation>
    </message>
    <message>
        <source>Restart Preview Host</source>
        <translation>Starta om förhandsgranskningsvärden</translation>
    </message>
    <message>
        <source>Open Standalone Preview</source>
        <translation>Öppna fristående förhandsgranskning</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>File previewer opened</source>
        <translation>Filförhandsgranskaren har öppnats</translation>
    </message>
    <message>
        <source>Terminated prevhost=%1, GlimraHost=%2, dllhost=%3</source>
        <translation>Avslutade: prevhost=%1, GlimraHost=%2, dllhost=%3</translation>
    </message>
    <message>
        <source>Language setting saved. Restarting settings...</source>
        <translation>Språkinställningen har sparats. Inställningar startas om...</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Kontrollerar...</translation>
    </message>
    <message>
        <source>View Update</source>
        <translation>Visa uppdatering</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Uppdatering tillgänglig</translation>
    </message>
    <message>
        <source>Download Glimra %1</source>
        <translation>Ladda ned Glimra %1</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Laddar ned...</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <translation>Laddar ned %1 %</translation>
    </message>
    <message>
        <source>Retry Download</source>
        <translation>Försök ladda ned igen</translation>
    </message>
    <message>
        <source>The update download failed. Click to retry.</source>
        <translation>Nedladdningen av uppdateringen misslyckades. Klicka för att försöka igen.</translation>
    </message>
    <message>
        <source>Restart to Update</source>
        <translation>Starta om för att uppdatera</translation>
    </message>
    <message>
        <source>The update is ready. Closing Settings will install it without reopening Settings.</source>
        <translation>Uppdateringen är klar. När du stänger Inställningar installeras den utan att Inställningar öppnas igen.</translation>
    </message>
    <message>
        <source>Run Installer</source>
        <translation>Kör installationsprogrammet</translation>
    </message>
    <message>
        <source>You are already on the latest version.
Current version: %1</source>
        <translation>Du har redan den senaste versionen.
Aktuell version: %1</translation>
    </message>
    <message>
        <source>New version found: %1 -&gt; %2</source>
        <translation>Ny version hittades: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Update Check Failed</source>
        <translation>Sökningen efter uppdateringar misslyckades</translation>
    </message>
    <message>
        <source>Installer downloaded: %1</source>
        <translation>Installationsprogrammet har laddats ned: %1</translation>
    </message>
    <message>
        <source>Downloading installer: %1</source>
        <translation>Laddar ned installationsprogrammet: %1</translation>
    </message>
    <message>
        <source>No release notes provided</source>
        <translation>Inga versionsanteckningar har angetts</translation>
    </message>
    <message>
        <source>New version %1 is available.

Current version: %2

Release notes:
%3

Download the installer?</source>
        <translation>En ny version, %1, är tillgänglig.

Aktuell version: %2

Versionsanteckningar:
%3

Vill du ladda ned installationsprogrammet?</translation>
    </message>
    <message>
        <source>New Version Found</source>
        <translation>Ny version hittades</translation>
    </message>
    <message>
        <source>Update Download Failed</source>
        <translation>Nedladdningen av uppdateringen misslyckades</translation>
    </message>
    <message>
        <source>The installer cannot be verified: the update information did not come over HTTPS with a SHA-256 digest. Download it again from a verified source.</source>
        <translation>Installationsprogrammet kan inte verifieras: uppdateringsinformationen kom inte via HTTPS med en SHA-256-kontrollsumma. Ladda ned det igen från en verifierad källa.</translation>
    </message>
    <message>
        <source>The downloaded installer has changed. Download it again before installing.</source>
        <translation>Det nedladdade installationsprogrammet har ändrats. Ladda ned det igen innan du installerar.</translation>
    </message>
    <message>
        <source>Failed to Start Installer</source>
        <translation>Det gick inte att starta installationsprogrammet</translation>
    </message>
    <message>
        <source>Unable to start installer:
%1</source>
        <translation>Det går inte att starta installationsprogrammet:
%1</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Laddar ned uppdatering</translation>
    </message>
    <message>
        <source>The update is still downloading. Stop the download and close Settings?</source>
        <translation>Uppdateringen laddas fortfarande ned. Vill du avbryta nedladdningen och stänga Inställningar?</translation>
    </message>
</context>
<context>
    <name>SharedFileReader</name>
    <message>
        <source>not a regular file</source>
        <translation>inte en vanlig fil</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>Det går inte att öppna %1: %2</translation>
    </message>
    <message>
        <source>File is too large to preview: %1</source>
        <translation>Filen är för stor för att förhandsgranskas: %1</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>Det går inte att läsa %1: %2</translation>
    </message>
    <message>
        <source>Internal error: missing output buffer</source>
        <translation>Internt fel: utdatabuffert saknas</translation>
    </message>
    <message>
        <source>Internal error: missing output text</source>
        <translation>Internt fel: utdatatext saknas</translation>
    </message>
    <message>
        <source>System error %1</source>
        <translation>Systemfel %1</translation>
    </message>
</context>
<context>
    <name>SpreadsheetPreviewWidget</name>
    <message>
        <source>Copy Selection</source>
        <translation>Kopiera markering</translation>
    </message>
    <message>
        <source>The XLSX reader is not available in this build</source>
        <translation type="vanished">XLSX-läsaren är inte tillgänglig i den här versionen</translation>
    </message>
    <message>
        <source>Unable to start reading the workbook: %1</source>
        <translation>Det går inte att börja läsa arbetsboken: %1</translation>
    </message>
    <message>
        <source>Unable to read the workbook: %1</source>
        <translation>Det går inte att läsa arbetsboken: %1</translation>
    </message>
    <message>
        <source>XLSX has no previewable worksheets</source>
        <translation>XLSX-filen har inga kalkylblad som kan förhandsgranskas</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Blad</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>No update URL is configured. Set GLIMRA_UPDATE_URL or place update-url.txt beside the executable.</source>
        <translation>Ingen uppdaterings-URL har konfigurerats. Ange GLIMRA_UPDATE_URL eller placera update-url.txt bredvid den körbara filen.</translation>
    </message>
    <message>
        <source>Invalid update URL: %1</source>
        <translation>Ogiltig uppdaterings-URL: %1</translation>
    </message>
    <message>
        <source>Update check failed: %1</source>
        <translation>Sökningen efter uppdateringar misslyckades: %1</translation>
    </message>
    <message>
        <source>The update information is larger than 1 MiB.</source>
        <translation>Uppdateringsinformationen är större än 1 MiB.</translation>
    </message>
    <message>
        <source>No installer download URL is available.</source>
        <translation>Det finns ingen URL för att ladda ned installationsprogrammet.</translation>
    </message>
    <message>
        <source>Unable to create download file: %1</source>
        <translation>Det går inte att skapa nedladdningsfilen: %1</translation>
    </message>
    <message>
        <source>The installer size does not match the update manifest.</source>
        <translation>Installationsprogrammets storlek stämmer inte med uppdateringsmanifestet.</translation>
    </message>
    <message>
        <source>The installer download is empty.</source>
        <translation>Det nedladdade installationsprogrammet är tomt.</translation>
    </message>
    <message>
        <source>The installer SHA-256 digest does not match.</source>
        <translation>Installationsprogrammets SHA-256-kontrollsumma stämmer inte.</translation>
    </message>
    <message>
        <source>Failed to download installer: %1</source>
        <translation>Det gick inte att ladda ned installationsprogrammet: %1</translation>
    </message>
    <message>
        <source>Update information is not valid JSON: %1</source>
        <translation>Uppdateringsinformationen är inte giltig JSON: %1</translation>
    </message>
    <message>
        <source>The update manifest has no Linux package for %1.</source>
        <translation>Uppdateringsmanifestet har inget Linux-paket för %1.</translation>
    </message>
    <message>
        <source>Update information is missing the version field</source>
        <translation>Versionsfältet saknas i uppdateringsinformationen</translation>
    </message>
    <message>
        <source>The update manifest contains an invalid package version.</source>
        <translation>Uppdateringsmanifestet innehåller en ogiltig paketversion.</translation>
    </message>
    <message>
        <source>The update manifest contains an invalid installer size.</source>
        <translation>Uppdateringsmanifestet innehåller en ogiltig storlek för installationsprogrammet.</translation>
    </message>
    <message>
        <source>Update information contains an invalid SHA-256 digest.</source>
        <translation>Uppdateringsinformationen innehåller en ogiltig SHA-256-kontrollsumma.</translation>
    </message>
    <message>
        <source>The update manifest contains no usable installer URL.</source>
        <translation>Uppdateringsmanifestet innehåller ingen användbar URL till installationsprogrammet.</translation>
    </message>
    <message>
        <source>New version %1 was found, but update information is missing download_url</source>
        <translation>Den nya versionen %1 hittades, men download_url saknas i uppdateringsinformationen</translation>
    </message>
</context>
<context>
    <name>WindowControls</name>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimera</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximera</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
</context>
<context>
    <name>XlsxRenderer</name>
    <message>
        <source>Direct spreadsheet view currently supports only XLSX content</source>
        <translation>Direktvisning av kalkylblad stöder för närvarande endast XLSX-innehåll</translation>
    </message>
    <message>
        <source>This file has a .%1 extension, but its content is a legacy Excel binary workbook. Native preview currently supports standard OOXML packages only; macros are never executed.</source>
        <translation>Filen har filnamnstillägget .%1, men innehållet är en binär Excel 97-2003-arbetsbok. Den inbyggda förhandsgranskningen stöder endast vanliga OOXML-paket; makron körs aldrig.</translation>
    </message>
    <message>
        <source>Unable to open XLSX archive</source>
        <translation>Det går inte att öppna XLSX-arkivet</translation>
    </message>
    <message>
        <source>XLSX has no worksheets</source>
        <translation>XLSX-filen har inga kalkylblad</translation>
    </message>
    <message>
        <source>XML data is empty</source>
        <translation>XML-data är tomma</translation>
    </message>
    <message>
        <source>XML parse failed: %1</source>
        <translation>XML-tolkningen misslyckades: %1</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>compression method %1</source>
        <translation>komprimeringsmetod %1</translation>
    </message>
    <message>
        <source>entry declares %1 bytes, more than the %2 bytes allowed</source>
        <translation>posten anger %1 byte, mer än de %2 byte som tillåts</translation>
    </message>
    <message>
        <source>the file changed after it was opened</source>
        <translation>filen ändrades efter att den öppnades</translation>
    </message>
    <message>
        <source>not enough memory to inflate the entry</source>
        <translation>inte tillräckligt med minne för att packa upp posten</translation>
    </message>
    <message>
        <source>the entry ends before its declared size</source>
        <translation>posten slutar före sin angivna storlek</translation>
    </message>
    <message>
        <source>the entry holds more data than it declares</source>
        <translation>posten innehåller mer data än den anger</translation>
    </message>
    <message>
        <source>CRC-32 mismatch</source>
        <translation>CRC-32 stämmer inte</translation>
    </message>
</context>
<context>
    <name>quicklook::QuickLookAgent</name>
    <message>
        <source>Hide Quick Preview</source>
        <translation>Dölj Snabbgranskning</translation>
    </message>
    <message>
        <source>Show Quick Preview</source>
        <translation>Visa Snabbgranskning</translation>
    </message>
    <message>
        <source>Glimra Quick Preview - %1</source>
        <translation>Glimra Snabbgranskning - %1</translation>
    </message>
    <message>
        <source>Glimra Quick Preview is running</source>
        <translation>Glimra Snabbgranskning körs</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Öppna Inställningar</translation>
    </message>
    <message>
        <source>Exit Quick Preview</source>
        <translation>Avsluta Snabbgranskning</translation>
    </message>
</context>
<context>
    <name>quicklook::QuickLookWindow</name>
    <message>
        <source>Quick Preview</source>
        <translation>Snabbgranskning</translation>
    </message>
    <message>
        <source>Close Preview (Esc)</source>
        <translation>Stäng förhandsgranskning (Esc)</translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation>Stäng förhandsgranskning</translation>
    </message>
    <message>
        <source>Quick Preview - %1</source>
        <translation>Snabbgranskning - %1</translation>
    </message>
    <message>
        <source>Loading %1...</source>
        <translation>Läser in %1...</translation>
    </message>
</context>
</TS>
