<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_MX">
<context>
    <name>CodePreviewWidget</name>
    <message>
        <source>showing the first %1 MiB of %2 MiB</source>
        <translation>se muestran los primeros %1 MiB de %2 MiB</translation>
    </message>
</context>
<context>
    <name>ConvertError</name>
    <message>
        <source>Part of this document was left out because it goes past a limit of the preview.</source>
        <translation>Se omitió parte de este documento porque supera un límite de la vista previa.</translation>
    </message>
    <message>
        <source>unsupported input: %1</source>
        <translation>entrada no compatible: %1</translation>
    </message>
    <message>
        <source>malformed document (%1): %2</source>
        <translation>documento con formato incorrecto (%1): %2</translation>
    </message>
    <message>
        <source>malformed document: %1</source>
        <translation>documento con formato incorrecto: %1</translation>
    </message>
    <message>
        <source>document is encrypted</source>
        <translation>el documento está cifrado</translation>
    </message>
    <message>
        <source>resource limit exceeded (%1): %2</source>
        <translation>se superó el límite de recursos (%1): %2</translation>
    </message>
    <message>
        <source>missing required part: %1</source>
        <translation>falta una parte obligatoria: %1</translation>
    </message>
    <message>
        <source>io error: %1</source>
        <translation>error de E/S: %1</translation>
    </message>
</context>
<context>
    <name>CsvRenderer</name>
    <message>
        <source>Delimited table preview currently supports only CSV/TSV</source>
        <translation>Por ahora, la vista previa de tablas delimitadas solo admite CSV/TSV</translation>
    </message>
    <message>
        <source>Delimited file has no previewable rows</source>
        <translation>El archivo delimitado no tiene filas que se puedan mostrar</translation>
    </message>
</context>
<context>
    <name>CustomMessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DebugShell</name>
    <message>
        <source>Glimra Debug Shell - %1</source>
        <translation>Consola de depuración de Glimra - %1</translation>
    </message>
    <message>
        <source>Open preview file</source>
        <translation>Abrir archivo para vista previa</translation>
    </message>
    <message>
        <source>Supported preview files</source>
        <translation>Archivos compatibles</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
</context>
<context>
    <name>DocxBuilder</name>
    <message>
        <source>Text boxes nest deeper than %1 levels; deeper content was kept as text.</source>
        <translation>Los cuadros de texto están anidados en más de %1 niveles; el contenido más profundo se conservó como texto.</translation>
    </message>
    <message>
        <source>Cannot read the main document part</source>
        <translation>No se puede leer la parte principal del documento</translation>
    </message>
    <message>
        <source>The document has no body</source>
        <translation>El documento no tiene cuerpo</translation>
    </message>
    <message>
        <source>脚注</source>
        <translation>Notas al pie</translation>
    </message>
    <message>
        <source>尾注</source>
        <translation>Notas al final</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>El archivo no es un paquete ZIP de OpenXML válido</translation>
    </message>
    <message>
        <source>The file changed while it was being read</source>
        <translation>El archivo cambió mientras se leía</translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation>El archivo está vacío</translation>
    </message>
    <message>
        <source>Table nesting exceeds %1 levels; deeper content was flattened to text.</source>
        <translation>El anidamiento de tablas supera %1 niveles; el contenido más profundo se convirtió en texto.</translation>
    </message>
</context>
<context>
    <name>EpubImporter</name>
    <message>
        <source>The chapter %1 is not well-formed XHTML; it was read as HTML.</source>
        <translation>El capítulo %1 no es XHTML bien formado; se leyó como HTML.</translation>
    </message>
    <message>
        <source>The chapter %1 is not well-formed XHTML and too large to read as HTML; it was left out.</source>
        <translation>El capítulo %1 no es XHTML bien formado y es demasiado grande para leerse como HTML; se omitió.</translation>
    </message>
</context>
<context>
    <name>FileBrowserWindow</name>
    <message>
        <source>Folder path</source>
        <translation>Ruta de la carpeta</translation>
    </message>
    <message>
        <source>Edit the folder path and press Enter to open it.</source>
        <translation>Edita la ruta de la carpeta y presiona Entrar para abrirla.</translation>
    </message>
    <message>
        <source>Edit path</source>
        <translation>Editar ruta</translation>
    </message>
    <message>
        <source>Enter a folder path.</source>
        <translation>Escribe la ruta de una carpeta.</translation>
    </message>
    <message>
        <source>Folder does not exist. Check the path, then press Enter.</source>
        <translation>La carpeta no existe. Revisa la ruta y presiona Entrar.</translation>
    </message>
    <message>
        <source>Switch to Dark Mode</source>
        <translation>Cambiar a modo oscuro</translation>
    </message>
    <message>
        <source>Switch to Light Mode</source>
        <translation>Cambiar a modo claro</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Loading folder...</source>
        <translation>Cargando carpeta...</translation>
    </message>
    <message>
        <source>Open in System File Manager</source>
        <translation>Abrir en el administrador de archivos del sistema</translation>
    </message>
    <message>
        <source>Open with System App</source>
        <translation>Abrir con la aplicación del sistema</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Abrir ubicación del archivo</translation>
    </message>
</context>
<context>
    <name>ImagePreviewWidget</name>
    <message>
        <source>Unable to open image: %1</source>
        <translation>No se puede abrir la imagen: %1</translation>
    </message>
    <message>
        <source>Image is too large to preview: %1 x %2 pixels</source>
        <translation>La imagen es demasiado grande para la vista previa: %1 x %2 píxeles</translation>
    </message>
    <message>
        <source>Unable to decode image %1: %2</source>
        <translation>No se puede decodificar la imagen %1: %2</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Save Image As...</source>
        <translation>Guardar imagen como...</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation>Guardar imagen como</translation>
    </message>
    <message>
        <source>PNG images (*.png);;JPEG images (*.jpg *.jpeg);;BMP images (*.bmp);;WebP images (*.webp);;All files (*)</source>
        <translation>Imágenes PNG (*.png);;Imágenes JPEG (*.jpg *.jpeg);;Imágenes BMP (*.bmp);;Imágenes WebP (*.webp);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>Unable to save image to: %1</source>
        <translation>No se puede guardar la imagen en: %1</translation>
    </message>
