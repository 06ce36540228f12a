<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>CodePreviewWidget</name>
    <message>
        <source>showing the first %1 MiB of %2 MiB</source>
        <translation>de eerste %1 MiB van %2 MiB worden weergegeven</translation>
    </message>
</context>
<context>
    <name>ConvertError</name>
    <message>
        <source>Part of this document was left out because it goes past a limit of the preview.</source>
        <translation>Een deel van dit document is weggelaten omdat het een limiet van het voorbeeld overschrijdt.</translation>
    </message>
    <message>
        <source>unsupported input: %1</source>
        <translation>niet-ondersteunde invoer: %1</translation>
    </message>
    <message>
        <source>malformed document (%1): %2</source>
        <translation>onjuist opgemaakt document (%1): %2</translation>
    </message>
    <message>
        <source>malformed document: %1</source>
        <translation>onjuist opgemaakt document: %1</translation>
    </message>
    <message>
        <source>document is encrypted</source>
        <translation>document is versleuteld</translation>
    </message>
    <message>
        <source>resource limit exceeded (%1): %2</source>
        <translation>resourcelimiet overschreden (%1): %2</translation>
    </message>
    <message>
        <source>missing required part: %1</source>
        <translation>vereist onderdeel ontbreekt: %1</translation>
    </message>
    <message>
        <source>io error: %1</source>
        <translation>I/O-fout: %1</translation>
    </message>
</context>
<context>
    <name>CsvRenderer</name>
    <message>
        <source>Delimited table preview currently supports only CSV/TSV</source>
        <translation>Het voorbeeld van gescheiden tabellen ondersteunt momenteel alleen CSV/TSV</translation>
    </message>
    <message>
        <source>Delimited file has no previewable rows</source>
        <translation>Het gescheiden bestand bevat geen rijen om weer te geven</translation>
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
        <translation>Nee</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>DebugShell</name>
    <message>
        <source>Glimra Debug Shell - %1</source>
        <translation>Glimra-foutopsporingsvenster - %1</translation>
    </message>
    <message>
        <source>Open preview file</source>
        <translation>Bestand voor voorbeeld openen</translation>
    </message>
    <message>
        <source>Supported preview files</source>
        <translation>Ondersteunde bestanden</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle bestanden</translation>
    </message>
</context>
<context>
    <name>DocxBuilder</name>
    <message>
        <source>Text boxes nest deeper than %1 levels; deeper content was kept as text.</source>
        <translation>Tekstvakken zijn dieper dan %1 niveaus genest; diepere inhoud is als tekst behouden.</translation>
    </message>
    <message>
        <source>Cannot read the main document part</source>
        <translation>Kan het hoofdonderdeel van het document niet lezen</translation>
    </message>
    <message>
        <source>The document has no body</source>
        <translation>Het document heeft geen hoofdtekst</translation>
    </message>
    <message>
        <source>脚注</source>
        <translation>Voetnoten</translation>
    </message>
    <message>
        <source>尾注</source>
        <translation>Eindnoten</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>Het bestand is geen geldig OpenXML-ZIP-pakket</translation>
    </message>
    <message>
        <source>The file changed while it was being read</source>
        <translation>Het bestand is gewijzigd terwijl het werd gelezen</translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation>Het bestand is leeg</translation>
    </message>
    <message>
        <source>Table nesting exceeds %1 levels; deeper content was flattened to text.</source>
        <translation>Tabellen zijn dieper dan %1 niveaus genest; diepere inhoud is omgezet in tekst.</translation>
    </message>
</context>
<context>
    <name>EpubImporter</name>
    <message>
        <source>The chapter %1 is not well-formed XHTML; it was read as HTML.</source>
        <translation>Het hoofdstuk %1 is geen welgevormde XHTML; het is als HTML gelezen.</translation>
    </message>
    <message>
        <source>The chapter %1 is not well-formed XHTML and too large to read as HTML; it was left out.</source>
        <translation>Het hoofdstuk %1 is geen goed gevormde XHTML en te groot om als HTML te lezen; het is weggelaten.</translation>
    </message>
</context>
<context>
    <name>FileBrowserWindow</name>
    <message>
        <source>Folder path</source>
        <translation>Mappad</translation>
    </message>
    <message>
        <source>Edit the folder path and press Enter to open it.</source>
        <translation>Bewerk het mappad en druk op Enter om de map te openen.</translation>
    </message>
    <message>
        <source>Edit path</source>
        <translation>Pad bewerken</translation>
    </message>
    <message>
        <source>Enter a folder path.</source>
        <translation>Voer een mappad in.</translation>
    </message>
    <message>
        <source>Folder does not exist. Check the path, then press Enter.</source>
        <translation>De map bestaat niet. Controleer het pad en druk daarna op Enter.</translation>
    </message>
    <message>
        <source>Switch to Dark Mode</source>
        <translation>Overschakelen naar donkere modus</translation>
    </message>
    <message>
        <source>Switch to Light Mode</source>
        <translation>Overschakelen naar lichte modus</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Loading folder...</source>
        <translation>Map laden...</translation>
    </message>
    <message>
        <source>Open in System File Manager</source>
        <translation>Openen in bestandsbeheer van het systeem</translation>
    </message>
    <message>
        <source>Open with System App</source>
        <translation>Openen met systeem-app</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Bestandslocatie openen</translation>
    </message>
</context>
<context>
    <name>ImagePreviewWidget</name>
    <message>
        <source>Unable to open image: %1</source>
        <translation>Kan de afbeelding niet openen: %1</translation>
    </message>
    <message>
        <source>Image is too large to preview: %1 x %2 pixels</source>
        <translation>De afbeelding is te groot voor een voorbeeld: %1 x %2 pixels</translation>
    </message>
    <message>
        <source>Unable to decode image %1: %2</source>
        <translation>Kan afbeelding %1 niet decoderen: %2</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Afbeelding kopiëren</translation>
    </message>
    <message>
        <source>Save Image As...</source>
        <translation>Afbeelding opslaan als...</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation>Afbeelding opslaan als</translation>
    </message>
    <message>
        <source>PNG images (*.png);;JPEG images (*.jpg *.jpeg);;BMP images (*.bmp);;WebP images (*.webp);;All files (*)</source>
        <translation>PNG-afbeeldingen (*.png);;JPEG-afbeeldingen (*.jpg *.jpeg);;BMP-afbeeldingen (*.bmp);;WebP-afbeeldingen (*.webp);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Opslaan mislukt</translation>
    </message>
    <message>
        <source>Unable to save image to: %1</source>
        <translation>Kan de afbeelding niet opslaan in: %1</translation>
    </message>
