<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT">
<context>
    <name>CodePreviewWidget</name>
    <message>
        <source>showing the first %1 MiB of %2 MiB</source>
        <translation>rodomi pirmieji %1 MiB iš %2 MiB</translation>
    </message>
</context>
<context>
    <name>ConvertError</name>
    <message>
        <source>Part of this document was left out because it goes past a limit of the preview.</source>
        <translation>Dalis šio dokumento praleista, nes ji viršija peržiūros ribą.</translation>
    </message>
    <message>
        <source>unsupported input: %1</source>
        <translation>nepalaikoma įvestis: %1</translation>
    </message>
    <message>
        <source>malformed document (%1): %2</source>
        <translation>netinkamos struktūros dokumentas (%1): %2</translation>
    </message>
    <message>
        <source>malformed document: %1</source>
        <translation>netinkamos struktūros dokumentas: %1</translation>
    </message>
    <message>
        <source>document is encrypted</source>
        <translation>dokumentas užšifruotas</translation>
    </message>
    <message>
        <source>resource limit exceeded (%1): %2</source>
        <translation>viršyta išteklių riba (%1): %2</translation>
    </message>
    <message>
        <source>missing required part: %1</source>
        <translation>trūksta būtinos dalies: %1</translation>
    </message>
    <message>
        <source>io error: %1</source>
        <translation>įvesties / išvesties klaida: %1</translation>
    </message>
</context>
<context>
    <name>CsvRenderer</name>
    <message>
        <source>Delimited table preview currently supports only CSV/TSV</source>
        <translation>Skyrikliais atskirtų lentelių peržiūra kol kas palaiko tik CSV/TSV</translation>
    </message>
    <message>
        <source>Delimited file has no previewable rows</source>
        <translation>Skyrikliais atskirtame faile nėra eilučių, kurias būtų galima peržiūrėti</translation>
    </message>
</context>
<context>
    <name>CustomMessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>Taip</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
</context>
<context>
    <name>DebugShell</name>
    <message>
        <source>Glimra Debug Shell - %1</source>
        <translation>Glimra derinimo apvalkalas – %1</translation>
    </message>
    <message>
        <source>Open preview file</source>
        <translation>Atidaryti failą peržiūrai</translation>
    </message>
    <message>
        <source>Supported preview files</source>
        <translation>Palaikomi peržiūros failai</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Visi failai</translation>
    </message>
</context>
<context>
    <name>DocxBuilder</name>
    <message>
        <source>Text boxes nest deeper than %1 levels; deeper content was kept as text.</source>
        <translation>Teksto laukai įdėti giliau nei %1 lygių; gilesnis turinys išsaugotas kaip tekstas.</translation>
    </message>
    <message>
        <source>Cannot read the main document part</source>
        <translation>Nepavyksta nuskaityti pagrindinės dokumento dalies</translation>
    </message>
    <message>
        <source>The document has no body</source>
        <translation>Dokumente nėra turinio</translation>
    </message>
    <message>
        <source>脚注</source>
        <translation>Išnašos</translation>
    </message>
    <message>
        <source>尾注</source>
        <translation>Dokumento išnašos</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>Failas nėra tinkamas OpenXML ZIP paketas</translation>
    </message>
    <message>
        <source>The file changed while it was being read</source>
        <translation>Failas pasikeitė, kol buvo skaitomas</translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation>Failas tuščias</translation>
    </message>
    <message>
        <source>Table nesting exceeds %1 levels; deeper content was flattened to text.</source>
        <translation>Lentelių įdėjimas viršija %1 lygių; gilesnis turinys paverstas tekstu.</translation>
    </message>
</context>
<context>
    <name>EpubImporter</name>
    <message>
        <source>The chapter %1 is not well-formed XHTML; it was read as HTML.</source>
        <translation>Skyrius %1 nėra taisyklingos struktūros XHTML; jis perskaitytas kaip HTML.</translation>
    </message>
    <message>
        <source>The chapter %1 is not well-formed XHTML and too large to read as HTML; it was left out.</source>
        <translation>Skyrius %1 nėra taisyklingas XHTML ir yra per didelis, kad būtų skaitomas kaip HTML; jis praleistas.</translation>
    </message>
</context>
<context>
    <name>FileBrowserWindow</name>
    <message>
        <source>Folder path</source>
        <translation>Aplanko kelias</translation>
    </message>
    <message>
        <source>Edit the folder path and press Enter to open it.</source>
        <translation>Redaguokite aplanko kelią ir paspauskite Enter, kad jį atidarytumėte.</translation>
    </message>
    <message>
        <source>Edit path</source>
        <translation>Redaguoti kelią</translation>
    </message>
    <message>
        <source>Enter a folder path.</source>
        <translation>Įveskite aplanko kelią.</translation>
    </message>
    <message>
        <source>Folder does not exist. Check the path, then press Enter.</source>
        <translation>Aplankas neegzistuoja. Patikrinkite kelią ir paspauskite Enter.</translation>
    </message>
    <message>
        <source>Switch to Dark Mode</source>
        <translation>Perjungti į tamsųjį režimą</translation>
    </message>
    <message>
        <source>Switch to Light Mode</source>
        <translation>Perjungti į šviesųjį režimą</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Failai</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Failas</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Atidaryti aplanką</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Atidaryti failą</translation>
    </message>
    <message>
        <source>Loading folder...</source>
        <translation>Įkeliamas aplankas...</translation>
    </message>
    <message>
        <source>Open in System File Manager</source>
        <translation>Atidaryti sistemos failų tvarkytuve</translation>
    </message>
    <message>
        <source>Open with System App</source>
        <translation>Atidaryti sistemos programa</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Atidaryti aplanką, kuriame yra failas</translation>
    </message>