</context>
<context>
    <name>LegacyOfficeParser</name>
    <message>
        <source>The file is not an OLE Compound File document.</source>
        <translation>El archivo no es un documento OLE Compound File.</translation>
    </message>
    <message>
        <source>The OLE Compound File header is truncated.</source>
        <translation>El encabezado OLE Compound File está truncado.</translation>
    </message>
    <message>
        <source>Unsupported OLE Compound File geometry.</source>
        <translation>Geometría de OLE Compound File no compatible.</translation>
    </message>
    <message>
        <source>The OLE FAT table is missing.</source>
        <translation>Falta la tabla FAT de OLE.</translation>
    </message>
    <message>
        <source>The OLE directory stream could not be read.</source>
        <translation>No se pudo leer la secuencia de directorio OLE.</translation>
    </message>
    <message>
        <source>Sheet%1</source>
        <translation>Hoja%1</translation>
    </message>
    <message>
        <source>No BIFF records were found in the legacy Excel workbook.</source>
        <translation>No se encontraron registros BIFF en el libro de Excel 97-2003.</translation>
    </message>
    <message>
        <source>The workbook sheet directory was missing; records were exposed as a single worksheet.</source>
        <translation>Faltaba el directorio de hojas del libro; los registros se muestran como una sola hoja de cálculo.</translation>
    </message>
    <message>
        <source>No readable cells were found in the legacy Excel workbook.</source>
        <translation>No se encontraron celdas legibles en el libro de Excel 97-2003.</translation>
    </message>
    <message>
        <source>Version 1 reads BIFF worksheet values and merged ranges; charts, macros and exact Excel formatting are not rendered yet.</source>
        <translation>La versión 1 lee los valores de las hojas de cálculo BIFF y los rangos combinados; los gráficos, las macros y el formato exacto de Excel todavía no se representan.</translation>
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
        <translation>El analizador de Office 97-2003 no devolvió ningún resultado.</translation>
    </message>
    <message>
        <source>The legacy Office file is empty.</source>
        <translation>El archivo de Office 97-2003 está vacío.</translation>
    </message>
    <message>
        <source>The OLE file does not contain a supported WordDocument, Workbook or PowerPoint Document stream.</source>
        <translation>El archivo OLE no contiene una secuencia WordDocument, Workbook o PowerPoint Document compatible.</translation>
    </message>
    <message>
        <source>The PowerPoint Document stream is missing or truncated.</source>
        <translation>Falta la secuencia PowerPoint Document o está truncada.</translation>
    </message>
    <message>
        <source>Some slide pictures were left out: a slide shows at most %1 pictures and a presentation at most %2.</source>
        <translation>Se omitieron algunas imágenes de las diapositivas: una diapositiva muestra como máximo %1 imágenes y una presentación como máximo %2.</translation>
    </message>
    <message>
        <source>PowerPoint text records were incomplete; readable text recovery was used.</source>
        <translation>Los registros de texto de PowerPoint estaban incompletos; se recuperó el texto legible.</translation>
    </message>
    <message>
        <source>No readable PowerPoint slide text was found.</source>
        <translation>No se encontró texto legible en las diapositivas de PowerPoint.</translation>
    </message>
    <message>
        <source>No supported embedded PowerPoint image fills were found; the preview uses selectable slide text.</source>
        <translation>No se encontraron rellenos de imagen incrustados de PowerPoint compatibles; la vista previa usa el texto seleccionable de las diapositivas.</translation>
    </message>
    <message>
        <source>Embedded WMF/EMF pictures are skipped in this Word preview.</source>
        <translation>Las imágenes WMF/EMF incrustadas se omiten en esta vista previa de Word.</translation>
    </message>
    <message>
        <source>Some pictures of this Word document were left out because it holds too many of them.</source>
        <translation>Se omitieron algunas imágenes de este documento de Word porque contiene demasiadas.</translation>
    </message>
    <message>
        <source>The Word piece table could not be decoded completely; readable text recovery was used.</source>
        <translation>No se pudo decodificar por completo la tabla de piezas de Word; se recuperó el texto legible.</translation>
    </message>
    <message>
        <source>Unexpected Word FIB signature; attempting recovery.</source>
        <translation>Firma FIB de Word inesperada; se intentará recuperar.</translation>
    </message>
    <message>
        <source>No readable Word document content was found.</source>
        <translation>No se encontró contenido legible en el documento de Word.</translation>
    </message>
    <message>
        <source>Text box content was recovered without original shape position or text direction.</source>
        <translation>El contenido del cuadro de texto se recuperó sin la posición original de la forma ni la dirección del texto.</translation>
    </message>
    <message>
        <source>The Word stylesheet was truncated; remaining styles were skipped.</source>
        <translation>La hoja de estilos de Word estaba truncada; se omitieron los estilos restantes.</translation>
    </message>
    <message>
        <source>A cyclic Word style inheritance chain was cut; remaining styles were applied from the acyclic prefix.</source>
        <translation>Se cortó una cadena cíclica de herencia de estilos de Word; los estilos restantes se aplicaron desde la parte no cíclica.</translation>
    </message>
    <message>
        <source>%1 files are not supported; only %2 and newer files can be previewed.</source>
        <translation>Los archivos de %1 no son compatibles; solo se pueden previsualizar archivos de %2 y posteriores.</translation>
    </message>
    <message>
        <source>This Word 6.0/95 document is shown as plain text, without its formatting.</source>
        <translation>Este documento de Word 6.0/95 se muestra como texto sin formato.</translation>
    </message>
</context>
<context>
    <name>LegacyPowerPointRenderer</name>
    <message>
        <source>No renderable slides were found in the legacy PowerPoint presentation.</source>
        <translation>No se encontraron diapositivas que se puedan mostrar en la presentación de PowerPoint 97-2003.</translation>
    </message>
    <message>
        <source>The selected file is not a supported legacy PowerPoint presentation.</source>
        <translation>El archivo seleccionado no es una presentación de PowerPoint 97-2003 compatible.</translation>
    </message>
    <message>
        <source>Unable to open legacy PowerPoint document: %1</source>
        <translation>No se puede abrir el documento de PowerPoint 97-2003: %1</translation>
    </message>
    <message>
        <source>Unknown legacy PowerPoint rendering error</source>
        <translation>Error desconocido al renderizar PowerPoint 97-2003</translation>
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
        <translation>El archivo seleccionado no es un libro de Excel 97-2003 compatible.</translation>
    </message>
    <message>
        <source>No readable worksheets were found in the legacy Excel workbook.</source>
        <translation>No se encontraron hojas de cálculo legibles en el libro de Excel 97-2003.</translation>
    </message>
</context>
<context>
    <name>LegacyWordRenderer</name>
    <message>
        <source>The selected file is not a supported legacy Word document.</source>
        <translation>El archivo seleccionado no es un documento de Word 97-2003 compatible.</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>Turkish (Turkey)</source>
        <translation>Turco (Turquía)</translation>
    </message>
    <message>
        <source>Greek (Greece)</source>
        <translation>Griego (Grecia)</translation>
    </message>
    <message>
        <source>German (Germany)</source>
        <translation>Alemán (Alemania)</translation>
    </message>
    <message>
        <source>Italian (Italy)</source>
        <translation>Italiano (Italia)</translation>
    </message>
    <message>
        <source>Czech (Czech Republic)</source>
        <translation>Checo (República Checa)</translation>
    </message>
    <message>
        <source>Japanese (Japan)</source>
        <translation>Japonés (Japón)</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>French (France)</source>
        <translation>Francés (Francia)</translation>
    </message>
    <message>
        <source>Polish (Poland)</source>
        <translation>Polaco (Polonia)</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Sueco</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Lituano</translation>
    </message>
    <message>
        <source>Simplified Chinese (Mainland China)</source>
        <translation>Chino simplificado (China continental)</translation>
    </message>
    <message>
        <source>Traditional Chinese (Taiwan)</source>
        <translation>Chino tradicional (Taiwán)</translation>
    </message>
    <message>
        <source>English (United States)</source>
        <translation>Inglés (Estados Unidos)</translation>
    </message>
    <message>
        <source>Dutch (Netherlands)</source>
        <translation>Neerlandés (Países Bajos)</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>Portugués (Brasil)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>Portugués (Portugal)</translation>
    </message>
    <message>
        <source>Spanish (Mexico)</source>
        <translation>Español (México)</translation>
    </message>
    <message>
        <source>Vietnamese (Vietnam)</source>
        <translation>Vietnamita (Vietnam)</translation>
    </message>
    <message>
        <source>Arabic (Jordan)</source>
        <translation>Árabe (Jordania)</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Predeterminado del sistema</translation>
    </message>
</context>
<context>
    <name>MarkdownRenderer</name>
    <message>
        <source>showing the first %1 MiB of %2 MiB</source>
        <translation>se muestran los primeros %1 MiB de %2 MiB</translation>
    </message>
    <message>
        <source>md4c failed to render Markdown</source>
        <translation>md4c no pudo renderizar el Markdown</translation>
    </message>
    <message>
        <source>showing the first %1 of %2 table cells</source>
        <translation>se muestran las primeras %1 de %2 celdas de tabla</translation>
    </message>
</context>
<context>
    <name>OfficeMarkdownConverter</name>
    <message>
        <source>Unsupported OpenXML content: %1</source>
        <translation>Contenido OpenXML no compatible: %1</translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation>El archivo está vacío</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>El archivo no es un paquete ZIP de OpenXML válido</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>[Image]</source>
        <translation>[Imagen]</translation>
    </message>
    <message>
        <source>DOCX is missing word/document.xml</source>
        <translation>Falta word/document.xml en el archivo DOCX</translation>
    </message>
    <message>
        <source>Table image</source>
        <translation>Imagen de tabla</translation>
    </message>
    <message>
        <source>[External image](%1)