</context>
<context>
    <name>LegacyOfficeParser</name>
    <message>
        <source>The file is not an OLE Compound File document.</source>
        <translation>Het bestand is geen OLE Compound File-document.</translation>
    </message>
    <message>
        <source>The OLE Compound File header is truncated.</source>
        <translation>De OLE Compound File-header is afgekapt.</translation>
    </message>
    <message>
        <source>Unsupported OLE Compound File geometry.</source>
        <translation>Niet-ondersteunde OLE Compound File-geometrie.</translation>
    </message>
    <message>
        <source>The OLE FAT table is missing.</source>
        <translation>De OLE FAT-tabel ontbreekt.</translation>
    </message>
    <message>
        <source>The OLE directory stream could not be read.</source>
        <translation>De OLE-mapstroom kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>Sheet%1</source>
        <translation>Blad%1</translation>
    </message>
    <message>
        <source>No BIFF records were found in the legacy Excel workbook.</source>
        <translation>Er zijn geen BIFF-records gevonden in de Excel 97-2003-werkmap.</translation>
    </message>
    <message>
        <source>The workbook sheet directory was missing; records were exposed as a single worksheet.</source>
        <translation>De bladmap van de werkmap ontbrak; de records worden als één werkblad weergegeven.</translation>
    </message>
    <message>
        <source>No readable cells were found in the legacy Excel workbook.</source>
        <translation>Er zijn geen leesbare cellen gevonden in de Excel 97-2003-werkmap.</translation>
    </message>
    <message>
        <source>Version 1 reads BIFF worksheet values and merged ranges; charts, macros and exact Excel formatting are not rendered yet.</source>
        <translation>Versie 1 leest waarden en samengevoegde bereiken van BIFF-werkbladen; grafieken, macro&apos;s en de exacte Excel-opmaak worden nog niet weergegeven.</translation>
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
        <translation>De Office 97-2003-parser heeft geen resultaat opgeleverd.</translation>
    </message>
    <message>
        <source>The legacy Office file is empty.</source>
        <translation>Het Office 97-2003-bestand is leeg.</translation>
    </message>
    <message>
        <source>The OLE file does not contain a supported WordDocument, Workbook or PowerPoint Document stream.</source>
        <translation>Het OLE-bestand bevat geen ondersteunde WordDocument-, Workbook- of PowerPoint Document-stroom.</translation>
    </message>
    <message>
        <source>The PowerPoint Document stream is missing or truncated.</source>
        <translation>De PowerPoint Document-stroom ontbreekt of is afgekapt.</translation>
    </message>
    <message>
        <source>Some slide pictures were left out: a slide shows at most %1 pictures and a presentation at most %2.</source>
        <translation>Sommige afbeeldingen van dia&apos;s zijn weggelaten: een dia toont maximaal %1 afbeeldingen en een presentatie maximaal %2.</translation>
    </message>
    <message>
        <source>PowerPoint text records were incomplete; readable text recovery was used.</source>
        <translation>De tekstrecords van PowerPoint waren onvolledig; leesbare tekst is hersteld.</translation>
    </message>
    <message>
        <source>No readable PowerPoint slide text was found.</source>
        <translation>Er is geen leesbare diatekst van PowerPoint gevonden.</translation>
    </message>
    <message>
        <source>No supported embedded PowerPoint image fills were found; the preview uses selectable slide text.</source>
        <translation>Er zijn geen ondersteunde ingesloten PowerPoint-afbeeldingsopvullingen gevonden; het voorbeeld toont de selecteerbare diatekst.</translation>
    </message>
    <message>
        <source>Embedded WMF/EMF pictures are skipped in this Word preview.</source>
        <translation>Ingesloten WMF/EMF-afbeeldingen worden in dit Word-voorbeeld overgeslagen.</translation>
    </message>
    <message>
        <source>Some pictures of this Word document were left out because it holds too many of them.</source>
        <translation>Sommige afbeeldingen van dit Word-document zijn weggelaten omdat het er te veel bevat.</translation>
    </message>
    <message>
        <source>The Word piece table could not be decoded completely; readable text recovery was used.</source>
        <translation>De stukkentabel van Word kan niet volledig worden gedecodeerd; leesbare tekst is hersteld.</translation>
    </message>
    <message>
        <source>Unexpected Word FIB signature; attempting recovery.</source>
        <translation>Onverwachte FIB-handtekening van Word; herstel wordt geprobeerd.</translation>
    </message>
    <message>
        <source>No readable Word document content was found.</source>
        <translation>Er is geen leesbare inhoud van het Word-document gevonden.</translation>
    </message>
    <message>
        <source>Text box content was recovered without original shape position or text direction.</source>
        <translation>De inhoud van het tekstvak is hersteld zonder de oorspronkelijke vormpositie of tekstrichting.</translation>
    </message>
    <message>
        <source>The Word stylesheet was truncated; remaining styles were skipped.</source>
        <translation>Het Word-stijlblad was afgekapt; de overige stijlen zijn overgeslagen.</translation>
    </message>
    <message>
        <source>A cyclic Word style inheritance chain was cut; remaining styles were applied from the acyclic prefix.</source>
        <translation>Een kringvormige overnameketen van Word-stijlen is doorbroken; de overige stijlen zijn toegepast vanaf het niet-kringvormige begin.</translation>
    </message>
    <message>
        <source>%1 files are not supported; only %2 and newer files can be previewed.</source>
        <translation>%1-bestanden worden niet ondersteund; alleen bestanden vanaf %2 kunnen worden weergegeven.</translation>
    </message>
    <message>
        <source>This Word 6.0/95 document is shown as plain text, without its formatting.</source>
        <translation>Dit Word 6.0/95-document wordt als platte tekst getoond, zonder opmaak.</translation>
    </message>
</context>
<context>
    <name>LegacyPowerPointRenderer</name>
    <message>
        <source>No renderable slides were found in the legacy PowerPoint presentation.</source>
        <translation>Er zijn geen weer te geven dia&apos;s gevonden in de PowerPoint 97-2003-presentatie.</translation>
    </message>
    <message>
        <source>The selected file is not a supported legacy PowerPoint presentation.</source>
        <translation>Het geselecteerde bestand is geen ondersteunde PowerPoint 97-2003-presentatie.</translation>
    </message>
    <message>
        <source>Unable to open legacy PowerPoint document: %1</source>
        <translation>Kan het PowerPoint 97-2003-document niet openen: %1</translation>
    </message>
    <message>
        <source>Unknown legacy PowerPoint rendering error</source>
        <translation>Onbekende fout bij het weergeven van PowerPoint 97-2003</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>Dia %1</translation>
    </message>
    <message>
        <source>Legacy PPT · Slide %1</source>
        <translation>PPT 97-2003 · Dia %1</translation>
    </message>
</context>
<context>
    <name>LegacySpreadsheetRenderer</name>
    <message>
        <source>The selected file is not a supported legacy Excel workbook.</source>
        <translation>Het geselecteerde bestand is geen ondersteunde Excel 97-2003-werkmap.</translation>
    </message>
    <message>
        <source>No readable worksheets were found in the legacy Excel workbook.</source>
        <translation>Er zijn geen leesbare werkbladen gevonden in de Excel 97-2003-werkmap.</translation>
    </message>
</context>
<context>
    <name>LegacyWordRenderer</name>
    <message>
        <source>The selected file is not a supported legacy Word document.</source>
        <translation>Het geselecteerde bestand is geen ondersteund Word 97-2003-document.</translation>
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
        <translation>Turks (Turkije)</translation>
    </message>
    <message>
        <source>Greek (Greece)</source>
        <translation>Grieks (Griekenland)</translation>
    </message>
    <message>
        <source>German (Germany)</source>
        <translation>Duits (Duitsland)</translation>
    </message>
    <message>
        <source>Italian (Italy)</source>
        <translation>Italiaans (Italië)</translation>
    </message>
    <message>
        <source>Czech (Czech Republic)</source>
        <translation>Tsjechisch (Tsjechië)</translation>
    </message>
    <message>
        <source>Japanese (Japan)</source>
        <translation>Japans (Japan)</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreaans</translation>
    </message>
    <message>
        <source>French (France)</source>
        <translation>Frans (Frankrijk)</translation>
    </message>
    <message>
        <source>Polish (Poland)</source>
        <translation>Pools (Polen)</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Zweeds</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Litouws</translation>
    </message>
    <message>
        <source>Simplified Chinese (Mainland China)</source>
        <translation>Vereenvoudigd Chinees (Chinees vasteland)</translation>
    </message>
    <message>
        <source>Traditional Chinese (Taiwan)</source>
        <translation>Traditioneel Chinees (Taiwan)</translation>
    </message>
    <message>
        <source>English (United States)</source>
        <translation>Engels (Verenigde Staten)</translation>
    </message>
    <message>
        <source>Dutch (Netherlands)</source>
        <translation>Nederlands (Nederland)</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>Portugees (Brazilië)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>Portugees (Portugal)</translation>
    </message>
    <message>
        <source>Spanish (Mexico)</source>
        <translation>Spaans (Mexico)</translation>
    </message>
    <message>
        <source>Vietnamese (Vietnam)</source>
        <translation>Vietnamees (Vietnam)</translation>
    </message>
    <message>
        <source>Arabic (Jordan)</source>
        <translation>Arabisch (Jordanië)</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Systeem volgen</translation>
    </message>
</context>
<context>
    <name>MarkdownRenderer</name>
    <message>
        <source>showing the first %1 MiB of %2 MiB</source>
        <translation>de eerste %1 MiB van %2 MiB worden weergegeven</translation>
    </message>
    <message>
        <source>md4c failed to render Markdown</source>
        <translation>md4c kan de Markdown niet weergeven</translation>
    </message>
    <message>
        <source>showing the first %1 of %2 table cells</source>
        <translation>de eerste %1 van %2 tabelcellen worden weergegeven</translation>
    </message>
</context>
<context>
    <name>OfficeMarkdownConverter</name>
    <message>
        <source>Unsupported OpenXML content: %1</source>
        <translation>Niet-ondersteunde OpenXML-inhoud: %1</translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation>Het bestand is leeg</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>Het bestand is geen geldig OpenXML-ZIP-pakket</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>[Image]</source>
        <translation>[Afbeelding]</translation>
    </message>
    <message>
        <source>DOCX is missing word/document.xml</source>
        <translation>In het DOCX-bestand ontbreekt word/document.xml</translation>
    </message>
    <message>
        <source>Table image</source>
        <translation>Tabelafbeelding</translation>
    </message>
    <message>
        <source>[External image](%1)

