<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>CodePreviewWidget</name>
    <message>
        <source>showing the first %1 MiB of %2 MiB</source>
        <translation>visualizzazione dei primi %1 MiB su %2 MiB</translation>
    </message>
</context>
<context>
    <name>ConvertError</name>
    <message>
        <source>Part of this document was left out because it goes past a limit of the preview.</source>
        <translation>Una parte di questo documento è stata omessa perché supera un limite dell&apos;anteprima.</translation>
    </message>
    <message>
        <source>unsupported input: %1</source>
        <translation>input non supportato: %1</translation>
    </message>
    <message>
        <source>malformed document (%1): %2</source>
        <translation>documento non valido (%1): %2</translation>
    </message>
    <message>
        <source>malformed document: %1</source>
        <translation>documento non valido: %1</translation>
    </message>
    <message>
        <source>document is encrypted</source>
        <translation>il documento è crittografato</translation>
    </message>
    <message>
        <source>resource limit exceeded (%1): %2</source>
        <translation>limite di risorse superato (%1): %2</translation>
    </message>
    <message>
        <source>missing required part: %1</source>
        <translation>parte obbligatoria mancante: %1</translation>
    </message>
    <message>
        <source>io error: %1</source>
        <translation>errore di I/O: %1</translation>
    </message>
</context>
<context>
    <name>CsvRenderer</name>
    <message>
        <source>Delimited table preview currently supports only CSV/TSV</source>
        <translation>L&apos;anteprima delle tabelle delimitate supporta attualmente solo CSV/TSV</translation>
    </message>
    <message>
        <source>Delimited file has no previewable rows</source>
        <translation>Il file delimitato non contiene righe visualizzabili in anteprima</translation>
    </message>
</context>
<context>
    <name>CustomMessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DebugShell</name>
    <message>
        <source>Glimra Debug Shell - %1</source>
        <translation>Console di debug di Glimra - %1</translation>
    </message>
    <message>
        <source>Open preview file</source>
        <translation>Apri file per l&apos;anteprima</translation>
    </message>
    <message>
        <source>Supported preview files</source>
        <translation>File supportati per l&apos;anteprima</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tutti i file</translation>
    </message>
</context>
<context>
    <name>DocxBuilder</name>
    <message>
        <source>Text boxes nest deeper than %1 levels; deeper content was kept as text.</source>
        <translation>Le caselle di testo sono annidate per più di %1 livelli; il contenuto più interno è stato mantenuto come testo.</translation>
    </message>
    <message>
        <source>Cannot read the main document part</source>
        <translation>Impossibile leggere la parte principale del documento</translation>
    </message>
    <message>
        <source>The document has no body</source>
        <translation>Il documento non ha un corpo</translation>
    </message>
    <message>
        <source>脚注</source>
        <translation>Note a piè di pagina</translation>
    </message>
    <message>
        <source>尾注</source>
        <translation>Note di chiusura</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>Il file non è un pacchetto ZIP OpenXML valido</translation>
    </message>
    <message>
        <source>The file changed while it was being read</source>
        <translation>Il file è stato modificato durante la lettura</translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation>Il file è vuoto</translation>
    </message>
    <message>
        <source>Table nesting exceeds %1 levels; deeper content was flattened to text.</source>
        <translation>L&apos;annidamento delle tabelle supera %1 livelli; il contenuto più interno è stato convertito in testo.</translation>
    </message>
</context>
<context>
    <name>EpubImporter</name>
    <message>
        <source>The chapter %1 is not well-formed XHTML; it was read as HTML.</source>
        <translation>Il capitolo %1 non è XHTML ben formato; è stato letto come HTML.</translation>
    </message>
    <message>
        <source>The chapter %1 is not well-formed XHTML and too large to read as HTML; it was left out.</source>
        <translation>Il capitolo %1 non è XHTML ben formato ed è troppo grande per essere letto come HTML; è stato omesso.</translation>
    </message>
</context>
<context>
    <name>FileBrowserWindow</name>
    <message>
        <source>Folder path</source>
        <translation>Percorso cartella</translation>
    </message>
    <message>
        <source>Edit the folder path and press Enter to open it.</source>
        <translation>Modifica il percorso della cartella e premi Invio per aprirla.</translation>
    </message>
    <message>
        <source>Edit path</source>
        <translation>Modifica percorso</translation>
    </message>
    <message>
        <source>Enter a folder path.</source>
        <translation>Immetti il percorso di una cartella.</translation>
    </message>
    <message>
        <source>Folder does not exist. Check the path, then press Enter.</source>
        <translation>La cartella non esiste. Controlla il percorso, quindi premi Invio.</translation>
    </message>
    <message>
        <source>Switch to Dark Mode</source>
        <translation>Passa alla modalità scura</translation>
    </message>
    <message>
        <source>Switch to Light Mode</source>
        <translation>Passa alla modalità chiara</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Loading folder...</source>
        <translation>Caricamento cartella...</translation>
    </message>
    <message>
        <source>Open in System File Manager</source>
        <translation>Apri nel file manager di sistema</translation>
    </message>
    <message>
        <source>Open with System App</source>
        <translation>Apri con l&apos;app di sistema</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Apri cartella contenitore</translation>
    </message>
</context>
<context>
    <name>ImagePreviewWidget</name>
    <message>
        <source>Unable to open image: %1</source>
        <translation>Impossibile aprire l&apos;immagine: %1</translation>
    </message>
    <message>
        <source>Image is too large to preview: %1 x %2 pixels</source>
        <translation>L&apos;immagine è troppo grande per l&apos;anteprima: %1 x %2 pixel</translation>
    </message>
    <message>
        <source>Unable to decode image %1: %2</source>
        <translation>Impossibile decodificare l&apos;immagine %1: %2</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copia immagine</translation>
    </message>
    <message>
        <source>Save Image As...</source>
        <translation>Salva immagine con nome...</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation>Salva immagine con nome</translation>
    </message>
    <message>
        <source>PNG images (*.png);;JPEG images (*.jpg *.jpeg);;BMP images (*.bmp);;WebP images (*.webp);;All files (*)</source>
        <translation>Immagini PNG (*.png);;Immagini JPEG (*.jpg *.jpeg);;Immagini BMP (*.bmp);;Immagini WebP (*.webp);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
    <message>
        <source>Unable to save image to: %1</source>
        <translation>Impossibile salvare l&apos;immagine in: %1</translation>
    </message>