</source>
        <translation>[Imagen externa](%1)

</translation>
    </message>
    <message>
        <source>Unsupported image format: %1</source>
        <translation>Formato de imagen no compatible: %1</translation>
    </message>
    <message>
        <source>_[Unsupported image: %1]_

</source>
        <translation>_[Imagen no compatible: %1]_

</translation>
    </message>
    <message>
        <source>The image preview limit has been reached.</source>
        <translation>Se alcanzó el límite de imágenes de la vista previa.</translation>
    </message>
    <message>
        <source>Unable to read image: %1</source>
        <translation>No se puede leer la imagen: %1</translation>
    </message>
    <message>
        <source>Image is too large and was skipped: %1</source>
        <translation>La imagen es demasiado grande y se omitió: %1</translation>
    </message>
    <message>
        <source>_[Skipped image: %1]_

</source>
        <translation>_[Imagen omitida: %1]_

</translation>
    </message>
    <message>
        <source>Image path is unsafe and was skipped: %1</source>
        <translation>La ruta de la imagen no es segura y se omitió: %1</translation>
    </message>
    <message>
        <source>Unable to write image cache: %1</source>
        <translation>No se puede escribir la caché de imágenes: %1</translation>
    </message>
    <message>
        <source>Unable to finish writing image cache: %1</source>
        <translation>No se puede terminar de escribir la caché de imágenes: %1</translation>
    </message>
    <message>
        <source>PPTX has no slide XML files</source>
        <translation>El archivo PPTX no tiene archivos XML de diapositivas</translation>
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
        <translation>_Esta diapositiva no tiene texto._

</translation>
    </message>
    <message>
        <source>Slide %1 image</source>
        <translation>Imagen de la diapositiva %1</translation>
    </message>
    <message>
        <source>[Image]

</source>
        <translation>[Imagen]

</translation>
    </message>
    <message>
        <source>

&gt; Preview content was truncated.
</source>
        <translation>

&gt; El contenido de la vista previa se truncó.
</translation>
    </message>
    <message>
        <source>XML parse failed: %1</source>
        <translation>Error al analizar el XML: %1</translation>
    </message>
    <message>
        <source>%1 declares %2 bytes, more than the %3 bytes allowed</source>
        <translation>%1 declara %2 bytes, más de los %3 bytes permitidos</translation>
    </message>
    <message>
        <source>Worksheet image</source>
        <translation>Imagen de la hoja de cálculo</translation>
    </message>
    <message>
        <source>### Images

</source>
        <translation>### Imágenes

</translation>
    </message>
    <message>
        <source>_Unable to read worksheet XML._

</source>
        <translation>_No se puede leer el XML de la hoja de cálculo._

</translation>
    </message>
    <message>
        <source>_Unable to parse worksheet XML._

</source>
        <translation>_No se puede analizar el XML de la hoja de cálculo._

</translation>
    </message>
    <message>
        <source>_No visible cells._

</source>
        <translation>_No hay celdas visibles._

</translation>
    </message>
    <message>
        <source>
&gt; Worksheet preview was truncated to %1 rows.
</source>
        <translation>
&gt; La vista previa de la hoja de cálculo se truncó a %1 filas.
</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Hoja %1</translation>
    </message>
    <message>
        <source>XLSX has no worksheets</source>
        <translation>El archivo XLSX no tiene hojas de cálculo</translation>
    </message>
    <message>
        <source>## Worksheet: %1

</source>
        <translation>## Hoja de cálculo: %1

</translation>
    </message>
</context>
<context>
    <name>OfficeOpenError</name>
    <message>
        <source>This file format is not supported (%1).</source>
        <translation>Este formato de archivo no es compatible (%1).</translation>
    </message>
    <message>
        <source>The document is damaged or unreadable (%1): %2.</source>
        <translation>El documento está dañado o no se puede leer (%1): %2.</translation>
    </message>
    <message>
        <source>The document is damaged or unreadable (%1).</source>
        <translation>El documento está dañado o no se puede leer (%1).</translation>
    </message>
    <message>
        <source>This document is encrypted or password-protected and cannot be previewed.</source>
        <translation>Este documento está cifrado o protegido con contraseña y no se puede mostrar en vista previa.</translation>
    </message>
    <message>
        <source>This document exceeds an internal safety limit (%1) and cannot be previewed.</source>
        <translation>Este documento supera un límite de seguridad interno (%1) y no se puede mostrar en vista previa.</translation>
    </message>
    <message>
        <source>The document is missing a required part (%1) and cannot be previewed.</source>
        <translation>Al documento le falta una parte obligatoria (%1) y no se puede mostrar en vista previa.</translation>
    </message>
</context>
<context>
    <name>OfficePageDump</name>
    <message>
        <source>No page could be written into %1.</source>
        <translation>No se pudo escribir ninguna página en %1.</translation>
    </message>
</context>
<context>
    <name>OfficeRenderer</name>
    <message>
        <source>XML parse failed: %1</source>
        <translation>Error al analizar el XML: %1</translation>
    </message>
    <message>
        <source>The document or font settings changed during layout. Open the document again.</source>
        <translation>La configuración del documento o de las fuentes cambió durante el diseño. Vuelve a abrir el documento.</translation>
    </message>
    <message>
        <source>Unable to open Office document: %1</source>
        <translation>No se puede abrir el documento de Office: %1</translation>
    </message>
    <message>
        <source>Pages of .%1 files are not available in this build.</source>
        <translation type="vanished">Las páginas de los archivos .%1 no están disponibles en esta compilación.</translation>
    </message>
    <message>
        <source>Native Office preview currently supports only PPTX/PPTM/DOCX/DOCM/XLSX/XLSM/RTF/ODT/EPUB and legacy .doc. Legacy .xls/.ppt no longer use COM automation.</source>
        <translation>Por ahora, la vista previa nativa de Office solo admite PPTX/PPTM/DOCX/DOCM/XLSX/XLSM/RTF/ODT/EPUB y .doc 97-2003. Los archivos .xls/.ppt 97-2003 ya no usan la automatización COM.</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>El archivo no es un paquete ZIP de OpenXML válido</translation>
    </message>
    <message>
        <source>DOCX is missing word/document.xml</source>
        <translation>Falta word/document.xml en el archivo DOCX</translation>
    </message>
    <message>
        <source>The selected file is not a supported legacy Word document.</source>
        <translation type="vanished">El archivo seleccionado no es un documento de Word 97-2003 compatible.</translation>
    </message>
    <message>
        <source>QTextDocument direct preview currently supports only DOCX/DOCM/PPTX/PPTM</source>
        <translation>Por ahora, la vista previa directa con QTextDocument solo admite DOCX/DOCM/PPTX/PPTM</translation>
    </message>
    <message>
        <source>PPTX is missing ppt/presentation.xml</source>
        <translation>Falta ppt/presentation.xml en el archivo PPTX</translation>
    </message>
