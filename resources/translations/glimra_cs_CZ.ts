<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>CodePreviewWidget</name>
    <message>
        <source>showing the first %1 MiB of %2 MiB</source>
        <translation>zobrazeno prvních %1 MiB z %2 MiB</translation>
    </message>
</context>
<context>
    <name>ConvertError</name>
    <message>
        <source>Part of this document was left out because it goes past a limit of the preview.</source>
        <translation>Část tohoto dokumentu byla vynechána, protože překračuje limit náhledu.</translation>
    </message>
    <message>
        <source>unsupported input: %1</source>
        <translation>nepodporovaný vstup: %1</translation>
    </message>
    <message>
        <source>malformed document (%1): %2</source>
        <translation>chybný dokument (%1): %2</translation>
    </message>
    <message>
        <source>malformed document: %1</source>
        <translation>chybný dokument: %1</translation>
    </message>
    <message>
        <source>document is encrypted</source>
        <translation>dokument je zašifrovaný</translation>
    </message>
    <message>
        <source>resource limit exceeded (%1): %2</source>
        <translation>překročen limit prostředků (%1): %2</translation>
    </message>
    <message>
        <source>missing required part: %1</source>
        <translation>chybí povinná část: %1</translation>
    </message>
    <message>
        <source>io error: %1</source>
        <translation>chyba vstupu/výstupu: %1</translation>
    </message>
</context>
<context>
    <name>CsvRenderer</name>
    <message>
        <source>Delimited table preview currently supports only CSV/TSV</source>
        <translation>Náhled tabulek s oddělovači zatím podporuje pouze CSV/TSV</translation>
    </message>
    <message>
        <source>Delimited file has no previewable rows</source>
        <translation>Soubor s oddělovači neobsahuje žádné řádky pro náhled</translation>
    </message>
</context>
<context>
    <name>CustomMessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>DebugShell</name>
    <message>
        <source>Glimra Debug Shell - %1</source>
        <translation>Ladicí prostředí Glimra - %1</translation>
    </message>
    <message>
        <source>Open preview file</source>
        <translation>Otevřít soubor pro náhled</translation>
    </message>
    <message>
        <source>Supported preview files</source>
        <translation>Podporované soubory pro náhled</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Všechny soubory</translation>
    </message>
</context>
<context>
    <name>DocxBuilder</name>
    <message>
        <source>Text boxes nest deeper than %1 levels; deeper content was kept as text.</source>
        <translation>Textová pole jsou vnořena hlouběji než %1 úrovní; hlubší obsah byl zachován jako text.</translation>
    </message>
    <message>
        <source>Cannot read the main document part</source>
        <translation>Nelze přečíst hlavní část dokumentu</translation>
    </message>
    <message>
        <source>The document has no body</source>
        <translation>Dokument nemá tělo</translation>
    </message>
    <message>
        <source>脚注</source>
        <translation>Poznámky pod čarou</translation>
    </message>
    <message>
        <source>尾注</source>
        <translation>Vysvětlivky</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>Soubor není platný balíček OpenXML ZIP</translation>
    </message>
    <message>
        <source>The file changed while it was being read</source>
        <translation>Soubor se během čtení změnil</translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation>Soubor je prázdný</translation>
    </message>
    <message>
        <source>Table nesting exceeds %1 levels; deeper content was flattened to text.</source>
        <translation>Vnoření tabulek přesahuje %1 úrovní; hlubší obsah byl převeden na prostý text.</translation>
    </message>
</context>
<context>
    <name>EpubImporter</name>
    <message>
        <source>The chapter %1 is not well-formed XHTML; it was read as HTML.</source>
        <translation>Kapitola %1 není správně utvořený XHTML; byla načtena jako HTML.</translation>
    </message>
    <message>
        <source>The chapter %1 is not well-formed XHTML and too large to read as HTML; it was left out.</source>
        <translation>Kapitola %1 není správně utvořený XHTML a je příliš velká na čtení jako HTML; byla vynechána.</translation>
    </message>
</context>
<context>
    <name>FileBrowserWindow</name>
    <message>
        <source>Folder path</source>
        <translation>Cesta ke složce</translation>
    </message>
    <message>
        <source>Edit the folder path and press Enter to open it.</source>
        <translation>Upravte cestu ke složce a stisknutím klávesy Enter ji otevřete.</translation>
    </message>
    <message>
        <source>Edit path</source>
        <translation>Upravit cestu</translation>
    </message>
    <message>
        <source>Enter a folder path.</source>
        <translation>Zadejte cestu ke složce.</translation>
    </message>
    <message>
        <source>Folder does not exist. Check the path, then press Enter.</source>
        <translation>Složka neexistuje. Zkontrolujte cestu a stiskněte klávesu Enter.</translation>
    </message>
    <message>
        <source>Switch to Dark Mode</source>
        <translation>Přepnout na tmavý režim</translation>
    </message>
    <message>
        <source>Switch to Light Mode</source>
        <translation>Přepnout na světlý režim</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Soubory</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Otevřít složku</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otevřít soubor</translation>
    </message>
    <message>
        <source>Loading folder...</source>
        <translation>Načítání složky...</translation>
    </message>
    <message>
        <source>Open in System File Manager</source>
        <translation>Otevřít ve správci souborů systému</translation>
    </message>
    <message>
        <source>Open with System App</source>
        <translation>Otevřít v systémové aplikaci</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Otevřít umístění souboru</translation>
    </message>
</context>
<context>
    <name>ImagePreviewWidget</name>
    <message>
        <source>Unable to open image: %1</source>
        <translation>Nelze otevřít obrázek: %1</translation>
    </message>
    <message>
        <source>Image is too large to preview: %1 x %2 pixels</source>
        <translation>Obrázek je pro náhled příliš velký: %1 x %2 pixelů</translation>
    </message>
    <message>
        <source>Unable to decode image %1: %2</source>
        <translation>Nelze dekódovat obrázek %1: %2</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Kopírovat obrázek</translation>
    </message>
    <message>
        <source>Save Image As...</source>
        <translation>Uložit obrázek jako...</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation>Uložit obrázek jako</translation>
    </message>
    <message>
        <source>PNG images (*.png);;JPEG images (*.jpg *.jpeg);;BMP images (*.bmp);;WebP images (*.webp);;All files (*)</source>
        <translation>Obrázky PNG (*.png);;Obrázky JPEG (*.jpg *.jpeg);;Obrázky BMP (*.bmp);;Obrázky WebP (*.webp);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Uložení se nezdařilo</translation>
    </message>
    <message>
        <source>Unable to save image to: %1</source>
        <translation>Obrázek nelze uložit do: %1</translation>
    </message>