</context>
<context>
    <name>LegacyOfficeParser</name>
    <message>
        <source>The file is not an OLE Compound File document.</source>
        <translation>Il file non è un documento OLE Compound File.</translation>
    </message>
    <message>
        <source>The OLE Compound File header is truncated.</source>
        <translation>L&apos;intestazione OLE Compound File è troncata.</translation>
    </message>
    <message>
        <source>Unsupported OLE Compound File geometry.</source>
        <translation>Geometria OLE Compound File non supportata.</translation>
    </message>
    <message>
        <source>The OLE FAT table is missing.</source>
        <translation>La tabella FAT OLE è mancante.</translation>
    </message>
    <message>
        <source>The OLE directory stream could not be read.</source>
        <translation>Impossibile leggere il flusso di directory OLE.</translation>
    </message>
    <message>
        <source>Sheet%1</source>
        <translation>Foglio%1</translation>
    </message>
    <message>
        <source>No BIFF records were found in the legacy Excel workbook.</source>
        <translation>Nessun record BIFF trovato nella cartella di lavoro Excel 97-2003.</translation>
    </message>
    <message>
        <source>The workbook sheet directory was missing; records were exposed as a single worksheet.</source>
        <translation>La directory dei fogli della cartella di lavoro mancava; i record sono stati presentati come un unico foglio di lavoro.</translation>
    </message>
    <message>
        <source>No readable cells were found in the legacy Excel workbook.</source>
        <translation>Nessuna cella leggibile trovata nella cartella di lavoro Excel 97-2003.</translation>
    </message>
    <message>
        <source>Version 1 reads BIFF worksheet values and merged ranges; charts, macros and exact Excel formatting are not rendered yet.</source>
        <translation>La versione 1 legge i valori dei fogli di lavoro BIFF e gli intervalli uniti; grafici, macro e formattazione esatta di Excel non vengono ancora visualizzati.</translation>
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
        <translation>Il parser di Office 97-2003 non ha restituito alcun risultato.</translation>
    </message>
    <message>
        <source>The legacy Office file is empty.</source>
        <translation>Il file di Office 97-2003 è vuoto.</translation>
    </message>
    <message>
        <source>The OLE file does not contain a supported WordDocument, Workbook or PowerPoint Document stream.</source>
        <translation>Il file OLE non contiene un flusso WordDocument, Workbook o PowerPoint Document supportato.</translation>
    </message>
    <message>
        <source>The PowerPoint Document stream is missing or truncated.</source>
        <translation>Il flusso PowerPoint Document è mancante o troncato.</translation>
    </message>
    <message>
        <source>Some slide pictures were left out: a slide shows at most %1 pictures and a presentation at most %2.</source>
        <translation>Alcune immagini delle diapositive sono state omesse: una diapositiva mostra al massimo %1 immagini e una presentazione al massimo %2.</translation>
    </message>
    <message>
        <source>PowerPoint text records were incomplete; readable text recovery was used.</source>
        <translation>I record di testo di PowerPoint erano incompleti; è stato usato il recupero del testo leggibile.</translation>
    </message>
    <message>
        <source>No readable PowerPoint slide text was found.</source>
        <translation>Nessun testo leggibile trovato nelle diapositive di PowerPoint.</translation>
    </message>
    <message>
        <source>No supported embedded PowerPoint image fills were found; the preview uses selectable slide text.</source>
        <translation>Nessun riempimento immagine incorporato di PowerPoint supportato trovato; l&apos;anteprima usa il testo selezionabile delle diapositive.</translation>
    </message>
    <message>
        <source>Embedded WMF/EMF pictures are skipped in this Word preview.</source>
        <translation>Le immagini WMF/EMF incorporate vengono ignorate in questa anteprima di Word.</translation>
    </message>
    <message>
        <source>Some pictures of this Word document were left out because it holds too many of them.</source>
        <translation>Alcune immagini di questo documento Word sono state omesse perché ne contiene troppe.</translation>
    </message>
    <message>
        <source>The Word piece table could not be decoded completely; readable text recovery was used.</source>
        <translation>Impossibile decodificare completamente la tabella dei frammenti di Word; è stato usato il recupero del testo leggibile.</translation>
    </message>
    <message>
        <source>Unexpected Word FIB signature; attempting recovery.</source>
        <translation>Firma FIB di Word imprevista; tentativo di recupero.</translation>
    </message>
    <message>
        <source>No readable Word document content was found.</source>
        <translation>Nessun contenuto leggibile trovato nel documento Word.</translation>
    </message>
    <message>
        <source>Text box content was recovered without original shape position or text direction.</source>
        <translation>Il contenuto della casella di testo è stato recuperato senza la posizione originale della forma né la direzione del testo.</translation>
    </message>
    <message>
        <source>The Word stylesheet was truncated; remaining styles were skipped.</source>
        <translation>Il foglio di stile di Word era troncato; gli stili rimanenti sono stati ignorati.</translation>
    </message>
    <message>
        <source>A cyclic Word style inheritance chain was cut; remaining styles were applied from the acyclic prefix.</source>
        <translation>È stata interrotta una catena ciclica di ereditarietà degli stili di Word; gli stili rimanenti sono stati applicati dalla parte aciclica.</translation>
    </message>
    <message>
        <source>%1 files are not supported; only %2 and newer files can be previewed.</source>
        <translation>I file %1 non sono supportati; è possibile visualizzare in anteprima solo i file %2 e successivi.</translation>
    </message>
    <message>
        <source>This Word 6.0/95 document is shown as plain text, without its formatting.</source>
        <translation>Questo documento Word 6.0/95 è mostrato come testo semplice, senza la sua formattazione.</translation>
    </message>
</context>
<context>
    <name>LegacyPowerPointRenderer</name>
    <message>
        <source>No renderable slides were found in the legacy PowerPoint presentation.</source>
        <translation>Nessuna diapositiva visualizzabile trovata nella presentazione PowerPoint 97-2003.</translation>
    </message>
    <message>
        <source>The selected file is not a supported legacy PowerPoint presentation.</source>
        <translation>Il file selezionato non è una presentazione PowerPoint 97-2003 supportata.</translation>
    </message>
    <message>
        <source>Unable to open legacy PowerPoint document: %1</source>
        <translation>Impossibile aprire il documento PowerPoint 97-2003: %1</translation>
    </message>
    <message>
        <source>Unknown legacy PowerPoint rendering error</source>
        <translation>Errore sconosciuto durante il rendering di PowerPoint 97-2003</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>Diapositiva %1</translation>
    </message>
    <message>
        <source>Legacy PPT · Slide %1</source>
        <translation>PPT 97-2003 · Diapositiva %1</translation>
    </message>
</context>
<context>
    <name>LegacySpreadsheetRenderer</name>
    <message>
        <source>The selected file is not a supported legacy Excel workbook.</source>
        <translation>Il file selezionato non è una cartella di lavoro Excel 97-2003 supportata.</translation>
    </message>
    <message>
        <source>No readable worksheets were found in the legacy Excel workbook.</source>
        <translation>Nessun foglio di lavoro leggibile trovato nella cartella di lavoro Excel 97-2003.</translation>
    </message>
</context>
<context>
    <name>LegacyWordRenderer</name>
    <message>
        <source>The selected file is not a supported legacy Word document.</source>
        <translation>Il file selezionato non è un documento Word 97-2003 supportato.</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Turkish (Turkey)</source>
        <translation>Turco (Turchia)</translation>
    </message>
    <message>
        <source>Greek (Greece)</source>
        <translation>Greco (Grecia)</translation>
    </message>
    <message>
        <source>German (Germany)</source>
        <translation>Tedesco (Germania)</translation>
    </message>
    <message>
        <source>Italian (Italy)</source>
        <translation>Italiano (Italia)</translation>
    </message>
    <message>
        <source>Czech (Czech Republic)</source>
        <translation>Ceco (Repubblica Ceca)</translation>
    </message>
    <message>
        <source>Japanese (Japan)</source>
        <translation>Giapponese (Giappone)</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>French (France)</source>
        <translation>Francese (Francia)</translation>
    </message>
    <message>
        <source>Polish (Poland)</source>
        <translation>Polacco (Polonia)</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svedese</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Lituano</translation>
    </message>
    <message>
        <source>Simplified Chinese (Mainland China)</source>
        <translation>Cinese semplificato (Cina continentale)</translation>
    </message>
    <message>
        <source>Traditional Chinese (Taiwan)</source>
        <translation>Cinese tradizionale (Taiwan)</translation>
    </message>
    <message>
        <source>English (United States)</source>
        <translation>Inglese (Stati Uniti)</translation>
    </message>
    <message>
        <source>Dutch (Netherlands)</source>
        <translation>Olandese (Paesi Bassi)</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>Portoghese (Brasile)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>Portoghese (Portogallo)</translation>
    </message>
    <message>
        <source>Spanish (Mexico)</source>
        <translation>Spagnolo (Messico)</translation>
    </message>
    <message>
        <source>Vietnamese (Vietnam)</source>
        <translation>Vietnamita (Vietnam)</translation>
    </message>
    <message>
        <source>Arabic (Jordan)</source>
        <translation>Arabo (Giordania)</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Segui il sistema</translation>
    </message>
</context>
<context>
    <name>MarkdownRenderer</name>
    <message>
        <source>showing the first %1 MiB of %2 MiB</source>
        <translation>visualizzazione dei primi %1 MiB su %2 MiB</translation>
    </message>
    <message>
        <source>md4c failed to render Markdown</source>
        <translation>md4c non è riuscito a eseguire il rendering del Markdown</translation>
    </message>
    <message>
        <source>showing the first %1 of %2 table cells</source>
        <translation>visualizzazione delle prime %1 celle di tabella su %2</translation>
    </message>
</context>
<context>
    <name>OfficeMarkdownConverter</name>
    <message>
        <source>Unsupported OpenXML content: %1</source>
        <translation>Contenuto OpenXML non supportato: %1</translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation>Il file è vuoto</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>Il file non è un pacchetto ZIP OpenXML valido</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>[Image]</source>
        <translation>[Immagine]</translation>
    </message>
    <message>
        <source>DOCX is missing word/document.xml</source>
        <translation>Nel file DOCX manca word/document.xml</translation>
    </message>
    <message>
        <source>Table image</source>
        <translation>Immagine di tabella</translation>
    </message>
    <message>
        <source>[External image](%1)