</source>
        <translation>[Externe afbeelding](%1)

</translation>
    </message>
    <message>
        <source>Unsupported image format: %1</source>
        <translation>Niet-ondersteunde afbeeldingsindeling: %1</translation>
    </message>
    <message>
        <source>_[Unsupported image: %1]_

</source>
        <translation>_[Niet-ondersteunde afbeelding: %1]_

</translation>
    </message>
    <message>
        <source>The image preview limit has been reached.</source>
        <translation>De limiet voor afbeeldingen in het voorbeeld is bereikt.</translation>
    </message>
    <message>
        <source>Unable to read image: %1</source>
        <translation>Kan de afbeelding niet lezen: %1</translation>
    </message>
    <message>
        <source>Image is too large and was skipped: %1</source>
        <translation>De afbeelding is te groot en is overgeslagen: %1</translation>
    </message>
    <message>
        <source>_[Skipped image: %1]_

</source>
        <translation>_[Overgeslagen afbeelding: %1]_

</translation>
    </message>
    <message>
        <source>Image path is unsafe and was skipped: %1</source>
        <translation>Het pad van de afbeelding is onveilig; de afbeelding is overgeslagen: %1</translation>
    </message>
    <message>
        <source>Unable to write image cache: %1</source>
        <translation>Kan de afbeeldingscache niet schrijven: %1</translation>
    </message>
    <message>
        <source>Unable to finish writing image cache: %1</source>
        <translation>Kan het schrijven van de afbeeldingscache niet voltooien: %1</translation>
    </message>
    <message>
        <source>PPTX has no slide XML files</source>
        <translation>Het PPTX-bestand bevat geen XML-bestanden van dia&apos;s</translation>
    </message>
    <message>
        <source>## Slide %1

</source>
        <translation>## Dia %1

</translation>
    </message>
    <message>
        <source>_This slide has no text._

</source>
        <translation>_Deze dia bevat geen tekst._

</translation>
    </message>
    <message>
        <source>Slide %1 image</source>
        <translation>Afbeelding van dia %1</translation>
    </message>
    <message>
        <source>[Image]

</source>
        <translation>[Afbeelding]

</translation>
    </message>
    <message>
        <source>

&gt; Preview content was truncated.
</source>
        <translation>

&gt; De inhoud van het voorbeeld is ingekort.
</translation>
    </message>
    <message>
        <source>XML parse failed: %1</source>
        <translation>XML-parsering mislukt: %1</translation>
    </message>
    <message>
        <source>%1 declares %2 bytes, more than the %3 bytes allowed</source>
        <translation>%1 geeft %2 bytes op, meer dan de toegestane %3 bytes</translation>
    </message>
    <message>
        <source>Worksheet image</source>
        <translation>Werkbladafbeelding</translation>
    </message>
    <message>
        <source>### Images

</source>
        <translation>### Afbeeldingen

</translation>
    </message>
    <message>
        <source>_Unable to read worksheet XML._

</source>
        <translation>_Kan de XML van het werkblad niet lezen._

</translation>
    </message>
    <message>
        <source>_Unable to parse worksheet XML._

</source>
        <translation>_Kan de XML van het werkblad niet parseren._

</translation>
    </message>
    <message>
        <source>_No visible cells._

</source>
        <translation>_Geen zichtbare cellen._

</translation>
    </message>
    <message>
        <source>
&gt; Worksheet preview was truncated to %1 rows.
</source>
        <translation>
&gt; Het voorbeeld van het werkblad is ingekort tot %1 rijen.
</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Blad %1</translation>
    </message>
    <message>
        <source>XLSX has no worksheets</source>
        <translation>Het XLSX-bestand bevat geen werkbladen</translation>
    </message>
    <message>
        <source>## Worksheet: %1

</source>
        <translation>## Werkblad: %1

</translation>
    </message>
</context>
<context>
    <name>OfficeOpenError</name>
    <message>
        <source>This file format is not supported (%1).</source>
        <translation>Deze bestandsindeling wordt niet ondersteund (%1).</translation>
    </message>
    <message>
        <source>The document is damaged or unreadable (%1): %2.</source>
        <translation>Het document is beschadigd of onleesbaar (%1): %2.</translation>
    </message>
    <message>
        <source>The document is damaged or unreadable (%1).</source>
        <translation>Het document is beschadigd of onleesbaar (%1).</translation>
    </message>
    <message>
        <source>This document is encrypted or password-protected and cannot be previewed.</source>
        <translation>Dit document is versleuteld of met een wachtwoord beveiligd en kan niet als voorbeeld worden weergegeven.</translation>
    </message>
    <message>
        <source>This document exceeds an internal safety limit (%1) and cannot be previewed.</source>
        <translation>Dit document overschrijdt een interne veiligheidslimiet (%1) en kan niet als voorbeeld worden weergegeven.</translation>
    </message>
    <message>
        <source>The document is missing a required part (%1) and cannot be previewed.</source>
        <translation>Er ontbreekt een vereist onderdeel (%1) in het document; het kan niet als voorbeeld worden weergegeven.</translation>
    </message>
</context>
<context>
    <name>OfficePageDump</name>
    <message>
        <source>No page could be written into %1.</source>
        <translation>Er kon geen pagina naar %1 worden geschreven.</translation>
    </message>
</context>
<context>
    <name>OfficeRenderer</name>
    <message>
        <source>XML parse failed: %1</source>
        <translation>XML-parsering mislukt: %1</translation>
    </message>
    <message>
        <source>The document or font settings changed during layout. Open the document again.</source>
        <translation>De document- of lettertype-instellingen zijn tijdens de opmaak gewijzigd. Open het document opnieuw.</translation>
    </message>
    <message>
        <source>Unable to open Office document: %1</source>
        <translation>Kan het Office-document niet openen: %1</translation>
    </message>
    <message>
        <source>Pages of .%1 files are not available in this build.</source>
        <translation type="vanished">Pagina&apos;s van .%1-bestanden zijn niet beschikbaar in deze versie.</translation>
    </message>
    <message>
        <source>Native Office preview currently supports only PPTX/PPTM/DOCX/DOCM/XLSX/XLSM/RTF/ODT/EPUB and legacy .doc. Legacy .xls/.ppt no longer use COM automation.</source>
        <translation>Het ingebouwde Office-voorbeeld ondersteunt momenteel alleen PPTX/PPTM/DOCX/DOCM/XLSX/XLSM/RTF/ODT/EPUB en .doc van 97-2003. .xls/.ppt van 97-2003 gebruiken geen COM-automatisering meer.</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>Het bestand is geen geldig OpenXML-ZIP-pakket</translation>
    </message>
    <message>
        <source>DOCX is missing word/document.xml</source>
        <translation>In het DOCX-bestand ontbreekt word/document.xml</translation>
    </message>
    <message>
        <source>The selected file is not a supported legacy Word document.</source>
        <translation type="vanished">Het geselecteerde bestand is geen ondersteund Word 97-2003-document.</translation>
    </message>
    <message>
        <source>QTextDocument direct preview currently supports only DOCX/DOCM/PPTX/PPTM</source>
        <translation>Het directe voorbeeld met QTextDocument ondersteunt momenteel alleen DOCX/DOCM/PPTX/PPTM</translation>
    </message>
    <message>
        <source>PPTX is missing ppt/presentation.xml</source>
        <translation>In het PPTX-bestand ontbreekt ppt/presentation.xml</translation>
    </message>