</context>
<context>
    <name>LegacyOfficeParser</name>
    <message>
        <source>The file is not an OLE Compound File document.</source>
        <translation>Soubor není složený soubor OLE.</translation>
    </message>
    <message>
        <source>The OLE Compound File header is truncated.</source>
        <translation>Záhlaví složeného souboru OLE je zkrácené.</translation>
    </message>
    <message>
        <source>Unsupported OLE Compound File geometry.</source>
        <translation>Nepodporovaná geometrie složeného souboru OLE.</translation>
    </message>
    <message>
        <source>The OLE FAT table is missing.</source>
        <translation>Chybí tabulka FAT souboru OLE.</translation>
    </message>
    <message>
        <source>The OLE directory stream could not be read.</source>
        <translation>Datový proud adresáře OLE se nepodařilo přečíst.</translation>
    </message>
    <message>
        <source>Sheet%1</source>
        <translation>List%1</translation>
    </message>
    <message>
        <source>No BIFF records were found in the legacy Excel workbook.</source>
        <translation>V sešitu Excel 97-2003 nebyly nalezeny žádné záznamy BIFF.</translation>
    </message>
    <message>
        <source>The workbook sheet directory was missing; records were exposed as a single worksheet.</source>
        <translation>Adresář listů sešitu chyběl; záznamy se zobrazují jako jediný list.</translation>
    </message>
    <message>
        <source>No readable cells were found in the legacy Excel workbook.</source>
        <translation>V sešitu Excel 97-2003 nebyly nalezeny žádné čitelné buňky.</translation>
    </message>
    <message>
        <source>Version 1 reads BIFF worksheet values and merged ranges; charts, macros and exact Excel formatting are not rendered yet.</source>
        <translation>Verze 1 čte hodnoty a sloučené oblasti listů BIFF; grafy, makra a přesné formátování Excelu se zatím nevykreslují.</translation>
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
        <translation>Analyzátor Office 97-2003 nevrátil žádný výsledek.</translation>
    </message>
    <message>
        <source>The legacy Office file is empty.</source>
        <translation>Soubor Office 97-2003 je prázdný.</translation>
    </message>
    <message>
        <source>The OLE file does not contain a supported WordDocument, Workbook or PowerPoint Document stream.</source>
        <translation>Soubor OLE neobsahuje podporovaný datový proud WordDocument, Workbook ani PowerPoint Document.</translation>
    </message>
    <message>
        <source>The PowerPoint Document stream is missing or truncated.</source>
        <translation>Datový proud PowerPoint Document chybí nebo je zkrácený.</translation>
    </message>
    <message>
        <source>Some slide pictures were left out: a slide shows at most %1 pictures and a presentation at most %2.</source>
        <translation>Některé obrázky snímků byly vynechány: snímek zobrazí nejvýše %1 obrázků a prezentace nejvýše %2.</translation>
    </message>
    <message>
        <source>PowerPoint text records were incomplete; readable text recovery was used.</source>
        <translation>Textové záznamy PowerPointu byly neúplné; byla použita obnova čitelného textu.</translation>
    </message>
    <message>
        <source>No readable PowerPoint slide text was found.</source>
        <translation>Nebyl nalezen žádný čitelný text snímků PowerPointu.</translation>
    </message>
    <message>
        <source>No supported embedded PowerPoint image fills were found; the preview uses selectable slide text.</source>
        <translation>Nebyly nalezeny žádné podporované vložené obrázkové výplně PowerPointu; náhled používá text snímků, který lze vybrat.</translation>
    </message>
    <message>
        <source>Embedded WMF/EMF pictures are skipped in this Word preview.</source>
        <translation>Vložené obrázky WMF/EMF se v tomto náhledu Wordu vynechávají.</translation>
    </message>
    <message>
        <source>Some pictures of this Word document were left out because it holds too many of them.</source>
        <translation>Některé obrázky tohoto dokumentu Word byly vynechány, protože jich obsahuje příliš mnoho.</translation>
    </message>
    <message>
        <source>The Word piece table could not be decoded completely; readable text recovery was used.</source>
        <translation>Tabulku částí dokumentu Word se nepodařilo úplně dekódovat; byla použita obnova čitelného textu.</translation>
    </message>
    <message>
        <source>Unexpected Word FIB signature; attempting recovery.</source>
        <translation>Neočekávaný podpis FIB dokumentu Word; probíhá pokus o obnovu.</translation>
    </message>
    <message>
        <source>No readable Word document content was found.</source>
        <translation>Nebyl nalezen žádný čitelný obsah dokumentu Word.</translation>
    </message>
    <message>
        <source>Text box content was recovered without original shape position or text direction.</source>
        <translation>Obsah textových polí byl obnoven bez původní polohy tvarů a směru textu.</translation>
    </message>
    <message>
        <source>The Word stylesheet was truncated; remaining styles were skipped.</source>
        <translation>Tabulka stylů Wordu byla zkrácená; zbývající styly byly vynechány.</translation>
    </message>
    <message>
        <source>A cyclic Word style inheritance chain was cut; remaining styles were applied from the acyclic prefix.</source>
        <translation>Cyklický řetězec dědičnosti stylů Wordu byl přerušen; zbývající styly byly použity z jeho necyklického začátku.</translation>
    </message>
    <message>
        <source>%1 files are not supported; only %2 and newer files can be previewed.</source>
        <translation>Soubory %1 nejsou podporovány; náhled lze zobrazit jen u souborů %2 a novějších.</translation>
    </message>
    <message>
        <source>This Word 6.0/95 document is shown as plain text, without its formatting.</source>
        <translation>Tento dokument Word 6.0/95 je zobrazen jako prostý text bez formátování.</translation>
    </message>
</context>
<context>
    <name>LegacyPowerPointRenderer</name>
    <message>
        <source>No renderable slides were found in the legacy PowerPoint presentation.</source>
        <translation>V prezentaci PowerPoint 97-2003 nebyly nalezeny žádné snímky, které lze vykreslit.</translation>
    </message>
    <message>
        <source>The selected file is not a supported legacy PowerPoint presentation.</source>
        <translation>Vybraný soubor není podporovaná prezentace PowerPoint 97-2003.</translation>
    </message>
    <message>
        <source>Unable to open legacy PowerPoint document: %1</source>
        <translation>Nelze otevřít dokument PowerPoint 97-2003: %1</translation>
    </message>
    <message>
        <source>Unknown legacy PowerPoint rendering error</source>
        <translation>Neznámá chyba při vykreslování prezentace PowerPoint 97-2003</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>Snímek %1</translation>
    </message>
    <message>
        <source>Legacy PPT · Slide %1</source>
        <translation>PPT 97-2003 · Snímek %1</translation>
    </message>
</context>
<context>
    <name>LegacySpreadsheetRenderer</name>
    <message>
        <source>The selected file is not a supported legacy Excel workbook.</source>
        <translation>Vybraný soubor není podporovaný sešit Excel 97-2003.</translation>
    </message>
    <message>
        <source>No readable worksheets were found in the legacy Excel workbook.</source>
        <translation>V sešitu Excel 97-2003 nebyly nalezeny žádné čitelné listy.</translation>
    </message>
</context>
<context>
    <name>LegacyWordRenderer</name>
    <message>
        <source>The selected file is not a supported legacy Word document.</source>
        <translation>Vybraný soubor není podporovaný dokument Word 97-2003.</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>Russian</source>
        <translation>Ruština</translation>
    </message>
    <message>
        <source>Turkish (Turkey)</source>
        <translation>Turečtina (Turecko)</translation>
    </message>
    <message>
        <source>Greek (Greece)</source>
        <translation>Řečtina (Řecko)</translation>
    </message>
    <message>
        <source>German (Germany)</source>
        <translation>Němčina (Německo)</translation>
    </message>
    <message>
        <source>Italian (Italy)</source>
        <translation>Italština (Itálie)</translation>
    </message>
    <message>
        <source>Czech (Czech Republic)</source>
        <translation>Čeština (Česko)</translation>
    </message>
    <message>
        <source>Japanese (Japan)</source>
        <translation>Japonština (Japonsko)</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korejština</translation>
    </message>
    <message>
        <source>French (France)</source>
        <translation>Francouzština (Francie)</translation>
    </message>
    <message>
        <source>Polish (Poland)</source>
        <translation>Polština (Polsko)</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Švédština</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Litevština</translation>
    </message>
    <message>
        <source>Simplified Chinese (Mainland China)</source>
        <translation>Čínština zjednodušená (pevninská Čína)</translation>
    </message>
    <message>
        <source>Traditional Chinese (Taiwan)</source>
        <translation>Čínština tradiční (Tchaj-wan)</translation>
    </message>
    <message>
        <source>English (United States)</source>
        <translation>Angličtina (Spojené státy)</translation>
    </message>
    <message>
        <source>Dutch (Netherlands)</source>
        <translation>Nizozemština (Nizozemsko)</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>Portugalština (Brazílie)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>Portugalština (Portugalsko)</translation>
    </message>
    <message>
        <source>Spanish (Mexico)</source>
        <translation>Španělština (Mexiko)</translation>
    </message>
    <message>
        <source>Vietnamese (Vietnam)</source>
        <translation>Vietnamština (Vietnam)</translation>
    </message>
    <message>
        <source>Arabic (Jordan)</source>
        <translation>Arabština (Jordánsko)</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Podle systému</translation>
    </message>
</context>
<context>
    <name>MarkdownRenderer</name>
    <message>
        <source>showing the first %1 MiB of %2 MiB</source>
        <translation>zobrazeno prvních %1 MiB z %2 MiB</translation>
    </message>
    <message>
        <source>md4c failed to render Markdown</source>
        <translation>md4c nedokázal vykreslit Markdown</translation>
    </message>
    <message>
        <source>showing the first %1 of %2 table cells</source>
        <translation>zobrazeno prvních %1 z %2 buněk tabulek</translation>
    </message>
</context>
<context>
    <name>OfficeMarkdownConverter</name>
    <message>
        <source>Unsupported OpenXML content: %1</source>
        <translation>Nepodporovaný obsah OpenXML: %1</translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation>Soubor je prázdný</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>Soubor není platný balíček OpenXML ZIP</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obrázek</translation>
    </message>
    <message>
        <source>[Image]</source>
        <translation>[Obrázek]</translation>
    </message>
    <message>
        <source>DOCX is missing word/document.xml</source>
        <translation>V souboru DOCX chybí word/document.xml</translation>
    </message>
    <message>
        <source>Table image</source>
        <translation>Obrázek tabulky</translation>
    </message>
    <message>
        <source>[External image](%1)