</source>
        <translation>[Immagine esterna](%1)

</translation>
    </message>
    <message>
        <source>Unsupported image format: %1</source>
        <translation>Formato immagine non supportato: %1</translation>
    </message>
    <message>
        <source>_[Unsupported image: %1]_

</source>
        <translation>_[Immagine non supportata: %1]_

</translation>
    </message>
    <message>
        <source>The image preview limit has been reached.</source>
        <translation>È stato raggiunto il limite di immagini dell&apos;anteprima.</translation>
    </message>
    <message>
        <source>Unable to read image: %1</source>
        <translation>Impossibile leggere l&apos;immagine: %1</translation>
    </message>
    <message>
        <source>Image is too large and was skipped: %1</source>
        <translation>L&apos;immagine è troppo grande ed è stata ignorata: %1</translation>
    </message>
    <message>
        <source>_[Skipped image: %1]_

</source>
        <translation>_[Immagine ignorata: %1]_

</translation>
    </message>
    <message>
        <source>Image path is unsafe and was skipped: %1</source>
        <translation>Il percorso dell&apos;immagine non è sicuro; l&apos;immagine è stata ignorata: %1</translation>
    </message>
    <message>
        <source>Unable to write image cache: %1</source>
        <translation>Impossibile scrivere la cache delle immagini: %1</translation>
    </message>
    <message>
        <source>Unable to finish writing image cache: %1</source>
        <translation>Impossibile completare la scrittura della cache delle immagini: %1</translation>
    </message>
    <message>
        <source>PPTX has no slide XML files</source>
        <translation>Il file PPTX non contiene file XML di diapositive</translation>
    </message>
    <message>
        <source>## Slide %1

</source>
        <translation>## Diapositiva %1

</translation>
    </message>
    <message>
        <source>_This slide has no text._

</source>
        <translation>_Questa diapositiva non contiene testo._

</translation>
    </message>
    <message>
        <source>Slide %1 image</source>
        <translation>Immagine della diapositiva %1</translation>
    </message>
    <message>
        <source>[Image]

</source>
        <translation>[Immagine]

</translation>
    </message>
    <message>
        <source>

&gt; Preview content was truncated.
</source>
        <translation>

&gt; Il contenuto dell&apos;anteprima è stato troncato.
</translation>
    </message>
    <message>
        <source>XML parse failed: %1</source>
        <translation>Analisi XML non riuscita: %1</translation>
    </message>
    <message>
        <source>%1 declares %2 bytes, more than the %3 bytes allowed</source>
        <translation>%1 dichiara %2 byte, più dei %3 byte consentiti</translation>
    </message>
    <message>
        <source>Worksheet image</source>
        <translation>Immagine del foglio di lavoro</translation>
    </message>
    <message>
        <source>### Images

</source>
        <translation>### Immagini

</translation>
    </message>
    <message>
        <source>_Unable to read worksheet XML._

</source>
        <translation>_Impossibile leggere il codice XML del foglio di lavoro._

</translation>
    </message>
    <message>
        <source>_Unable to parse worksheet XML._

</source>
        <translation>_Impossibile analizzare il codice XML del foglio di lavoro._

</translation>
    </message>
    <message>
        <source>_No visible cells._

</source>
        <translation>_Nessuna cella visibile._

</translation>
    </message>
    <message>
        <source>
&gt; Worksheet preview was truncated to %1 rows.
</source>
        <translation>
&gt; L&apos;anteprima del foglio di lavoro è stata troncata a %1 righe.
</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Foglio %1</translation>
    </message>
    <message>
        <source>XLSX has no worksheets</source>
        <translation>Il file XLSX non contiene fogli di lavoro</translation>
    </message>
    <message>
        <source>## Worksheet: %1

</source>
        <translation>## Foglio di lavoro: %1

</translation>
    </message>
</context>
<context>
    <name>OfficeOpenError</name>
    <message>
        <source>This file format is not supported (%1).</source>
        <translation>Questo formato di file non è supportato (%1).</translation>
    </message>
    <message>
        <source>The document is damaged or unreadable (%1): %2.</source>
        <translation>Il documento è danneggiato o illeggibile (%1): %2.</translation>
    </message>
    <message>
        <source>The document is damaged or unreadable (%1).</source>
        <translation>Il documento è danneggiato o illeggibile (%1).</translation>
    </message>
    <message>
        <source>This document is encrypted or password-protected and cannot be previewed.</source>
        <translation>Questo documento è crittografato o protetto da password e non può essere visualizzato in anteprima.</translation>
    </message>
    <message>
        <source>This document exceeds an internal safety limit (%1) and cannot be previewed.</source>
        <translation>Questo documento supera un limite di sicurezza interno (%1) e non può essere visualizzato in anteprima.</translation>
    </message>
    <message>
        <source>The document is missing a required part (%1) and cannot be previewed.</source>
        <translation>Nel documento manca una parte obbligatoria (%1) e non può essere visualizzato in anteprima.</translation>
    </message>
</context>
<context>
    <name>OfficePageDump</name>
    <message>
        <source>No page could be written into %1.</source>
        <translation>Non è stato possibile scrivere alcuna pagina in %1.</translation>
    </message>
</context>
<context>
    <name>OfficeRenderer</name>
    <message>
        <source>XML parse failed: %1</source>
        <translation>Analisi XML non riuscita: %1</translation>
    </message>
    <message>
        <source>The document or font settings changed during layout. Open the document again.</source>
        <translation>Le impostazioni del documento o dei caratteri sono cambiate durante l&apos;impaginazione. Riapri il documento.</translation>
    </message>
    <message>
        <source>Unable to open Office document: %1</source>
        <translation>Impossibile aprire il documento di Office: %1</translation>
    </message>
    <message>
        <source>Pages of .%1 files are not available in this build.</source>
        <translation type="vanished">Le pagine dei file .%1 non sono disponibili in questa versione.</translation>
    </message>
    <message>
        <source>Native Office preview currently supports only PPTX/PPTM/DOCX/DOCM/XLSX/XLSM/RTF/ODT/EPUB and legacy .doc. Legacy .xls/.ppt no longer use COM automation.</source>
        <translation>L&apos;anteprima nativa di Office supporta attualmente solo PPTX/PPTM/DOCX/DOCM/XLSX/XLSM/RTF/ODT/EPUB e i file .doc 97-2003. I file .xls/.ppt 97-2003 non usano più l&apos;automazione COM.</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>Il file non è un pacchetto ZIP OpenXML valido</translation>
    </message>
    <message>
        <source>DOCX is missing word/document.xml</source>
        <translation>Nel file DOCX manca word/document.xml</translation>
    </message>
    <message>
        <source>The selected file is not a supported legacy Word document.</source>
        <translation type="vanished">Il file selezionato non è un documento Word 97-2003 supportato.</translation>
    </message>
    <message>
        <source>QTextDocument direct preview currently supports only DOCX/DOCM/PPTX/PPTM</source>
        <translation>L&apos;anteprima diretta con QTextDocument supporta attualmente solo DOCX/DOCM/PPTX/PPTM</translation>
    </message>
    <message>
        <source>PPTX is missing ppt/presentation.xml</source>
        <translation>Nel file PPTX manca ppt/presentation.xml</translation>
    </message>