</context>
<context>
    <name>OfficeTexts</name>
    <message>
        <source>DOCX pages without the document model are not available in this build.</source>
        <translation type="vanished">DOCX-pagina&apos;s zonder het documentmodel zijn niet beschikbaar in deze versie.</translation>
    </message>
    <message>
        <source>The document produced no pages.</source>
        <translation>Het document heeft geen pagina&apos;s opgeleverd.</translation>
    </message>
    <message>
        <source>This file has a .%1 extension, but its content is a legacy Office binary document. Native preview currently supports standard OOXML packages only; macros are never executed.</source>
        <translation>Dit bestand heeft de extensie .%1, maar de inhoud is een binair Office 97-2003-document. Het ingebouwde voorbeeld ondersteunt alleen standaard OOXML-pakketten; macro&apos;s worden nooit uitgevoerd.</translation>
    </message>
    <message>
        <source>Unknown Office rendering error</source>
        <translation>Onbekende fout bij het weergeven van Office</translation>
    </message>
    <message>
        <source>Unable to open Office document: %1</source>
        <translation>Kan het Office-document niet openen: %1</translation>
    </message>
    <message>
        <source>No visible cells</source>
        <translation>Geen zichtbare cellen</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>Het bestand is geen geldig OpenXML-ZIP-pakket</translation>
    </message>
    <message>
        <source>XLSX package is missing workbook worksheets</source>
        <translation>In het XLSX-pakket ontbreken de werkbladen van de werkmap</translation>
    </message>
    <message>
        <source>XLSX has no renderable pages</source>
        <translation>Het XLSX-bestand bevat geen pagina&apos;s om weer te geven</translation>
    </message>
    <message>
        <source>Failed to initialize DOCX text preview</source>
        <translation>Initialiseren van DOCX-tekstvoorbeeld mislukt</translation>
    </message>
    <message>
        <source>The DOCX text document is not available in this build.</source>
        <translation type="vanished">Het DOCX-tekstdocument is niet beschikbaar in deze versie.</translation>
    </message>
    <message>
        <source>This document type is not available in this build.</source>
        <translation type="vanished">Dit documenttype is niet beschikbaar in deze versie.</translation>
    </message>
    <message>
        <source>The document produced no content.</source>
        <translation>Het document heeft geen inhoud opgeleverd.</translation>
    </message>
    <message>
        <source>Unknown document partial refresh error</source>
        <translation>Onbekende fout bij het gedeeltelijk vernieuwen van het document</translation>
    </message>
    <message>
        <source>Unknown PPTX partial refresh error</source>
        <translation>Onbekende fout bij het gedeeltelijk vernieuwen van PPTX</translation>
    </message>
    <message>
        <source>Invalid page range for document partial refresh</source>
        <translation>Ongeldig paginabereik voor het gedeeltelijk vernieuwen van het document</translation>
    </message>
    <message>
        <source>PPTX partial refresh supports only PPTX content</source>
        <translation>Gedeeltelijk vernieuwen van PPTX ondersteunt alleen PPTX-inhoud</translation>
    </message>
    <message>
        <source>Invalid page range for PPTX partial refresh</source>
        <translation>Ongeldig paginabereik voor het gedeeltelijk vernieuwen van PPTX</translation>
    </message>
    <message>
        <source>PPTX has no renderable slides</source>
        <translation>Het PPTX-bestand bevat geen dia&apos;s om weer te geven</translation>
    </message>
    <message>
        <source>PPTX has no directly displayable slides</source>
        <translation>Het PPTX-bestand bevat geen dia&apos;s die direct kunnen worden weergegeven</translation>
    </message>
    <message>
        <source>Blank slide</source>
        <translation>Lege dia</translation>
    </message>
    <message>
        <source>PPTX has no directly displayable content</source>
        <translation>Het PPTX-bestand bevat geen inhoud die direct kan worden weergegeven</translation>
    </message>
    <message>
        <source>Failed to initialize PPTX text preview</source>
        <translation>Initialiseren van PPTX-tekstvoorbeeld mislukt</translation>
    </message>
    <message>
        <source>The rest of the presentation is too long to show as a text document.</source>
        <translation>De rest van de presentatie is te lang om als tekstdocument te worden weergegeven.</translation>
    </message>
</context>
<context>
    <name>OtlMarkdownUploader</name>
    <message>
        <source>The document service address &quot;%1&quot; is not usable: give a host name, reached over https (plain http only for a loopback address).</source>
        <translation>Het adres van de documentservice &quot;%1&quot; is niet bruikbaar: geef een hostnaam op die via https bereikbaar is (gewoon http alleen voor een loopbackadres).</translation>
    </message>
    <message>
        <source>No document service is configured. Set &quot;%1&quot; in the settings or the %2 environment variable.</source>
        <translation>Er is geen documentservice geconfigureerd. Stel &quot;%1&quot; in bij de instellingen of in de omgevingsvariabele %2.</translation>
    </message>
    <message>
        <source>Request failed: %1</source>
        <translation>Aanvraag mislukt: %1</translation>
    </message>
    <message>
        <source>the reply is too large</source>
        <translation>het antwoord is te groot</translation>
    </message>
    <message>
        <source>the connection closed before the reply</source>
        <translation>de verbinding is vóór het antwoord gesloten</translation>
    </message>
    <message>
        <source>the service redirected the request (HTTP %1)</source>
        <translation>de service heeft de aanvraag omgeleid (HTTP %1)</translation>
    </message>
    <message>
        <source>Response is not valid JSON</source>
        <translation>Het antwoord is geen geldige JSON</translation>
    </message>
    <message>
        <source>MCP initialization failed</source>
        <translation>MCP-initialisatie mislukt</translation>
    </message>
    <message>
        <source>MCP tool call failed: %1</source>
        <translation>MCP-hulpprogrammaaanroep mislukt: %1</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Aanvraag mislukt</translation>
    </message>
    <message>
        <source>Missing OTL token. Configure &quot;otl/token&quot; in the settings or the KDOC_TOKEN environment variable.</source>
        <translation>OTL-token ontbreekt. Configureer &quot;otl/token&quot; in de instellingen of de omgevingsvariabele KDOC_TOKEN.</translation>
    </message>
    <message>
        <source>Markdown Document</source>
        <translation>Markdown-document</translation>
    </message>
    <message>
        <source>Markdown content is empty.</source>
        <translation>De Markdown-inhoud is leeg.</translation>
    </message>
    <message>
        <source>Unable to parse drive_id.</source>
        <translation>Kan drive_id niet parseren.</translation>
    </message>
    <message>
        <source>Unable to create OTL document.</source>
        <translation>Kan het OTL-document niet maken.</translation>
    </message>
    <message>
        <source>Unable to write Markdown to OTL.</source>
        <translation>Kan de Markdown niet naar OTL schrijven.</translation>
    </message>
</context>
<context>
    <name>PdfPreviewWidget</name>
    <message>
        <source>This link was not opened: only web and e-mail links can be opened from a preview.</source>
        <translation>Deze link is niet geopend: alleen web- en e-maillinks kunnen vanuit een voorbeeld worden geopend.</translation>
    </message>
    <message>
        <source>（无标题）</source>
        <translation>(Zonder titel)</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Bladwijzers</translation>
    </message>
    <message>
        <source>Close bookmarks</source>
        <translation>Bladwijzers sluiten</translation>
    </message>
    <message>
        <source>Copy Selected Text</source>
        <translation>Geselecteerde tekst kopiëren</translation>
    </message>
    <message>
        <source>PDF 需要密码</source>
        <translation>PDF-wachtwoord vereist</translation>
    </message>
    <message>
        <source>此 PDF 已加密，请输入打开密码：</source>
        <translation>Deze PDF is versleuteld. Voer het wachtwoord in om hem te openen:</translation>
    </message>
    <message>
        <source>Rendering document...</source>
        <translation>Document weergeven...</translation>
    </message>
    <message>
        <source>PDF has no renderable pages</source>
        <translation>De PDF bevat geen pagina&apos;s om weer te geven</translation>
    </message>
</context>
<context>
    <name>PdfRenderer</name>
    <message>
        <source>Unknown PDFium rendering error</source>
        <translation type="vanished">Onbekende fout bij het weergeven met PDFium</translation>
    </message>
    <message>
        <source>PDF file is empty.</source>
        <translation>Het PDF-bestand is leeg.</translation>
    </message>
    <message>
        <source>PDF file is too large to preview.</source>
        <translation>Het PDF-bestand is te groot voor een voorbeeld.</translation>
    </message>
    <message>
        <source>This PDF requires a password to open.</source>
        <translation>Voor deze PDF is een wachtwoord vereist.</translation>
    </message>
    <message>
        <source>The PDF password is incorrect.</source>
        <translation>Het PDF-wachtwoord is onjuist.</translation>
    </message>
    <message>
        <source>PDFium cannot read this PDF. It may be corrupted or encrypted.</source>
        <translation type="vanished">PDFium kan deze PDF niet lezen. Mogelijk is het bestand beschadigd of versleuteld.</translation>
    </message>
    <message>
        <source>PDF has no pages</source>
        <translation>De PDF bevat geen pagina&apos;s</translation>
    </message>
    <message>
        <source>The document changed during preview. Open it again.</source>
        <translation>Het document is tijdens het voorbeeld gewijzigd. Open het opnieuw.</translation>
    </message>
    <message>
        <source>Unable to render PDF page %1</source>
        <translation>Kan pagina %1 van de PDF niet weergeven</translation>
    </message>
    <message>
        <source>PDF has no renderable pages</source>
        <translation>De PDF bevat geen pagina&apos;s om weer te geven</translation>
    </message>
    <message>
        <source>Unknown PDFium rerender error</source>
        <translation type="vanished">Onbekende fout bij het opnieuw weergeven met PDFium</translation>
    </message>
    <message>
        <source>Unable to open PDF: %1</source>
        <translation>Kan de PDF niet openen: %1</translation>
    </message>
    <message>
        <source>Invalid PDF rerender parameters</source>
        <translation>Ongeldige parameters voor het opnieuw weergeven van de PDF</translation>
    </message>
    <message>
        <source>Unknown PDF rendering error</source>
        <translation>Onbekende fout bij het weergeven van de PDF</translation>
    </message>
    <message>
        <source>This PDF cannot be read. It may be corrupted or encrypted.</source>
        <translation>Deze PDF kan niet worden gelezen. Mogelijk is het bestand beschadigd of versleuteld.</translation>
    </message>
    <message>
        <source>Unknown PDF rerender error</source>
        <translation>Onbekende fout bij het opnieuw weergeven van de PDF</translation>
    </message>