</context>
<context>
    <name>OfficeTexts</name>
    <message>
        <source>DOCX pages without the document model are not available in this build.</source>
        <translation type="vanished">Las páginas DOCX sin el modelo de documento no están disponibles en esta compilación.</translation>
    </message>
    <message>
        <source>The document produced no pages.</source>
        <translation>El documento no produjo ninguna página.</translation>
    </message>
    <message>
        <source>This file has a .%1 extension, but its content is a legacy Office binary document. Native preview currently supports standard OOXML packages only; macros are never executed.</source>
        <translation>Este archivo tiene la extensión .%1, pero su contenido es un documento binario de Office 97-2003. La vista previa nativa solo admite paquetes OOXML estándar; las macros nunca se ejecutan.</translation>
    </message>
    <message>
        <source>Unknown Office rendering error</source>
        <translation>Error desconocido al renderizar Office</translation>
    </message>
    <message>
        <source>Unable to open Office document: %1</source>
        <translation>No se puede abrir el documento de Office: %1</translation>
    </message>
    <message>
        <source>No visible cells</source>
        <translation>No hay celdas visibles</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>El archivo no es un paquete ZIP de OpenXML válido</translation>
    </message>
    <message>
        <source>XLSX package is missing workbook worksheets</source>
        <translation>Faltan las hojas de cálculo del libro en el paquete XLSX</translation>
    </message>
    <message>
        <source>XLSX has no renderable pages</source>
        <translation>El archivo XLSX no tiene páginas que se puedan mostrar</translation>
    </message>
    <message>
        <source>Failed to initialize DOCX text preview</source>
        <translation>Error al inicializar la vista previa de texto de DOCX</translation>
    </message>
    <message>
        <source>The DOCX text document is not available in this build.</source>
        <translation type="vanished">El documento de texto DOCX no está disponible en esta compilación.</translation>
    </message>
    <message>
        <source>This document type is not available in this build.</source>
        <translation type="vanished">Este tipo de documento no está disponible en esta compilación.</translation>
    </message>
    <message>
        <source>The document produced no content.</source>
        <translation>El documento no produjo ningún contenido.</translation>
    </message>
    <message>
        <source>Unknown document partial refresh error</source>
        <translation>Error desconocido en la actualización parcial del documento</translation>
    </message>
    <message>
        <source>Unknown PPTX partial refresh error</source>
        <translation>Error desconocido en la actualización parcial de PPTX</translation>
    </message>
    <message>
        <source>Invalid page range for document partial refresh</source>
        <translation>Intervalo de páginas no válido para la actualización parcial del documento</translation>
    </message>
    <message>
        <source>PPTX partial refresh supports only PPTX content</source>
        <translation>La actualización parcial de PPTX solo admite contenido PPTX</translation>
    </message>
    <message>
        <source>Invalid page range for PPTX partial refresh</source>
        <translation>Intervalo de páginas no válido para la actualización parcial de PPTX</translation>
    </message>
    <message>
        <source>PPTX has no renderable slides</source>
        <translation>El archivo PPTX no tiene diapositivas que se puedan mostrar</translation>
    </message>
    <message>
        <source>PPTX has no directly displayable slides</source>
        <translation>El archivo PPTX no tiene diapositivas que se puedan mostrar directamente</translation>
    </message>
    <message>
        <source>Blank slide</source>
        <translation>Diapositiva en blanco</translation>
    </message>
    <message>
        <source>PPTX has no directly displayable content</source>
        <translation>El archivo PPTX no tiene contenido que se pueda mostrar directamente</translation>
    </message>
    <message>
        <source>Failed to initialize PPTX text preview</source>
        <translation>Error al inicializar la vista previa de texto de PPTX</translation>
    </message>
    <message>
        <source>The rest of the presentation is too long to show as a text document.</source>
        <translation>El resto de la presentación es demasiado largo para mostrarse como documento de texto.</translation>
    </message>
</context>
<context>
    <name>OtlMarkdownUploader</name>
    <message>
        <source>The document service address &quot;%1&quot; is not usable: give a host name, reached over https (plain http only for a loopback address).</source>
        <translation>La dirección del servicio de documentos &quot;%1&quot; no se puede usar: indica un nombre de host al que se acceda por https (http simple solo para una dirección de bucle invertido).</translation>
    </message>
    <message>
        <source>No document service is configured. Set &quot;%1&quot; in the settings or the %2 environment variable.</source>
        <translation>No hay ningún servicio de documentos configurado. Define &quot;%1&quot; en la configuración o en la variable de entorno %2.</translation>
    </message>
    <message>
        <source>Request failed: %1</source>
        <translation>Error en la solicitud: %1</translation>
    </message>
    <message>
        <source>the reply is too large</source>
        <translation>la respuesta es demasiado grande</translation>
    </message>
    <message>
        <source>the connection closed before the reply</source>
        <translation>la conexión se cerró antes de la respuesta</translation>
    </message>
    <message>
        <source>the service redirected the request (HTTP %1)</source>
        <translation>el servicio redirigió la solicitud (HTTP %1)</translation>
    </message>
    <message>
        <source>Response is not valid JSON</source>
        <translation>La respuesta no es un JSON válido</translation>
    </message>
    <message>
        <source>MCP initialization failed</source>
        <translation>Error al inicializar MCP</translation>
    </message>
    <message>
        <source>MCP tool call failed: %1</source>
        <translation>Error en la llamada a la herramienta MCP: %1</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Error en la solicitud</translation>
    </message>
    <message>
        <source>Missing OTL token. Configure &quot;otl/token&quot; in the settings or the KDOC_TOKEN environment variable.</source>
        <translation>Falta el token de OTL. Configura &quot;otl/token&quot; en la configuración o en la variable de entorno KDOC_TOKEN.</translation>
    </message>
    <message>
        <source>Markdown Document</source>
        <translation>Documento Markdown</translation>
    </message>
    <message>
        <source>Markdown content is empty.</source>
        <translation>El contenido Markdown está vacío.</translation>
    </message>
    <message>
        <source>Unable to parse drive_id.</source>
        <translation>No se puede analizar drive_id.</translation>
    </message>
    <message>
        <source>Unable to create OTL document.</source>
        <translation>No se puede crear el documento OTL.</translation>
    </message>
    <message>
        <source>Unable to write Markdown to OTL.</source>
        <translation>No se puede escribir el Markdown en OTL.</translation>
    </message>
</context>
<context>
    <name>PdfPreviewWidget</name>
    <message>
        <source>This link was not opened: only web and e-mail links can be opened from a preview.</source>
        <translation>No se abrió este vínculo: desde una vista previa solo se pueden abrir vínculos web y de correo electrónico.</translation>
    </message>
    <message>
        <source>（无标题）</source>
        <translation>(Sin título)</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Marcadores</translation>
    </message>
    <message>
        <source>Close bookmarks</source>
        <translation>Cerrar marcadores</translation>
    </message>
    <message>
        <source>Copy Selected Text</source>
        <translation>Copiar texto seleccionado</translation>
    </message>
    <message>
        <source>PDF 需要密码</source>
        <translation>Se requiere la contraseña del PDF</translation>
    </message>
    <message>
        <source>此 PDF 已加密，请输入打开密码：</source>
        <translation>Este PDF está cifrado. Escribe la contraseña para abrirlo:</translation>
    </message>
    <message>
        <source>Rendering document...</source>
        <translation>Renderizando documento...</translation>
    </message>
    <message>
        <source>PDF has no renderable pages</source>
        <translation>El PDF no tiene páginas que se puedan mostrar</translation>
    </message>
</context>
<context>
    <name>PdfRenderer</name>
    <message>
        <source>Unknown PDFium rendering error</source>
        <translation type="vanished">Error desconocido de renderizado de PDFium</translation>
    </message>
    <message>
        <source>PDF file is empty.</source>
        <translation>El archivo PDF está vacío.</translation>
    </message>
    <message>
        <source>PDF file is too large to preview.</source>
        <translation>El archivo PDF es demasiado grande para la vista previa.</translation>
    </message>
    <message>
        <source>This PDF requires a password to open.</source>
        <translation>Este PDF requiere una contraseña para abrirse.</translation>
    </message>
    <message>
        <source>The PDF password is incorrect.</source>
        <translation>La contraseña del PDF es incorrecta.</translation>
    </message>
    <message>
        <source>PDFium cannot read this PDF. It may be corrupted or encrypted.</source>
        <translation type="vanished">PDFium no puede leer este PDF. Es posible que esté dañado o cifrado.</translation>
    </message>
    <message>
        <source>PDF has no pages</source>
        <translation>El PDF no tiene páginas</translation>
    </message>
    <message>
        <source>The document changed during preview. Open it again.</source>
        <translation>El documento cambió durante la vista previa. Vuelve a abrirlo.</translation>
    </message>
    <message>
        <source>Unable to render PDF page %1</source>
        <translation>No se puede renderizar la página %1 del PDF</translation>
    </message>
    <message>
        <source>PDF has no renderable pages</source>
        <translation>El PDF no tiene páginas que se puedan mostrar</translation>
    </message>
    <message>
        <source>Unknown PDFium rerender error</source>
        <translation type="vanished">Error desconocido al volver a renderizar con PDFium</translation>
    </message>
    <message>
        <source>Unable to open PDF: %1</source>
        <translation>No se puede abrir el PDF: %1</translation>
    </message>
    <message>
        <source>Invalid PDF rerender parameters</source>
        <translation>Parámetros no válidos para volver a renderizar el PDF</translation>
    </message>
    <message>
        <source>Unknown PDF rendering error</source>
        <translation>Error desconocido de renderizado de PDF</translation>
    </message>
    <message>
        <source>This PDF cannot be read. It may be corrupted or encrypted.</source>
        <translation>No se puede leer este PDF. Es posible que esté dañado o cifrado.</translation>
    </message>
    <message>
        <source>Unknown PDF rerender error</source>
        <translation>Error desconocido al volver a renderizar el PDF</translation>
    </message>