</context>
<context>
    <name>ImagePreviewWidget</name>
    <message>
        <source>Unable to open image: %1</source>
        <translation>Nepavyksta atidaryti vaizdo: %1</translation>
    </message>
    <message>
        <source>Image is too large to preview: %1 x %2 pixels</source>
        <translation>Vaizdas per didelis peržiūrai: %1 x %2 taškų</translation>
    </message>
    <message>
        <source>Unable to decode image %1: %2</source>
        <translation>Nepavyksta iškoduoti vaizdo %1: %2</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Kopijuoti vaizdą</translation>
    </message>
    <message>
        <source>Save Image As...</source>
        <translation>Įrašyti vaizdą kaip...</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation>Įrašyti vaizdą kaip</translation>
    </message>
    <message>
        <source>PNG images (*.png);;JPEG images (*.jpg *.jpeg);;BMP images (*.bmp);;WebP images (*.webp);;All files (*)</source>
        <translation>PNG vaizdai (*.png);;JPEG vaizdai (*.jpg *.jpeg);;BMP vaizdai (*.bmp);;WebP vaizdai (*.webp);;Visi failai (*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Įrašyti nepavyko</translation>
    </message>
    <message>
        <source>Unable to save image to: %1</source>
        <translation>Nepavyksta įrašyti vaizdo į: %1</translation>
    </message>
</context>
<context>
    <name>LegacyOfficeParser</name>
    <message>
        <source>The file is not an OLE Compound File document.</source>
        <translation>Failas nėra OLE sudėtinio failo dokumentas.</translation>
    </message>
    <message>
        <source>The OLE Compound File header is truncated.</source>
        <translation>OLE sudėtinio failo antraštė nutrūkusi.</translation>
    </message>
    <message>
        <source>Unsupported OLE Compound File geometry.</source>
        <translation>Nepalaikoma OLE sudėtinio failo struktūra.</translation>
    </message>
    <message>
        <source>The OLE FAT table is missing.</source>
        <translation>Trūksta OLE FAT lentelės.</translation>
    </message>
    <message>
        <source>The OLE directory stream could not be read.</source>
        <translation>Nepavyko nuskaityti OLE katalogo srauto.</translation>
    </message>
    <message>
        <source>Sheet%1</source>
        <translation>Lapas%1</translation>
    </message>
    <message>
        <source>No BIFF records were found in the legacy Excel workbook.</source>
        <translation>Senojoje Excel darbaknygėje nerasta BIFF įrašų.</translation>
    </message>
    <message>
        <source>The workbook sheet directory was missing; records were exposed as a single worksheet.</source>
        <translation>Trūko darbaknygės lapų katalogo; įrašai parodyti kaip vienas darbalapis.</translation>
    </message>
    <message>
        <source>No readable cells were found in the legacy Excel workbook.</source>
        <translation>Senojoje Excel darbaknygėje nerasta nuskaitomų langelių.</translation>
    </message>
    <message>
        <source>Version 1 reads BIFF worksheet values and merged ranges; charts, macros and exact Excel formatting are not rendered yet.</source>
        <translation>1 versija nuskaito BIFF darbalapių reikšmes ir sujungtus diapazonus; diagramos, makrokomandos ir tikslus Excel formatavimas kol kas neatvaizduojami.</translation>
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
        <translation>Senasis Office</translation>
    </message>
    <message>
        <source>The legacy Office parser output is null.</source>
        <translation>Senojo Office analizatorius negrąžino rezultato.</translation>
    </message>
    <message>
        <source>The legacy Office file is empty.</source>
        <translation>Senasis Office failas tuščias.</translation>
    </message>
    <message>
        <source>The OLE file does not contain a supported WordDocument, Workbook or PowerPoint Document stream.</source>
        <translation>OLE faile nėra palaikomo WordDocument, Workbook arba PowerPoint Document srauto.</translation>
    </message>
    <message>
        <source>The PowerPoint Document stream is missing or truncated.</source>
        <translation>PowerPoint Document srauto nėra arba jis nutrūkęs.</translation>
    </message>
    <message>
        <source>Some slide pictures were left out: a slide shows at most %1 pictures and a presentation at most %2.</source>
        <translation>Kai kurie skaidrių paveikslėliai praleisti: skaidrėje rodoma ne daugiau kaip %1 paveikslėlių, o pateiktyje – ne daugiau kaip %2.</translation>
    </message>
    <message>
        <source>PowerPoint text records were incomplete; readable text recovery was used.</source>
        <translation>PowerPoint teksto įrašai buvo neišsamūs; panaudotas nuskaitomo teksto atkūrimas.</translation>
    </message>
    <message>
        <source>No readable PowerPoint slide text was found.</source>
        <translation>Nerasta nuskaitomo PowerPoint skaidrių teksto.</translation>
    </message>
    <message>
        <source>No supported embedded PowerPoint image fills were found; the preview uses selectable slide text.</source>
        <translation>Nerasta palaikomų įdėtųjų PowerPoint vaizdo užpildų; peržiūroje naudojamas pažymimas skaidrių tekstas.</translation>
    </message>
    <message>
        <source>Embedded WMF/EMF pictures are skipped in this Word preview.</source>
        <translation>Šioje Word peržiūroje įdėtieji WMF/EMF paveikslėliai praleidžiami.</translation>
    </message>
    <message>
        <source>Some pictures of this Word document were left out because it holds too many of them.</source>
        <translation>Kai kurie šio Word dokumento paveikslėliai praleisti, nes jame jų per daug.</translation>
    </message>
    <message>
        <source>The Word piece table could not be decoded completely; readable text recovery was used.</source>
        <translation>Nepavyko iki galo iškoduoti Word fragmentų lentelės; panaudotas nuskaitomo teksto atkūrimas.</translation>
    </message>
    <message>
        <source>Unexpected Word FIB signature; attempting recovery.</source>
        <translation>Netikėtas Word FIB parašas; bandoma atkurti.</translation>
    </message>
    <message>
        <source>No readable Word document content was found.</source>
        <translation>Nerasta nuskaitomo Word dokumento turinio.</translation>
    </message>
    <message>
        <source>Text box content was recovered without original shape position or text direction.</source>
        <translation>Teksto lauko turinys atkurtas be pradinės figūros padėties ir teksto krypties.</translation>
    </message>
    <message>
        <source>The Word stylesheet was truncated; remaining styles were skipped.</source>
        <translation>Word stilių lapas nutrūkęs; likę stiliai praleisti.</translation>
    </message>
    <message>
        <source>A cyclic Word style inheritance chain was cut; remaining styles were applied from the acyclic prefix.</source>
        <translation>Nutraukta cikliška Word stilių paveldėjimo grandinė; likę stiliai pritaikyti iš necikliškos pradžios.</translation>
    </message>
    <message>
        <source>%1 files are not supported; only %2 and newer files can be previewed.</source>
        <translation>%1 failai nepalaikomi; peržiūrėti galima tik %2 ir naujesnius failus.</translation>
    </message>
    <message>
        <source>This Word 6.0/95 document is shown as plain text, without its formatting.</source>
        <translation>Šis Word 6.0/95 dokumentas rodomas kaip paprastas tekstas, be formatavimo.</translation>
    </message>
</context>
<context>
    <name>LegacyPowerPointRenderer</name>
    <message>
        <source>No renderable slides were found in the legacy PowerPoint presentation.</source>
        <translation>Senojoje PowerPoint pateiktyje nerasta atvaizduojamų skaidrių.</translation>
    </message>
    <message>
        <source>The selected file is not a supported legacy PowerPoint presentation.</source>
        <translation>Pasirinktas failas nėra palaikoma senoji PowerPoint pateiktis.</translation>
    </message>
    <message>
        <source>Unable to open legacy PowerPoint document: %1</source>
        <translation>Nepavyksta atidaryti senojo PowerPoint dokumento: %1</translation>
    </message>
    <message>
        <source>Unknown legacy PowerPoint rendering error</source>
        <translation>Nežinoma senojo PowerPoint atvaizdavimo klaida</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>Skaidrė %1</translation>
    </message>
    <message>
        <source>Legacy PPT · Slide %1</source>
        <translation>Senasis PPT · Skaidrė %1</translation>
    </message>
</context>
<context>
    <name>LegacySpreadsheetRenderer</name>
    <message>
        <source>The selected file is not a supported legacy Excel workbook.</source>
        <translation>Pasirinktas failas nėra palaikoma senoji Excel darbaknygė.</translation>
    </message>
    <message>
        <source>No readable worksheets were found in the legacy Excel workbook.</source>
        <translation>Senojoje Excel darbaknygėje nerasta nuskaitomų darbalapių.</translation>
    </message>
</context>
<context>
    <name>LegacyWordRenderer</name>
    <message>
        <source>The selected file is not a supported legacy Word document.</source>
        <translation>Pasirinktas failas nėra palaikomas senasis Word dokumentas.</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>Russian</source>
        <translation>Rusų</translation>
    </message>
    <message>
        <source>Turkish (Turkey)</source>
        <translation>Turkų (Turkija)</translation>
    </message>
    <message>
        <source>Greek (Greece)</source>
        <translation>Graikų (Graikija)</translation>
    </message>
    <message>
        <source>German (Germany)</source>
        <translation>Vokiečių (Vokietija)</translation>
    </message>
    <message>
        <source>Italian (Italy)</source>
        <translation>Italų (Italija)</translation>
    </message>
    <message>
        <source>Czech (Czech Republic)</source>
        <translation>Čekų (Čekija)</translation>
    </message>
    <message>
        <source>Japanese (Japan)</source>
        <translation>Japonų (Japonija)</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korėjiečių</translation>
    </message>
    <message>
        <source>French (France)</source>
        <translation>Prancūzų (Prancūzija)</translation>
    </message>
    <message>
        <source>Polish (Poland)</source>
        <translation>Lenkų (Lenkija)</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Švedų</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Lietuvių</translation>
    </message>
    <message>
        <source>Simplified Chinese (Mainland China)</source>
        <translation>Supaprastintoji kinų (žemyninė Kinija)</translation>
    </message>
    <message>
        <source>Traditional Chinese (Taiwan)</source>
        <translation>Tradicinė kinų (Taivanas)</translation>
    </message>
    <message>
        <source>English (United States)</source>
        <translation>Anglų (Jungtinės Valstijos)</translation>
    </message>
    <message>
        <source>Dutch (Netherlands)</source>
        <translation>Nyderlandų (Nyderlandai)</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>Portugalų (Brazilija)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>Portugalų (Portugalija)</translation>
    </message>
    <message>
        <source>Spanish (Mexico)</source>
        <translation>Ispanų (Meksika)</translation>
    </message>
    <message>
        <source>Vietnamese (Vietnam)</source>
        <translation>Vietnamiečių (Vietnamas)</translation>
    </message>
    <message>
        <source>Arabic (Jordan)</source>
        <translation>Arabų (Jordanija)</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Pagal sistemą</translation>
    </message>
</context>
<context>
    <name>MarkdownRenderer</name>
    <message>
        <source>showing the first %1 MiB of %2 MiB</source>
        <translation>rodomi pirmieji %1 MiB iš %2 MiB</translation>
    </message>
    <message>
        <source>md4c failed to render Markdown</source>
        <translation>md4c nepavyko atvaizduoti Markdown</translation>
    </message>
    <message>
        <source>showing the first %1 of %2 table cells</source>
        <translation>rodomi pirmieji %1 iš %2 lentelių langelių</translation>
    </message>
</context>
<context>
    <name>OfficeMarkdownConverter</name>
    <message>
        <source>Unsupported OpenXML content: %1</source>
        <translation>Nepalaikomas OpenXML turinys: %1</translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation>Failas tuščias</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>Failas nėra tinkamas OpenXML ZIP paketas</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Vaizdas</translation>
    </message>
    <message>
        <source>[Image]</source>
        <translation>[Vaizdas]</translation>
    </message>
    <message>
        <source>DOCX is missing word/document.xml</source>
        <translation>DOCX faile trūksta word/document.xml</translation>
    </message>
    <message>
        <source>Table image</source>
        <translation>Lentelės vaizdas</translation>
    </message>
    <message>
        <source>[External image](%1)

</source>
        <translation>[Išorinis vaizdas](%1)

</translation>
    </message>
    <message>
        <source>Unsupported image format: %1</source>
        <translation>Nepalaikomas vaizdo formatas: %1</translation>
    </message>
    <message>
        <source>_[Unsupported image: %1]_

</source>
        <translation>_[Nepalaikomas vaizdas: %1]_

</translation>
    </message>
    <message>
        <source>The image preview limit has been reached.</source>
        <translation>Pasiekta vaizdų peržiūros riba.</translation>
    </message>
    <message>
        <source>Unable to read image: %1</source>
        <translation>Nepavyksta nuskaityti vaizdo: %1</translation>
    </message>
    <message>
        <source>Image is too large and was skipped: %1</source>
        <translation>Vaizdas per didelis ir buvo praleistas: %1</translation>
    </message>
    <message>
        <source>_[Skipped image: %1]_

</source>
        <translation>_[Praleistas vaizdas: %1]_

</translation>
    </message>
    <message>
        <source>Image path is unsafe and was skipped: %1</source>
        <translation>Vaizdo kelias nesaugus, todėl vaizdas praleistas: %1</translation>
    </message>
    <message>
        <source>Unable to write image cache: %1</source>
        <translation>Nepavyksta įrašyti vaizdų talpyklos: %1</translation>
    </message>
    <message>
        <source>Unable to finish writing image cache: %1</source>
        <translation>Nepavyksta užbaigti vaizdų talpyklos įrašymo: %1</translation>
    </message>
    <message>
        <source>PPTX has no slide XML files</source>
        <translation>PPTX faile nėra skaidrių XML failų</translation>
    </message>
    <message>
        <source>## Slide %1

</source>
        <translation>## Skaidrė %1

</translation>
    </message>
    <message>
        <source>_This slide has no text._

</source>
        <translation>_Šioje skaidrėje nėra teksto._

</translation>
    </message>
    <message>
        <source>Slide %1 image</source>
        <translation>Skaidrės %1 vaizdas</translation>
    </message>
    <message>
        <source>[Image]

</source>
        <translation>[Vaizdas]

</translation>
    </message>
    <message>
        <source>

&gt; Preview content was truncated.
</source>
        <translation>

&gt; Peržiūros turinys sutrumpintas.
</translation>
    </message>
    <message>
        <source>XML parse failed: %1</source>
        <translation>XML analizė nepavyko: %1</translation>
    </message>
    <message>
        <source>%1 declares %2 bytes, more than the %3 bytes allowed</source>
        <translation>%1 nurodo %2 baitų, daugiau nei leidžiami %3 baitų</translation>
    </message>
    <message>
        <source>Worksheet image</source>
        <translation>Darbalapio vaizdas</translation>
    </message>
    <message>
        <source>### Images

</source>
        <translation>### Vaizdai

</translation>
    </message>
    <message>
        <source>_Unable to read worksheet XML._

</source>
        <translation>_Nepavyksta nuskaityti darbalapio XML._

</translation>
    </message>
    <message>
        <source>_Unable to parse worksheet XML._

</source>
        <translation>_Nepavyksta išanalizuoti darbalapio XML._

</translation>
    </message>
    <message>
        <source>_No visible cells._

</source>
        <translation>_Nėra matomų langelių._

</translation>
    </message>
    <message>
        <source>
&gt; Worksheet preview was truncated to %1 rows.
</source>
        <translation>
&gt; Darbalapio peržiūra sutrumpinta iki %1 eilučių.
</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Lapas %1</translation>
    </message>
    <message>
        <source>XLSX has no worksheets</source>
        <translation>XLSX faile nėra darbalapių</translation>
    </message>
    <message>
        <source>## Worksheet: %1

</source>
        <translation>## Darbalapis: %1

</translation>
    </message>
</context>
<context>
    <name>OfficeOpenError</name>
    <message>
        <source>This file format is not supported (%1).</source>
        <translation>Šis failo formatas nepalaikomas (%1).</translation>
    </message>
    <message>
        <source>The document is damaged or unreadable (%1): %2.</source>
        <translation>Dokumentas sugadintas arba neperskaitomas (%1): %2.</translation>
    </message>
    <message>
        <source>The document is damaged or unreadable (%1).</source>
        <translation>Dokumentas sugadintas arba neperskaitomas (%1).</translation>
    </message>
    <message>
        <source>This document is encrypted or password-protected and cannot be previewed.</source>
        <translation>Šis dokumentas užšifruotas arba apsaugotas slaptažodžiu, todėl jo peržiūrėti negalima.</translation>
    </message>
    <message>
        <source>This document exceeds an internal safety limit (%1) and cannot be previewed.</source>
        <translation>Šis dokumentas viršija vidinę saugos ribą (%1), todėl jo peržiūrėti negalima.</translation>
    </message>
    <message>
        <source>The document is missing a required part (%1) and cannot be previewed.</source>
        <translation>Dokumente trūksta būtinos dalies (%1), todėl jo peržiūrėti negalima.</translation>
    </message>
</context>
<context>
    <name>OfficePageDump</name>
    <message>
        <source>No page could be written into %1.</source>
        <translation>Į %1 nepavyko įrašyti nė vieno puslapio.</translation>
    </message>
</context>
<context>
    <name>OfficeRenderer</name>
    <message>
        <source>XML parse failed: %1</source>
        <translation>XML analizė nepavyko: %1</translation>
    </message>
    <message>
        <source>The document or font settings changed during layout. Open the document again.</source>
        <translation>Maketuojant pasikeitė dokumentas arba šrifto parametrai. Atidarykite dokumentą dar kartą.</translation>
    </message>
    <message>
        <source>Unable to open Office document: %1</source>
        <translation>Nepavyksta atidaryti Office dokumento: %1</translation>
    </message>
    <message>
        <source>Pages of .%1 files are not available in this build.</source>
        <translation type="vanished">Šioje versijoje .%1 failų puslapiai nepasiekiami.</translation>
    </message>
    <message>
        <source>Native Office preview currently supports only PPTX/PPTM/DOCX/DOCM/XLSX/XLSM/RTF/ODT/EPUB and legacy .doc. Legacy .xls/.ppt no longer use COM automation.</source>
        <translation>Vietinė Office peržiūra kol kas palaiko tik PPTX/PPTM/DOCX/DOCM/XLSX/XLSM/RTF/ODT/EPUB ir senuosius .doc. Senieji .xls/.ppt nebenaudoja COM automatizavimo.</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>Failas nėra tinkamas OpenXML ZIP paketas</translation>
    </message>
    <message>
        <source>DOCX is missing word/document.xml</source>
        <translation>DOCX faile trūksta word/document.xml</translation>
    </message>
    <message>
        <source>The selected file is not a supported legacy Word document.</source>
        <translation type="vanished">Pasirinktas failas nėra palaikomas senasis Word dokumentas.</translation>
    </message>
    <message>
        <source>QTextDocument direct preview currently supports only DOCX/DOCM/PPTX/PPTM</source>
        <translation>Tiesioginė QTextDocument peržiūra kol kas palaiko tik DOCX/DOCM/PPTX/PPTM</translation>
    </message>
    <message>
        <source>PPTX is missing ppt/presentation.xml</source>
        <translation>PPTX faile trūksta ppt/presentation.xml</translation>
    </message>
</context>
<context>
    <name>OfficeTexts</name>
    <message>
        <source>DOCX pages without the document model are not available in this build.</source>
        <translation type="vanished">Šioje versijoje DOCX puslapiai be dokumento modelio nepasiekiami.</translation>
    </message>
    <message>
        <source>The document produced no pages.</source>
        <translation>Dokumente nesukurta jokių puslapių.</translation>
    </message>
    <message>
        <source>This file has a .%1 extension, but its content is a legacy Office binary document. Native preview currently supports standard OOXML packages only; macros are never executed.</source>
        <translation>Šio failo plėtinys yra .%1, tačiau jo turinys yra senasis Office dvejetainis dokumentas. Vietinė peržiūra kol kas palaiko tik standartinius OOXML paketus; makrokomandos niekada nevykdomos.</translation>
    </message>
    <message>
        <source>Unknown Office rendering error</source>
        <translation>Nežinoma Office atvaizdavimo klaida</translation>
    </message>
    <message>
        <source>Unable to open Office document: %1</source>
        <translation>Nepavyksta atidaryti Office dokumento: %1</translation>
    </message>
    <message>
        <source>No visible cells</source>
        <translation>Nėra matomų langelių</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>Failas nėra tinkamas OpenXML ZIP paketas</translation>
    </message>
    <message>
        <source>XLSX package is missing workbook worksheets</source>
        <translation>XLSX pakete trūksta darbaknygės darbalapių</translation>
    </message>
    <message>
        <source>XLSX has no renderable pages</source>
        <translation>XLSX faile nėra atvaizduojamų puslapių</translation>
    </message>
    <message>
        <source>Failed to initialize DOCX text preview</source>
        <translation>Nepavyko inicijuoti DOCX teksto peržiūros</translation>
    </message>
    <message>
        <source>The DOCX text document is not available in this build.</source>
        <translation type="vanished">Šioje versijoje DOCX tekstinis dokumentas nepasiekiamas.</translation>
    </message>
    <message>
        <source>This document type is not available in this build.</source>
        <translation type="vanished">Šioje versijoje šis dokumento tipas nepasiekiamas.</translation>
    </message>
    <message>
        <source>The document produced no content.</source>
        <translation>Dokumente nesukurta jokio turinio.</translation>
    </message>
    <message>
        <source>Unknown document partial refresh error</source>
        <translation>Nežinoma dokumento dalinio atnaujinimo klaida</translation>
    </message>
    <message>
        <source>Unknown PPTX partial refresh error</source>
        <translation>Nežinoma PPTX dalinio atnaujinimo klaida</translation>
    </message>
    <message>
        <source>Invalid page range for document partial refresh</source>
        <translation>Netinkamas puslapių intervalas daliniam dokumento atnaujinimui</translation>
    </message>
    <message>
        <source>PPTX partial refresh supports only PPTX content</source>
        <translation>Dalinis PPTX atnaujinimas palaiko tik PPTX turinį</translation>
    </message>
    <message>
        <source>Invalid page range for PPTX partial refresh</source>
        <translation>Netinkamas puslapių intervalas daliniam PPTX atnaujinimui</translation>
    </message>
    <message>
        <source>PPTX has no renderable slides</source>
        <translation>PPTX faile nėra atvaizduojamų skaidrių</translation>
    </message>
    <message>
        <source>PPTX has no directly displayable slides</source>
        <translation>PPTX faile nėra tiesiogiai rodomų skaidrių</translation>
    </message>
    <message>
        <source>Blank slide</source>
        <translation>Tuščia skaidrė</translation>
    </message>
    <message>
        <source>PPTX has no directly displayable content</source>
        <translation>PPTX faile nėra tiesiogiai rodomo turinio</translation>
    </message>
    <message>
        <source>Failed to initialize PPTX text preview</source>
        <translation>Nepavyko inicijuoti PPTX teksto peržiūros</translation>
    </message>
    <message>
        <source>The rest of the presentation is too long to show as a text document.</source>
        <translation>Likusi pateikties dalis per ilga, kad būtų rodoma kaip tekstinis dokumentas.</translation>
    </message>
</context>
<context>
    <name>OtlMarkdownUploader</name>
    <message>
        <source>The document service address &quot;%1&quot; is not usable: give a host name, reached over https (plain http only for a loopback address).</source>
        <translation>Dokumentų tarnybos adresas „%1“ netinkamas: nurodykite pagrindinio kompiuterio vardą, pasiekiamą per https (paprastas http leidžiamas tik atgalinio ryšio adresui).</translation>
    </message>
    <message>
        <source>No document service is configured. Set &quot;%1&quot; in the settings or the %2 environment variable.</source>
        <translation>Dokumentų tarnyba nesukonfigūruota. Nustatykite „%1“ parametruose arba aplinkos kintamąjį %2.</translation>
    </message>
    <message>
        <source>Request failed: %1</source>
        <translation>Užklausa nepavyko: %1</translation>
    </message>
    <message>
        <source>the reply is too large</source>
        <translation>atsakymas per didelis</translation>
    </message>
    <message>
        <source>the connection closed before the reply</source>
        <translation>ryšys nutrūko nesulaukus atsakymo</translation>
    </message>
    <message>
        <source>the service redirected the request (HTTP %1)</source>
        <translation>tarnyba peradresavo užklausą (HTTP %1)</translation>
    </message>
    <message>
        <source>Response is not valid JSON</source>
        <translation>Atsakymas nėra tinkamas JSON</translation>
    </message>
    <message>
        <source>MCP initialization failed</source>
        <translation>MCP inicijuoti nepavyko</translation>
    </message>
    <message>
        <source>MCP tool call failed: %1</source>
        <translation>MCP įrankio iškvieta nepavyko: %1</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Užklausa nepavyko</translation>
    </message>
    <message>
        <source>Missing OTL token. Configure &quot;otl/token&quot; in the settings or the KDOC_TOKEN environment variable.</source>
        <translation>Trūksta OTL prieigos rakto. Sukonfigūruokite „otl/token“ parametruose arba aplinkos kintamąjį KDOC_TOKEN.</translation>
    </message>
    <message>
        <source>Markdown Document</source>
        <translation>Markdown dokumentas</translation>
    </message>
    <message>
        <source>Markdown content is empty.</source>
        <translation>Markdown turinys tuščias.</translation>
    </message>
    <message>
        <source>Unable to parse drive_id.</source>
        <translation>Nepavyksta išanalizuoti drive_id.</translation>
    </message>
    <message>
        <source>Unable to create OTL document.</source>
        <translation>Nepavyksta sukurti OTL dokumento.</translation>
    </message>
    <message>
        <source>Unable to write Markdown to OTL.</source>
        <translation>Nepavyksta įrašyti Markdown į OTL.</translation>
    </message>
</context>
<context>
    <name>PdfPreviewWidget</name>
    <message>
        <source>This link was not opened: only web and e-mail links can be opened from a preview.</source>
        <translation>Ši nuoroda neatidaryta: iš peržiūros galima atidaryti tik žiniatinklio ir el. pašto nuorodas.</translation>
    </message>
    <message>
        <source>（无标题）</source>
        <translation>(Be pavadinimo)</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Žymelės</translation>
    </message>
    <message>
        <source>Close bookmarks</source>
        <translation>Uždaryti žymeles</translation>
    </message>
    <message>
        <source>Copy Selected Text</source>
        <translation>Kopijuoti pažymėtą tekstą</translation>
    </message>
    <message>
        <source>PDF 需要密码</source>
        <translation>PDF reikia slaptažodžio</translation>
    </message>
    <message>
        <source>此 PDF 已加密，请输入打开密码：</source>
        <translation>Šis PDF užšifruotas. Įveskite slaptažodį, kad jį atidarytumėte:</translation>
    </message>
    <message>
        <source>Rendering document...</source>
        <translation>Atvaizduojamas dokumentas...</translation>
    </message>
    <message>
        <source>PDF has no renderable pages</source>
        <translation>PDF faile nėra atvaizduojamų puslapių</translation>
    </message>
</context>
<context>
    <name>PdfRenderer</name>
    <message>
        <source>Unknown PDFium rendering error</source>
        <translation type="vanished">Nežinoma PDFium atvaizdavimo klaida</translation>
    </message>
    <message>
        <source>PDF file is empty.</source>
        <translation>PDF failas tuščias.</translation>
    </message>
    <message>
        <source>PDF file is too large to preview.</source>
        <translation>PDF failas per didelis peržiūrai.</translation>
    </message>
    <message>
        <source>This PDF requires a password to open.</source>
        <translation>Šiam PDF atidaryti reikia slaptažodžio.</translation>
    </message>
    <message>
        <source>The PDF password is incorrect.</source>
        <translation>Neteisingas PDF slaptažodis.</translation>
    </message>
    <message>
        <source>PDFium cannot read this PDF. It may be corrupted or encrypted.</source>
        <translation type="vanished">PDFium negali nuskaityti šio PDF. Jis gali būti sugadintas arba užšifruotas.</translation>
    </message>
    <message>
        <source>PDF has no pages</source>
        <translation>PDF faile nėra puslapių</translation>
    </message>
    <message>
        <source>The document changed during preview. Open it again.</source>
        <translation>Peržiūros metu dokumentas pasikeitė. Atidarykite jį dar kartą.</translation>
    </message>
    <message>
        <source>Unable to render PDF page %1</source>
        <translation>Nepavyksta atvaizduoti PDF puslapio %1</translation>
    </message>
    <message>
        <source>PDF has no renderable pages</source>
        <translation>PDF faile nėra atvaizduojamų puslapių</translation>
    </message>
    <message>
        <source>Unknown PDFium rerender error</source>
        <translation type="vanished">Nežinoma PDFium pakartotinio atvaizdavimo klaida</translation>
    </message>
    <message>
        <source>Unable to open PDF: %1</source>
        <translation>Nepavyksta atidaryti PDF: %1</translation>
    </message>
    <message>
        <source>Invalid PDF rerender parameters</source>
        <translation>Netinkami PDF pakartotinio atvaizdavimo parametrai</translation>
    </message>
    <message>
        <source>Unknown PDF rendering error</source>
        <translation>Nežinoma PDF atvaizdavimo klaida</translation>
    </message>
    <message>
        <source>This PDF cannot be read. It may be corrupted or encrypted.</source>
        <translation>Šio PDF nepavyksta nuskaityti. Jis gali būti sugadintas arba užšifruotas.</translation>
    </message>
    <message>
        <source>Unknown PDF rerender error</source>
        <translation>Nežinoma PDF pakartotinio atvaizdavimo klaida</translation>
    </message>
</context>
<context>
    <name>PdfiumMarkdownConverter</name>
    <message>
        <source>Unable to export image on page %1.</source>
        <translation>Nepavyksta eksportuoti vaizdo iš puslapio %1.</translation>
    </message>
    <message>
        <source>Image on page %1 is empty or too large and was skipped.</source>
        <translation>Vaizdas puslapyje %1 tuščias arba per didelis, todėl praleistas.</translation>
    </message>
    <message>
        <source>Unable to write PDF image cache: %1</source>
        <translation>Nepavyksta įrašyti PDF vaizdų talpyklos: %1</translation>
    </message>
    <message>
        <source>Page %1 image %2</source>
        <translation>Puslapio %1 vaizdas %2</translation>
    </message>
    <message>
        <source>The PDF image limit has been reached; remaining images were skipped.</source>
        <translation>Pasiekta PDF vaizdų riba; likę vaizdai praleisti.</translation>
    </message>
    <message>
        <source>PDF file is empty.</source>
        <translation>PDF failas tuščias.</translation>
    </message>
    <message>
        <source>PDFium cannot read this PDF. It may be corrupted or encrypted.</source>
        <translation type="vanished">PDFium negali nuskaityti šio PDF. Jis gali būti sugadintas arba užšifruotas.</translation>
    </message>
    <message>
        <source>## Page %1

%2</source>
        <translation>## Puslapis %1

%2</translation>
    </message>
    <message>
        <source>PDFium did not extract text that can be converted to Markdown.</source>
        <translation type="vanished">PDFium neišgavo teksto, kurį būtų galima konvertuoti į Markdown.</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>PDF dokumentas</translation>
    </message>
    <message>
        <source>This PDF cannot be read. It may be corrupted or encrypted.</source>
        <translation>Šio PDF nepavyksta nuskaityti. Jis gali būti sugadintas arba užšifruotas.</translation>
    </message>
    <message>
        <source>No text that can be converted to Markdown was extracted from this PDF.</source>
        <translation>Iš šio PDF neišgauta teksto, kurį būtų galima konvertuoti į Markdown.</translation>
    </message>
</context>
<context>
    <name>PreviewAssociationPage</name>
    <message>
        <source>Windows rejected the change.</source>
        <translation>Windows atmetė pakeitimą.</translation>
    </message>
    <message>
        <source>The association changed. Review the current previewer and try again.</source>
        <translation>Susiejimas pasikeitė. Peržiūrėkite dabartinę peržiūros programą ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Windows did not select Glimra after applying the change.</source>
        <translation>Pritaikius pakeitimą, Windows nepasirinko Glimra.</translation>
    </message>
    <message>
        <source>The previous association could not be restored.</source>
        <translation>Nepavyko atkurti ankstesnio susiejimo.</translation>
    </message>
    <message>
        <source>Preview files (%1)</source>
        <translation>Peržiūros failai (%1)</translation>
    </message>
    <message>
        <source>Choose a File to Preview in Explorer</source>
        <translation>Pasirinkite failą, kurį norite peržiūrėti Failų naršyklėje</translation>
    </message>
    <message>
        <source>Try an Example</source>
        <translation>Išbandyti pavyzdį</translation>
    </message>
    <message>
        <source>Choose a file that currently uses Glimra.</source>
        <translation>Pasirinkite failą, kuriam šiuo metu naudojama Glimra.</translation>
    </message>
    <message>
        <source>The file is selected in Explorer. Use Alt+P to open the preview pane and reselect the file if needed.</source>
        <translation>Failas pažymėtas Failų naršyklėje. Paspauskite Alt+P, kad atidarytumėte peržiūros sritį, ir, jei reikia, pažymėkite failą iš naujo.</translation>
    </message>
    <message>
        <source>Could not select the file in Explorer (%1).</source>
        <translation>Nepavyko pažymėti failo Failų naršyklėje (%1).</translation>
    </message>
    <message>
        <source>Review Selection (%1)</source>
        <translation>Peržiūrėti pasirinktus (%1)</translation>
    </message>
    <message>
        <source>Switch Formats to Glimra</source>
        <translation>Perjungti formatus į Glimra</translation>
    </message>
    <message>
        <source>Enable Unassociated Formats</source>
        <translation>Įjungti nesusietus formatus</translation>
    </message>
    <message>
        <source>Select current previewers or individual extensions to switch.</source>
        <translation>Pasirinkite dabartines peržiūros programas arba atskirus plėtinius, kuriuos norite perjungti.</translation>
    </message>
    <message>
        <source>Select file types or individual extensions to enable.</source>
        <translation>Pasirinkite failų tipus arba atskirus plėtinius, kuriuos norite įjungti.</translation>
    </message>
    <message>
        <source>File Type or Extension</source>
        <translation>Failo tipas arba plėtinys</translation>
    </message>
    <message>
        <source>Current Previewer</source>
        <translation>Dabartinė peržiūros programa</translation>
    </message>
    <message>
        <source>Review Selection</source>
        <translation>Peržiūrėti pasirinktus</translation>
    </message>
    <message>
        <source>Restored %1</source>
        <translation>Atkurta: %1</translation>
    </message>
    <message>
        <source>Verified %1</source>
        <translation>Patikrinta: %1</translation>
    </message>
    <message>
        <source>Could not update %1</source>
        <translation>Nepavyko atnaujinti: %1</translation>
    </message>
    <message>
        <source>Unable to finish the change (%1)</source>
        <translation>Nepavyko užbaigti pakeitimo (%1)</translation>
    </message>
    <message>
        <source>No preview associations changed.</source>
        <translation>Jokie peržiūros susiejimai nepakeisti.</translation>
    </message>
    <message>
        <source>%1 · %2 (%3)</source>
        <translation>%1 · %2 (%3)</translation>
    </message>
    <message>
        <source>Preview Association Details</source>
        <translation>Peržiūros susiejimo išsami informacija</translation>
    </message>
    <message>
        <source>DLL: %1
Host: %2
AppID: %3
Registered: %4
Listed: %5</source>
        <translation>DLL: %1
Pagrindinis procesas: %2
AppID: %3
Užregistruota: %4
Įtraukta į sąrašą: %5</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Taip</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Remove Glimra Associations</source>
        <translation>Pašalinti Glimra susiejimus</translation>
    </message>
    <message>
        <source>Restore previous previewers for formats currently associated with Glimra?</source>
        <translation>Atkurti ankstesnes peržiūros programas formatams, šiuo metu susietiems su Glimra?</translation>
    </message>
    <message>
        <source>Remove Custom Format</source>
        <translation>Pašalinti pasirinktinį formatą</translation>
    </message>
    <message>
        <source>Stop Using Glimra</source>
        <translation>Nebenaudoti Glimra</translation>
    </message>
    <message>
        <source>Restore the previous preview association for %1?</source>
        <translation>Atkurti ankstesnį %1 peržiūros susiejimą?</translation>
    </message>
    <message>
        <source>Remove the custom extension %1?</source>
        <translation>Pašalinti pasirinktinį plėtinį %1?</translation>
    </message>
    <message>
        <source>The custom format could not be removed.</source>
        <translation>Nepavyko pašalinti pasirinktinio formato.</translation>
    </message>
    <message>
        <source>There are no matching preview associations to change.</source>
        <translation>Nėra atitinkančių peržiūros susiejimų, kuriuos būtų galima pakeisti.</translation>
    </message>
    <message>
        <source>Set All to Glimra</source>
        <translation>Viską nustatyti į Glimra</translation>
    </message>
    <message>
        <source>Confirm Preview Changes</source>
        <translation>Patvirtinti peržiūros pakeitimus</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <translation>Įjungti: %1</translation>
    </message>
    <message>
        <source>Switch %1</source>
        <translation>Perjungti: %1</translation>
    </message>
    <message>
        <source>Repair %1</source>
        <translation>Taisyti: %1</translation>
    </message>
    <message>
        <source>These changes apply to the Explorer preview pane.</source>
        <translation>Šie pakeitimai taikomi Failų naršyklės peržiūros sričiai.</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Plėtinys</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Veiksmas</translation>
    </message>
    <message>
        <source>Confirm All Changes</source>
        <translation>Patvirtinti visus pakeitimus</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Taikyti pakeitimus</translation>
    </message>
    <message>
        <source>Add Custom Format</source>
        <translation>Įtraukti pasirinktinį formatą</translation>
    </message>
    <message>
        <source>Choose a previewer that understands the file contents. For example, use Text and Code for plain-text .trace files.</source>
        <translation>Pasirinkite peržiūros programą, kuri supranta failo turinį. Pavyzdžiui, paprasto teksto .trace failams naudokite „Tekstas ir kodas“.</translation>
    </message>
    <message>
        <source>.trace, .rpt</source>
        <translation>.trace, .rpt</translation>
    </message>
    <message>
        <source>File Extensions</source>
        <translation>Failų plėtiniai</translation>
    </message>
    <message>
        <source>Preview Type</source>
        <translation>Peržiūros tipas</translation>
    </message>
    <message>
        <source>Separate multiple extensions with spaces or commas. Save the format before enabling its preview.</source>
        <translation>Kelis plėtinius atskirkite tarpais arba kableliais. Prieš įjungdami peržiūrą, įrašykite formatą.</translation>
    </message>
    <message>
        <source>Save Format</source>
        <translation>Įrašyti formatą</translation>
    </message>
    <message>
        <source>Custom Formats</source>
        <translation>Pasirinktiniai formatai</translation>
    </message>
    <message>
        <source>Custom formats saved. Review their current previewers in the list.</source>
        <translation>Pasirinktiniai formatai įrašyti. Sąraše peržiūrėkite jų dabartines peržiūros programas.</translation>
    </message>
    <message>
        <source>Enter at least one file extension.</source>
        <translation>Įveskite bent vieną failo plėtinį.</translation>
    </message>
    <message>
        <source>Invalid file extension: %1</source>
        <translation>Netinkamas failo plėtinys: %1</translation>
    </message>
    <message>
        <source>%1 is already in the format list.</source>
        <translation>%1 jau yra formatų sąraše.</translation>
    </message>
    <message>
        <source>The custom formats could not be saved.</source>
        <translation>Nepavyko įrašyti pasirinktinių formatų.</translation>
    </message>
    <message>
        <source>Word Documents</source>
        <translation>Word dokumentai</translation>
    </message>
    <message>
        <source>Excel and Tables</source>
        <translation>Excel ir lentelės</translation>
    </message>
    <message>
        <source>PowerPoint Presentations</source>
        <translation>PowerPoint pateiktys</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Vaizdai</translation>
    </message>
    <message>
        <source>E-books</source>
        <translation>El. knygos</translation>
    </message>
    <message>
        <source>Code and Scripts</source>
        <translation>Kodas ir scenarijai</translation>
    </message>
    <message>
        <source>Configuration and Data</source>
        <translation>Konfigūracija ir duomenys</translation>
    </message>
    <message>
        <source>Text and Logs</source>
        <translation>Tekstas ir žurnalai</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Išbandyti</translation>
    </message>
    <message>
        <source>Switch to Glimra</source>
        <translation>Perjungti į Glimra</translation>
    </message>
    <message>
        <source>Enable Preview</source>
        <translation>Įjungti peržiūrą</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Taisyti</translation>
    </message>
    <message>
        <source>The last preview association change can be undone.</source>
        <translation>Paskutinį peržiūros susiejimo pakeitimą galima anuliuoti.</translation>
    </message>
    <message>
        <source>Explorer Preview</source>
        <translation>Failų naršyklės peržiūra</translation>
    </message>
    <message>
        <source>Manage the previewers used by the Windows preview pane.</source>
        <translation>Tvarkykite peržiūros programas, kurias naudoja Windows peržiūros sritis.</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>Atnaujinti būseną</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostika</translation>
    </message>
    <message>
        <source>Preview files by selecting them in Explorer. Review the current previewers or try an example.</source>
        <translation>Peržiūrėkite failus pažymėdami juos Failų naršyklėje. Peržiūrėkite dabartines peržiūros programas arba išbandykite pavyzdį.</translation>
    </message>
    <message>
        <source>View Preview Status</source>
        <translation>Rodyti peržiūros būseną</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Vėliau</translation>
    </message>
    <message>
        <source>Glimra Ready</source>
        <translation>Glimra parengta</translation>
    </message>
    <message>
        <source>Other Previewers</source>
        <translation>Kitos peržiūros programos</translation>
    </message>
    <message>
        <source>Unassociated</source>
        <translation>Nesusieta</translation>
    </message>
    <message>
        <source>Needs Repair</source>
        <translation>Reikia taisyti</translation>
    </message>
    <message>
        <source>Open a selected example in Explorer. Press Alt+P to show the preview pane.</source>
        <translation>Atidarykite pasirinktą pavyzdį Failų naršyklėje. Paspauskite Alt+P, kad būtų parodyta peržiūros sritis.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Išsami informacija</translation>
    </message>
    <message>
        <source>Retry Failed</source>
        <translation>Kartoti nepavykusius</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>Anuliuoti paskutinį pakeitimą</translation>
    </message>
    <message>
        <source>Manage Formats</source>
        <translation>Tvarkyti formatus</translation>
    </message>
    <message>
        <source>Preview formats by file type</source>
        <translation>Peržiūros formatai pagal failo tipą</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Failo tipas</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Plėtiniai</translation>
    </message>
    <message>
        <source>Current Previewer / Status</source>
        <translation>Dabartinė peržiūros programa / būsena</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Veiksmai</translation>
    </message>
    <message>
        <source>Other Previewer</source>
        <translation>Kita peržiūros programa</translation>
    </message>
    <message>
        <source>No Previewer</source>
        <translation>Nėra peržiūros programos</translation>
    </message>
    <message>
        <source>Glimra · Needs Repair</source>
        <translation>Glimra · Reikia taisyti</translation>
    </message>
    <message>
        <source>Status Unavailable</source>
        <translation>Būsena nepasiekiama</translation>
    </message>
    <message>
        <source>Text and Code</source>
        <translation>Tekstas ir kodas</translation>
    </message>
    <message>
        <source>CSV / TSV Tables</source>
        <translation>CSV / TSV lentelės</translation>
    </message>
    <message>
        <source>Office Documents</source>
        <translation>Office dokumentai</translation>
    </message>
    <message>
        <source>Legacy Word and PowerPoint</source>
        <translation>Senieji Word ir PowerPoint</translation>
    </message>
    <message>
        <source>Legacy Excel</source>
        <translation>Senasis Excel</translation>
    </message>
    <message>
        <source>Glimra %1</source>
        <translation>Glimra %1</translation>
    </message>
    <message>
        <source>Other Previewers %1</source>
        <translation>Kitos peržiūros programos %1</translation>
    </message>
    <message>
        <source>Unassociated %1</source>
        <translation>Nesusieta %1</translation>
    </message>
    <message>
        <source>Needs Repair %1</source>
        <translation>Reikia taisyti %1</translation>
    </message>
    <message>
        <source>Unavailable %1</source>
        <translation>Nepasiekiama %1</translation>
    </message>
    <message>
        <source>%1 and more (%2)</source>
        <translation>%1 ir kiti (%2)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Cannot read the registry file %1. Repair it, or move it aside to start with an empty one, then try again.</source>
        <translation>Nepavyksta perskaityti registro failo %1. Pataisykite jį arba perkelkite kitur, kad pradėtumėte nuo tuščio failo, tada bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Cannot read the association journal %1. Repair it, or move it aside (the previous previewers it recorded are then forgotten), then try again.</source>
        <translation>Nepavyksta perskaityti susiejimų žurnalo %1. Pataisykite jį arba perkelkite kitur (jame įrašytos ankstesnės peržiūros programos tada bus pamirštos), tada bandykite dar kartą.</translation>
    </message>
</context>
<context>
    <name>PreviewWidget</name>
    <message>
        <source>Create OTL Document</source>
        <translation>Sukurti OTL dokumentą</translation>
    </message>
    <message>
        <source>Uploading OTL...</source>
        <translation>Įkeliama į OTL...</translation>
    </message>
    <message>
        <source>Uploading OTL document...</source>
        <translation>Įkeliamas OTL dokumentas...</translation>
    </message>
    <message>
        <source>OTL document created. The link has been copied to the clipboard.</source>
        <translation>OTL dokumentas sukurtas. Nuoroda nukopijuota į mainų sritį.</translation>
    </message>
    <message>
        <source>OTL document created.</source>
        <translation>OTL dokumentas sukurtas.</translation>
    </message>
    <message>
        <source>OTL upload failed.</source>
        <translation>Įkelti į OTL nepavyko.</translation>
    </message>
    <message>
        <source>OTL upload failed: %1</source>
        <translation>Įkelti į OTL nepavyko: %1</translation>
    </message>
    <message>
        <source>Fit Width (click for Actual Size)</source>
        <translation>Pritaikyti plotį (spustelėkite, jei norite faktinio dydžio)</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Pritaikyti plotį</translation>
    </message>
    <message>
        <source>Unsupported file: %1</source>
        <translation>Nepalaikomas failas: %1</translation>
    </message>
    <message>
        <source>PDF Markdown rendering is unavailable because PDFium is not enabled in this build.</source>
        <translation type="vanished">PDF atvaizdavimas kaip Markdown nepasiekiamas, nes šioje versijoje PDFium neįjungtas.</translation>
    </message>
    <message>
        <source>PDF to Markdown conversion failed.</source>
        <translation>Nepavyko konvertuoti PDF į Markdown.</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>Peržiūra nepavyko</translation>
    </message>
    <message>
        <source>This link was not opened: only web and e-mail links can be opened from a preview.</source>
        <translation>Ši nuoroda neatidaryta: iš peržiūros galima atidaryti tik žiniatinklio ir el. pašto nuorodas.</translation>
    </message>
    <message>
        <source>Copy Markdown</source>
        <translation>Kopijuoti Markdown</translation>
    </message>
    <message>
        <source>Settings application was not found.</source>
        <translation>Parametrų programa nerasta.</translation>
    </message>
    <message>
        <source>Settings application could not be opened.</source>
        <translation>Nepavyko atidaryti parametrų programos.</translation>
    </message>
    <message>
        <source>Standalone preview window could not be opened.</source>
        <translation>Nepavyko atidaryti atskiro peržiūros lango.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Uždaryti</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Kopijuoti saitą</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Nukopijuota</translation>
    </message>
    <message>
        <source>A lightweight preview pane for Windows Explorer.
Preview files quickly without opening extra applications.

Store builds do not silently take over existing preview associations. Use Settings to set or remove user bindings for formats you want Glimra to handle.</source>
        <translation>Lengva Windows failų naršyklės peržiūros sritis.
Greitai peržiūrėkite failus neatidarydami papildomų programų.

Parduotuvės versijos tyliai neperima esamų peržiūros susiejimų. Naudokite Parametrus, kad nustatytumėte arba pašalintumėte naudotojo susiejimus formatams, kuriuos norite tvarkyti su Glimra.</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Žymelės</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Tolinti</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Artinti</translation>
    </message>
    <message>
        <source>Toggle Rendered/Source</source>
        <translation>Perjungti atvaizdavimą / šaltinį</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Ieškoti</translation>
    </message>
    <message>
        <source>Open in Standalone Window</source>
        <translation>Atidaryti atskirame lange</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Atidaryti parametrus</translation>
    </message>
    <message>
        <source>About Glimra</source>
        <translation>Apie Glimra</translation>
    </message>
    <message>
        <source>Previous Match</source>
        <translation>Ankstesnis atitikmuo</translation>
    </message>
    <message>
        <source>Next Match</source>
        <translation>Kitas atitikmuo</translation>
    </message>
    <message>
        <source>Close Find</source>
        <translation>Uždaryti paiešką</translation>
    </message>
    <message>
        <source>PDF Markdown rendering is unavailable because PDF support is not enabled in this build.</source>
        <translation type="vanished">PDF atvaizdavimas kaip Markdown nepasiekiamas, nes šioje versijoje neįjungtas PDF palaikymas.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Failas nerastas: %1</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Close</source>
        <translation>Uždaryti</translation>
    </message>
</context>
<context>
    <name>QuickLookEntry</name>
    <message>
        <source>another agent is running; --file %1 was not shown by this start.</source>
        <translation>veikia kitas agentas; šis paleidimas --file %1 neparodė.</translation>
    </message>
    <message>
        <source>another agent is running; --screenshot %1 was not written.</source>
        <translation>veikia kitas agentas; --screenshot %1 neįrašytas.</translation>
    </message>
    <message>
        <source>the agent&apos;s lock in the runtime folder cannot be taken.</source>
        <translation>nepavyksta užimti agento užrakto vykdymo aplanke.</translation>
    </message>
    <message>
        <source>Quick Preview does not start.</source>
        <translation>Sparčioji peržiūra nepaleidžiama.</translation>
    </message>
</context>
<context>
    <name>RtfImporter</name>
    <message>
        <source>Groups nested deeper than %1 levels were read as part of the group at level %1.</source>
        <translation>Grupės, įdėtos giliau nei %1 lygių, perskaitytos kaip %1 lygio grupės dalis.</translation>
    </message>
</context>
<context>
    <name>RuntimeFolder</name>
    <message>
        <source>The runtime folder %1 cannot be used.</source>
        <translation>Vykdymo aplanko %1 naudoti negalima.</translation>
    </message>
    <message>
        <source>The runtime folder %1 does not exist.</source>
        <translation>Vykdymo aplanko %1 nėra.</translation>
    </message>
    <message>
        <source>The runtime folder %1 cannot be read: %2.</source>
        <translation>Nepavyksta perskaityti vykdymo aplanko %1: %2.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not a folder.</source>
        <translation>Vykdymo aplankas %1 nėra aplankas.</translation>
    </message>
    <message>
        <source>The runtime folder %1 does not belong to this user.</source>
        <translation>Vykdymo aplankas %1 nepriklauso šiam naudotojui.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is open to other users (mode %2).</source>
        <translation>Vykdymo aplankas %1 atviras kitiems naudotojams (režimas %2).</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Preview Associations</source>
        <translation>Peržiūros susiejimai</translation>
    </message>
    <message>
        <source>Application Settings</source>
        <translation>Programos parametrai</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versija %1</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Pagal sistemą</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Šviesus</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tamsus</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Rodymo parametrai</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Šrifto dydis</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kalba</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Naujinimai</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>Atidaryti žurnalų aplanką</translation>
    </message>
    <message>
        <source>Restart Preview Host</source>
        <translation>Iš naujo paleisti peržiūros pagrindinį procesą</translation>
    </message>
    <message>
        <source>Open Standalone Preview</source>
        <translation>Atidaryti atskirą peržiūrą</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Ieškoti naujinimų</translation>
    </message>
    <message>
        <source>File previewer opened</source>
        <translation>Failų peržiūros programa atidaryta</translation>
    </message>
    <message>
        <source>Terminated prevhost=%1, GlimraHost=%2, dllhost=%3</source>
        <translation>Nutraukta prevhost=%1, GlimraHost=%2, dllhost=%3</translation>
    </message>
    <message>
        <source>Language setting saved. Restarting settings...</source>
        <translation>Kalbos parametras įrašytas. Parametrai paleidžiami iš naujo...</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Tikrinama...</translation>
    </message>
    <message>
        <source>View Update</source>
        <translation>Peržiūrėti naujinimą</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Yra naujinimas</translation>
    </message>
    <message>
        <source>Download Glimra %1</source>
        <translation>Atsisiųsti Glimra %1</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Atsisiunčiama...</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <translation>Atsisiunčiama %1%</translation>
    </message>
    <message>
        <source>Retry Download</source>
        <translation>Atsisiųsti dar kartą</translation>
    </message>
    <message>
        <source>The update download failed. Click to retry.</source>
        <translation>Naujinimo atsisiųsti nepavyko. Spustelėkite, kad bandytumėte dar kartą.</translation>
    </message>
    <message>
        <source>Restart to Update</source>
        <translation>Paleisti iš naujo ir atnaujinti</translation>
    </message>
    <message>
        <source>The update is ready. Closing Settings will install it without reopening Settings.</source>
        <translation>Naujinimas parengtas. Uždarius Parametrus jis bus įdiegtas, o Parametrai iš naujo neatsidarys.</translation>
    </message>
    <message>
        <source>Run Installer</source>
        <translation>Paleisti diegimo programą</translation>
    </message>
    <message>
        <source>You are already on the latest version.
Current version: %1</source>
        <translation>Jau naudojate naujausią versiją.
Dabartinė versija: %1</translation>
    </message>
    <message>
        <source>New version found: %1 -&gt; %2</source>
        <translation>Rasta nauja versija: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Update Check Failed</source>
        <translation>Naujinimų patikrinti nepavyko</translation>
    </message>
    <message>
        <source>Installer downloaded: %1</source>
        <translation>Diegimo programa atsisiųsta: %1</translation>
    </message>
    <message>
        <source>Downloading installer: %1</source>
        <translation>Atsisiunčiama diegimo programa: %1</translation>
    </message>
    <message>
        <source>No release notes provided</source>
        <translation>Leidimo pastabų nepateikta</translation>
    </message>
    <message>
        <source>New version %1 is available.

Current version: %2

Release notes:
%3

Download the installer?</source>
        <translation>Yra nauja versija %1.

Dabartinė versija: %2

Leidimo pastabos:
%3

Atsisiųsti diegimo programą?</translation>
    </message>
    <message>
        <source>New Version Found</source>
        <translation>Rasta nauja versija</translation>
    </message>
    <message>
        <source>Update Download Failed</source>
        <translation>Naujinimo atsisiųsti nepavyko</translation>
    </message>
    <message>
        <source>The installer cannot be verified: the update information did not come over HTTPS with a SHA-256 digest. Download it again from a verified source.</source>
        <translation>Diegimo programos patikrinti negalima: naujinimo informacija negauta per HTTPS su SHA-256 santrauka. Atsisiųskite ją dar kartą iš patikrinto šaltinio.</translation>
    </message>
    <message>
        <source>The downloaded installer has changed. Download it again before installing.</source>
        <translation>Atsisiųsta diegimo programa pasikeitė. Prieš diegdami atsisiųskite ją dar kartą.</translation>
    </message>
    <message>
        <source>Failed to Start Installer</source>
        <translation>Nepavyko paleisti diegimo programos</translation>
    </message>
    <message>
        <source>Unable to start installer:
%1</source>
        <translation>Nepavyksta paleisti diegimo programos:
%1</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Atsisiunčiamas naujinimas</translation>
    </message>
    <message>
        <source>The update is still downloading. Stop the download and close Settings?</source>
        <translation>Naujinimas vis dar atsisiunčiamas. Sustabdyti atsisiuntimą ir uždaryti Parametrus?</translation>
    </message>
</context>
<context>
    <name>SharedFileReader</name>
    <message>
        <source>not a regular file</source>
        <translation>ne įprastas failas</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>Nepavyksta atidaryti %1: %2</translation>
    </message>
    <message>
        <source>File is too large to preview: %1</source>
        <translation>Failas per didelis peržiūrai: %1</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>Nepavyksta nuskaityti %1: %2</translation>
    </message>
    <message>
        <source>Internal error: missing output buffer</source>
        <translation>Vidinė klaida: trūksta išvesties buferio</translation>
    </message>
    <message>
        <source>Internal error: missing output text</source>
        <translation>Vidinė klaida: trūksta išvesties teksto</translation>
    </message>
    <message>
        <source>System error %1</source>
        <translation>Sistemos klaida %1</translation>
    </message>
</context>
<context>
    <name>SpreadsheetPreviewWidget</name>
    <message>
        <source>Copy Selection</source>
        <translation>Kopijuoti pažymėtą sritį</translation>
    </message>
    <message>
        <source>The XLSX reader is not available in this build</source>
        <translation type="vanished">Šioje versijoje XLSX skaitytuvas nepasiekiamas</translation>
    </message>
    <message>
        <source>Unable to start reading the workbook: %1</source>
        <translation>Nepavyksta pradėti skaityti darbaknygės: %1</translation>
    </message>
    <message>
        <source>Unable to read the workbook: %1</source>
        <translation>Nepavyksta nuskaityti darbaknygės: %1</translation>
    </message>
    <message>
        <source>XLSX has no previewable worksheets</source>
        <translation>XLSX faile nėra darbalapių, kuriuos būtų galima peržiūrėti</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Lapas</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>No update URL is configured. Set GLIMRA_UPDATE_URL or place update-url.txt beside the executable.</source>
        <translation>Naujinimo URL nesukonfigūruotas. Nustatykite GLIMRA_UPDATE_URL arba padėkite update-url.txt šalia vykdomojo failo.</translation>
    </message>
    <message>
        <source>Invalid update URL: %1</source>
        <translation>Netinkamas naujinimo URL: %1</translation>
    </message>
    <message>
        <source>Update check failed: %1</source>
        <translation>Naujinimų patikrinti nepavyko: %1</translation>
    </message>
    <message>
        <source>The update information is larger than 1 MiB.</source>
        <translation>Naujinimo informacija didesnė nei 1 MiB.</translation>
    </message>
    <message>
        <source>No installer download URL is available.</source>
        <translation>Diegimo programos atsisiuntimo URL nepasiekiamas.</translation>
    </message>
    <message>
        <source>Unable to create download file: %1</source>
        <translation>Nepavyksta sukurti atsisiuntimo failo: %1</translation>
    </message>
    <message>
        <source>The installer size does not match the update manifest.</source>
        <translation>Diegimo programos dydis neatitinka naujinimo aprašo.</translation>
    </message>
    <message>
        <source>The installer download is empty.</source>
        <translation>Atsisiųsta diegimo programa tuščia.</translation>
    </message>
    <message>
        <source>The installer SHA-256 digest does not match.</source>
        <translation>Diegimo programos SHA-256 santrauka neatitinka.</translation>
    </message>
    <message>
        <source>Failed to download installer: %1</source>
        <translation>Nepavyko atsisiųsti diegimo programos: %1</translation>
    </message>
    <message>
        <source>Update information is not valid JSON: %1</source>
        <translation>Naujinimo informacija nėra tinkamas JSON: %1</translation>
    </message>
    <message>
        <source>The update manifest has no Linux package for %1.</source>
        <translation>Naujinimo apraše nėra Linux paketo, skirto %1.</translation>
    </message>
    <message>
        <source>Update information is missing the version field</source>
        <translation>Naujinimo informacijoje trūksta versijos lauko</translation>
    </message>
    <message>
        <source>The update manifest contains an invalid package version.</source>
        <translation>Naujinimo apraše nurodyta netinkama paketo versija.</translation>
    </message>
    <message>
        <source>The update manifest contains an invalid installer size.</source>
        <translation>Naujinimo apraše nurodytas netinkamas diegimo programos dydis.</translation>
    </message>
    <message>
        <source>Update information contains an invalid SHA-256 digest.</source>
        <translation>Naujinimo informacijoje nurodyta netinkama SHA-256 santrauka.</translation>
    </message>
    <message>
        <source>The update manifest contains no usable installer URL.</source>
        <translation>Naujinimo apraše nėra tinkamo diegimo programos URL.</translation>
    </message>
    <message>
        <source>New version %1 was found, but update information is missing download_url</source>
        <translation>Rasta nauja versija %1, tačiau naujinimo informacijoje trūksta download_url</translation>
    </message>
</context>
<context>
    <name>WindowControls</name>
    <message>
        <source>Close</source>
        <translation>Uždaryti</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizuoti</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maksimizuoti</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Atkurti</translation>
    </message>
</context>
<context>
    <name>XlsxRenderer</name>
    <message>
        <source>Direct spreadsheet view currently supports only XLSX content</source>
        <translation>Tiesioginis skaičiuoklės rodinys kol kas palaiko tik XLSX turinį</translation>
    </message>
    <message>
        <source>This file has a .%1 extension, but its content is a legacy Excel binary workbook. Native preview currently supports standard OOXML packages only; macros are never executed.</source>
        <translation>Šio failo plėtinys yra .%1, tačiau jo turinys yra senoji Excel dvejetainė darbaknygė. Vietinė peržiūra kol kas palaiko tik standartinius OOXML paketus; makrokomandos niekada nevykdomos.</translation>
    </message>
    <message>
        <source>Unable to open XLSX archive</source>
        <translation>Nepavyksta atidaryti XLSX archyvo</translation>
    </message>
    <message>
        <source>XLSX has no worksheets</source>
        <translation>XLSX faile nėra darbalapių</translation>
    </message>
    <message>
        <source>XML data is empty</source>
        <translation>XML duomenys tušti</translation>
    </message>
    <message>
        <source>XML parse failed: %1</source>
        <translation>XML analizė nepavyko: %1</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>compression method %1</source>
        <translation>glaudinimo metodas %1</translation>
    </message>
    <message>
        <source>entry declares %1 bytes, more than the %2 bytes allowed</source>
        <translation>įrašas nurodo %1 baitų, daugiau nei leidžiami %2 baitų</translation>
    </message>
    <message>
        <source>the file changed after it was opened</source>
        <translation>failas pasikeitė po to, kai buvo atidarytas</translation>
    </message>
    <message>
        <source>not enough memory to inflate the entry</source>
        <translation>nepakanka atminties įrašui išskleisti</translation>
    </message>
    <message>
        <source>the entry ends before its declared size</source>
        <translation>įrašas baigiasi anksčiau nei nurodytas jo dydis</translation>
    </message>
    <message>
        <source>the entry holds more data than it declares</source>
        <translation>įraše yra daugiau duomenų, nei nurodyta</translation>
    </message>
    <message>
        <source>CRC-32 mismatch</source>
        <translation>CRC-32 neatitikimas</translation>
    </message>
</context>
<context>
    <name>quicklook::QuickLookAgent</name>
    <message>
        <source>Hide Quick Preview</source>
        <translation>Slėpti sparčiąją peržiūrą</translation>
    </message>
    <message>
        <source>Show Quick Preview</source>
        <translation>Rodyti sparčiąją peržiūrą</translation>
    </message>
    <message>
        <source>Glimra Quick Preview - %1</source>
        <translation>Glimra sparčioji peržiūra – %1</translation>
    </message>
    <message>
        <source>Glimra Quick Preview is running</source>
        <translation>Glimra sparčioji peržiūra veikia</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Atidaryti parametrus</translation>
    </message>
    <message>
        <source>Exit Quick Preview</source>
        <translation>Išeiti iš sparčiosios peržiūros</translation>
    </message>
</context>
<context>
    <name>quicklook::QuickLookWindow</name>
    <message>
        <source>Quick Preview</source>
        <translation>Sparčioji peržiūra</translation>
    </message>
    <message>
        <source>Close Preview (Esc)</source>
        <translation>Uždaryti peržiūrą (Esc)</translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation>Uždaryti peržiūrą</translation>
    </message>
    <message>
        <source>Quick Preview - %1</source>
        <translation>Sparčioji peržiūra – %1</translation>
    </message>
    <message>
        <source>Loading %1...</source>
        <translation>Įkeliama %1...</translation>
    </message>
</context>
</TS>