</source>
        <translation>[Externí obrázek](%1)

</translation>
    </message>
    <message>
        <source>Unsupported image format: %1</source>
        <translation>Nepodporovaný formát obrázku: %1</translation>
    </message>
    <message>
        <source>_[Unsupported image: %1]_

</source>
        <translation>_[Nepodporovaný obrázek: %1]_

</translation>
    </message>
    <message>
        <source>The image preview limit has been reached.</source>
        <translation>Bylo dosaženo limitu počtu obrázků v náhledu.</translation>
    </message>
    <message>
        <source>Unable to read image: %1</source>
        <translation>Nelze přečíst obrázek: %1</translation>
    </message>
    <message>
        <source>Image is too large and was skipped: %1</source>
        <translation>Obrázek je příliš velký a byl vynechán: %1</translation>
    </message>
    <message>
        <source>_[Skipped image: %1]_

</source>
        <translation>_[Vynechaný obrázek: %1]_

</translation>
    </message>
    <message>
        <source>Image path is unsafe and was skipped: %1</source>
        <translation>Cesta k obrázku není bezpečná a obrázek byl vynechán: %1</translation>
    </message>
    <message>
        <source>Unable to write image cache: %1</source>
        <translation>Nelze zapsat mezipaměť obrázků: %1</translation>
    </message>
    <message>
        <source>Unable to finish writing image cache: %1</source>
        <translation>Nelze dokončit zápis mezipaměti obrázků: %1</translation>
    </message>
    <message>
        <source>PPTX has no slide XML files</source>
        <translation>Soubor PPTX neobsahuje žádné soubory XML snímků</translation>
    </message>
    <message>
        <source>## Slide %1

</source>
        <translation>## Snímek %1

</translation>
    </message>
    <message>
        <source>_This slide has no text._

</source>
        <translation>_Tento snímek neobsahuje žádný text._

</translation>
    </message>
    <message>
        <source>Slide %1 image</source>
        <translation>Obrázek snímku %1</translation>
    </message>
    <message>
        <source>[Image]

</source>
        <translation>[Obrázek]

</translation>
    </message>
    <message>
        <source>

&gt; Preview content was truncated.
</source>
        <translation>

&gt; Obsah náhledu byl zkrácen.
</translation>
    </message>
    <message>
        <source>XML parse failed: %1</source>
        <translation>Analýza XML se nezdařila: %1</translation>
    </message>
    <message>
        <source>%1 declares %2 bytes, more than the %3 bytes allowed</source>
        <translation>%1 uvádí %2 bajtů, víc než povolených %3 bajtů</translation>
    </message>
    <message>
        <source>Worksheet image</source>
        <translation>Obrázek listu</translation>
    </message>
    <message>
        <source>### Images

</source>
        <translation>### Obrázky

</translation>
    </message>
    <message>
        <source>_Unable to read worksheet XML._

</source>
        <translation>_Nelze přečíst XML listu._

</translation>
    </message>
    <message>
        <source>_Unable to parse worksheet XML._

</source>
        <translation>_Nelze analyzovat XML listu._

</translation>
    </message>
    <message>
        <source>_No visible cells._

</source>
        <translation>_Žádné viditelné buňky._

</translation>
    </message>
    <message>
        <source>
&gt; Worksheet preview was truncated to %1 rows.
</source>
        <translation>
&gt; Náhled listu byl zkrácen na %1 řádků.
</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>List %1</translation>
    </message>
    <message>
        <source>XLSX has no worksheets</source>
        <translation>Soubor XLSX neobsahuje žádné listy</translation>
    </message>
    <message>
        <source>## Worksheet: %1

</source>
        <translation>## List: %1

</translation>
    </message>
</context>
<context>
    <name>OfficeOpenError</name>
    <message>
        <source>This file format is not supported (%1).</source>
        <translation>Tento formát souboru není podporován (%1).</translation>
    </message>
    <message>
        <source>The document is damaged or unreadable (%1): %2.</source>
        <translation>Dokument je poškozený nebo nečitelný (%1): %2.</translation>
    </message>
    <message>
        <source>The document is damaged or unreadable (%1).</source>
        <translation>Dokument je poškozený nebo nečitelný (%1).</translation>
    </message>
    <message>
        <source>This document is encrypted or password-protected and cannot be previewed.</source>
        <translation>Tento dokument je zašifrovaný nebo chráněný heslem a jeho náhled nelze zobrazit.</translation>
    </message>
    <message>
        <source>This document exceeds an internal safety limit (%1) and cannot be previewed.</source>
        <translation>Tento dokument překračuje interní bezpečnostní limit (%1) a jeho náhled nelze zobrazit.</translation>
    </message>
    <message>
        <source>The document is missing a required part (%1) and cannot be previewed.</source>
        <translation>V dokumentu chybí povinná část (%1) a jeho náhled nelze zobrazit.</translation>
    </message>
</context>
<context>
    <name>OfficePageDump</name>
    <message>
        <source>No page could be written into %1.</source>
        <translation>Do %1 nebylo možné zapsat žádnou stránku.</translation>
    </message>
</context>
<context>
    <name>OfficeRenderer</name>
    <message>
        <source>XML parse failed: %1</source>
        <translation>Analýza XML se nezdařila: %1</translation>
    </message>
    <message>
        <source>The document or font settings changed during layout. Open the document again.</source>
        <translation>Nastavení dokumentu nebo písma se během rozvržení změnilo. Otevřete dokument znovu.</translation>
    </message>
    <message>
        <source>Unable to open Office document: %1</source>
        <translation>Nelze otevřít dokument Office: %1</translation>
    </message>
    <message>
        <source>Pages of .%1 files are not available in this build.</source>
        <translation type="vanished">Stránky souborů .%1 nejsou v tomto sestavení k dispozici.</translation>
    </message>
    <message>
        <source>Native Office preview currently supports only PPTX/PPTM/DOCX/DOCM/XLSX/XLSM/RTF/ODT/EPUB and legacy .doc. Legacy .xls/.ppt no longer use COM automation.</source>
        <translation>Nativní náhled Office zatím podporuje pouze PPTX/PPTM/DOCX/DOCM/XLSX/XLSM/RTF/ODT/EPUB a .doc (97-2003). Soubory .xls/.ppt (97-2003) již nepoužívají automatizaci COM.</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>Soubor není platný balíček OpenXML ZIP</translation>
    </message>
    <message>
        <source>DOCX is missing word/document.xml</source>
        <translation>V souboru DOCX chybí word/document.xml</translation>
    </message>
    <message>
        <source>The selected file is not a supported legacy Word document.</source>
        <translation type="vanished">Vybraný soubor není podporovaný dokument Word 97-2003.</translation>
    </message>
    <message>
        <source>QTextDocument direct preview currently supports only DOCX/DOCM/PPTX/PPTM</source>
        <translation>Přímý náhled pomocí QTextDocument zatím podporuje pouze DOCX/DOCM/PPTX/PPTM</translation>
    </message>
    <message>
        <source>PPTX is missing ppt/presentation.xml</source>
        <translation>V souboru PPTX chybí ppt/presentation.xml</translation>
    </message>