</context>
<context>
    <name>PdfiumMarkdownConverter</name>
    <message>
        <source>Unable to export image on page %1.</source>
        <translation>No se puede exportar la imagen de la página %1.</translation>
    </message>
    <message>
        <source>Image on page %1 is empty or too large and was skipped.</source>
        <translation>La imagen de la página %1 está vacía o es demasiado grande y se omitió.</translation>
    </message>
    <message>
        <source>Unable to write PDF image cache: %1</source>
        <translation>No se puede escribir la caché de imágenes del PDF: %1</translation>
    </message>
    <message>
        <source>Page %1 image %2</source>
        <translation>Página %1, imagen %2</translation>
    </message>
    <message>
        <source>The PDF image limit has been reached; remaining images were skipped.</source>
        <translation>Se alcanzó el límite de imágenes del PDF; se omitieron las imágenes restantes.</translation>
    </message>
    <message>
        <source>PDF file is empty.</source>
        <translation>El archivo PDF está vacío.</translation>
    </message>
    <message>
        <source>PDFium cannot read this PDF. It may be corrupted or encrypted.</source>
        <translation type="vanished">PDFium no puede leer este PDF. Es posible que esté dañado o cifrado.</translation>
    </message>
    <message>
        <source>## Page %1

%2</source>
        <translation>## Página %1

%2</translation>
    </message>
    <message>
        <source>PDFium did not extract text that can be converted to Markdown.</source>
        <translation type="vanished">PDFium no extrajo texto que se pueda convertir a Markdown.</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>Documento PDF</translation>
    </message>
    <message>
        <source>This PDF cannot be read. It may be corrupted or encrypted.</source>
        <translation>No se puede leer este PDF. Es posible que esté dañado o cifrado.</translation>
    </message>
    <message>
        <source>No text that can be converted to Markdown was extracted from this PDF.</source>
        <translation>No se extrajo de este PDF texto que se pueda convertir a Markdown.</translation>
    </message>