</context>
<context>
    <name>PdfiumMarkdownConverter</name>
    <message>
        <source>Unable to export image on page %1.</source>
        <translation>Kan de afbeelding op pagina %1 niet exporteren.</translation>
    </message>
    <message>
        <source>Image on page %1 is empty or too large and was skipped.</source>
        <translation>De afbeelding op pagina %1 is leeg of te groot en is overgeslagen.</translation>
    </message>
    <message>
        <source>Unable to write PDF image cache: %1</source>
        <translation>Kan de PDF-afbeeldingscache niet schrijven: %1</translation>
    </message>
    <message>
        <source>Page %1 image %2</source>
        <translation>Pagina %1, afbeelding %2</translation>
    </message>
    <message>
        <source>The PDF image limit has been reached; remaining images were skipped.</source>
        <translation>De limiet voor PDF-afbeeldingen is bereikt; de overige afbeeldingen zijn overgeslagen.</translation>
    </message>
    <message>
        <source>PDF file is empty.</source>
        <translation>Het PDF-bestand is leeg.</translation>
    </message>
    <message>
        <source>PDFium cannot read this PDF. It may be corrupted or encrypted.</source>
        <translation type="vanished">PDFium kan deze PDF niet lezen. Mogelijk is het bestand beschadigd of versleuteld.</translation>
    </message>
    <message>
        <source>## Page %1

%2</source>
        <translation>## Pagina %1

%2</translation>
    </message>
    <message>
        <source>PDFium did not extract text that can be converted to Markdown.</source>
        <translation type="vanished">PDFium heeft geen tekst geëxtraheerd die naar Markdown kan worden omgezet.</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>PDF-document</translation>
    </message>
    <message>
        <source>This PDF cannot be read. It may be corrupted or encrypted.</source>
        <translation>Deze PDF kan niet worden gelezen. Mogelijk is het bestand beschadigd of versleuteld.</translation>
    </message>
    <message>
        <source>No text that can be converted to Markdown was extracted from this PDF.</source>
        <translation>Er is geen tekst uit deze PDF geëxtraheerd die naar Markdown kan worden omgezet.</translation>
    </message>