</context>
<context>
    <name>OfficeTexts</name>
    <message>
        <source>DOCX pages without the document model are not available in this build.</source>
        <translation type="vanished">Stránky DOCX bez modelu dokumentu nejsou v tomto sestavení k dispozici.</translation>
    </message>
    <message>
        <source>The document produced no pages.</source>
        <translation>Z dokumentu nevznikly žádné stránky.</translation>
    </message>
    <message>
        <source>This file has a .%1 extension, but its content is a legacy Office binary document. Native preview currently supports standard OOXML packages only; macros are never executed.</source>
        <translation>Tento soubor má příponu .%1, ale jeho obsahem je binární dokument Office 97-2003. Nativní náhled zatím podporuje pouze standardní balíčky OOXML; makra se nikdy nespouštějí.</translation>
    </message>
    <message>
        <source>Unknown Office rendering error</source>
        <translation>Neznámá chyba při vykreslování dokumentu Office</translation>
    </message>
    <message>
        <source>Unable to open Office document: %1</source>
        <translation>Nelze otevřít dokument Office: %1</translation>
    </message>
    <message>
        <source>No visible cells</source>
        <translation>Žádné viditelné buňky</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>Soubor není platný balíček OpenXML ZIP</translation>
    </message>
    <message>
        <source>XLSX package is missing workbook worksheets</source>
        <translation>V balíčku XLSX chybí listy sešitu</translation>
    </message>
    <message>
        <source>XLSX has no renderable pages</source>
        <translation>Soubor XLSX nemá žádné stránky, které lze vykreslit</translation>
    </message>
    <message>
        <source>Failed to initialize DOCX text preview</source>
        <translation>Textový náhled DOCX se nepodařilo inicializovat</translation>
    </message>
    <message>
        <source>The DOCX text document is not available in this build.</source>
        <translation type="vanished">Textový dokument DOCX není v tomto sestavení k dispozici.</translation>
    </message>
    <message>
        <source>This document type is not available in this build.</source>
        <translation type="vanished">Tento typ dokumentu není v tomto sestavení k dispozici.</translation>
    </message>
    <message>
        <source>The document produced no content.</source>
        <translation>Z dokumentu nevznikl žádný obsah.</translation>
    </message>
    <message>
        <source>Unknown document partial refresh error</source>
        <translation>Neznámá chyba částečné aktualizace dokumentu</translation>
    </message>
    <message>
        <source>Unknown PPTX partial refresh error</source>
        <translation>Neznámá chyba částečné aktualizace PPTX</translation>
    </message>
    <message>
        <source>Invalid page range for document partial refresh</source>
        <translation>Neplatný rozsah stránek pro částečnou aktualizaci dokumentu</translation>
    </message>
    <message>
        <source>PPTX partial refresh supports only PPTX content</source>
        <translation>Částečná aktualizace PPTX podporuje pouze obsah PPTX</translation>
    </message>
    <message>
        <source>Invalid page range for PPTX partial refresh</source>
        <translation>Neplatný rozsah stránek pro částečnou aktualizaci PPTX</translation>
    </message>
    <message>
        <source>PPTX has no renderable slides</source>
        <translation>Soubor PPTX nemá žádné snímky, které lze vykreslit</translation>
    </message>
    <message>
        <source>PPTX has no directly displayable slides</source>
        <translation>Soubor PPTX nemá žádné snímky, které lze přímo zobrazit</translation>
    </message>
    <message>
        <source>Blank slide</source>
        <translation>Prázdný snímek</translation>
    </message>
    <message>
        <source>PPTX has no directly displayable content</source>
        <translation>Soubor PPTX nemá žádný obsah, který lze přímo zobrazit</translation>
    </message>
    <message>
        <source>Failed to initialize PPTX text preview</source>
        <translation>Textový náhled PPTX se nepodařilo inicializovat</translation>
    </message>
    <message>
        <source>The rest of the presentation is too long to show as a text document.</source>
        <translation>Zbytek prezentace je příliš dlouhý na to, aby se dal zobrazit jako textový dokument.</translation>
    </message>
</context>
<context>
    <name>OtlMarkdownUploader</name>
    <message>
        <source>The document service address &quot;%1&quot; is not usable: give a host name, reached over https (plain http only for a loopback address).</source>
        <translation>Adresu služby dokumentů „%1“ nelze použít: zadejte název hostitele dostupného přes https (prosté http jen pro adresu zpětné smyčky).</translation>
    </message>
    <message>
        <source>No document service is configured. Set &quot;%1&quot; in the settings or the %2 environment variable.</source>
        <translation>Není nakonfigurována žádná služba dokumentů. Nastavte „%1“ v nastavení nebo proměnnou prostředí %2.</translation>
    </message>
    <message>
        <source>Request failed: %1</source>
        <translation>Požadavek se nezdařil: %1</translation>
    </message>
    <message>
        <source>the reply is too large</source>
        <translation>odpověď je příliš velká</translation>
    </message>
    <message>
        <source>the connection closed before the reply</source>
        <translation>spojení bylo ukončeno před odpovědí</translation>
    </message>
    <message>
        <source>the service redirected the request (HTTP %1)</source>
        <translation>služba požadavek přesměrovala (HTTP %1)</translation>
    </message>
    <message>
        <source>Response is not valid JSON</source>
        <translation>Odpověď není platný JSON</translation>
    </message>
    <message>
        <source>MCP initialization failed</source>
        <translation>Inicializace MCP se nezdařila</translation>
    </message>
    <message>
        <source>MCP tool call failed: %1</source>
        <translation>Volání nástroje MCP se nezdařilo: %1</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Požadavek se nezdařil</translation>
    </message>
    <message>
        <source>Missing OTL token. Configure &quot;otl/token&quot; in the settings or the KDOC_TOKEN environment variable.</source>
        <translation>Chybí token OTL. Nakonfigurujte „otl/token“ v nastavení nebo proměnnou prostředí KDOC_TOKEN.</translation>
    </message>
    <message>
        <source>Markdown Document</source>
        <translation>Dokument Markdown</translation>
    </message>
    <message>
        <source>Markdown content is empty.</source>
        <translation>Obsah Markdown je prázdný.</translation>
    </message>
    <message>
        <source>Unable to parse drive_id.</source>
        <translation>Nelze analyzovat drive_id.</translation>
    </message>
    <message>
        <source>Unable to create OTL document.</source>
        <translation>Nelze vytvořit dokument OTL.</translation>
    </message>
    <message>
        <source>Unable to write Markdown to OTL.</source>
        <translation>Nelze zapsat Markdown do OTL.</translation>
    </message>
</context>
<context>
    <name>PdfPreviewWidget</name>
    <message>
        <source>This link was not opened: only web and e-mail links can be opened from a preview.</source>
        <translation>Tento odkaz nebyl otevřen: z náhledu lze otevírat jen webové a e-mailové odkazy.</translation>
    </message>
    <message>
        <source>（无标题）</source>
        <translation>(Bez názvu)</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Záložky</translation>
    </message>
    <message>
        <source>Close bookmarks</source>
        <translation>Zavřít záložky</translation>
    </message>
    <message>
        <source>Copy Selected Text</source>
        <translation>Kopírovat vybraný text</translation>
    </message>
    <message>
        <source>PDF 需要密码</source>
        <translation>Vyžaduje se heslo k PDF</translation>
    </message>
    <message>
        <source>此 PDF 已加密，请输入打开密码：</source>
        <translation>Tento soubor PDF je zašifrovaný. Zadejte heslo pro jeho otevření:</translation>
    </message>
    <message>
        <source>Rendering document...</source>
        <translation>Vykreslování dokumentu...</translation>
    </message>
    <message>
        <source>PDF has no renderable pages</source>
        <translation>Soubor PDF nemá žádné stránky, které lze vykreslit</translation>
    </message>
</context>
<context>
    <name>PdfRenderer</name>
    <message>
        <source>Unknown PDFium rendering error</source>
        <translation type="vanished">Neznámá chyba vykreslování PDFium</translation>
    </message>
    <message>
        <source>PDF file is empty.</source>
        <translation>Soubor PDF je prázdný.</translation>
    </message>
    <message>
        <source>PDF file is too large to preview.</source>
        <translation>Soubor PDF je pro náhled příliš velký.</translation>
    </message>
    <message>
        <source>This PDF requires a password to open.</source>
        <translation>K otevření tohoto souboru PDF je vyžadováno heslo.</translation>
    </message>
    <message>
        <source>The PDF password is incorrect.</source>
        <translation>Heslo k PDF je nesprávné.</translation>
    </message>
    <message>
        <source>PDFium cannot read this PDF. It may be corrupted or encrypted.</source>
        <translation type="vanished">PDFium nemůže tento soubor PDF přečíst. Může být poškozený nebo zašifrovaný.</translation>
    </message>
    <message>
        <source>PDF has no pages</source>
        <translation>Soubor PDF nemá žádné stránky</translation>
    </message>
    <message>
        <source>The document changed during preview. Open it again.</source>
        <translation>Dokument se během náhledu změnil. Otevřete ho znovu.</translation>
    </message>
    <message>
        <source>Unable to render PDF page %1</source>
        <translation>Nelze vykreslit stránku PDF %1</translation>
    </message>
    <message>
        <source>PDF has no renderable pages</source>
        <translation>Soubor PDF nemá žádné stránky, které lze vykreslit</translation>
    </message>
    <message>
        <source>Unknown PDFium rerender error</source>
        <translation type="vanished">Neznámá chyba opětovného vykreslení PDFium</translation>
    </message>
    <message>
        <source>Unable to open PDF: %1</source>
        <translation>Nelze otevřít PDF: %1</translation>
    </message>
    <message>
        <source>Invalid PDF rerender parameters</source>
        <translation>Neplatné parametry opětovného vykreslení PDF</translation>
    </message>
    <message>
        <source>Unknown PDF rendering error</source>
        <translation>Neznámá chyba vykreslování PDF</translation>
    </message>
    <message>
        <source>This PDF cannot be read. It may be corrupted or encrypted.</source>
        <translation>Tento soubor PDF nelze přečíst. Může být poškozený nebo zašifrovaný.</translation>
    </message>
    <message>
        <source>Unknown PDF rerender error</source>
        <translation>Neznámá chyba opětovného vykreslení PDF</translation>
    </message>