</context>
<context>
    <name>OfficeTexts</name>
    <message>
        <source>DOCX pages without the document model are not available in this build.</source>
        <translation type="vanished">Le pagine DOCX senza il modello del documento non sono disponibili in questa versione.</translation>
    </message>
    <message>
        <source>The document produced no pages.</source>
        <translation>Il documento non ha prodotto pagine.</translation>
    </message>
    <message>
        <source>This file has a .%1 extension, but its content is a legacy Office binary document. Native preview currently supports standard OOXML packages only; macros are never executed.</source>
        <translation>Questo file ha l&apos;estensione .%1, ma il suo contenuto è un documento binario di Office 97-2003. L&apos;anteprima nativa supporta attualmente solo i pacchetti OOXML standard; le macro non vengono mai eseguite.</translation>
    </message>
    <message>
        <source>Unknown Office rendering error</source>
        <translation>Errore sconosciuto durante il rendering di Office</translation>
    </message>
    <message>
        <source>Unable to open Office document: %1</source>
        <translation>Impossibile aprire il documento di Office: %1</translation>
    </message>
    <message>
        <source>No visible cells</source>
        <translation>Nessuna cella visibile</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>Il file non è un pacchetto ZIP OpenXML valido</translation>
    </message>
    <message>
        <source>XLSX package is missing workbook worksheets</source>
        <translation>Nel pacchetto XLSX mancano i fogli di lavoro della cartella di lavoro</translation>
    </message>
    <message>
        <source>XLSX has no renderable pages</source>
        <translation>Il file XLSX non contiene pagine visualizzabili</translation>
    </message>
    <message>
        <source>Failed to initialize DOCX text preview</source>
        <translation>Impossibile inizializzare l&apos;anteprima di testo DOCX</translation>
    </message>
    <message>
        <source>The DOCX text document is not available in this build.</source>
        <translation type="vanished">Il documento di testo DOCX non è disponibile in questa versione.</translation>
    </message>
    <message>
        <source>This document type is not available in this build.</source>
        <translation type="vanished">Questo tipo di documento non è disponibile in questa versione.</translation>
    </message>
    <message>
        <source>The document produced no content.</source>
        <translation>Il documento non ha prodotto alcun contenuto.</translation>
    </message>
    <message>
        <source>Unknown document partial refresh error</source>
        <translation>Errore sconosciuto durante l&apos;aggiornamento parziale del documento</translation>
    </message>
    <message>
        <source>Unknown PPTX partial refresh error</source>
        <translation>Errore sconosciuto durante l&apos;aggiornamento parziale PPTX</translation>
    </message>
    <message>
        <source>Invalid page range for document partial refresh</source>
        <translation>Intervallo di pagine non valido per l&apos;aggiornamento parziale del documento</translation>
    </message>
    <message>
        <source>PPTX partial refresh supports only PPTX content</source>
        <translation>L&apos;aggiornamento parziale PPTX supporta solo contenuto PPTX</translation>
    </message>
    <message>
        <source>Invalid page range for PPTX partial refresh</source>
        <translation>Intervallo di pagine non valido per l&apos;aggiornamento parziale PPTX</translation>
    </message>
    <message>
        <source>PPTX has no renderable slides</source>
        <translation>Il file PPTX non contiene diapositive visualizzabili</translation>
    </message>
    <message>
        <source>PPTX has no directly displayable slides</source>
        <translation>Il file PPTX non contiene diapositive visualizzabili direttamente</translation>
    </message>
    <message>
        <source>Blank slide</source>
        <translation>Diapositiva vuota</translation>
    </message>
    <message>
        <source>PPTX has no directly displayable content</source>
        <translation>Il file PPTX non contiene contenuto visualizzabile direttamente</translation>
    </message>
    <message>
        <source>Failed to initialize PPTX text preview</source>
        <translation>Impossibile inizializzare l&apos;anteprima di testo PPTX</translation>
    </message>
    <message>
        <source>The rest of the presentation is too long to show as a text document.</source>
        <translation>Il resto della presentazione è troppo lungo per essere mostrato come documento di testo.</translation>
    </message>
</context>
<context>
    <name>OtlMarkdownUploader</name>
    <message>
        <source>The document service address &quot;%1&quot; is not usable: give a host name, reached over https (plain http only for a loopback address).</source>
        <translation>L&apos;indirizzo del servizio documenti &quot;%1&quot; non è utilizzabile: indica un nome host raggiungibile tramite https (http semplice solo per un indirizzo di loopback).</translation>
    </message>
    <message>
        <source>No document service is configured. Set &quot;%1&quot; in the settings or the %2 environment variable.</source>
        <translation>Nessun servizio documenti configurato. Imposta &quot;%1&quot; nelle impostazioni o nella variabile di ambiente %2.</translation>
    </message>
    <message>
        <source>Request failed: %1</source>
        <translation>Richiesta non riuscita: %1</translation>
    </message>
    <message>
        <source>the reply is too large</source>
        <translation>la risposta è troppo grande</translation>
    </message>
    <message>
        <source>the connection closed before the reply</source>
        <translation>la connessione è stata chiusa prima della risposta</translation>
    </message>
    <message>
        <source>the service redirected the request (HTTP %1)</source>
        <translation>il servizio ha reindirizzato la richiesta (HTTP %1)</translation>
    </message>
    <message>
        <source>Response is not valid JSON</source>
        <translation>La risposta non è un JSON valido</translation>
    </message>
    <message>
        <source>MCP initialization failed</source>
        <translation>Inizializzazione MCP non riuscita</translation>
    </message>
    <message>
        <source>MCP tool call failed: %1</source>
        <translation>Chiamata dello strumento MCP non riuscita: %1</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Richiesta non riuscita</translation>
    </message>
    <message>
        <source>Missing OTL token. Configure &quot;otl/token&quot; in the settings or the KDOC_TOKEN environment variable.</source>
        <translation>Token OTL mancante. Configura &quot;otl/token&quot; nelle impostazioni o nella variabile di ambiente KDOC_TOKEN.</translation>
    </message>
    <message>
        <source>Markdown Document</source>
        <translation>Documento Markdown</translation>
    </message>
    <message>
        <source>Markdown content is empty.</source>
        <translation>Il contenuto Markdown è vuoto.</translation>
    </message>
    <message>
        <source>Unable to parse drive_id.</source>
        <translation>Impossibile analizzare drive_id.</translation>
    </message>
    <message>
        <source>Unable to create OTL document.</source>
        <translation>Impossibile creare il documento OTL.</translation>
    </message>
    <message>
        <source>Unable to write Markdown to OTL.</source>
        <translation>Impossibile scrivere il Markdown in OTL.</translation>
    </message>
</context>
<context>
    <name>PdfPreviewWidget</name>
    <message>
        <source>This link was not opened: only web and e-mail links can be opened from a preview.</source>
        <translation>Il collegamento non è stato aperto: da un&apos;anteprima si possono aprire solo collegamenti web ed e-mail.</translation>
    </message>
    <message>
        <source>（无标题）</source>
        <translation>(Senza titolo)</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Segnalibri</translation>
    </message>
    <message>
        <source>Close bookmarks</source>
        <translation>Chiudi segnalibri</translation>
    </message>
    <message>
        <source>Copy Selected Text</source>
        <translation>Copia testo selezionato</translation>
    </message>
    <message>
        <source>PDF 需要密码</source>
        <translation>Password PDF necessaria</translation>
    </message>
    <message>
        <source>此 PDF 已加密，请输入打开密码：</source>
        <translation>Questo PDF è crittografato. Immetti la password per aprirlo:</translation>
    </message>
    <message>
        <source>Rendering document...</source>
        <translation>Rendering del documento...</translation>
    </message>
    <message>
        <source>PDF has no renderable pages</source>
        <translation>Il PDF non contiene pagine visualizzabili</translation>
    </message>
</context>
<context>
    <name>PdfRenderer</name>
    <message>
        <source>Unknown PDFium rendering error</source>
        <translation type="vanished">Errore sconosciuto di rendering PDFium</translation>
    </message>
    <message>
        <source>PDF file is empty.</source>
        <translation>Il file PDF è vuoto.</translation>
    </message>
    <message>
        <source>PDF file is too large to preview.</source>
        <translation>Il file PDF è troppo grande per l&apos;anteprima.</translation>
    </message>
    <message>
        <source>This PDF requires a password to open.</source>
        <translation>Questo PDF richiede una password per essere aperto.</translation>
    </message>
    <message>
        <source>The PDF password is incorrect.</source>
        <translation>La password del PDF non è corretta.</translation>
    </message>
    <message>
        <source>PDFium cannot read this PDF. It may be corrupted or encrypted.</source>
        <translation type="vanished">PDFium non riesce a leggere questo PDF. Potrebbe essere danneggiato o crittografato.</translation>
    </message>
    <message>
        <source>PDF has no pages</source>
        <translation>Il PDF non contiene pagine</translation>
    </message>
    <message>
        <source>The document changed during preview. Open it again.</source>
        <translation>Il documento è stato modificato durante l&apos;anteprima. Riaprilo.</translation>
    </message>
    <message>
        <source>Unable to render PDF page %1</source>
        <translation>Impossibile eseguire il rendering della pagina %1 del PDF</translation>
    </message>
    <message>
        <source>PDF has no renderable pages</source>
        <translation>Il PDF non contiene pagine visualizzabili</translation>
    </message>
    <message>
        <source>Unknown PDFium rerender error</source>
        <translation type="vanished">Errore sconosciuto di nuovo rendering PDFium</translation>
    </message>
    <message>
        <source>Unable to open PDF: %1</source>
        <translation>Impossibile aprire il PDF: %1</translation>
    </message>
    <message>
        <source>Invalid PDF rerender parameters</source>
        <translation>Parametri di nuovo rendering PDF non validi</translation>
    </message>
    <message>
        <source>Unknown PDF rendering error</source>
        <translation>Errore sconosciuto di rendering PDF</translation>
    </message>
    <message>
        <source>This PDF cannot be read. It may be corrupted or encrypted.</source>
        <translation>Impossibile leggere questo PDF. Potrebbe essere danneggiato o crittografato.</translation>
    </message>
    <message>
        <source>Unknown PDF rerender error</source>
        <translation>Errore sconosciuto di nuovo rendering PDF</translation>
    </message>