</context>
<context>
    <name>PreviewAssociationPage</name>
    <message>
        <source>Windows rejected the change.</source>
        <translation>Windows heeft de wijziging geweigerd.</translation>
    </message>
    <message>
        <source>The association changed. Review the current previewer and try again.</source>
        <translation>De koppeling is gewijzigd. Controleer de huidige viewer en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Windows did not select Glimra after applying the change.</source>
        <translation>Windows heeft Glimra niet geselecteerd na het toepassen van de wijziging.</translation>
    </message>
    <message>
        <source>The previous association could not be restored.</source>
        <translation>De vorige koppeling kan niet worden hersteld.</translation>
    </message>
    <message>
        <source>Preview files (%1)</source>
        <translation>Bestanden voor voorbeeld (%1)</translation>
    </message>
    <message>
        <source>Choose a File to Preview in Explorer</source>
        <translation>Een bestand kiezen om als voorbeeld te bekijken in Verkenner</translation>
    </message>
    <message>
        <source>Try an Example</source>
        <translation>Uitproberen met een bestand</translation>
    </message>
    <message>
        <source>Choose a file that currently uses Glimra.</source>
        <translation>Kies een bestand dat momenteel Glimra gebruikt.</translation>
    </message>
    <message>
        <source>The file is selected in Explorer. Use Alt+P to open the preview pane and reselect the file if needed.</source>
        <translation>Het bestand is geselecteerd in Verkenner. Druk op Alt+P om het voorbeeldvenster te openen en selecteer het bestand zo nodig opnieuw.</translation>
    </message>
    <message>
        <source>Could not select the file in Explorer (%1).</source>
        <translation>Kan het bestand niet selecteren in Verkenner (%1).</translation>
    </message>
    <message>
        <source>Review Selection (%1)</source>
        <translation>Selectie controleren (%1)</translation>
    </message>
    <message>
        <source>Switch Formats to Glimra</source>
        <translation>Indelingen overzetten naar Glimra</translation>
    </message>
    <message>
        <source>Enable Unassociated Formats</source>
        <translation>Niet-gekoppelde indelingen inschakelen</translation>
    </message>
    <message>
        <source>Select current previewers or individual extensions to switch.</source>
        <translation>Selecteer huidige viewers of afzonderlijke extensies om over te zetten.</translation>
    </message>
    <message>
        <source>Select file types or individual extensions to enable.</source>
        <translation>Selecteer bestandstypen of afzonderlijke extensies om in te schakelen.</translation>
    </message>
    <message>
        <source>File Type or Extension</source>
        <translation>Bestandstype of extensie</translation>
    </message>
    <message>
        <source>Current Previewer</source>
        <translation>Huidige viewer</translation>
    </message>
    <message>
        <source>Review Selection</source>
        <translation>Selectie controleren</translation>
    </message>
    <message>
        <source>Restored %1</source>
        <translation>Hersteld: %1</translation>
    </message>
    <message>
        <source>Verified %1</source>
        <translation>Geverifieerd: %1</translation>
    </message>
    <message>
        <source>Could not update %1</source>
        <translation>Niet bijgewerkt: %1</translation>
    </message>
    <message>
        <source>Unable to finish the change (%1)</source>
        <translation>Kan de wijziging niet voltooien (%1)</translation>
    </message>
    <message>
        <source>No preview associations changed.</source>
        <translation>Er zijn geen voorbeeldkoppelingen gewijzigd.</translation>
    </message>
    <message>
        <source>%1 · %2 (%3)</source>
        <translation>%1 · %2 (%3)</translation>
    </message>
    <message>
        <source>Preview Association Details</source>
        <translation>Details van voorbeeldkoppeling</translation>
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
Geregistreerd: %4
Vermeld: %5</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Remove Glimra Associations</source>
        <translation>Glimra-koppelingen verwijderen</translation>
    </message>
    <message>
        <source>Restore previous previewers for formats currently associated with Glimra?</source>
        <translation>De vorige viewers herstellen voor indelingen die momenteel aan Glimra zijn gekoppeld?</translation>
    </message>
    <message>
        <source>Remove Custom Format</source>
        <translation>Aangepaste indeling verwijderen</translation>
    </message>
    <message>
        <source>Stop Using Glimra</source>
        <translation>Glimra niet meer gebruiken</translation>
    </message>
    <message>
        <source>Restore the previous preview association for %1?</source>
        <translation>De vorige voorbeeldkoppeling voor %1 herstellen?</translation>
    </message>
    <message>
        <source>Remove the custom extension %1?</source>
        <translation>De aangepaste extensie %1 verwijderen?</translation>
    </message>
    <message>
        <source>The custom format could not be removed.</source>
        <translation>De aangepaste indeling kan niet worden verwijderd.</translation>
    </message>
    <message>
        <source>There are no matching preview associations to change.</source>
        <translation>Er zijn geen overeenkomende voorbeeldkoppelingen om te wijzigen.</translation>
    </message>
    <message>
        <source>Set All to Glimra</source>
        <translation>Alles aan Glimra koppelen</translation>
    </message>
    <message>
        <source>Confirm Preview Changes</source>
        <translation>Voorbeeldwijzigingen bevestigen</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <translation>%1 inschakelen</translation>
    </message>
    <message>
        <source>Switch %1</source>
        <translation>%1 overzetten</translation>
    </message>
    <message>
        <source>Repair %1</source>
        <translation>%1 repareren</translation>
    </message>
    <message>
        <source>These changes apply to the Explorer preview pane.</source>
        <translation>Deze wijzigingen gelden voor het voorbeeldvenster van Verkenner.</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extensie</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Actie</translation>
    </message>
    <message>
        <source>Confirm All Changes</source>
        <translation>Alle wijzigingen bevestigen</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Wijzigingen toepassen</translation>
    </message>
    <message>
        <source>Add Custom Format</source>
        <translation>Aangepaste indeling toevoegen</translation>
    </message>
    <message>
        <source>Choose a previewer that understands the file contents. For example, use Text and Code for plain-text .trace files.</source>
        <translation>Kies een viewer die de inhoud van de bestanden begrijpt. Gebruik bijvoorbeeld Tekst en code voor .trace-bestanden met platte tekst.</translation>
    </message>
    <message>
        <source>.trace, .rpt</source>
        <translation>.trace, .rpt</translation>
    </message>
    <message>
        <source>File Extensions</source>
        <translation>Bestandsextensies</translation>
    </message>
    <message>
        <source>Preview Type</source>
        <translation>Type voorbeeld</translation>
    </message>
    <message>
        <source>Separate multiple extensions with spaces or commas. Save the format before enabling its preview.</source>
        <translation>Scheid meerdere extensies met spaties of komma&apos;s. Sla de indeling op voordat je het voorbeeld ervan inschakelt.</translation>
    </message>
    <message>
        <source>Save Format</source>
        <translation>Indeling opslaan</translation>
    </message>
    <message>
        <source>Custom Formats</source>
        <translation>Aangepaste indelingen</translation>
    </message>
    <message>
        <source>Custom formats saved. Review their current previewers in the list.</source>
        <translation>Aangepaste indelingen opgeslagen. Controleer hun huidige viewers in de lijst.</translation>
    </message>
    <message>
        <source>Enter at least one file extension.</source>
        <translation>Voer ten minste één bestandsextensie in.</translation>
    </message>
    <message>
        <source>Invalid file extension: %1</source>
        <translation>Ongeldige bestandsextensie: %1</translation>
    </message>
    <message>
        <source>%1 is already in the format list.</source>
        <translation>%1 staat al in de lijst met indelingen.</translation>
    </message>
    <message>
        <source>The custom formats could not be saved.</source>
        <translation>De aangepaste indelingen kunnen niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Word Documents</source>
        <translation>Word-documenten</translation>
    </message>
    <message>
        <source>Excel and Tables</source>
        <translation>Excel en tabellen</translation>
    </message>
    <message>
        <source>PowerPoint Presentations</source>
        <translation>PowerPoint-presentaties</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <source>E-books</source>
        <translation>E-books</translation>
    </message>
    <message>
        <source>Code and Scripts</source>
        <translation>Code en scripts</translation>
    </message>
    <message>
        <source>Configuration and Data</source>
        <translation>Configuratie en gegevens</translation>
    </message>
    <message>
        <source>Text and Logs</source>
        <translation>Tekst en logboeken</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Uitproberen</translation>
    </message>
    <message>
        <source>Switch to Glimra</source>
        <translation>Overzetten naar Glimra</translation>
    </message>
    <message>
        <source>Enable Preview</source>
        <translation>Voorbeeld inschakelen</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Repareren</translation>
    </message>
    <message>
        <source>The last preview association change can be undone.</source>
        <translation>De laatste wijziging van de voorbeeldkoppelingen kan ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Explorer Preview</source>
        <translation>Voorbeeld in Verkenner</translation>
    </message>
    <message>
        <source>Manage the previewers used by the Windows preview pane.</source>
        <translation>Beheer de viewers die het voorbeeldvenster van Windows gebruikt.</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>Status vernieuwen</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Preview files by selecting them in Explorer. Review the current previewers or try an example.</source>
        <translation>Bekijk een voorbeeld van bestanden door ze in Verkenner te selecteren. Controleer de huidige viewers of probeer het uit met een bestand.</translation>
    </message>
    <message>
        <source>View Preview Status</source>
        <translation>Voorbeeldstatus weergeven</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Glimra Ready</source>
        <translation>Glimra gereed</translation>
    </message>
    <message>
        <source>Other Previewers</source>
        <translation>Andere viewers</translation>
    </message>
    <message>
        <source>Unassociated</source>
        <translation>Niet gekoppeld</translation>
    </message>
    <message>
        <source>Needs Repair</source>
        <translation>Reparatie nodig</translation>
    </message>
    <message>
        <source>Open a selected example in Explorer. Press Alt+P to show the preview pane.</source>
        <translation>Open een gekozen bestand in Verkenner. Druk op Alt+P om het voorbeeldvenster weer te geven.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Retry Failed</source>
        <translation>Mislukte opnieuw proberen</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>Laatste wijziging ongedaan maken</translation>
    </message>
    <message>
        <source>Manage Formats</source>
        <translation>Indelingen beheren</translation>
    </message>
    <message>
        <source>Preview formats by file type</source>
        <translation>Voorbeeldindelingen per bestandstype</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Bestandstype</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Extensies</translation>
    </message>
    <message>
        <source>Current Previewer / Status</source>
        <translation>Huidige viewer/status</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acties</translation>
    </message>
    <message>
        <source>Other Previewer</source>
        <translation>Andere viewer</translation>
    </message>
    <message>
        <source>No Previewer</source>
        <translation>Geen viewer</translation>
    </message>
    <message>
        <source>Glimra · Needs Repair</source>
        <translation>Glimra · Reparatie nodig</translation>
    </message>
    <message>
        <source>Status Unavailable</source>
        <translation>Status niet beschikbaar</translation>
    </message>
    <message>
        <source>Text and Code</source>
        <translation>Tekst en code</translation>
    </message>
    <message>
        <source>CSV / TSV Tables</source>
        <translation>CSV/TSV-tabellen</translation>
    </message>
    <message>
        <source>Office Documents</source>
        <translation>Office-documenten</translation>
    </message>
    <message>
        <source>Legacy Word and PowerPoint</source>
        <translation>Word en PowerPoint 97-2003</translation>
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
        <translation>Andere viewers %1</translation>
    </message>
    <message>
        <source>Unassociated %1</source>
        <translation>Niet gekoppeld %1</translation>
    </message>
    <message>
        <source>Needs Repair %1</source>
        <translation>Reparatie nodig %1</translation>
    </message>
    <message>
        <source>Unavailable %1</source>
        <translation>Niet beschikbaar %1</translation>
    </message>
    <message>
        <source>%1 and more (%2)</source>
        <translation>%1 en meer (%2)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Cannot read the registry file %1. Repair it, or move it aside to start with an empty one, then try again.</source>
        <translation>Het registerbestand %1 kan niet worden gelezen. Herstel het of verplaats het om met een leeg bestand te beginnen en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Cannot read the association journal %1. Repair it, or move it aside (the previous previewers it recorded are then forgotten), then try again.</source>
        <translation>Het koppelingslogboek %1 kan niet worden gelezen. Herstel het of verplaats het (de eerdere viewers die het heeft vastgelegd, gaan dan verloren) en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>PreviewWidget</name>
    <message>
        <source>Create OTL Document</source>
        <translation>OTL-document maken</translation>
    </message>
    <message>
        <source>Uploading OTL...</source>
        <translation>Uploaden naar OTL...</translation>
    </message>
    <message>
        <source>Uploading OTL document...</source>
        <translation>OTL-document uploaden...</translation>
    </message>
    <message>
        <source>OTL document created. The link has been copied to the clipboard.</source>
        <translation>OTL-document gemaakt. De link is naar het klembord gekopieerd.</translation>
    </message>
    <message>
        <source>OTL document created.</source>
        <translation>OTL-document gemaakt.</translation>
    </message>
    <message>
        <source>OTL upload failed.</source>
        <translation>Uploaden naar OTL mislukt.</translation>
    </message>
    <message>
        <source>OTL upload failed: %1</source>
        <translation>Uploaden naar OTL mislukt: %1</translation>
    </message>
    <message>
        <source>Fit Width (click for Actual Size)</source>
        <translation>Aanpassen aan breedte (klik voor werkelijke grootte)</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Aanpassen aan breedte</translation>
    </message>
    <message>
        <source>Unsupported file: %1</source>
        <translation>Niet-ondersteund bestand: %1</translation>
    </message>
    <message>
        <source>PDF Markdown rendering is unavailable because PDFium is not enabled in this build.</source>
        <translation type="vanished">Markdown-weergave van PDF&apos;s is niet beschikbaar omdat PDFium in deze versie niet is ingeschakeld.</translation>
    </message>
    <message>
        <source>PDF to Markdown conversion failed.</source>
        <translation>Conversie van PDF naar Markdown mislukt.</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>Voorbeeld mislukt</translation>
    </message>
    <message>
        <source>This link was not opened: only web and e-mail links can be opened from a preview.</source>
        <translation>Deze link is niet geopend: alleen web- en e-maillinks kunnen vanuit een voorbeeld worden geopend.</translation>
    </message>
    <message>
        <source>Copy Markdown</source>
        <translation>Markdown kopiëren</translation>
    </message>
    <message>
        <source>Settings application was not found.</source>
        <translation>Het programma Instellingen is niet gevonden.</translation>
    </message>
    <message>
        <source>Settings application could not be opened.</source>
        <translation>Het programma Instellingen kan niet worden geopend.</translation>
    </message>
    <message>
        <source>Standalone preview window could not be opened.</source>
        <translation>Het afzonderlijke voorbeeldvenster kan niet worden geopend.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopiëren</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Gekopieerd</translation>
    </message>
    <message>
        <source>A lightweight preview pane for Windows Explorer.