</context>
<context>
    <name>PreviewAssociationPage</name>
    <message>
        <source>Windows rejected the change.</source>
        <translation>Windows rechazó el cambio.</translation>
    </message>
    <message>
        <source>The association changed. Review the current previewer and try again.</source>
        <translation>La asociación cambió. Revisa el visor actual y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Windows did not select Glimra after applying the change.</source>
        <translation>Windows no seleccionó Glimra después de aplicar el cambio.</translation>
    </message>
    <message>
        <source>The previous association could not be restored.</source>
        <translation>No se pudo restaurar la asociación anterior.</translation>
    </message>
    <message>
        <source>Preview files (%1)</source>
        <translation>Archivos para vista previa (%1)</translation>
    </message>
    <message>
        <source>Choose a File to Preview in Explorer</source>
        <translation>Elegir un archivo para ver en vista previa en el Explorador de archivos</translation>
    </message>
    <message>
        <source>Try an Example</source>
        <translation>Probar con un ejemplo</translation>
    </message>
    <message>
        <source>Choose a file that currently uses Glimra.</source>
        <translation>Elige un archivo que use Glimra actualmente.</translation>
    </message>
    <message>
        <source>The file is selected in Explorer. Use Alt+P to open the preview pane and reselect the file if needed.</source>
        <translation>El archivo está seleccionado en el Explorador de archivos. Presiona Alt+P para abrir el panel de vista previa y vuelve a seleccionar el archivo si es necesario.</translation>
    </message>
    <message>
        <source>Could not select the file in Explorer (%1).</source>
        <translation>No se pudo seleccionar el archivo en el Explorador de archivos (%1).</translation>
    </message>
    <message>
        <source>Review Selection (%1)</source>
        <translation>Revisar selección (%1)</translation>
    </message>
    <message>
        <source>Switch Formats to Glimra</source>
        <translation>Cambiar formatos a Glimra</translation>
    </message>
    <message>
        <source>Enable Unassociated Formats</source>
        <translation>Activar formatos no asociados</translation>
    </message>
    <message>
        <source>Select current previewers or individual extensions to switch.</source>
        <translation>Selecciona los visores actuales o las extensiones individuales que quieres cambiar.</translation>
    </message>
    <message>
        <source>Select file types or individual extensions to enable.</source>
        <translation>Selecciona los tipos de archivo o las extensiones individuales que quieres activar.</translation>
    </message>
    <message>
        <source>File Type or Extension</source>
        <translation>Tipo de archivo o extensión</translation>
    </message>
    <message>
        <source>Current Previewer</source>
        <translation>Visor actual</translation>
    </message>
    <message>
        <source>Review Selection</source>
        <translation>Revisar selección</translation>
    </message>
    <message>
        <source>Restored %1</source>
        <translation>Restauradas: %1</translation>
    </message>
    <message>
        <source>Verified %1</source>
        <translation>Verificadas: %1</translation>
    </message>
    <message>
        <source>Could not update %1</source>
        <translation>No actualizadas: %1</translation>
    </message>
    <message>
        <source>Unable to finish the change (%1)</source>
        <translation>No se puede completar el cambio (%1)</translation>
    </message>
    <message>
        <source>No preview associations changed.</source>
        <translation>No se cambió ninguna asociación de vista previa.</translation>
    </message>
    <message>
        <source>%1 · %2 (%3)</source>
        <translation>%1 · %2 (%3)</translation>
    </message>
    <message>
        <source>Preview Association Details</source>
        <translation>Detalles de la asociación de vista previa</translation>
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
Registrado: %4
En la lista: %5</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Remove Glimra Associations</source>
        <translation>Quitar asociaciones de Glimra</translation>
    </message>
    <message>
        <source>Restore previous previewers for formats currently associated with Glimra?</source>
        <translation>¿Quieres restaurar los visores anteriores de los formatos asociados actualmente con Glimra?</translation>
    </message>
    <message>
        <source>Remove Custom Format</source>
        <translation>Quitar formato personalizado</translation>
    </message>
    <message>
        <source>Stop Using Glimra</source>
        <translation>Dejar de usar Glimra</translation>
    </message>
    <message>
        <source>Restore the previous preview association for %1?</source>
        <translation>¿Quieres restaurar la asociación de vista previa anterior de %1?</translation>
    </message>
    <message>
        <source>Remove the custom extension %1?</source>
        <translation>¿Quieres quitar la extensión personalizada %1?</translation>
    </message>
    <message>
        <source>The custom format could not be removed.</source>
        <translation>No se pudo quitar el formato personalizado.</translation>
    </message>
    <message>
        <source>There are no matching preview associations to change.</source>
        <translation>No hay asociaciones de vista previa coincidentes que cambiar.</translation>
    </message>
    <message>
        <source>Set All to Glimra</source>
        <translation>Asignar todo a Glimra</translation>
    </message>
    <message>
        <source>Confirm Preview Changes</source>
        <translation>Confirmar cambios de vista previa</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <translation>Activar %1</translation>
    </message>
    <message>
        <source>Switch %1</source>
        <translation>Cambiar %1</translation>
    </message>
    <message>
        <source>Repair %1</source>
        <translation>Reparar %1</translation>
    </message>
    <message>
        <source>These changes apply to the Explorer preview pane.</source>
        <translation>Estos cambios se aplican al panel de vista previa del Explorador de archivos.</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extensión</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Confirm All Changes</source>
        <translation>Confirmar todos los cambios</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Aplicar cambios</translation>
    </message>
    <message>
        <source>Add Custom Format</source>
        <translation>Agregar formato personalizado</translation>
    </message>
    <message>
        <source>Choose a previewer that understands the file contents. For example, use Text and Code for plain-text .trace files.</source>
        <translation>Elige un visor que entienda el contenido de los archivos. Por ejemplo, usa Texto y código para archivos .trace de texto sin formato.</translation>
    </message>
    <message>
        <source>.trace, .rpt</source>
        <translation>.trace, .rpt</translation>
    </message>
    <message>
        <source>File Extensions</source>
        <translation>Extensiones de archivo</translation>
    </message>
    <message>
        <source>Preview Type</source>
        <translation>Tipo de vista previa</translation>
    </message>
    <message>
        <source>Separate multiple extensions with spaces or commas. Save the format before enabling its preview.</source>
        <translation>Separa varias extensiones con espacios o comas. Guarda el formato antes de activar su vista previa.</translation>
    </message>
    <message>
        <source>Save Format</source>
        <translation>Guardar formato</translation>
    </message>
    <message>
        <source>Custom Formats</source>
        <translation>Formatos personalizados</translation>
    </message>
    <message>
        <source>Custom formats saved. Review their current previewers in the list.</source>
        <translation>Se guardaron los formatos personalizados. Revisa sus visores actuales en la lista.</translation>
    </message>
    <message>
        <source>Enter at least one file extension.</source>
        <translation>Escribe al menos una extensión de archivo.</translation>
    </message>
    <message>
        <source>Invalid file extension: %1</source>
        <translation>Extensión de archivo no válida: %1</translation>
    </message>
    <message>
        <source>%1 is already in the format list.</source>
        <translation>%1 ya está en la lista de formatos.</translation>
    </message>
    <message>
        <source>The custom formats could not be saved.</source>
        <translation>No se pudieron guardar los formatos personalizados.</translation>
    </message>
    <message>
        <source>Word Documents</source>
        <translation>Documentos de Word</translation>
    </message>
    <message>
        <source>Excel and Tables</source>
        <translation>Excel y tablas</translation>
    </message>
    <message>
        <source>PowerPoint Presentations</source>
        <translation>Presentaciones de PowerPoint</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>E-books</source>
        <translation>Libros electrónicos</translation>
    </message>
    <message>
        <source>Code and Scripts</source>
        <translation>Código y scripts</translation>
    </message>
    <message>
        <source>Configuration and Data</source>
        <translation>Configuración y datos</translation>
    </message>
    <message>
        <source>Text and Logs</source>
        <translation>Texto y registros</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>Switch to Glimra</source>
        <translation>Cambiar a Glimra</translation>
    </message>
    <message>
        <source>Enable Preview</source>
        <translation>Activar vista previa</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparar</translation>
    </message>
    <message>
        <source>The last preview association change can be undone.</source>
        <translation>Se puede deshacer el último cambio de asociación de vista previa.</translation>
    </message>
    <message>
        <source>Explorer Preview</source>
        <translation>Vista previa en el Explorador de archivos</translation>
    </message>
    <message>
        <source>Manage the previewers used by the Windows preview pane.</source>
        <translation>Administra los visores que usa el panel de vista previa de Windows.</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>Actualizar estado</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Preview files by selecting them in Explorer. Review the current previewers or try an example.</source>
        <translation>Obtén una vista previa de los archivos seleccionándolos en el Explorador de archivos. Revisa los visores actuales o prueba con un ejemplo.</translation>
    </message>
    <message>
        <source>View Preview Status</source>
        <translation>Ver estado de vista previa</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Glimra Ready</source>
        <translation>Glimra listo</translation>
    </message>
    <message>
        <source>Other Previewers</source>
        <translation>Otros visores</translation>
    </message>
    <message>
        <source>Unassociated</source>
        <translation>Sin asociar</translation>
    </message>
    <message>
        <source>Needs Repair</source>
        <translation>Requiere reparación</translation>
    </message>
    <message>
        <source>Open a selected example in Explorer. Press Alt+P to show the preview pane.</source>
        <translation>Abre un ejemplo seleccionado en el Explorador de archivos. Presiona Alt+P para mostrar el panel de vista previa.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Retry Failed</source>
        <translation>Reintentar los fallidos</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>Deshacer último cambio</translation>
    </message>
    <message>
        <source>Manage Formats</source>
        <translation>Administrar formatos</translation>
    </message>
    <message>
        <source>Preview formats by file type</source>
        <translation>Formatos de vista previa por tipo de archivo</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Tipo de archivo</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Extensiones</translation>
    </message>
    <message>
        <source>Current Previewer / Status</source>
        <translation>Visor actual / estado</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Other Previewer</source>
        <translation>Otro visor</translation>
    </message>
    <message>
        <source>No Previewer</source>
        <translation>Sin visor</translation>
    </message>
    <message>
        <source>Glimra · Needs Repair</source>
        <translation>Glimra · Requiere reparación</translation>
    </message>
    <message>
        <source>Status Unavailable</source>
        <translation>Estado no disponible</translation>
    </message>
    <message>
        <source>Text and Code</source>
        <translation>Texto y código</translation>
    </message>
    <message>
        <source>CSV / TSV Tables</source>
        <translation>Tablas CSV / TSV</translation>
    </message>
    <message>
        <source>Office Documents</source>
        <translation>Documentos de Office</translation>
    </message>
    <message>
        <source>Legacy Word and PowerPoint</source>
        <translation>Word y PowerPoint 97-2003</translation>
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
        <translation>Otros visores %1</translation>
    </message>
    <message>
        <source>Unassociated %1</source>
        <translation>Sin asociar %1</translation>
    </message>
    <message>
        <source>Needs Repair %1</source>
        <translation>Requieren reparación %1</translation>
    </message>
    <message>
        <source>Unavailable %1</source>
        <translation>No disponibles %1</translation>
    </message>
    <message>
        <source>%1 and more (%2)</source>
        <translation>%1 y más (%2)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Cannot read the registry file %1. Repair it, or move it aside to start with an empty one, then try again.</source>
        <translation>No se puede leer el archivo de registro %1. Repáralo o muévelo a otro lugar para empezar con uno vacío y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Cannot read the association journal %1. Repair it, or move it aside (the previous previewers it recorded are then forgotten), then try again.</source>
        <translation>No se puede leer el diario de asociaciones %1. Repáralo o muévelo a otro lugar (los visores anteriores que registró se olvidarán) y vuelve a intentarlo.</translation>
    </message>
</context>
<context>
    <name>PreviewWidget</name>
    <message>
        <source>Create OTL Document</source>
        <translation>Crear documento OTL</translation>
    </message>
    <message>
        <source>Uploading OTL...</source>
        <translation>Cargando en OTL...</translation>
    </message>
    <message>
        <source>Uploading OTL document...</source>
        <translation>Cargando documento OTL...</translation>
    </message>
    <message>
        <source>OTL document created. The link has been copied to the clipboard.</source>
        <translation>Se creó el documento OTL. El vínculo se copió en el Portapapeles.</translation>
    </message>
    <message>
        <source>OTL document created.</source>
        <translation>Se creó el documento OTL.</translation>
    </message>
    <message>
        <source>OTL upload failed.</source>
        <translation>Error al cargar en OTL.</translation>
    </message>
    <message>
        <source>OTL upload failed: %1</source>
        <translation>Error al cargar en OTL: %1</translation>
    </message>
    <message>
        <source>Fit Width (click for Actual Size)</source>
        <translation>Ajustar al ancho (haz clic para ver el tamaño real)</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Ajustar al ancho</translation>
    </message>
    <message>
        <source>Unsupported file: %1</source>
        <translation>Archivo no compatible: %1</translation>
    </message>
    <message>
        <source>PDF Markdown rendering is unavailable because PDFium is not enabled in this build.</source>
        <translation type="vanished">La renderización de PDF en Markdown no está disponible porque PDFium no está habilitado en esta compilación.</translation>
    </message>
    <message>
        <source>PDF to Markdown conversion failed.</source>
        <translation>Error al convertir el PDF a Markdown.</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>Error en la vista previa</translation>
    </message>
    <message>
        <source>This link was not opened: only web and e-mail links can be opened from a preview.</source>
        <translation>No se abrió este vínculo: desde una vista previa solo se pueden abrir vínculos web y de correo electrónico.</translation>
    </message>
    <message>
        <source>Copy Markdown</source>
        <translation>Copiar Markdown</translation>
    </message>
    <message>
        <source>Settings application was not found.</source>
        <translation>No se encontró la aplicación Configuración.</translation>
    </message>
    <message>
        <source>Settings application could not be opened.</source>
        <translation>No se pudo abrir la aplicación Configuración.</translation>
    </message>
    <message>
        <source>Standalone preview window could not be opened.</source>
        <translation>No se pudo abrir la ventana de vista previa independiente.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar vínculo</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>A lightweight preview pane for Windows Explorer.