</context>
<context>
    <name>PdfiumMarkdownConverter</name>
    <message>
        <source>Unable to export image on page %1.</source>
        <translation>Nelze exportovat obrázek na stránce %1.</translation>
    </message>
    <message>
        <source>Image on page %1 is empty or too large and was skipped.</source>
        <translation>Obrázek na stránce %1 je prázdný nebo příliš velký a byl vynechán.</translation>
    </message>
    <message>
        <source>Unable to write PDF image cache: %1</source>
        <translation>Nelze zapsat mezipaměť obrázků PDF: %1</translation>
    </message>
    <message>
        <source>Page %1 image %2</source>
        <translation>Stránka %1, obrázek %2</translation>
    </message>
    <message>
        <source>The PDF image limit has been reached; remaining images were skipped.</source>
        <translation>Bylo dosaženo limitu počtu obrázků PDF; zbývající obrázky byly vynechány.</translation>
    </message>
    <message>
        <source>PDF file is empty.</source>
        <translation>Soubor PDF je prázdný.</translation>
    </message>
    <message>
        <source>PDFium cannot read this PDF. It may be corrupted or encrypted.</source>
        <translation type="vanished">PDFium nemůže tento soubor PDF přečíst. Může být poškozený nebo zašifrovaný.</translation>
    </message>
    <message>
        <source>## Page %1

%2</source>
        <translation>## Stránka %1

%2</translation>
    </message>
    <message>
        <source>PDFium did not extract text that can be converted to Markdown.</source>
        <translation type="vanished">PDFium nevyextrahoval žádný text, který lze převést na Markdown.</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>Dokument PDF</translation>
    </message>
    <message>
        <source>This PDF cannot be read. It may be corrupted or encrypted.</source>
        <translation>Tento soubor PDF nelze přečíst. Může být poškozený nebo zašifrovaný.</translation>
    </message>
    <message>
        <source>No text that can be converted to Markdown was extracted from this PDF.</source>
        <translation>Z tohoto souboru PDF se nepodařilo extrahovat žádný text, který lze převést na Markdown.</translation>
    </message>
</context>
<context>
    <name>PreviewAssociationPage</name>
    <message>
        <source>Windows rejected the change.</source>
        <translation>Systém Windows změnu odmítl.</translation>
    </message>
    <message>
        <source>The association changed. Review the current previewer and try again.</source>
        <translation>Přidružení se změnilo. Zkontrolujte aktuální prohlížeč náhledů a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Windows did not select Glimra after applying the change.</source>
        <translation>Systém Windows po použití změny nevybral aplikaci Glimra.</translation>
    </message>
    <message>
        <source>The previous association could not be restored.</source>
        <translation>Předchozí přidružení se nepodařilo obnovit.</translation>
    </message>
    <message>
        <source>Preview files (%1)</source>
        <translation>Soubory pro náhled (%1)</translation>
    </message>
    <message>
        <source>Choose a File to Preview in Explorer</source>
        <translation>Vybrat soubor pro náhled v Průzkumníkovi souborů</translation>
    </message>
    <message>
        <source>Try an Example</source>
        <translation>Vyzkoušet příklad</translation>
    </message>
    <message>
        <source>Choose a file that currently uses Glimra.</source>
        <translation>Vyberte soubor, který aktuálně používá aplikaci Glimra.</translation>
    </message>
    <message>
        <source>The file is selected in Explorer. Use Alt+P to open the preview pane and reselect the file if needed.</source>
        <translation>Soubor je vybrán v Průzkumníkovi souborů. Stisknutím kláves Alt+P otevřete podokno náhledu a v případě potřeby soubor vyberte znovu.</translation>
    </message>
    <message>
        <source>Could not select the file in Explorer (%1).</source>
        <translation>Soubor se v Průzkumníkovi souborů nepodařilo vybrat (%1).</translation>
    </message>
    <message>
        <source>Review Selection (%1)</source>
        <translation>Zkontrolovat výběr (%1)</translation>
    </message>
    <message>
        <source>Switch Formats to Glimra</source>
        <translation>Přepnout formáty na Glimru</translation>
    </message>
    <message>
        <source>Enable Unassociated Formats</source>
        <translation>Povolit nepřidružené formáty</translation>
    </message>
    <message>
        <source>Select current previewers or individual extensions to switch.</source>
        <translation>Vyberte aktuální prohlížeče náhledů nebo jednotlivé přípony, které chcete přepnout.</translation>
    </message>
    <message>
        <source>Select file types or individual extensions to enable.</source>
        <translation>Vyberte typy souborů nebo jednotlivé přípony, které chcete povolit.</translation>
    </message>
    <message>
        <source>File Type or Extension</source>
        <translation>Typ souboru nebo přípona</translation>
    </message>
    <message>
        <source>Current Previewer</source>
        <translation>Aktuální prohlížeč náhledů</translation>
    </message>
    <message>
        <source>Review Selection</source>
        <translation>Zkontrolovat výběr</translation>
    </message>
    <message>
        <source>Restored %1</source>
        <translation>Obnoveno: %1</translation>
    </message>
    <message>
        <source>Verified %1</source>
        <translation>Ověřeno: %1</translation>
    </message>
    <message>
        <source>Could not update %1</source>
        <translation>Nelze aktualizovat: %1</translation>
    </message>
    <message>
        <source>Unable to finish the change (%1)</source>
        <translation>Změnu nelze dokončit (%1)</translation>
    </message>
    <message>
        <source>No preview associations changed.</source>
        <translation>Žádná přidružení náhledů se nezměnila.</translation>
    </message>
    <message>
        <source>%1 · %2 (%3)</source>
        <translation>%1 · %2 (%3)</translation>
    </message>
    <message>
        <source>Preview Association Details</source>
        <translation>Podrobnosti přidružení náhledu</translation>
    </message>
    <message>
        <source>DLL: %1
Host: %2
AppID: %3
Registered: %4
Listed: %5</source>
        <translation>DLL: %1