</context>
<context>
    <name>PdfiumMarkdownConverter</name>
    <message>
        <source>Unable to export image on page %1.</source>
        <translation>Impossibile esportare l&apos;immagine a pagina %1.</translation>
    </message>
    <message>
        <source>Image on page %1 is empty or too large and was skipped.</source>
        <translation>L&apos;immagine a pagina %1 è vuota o troppo grande ed è stata ignorata.</translation>
    </message>
    <message>
        <source>Unable to write PDF image cache: %1</source>
        <translation>Impossibile scrivere la cache delle immagini PDF: %1</translation>
    </message>
    <message>
        <source>Page %1 image %2</source>
        <translation>Pagina %1, immagine %2</translation>
    </message>
    <message>
        <source>The PDF image limit has been reached; remaining images were skipped.</source>
        <translation>È stato raggiunto il limite di immagini PDF; le immagini rimanenti sono state ignorate.</translation>
    </message>
    <message>
        <source>PDF file is empty.</source>
        <translation>Il file PDF è vuoto.</translation>
    </message>
    <message>
        <source>PDFium cannot read this PDF. It may be corrupted or encrypted.</source>
        <translation type="vanished">PDFium non riesce a leggere questo PDF. Potrebbe essere danneggiato o crittografato.</translation>
    </message>
    <message>
        <source>## Page %1

%2</source>
        <translation>## Pagina %1

%2</translation>
    </message>
    <message>
        <source>PDFium did not extract text that can be converted to Markdown.</source>
        <translation type="vanished">PDFium non ha estratto testo convertibile in Markdown.</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>Documento PDF</translation>
    </message>
    <message>
        <source>This PDF cannot be read. It may be corrupted or encrypted.</source>
        <translation>Impossibile leggere questo PDF. Potrebbe essere danneggiato o crittografato.</translation>
    </message>
    <message>
        <source>No text that can be converted to Markdown was extracted from this PDF.</source>
        <translation>Da questo PDF non è stato estratto alcun testo convertibile in Markdown.</translation>
    </message>