Preview files quickly without opening extra applications.

Store builds do not silently take over existing preview associations. Use Settings to set or remove user bindings for formats you want Glimra to handle.</source>
        <translation>Un panel de vista previa ligero para el Explorador de archivos de Windows.
Obtén una vista previa de los archivos rápidamente sin abrir otras aplicaciones.

Las versiones de la Store no toman el control de las asociaciones de vista previa existentes sin avisar. Usa Configuración para establecer o quitar las asociaciones de usuario de los formatos que quieres que maneje Glimra.</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Marcadores</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Toggle Rendered/Source</source>
        <translation>Alternar renderizado/código fuente</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Open in Standalone Window</source>
        <translation>Abrir en ventana independiente</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir Configuración</translation>
    </message>
    <message>
        <source>About Glimra</source>
        <translation>Acerca de Glimra</translation>
    </message>
    <message>
        <source>Previous Match</source>
        <translation>Coincidencia anterior</translation>
    </message>
    <message>
        <source>Next Match</source>
        <translation>Coincidencia siguiente</translation>
    </message>
    <message>
        <source>Close Find</source>
        <translation>Cerrar búsqueda</translation>
    </message>
    <message>
        <source>PDF Markdown rendering is unavailable because PDF support is not enabled in this build.</source>
        <translation type="vanished">La renderización de PDF en Markdown no está disponible porque la compatibilidad con PDF no está habilitada en esta compilación.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>No se encontró el archivo: %1</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>QuickLookEntry</name>
    <message>
        <source>another agent is running; --file %1 was not shown by this start.</source>
        <translation>hay otro agente en ejecución; este inicio no mostró --file %1.</translation>
    </message>
    <message>
        <source>another agent is running; --screenshot %1 was not written.</source>
        <translation>hay otro agente en ejecución; no se escribió --screenshot %1.</translation>
    </message>
    <message>
        <source>the agent&apos;s lock in the runtime folder cannot be taken.</source>
        <translation>no se puede tomar el bloqueo del agente en la carpeta de ejecución.</translation>
    </message>
    <message>
        <source>Quick Preview does not start.</source>
        <translation>La Vista previa rápida no se inicia.</translation>
    </message>
</context>
<context>
    <name>RtfImporter</name>
    <message>
        <source>Groups nested deeper than %1 levels were read as part of the group at level %1.</source>
        <translation>Los grupos anidados a más de %1 niveles se leyeron como parte del grupo del nivel %1.</translation>
    </message>
</context>
<context>
    <name>RuntimeFolder</name>
    <message>
        <source>The runtime folder %1 cannot be used.</source>
        <translation>No se puede usar la carpeta de ejecución %1.</translation>
    </message>
    <message>
        <source>The runtime folder %1 does not exist.</source>
        <translation>La carpeta de ejecución %1 no existe.</translation>
    </message>
    <message>
        <source>The runtime folder %1 cannot be read: %2.</source>
        <translation>No se puede leer la carpeta de ejecución %1: %2.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not a folder.</source>
        <translation>La carpeta de ejecución %1 no es una carpeta.</translation>
    </message>
    <message>
        <source>The runtime folder %1 does not belong to this user.</source>
        <translation>La carpeta de ejecución %1 no pertenece a este usuario.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is open to other users (mode %2).</source>
        <translation>La carpeta de ejecución %1 está abierta a otros usuarios (modo %2).</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Preview Associations</source>
        <translation>Asociaciones de vista previa</translation>
    </message>
    <message>
        <source>Application Settings</source>
        <translation>Configuración de la aplicación</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Configuración de visualización</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>Abrir carpeta de registros</translation>
    </message>
    <message>
        <source>Restart Preview Host</source>
        <translation>Reiniciar host de vista previa</translation>
    </message>
    <message>
        <source>Open Standalone Preview</source>
        <translation>Abrir vista previa independiente</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>File previewer opened</source>
        <translation>Se abrió el visor de archivos</translation>
    </message>
    <message>
        <source>Terminated prevhost=%1, GlimraHost=%2, dllhost=%3</source>
        <translation>Finalizados: prevhost=%1, GlimraHost=%2, dllhost=%3</translation>
    </message>
    <message>
        <source>Language setting saved. Restarting settings...</source>
        <translation>Se guardó la configuración de idioma. Reiniciando Configuración...</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Comprobando...</translation>
    </message>
    <message>
        <source>View Update</source>
        <translation>Ver actualización</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>Download Glimra %1</source>
        <translation>Descargar Glimra %1</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Descargando...</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <translation>Descargando %1%</translation>
    </message>
    <message>
        <source>Retry Download</source>
        <translation>Reintentar descarga</translation>
    </message>
    <message>
        <source>The update download failed. Click to retry.</source>
        <translation>Error al descargar la actualización. Haz clic para reintentar.</translation>
    </message>
    <message>
        <source>Restart to Update</source>
        <translation>Reiniciar para actualizar</translation>
    </message>
    <message>
        <source>The update is ready. Closing Settings will install it without reopening Settings.</source>
        <translation>La actualización está lista. Al cerrar Configuración, se instalará sin volver a abrir Configuración.</translation>
    </message>
    <message>
        <source>Run Installer</source>
        <translation>Ejecutar instalador</translation>
    </message>
    <message>
        <source>You are already on the latest version.
Current version: %1</source>
        <translation>Ya tienes la versión más reciente.
Versión actual: %1</translation>
    </message>
    <message>
        <source>New version found: %1 -&gt; %2</source>
        <translation>Se encontró una nueva versión: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Update Check Failed</source>
        <translation>Error al buscar actualizaciones</translation>
    </message>
    <message>
        <source>Installer downloaded: %1</source>
        <translation>Instalador descargado: %1</translation>
    </message>
    <message>
        <source>Downloading installer: %1</source>
        <translation>Descargando instalador: %1</translation>
    </message>
    <message>
        <source>No release notes provided</source>
        <translation>No se proporcionaron notas de la versión</translation>
    </message>
    <message>
        <source>New version %1 is available.

Current version: %2

Release notes:
%3

Download the installer?</source>
        <translation>La nueva versión %1 está disponible.

Versión actual: %2

Notas de la versión:
%3

¿Quieres descargar el instalador?</translation>
    </message>
    <message>
        <source>New Version Found</source>
        <translation>Se encontró una nueva versión</translation>
    </message>
    <message>
        <source>Update Download Failed</source>
        <translation>Error al descargar la actualización</translation>
    </message>
    <message>
        <source>The installer cannot be verified: the update information did not come over HTTPS with a SHA-256 digest. Download it again from a verified source.</source>
        <translation>No se puede verificar el instalador: la información de actualización no llegó por HTTPS con un resumen SHA-256. Vuelve a descargarlo de una fuente verificada.</translation>
    </message>
    <message>
        <source>The downloaded installer has changed. Download it again before installing.</source>
        <translation>El instalador descargado cambió. Vuelve a descargarlo antes de instalarlo.</translation>
    </message>
    <message>
        <source>Failed to Start Installer</source>
        <translation>Error al iniciar el instalador</translation>
    </message>
    <message>
        <source>Unable to start installer:
%1</source>
        <translation>No se puede iniciar el instalador:
%1</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Descargando actualización</translation>
    </message>
    <message>
        <source>The update is still downloading. Stop the download and close Settings?</source>
        <translation>La actualización todavía se está descargando. ¿Quieres detener la descarga y cerrar Configuración?</translation>
    </message>
</context>
<context>
    <name>SharedFileReader</name>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>File is too large to preview: %1</source>
        <translation>El archivo es demasiado grande para la vista previa: %1</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>Internal error: missing output buffer</source>
        <translation>Error interno: falta el búfer de salida</translation>
    </message>
    <message>
        <source>Internal error: missing output text</source>
        <translation>Error interno: falta el texto de salida</translation>
    </message>
    <message>
        <source>System error %1</source>
        <translation>Error del sistema %1</translation>
    </message>
</context>
<context>
    <name>SpreadsheetPreviewWidget</name>
    <message>
        <source>Copy Selection</source>
        <translation>Copiar selección</translation>
    </message>
    <message>
        <source>The XLSX reader is not available in this build</source>
        <translation type="vanished">El lector de XLSX no está disponible en esta compilación</translation>
    </message>
    <message>
        <source>Unable to start reading the workbook: %1</source>
        <translation>No se puede empezar a leer el libro: %1</translation>
    </message>
    <message>
        <source>Unable to read the workbook: %1</source>
        <translation>No se puede leer el libro: %1</translation>
    </message>
    <message>
        <source>XLSX has no previewable worksheets</source>
        <translation>El archivo XLSX no tiene hojas de cálculo que se puedan mostrar</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Hoja</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>No update URL is configured. Set GLIMRA_UPDATE_URL or place update-url.txt beside the executable.</source>
        <translation>No hay ninguna URL de actualización configurada. Define GLIMRA_UPDATE_URL o coloca update-url.txt junto al ejecutable.</translation>
    </message>
    <message>
        <source>Invalid update URL: %1</source>
        <translation>URL de actualización no válida: %1</translation>
    </message>
    <message>
        <source>Update check failed: %1</source>
        <translation>Error al buscar actualizaciones: %1</translation>
    </message>
    <message>
        <source>The update information is larger than 1 MiB.</source>
        <translation>La información de actualización supera 1 MiB.</translation>
    </message>
    <message>
        <source>No installer download URL is available.</source>
        <translation>No hay ninguna URL de descarga del instalador disponible.</translation>
    </message>
    <message>
        <source>Unable to create download file: %1</source>
        <translation>No se puede crear el archivo de descarga: %1</translation>
    </message>
    <message>
        <source>The installer size does not match the update manifest.</source>
        <translation>El tamaño del instalador no coincide con el manifiesto de actualización.</translation>
    </message>
    <message>
        <source>The installer download is empty.</source>
        <translation>El instalador descargado está vacío.</translation>
    </message>
    <message>
        <source>The installer SHA-256 digest does not match.</source>
        <translation>El resumen SHA-256 del instalador no coincide.</translation>
    </message>
    <message>
        <source>Failed to download installer: %1</source>
        <translation>Error al descargar el instalador: %1</translation>
    </message>
    <message>
        <source>Update information is not valid JSON: %1</source>
        <translation>La información de actualización no es un JSON válido: %1</translation>
    </message>
    <message>
        <source>The update manifest has no Linux package for %1.</source>
        <translation>El manifiesto de actualización no tiene un paquete de Linux para %1.</translation>
    </message>
    <message>
        <source>Update information is missing the version field</source>
        <translation>Falta el campo de versión en la información de actualización</translation>
    </message>
    <message>
        <source>The update manifest contains an invalid package version.</source>
        <translation>El manifiesto de actualización contiene una versión de paquete no válida.</translation>
    </message>
    <message>
        <source>The update manifest contains an invalid installer size.</source>
        <translation>El manifiesto de actualización contiene un tamaño de instalador no válido.</translation>
    </message>
    <message>
        <source>Update information contains an invalid SHA-256 digest.</source>
        <translation>La información de actualización contiene un resumen SHA-256 no válido.</translation>
    </message>
    <message>
        <source>The update manifest contains no usable installer URL.</source>
        <translation>El manifiesto de actualización no contiene ninguna URL de instalador utilizable.</translation>
    </message>
    <message>
        <source>New version %1 was found, but update information is missing download_url</source>
        <translation>Se encontró la nueva versión %1, pero falta download_url en la información de actualización</translation>
    </message>
</context>
<context>
    <name>WindowControls</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
</context>
<context>
    <name>XlsxRenderer</name>
    <message>
        <source>Direct spreadsheet view currently supports only XLSX content</source>
        <translation>Por ahora, la vista directa de hojas de cálculo solo admite contenido XLSX</translation>
    </message>
    <message>
        <source>This file has a .%1 extension, but its content is a legacy Excel binary workbook. Native preview currently supports standard OOXML packages only; macros are never executed.</source>
        <translation>Este archivo tiene la extensión .%1, pero su contenido es un libro binario de Excel 97-2003. La vista previa nativa solo admite paquetes OOXML estándar; las macros nunca se ejecutan.</translation>
    </message>
    <message>
        <source>Unable to open XLSX archive</source>
        <translation>No se puede abrir el archivo comprimido XLSX</translation>
    </message>
    <message>
        <source>XLSX has no worksheets</source>
        <translation>El archivo XLSX no tiene hojas de cálculo</translation>
    </message>
    <message>
        <source>XML data is empty</source>
        <translation>Los datos XML están vacíos</translation>
    </message>
    <message>
        <source>XML parse failed: %1</source>
        <translation>Error al analizar el XML: %1</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>compression method %1</source>
        <translation>método de compresión %1</translation>
    </message>
    <message>
        <source>entry declares %1 bytes, more than the %2 bytes allowed</source>
        <translation>la entrada declara %1 bytes, más de los %2 bytes permitidos</translation>
    </message>
    <message>
        <source>the file changed after it was opened</source>
        <translation>el archivo cambió después de abrirse</translation>
    </message>
    <message>
        <source>not enough memory to inflate the entry</source>
        <translation>no hay memoria suficiente para descomprimir la entrada</translation>
    </message>
    <message>
        <source>the entry ends before its declared size</source>
        <translation>la entrada termina antes de su tamaño declarado</translation>
    </message>
    <message>
        <source>the entry holds more data than it declares</source>
        <translation>la entrada contiene más datos de los que declara</translation>
    </message>
    <message>
        <source>CRC-32 mismatch</source>
        <translation>el CRC-32 no coincide</translation>
    </message>
</context>
<context>
    <name>quicklook::QuickLookAgent</name>
    <message>
        <source>Hide Quick Preview</source>
        <translation>Ocultar Vista previa rápida</translation>
    </message>
    <message>
        <source>Show Quick Preview</source>
        <translation>Mostrar Vista previa rápida</translation>
    </message>
    <message>
        <source>Glimra Quick Preview - %1</source>
        <translation>Vista previa rápida de Glimra - %1</translation>
    </message>
    <message>
        <source>Glimra Quick Preview is running</source>
        <translation>Vista previa rápida de Glimra está en ejecución</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir Configuración</translation>
    </message>
    <message>
        <source>Exit Quick Preview</source>
        <translation>Salir de Vista previa rápida</translation>
    </message>
</context>
<context>
    <name>quicklook::QuickLookWindow</name>
    <message>
        <source>Quick Preview</source>
        <translation>Vista previa rápida</translation>
    </message>
    <message>
        <source>Close Preview (Esc)</source>
        <translation>Cerrar vista previa (Esc)</translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation>Cerrar vista previa</translation>
    </message>
    <message>
        <source>Quick Preview - %1</source>
        <translation>Vista previa rápida - %1</translation>
    </message>
    <message>
        <source>Loading %1...</source>
        <translation>Cargando %1...</translation>
    </message>
</context>
</TS>