Hostitel: %2
AppID: %3
Registrováno: %4
Uvedeno: %5</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Remove Glimra Associations</source>
        <translation>Odebrat přidružení Glimra</translation>
    </message>
    <message>
        <source>Restore previous previewers for formats currently associated with Glimra?</source>
        <translation>Obnovit předchozí prohlížeče náhledů pro formáty, které jsou aktuálně přidruženy k aplikaci Glimra?</translation>
    </message>
    <message>
        <source>Remove Custom Format</source>
        <translation>Odebrat vlastní formát</translation>
    </message>
    <message>
        <source>Stop Using Glimra</source>
        <translation>Přestat používat Glimru</translation>
    </message>
    <message>
        <source>Restore the previous preview association for %1?</source>
        <translation>Obnovit předchozí přidružení náhledu pro %1?</translation>
    </message>
    <message>
        <source>Remove the custom extension %1?</source>
        <translation>Odebrat vlastní příponu %1?</translation>
    </message>
    <message>
        <source>The custom format could not be removed.</source>
        <translation>Vlastní formát se nepodařilo odebrat.</translation>
    </message>
    <message>
        <source>There are no matching preview associations to change.</source>
        <translation>Nejsou k dispozici žádná odpovídající přidružení náhledů ke změně.</translation>
    </message>
    <message>
        <source>Set All to Glimra</source>
        <translation>Nastavit vše na Glimru</translation>
    </message>
    <message>
        <source>Confirm Preview Changes</source>
        <translation>Potvrdit změny náhledů</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <translation>Povolit: %1</translation>
    </message>
    <message>
        <source>Switch %1</source>
        <translation>Přepnout: %1</translation>
    </message>
    <message>
        <source>Repair %1</source>
        <translation>Opravit: %1</translation>
    </message>
    <message>
        <source>These changes apply to the Explorer preview pane.</source>
        <translation>Tyto změny platí pro podokno náhledu Průzkumníka souborů.</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Přípona</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>Confirm All Changes</source>
        <translation>Potvrdit všechny změny</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Použít změny</translation>
    </message>
    <message>
        <source>Add Custom Format</source>
        <translation>Přidat vlastní formát</translation>
    </message>
    <message>
        <source>Choose a previewer that understands the file contents. For example, use Text and Code for plain-text .trace files.</source>
        <translation>Vyberte prohlížeč náhledů, který rozumí obsahu souboru. Například pro textové soubory .trace použijte „Text a kód“.</translation>
    </message>
    <message>
        <source>.trace, .rpt</source>
        <translation>.trace, .rpt</translation>
    </message>
    <message>
        <source>File Extensions</source>
        <translation>Přípony souborů</translation>
    </message>
    <message>
        <source>Preview Type</source>
        <translation>Typ náhledu</translation>
    </message>
    <message>
        <source>Separate multiple extensions with spaces or commas. Save the format before enabling its preview.</source>
        <translation>Více přípon oddělte mezerami nebo čárkami. Před povolením náhledu formát uložte.</translation>
    </message>
    <message>
        <source>Save Format</source>
        <translation>Uložit formát</translation>
    </message>
    <message>
        <source>Custom Formats</source>
        <translation>Vlastní formáty</translation>
    </message>
    <message>
        <source>Custom formats saved. Review their current previewers in the list.</source>
        <translation>Vlastní formáty byly uloženy. Zkontrolujte v seznamu jejich aktuální prohlížeče náhledů.</translation>
    </message>
    <message>
        <source>Enter at least one file extension.</source>
        <translation>Zadejte alespoň jednu příponu souboru.</translation>
    </message>
    <message>
        <source>Invalid file extension: %1</source>
        <translation>Neplatná přípona souboru: %1</translation>
    </message>
    <message>
        <source>%1 is already in the format list.</source>
        <translation>%1 už je v seznamu formátů.</translation>
    </message>
    <message>
        <source>The custom formats could not be saved.</source>
        <translation>Vlastní formáty se nepodařilo uložit.</translation>
    </message>
    <message>
        <source>Word Documents</source>
        <translation>Dokumenty Word</translation>
    </message>
    <message>
        <source>Excel and Tables</source>
        <translation>Excel a tabulky</translation>
    </message>
    <message>
        <source>PowerPoint Presentations</source>
        <translation>Prezentace PowerPoint</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Obrázky</translation>
    </message>
    <message>
        <source>E-books</source>
        <translation>Elektronické knihy</translation>
    </message>
    <message>
        <source>Code and Scripts</source>
        <translation>Kód a skripty</translation>
    </message>
    <message>
        <source>Configuration and Data</source>
        <translation>Konfigurace a data</translation>
    </message>
    <message>
        <source>Text and Logs</source>
        <translation>Text a protokoly</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Vyzkoušet</translation>
    </message>
    <message>
        <source>Switch to Glimra</source>
        <translation>Přepnout na Glimru</translation>
    </message>
    <message>
        <source>Enable Preview</source>
        <translation>Povolit náhled</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Opravit</translation>
    </message>
    <message>
        <source>The last preview association change can be undone.</source>
        <translation>Poslední změnu přidružení náhledů lze vrátit zpět.</translation>
    </message>
    <message>
        <source>Explorer Preview</source>
        <translation>Náhled v Průzkumníkovi souborů</translation>
    </message>
    <message>
        <source>Manage the previewers used by the Windows preview pane.</source>
        <translation>Správa prohlížečů náhledů, které používá podokno náhledu systému Windows.</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>Aktualizovat stav</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostika</translation>
    </message>
    <message>
        <source>Preview files by selecting them in Explorer. Review the current previewers or try an example.</source>
        <translation>Náhled souborů zobrazíte jejich výběrem v Průzkumníkovi souborů. Zkontrolujte aktuální prohlížeče náhledů nebo vyzkoušejte příklad.</translation>
    </message>
    <message>
        <source>View Preview Status</source>
        <translation>Zobrazit stav náhledů</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Později</translation>
    </message>
    <message>
        <source>Glimra Ready</source>
        <translation>Glimra: připraveno</translation>
    </message>
    <message>
        <source>Other Previewers</source>
        <translation>Jiné prohlížeče náhledů</translation>
    </message>
    <message>
        <source>Unassociated</source>
        <translation>Nepřidruženo</translation>
    </message>
    <message>
        <source>Needs Repair</source>
        <translation>Vyžaduje opravu</translation>
    </message>
    <message>
        <source>Open a selected example in Explorer. Press Alt+P to show the preview pane.</source>
        <translation>Otevřete vybraný příklad v Průzkumníkovi souborů. Stisknutím kláves Alt+P zobrazíte podokno náhledu.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Podrobnosti</translation>
    </message>
    <message>
        <source>Retry Failed</source>
        <translation>Opakovat neúspěšné</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>Vrátit zpět poslední změnu</translation>
    </message>
    <message>
        <source>Manage Formats</source>
        <translation>Spravovat formáty</translation>
    </message>
    <message>
        <source>Preview formats by file type</source>
        <translation>Formáty náhledu podle typu souboru</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Typ souboru</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Přípony</translation>
    </message>
    <message>
        <source>Current Previewer / Status</source>
        <translation>Aktuální prohlížeč náhledů / stav</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>Other Previewer</source>
        <translation>Jiný prohlížeč náhledů</translation>
    </message>
    <message>
        <source>No Previewer</source>
        <translation>Žádný prohlížeč náhledů</translation>
    </message>
    <message>
        <source>Glimra · Needs Repair</source>
        <translation>Glimra · vyžaduje opravu</translation>
    </message>
    <message>
        <source>Status Unavailable</source>
        <translation>Stav není k dispozici</translation>
    </message>
    <message>
        <source>Text and Code</source>
        <translation>Text a kód</translation>
    </message>
    <message>
        <source>CSV / TSV Tables</source>
        <translation>Tabulky CSV / TSV</translation>
    </message>
    <message>
        <source>Office Documents</source>
        <translation>Dokumenty Office</translation>
    </message>
    <message>
        <source>Legacy Word and PowerPoint</source>
        <translation>Word a PowerPoint 97-2003</translation>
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
        <translation>Jiné prohlížeče náhledů: %1</translation>
    </message>
    <message>
        <source>Unassociated %1</source>
        <translation>Nepřidruženo: %1</translation>
    </message>
    <message>
        <source>Needs Repair %1</source>
        <translation>Vyžaduje opravu: %1</translation>
    </message>
    <message>
        <source>Unavailable %1</source>
        <translation>Nedostupné: %1</translation>
    </message>
    <message>
        <source>%1 and more (%2)</source>
        <translation>%1 a další (%2)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Cannot read the registry file %1. Repair it, or move it aside to start with an empty one, then try again.</source>
        <translation>Soubor registru %1 nelze přečíst. Opravte ho nebo ho přesuňte jinam a začněte s prázdným souborem, a pak to zkuste znovu.</translation>
    </message>
    <message>
        <source>Cannot read the association journal %1. Repair it, or move it aside (the previous previewers it recorded are then forgotten), then try again.</source>
        <translation>Deník přiřazení %1 nelze přečíst. Opravte ho nebo ho přesuňte jinam (dříve zaznamenané prohlížeče náhledů se tím zapomenou), a pak to zkuste znovu.</translation>
    </message>
</context>
<context>
    <name>PreviewWidget</name>
    <message>
        <source>Create OTL Document</source>
        <translation>Vytvořit dokument OTL</translation>
    </message>
    <message>
        <source>Uploading OTL...</source>
        <translation>Nahrávání do OTL...</translation>
    </message>
    <message>
        <source>Uploading OTL document...</source>
        <translation>Nahrávání dokumentu OTL...</translation>
    </message>
    <message>
        <source>OTL document created. The link has been copied to the clipboard.</source>
        <translation>Dokument OTL byl vytvořen. Odkaz byl zkopírován do schránky.</translation>
    </message>
    <message>
        <source>OTL document created.</source>
        <translation>Dokument OTL byl vytvořen.</translation>
    </message>
    <message>
        <source>OTL upload failed.</source>
        <translation>Nahrání do OTL se nezdařilo.</translation>
    </message>
    <message>
        <source>OTL upload failed: %1</source>
        <translation>Nahrání do OTL se nezdařilo: %1</translation>
    </message>
    <message>
        <source>Fit Width (click for Actual Size)</source>
        <translation>Přizpůsobit šířce (kliknutím zobrazíte skutečnou velikost)</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Přizpůsobit šířce</translation>
    </message>
    <message>
        <source>Unsupported file: %1</source>
        <translation>Nepodporovaný soubor: %1</translation>
    </message>
    <message>
        <source>PDF Markdown rendering is unavailable because PDFium is not enabled in this build.</source>
        <translation type="vanished">Vykreslení PDF jako Markdown není k dispozici, protože PDFium není v tomto sestavení povoleno.</translation>
    </message>
    <message>
        <source>PDF to Markdown conversion failed.</source>
        <translation>Převod PDF na Markdown se nezdařil.</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>Náhled se nezdařil</translation>
    </message>
    <message>
        <source>This link was not opened: only web and e-mail links can be opened from a preview.</source>
        <translation>Tento odkaz nebyl otevřen: z náhledu lze otevírat jen webové a e-mailové odkazy.</translation>
    </message>
    <message>
        <source>Copy Markdown</source>
        <translation>Kopírovat Markdown</translation>
    </message>
    <message>
        <source>Settings application was not found.</source>
        <translation>Aplikace Nastavení nebyla nalezena.</translation>
    </message>
    <message>
        <source>Settings application could not be opened.</source>
        <translation>Aplikaci Nastavení se nepodařilo otevřít.</translation>
    </message>
    <message>
        <source>Standalone preview window could not be opened.</source>
        <translation>Samostatné okno náhledu se nepodařilo otevřít.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Kopírovat odkaz</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Zkopírováno</translation>
    </message>
    <message>
        <source>A lightweight preview pane for Windows Explorer.