</context>
<context>
    <name>PreviewAssociationPage</name>
    <message>
        <source>Windows rejected the change.</source>
        <translation>Windows ha rifiutato la modifica.</translation>
    </message>
    <message>
        <source>The association changed. Review the current previewer and try again.</source>
        <translation>L&apos;associazione è cambiata. Controlla il visualizzatore attuale e riprova.</translation>
    </message>
    <message>
        <source>Windows did not select Glimra after applying the change.</source>
        <translation>Windows non ha selezionato Glimra dopo l&apos;applicazione della modifica.</translation>
    </message>
    <message>
        <source>The previous association could not be restored.</source>
        <translation>Impossibile ripristinare l&apos;associazione precedente.</translation>
    </message>
    <message>
        <source>Preview files (%1)</source>
        <translation>File per l&apos;anteprima (%1)</translation>
    </message>
    <message>
        <source>Choose a File to Preview in Explorer</source>
        <translation>Scegli un file da visualizzare in anteprima in Esplora file</translation>
    </message>
    <message>
        <source>Try an Example</source>
        <translation>Prova un esempio</translation>
    </message>
    <message>
        <source>Choose a file that currently uses Glimra.</source>
        <translation>Scegli un file che attualmente usa Glimra.</translation>
    </message>
    <message>
        <source>The file is selected in Explorer. Use Alt+P to open the preview pane and reselect the file if needed.</source>
        <translation>Il file è selezionato in Esplora file. Premi Alt+P per aprire il riquadro di anteprima e, se necessario, seleziona di nuovo il file.</translation>
    </message>
    <message>
        <source>Could not select the file in Explorer (%1).</source>
        <translation>Impossibile selezionare il file in Esplora file (%1).</translation>
    </message>
    <message>
        <source>Review Selection (%1)</source>
        <translation>Rivedi selezione (%1)</translation>
    </message>
    <message>
        <source>Switch Formats to Glimra</source>
        <translation>Passa i formati a Glimra</translation>
    </message>
    <message>
        <source>Enable Unassociated Formats</source>
        <translation>Attiva i formati non associati</translation>
    </message>
    <message>
        <source>Select current previewers or individual extensions to switch.</source>
        <translation>Seleziona i visualizzatori attuali o singole estensioni da passare a Glimra.</translation>
    </message>
    <message>
        <source>Select file types or individual extensions to enable.</source>
        <translation>Seleziona i tipi di file o singole estensioni da attivare.</translation>
    </message>
    <message>
        <source>File Type or Extension</source>
        <translation>Tipo di file o estensione</translation>
    </message>
    <message>
        <source>Current Previewer</source>
        <translation>Visualizzatore attuale</translation>
    </message>
    <message>
        <source>Review Selection</source>
        <translation>Rivedi selezione</translation>
    </message>
    <message>
        <source>Restored %1</source>
        <translation>Ripristinate: %1</translation>
    </message>
    <message>
        <source>Verified %1</source>
        <translation>Verificate: %1</translation>
    </message>
    <message>
        <source>Could not update %1</source>
        <translation>Non aggiornate: %1</translation>
    </message>
    <message>
        <source>Unable to finish the change (%1)</source>
        <translation>Impossibile completare la modifica (%1)</translation>
    </message>
    <message>
        <source>No preview associations changed.</source>
        <translation>Nessuna associazione di anteprima modificata.</translation>
    </message>
    <message>
        <source>%1 · %2 (%3)</source>
        <translation>%1 · %2 (%3)</translation>
    </message>
    <message>
        <source>Preview Association Details</source>
        <translation>Dettagli dell&apos;associazione di anteprima</translation>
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
Registrato: %4
Elencato: %5</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Remove Glimra Associations</source>
        <translation>Rimuovi le associazioni di Glimra</translation>
    </message>
    <message>
        <source>Restore previous previewers for formats currently associated with Glimra?</source>
        <translation>Ripristinare i visualizzatori precedenti per i formati attualmente associati a Glimra?</translation>
    </message>
    <message>
        <source>Remove Custom Format</source>
        <translation>Rimuovi formato personalizzato</translation>
    </message>
    <message>
        <source>Stop Using Glimra</source>
        <translation>Non usare più Glimra</translation>
    </message>
    <message>
        <source>Restore the previous preview association for %1?</source>
        <translation>Ripristinare l&apos;associazione di anteprima precedente per %1?</translation>
    </message>
    <message>
        <source>Remove the custom extension %1?</source>
        <translation>Rimuovere l&apos;estensione personalizzata %1?</translation>
    </message>
    <message>
        <source>The custom format could not be removed.</source>
        <translation>Impossibile rimuovere il formato personalizzato.</translation>
    </message>
    <message>
        <source>There are no matching preview associations to change.</source>
        <translation>Non ci sono associazioni di anteprima corrispondenti da modificare.</translation>
    </message>
    <message>
        <source>Set All to Glimra</source>
        <translation>Imposta tutto su Glimra</translation>
    </message>
    <message>
        <source>Confirm Preview Changes</source>
        <translation>Conferma le modifiche all&apos;anteprima</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <translation>Da attivare: %1</translation>
    </message>
    <message>
        <source>Switch %1</source>
        <translation>Da passare a Glimra: %1</translation>
    </message>
    <message>
        <source>Repair %1</source>
        <translation>Da riparare: %1</translation>
    </message>
    <message>
        <source>These changes apply to the Explorer preview pane.</source>
        <translation>Queste modifiche si applicano al riquadro di anteprima di Esplora file.</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Estensione</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Confirm All Changes</source>
        <translation>Conferma tutte le modifiche</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Applica modifiche</translation>
    </message>
    <message>
        <source>Add Custom Format</source>
        <translation>Aggiungi formato personalizzato</translation>
    </message>
    <message>
        <source>Choose a previewer that understands the file contents. For example, use Text and Code for plain-text .trace files.</source>
        <translation>Scegli un visualizzatore in grado di interpretare il contenuto dei file. Ad esempio, usa Testo e codice per i file .trace di testo normale.</translation>
    </message>
    <message>
        <source>.trace, .rpt</source>
        <translation>.trace, .rpt</translation>
    </message>
    <message>
        <source>File Extensions</source>
        <translation>Estensioni file</translation>
    </message>
    <message>
        <source>Preview Type</source>
        <translation>Tipo di anteprima</translation>
    </message>
    <message>
        <source>Separate multiple extensions with spaces or commas. Save the format before enabling its preview.</source>
        <translation>Separa più estensioni con spazi o virgole. Salva il formato prima di attivarne l&apos;anteprima.</translation>
    </message>
    <message>
        <source>Save Format</source>
        <translation>Salva formato</translation>
    </message>
    <message>
        <source>Custom Formats</source>
        <translation>Formati personalizzati</translation>
    </message>
    <message>
        <source>Custom formats saved. Review their current previewers in the list.</source>
        <translation>Formati personalizzati salvati. Controlla i loro visualizzatori attuali nell&apos;elenco.</translation>
    </message>
    <message>
        <source>Enter at least one file extension.</source>
        <translation>Immetti almeno un&apos;estensione di file.</translation>
    </message>
    <message>
        <source>Invalid file extension: %1</source>
        <translation>Estensione di file non valida: %1</translation>
    </message>
    <message>
        <source>%1 is already in the format list.</source>
        <translation>%1 è già nell&apos;elenco dei formati.</translation>
    </message>
    <message>
        <source>The custom formats could not be saved.</source>
        <translation>Impossibile salvare i formati personalizzati.</translation>
    </message>
    <message>
        <source>Word Documents</source>
        <translation>Documenti Word</translation>
    </message>
    <message>
        <source>Excel and Tables</source>
        <translation>Excel e tabelle</translation>
    </message>
    <message>
        <source>PowerPoint Presentations</source>
        <translation>Presentazioni PowerPoint</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>E-books</source>
        <translation>E-book</translation>
    </message>
    <message>
        <source>Code and Scripts</source>
        <translation>Codice e script</translation>
    </message>
    <message>
        <source>Configuration and Data</source>
        <translation>Configurazione e dati</translation>
    </message>
    <message>
        <source>Text and Logs</source>
        <translation>Testo e log</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>Switch to Glimra</source>
        <translation>Passa a Glimra</translation>
    </message>
    <message>
        <source>Enable Preview</source>
        <translation>Attiva anteprima</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Ripara</translation>
    </message>
    <message>
        <source>The last preview association change can be undone.</source>
        <translation>L&apos;ultima modifica alle associazioni di anteprima può essere annullata.</translation>
    </message>
    <message>
        <source>Explorer Preview</source>
        <translation>Anteprima di Esplora file</translation>
    </message>
    <message>
        <source>Manage the previewers used by the Windows preview pane.</source>
        <translation>Gestisci i visualizzatori usati dal riquadro di anteprima di Windows.</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>Aggiorna stato</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostica</translation>
    </message>
    <message>
        <source>Preview files by selecting them in Explorer. Review the current previewers or try an example.</source>
        <translation>Visualizza i file in anteprima selezionandoli in Esplora file. Controlla i visualizzatori attuali o prova un esempio.</translation>
    </message>
    <message>
        <source>View Preview Status</source>
        <translation>Visualizza stato anteprima</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Glimra Ready</source>
        <translation>Glimra pronto</translation>
    </message>
    <message>
        <source>Other Previewers</source>
        <translation>Altri visualizzatori</translation>
    </message>
    <message>
        <source>Unassociated</source>
        <translation>Non associati</translation>
    </message>
    <message>
        <source>Needs Repair</source>
        <translation>Da riparare</translation>
    </message>
    <message>
        <source>Open a selected example in Explorer. Press Alt+P to show the preview pane.</source>
        <translation>Apri un esempio selezionato in Esplora file. Premi Alt+P per mostrare il riquadro di anteprima.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Retry Failed</source>
        <translation>Riprova non riusciti</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>Annulla ultima modifica</translation>
    </message>
    <message>
        <source>Manage Formats</source>
        <translation>Gestisci formati</translation>
    </message>
    <message>
        <source>Preview formats by file type</source>
        <translation>Formati di anteprima per tipo di file</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Tipo di file</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Estensioni</translation>
    </message>
    <message>
        <source>Current Previewer / Status</source>
        <translation>Visualizzatore attuale / Stato</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Other Previewer</source>
        <translation>Altro visualizzatore</translation>
    </message>
    <message>
        <source>No Previewer</source>
        <translation>Nessun visualizzatore</translation>
    </message>
    <message>
        <source>Glimra · Needs Repair</source>
        <translation>Glimra · Da riparare</translation>
    </message>
    <message>
        <source>Status Unavailable</source>
        <translation>Stato non disponibile</translation>
    </message>
    <message>
        <source>Text and Code</source>
        <translation>Testo e codice</translation>
    </message>
    <message>
        <source>CSV / TSV Tables</source>
        <translation>Tabelle CSV / TSV</translation>
    </message>
    <message>
        <source>Office Documents</source>
        <translation>Documenti di Office</translation>
    </message>
    <message>
        <source>Legacy Word and PowerPoint</source>
        <translation>Word e PowerPoint 97-2003</translation>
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
        <translation>Altri visualizzatori %1</translation>
    </message>
    <message>
        <source>Unassociated %1</source>
        <translation>Non associati %1</translation>
    </message>
    <message>
        <source>Needs Repair %1</source>
        <translation>Da riparare %1</translation>
    </message>
    <message>
        <source>Unavailable %1</source>
        <translation>Non disponibili %1</translation>
    </message>
    <message>
        <source>%1 and more (%2)</source>
        <translation>%1 e altre (%2)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Cannot read the registry file %1. Repair it, or move it aside to start with an empty one, then try again.</source>
        <translation>Impossibile leggere il file di registro %1. Riparalo o spostalo altrove per ricominciare con un file vuoto, quindi riprova.</translation>
    </message>
    <message>
        <source>Cannot read the association journal %1. Repair it, or move it aside (the previous previewers it recorded are then forgotten), then try again.</source>
        <translation>Impossibile leggere il registro delle associazioni %1. Riparalo o spostalo altrove (i visualizzatori precedenti che ha memorizzato verranno dimenticati), quindi riprova.</translation>
    </message>
</context>
<context>
    <name>PreviewWidget</name>
    <message>
        <source>Create OTL Document</source>
        <translation>Crea documento OTL</translation>
    </message>
    <message>
        <source>Uploading OTL...</source>
        <translation>Caricamento su OTL...</translation>
    </message>
    <message>
        <source>Uploading OTL document...</source>
        <translation>Caricamento del documento OTL...</translation>
    </message>
    <message>
        <source>OTL document created. The link has been copied to the clipboard.</source>
        <translation>Documento OTL creato. Il collegamento è stato copiato negli Appunti.</translation>
    </message>
    <message>
        <source>OTL document created.</source>
        <translation>Documento OTL creato.</translation>
    </message>
    <message>
        <source>OTL upload failed.</source>
        <translation>Caricamento su OTL non riuscito.</translation>
    </message>
    <message>
        <source>OTL upload failed: %1</source>
        <translation>Caricamento su OTL non riuscito: %1</translation>
    </message>
    <message>
        <source>Fit Width (click for Actual Size)</source>
        <translation>Adatta alla larghezza (fai clic per le dimensioni effettive)</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Adatta alla larghezza</translation>
    </message>
    <message>
        <source>Unsupported file: %1</source>
        <translation>File non supportato: %1</translation>
    </message>
    <message>
        <source>PDF Markdown rendering is unavailable because PDFium is not enabled in this build.</source>
        <translation type="vanished">Il rendering Markdown dei PDF non è disponibile perché PDFium non è abilitato in questa versione.</translation>
    </message>
    <message>
        <source>PDF to Markdown conversion failed.</source>
        <translation>Conversione da PDF a Markdown non riuscita.</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>Anteprima non riuscita</translation>
    </message>
    <message>
        <source>This link was not opened: only web and e-mail links can be opened from a preview.</source>
        <translation>Il collegamento non è stato aperto: da un&apos;anteprima si possono aprire solo collegamenti web ed e-mail.</translation>
    </message>
    <message>
        <source>Copy Markdown</source>
        <translation>Copia Markdown</translation>
    </message>
    <message>
        <source>Settings application was not found.</source>
        <translation>Applicazione Impostazioni non trovata.</translation>
    </message>
    <message>
        <source>Settings application could not be opened.</source>
        <translation>Impossibile aprire l&apos;applicazione Impostazioni.</translation>
    </message>
    <message>
        <source>Standalone preview window could not be opened.</source>
        <translation>Impossibile aprire la finestra di anteprima autonoma.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copia collegamento</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>A lightweight preview pane for Windows Explorer.