Preview files quickly without opening extra applications.

Store builds do not silently take over existing preview associations. Use Settings to set or remove user bindings for formats you want Glimra to handle.</source>
        <translation>Een licht voorbeeldvenster voor Windows Verkenner.
Bekijk snel een voorbeeld van bestanden zonder extra apps te openen.

Store-versies nemen bestaande voorbeeldkoppelingen niet ongemerkt over. Gebruik Instellingen om gebruikerskoppelingen in te stellen of te verwijderen voor de indelingen die Glimra moet verwerken.</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Bladwijzers</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Toggle Rendered/Source</source>
        <translation>Opgemaakt/bron wisselen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Open in Standalone Window</source>
        <translation>Openen in afzonderlijk venster</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Instellingen openen</translation>
    </message>
    <message>
        <source>About Glimra</source>
        <translation>Over Glimra</translation>
    </message>
    <message>
        <source>Previous Match</source>
        <translation>Vorig resultaat</translation>
    </message>
    <message>
        <source>Next Match</source>
        <translation>Volgend resultaat</translation>
    </message>
    <message>
        <source>Close Find</source>
        <translation>Zoeken sluiten</translation>
    </message>
    <message>
        <source>PDF Markdown rendering is unavailable because PDF support is not enabled in this build.</source>
        <translation type="vanished">Markdown-weergave van PDF&apos;s is niet beschikbaar omdat PDF-ondersteuning in deze versie niet is ingeschakeld.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Bestand niet gevonden: %1</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>QuickLookEntry</name>
    <message>
        <source>another agent is running; --file %1 was not shown by this start.</source>
        <translation>er draait al een andere agent; --file %1 is door deze start niet getoond.</translation>
    </message>
    <message>
        <source>another agent is running; --screenshot %1 was not written.</source>
        <translation>er draait al een andere agent; --screenshot %1 is niet geschreven.</translation>
    </message>
    <message>
        <source>the agent&apos;s lock in the runtime folder cannot be taken.</source>
        <translation>de vergrendeling van de agent in de runtimemap kan niet worden verkregen.</translation>
    </message>
    <message>
        <source>Quick Preview does not start.</source>
        <translation>Snel voorbeeld start niet.</translation>
    </message>
</context>
<context>
    <name>RtfImporter</name>
    <message>
        <source>Groups nested deeper than %1 levels were read as part of the group at level %1.</source>
        <translation>Groepen die dieper dan %1 niveaus zijn genest, zijn gelezen als deel van de groep op niveau %1.</translation>
    </message>
</context>
<context>
    <name>RuntimeFolder</name>
    <message>
        <source>The runtime folder %1 cannot be used.</source>
        <translation>De runtimemap %1 kan niet worden gebruikt.</translation>
    </message>
    <message>
        <source>The runtime folder %1 does not exist.</source>
        <translation>De runtimemap %1 bestaat niet.</translation>
    </message>
    <message>
        <source>The runtime folder %1 cannot be read: %2.</source>
        <translation>De runtimemap %1 kan niet worden gelezen: %2.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not a folder.</source>
        <translation>De runtimemap %1 is geen map.</translation>
    </message>
    <message>
        <source>The runtime folder %1 does not belong to this user.</source>
        <translation>De runtimemap %1 is niet van deze gebruiker.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is open to other users (mode %2).</source>
        <translation>De runtimemap %1 is open voor andere gebruikers (modus %2).</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Preview Associations</source>
        <translation>Voorbeeldkoppelingen</translation>
    </message>
    <message>
        <source>Application Settings</source>
        <translation>App-instellingen</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Systeem volgen</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Donker</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Weergave-instellingen</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tekengrootte</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>Logboekmap openen</translation>
    </message>
    <message>
        <source>Restart Preview Host</source>
        <translation>Voorbeeldhost opnieuw starten</translation>
    </message>
    <message>
        <source>Open Standalone Preview</source>
        <translation>Afzonderlijk voorbeeld openen</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>File previewer opened</source>
        <translation>Bestandsviewer geopend</translation>
    </message>
    <message>
        <source>Terminated prevhost=%1, GlimraHost=%2, dllhost=%3</source>
        <translation>Beëindigd: prevhost=%1, GlimraHost=%2, dllhost=%3</translation>
    </message>
    <message>
        <source>Language setting saved. Restarting settings...</source>
        <translation>Taalinstelling opgeslagen. Instellingen worden opnieuw gestart...</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Controleren...</translation>
    </message>
    <message>
        <source>View Update</source>
        <translation>Update bekijken</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Update beschikbaar</translation>
    </message>
    <message>
        <source>Download Glimra %1</source>
        <translation>Glimra %1 downloaden</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Downloaden...</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <translation>Downloaden: %1%</translation>
    </message>
    <message>
        <source>Retry Download</source>
        <translation>Downloaden opnieuw proberen</translation>
    </message>
    <message>
        <source>The update download failed. Click to retry.</source>
        <translation>Het downloaden van de update is mislukt. Klik om het opnieuw te proberen.</translation>
    </message>
    <message>
        <source>Restart to Update</source>
        <translation>Opnieuw starten om bij te werken</translation>
    </message>
    <message>
        <source>The update is ready. Closing Settings will install it without reopening Settings.</source>
        <translation>De update is gereed. Wanneer je Instellingen sluit, wordt de update geïnstalleerd zonder Instellingen opnieuw te openen.</translation>
    </message>
    <message>
        <source>Run Installer</source>
        <translation>Installatieprogramma uitvoeren</translation>
    </message>
    <message>
        <source>You are already on the latest version.
Current version: %1</source>
        <translation>Je hebt al de nieuwste versie.
Huidige versie: %1</translation>
    </message>
    <message>
        <source>New version found: %1 -&gt; %2</source>
        <translation>Nieuwe versie gevonden: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Update Check Failed</source>
        <translation>Controleren op updates mislukt</translation>
    </message>
    <message>
        <source>Installer downloaded: %1</source>
        <translation>Installatieprogramma gedownload: %1</translation>
    </message>
    <message>
        <source>Downloading installer: %1</source>
        <translation>Installatieprogramma downloaden: %1</translation>
    </message>
    <message>
        <source>No release notes provided</source>
        <translation>Geen releaseopmerkingen opgegeven</translation>
    </message>
    <message>
        <source>New version %1 is available.

Current version: %2

Release notes:
%3

Download the installer?</source>
        <translation>Nieuwe versie %1 is beschikbaar.

Huidige versie: %2

Releaseopmerkingen:
%3

Het installatieprogramma downloaden?</translation>
    </message>
    <message>
        <source>New Version Found</source>
        <translation>Nieuwe versie gevonden</translation>
    </message>
    <message>
        <source>Update Download Failed</source>
        <translation>Downloaden van update mislukt</translation>
    </message>
    <message>
        <source>The installer cannot be verified: the update information did not come over HTTPS with a SHA-256 digest. Download it again from a verified source.</source>
        <translation>Het installatieprogramma kan niet worden geverifieerd: de update-informatie is niet via HTTPS met een SHA-256-hash binnengekomen. Download het opnieuw van een geverifieerde bron.</translation>
    </message>
    <message>
        <source>The downloaded installer has changed. Download it again before installing.</source>
        <translation>Het gedownloade installatieprogramma is gewijzigd. Download het opnieuw voordat je het installeert.</translation>
    </message>
    <message>
        <source>Failed to Start Installer</source>
        <translation>Starten van installatieprogramma mislukt</translation>
    </message>
    <message>
        <source>Unable to start installer:
%1</source>
        <translation>Kan het installatieprogramma niet starten:
%1</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Update downloaden</translation>
    </message>
    <message>
        <source>The update is still downloading. Stop the download and close Settings?</source>
        <translation>De update wordt nog gedownload. Het downloaden stoppen en Instellingen sluiten?</translation>
    </message>
</context>
<context>
    <name>SharedFileReader</name>
    <message>
        <source>not a regular file</source>
        <translation>geen normaal bestand</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>Kan %1 niet openen: %2</translation>
    </message>
    <message>
        <source>File is too large to preview: %1</source>
        <translation>Het bestand is te groot voor een voorbeeld: %1</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>Kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>Internal error: missing output buffer</source>
        <translation>Interne fout: uitvoerbuffer ontbreekt</translation>
    </message>
    <message>
        <source>Internal error: missing output text</source>
        <translation>Interne fout: uitvoertekst ontbreekt</translation>
    </message>
    <message>
        <source>System error %1</source>
        <translation>Systeemfout %1</translation>
    </message>
</context>
<context>
    <name>SpreadsheetPreviewWidget</name>
    <message>
        <source>Copy Selection</source>
        <translation>Selectie kopiëren</translation>
    </message>
    <message>
        <source>The XLSX reader is not available in this build</source>
        <translation type="vanished">De XLSX-lezer is niet beschikbaar in deze versie</translation>
    </message>
    <message>
        <source>Unable to start reading the workbook: %1</source>
        <translation>Kan het lezen van de werkmap niet starten: %1</translation>
    </message>
    <message>
        <source>Unable to read the workbook: %1</source>
        <translation>Kan de werkmap niet lezen: %1</translation>
    </message>
    <message>
        <source>XLSX has no previewable worksheets</source>
        <translation>Het XLSX-bestand bevat geen werkbladen om weer te geven</translation>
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
        <translation>Er is geen update-URL geconfigureerd. Stel GLIMRA_UPDATE_URL in of plaats update-url.txt naast het uitvoerbare bestand.</translation>
    </message>
    <message>
        <source>Invalid update URL: %1</source>
        <translation>Ongeldige update-URL: %1</translation>
    </message>
    <message>
        <source>Update check failed: %1</source>
        <translation>Controleren op updates mislukt: %1</translation>
    </message>
    <message>
        <source>The update information is larger than 1 MiB.</source>
        <translation>De update-informatie is groter dan 1 MiB.</translation>
    </message>
    <message>
        <source>No installer download URL is available.</source>
        <translation>Er is geen download-URL voor het installatieprogramma beschikbaar.</translation>
    </message>
    <message>
        <source>Unable to create download file: %1</source>
        <translation>Kan het downloadbestand niet maken: %1</translation>
    </message>
    <message>
        <source>The installer size does not match the update manifest.</source>
        <translation>De grootte van het installatieprogramma komt niet overeen met het updatemanifest.</translation>
    </message>
    <message>
        <source>The installer download is empty.</source>
        <translation>Het gedownloade installatieprogramma is leeg.</translation>
    </message>
    <message>
        <source>The installer SHA-256 digest does not match.</source>
        <translation>De SHA-256-hash van het installatieprogramma komt niet overeen.</translation>
    </message>
    <message>
        <source>Failed to download installer: %1</source>
        <translation>Downloaden van installatieprogramma mislukt: %1</translation>
    </message>
    <message>
        <source>Update information is not valid JSON: %1</source>
        <translation>De update-informatie is geen geldige JSON: %1</translation>
    </message>
    <message>
        <source>The update manifest has no Linux package for %1.</source>
        <translation>Het updatemanifest bevat geen Linux-pakket voor %1.</translation>
    </message>
    <message>
        <source>Update information is missing the version field</source>
        <translation>In de update-informatie ontbreekt het versieveld</translation>
    </message>
    <message>
        <source>The update manifest contains an invalid package version.</source>
        <translation>Het updatemanifest bevat een ongeldige pakketversie.</translation>
    </message>
    <message>
        <source>The update manifest contains an invalid installer size.</source>
        <translation>Het updatemanifest bevat een ongeldige grootte van het installatieprogramma.</translation>
    </message>
    <message>
        <source>Update information contains an invalid SHA-256 digest.</source>
        <translation>De update-informatie bevat een ongeldige SHA-256-hash.</translation>
    </message>
    <message>
        <source>The update manifest contains no usable installer URL.</source>
        <translation>Het updatemanifest bevat geen bruikbare URL voor het installatieprogramma.</translation>
    </message>
    <message>
        <source>New version %1 was found, but update information is missing download_url</source>
        <translation>Nieuwe versie %1 is gevonden, maar in de update-informatie ontbreekt download_url</translation>
    </message>
</context>
<context>
    <name>WindowControls</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximaliseren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Vorig formaat</translation>
    </message>
</context>
<context>
    <name>XlsxRenderer</name>
    <message>
        <source>Direct spreadsheet view currently supports only XLSX content</source>
        <translation>De directe werkbladweergave ondersteunt momenteel alleen XLSX-inhoud</translation>
    </message>
    <message>
        <source>This file has a .%1 extension, but its content is a legacy Excel binary workbook. Native preview currently supports standard OOXML packages only; macros are never executed.</source>
        <translation>Dit bestand heeft de extensie .%1, maar de inhoud is een binaire Excel 97-2003-werkmap. Het ingebouwde voorbeeld ondersteunt alleen standaard OOXML-pakketten; macro&apos;s worden nooit uitgevoerd.</translation>
    </message>
    <message>
        <source>Unable to open XLSX archive</source>
        <translation>Kan het XLSX-archief niet openen</translation>
    </message>
    <message>
        <source>XLSX has no worksheets</source>
        <translation>Het XLSX-bestand bevat geen werkbladen</translation>
    </message>
    <message>
        <source>XML data is empty</source>
        <translation>De XML-gegevens zijn leeg</translation>
    </message>
    <message>
        <source>XML parse failed: %1</source>
        <translation>XML-parsering mislukt: %1</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>compression method %1</source>
        <translation>compressiemethode %1</translation>
    </message>
    <message>
        <source>entry declares %1 bytes, more than the %2 bytes allowed</source>
        <translation>item geeft %1 bytes op, meer dan de toegestane %2 bytes</translation>
    </message>
    <message>
        <source>the file changed after it was opened</source>
        <translation>het bestand is gewijzigd nadat het werd geopend</translation>
    </message>
    <message>
        <source>not enough memory to inflate the entry</source>
        <translation>onvoldoende geheugen om het item uit te pakken</translation>
    </message>
    <message>
        <source>the entry ends before its declared size</source>
        <translation>het item eindigt vóór de opgegeven grootte</translation>
    </message>
    <message>
        <source>the entry holds more data than it declares</source>
        <translation>het item bevat meer gegevens dan opgegeven</translation>
    </message>
    <message>
        <source>CRC-32 mismatch</source>
        <translation>CRC-32 komt niet overeen</translation>
    </message>
</context>
<context>
    <name>quicklook::QuickLookAgent</name>
    <message>
        <source>Hide Quick Preview</source>
        <translation>Snel voorbeeld verbergen</translation>
    </message>
    <message>
        <source>Show Quick Preview</source>
        <translation>Snel voorbeeld weergeven</translation>
    </message>
    <message>
        <source>Glimra Quick Preview - %1</source>
        <translation>Glimra Snel voorbeeld - %1</translation>
    </message>
    <message>
        <source>Glimra Quick Preview is running</source>
        <translation>Glimra Snel voorbeeld is actief</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Instellingen openen</translation>
    </message>
    <message>
        <source>Exit Quick Preview</source>
        <translation>Snel voorbeeld afsluiten</translation>
    </message>
</context>
<context>
    <name>quicklook::QuickLookWindow</name>
    <message>
        <source>Quick Preview</source>
        <translation>Snel voorbeeld</translation>
    </message>
    <message>
        <source>Close Preview (Esc)</source>
        <translation>Voorbeeld sluiten (Esc)</translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation>Voorbeeld sluiten</translation>
    </message>
    <message>
        <source>Quick Preview - %1</source>
        <translation>Snel voorbeeld - %1</translation>
    </message>
    <message>
        <source>Loading %1...</source>
        <translation>%1 laden...</translation>
    </message>
</context>
</TS>