Preview files quickly without opening extra applications.

Store builds do not silently take over existing preview associations. Use Settings to set or remove user bindings for formats you want Glimra to handle.</source>
        <translation>Odlehčené podokno náhledu pro Průzkumníka souborů Windows.
Rychlý náhled souborů bez otevírání dalších aplikací.

Verze z obchodu Store nepřebírají bez upozornění stávající přidružení náhledů. V Nastavení můžete nastavit nebo odebrat uživatelská přidružení pro formáty, které má zpracovávat aplikace Glimra.</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Záložky</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Oddálit</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Přiblížit</translation>
    </message>
    <message>
        <source>Toggle Rendered/Source</source>
        <translation>Přepnout vykreslené zobrazení/zdroj</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Najít</translation>
    </message>
    <message>
        <source>Open in Standalone Window</source>
        <translation>Otevřít v samostatném okně</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Otevřít nastavení</translation>
    </message>
    <message>
        <source>About Glimra</source>
        <translation>O aplikaci Glimra</translation>
    </message>
    <message>
        <source>Previous Match</source>
        <translation>Předchozí shoda</translation>
    </message>
    <message>
        <source>Next Match</source>
        <translation>Další shoda</translation>
    </message>
    <message>
        <source>Close Find</source>
        <translation>Zavřít hledání</translation>
    </message>
    <message>
        <source>PDF Markdown rendering is unavailable because PDF support is not enabled in this build.</source>
        <translation type="vanished">Vykreslení PDF jako Markdown není k dispozici, protože podpora PDF není v tomto sestavení povolena.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Soubor nenalezen: %1</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>QuickLookEntry</name>
    <message>
        <source>another agent is running; --file %1 was not shown by this start.</source>
        <translation>běží jiný agent; --file %1 tímto spuštěním zobrazen nebyl.</translation>
    </message>
    <message>
        <source>another agent is running; --screenshot %1 was not written.</source>
        <translation>běží jiný agent; --screenshot %1 nebyl zapsán.</translation>
    </message>
    <message>
        <source>the agent&apos;s lock in the runtime folder cannot be taken.</source>
        <translation>zámek agenta v běhové složce nelze získat.</translation>
    </message>
    <message>
        <source>Quick Preview does not start.</source>
        <translation>Rychlý náhled se nespustí.</translation>
    </message>
</context>
<context>
    <name>RtfImporter</name>
    <message>
        <source>Groups nested deeper than %1 levels were read as part of the group at level %1.</source>
        <translation>Skupiny vnořené hlouběji než %1 úrovní byly načteny jako součást skupiny na úrovni %1.</translation>
    </message>
</context>
<context>
    <name>RuntimeFolder</name>
    <message>
        <source>The runtime folder %1 cannot be used.</source>
        <translation>Běhovou složku %1 nelze použít.</translation>
    </message>
    <message>
        <source>The runtime folder %1 does not exist.</source>
        <translation>Běhová složka %1 neexistuje.</translation>
    </message>
    <message>
        <source>The runtime folder %1 cannot be read: %2.</source>
        <translation>Běhovou složku %1 nelze přečíst: %2.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not a folder.</source>
        <translation>Běhová složka %1 není složka.</translation>
    </message>
    <message>
        <source>The runtime folder %1 does not belong to this user.</source>
        <translation>Běhová složka %1 nepatří tomuto uživateli.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is open to other users (mode %2).</source>
        <translation>Běhová složka %1 je přístupná jiným uživatelům (režim %2).</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Preview Associations</source>
        <translation>Přidružení náhledů</translation>
    </message>
    <message>
        <source>Application Settings</source>
        <translation>Nastavení aplikace</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Verze %1</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Podle systému</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Světlý</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tmavý</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Nastavení zobrazení</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motiv</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Velikost písma</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualizace</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>Otevřít složku protokolů</translation>
    </message>
    <message>
        <source>Restart Preview Host</source>
        <translation>Restartovat hostitele náhledů</translation>
    </message>
    <message>
        <source>Open Standalone Preview</source>
        <translation>Otevřít samostatný náhled</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Vyhledat aktualizace</translation>
    </message>
    <message>
        <source>File previewer opened</source>
        <translation>Samostatný náhled byl otevřen</translation>
    </message>
    <message>
        <source>Terminated prevhost=%1, GlimraHost=%2, dllhost=%3</source>
        <translation>Ukončeno: prevhost=%1, GlimraHost=%2, dllhost=%3</translation>
    </message>
    <message>
        <source>Language setting saved. Restarting settings...</source>
        <translation>Nastavení jazyka bylo uloženo. Nastavení se restartuje...</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Probíhá kontrola...</translation>
    </message>
    <message>
        <source>View Update</source>
        <translation>Zobrazit aktualizaci</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>K dispozici je aktualizace</translation>
    </message>
    <message>
        <source>Download Glimra %1</source>
        <translation>Stáhnout Glimra %1</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Stahování...</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <translation>Stahování %1%</translation>
    </message>
    <message>
        <source>Retry Download</source>
        <translation>Opakovat stahování</translation>
    </message>
    <message>
        <source>The update download failed. Click to retry.</source>
        <translation>Stažení aktualizace se nezdařilo. Kliknutím to zkusíte znovu.</translation>
    </message>
    <message>
        <source>Restart to Update</source>
        <translation>Restartovat a aktualizovat</translation>
    </message>
    <message>
        <source>The update is ready. Closing Settings will install it without reopening Settings.</source>
        <translation>Aktualizace je připravena. Po zavření Nastavení se nainstaluje a Nastavení se znovu neotevře.</translation>
    </message>
    <message>
        <source>Run Installer</source>
        <translation>Spustit instalační program</translation>
    </message>
    <message>
        <source>You are already on the latest version.
Current version: %1</source>
        <translation>Již používáte nejnovější verzi.
Aktuální verze: %1</translation>
    </message>
    <message>
        <source>New version found: %1 -&gt; %2</source>
        <translation>Nalezena nová verze: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Update Check Failed</source>
        <translation>Kontrola aktualizací se nezdařila</translation>
    </message>
    <message>
        <source>Installer downloaded: %1</source>
        <translation>Instalační program byl stažen: %1</translation>
    </message>
    <message>
        <source>Downloading installer: %1</source>
        <translation>Stahování instalačního programu: %1</translation>
    </message>
    <message>
        <source>No release notes provided</source>
        <translation>Poznámky k verzi nejsou k dispozici</translation>
    </message>
    <message>
        <source>New version %1 is available.

Current version: %2

Release notes:
%3

Download the installer?</source>
        <translation>Je k dispozici nová verze %1.

Aktuální verze: %2

Poznámky k verzi:
%3

Stáhnout instalační program?</translation>
    </message>
    <message>
        <source>New Version Found</source>
        <translation>Nalezena nová verze</translation>
    </message>
    <message>
        <source>Update Download Failed</source>
        <translation>Stažení aktualizace se nezdařilo</translation>
    </message>
    <message>
        <source>The installer cannot be verified: the update information did not come over HTTPS with a SHA-256 digest. Download it again from a verified source.</source>
        <translation>Instalační program nelze ověřit: informace o aktualizaci nepřišly přes HTTPS s otiskem SHA-256. Stáhněte ho znovu z ověřeného zdroje.</translation>
    </message>
    <message>
        <source>The downloaded installer has changed. Download it again before installing.</source>
        <translation>Stažený instalační program se změnil. Před instalací ho stáhněte znovu.</translation>
    </message>
    <message>
        <source>Failed to Start Installer</source>
        <translation>Instalační program se nepodařilo spustit</translation>
    </message>
    <message>
        <source>Unable to start installer:
%1</source>
        <translation>Nelze spustit instalační program:
%1</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Stahování aktualizace</translation>
    </message>
    <message>
        <source>The update is still downloading. Stop the download and close Settings?</source>
        <translation>Aktualizace se stále stahuje. Zastavit stahování a zavřít Nastavení?</translation>
    </message>
</context>
<context>
    <name>SharedFileReader</name>
    <message>
        <source>not a regular file</source>
        <translation>není běžný soubor</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>Nelze otevřít %1: %2</translation>
    </message>
    <message>
        <source>File is too large to preview: %1</source>
        <translation>Soubor je pro náhled příliš velký: %1</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>Nelze přečíst %1: %2</translation>
    </message>
    <message>
        <source>Internal error: missing output buffer</source>
        <translation>Vnitřní chyba: chybí výstupní vyrovnávací paměť</translation>
    </message>
    <message>
        <source>Internal error: missing output text</source>
        <translation>Vnitřní chyba: chybí výstupní text</translation>
    </message>
    <message>
        <source>System error %1</source>
        <translation>Systémová chyba %1</translation>
    </message>
</context>
<context>
    <name>SpreadsheetPreviewWidget</name>
    <message>
        <source>Copy Selection</source>
        <translation>Kopírovat výběr</translation>
    </message>
    <message>
        <source>The XLSX reader is not available in this build</source>
        <translation type="vanished">Modul pro čtení XLSX není v tomto sestavení k dispozici</translation>
    </message>
    <message>
        <source>Unable to start reading the workbook: %1</source>
        <translation>Nelze zahájit čtení sešitu: %1</translation>
    </message>
    <message>
        <source>Unable to read the workbook: %1</source>
        <translation>Nelze přečíst sešit: %1</translation>
    </message>
    <message>
        <source>XLSX has no previewable worksheets</source>
        <translation>Soubor XLSX neobsahuje žádné listy pro náhled</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>List</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>No update URL is configured. Set GLIMRA_UPDATE_URL or place update-url.txt beside the executable.</source>
        <translation>Není nakonfigurována žádná adresa URL aktualizací. Nastavte GLIMRA_UPDATE_URL nebo umístěte update-url.txt vedle spustitelného souboru.</translation>
    </message>
    <message>
        <source>Invalid update URL: %1</source>
        <translation>Neplatná adresa URL aktualizací: %1</translation>
    </message>
    <message>
        <source>Update check failed: %1</source>
        <translation>Kontrola aktualizací se nezdařila: %1</translation>
    </message>
    <message>
        <source>The update information is larger than 1 MiB.</source>
        <translation>Informace o aktualizaci jsou větší než 1 MiB.</translation>
    </message>
    <message>
        <source>No installer download URL is available.</source>
        <translation>Není k dispozici žádná adresa URL ke stažení instalačního programu.</translation>
    </message>
    <message>
        <source>Unable to create download file: %1</source>
        <translation>Nelze vytvořit soubor pro stahování: %1</translation>
    </message>
    <message>
        <source>The installer size does not match the update manifest.</source>
        <translation>Velikost instalačního programu neodpovídá manifestu aktualizace.</translation>
    </message>
    <message>
        <source>The installer download is empty.</source>
        <translation>Stažený instalační program je prázdný.</translation>
    </message>
    <message>
        <source>The installer SHA-256 digest does not match.</source>
        <translation>Otisk SHA-256 instalačního programu nesouhlasí.</translation>
    </message>
    <message>
        <source>Failed to download installer: %1</source>
        <translation>Instalační program se nepodařilo stáhnout: %1</translation>
    </message>
    <message>
        <source>Update information is not valid JSON: %1</source>
        <translation>Informace o aktualizaci nejsou platný JSON: %1</translation>
    </message>
    <message>
        <source>The update manifest has no Linux package for %1.</source>
        <translation>Manifest aktualizace neobsahuje balíček pro Linux pro %1.</translation>
    </message>
    <message>
        <source>Update information is missing the version field</source>
        <translation>V informacích o aktualizaci chybí pole verze</translation>
    </message>
    <message>
        <source>The update manifest contains an invalid package version.</source>
        <translation>Manifest aktualizace obsahuje neplatnou verzi balíčku.</translation>
    </message>
    <message>
        <source>The update manifest contains an invalid installer size.</source>
        <translation>Manifest aktualizace obsahuje neplatnou velikost instalačního programu.</translation>
    </message>
    <message>
        <source>Update information contains an invalid SHA-256 digest.</source>
        <translation>Informace o aktualizaci obsahují neplatný otisk SHA-256.</translation>
    </message>
    <message>
        <source>The update manifest contains no usable installer URL.</source>
        <translation>Manifest aktualizace neobsahuje použitelnou adresu URL instalačního programu.</translation>
    </message>
    <message>
        <source>New version %1 was found, but update information is missing download_url</source>
        <translation>Byla nalezena nová verze %1, ale v informacích o aktualizaci chybí download_url</translation>
    </message>
</context>
<context>
    <name>WindowControls</name>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizovat</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximalizovat</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovit</translation>
    </message>
</context>
<context>
    <name>XlsxRenderer</name>
    <message>
        <source>Direct spreadsheet view currently supports only XLSX content</source>
        <translation>Přímé zobrazení tabulek zatím podporuje pouze obsah XLSX</translation>
    </message>
    <message>
        <source>This file has a .%1 extension, but its content is a legacy Excel binary workbook. Native preview currently supports standard OOXML packages only; macros are never executed.</source>
        <translation>Tento soubor má příponu .%1, ale jeho obsahem je binární sešit Excel 97-2003. Nativní náhled zatím podporuje pouze standardní balíčky OOXML; makra se nikdy nespouštějí.</translation>
    </message>
    <message>
        <source>Unable to open XLSX archive</source>
        <translation>Nelze otevřít archiv XLSX</translation>
    </message>
    <message>
        <source>XLSX has no worksheets</source>
        <translation>Soubor XLSX neobsahuje žádné listy</translation>
    </message>
    <message>
        <source>XML data is empty</source>
        <translation>Data XML jsou prázdná</translation>
    </message>
    <message>
        <source>XML parse failed: %1</source>
        <translation>Analýza XML se nezdařila: %1</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>compression method %1</source>
        <translation>metoda komprese %1</translation>
    </message>
    <message>
        <source>entry declares %1 bytes, more than the %2 bytes allowed</source>
        <translation>položka uvádí %1 bajtů, víc než povolených %2 bajtů</translation>
    </message>
    <message>
        <source>the file changed after it was opened</source>
        <translation>soubor se po otevření změnil</translation>
    </message>
    <message>
        <source>not enough memory to inflate the entry</source>
        <translation>nedostatek paměti k rozbalení položky</translation>
    </message>
    <message>
        <source>the entry ends before its declared size</source>
        <translation>položka končí před svou uvedenou velikostí</translation>
    </message>
    <message>
        <source>the entry holds more data than it declares</source>
        <translation>položka obsahuje víc dat, než uvádí</translation>
    </message>
    <message>
        <source>CRC-32 mismatch</source>
        <translation>nesouhlasí CRC-32</translation>
    </message>
</context>
<context>
    <name>quicklook::QuickLookAgent</name>
    <message>
        <source>Hide Quick Preview</source>
        <translation>Skrýt Rychlý náhled</translation>
    </message>
    <message>
        <source>Show Quick Preview</source>
        <translation>Zobrazit Rychlý náhled</translation>
    </message>
    <message>
        <source>Glimra Quick Preview - %1</source>
        <translation>Rychlý náhled Glimra - %1</translation>
    </message>
    <message>
        <source>Glimra Quick Preview is running</source>
        <translation>Rychlý náhled Glimra je spuštěn</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Otevřít nastavení</translation>
    </message>
    <message>
        <source>Exit Quick Preview</source>
        <translation>Ukončit Rychlý náhled</translation>
    </message>
</context>
<context>
    <name>quicklook::QuickLookWindow</name>
    <message>
        <source>Quick Preview</source>
        <translation>Rychlý náhled</translation>
    </message>
    <message>
        <source>Close Preview (Esc)</source>
        <translation>Zavřít náhled (Esc)</translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation>Zavřít náhled</translation>
    </message>
    <message>
        <source>Quick Preview - %1</source>
        <translation>Rychlý náhled - %1</translation>
    </message>
    <message>
        <source>Loading %1...</source>
        <translation>Načítání %1...</translation>
    </message>
</context>
</TS>