Preview files quickly without opening extra applications.

Store builds do not silently take over existing preview associations. Use Settings to set or remove user bindings for formats you want Glimra to handle.</source>
        <translation>Un riquadro di anteprima leggero per Esplora file di Windows.
Visualizza rapidamente i file in anteprima senza aprire altre applicazioni.

Le versioni dello Store non si appropriano in modo silenzioso delle associazioni di anteprima esistenti. Usa Impostazioni per impostare o rimuovere le associazioni dell&apos;utente per i formati che vuoi far gestire a Glimra.</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Segnalibri</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom indietro</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avanti</translation>
    </message>
    <message>
        <source>Toggle Rendered/Source</source>
        <translation>Alterna formattato/sorgente</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message>
        <source>Open in Standalone Window</source>
        <translation>Apri in finestra autonoma</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Apri Impostazioni</translation>
    </message>
    <message>
        <source>About Glimra</source>
        <translation>Informazioni su Glimra</translation>
    </message>
    <message>
        <source>Previous Match</source>
        <translation>Corrispondenza precedente</translation>
    </message>
    <message>
        <source>Next Match</source>
        <translation>Corrispondenza successiva</translation>
    </message>
    <message>
        <source>Close Find</source>
        <translation>Chiudi ricerca</translation>
    </message>
    <message>
        <source>PDF Markdown rendering is unavailable because PDF support is not enabled in this build.</source>
        <translation type="vanished">Il rendering Markdown dei PDF non è disponibile perché il supporto PDF non è abilitato in questa versione.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>File non trovato: %1</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>QuickLookEntry</name>
    <message>
        <source>another agent is running; --file %1 was not shown by this start.</source>
        <translation>è in esecuzione un altro agente; --file %1 non è stato mostrato da questo avvio.</translation>
    </message>
    <message>
        <source>another agent is running; --screenshot %1 was not written.</source>
        <translation>è in esecuzione un altro agente; --screenshot %1 non è stato scritto.</translation>
    </message>
    <message>
        <source>the agent&apos;s lock in the runtime folder cannot be taken.</source>
        <translation>impossibile acquisire il blocco dell’agente nella cartella di runtime.</translation>
    </message>
    <message>
        <source>Quick Preview does not start.</source>
        <translation>L’Anteprima rapida non si avvia.</translation>
    </message>
</context>
<context>
    <name>RtfImporter</name>
    <message>
        <source>Groups nested deeper than %1 levels were read as part of the group at level %1.</source>
        <translation>I gruppi annidati oltre %1 livelli sono stati letti come parte del gruppo al livello %1.</translation>
    </message>
</context>
<context>
    <name>RuntimeFolder</name>
    <message>
        <source>The runtime folder %1 cannot be used.</source>
        <translation>Impossibile usare la cartella di runtime %1.</translation>
    </message>
    <message>
        <source>The runtime folder %1 does not exist.</source>
        <translation>La cartella di runtime %1 non esiste.</translation>
    </message>
    <message>
        <source>The runtime folder %1 cannot be read: %2.</source>
        <translation>Impossibile leggere la cartella di runtime %1: %2.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not a folder.</source>
        <translation>La cartella di runtime %1 non è una cartella.</translation>
    </message>
    <message>
        <source>The runtime folder %1 does not belong to this user.</source>
        <translation>La cartella di runtime %1 non appartiene a questo utente.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is open to other users (mode %2).</source>
        <translation>La cartella di runtime %1 è aperta ad altri utenti (modalità %2).</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Preview Associations</source>
        <translation>Associazioni di anteprima</translation>
    </message>
    <message>
        <source>Application Settings</source>
        <translation>Impostazioni applicazione</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Segui il sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Impostazioni di visualizzazione</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Dimensione carattere</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>Apri cartella dei log</translation>
    </message>
    <message>
        <source>Restart Preview Host</source>
        <translation>Riavvia host di anteprima</translation>
    </message>
    <message>
        <source>Open Standalone Preview</source>
        <translation>Apri anteprima autonoma</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>File previewer opened</source>
        <translation>Anteprima autonoma aperta</translation>
    </message>
    <message>
        <source>Terminated prevhost=%1, GlimraHost=%2, dllhost=%3</source>
        <translation>Terminati: prevhost=%1, GlimraHost=%2, dllhost=%3</translation>
    </message>
    <message>
        <source>Language setting saved. Restarting settings...</source>
        <translation>Impostazione della lingua salvata. Riavvio delle impostazioni...</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Verifica in corso...</translation>
    </message>
    <message>
        <source>View Update</source>
        <translation>Visualizza aggiornamento</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
    <message>
        <source>Download Glimra %1</source>
        <translation>Scarica Glimra %1</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Download in corso...</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <translation>Download: %1%</translation>
    </message>
    <message>
        <source>Retry Download</source>
        <translation>Riprova download</translation>
    </message>
    <message>
        <source>The update download failed. Click to retry.</source>
        <translation>Download dell&apos;aggiornamento non riuscito. Fai clic per riprovare.</translation>
    </message>
    <message>
        <source>Restart to Update</source>
        <translation>Riavvia per aggiornare</translation>
    </message>
    <message>
        <source>The update is ready. Closing Settings will install it without reopening Settings.</source>
        <translation>L&apos;aggiornamento è pronto. Chiudendo Impostazioni verrà installato senza riaprire Impostazioni.</translation>
    </message>
    <message>
        <source>Run Installer</source>
        <translation>Esegui programma di installazione</translation>
    </message>
    <message>
        <source>You are already on the latest version.
Current version: %1</source>
        <translation>Hai già la versione più recente.
Versione attuale: %1</translation>
    </message>
    <message>
        <source>New version found: %1 -&gt; %2</source>
        <translation>Nuova versione trovata: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Update Check Failed</source>
        <translation>Verifica aggiornamenti non riuscita</translation>
    </message>
    <message>
        <source>Installer downloaded: %1</source>
        <translation>Programma di installazione scaricato: %1</translation>
    </message>
    <message>
        <source>Downloading installer: %1</source>
        <translation>Download del programma di installazione: %1</translation>
    </message>
    <message>
        <source>No release notes provided</source>
        <translation>Nessuna nota sulla versione fornita</translation>
    </message>
    <message>
        <source>New version %1 is available.

Current version: %2

Release notes:
%3

Download the installer?</source>
        <translation>È disponibile la nuova versione %1.

Versione attuale: %2

Note sulla versione:
%3

Scaricare il programma di installazione?</translation>
    </message>
    <message>
        <source>New Version Found</source>
        <translation>Nuova versione trovata</translation>
    </message>
    <message>
        <source>Update Download Failed</source>
        <translation>Download dell&apos;aggiornamento non riuscito</translation>
    </message>
    <message>
        <source>The installer cannot be verified: the update information did not come over HTTPS with a SHA-256 digest. Download it again from a verified source.</source>
        <translation>Impossibile verificare il programma di installazione: le informazioni sull&apos;aggiornamento non sono arrivate tramite HTTPS con un digest SHA-256. Scaricalo di nuovo da una fonte verificata.</translation>
    </message>
    <message>
        <source>The downloaded installer has changed. Download it again before installing.</source>
        <translation>Il programma di installazione scaricato è cambiato. Scaricalo di nuovo prima di installarlo.</translation>
    </message>
    <message>
        <source>Failed to Start Installer</source>
        <translation>Impossibile avviare il programma di installazione</translation>
    </message>
    <message>
        <source>Unable to start installer:
%1</source>
        <translation>Impossibile avviare il programma di installazione:
%1</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Download dell&apos;aggiornamento</translation>
    </message>
    <message>
        <source>The update is still downloading. Stop the download and close Settings?</source>
        <translation>Il download dell&apos;aggiornamento è ancora in corso. Interrompere il download e chiudere Impostazioni?</translation>
    </message>
</context>
<context>
    <name>SharedFileReader</name>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>File is too large to preview: %1</source>
        <translation>Il file è troppo grande per l&apos;anteprima: %1</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>Internal error: missing output buffer</source>
        <translation>Errore interno: buffer di output mancante</translation>
    </message>
    <message>
        <source>Internal error: missing output text</source>
        <translation>Errore interno: testo di output mancante</translation>
    </message>
    <message>
        <source>System error %1</source>
        <translation>Errore di sistema %1</translation>
    </message>
</context>
<context>
    <name>SpreadsheetPreviewWidget</name>
    <message>
        <source>Copy Selection</source>
        <translation>Copia selezione</translation>
    </message>
    <message>
        <source>The XLSX reader is not available in this build</source>
        <translation type="vanished">Il lettore XLSX non è disponibile in questa versione</translation>
    </message>
    <message>
        <source>Unable to start reading the workbook: %1</source>
        <translation>Impossibile avviare la lettura della cartella di lavoro: %1</translation>
    </message>
    <message>
        <source>Unable to read the workbook: %1</source>
        <translation>Impossibile leggere la cartella di lavoro: %1</translation>
    </message>
    <message>
        <source>XLSX has no previewable worksheets</source>
        <translation>Il file XLSX non contiene fogli di lavoro visualizzabili in anteprima</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Foglio</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>No update URL is configured. Set GLIMRA_UPDATE_URL or place update-url.txt beside the executable.</source>
        <translation>Nessun URL di aggiornamento configurato. Imposta GLIMRA_UPDATE_URL o inserisci update-url.txt accanto all&apos;eseguibile.</translation>
    </message>
    <message>
        <source>Invalid update URL: %1</source>
        <translation>URL di aggiornamento non valido: %1</translation>
    </message>
    <message>
        <source>Update check failed: %1</source>
        <translation>Verifica aggiornamenti non riuscita: %1</translation>
    </message>
    <message>
        <source>The update information is larger than 1 MiB.</source>
        <translation>Le informazioni sull&apos;aggiornamento superano 1 MiB.</translation>
    </message>
    <message>
        <source>No installer download URL is available.</source>
        <translation>Nessun URL di download del programma di installazione disponibile.</translation>
    </message>
    <message>
        <source>Unable to create download file: %1</source>
        <translation>Impossibile creare il file di download: %1</translation>
    </message>
    <message>
        <source>The installer size does not match the update manifest.</source>
        <translation>Le dimensioni del programma di installazione non corrispondono al manifesto dell&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>The installer download is empty.</source>
        <translation>Il programma di installazione scaricato è vuoto.</translation>
    </message>
    <message>
        <source>The installer SHA-256 digest does not match.</source>
        <translation>Il digest SHA-256 del programma di installazione non corrisponde.</translation>
    </message>
    <message>
        <source>Failed to download installer: %1</source>
        <translation>Download del programma di installazione non riuscito: %1</translation>
    </message>
    <message>
        <source>Update information is not valid JSON: %1</source>
        <translation>Le informazioni sull&apos;aggiornamento non sono un JSON valido: %1</translation>
    </message>
    <message>
        <source>The update manifest has no Linux package for %1.</source>
        <translation>Il manifesto dell&apos;aggiornamento non contiene un pacchetto Linux per %1.</translation>
    </message>
    <message>
        <source>Update information is missing the version field</source>
        <translation>Nelle informazioni sull&apos;aggiornamento manca il campo della versione</translation>
    </message>
    <message>
        <source>The update manifest contains an invalid package version.</source>
        <translation>Il manifesto dell&apos;aggiornamento contiene una versione del pacchetto non valida.</translation>
    </message>
    <message>
        <source>The update manifest contains an invalid installer size.</source>
        <translation>Il manifesto dell&apos;aggiornamento contiene una dimensione del programma di installazione non valida.</translation>
    </message>
    <message>
        <source>Update information contains an invalid SHA-256 digest.</source>
        <translation>Le informazioni sull&apos;aggiornamento contengono un digest SHA-256 non valido.</translation>
    </message>
    <message>
        <source>The update manifest contains no usable installer URL.</source>
        <translation>Il manifesto dell&apos;aggiornamento non contiene un URL del programma di installazione utilizzabile.</translation>
    </message>
    <message>
        <source>New version %1 was found, but update information is missing download_url</source>
        <translation>È stata trovata la nuova versione %1, ma nelle informazioni sull&apos;aggiornamento manca download_url</translation>
    </message>
</context>
<context>
    <name>WindowControls</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
</context>
<context>
    <name>XlsxRenderer</name>
    <message>
        <source>Direct spreadsheet view currently supports only XLSX content</source>
        <translation>La visualizzazione diretta dei fogli di calcolo supporta attualmente solo contenuto XLSX</translation>
    </message>
    <message>
        <source>This file has a .%1 extension, but its content is a legacy Excel binary workbook. Native preview currently supports standard OOXML packages only; macros are never executed.</source>
        <translation>Questo file ha l&apos;estensione .%1, ma il suo contenuto è una cartella di lavoro binaria di Excel 97-2003. L&apos;anteprima nativa supporta attualmente solo i pacchetti OOXML standard; le macro non vengono mai eseguite.</translation>
    </message>
    <message>
        <source>Unable to open XLSX archive</source>
        <translation>Impossibile aprire l&apos;archivio XLSX</translation>
    </message>
    <message>
        <source>XLSX has no worksheets</source>
        <translation>Il file XLSX non contiene fogli di lavoro</translation>
    </message>
    <message>
        <source>XML data is empty</source>
        <translation>I dati XML sono vuoti</translation>
    </message>
    <message>
        <source>XML parse failed: %1</source>
        <translation>Analisi XML non riuscita: %1</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>compression method %1</source>
        <translation>metodo di compressione %1</translation>
    </message>
    <message>
        <source>entry declares %1 bytes, more than the %2 bytes allowed</source>
        <translation>la voce dichiara %1 byte, più dei %2 byte consentiti</translation>
    </message>
    <message>
        <source>the file changed after it was opened</source>
        <translation>il file è stato modificato dopo l&apos;apertura</translation>
    </message>
    <message>
        <source>not enough memory to inflate the entry</source>
        <translation>memoria insufficiente per decomprimere la voce</translation>
    </message>
    <message>
        <source>the entry ends before its declared size</source>
        <translation>la voce termina prima della dimensione dichiarata</translation>
    </message>
    <message>
        <source>the entry holds more data than it declares</source>
        <translation>la voce contiene più dati di quanti ne dichiari</translation>
    </message>
    <message>
        <source>CRC-32 mismatch</source>
        <translation>mancata corrispondenza CRC-32</translation>
    </message>
</context>
<context>
    <name>quicklook::QuickLookAgent</name>
    <message>
        <source>Hide Quick Preview</source>
        <translation>Nascondi Anteprima rapida</translation>
    </message>
    <message>
        <source>Show Quick Preview</source>
        <translation>Mostra Anteprima rapida</translation>
    </message>
    <message>
        <source>Glimra Quick Preview - %1</source>
        <translation>Anteprima rapida di Glimra - %1</translation>
    </message>
    <message>
        <source>Glimra Quick Preview is running</source>
        <translation>Anteprima rapida di Glimra è in esecuzione</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Apri Impostazioni</translation>
    </message>
    <message>
        <source>Exit Quick Preview</source>
        <translation>Esci da Anteprima rapida</translation>
    </message>
</context>
<context>
    <name>quicklook::QuickLookWindow</name>
    <message>
        <source>Quick Preview</source>
        <translation>Anteprima rapida</translation>
    </message>
    <message>
        <source>Close Preview (Esc)</source>
        <translation>Chiudi anteprima (Esc)</translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation>Chiudi anteprima</translation>
    </message>
    <message>
        <source>Quick Preview - %1</source>
        <translation>Anteprima rapida - %1</translation>
    </message>
    <message>
        <source>Loading %1...</source>
        <translation>Caricamento di %1...</translation>
    </message>
</context>
</TS>
