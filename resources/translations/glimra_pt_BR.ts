<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CodePreviewWidget</name>
    <message>
        <source>showing the first %1 MiB of %2 MiB</source>
        <translation>mostrando os primeiros %1 MiB de %2 MiB</translation>
    </message>
</context>
<context>
    <name>ConvertError</name>
    <message>
        <source>Part of this document was left out because it goes past a limit of the preview.</source>
        <translation>Parte deste documento foi omitida porque ultrapassa um limite da pré-visualização.</translation>
    </message>
    <message>
        <source>unsupported input: %1</source>
        <translation>entrada sem suporte: %1</translation>
    </message>
    <message>
        <source>malformed document (%1): %2</source>
        <translation>documento malformado (%1): %2</translation>
    </message>
    <message>
        <source>malformed document: %1</source>
        <translation>documento malformado: %1</translation>
    </message>
    <message>
        <source>document is encrypted</source>
        <translation>o documento está criptografado</translation>
    </message>
    <message>
        <source>resource limit exceeded (%1): %2</source>
        <translation>limite de recursos excedido (%1): %2</translation>
    </message>
    <message>
        <source>missing required part: %1</source>
        <translation>parte obrigatória ausente: %1</translation>
    </message>
    <message>
        <source>io error: %1</source>
        <translation>erro de E/S: %1</translation>
    </message>
</context>
<context>
    <name>CsvRenderer</name>
    <message>
        <source>Delimited table preview currently supports only CSV/TSV</source>
        <translation>A visualização de tabelas delimitadas no momento só oferece suporte a CSV/TSV</translation>
    </message>
    <message>
        <source>Delimited file has no previewable rows</source>
        <translation>O arquivo delimitado não tem linhas que possam ser visualizadas</translation>
    </message>
</context>
<context>
    <name>CustomMessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Shell de depuração do Glimra - %1</translation>
    </message>
    <message>
        <source>Open preview file</source>
        <translation>Abrir arquivo para visualizar</translation>
    </message>
    <message>
        <source>Supported preview files</source>
        <translation>Arquivos com suporte</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos os arquivos</translation>
    </message>
</context>
<context>
    <name>DocxBuilder</name>
    <message>
        <source>Text boxes nest deeper than %1 levels; deeper content was kept as text.</source>
        <translation>As caixas de texto estão aninhadas em mais de %1 níveis; o conteúdo mais profundo foi mantido como texto.</translation>
    </message>
    <message>
        <source>Cannot read the main document part</source>
        <translation>Não é possível ler a parte principal do documento</translation>
    </message>
    <message>
        <source>The document has no body</source>
        <translation>O documento não tem corpo</translation>
    </message>
    <message>
        <source>脚注</source>
        <translation>Notas de rodapé</translation>
    </message>
    <message>
        <source>尾注</source>
        <translation>Notas de fim</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>O arquivo não é um pacote ZIP OpenXML válido</translation>
    </message>
    <message>
        <source>The file changed while it was being read</source>
        <translation>O arquivo foi alterado durante a leitura</translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation>O arquivo está vazio</translation>
    </message>
    <message>
        <source>Table nesting exceeds %1 levels; deeper content was flattened to text.</source>
        <translation>O aninhamento de tabelas excede %1 níveis; o conteúdo mais profundo foi convertido em texto.</translation>
    </message>
</context>
<context>
    <name>EpubImporter</name>
    <message>
        <source>The chapter %1 is not well-formed XHTML; it was read as HTML.</source>
        <translation>O capítulo %1 não é um XHTML bem formado; foi lido como HTML.</translation>
    </message>
    <message>
        <source>The chapter %1 is not well-formed XHTML and too large to read as HTML; it was left out.</source>
        <translation>O capítulo %1 não é XHTML bem formado e é grande demais para ser lido como HTML; ele foi omitido.</translation>
    </message>
</context>
<context>
    <name>FileBrowserWindow</name>
    <message>
        <source>Folder path</source>
        <translation>Caminho da pasta</translation>
    </message>
    <message>
        <source>Edit the folder path and press Enter to open it.</source>
        <translation>Edite o caminho da pasta e pressione Enter para abri-la.</translation>
    </message>
    <message>
        <source>Edit path</source>
        <translation>Editar caminho</translation>
    </message>
    <message>
        <source>Enter a folder path.</source>
        <translation>Digite o caminho de uma pasta.</translation>
    </message>
    <message>
        <source>Folder does not exist. Check the path, then press Enter.</source>
        <translation>A pasta não existe. Verifique o caminho e pressione Enter.</translation>
    </message>
    <message>
        <source>Switch to Dark Mode</source>
        <translation>Mudar para o modo escuro</translation>
    </message>
    <message>
        <source>Switch to Light Mode</source>
        <translation>Mudar para o modo claro</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Loading folder...</source>
        <translation>Carregando pasta...</translation>
    </message>
    <message>
        <source>Open in System File Manager</source>
        <translation>Abrir no gerenciador de arquivos do sistema</translation>
    </message>
    <message>
        <source>Open with System App</source>
        <translation>Abrir com o aplicativo do sistema</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Abrir local do arquivo</translation>
    </message>
</context>
<context>
    <name>ImagePreviewWidget</name>
    <message>
        <source>Unable to open image: %1</source>
        <translation>Não é possível abrir a imagem: %1</translation>
    </message>
    <message>
        <source>Image is too large to preview: %1 x %2 pixels</source>
        <translation>A imagem é grande demais para ser visualizada: %1 x %2 pixels</translation>
    </message>
    <message>
        <source>Unable to decode image %1: %2</source>
        <translation>Não é possível decodificar a imagem %1: %2</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copiar imagem</translation>
    </message>
    <message>
        <source>Save Image As...</source>
        <translation>Salvar imagem como...</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation>Salvar imagem como</translation>
    </message>
    <message>
        <source>PNG images (*.png);;JPEG images (*.jpg *.jpeg);;BMP images (*.bmp);;WebP images (*.webp);;All files (*)</source>
        <translation>Imagens PNG (*.png);;Imagens JPEG (*.jpg *.jpeg);;Imagens BMP (*.bmp);;Imagens WebP (*.webp);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Falha ao salvar</translation>
    </message>
    <message>
        <source>Unable to save image to: %1</source>
        <translation>Não é possível salvar a imagem em: %1</translation>
    </message>
</context>
<context>
    <name>LegacyOfficeParser</name>
    <message>
        <source>The file is not an OLE Compound File document.</source>
        <translation>O arquivo não é um documento OLE Compound File.</translation>
    </message>
    <message>
        <source>The OLE Compound File header is truncated.</source>
        <translation>O cabeçalho OLE Compound File está truncado.</translation>
    </message>
    <message>
        <source>Unsupported OLE Compound File geometry.</source>
        <translation>Geometria OLE Compound File sem suporte.</translation>
    </message>
    <message>
        <source>The OLE FAT table is missing.</source>
        <translation>A tabela FAT OLE está ausente.</translation>
    </message>
    <message>
        <source>The OLE directory stream could not be read.</source>
        <translation>Não foi possível ler o fluxo de diretório OLE.</translation>
    </message>
    <message>
        <source>Sheet%1</source>
        <translation>Planilha%1</translation>
    </message>
    <message>
        <source>No BIFF records were found in the legacy Excel workbook.</source>
        <translation>Nenhum registro BIFF foi encontrado na pasta de trabalho do Excel 97-2003.</translation>
    </message>
    <message>
        <source>The workbook sheet directory was missing; records were exposed as a single worksheet.</source>
        <translation>O diretório de planilhas da pasta de trabalho estava ausente; os registros foram exibidos como uma única planilha.</translation>
    </message>
    <message>
        <source>No readable cells were found in the legacy Excel workbook.</source>
        <translation>Nenhuma célula legível foi encontrada na pasta de trabalho do Excel 97-2003.</translation>
    </message>
    <message>
        <source>Version 1 reads BIFF worksheet values and merged ranges; charts, macros and exact Excel formatting are not rendered yet.</source>
        <translation>A versão 1 lê os valores das planilhas BIFF e os intervalos mesclados; gráficos, macros e a formatação exata do Excel ainda não são renderizados.</translation>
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
        <translation>O analisador do Office 97-2003 não produziu resultado.</translation>
    </message>
    <message>
        <source>The legacy Office file is empty.</source>
        <translation>O arquivo do Office 97-2003 está vazio.</translation>
    </message>
    <message>
        <source>The OLE file does not contain a supported WordDocument, Workbook or PowerPoint Document stream.</source>
        <translation>O arquivo OLE não contém um fluxo WordDocument, Workbook ou PowerPoint Document com suporte.</translation>
    </message>
    <message>
        <source>The PowerPoint Document stream is missing or truncated.</source>
        <translation>O fluxo PowerPoint Document está ausente ou truncado.</translation>
    </message>
    <message>
        <source>Some slide pictures were left out: a slide shows at most %1 pictures and a presentation at most %2.</source>
        <translation>Algumas imagens dos slides foram omitidas: um slide mostra no máximo %1 imagens e uma apresentação no máximo %2.</translation>
    </message>
    <message>
        <source>PowerPoint text records were incomplete; readable text recovery was used.</source>
        <translation>Os registros de texto do PowerPoint estavam incompletos; o texto legível foi recuperado.</translation>
    </message>
    <message>
        <source>No readable PowerPoint slide text was found.</source>
        <translation>Nenhum texto legível de slide do PowerPoint foi encontrado.</translation>
    </message>
    <message>
        <source>No supported embedded PowerPoint image fills were found; the preview uses selectable slide text.</source>
        <translation>Nenhum preenchimento de imagem incorporada do PowerPoint com suporte foi encontrado; a visualização usa o texto selecionável dos slides.</translation>
    </message>
    <message>
        <source>Embedded WMF/EMF pictures are skipped in this Word preview.</source>
        <translation>Imagens WMF/EMF incorporadas são ignoradas nesta visualização do Word.</translation>
    </message>
    <message>
        <source>Some pictures of this Word document were left out because it holds too many of them.</source>
        <translation>Algumas imagens deste documento do Word foram omitidas porque ele contém imagens demais.</translation>
    </message>
    <message>
        <source>The Word piece table could not be decoded completely; readable text recovery was used.</source>
        <translation>A tabela de partes do Word não pôde ser decodificada por completo; o texto legível foi recuperado.</translation>
    </message>
    <message>
        <source>Unexpected Word FIB signature; attempting recovery.</source>
        <translation>Assinatura FIB do Word inesperada; tentando recuperar.</translation>
    </message>
    <message>
        <source>No readable Word document content was found.</source>
        <translation>Nenhum conteúdo legível do documento do Word foi encontrado.</translation>
    </message>
    <message>
        <source>Text box content was recovered without original shape position or text direction.</source>
        <translation>O conteúdo da caixa de texto foi recuperado sem a posição original da forma nem a direção do texto.</translation>
    </message>
    <message>
        <source>The Word stylesheet was truncated; remaining styles were skipped.</source>
        <translation>A folha de estilos do Word estava truncada; os estilos restantes foram ignorados.</translation>
    </message>
    <message>
        <source>A cyclic Word style inheritance chain was cut; remaining styles were applied from the acyclic prefix.</source>
        <translation>Uma cadeia cíclica de herança de estilos do Word foi interrompida; os estilos restantes foram aplicados a partir do trecho não cíclico.</translation>
    </message>
    <message>
        <source>%1 files are not supported; only %2 and newer files can be previewed.</source>
        <translation>Arquivos do %1 não são compatíveis; somente arquivos do %2 e mais recentes podem ser visualizados.</translation>
    </message>
    <message>
        <source>This Word 6.0/95 document is shown as plain text, without its formatting.</source>
        <translation>Este documento do Word 6.0/95 é exibido como texto simples, sem a formatação.</translation>
    </message>
</context>
<context>
    <name>LegacyPowerPointRenderer</name>
    <message>
        <source>No renderable slides were found in the legacy PowerPoint presentation.</source>
        <translation>Nenhum slide que possa ser exibido foi encontrado na apresentação do PowerPoint 97-2003.</translation>
    </message>
    <message>
        <source>The selected file is not a supported legacy PowerPoint presentation.</source>
        <translation>O arquivo selecionado não é uma apresentação do PowerPoint 97-2003 com suporte.</translation>
    </message>
    <message>
        <source>Unable to open legacy PowerPoint document: %1</source>
        <translation>Não é possível abrir o documento do PowerPoint 97-2003: %1</translation>
    </message>
    <message>
        <source>Unknown legacy PowerPoint rendering error</source>
        <translation>Erro desconhecido ao renderizar o PowerPoint 97-2003</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>Slide %1</translation>
    </message>
    <message>
        <source>Legacy PPT · Slide %1</source>
        <translation>PPT 97-2003 · Slide %1</translation>
    </message>
</context>
<context>
    <name>LegacySpreadsheetRenderer</name>
    <message>
        <source>The selected file is not a supported legacy Excel workbook.</source>
        <translation>O arquivo selecionado não é uma pasta de trabalho do Excel 97-2003 com suporte.</translation>
    </message>
    <message>
        <source>No readable worksheets were found in the legacy Excel workbook.</source>
        <translation>Nenhuma planilha legível foi encontrada na pasta de trabalho do Excel 97-2003.</translation>
    </message>
</context>
<context>
    <name>LegacyWordRenderer</name>
    <message>
        <source>The selected file is not a supported legacy Word document.</source>
        <translation>O arquivo selecionado não é um documento do Word 97-2003 com suporte.</translation>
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
        <translation>Turco (Turquia)</translation>
    </message>
    <message>
        <source>Greek (Greece)</source>
        <translation>Grego (Grécia)</translation>
    </message>
    <message>
        <source>German (Germany)</source>
        <translation>Alemão (Alemanha)</translation>
    </message>
    <message>
        <source>Italian (Italy)</source>
        <translation>Italiano (Itália)</translation>
    </message>
    <message>
        <source>Czech (Czech Republic)</source>
        <translation>Tcheco (República Tcheca)</translation>
    </message>
    <message>
        <source>Japanese (Japan)</source>
        <translation>Japonês (Japão)</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>French (France)</source>
        <translation>Francês (França)</translation>
    </message>
    <message>
        <source>Polish (Poland)</source>
        <translation>Polonês (Polônia)</translation>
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
        <translation>Chinês simplificado (China continental)</translation>
    </message>
    <message>
        <source>Traditional Chinese (Taiwan)</source>
        <translation>Chinês tradicional (Taiwan)</translation>
    </message>
    <message>
        <source>English (United States)</source>
        <translation>Inglês (Estados Unidos)</translation>
    </message>
    <message>
        <source>Dutch (Netherlands)</source>
        <translation>Holandês (Países Baixos)</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>Português (Brasil)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>Português (Portugal)</translation>
    </message>
    <message>
        <source>Spanish (Mexico)</source>
        <translation>Espanhol (México)</translation>
    </message>
    <message>
        <source>Vietnamese (Vietnam)</source>
        <translation>Vietnamita (Vietnã)</translation>
    </message>
    <message>
        <source>Arabic (Jordan)</source>
        <translation>Árabe (Jordânia)</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Seguir o sistema</translation>
    </message>
</context>
<context>
    <name>MarkdownRenderer</name>
    <message>
        <source>showing the first %1 MiB of %2 MiB</source>
        <translation>mostrando os primeiros %1 MiB de %2 MiB</translation>
    </message>
    <message>
        <source>md4c failed to render Markdown</source>
        <translation>O md4c não conseguiu renderizar o Markdown</translation>
    </message>
    <message>
        <source>showing the first %1 of %2 table cells</source>
        <translation>mostrando as primeiras %1 de %2 células de tabela</translation>
    </message>
</context>
<context>
    <name>OfficeMarkdownConverter</name>
    <message>
        <source>Unsupported OpenXML content: %1</source>
        <translation>Conteúdo OpenXML sem suporte: %1</translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation>O arquivo está vazio</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>O arquivo não é um pacote ZIP OpenXML válido</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>[Image]</source>
        <translation>[Imagem]</translation>
    </message>
    <message>
        <source>DOCX is missing word/document.xml</source>
        <translation>Falta word/document.xml no arquivo DOCX</translation>
    </message>
    <message>
        <source>Table image</source>
        <translation>Imagem de tabela</translation>
    </message>
    <message>
        <source>[External image](%1)

</source>
        <translation>[Imagem externa](%1)

</translation>
    </message>
    <message>
        <source>Unsupported image format: %1</source>
        <translation>Formato de imagem sem suporte: %1</translation>
    </message>
    <message>
        <source>_[Unsupported image: %1]_

</source>
        <translation>_[Imagem sem suporte: %1]_

</translation>
    </message>
    <message>
        <source>The image preview limit has been reached.</source>
        <translation>O limite de imagens da visualização foi atingido.</translation>
    </message>
    <message>
        <source>Unable to read image: %1</source>
        <translation>Não é possível ler a imagem: %1</translation>
    </message>
    <message>
        <source>Image is too large and was skipped: %1</source>
        <translation>A imagem é grande demais e foi ignorada: %1</translation>
    </message>
    <message>
        <source>_[Skipped image: %1]_

</source>
        <translation>_[Imagem ignorada: %1]_

</translation>
    </message>
    <message>
        <source>Image path is unsafe and was skipped: %1</source>
        <translation>O caminho da imagem não é seguro e ela foi ignorada: %1</translation>
    </message>
    <message>
        <source>Unable to write image cache: %1</source>
        <translation>Não é possível gravar o cache de imagens: %1</translation>
    </message>
    <message>
        <source>Unable to finish writing image cache: %1</source>
        <translation>Não é possível concluir a gravação do cache de imagens: %1</translation>
    </message>
    <message>
        <source>PPTX has no slide XML files</source>
        <translation>O arquivo PPTX não tem arquivos XML de slides</translation>
    </message>
    <message>
        <source>## Slide %1

</source>
        <translation>## Slide %1

</translation>
    </message>
    <message>
        <source>_This slide has no text._

</source>
        <translation>_Este slide não tem texto._

</translation>
    </message>
    <message>
        <source>Slide %1 image</source>
        <translation>Imagem do slide %1</translation>
    </message>
    <message>
        <source>[Image]

</source>
        <translation>[Imagem]

</translation>
    </message>
    <message>
        <source>

&gt; Preview content was truncated.
</source>
        <translation>

&gt; O conteúdo da visualização foi truncado.
</translation>
    </message>
    <message>
        <source>XML parse failed: %1</source>
        <translation>Falha na análise do XML: %1</translation>
    </message>
    <message>
        <source>%1 declares %2 bytes, more than the %3 bytes allowed</source>
        <translation>%1 declara %2 bytes, mais que os %3 bytes permitidos</translation>
    </message>
    <message>
        <source>Worksheet image</source>
        <translation>Imagem da planilha</translation>
    </message>
    <message>
        <source>### Images

</source>
        <translation>### Imagens

</translation>
    </message>
    <message>
        <source>_Unable to read worksheet XML._

</source>
        <translation>_Não é possível ler o XML da planilha._

</translation>
    </message>
    <message>
        <source>_Unable to parse worksheet XML._

</source>
        <translation>_Não é possível analisar o XML da planilha._

</translation>
    </message>
    <message>
        <source>_No visible cells._

</source>
        <translation>_Nenhuma célula visível._

</translation>
    </message>
    <message>
        <source>
&gt; Worksheet preview was truncated to %1 rows.
</source>
        <translation>
&gt; A visualização da planilha foi truncada em %1 linhas.
</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Planilha %1</translation>
    </message>
    <message>
        <source>XLSX has no worksheets</source>
        <translation>O arquivo XLSX não tem planilhas</translation>
    </message>
    <message>
        <source>## Worksheet: %1

</source>
        <translation>## Planilha: %1

</translation>
    </message>
</context>
<context>
    <name>OfficeOpenError</name>
    <message>
        <source>This file format is not supported (%1).</source>
        <translation>Este formato de arquivo não tem suporte (%1).</translation>
    </message>
    <message>
        <source>The document is damaged or unreadable (%1): %2.</source>
        <translation>O documento está danificado ou ilegível (%1): %2.</translation>
    </message>
    <message>
        <source>The document is damaged or unreadable (%1).</source>
        <translation>O documento está danificado ou ilegível (%1).</translation>
    </message>
    <message>
        <source>This document is encrypted or password-protected and cannot be previewed.</source>
        <translation>Este documento está criptografado ou protegido por senha e não pode ser visualizado.</translation>
    </message>
    <message>
        <source>This document exceeds an internal safety limit (%1) and cannot be previewed.</source>
        <translation>Este documento excede um limite interno de segurança (%1) e não pode ser visualizado.</translation>
    </message>
    <message>
        <source>The document is missing a required part (%1) and cannot be previewed.</source>
        <translation>Falta uma parte obrigatória no documento (%1) e ele não pode ser visualizado.</translation>
    </message>
</context>
<context>
    <name>OfficePageDump</name>
    <message>
        <source>No page could be written into %1.</source>
        <translation>Nenhuma página pôde ser gravada em %1.</translation>
    </message>
</context>
<context>
    <name>OfficeRenderer</name>
    <message>
        <source>XML parse failed: %1</source>
        <translation>Falha na análise do XML: %1</translation>
    </message>
    <message>
        <source>The document or font settings changed during layout. Open the document again.</source>
        <translation>As configurações do documento ou das fontes mudaram durante o layout. Abra o documento novamente.</translation>
    </message>
    <message>
        <source>Unable to open Office document: %1</source>
        <translation>Não é possível abrir o documento do Office: %1</translation>
    </message>
    <message>
        <source>Pages of .%1 files are not available in this build.</source>
        <translation type="vanished">Páginas de arquivos .%1 não estão disponíveis nesta versão.</translation>
    </message>
    <message>
        <source>Native Office preview currently supports only PPTX/PPTM/DOCX/DOCM/XLSX/XLSM/RTF/ODT/EPUB and legacy .doc. Legacy .xls/.ppt no longer use COM automation.</source>
        <translation>A visualização nativa do Office no momento só oferece suporte a PPTX/PPTM/DOCX/DOCM/XLSX/XLSM/RTF/ODT/EPUB e .doc 97-2003. Arquivos .xls/.ppt 97-2003 não usam mais automação COM.</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>O arquivo não é um pacote ZIP OpenXML válido</translation>
    </message>
    <message>
        <source>DOCX is missing word/document.xml</source>
        <translation>Falta word/document.xml no arquivo DOCX</translation>
    </message>
    <message>
        <source>The selected file is not a supported legacy Word document.</source>
        <translation type="vanished">O arquivo selecionado não é um documento do Word 97-2003 com suporte.</translation>
    </message>
    <message>
        <source>QTextDocument direct preview currently supports only DOCX/DOCM/PPTX/PPTM</source>
        <translation>A visualização direta com QTextDocument no momento só oferece suporte a DOCX/DOCM/PPTX/PPTM</translation>
    </message>
    <message>
        <source>PPTX is missing ppt/presentation.xml</source>
        <translation>Falta ppt/presentation.xml no arquivo PPTX</translation>
    </message>
</context>
<context>
    <name>OfficeTexts</name>
    <message>
        <source>DOCX pages without the document model are not available in this build.</source>
        <translation type="vanished">Páginas DOCX sem o modelo de documento não estão disponíveis nesta versão.</translation>
    </message>
    <message>
        <source>The document produced no pages.</source>
        <translation>O documento não gerou nenhuma página.</translation>
    </message>
    <message>
        <source>This file has a .%1 extension, but its content is a legacy Office binary document. Native preview currently supports standard OOXML packages only; macros are never executed.</source>
        <translation>Este arquivo tem a extensão .%1, mas o conteúdo é um documento binário do Office 97-2003. A visualização nativa só oferece suporte a pacotes OOXML padrão; macros nunca são executadas.</translation>
    </message>
    <message>
        <source>Unknown Office rendering error</source>
        <translation>Erro desconhecido ao renderizar o Office</translation>
    </message>
    <message>
        <source>Unable to open Office document: %1</source>
        <translation>Não é possível abrir o documento do Office: %1</translation>
    </message>
    <message>
        <source>No visible cells</source>
        <translation>Nenhuma célula visível</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>O arquivo não é um pacote ZIP OpenXML válido</translation>
    </message>
    <message>
        <source>XLSX package is missing workbook worksheets</source>
        <translation>Faltam as planilhas da pasta de trabalho no pacote XLSX</translation>
    </message>
    <message>
        <source>XLSX has no renderable pages</source>
        <translation>O arquivo XLSX não tem páginas que possam ser exibidas</translation>
    </message>
    <message>
        <source>Failed to initialize DOCX text preview</source>
        <translation>Falha ao inicializar a visualização de texto do DOCX</translation>
    </message>
    <message>
        <source>The DOCX text document is not available in this build.</source>
        <translation type="vanished">O documento de texto DOCX não está disponível nesta versão.</translation>
    </message>
    <message>
        <source>This document type is not available in this build.</source>
        <translation type="vanished">Este tipo de documento não está disponível nesta versão.</translation>
    </message>
    <message>
        <source>The document produced no content.</source>
        <translation>O documento não gerou nenhum conteúdo.</translation>
    </message>
    <message>
        <source>Unknown document partial refresh error</source>
        <translation>Erro desconhecido na atualização parcial do documento</translation>
    </message>
    <message>
        <source>Unknown PPTX partial refresh error</source>
        <translation>Erro desconhecido na atualização parcial do PPTX</translation>
    </message>
    <message>
        <source>Invalid page range for document partial refresh</source>
        <translation>Intervalo de páginas inválido para a atualização parcial do documento</translation>
    </message>
    <message>
        <source>PPTX partial refresh supports only PPTX content</source>
        <translation>A atualização parcial do PPTX só oferece suporte a conteúdo PPTX</translation>
    </message>
    <message>
        <source>Invalid page range for PPTX partial refresh</source>
        <translation>Intervalo de páginas inválido para a atualização parcial do PPTX</translation>
    </message>
    <message>
        <source>PPTX has no renderable slides</source>
        <translation>O arquivo PPTX não tem slides que possam ser exibidos</translation>
    </message>
    <message>
        <source>PPTX has no directly displayable slides</source>
        <translation>O arquivo PPTX não tem slides que possam ser exibidos diretamente</translation>
    </message>
    <message>
        <source>Blank slide</source>
        <translation>Slide em branco</translation>
    </message>
    <message>
        <source>PPTX has no directly displayable content</source>
        <translation>O arquivo PPTX não tem conteúdo que possa ser exibido diretamente</translation>
    </message>
    <message>
        <source>Failed to initialize PPTX text preview</source>
        <translation>Falha ao inicializar a visualização de texto do PPTX</translation>
    </message>
    <message>
        <source>The rest of the presentation is too long to show as a text document.</source>
        <translation>O restante da apresentação é longo demais para ser exibido como documento de texto.</translation>
    </message>
</context>
<context>
    <name>OtlMarkdownUploader</name>
    <message>
        <source>The document service address &quot;%1&quot; is not usable: give a host name, reached over https (plain http only for a loopback address).</source>
        <translation>O endereço do serviço de documentos &quot;%1&quot; não pode ser usado: informe um nome de host acessado por https (http simples só para um endereço de loopback).</translation>
    </message>
    <message>
        <source>No document service is configured. Set &quot;%1&quot; in the settings or the %2 environment variable.</source>
        <translation>Nenhum serviço de documentos está configurado. Defina &quot;%1&quot; nas configurações ou na variável de ambiente %2.</translation>
    </message>
    <message>
        <source>Request failed: %1</source>
        <translation>Falha na solicitação: %1</translation>
    </message>
    <message>
        <source>the reply is too large</source>
        <translation>a resposta é grande demais</translation>
    </message>
    <message>
        <source>the connection closed before the reply</source>
        <translation>a conexão foi fechada antes da resposta</translation>
    </message>
    <message>
        <source>the service redirected the request (HTTP %1)</source>
        <translation>o serviço redirecionou a solicitação (HTTP %1)</translation>
    </message>
    <message>
        <source>Response is not valid JSON</source>
        <translation>A resposta não é um JSON válido</translation>
    </message>
    <message>
        <source>MCP initialization failed</source>
        <translation>Falha na inicialização do MCP</translation>
    </message>
    <message>
        <source>MCP tool call failed: %1</source>
        <translation>Falha na chamada da ferramenta MCP: %1</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Falha na solicitação</translation>
    </message>
    <message>
        <source>Missing OTL token. Configure &quot;otl/token&quot; in the settings or the KDOC_TOKEN environment variable.</source>
        <translation>Token OTL ausente. Configure &quot;otl/token&quot; nas configurações ou na variável de ambiente KDOC_TOKEN.</translation>
    </message>
    <message>
        <source>Markdown Document</source>
        <translation>Documento Markdown</translation>
    </message>
    <message>
        <source>Markdown content is empty.</source>
        <translation>O conteúdo Markdown está vazio.</translation>
    </message>
    <message>
        <source>Unable to parse drive_id.</source>
        <translation>Não é possível analisar drive_id.</translation>
    </message>
    <message>
        <source>Unable to create OTL document.</source>
        <translation>Não é possível criar o documento OTL.</translation>
    </message>
    <message>
        <source>Unable to write Markdown to OTL.</source>
        <translation>Não é possível gravar o Markdown no OTL.</translation>
    </message>
</context>
<context>
    <name>PdfPreviewWidget</name>
    <message>
        <source>This link was not opened: only web and e-mail links can be opened from a preview.</source>
        <translation>Este link não foi aberto: somente links da web e de email podem ser abertos em uma visualização.</translation>
    </message>
    <message>
        <source>（无标题）</source>
        <translation>(Sem título)</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Marcadores</translation>
    </message>
    <message>
        <source>Close bookmarks</source>
        <translation>Fechar marcadores</translation>
    </message>
    <message>
        <source>Copy Selected Text</source>
        <translation>Copiar texto selecionado</translation>
    </message>
    <message>
        <source>PDF 需要密码</source>
        <translation>Senha do PDF necessária</translation>
    </message>
    <message>
        <source>此 PDF 已加密，请输入打开密码：</source>
        <translation>Este PDF está criptografado. Digite a senha para abri-lo:</translation>
    </message>
    <message>
        <source>Rendering document...</source>
        <translation>Renderizando documento...</translation>
    </message>
    <message>
        <source>PDF has no renderable pages</source>
        <translation>O PDF não tem páginas que possam ser exibidas</translation>
    </message>
</context>
<context>
    <name>PdfRenderer</name>
    <message>
        <source>Unknown PDFium rendering error</source>
        <translation type="vanished">Erro desconhecido de renderização do PDFium</translation>
    </message>
    <message>
        <source>PDF file is empty.</source>
        <translation>O arquivo PDF está vazio.</translation>
    </message>
    <message>
        <source>PDF file is too large to preview.</source>
        <translation>O arquivo PDF é grande demais para ser visualizado.</translation>
    </message>
    <message>
        <source>This PDF requires a password to open.</source>
        <translation>Este PDF exige uma senha para ser aberto.</translation>
    </message>
    <message>
        <source>The PDF password is incorrect.</source>
        <translation>A senha do PDF está incorreta.</translation>
    </message>
    <message>
        <source>PDFium cannot read this PDF. It may be corrupted or encrypted.</source>
        <translation type="vanished">O PDFium não consegue ler este PDF. Ele pode estar danificado ou criptografado.</translation>
    </message>
    <message>
        <source>PDF has no pages</source>
        <translation>O PDF não tem páginas</translation>
    </message>
    <message>
        <source>The document changed during preview. Open it again.</source>
        <translation>O documento foi alterado durante a visualização. Abra-o novamente.</translation>
    </message>
    <message>
        <source>Unable to render PDF page %1</source>
        <translation>Não é possível renderizar a página %1 do PDF</translation>
    </message>
    <message>
        <source>PDF has no renderable pages</source>
        <translation>O PDF não tem páginas que possam ser exibidas</translation>
    </message>
    <message>
        <source>Unknown PDFium rerender error</source>
        <translation type="vanished">Erro desconhecido de nova renderização do PDFium</translation>
    </message>
    <message>
        <source>Unable to open PDF: %1</source>
        <translation>Não é possível abrir o PDF: %1</translation>
    </message>
    <message>
        <source>Invalid PDF rerender parameters</source>
        <translation>Parâmetros inválidos para nova renderização do PDF</translation>
    </message>
    <message>
        <source>Unknown PDF rendering error</source>
        <translation>Erro desconhecido de renderização do PDF</translation>
    </message>
    <message>
        <source>This PDF cannot be read. It may be corrupted or encrypted.</source>
        <translation>Não é possível ler este PDF. Ele pode estar danificado ou criptografado.</translation>
    </message>
    <message>
        <source>Unknown PDF rerender error</source>
        <translation>Erro desconhecido de nova renderização do PDF</translation>
    </message>
</context>
<context>
    <name>PdfiumMarkdownConverter</name>
    <message>
        <source>Unable to export image on page %1.</source>
        <translation>Não é possível exportar a imagem da página %1.</translation>
    </message>
    <message>
        <source>Image on page %1 is empty or too large and was skipped.</source>
        <translation>A imagem da página %1 está vazia ou é grande demais e foi ignorada.</translation>
    </message>
    <message>
        <source>Unable to write PDF image cache: %1</source>
        <translation>Não é possível gravar o cache de imagens do PDF: %1</translation>
    </message>
    <message>
        <source>Page %1 image %2</source>
        <translation>Página %1, imagem %2</translation>
    </message>
    <message>
        <source>The PDF image limit has been reached; remaining images were skipped.</source>
        <translation>O limite de imagens do PDF foi atingido; as imagens restantes foram ignoradas.</translation>
    </message>
    <message>
        <source>PDF file is empty.</source>
        <translation>O arquivo PDF está vazio.</translation>
    </message>
    <message>
        <source>PDFium cannot read this PDF. It may be corrupted or encrypted.</source>
        <translation type="vanished">O PDFium não consegue ler este PDF. Ele pode estar danificado ou criptografado.</translation>
    </message>
    <message>
        <source>## Page %1

%2</source>
        <translation>## Página %1

%2</translation>
    </message>
    <message>
        <source>PDFium did not extract text that can be converted to Markdown.</source>
        <translation type="vanished">O PDFium não extraiu texto que possa ser convertido em Markdown.</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>Documento PDF</translation>
    </message>
    <message>
        <source>This PDF cannot be read. It may be corrupted or encrypted.</source>
        <translation>Não é possível ler este PDF. Ele pode estar danificado ou criptografado.</translation>
    </message>
    <message>
        <source>No text that can be converted to Markdown was extracted from this PDF.</source>
        <translation>Nenhum texto que possa ser convertido em Markdown foi extraído deste PDF.</translation>
    </message>
</context>
<context>
    <name>PreviewAssociationPage</name>
    <message>
        <source>Windows rejected the change.</source>
        <translation>O Windows rejeitou a alteração.</translation>
    </message>
    <message>
        <source>The association changed. Review the current previewer and try again.</source>
        <translation>A associação mudou. Verifique o visualizador atual e tente novamente.</translation>
    </message>
    <message>
        <source>Windows did not select Glimra after applying the change.</source>
        <translation>O Windows não selecionou o Glimra depois de aplicar a alteração.</translation>
    </message>
    <message>
        <source>The previous association could not be restored.</source>
        <translation>Não foi possível restaurar a associação anterior.</translation>
    </message>
    <message>
        <source>Preview files (%1)</source>
        <translation>Arquivos para visualizar (%1)</translation>
    </message>
    <message>
        <source>Choose a File to Preview in Explorer</source>
        <translation>Escolher um arquivo para visualizar no Explorador de Arquivos</translation>
    </message>
    <message>
        <source>Try an Example</source>
        <translation>Experimentar um exemplo</translation>
    </message>
    <message>
        <source>Choose a file that currently uses Glimra.</source>
        <translation>Escolha um arquivo que use o Glimra no momento.</translation>
    </message>
    <message>
        <source>The file is selected in Explorer. Use Alt+P to open the preview pane and reselect the file if needed.</source>
        <translation>O arquivo está selecionado no Explorador de Arquivos. Pressione Alt+P para abrir o Painel de visualização e selecione o arquivo novamente, se necessário.</translation>
    </message>
    <message>
        <source>Could not select the file in Explorer (%1).</source>
        <translation>Não foi possível selecionar o arquivo no Explorador de Arquivos (%1).</translation>
    </message>
    <message>
        <source>Review Selection (%1)</source>
        <translation>Revisar seleção (%1)</translation>
    </message>
    <message>
        <source>Switch Formats to Glimra</source>
        <translation>Mudar formatos para o Glimra</translation>
    </message>
    <message>
        <source>Enable Unassociated Formats</source>
        <translation>Ativar formatos não associados</translation>
    </message>
    <message>
        <source>Select current previewers or individual extensions to switch.</source>
        <translation>Selecione visualizadores atuais ou extensões individuais para mudar.</translation>
    </message>
    <message>
        <source>Select file types or individual extensions to enable.</source>
        <translation>Selecione tipos de arquivo ou extensões individuais para ativar.</translation>
    </message>
    <message>
        <source>File Type or Extension</source>
        <translation>Tipo de arquivo ou extensão</translation>
    </message>
    <message>
        <source>Current Previewer</source>
        <translation>Visualizador atual</translation>
    </message>
    <message>
        <source>Review Selection</source>
        <translation>Revisar seleção</translation>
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
        <translation>Não atualizadas: %1</translation>
    </message>
    <message>
        <source>Unable to finish the change (%1)</source>
        <translation>Não é possível concluir a alteração (%1)</translation>
    </message>
    <message>
        <source>No preview associations changed.</source>
        <translation>Nenhuma associação de visualização foi alterada.</translation>
    </message>
    <message>
        <source>%1 · %2 (%3)</source>
        <translation>%1 · %2 (%3)</translation>
    </message>
    <message>
        <source>Preview Association Details</source>
        <translation>Detalhes da associação de visualização</translation>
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
Listado: %5</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Remove Glimra Associations</source>
        <translation>Remover associações do Glimra</translation>
    </message>
    <message>
        <source>Restore previous previewers for formats currently associated with Glimra?</source>
        <translation>Restaurar os visualizadores anteriores dos formatos associados no momento ao Glimra?</translation>
    </message>
    <message>
        <source>Remove Custom Format</source>
        <translation>Remover formato personalizado</translation>
    </message>
    <message>
        <source>Stop Using Glimra</source>
        <translation>Parar de usar o Glimra</translation>
    </message>
    <message>
        <source>Restore the previous preview association for %1?</source>
        <translation>Restaurar a associação de visualização anterior de %1?</translation>
    </message>
    <message>
        <source>Remove the custom extension %1?</source>
        <translation>Remover a extensão personalizada %1?</translation>
    </message>
    <message>
        <source>The custom format could not be removed.</source>
        <translation>Não foi possível remover o formato personalizado.</translation>
    </message>
    <message>
        <source>There are no matching preview associations to change.</source>
        <translation>Não há associações de visualização correspondentes para alterar.</translation>
    </message>
    <message>
        <source>Set All to Glimra</source>
        <translation>Definir tudo para o Glimra</translation>
    </message>
    <message>
        <source>Confirm Preview Changes</source>
        <translation>Confirmar alterações de visualização</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <translation>Ativar %1</translation>
    </message>
    <message>
        <source>Switch %1</source>
        <translation>Mudar %1</translation>
    </message>
    <message>
        <source>Repair %1</source>
        <translation>Reparar %1</translation>
    </message>
    <message>
        <source>These changes apply to the Explorer preview pane.</source>
        <translation>Estas alterações se aplicam ao Painel de visualização do Explorador de Arquivos.</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extensão</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>Confirm All Changes</source>
        <translation>Confirmar todas as alterações</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Aplicar alterações</translation>
    </message>
    <message>
        <source>Add Custom Format</source>
        <translation>Adicionar formato personalizado</translation>
    </message>
    <message>
        <source>Choose a previewer that understands the file contents. For example, use Text and Code for plain-text .trace files.</source>
        <translation>Escolha um visualizador que entenda o conteúdo dos arquivos. Por exemplo, use Texto e código para arquivos .trace de texto sem formatação.</translation>
    </message>
    <message>
        <source>.trace, .rpt</source>
        <translation>.trace, .rpt</translation>
    </message>
    <message>
        <source>File Extensions</source>
        <translation>Extensões de arquivo</translation>
    </message>
    <message>
        <source>Preview Type</source>
        <translation>Tipo de visualização</translation>
    </message>
    <message>
        <source>Separate multiple extensions with spaces or commas. Save the format before enabling its preview.</source>
        <translation>Separe várias extensões com espaços ou vírgulas. Salve o formato antes de ativar a visualização dele.</translation>
    </message>
    <message>
        <source>Save Format</source>
        <translation>Salvar formato</translation>
    </message>
    <message>
        <source>Custom Formats</source>
        <translation>Formatos personalizados</translation>
    </message>
    <message>
        <source>Custom formats saved. Review their current previewers in the list.</source>
        <translation>Formatos personalizados salvos. Verifique os visualizadores atuais deles na lista.</translation>
    </message>
    <message>
        <source>Enter at least one file extension.</source>
        <translation>Digite pelo menos uma extensão de arquivo.</translation>
    </message>
    <message>
        <source>Invalid file extension: %1</source>
        <translation>Extensão de arquivo inválida: %1</translation>
    </message>
    <message>
        <source>%1 is already in the format list.</source>
        <translation>%1 já está na lista de formatos.</translation>
    </message>
    <message>
        <source>The custom formats could not be saved.</source>
        <translation>Não foi possível salvar os formatos personalizados.</translation>
    </message>
    <message>
        <source>Word Documents</source>
        <translation>Documentos do Word</translation>
    </message>
    <message>
        <source>Excel and Tables</source>
        <translation>Excel e tabelas</translation>
    </message>
    <message>
        <source>PowerPoint Presentations</source>
        <translation>Apresentações do PowerPoint</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>E-books</source>
        <translation>Livros eletrônicos</translation>
    </message>
    <message>
        <source>Code and Scripts</source>
        <translation>Código e scripts</translation>
    </message>
    <message>
        <source>Configuration and Data</source>
        <translation>Configuração e dados</translation>
    </message>
    <message>
        <source>Text and Logs</source>
        <translation>Texto e logs</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Experimentar</translation>
    </message>
    <message>
        <source>Switch to Glimra</source>
        <translation>Mudar para o Glimra</translation>
    </message>
    <message>
        <source>Enable Preview</source>
        <translation>Ativar visualização</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparar</translation>
    </message>
    <message>
        <source>The last preview association change can be undone.</source>
        <translation>A última alteração de associação de visualização pode ser desfeita.</translation>
    </message>
    <message>
        <source>Explorer Preview</source>
        <translation>Visualização no Explorador de Arquivos</translation>
    </message>
    <message>
        <source>Manage the previewers used by the Windows preview pane.</source>
        <translation>Gerencie os visualizadores usados pelo Painel de visualização do Windows.</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>Atualizar status</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Preview files by selecting them in Explorer. Review the current previewers or try an example.</source>
        <translation>Visualize arquivos selecionando-os no Explorador de Arquivos. Verifique os visualizadores atuais ou experimente um exemplo.</translation>
    </message>
    <message>
        <source>View Preview Status</source>
        <translation>Ver status da visualização</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Glimra Ready</source>
        <translation>Glimra pronto</translation>
    </message>
    <message>
        <source>Other Previewers</source>
        <translation>Outros visualizadores</translation>
    </message>
    <message>
        <source>Unassociated</source>
        <translation>Não associado</translation>
    </message>
    <message>
        <source>Needs Repair</source>
        <translation>Precisa de reparo</translation>
    </message>
    <message>
        <source>Open a selected example in Explorer. Press Alt+P to show the preview pane.</source>
        <translation>Abra um exemplo selecionado no Explorador de Arquivos. Pressione Alt+P para mostrar o Painel de visualização.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Retry Failed</source>
        <translation>Repetir falhas</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>Desfazer última alteração</translation>
    </message>
    <message>
        <source>Manage Formats</source>
        <translation>Gerenciar formatos</translation>
    </message>
    <message>
        <source>Preview formats by file type</source>
        <translation>Formatos de visualização por tipo de arquivo</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Tipo de arquivo</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Extensões</translation>
    </message>
    <message>
        <source>Current Previewer / Status</source>
        <translation>Visualizador atual / status</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ações</translation>
    </message>
    <message>
        <source>Other Previewer</source>
        <translation>Outro visualizador</translation>
    </message>
    <message>
        <source>No Previewer</source>
        <translation>Nenhum visualizador</translation>
    </message>
    <message>
        <source>Glimra · Needs Repair</source>
        <translation>Glimra · Precisa de reparo</translation>
    </message>
    <message>
        <source>Status Unavailable</source>
        <translation>Status indisponível</translation>
    </message>
    <message>
        <source>Text and Code</source>
        <translation>Texto e código</translation>
    </message>
    <message>
        <source>CSV / TSV Tables</source>
        <translation>Tabelas CSV / TSV</translation>
    </message>
    <message>
        <source>Office Documents</source>
        <translation>Documentos do Office</translation>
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
        <translation>Outros visualizadores %1</translation>
    </message>
    <message>
        <source>Unassociated %1</source>
        <translation>Não associados %1</translation>
    </message>
    <message>
        <source>Needs Repair %1</source>
        <translation>Precisam de reparo %1</translation>
    </message>
    <message>
        <source>Unavailable %1</source>
        <translation>Indisponíveis %1</translation>
    </message>
    <message>
        <source>%1 and more (%2)</source>
        <translation>%1 e mais (%2)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Cannot read the registry file %1. Repair it, or move it aside to start with an empty one, then try again.</source>
        <translation>Não é possível ler o arquivo de registro %1. Repare-o ou mova-o para outro lugar para começar com um arquivo vazio e tente novamente.</translation>
    </message>
    <message>
        <source>Cannot read the association journal %1. Repair it, or move it aside (the previous previewers it recorded are then forgotten), then try again.</source>
        <translation>Não é possível ler o diário de associações %1. Repare-o ou mova-o para outro lugar (os visualizadores anteriores que ele registrou serão esquecidos) e tente novamente.</translation>
    </message>
</context>
<context>
    <name>PreviewWidget</name>
    <message>
        <source>Create OTL Document</source>
        <translation>Criar documento OTL</translation>
    </message>
    <message>
        <source>Uploading OTL...</source>
        <translation>Enviando para o OTL...</translation>
    </message>
    <message>
        <source>Uploading OTL document...</source>
        <translation>Enviando documento OTL...</translation>
    </message>
    <message>
        <source>OTL document created. The link has been copied to the clipboard.</source>
        <translation>Documento OTL criado. O link foi copiado para a área de transferência.</translation>
    </message>
    <message>
        <source>OTL document created.</source>
        <translation>Documento OTL criado.</translation>
    </message>
    <message>
        <source>OTL upload failed.</source>
        <translation>Falha no envio para o OTL.</translation>
    </message>
    <message>
        <source>OTL upload failed: %1</source>
        <translation>Falha no envio para o OTL: %1</translation>
    </message>
    <message>
        <source>Fit Width (click for Actual Size)</source>
        <translation>Ajustar à largura (clique para o tamanho real)</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Ajustar à largura</translation>
    </message>
    <message>
        <source>Unsupported file: %1</source>
        <translation>Arquivo sem suporte: %1</translation>
    </message>
    <message>
        <source>PDF Markdown rendering is unavailable because PDFium is not enabled in this build.</source>
        <translation type="vanished">A renderização de PDF em Markdown não está disponível porque o PDFium não está ativado nesta versão.</translation>
    </message>
    <message>
        <source>PDF to Markdown conversion failed.</source>
        <translation>Falha na conversão de PDF para Markdown.</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>Falha na visualização</translation>
    </message>
    <message>
        <source>This link was not opened: only web and e-mail links can be opened from a preview.</source>
        <translation>Este link não foi aberto: somente links da web e de email podem ser abertos em uma visualização.</translation>
    </message>
    <message>
        <source>Copy Markdown</source>
        <translation>Copiar Markdown</translation>
    </message>
    <message>
        <source>Settings application was not found.</source>
        <translation>O aplicativo Configurações não foi encontrado.</translation>
    </message>
    <message>
        <source>Settings application could not be opened.</source>
        <translation>Não foi possível abrir o aplicativo Configurações.</translation>
    </message>
    <message>
        <source>Standalone preview window could not be opened.</source>
        <translation>Não foi possível abrir a janela de visualização independente.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar link</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>A lightweight preview pane for Windows Explorer.
Preview files quickly without opening extra applications.

Store builds do not silently take over existing preview associations. Use Settings to set or remove user bindings for formats you want Glimra to handle.</source>
        <translation>Um Painel de visualização leve para o Explorador de Arquivos do Windows.
Visualize arquivos rapidamente sem abrir outros aplicativos.

As versões da Store não assumem silenciosamente as associações de visualização existentes. Use Configurações para definir ou remover as associações do usuário para os formatos que você quer que o Glimra trate.</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Marcadores</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Toggle Rendered/Source</source>
        <translation>Alternar renderizado/código-fonte</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Open in Standalone Window</source>
        <translation>Abrir em janela independente</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir Configurações</translation>
    </message>
    <message>
        <source>About Glimra</source>
        <translation>Sobre o Glimra</translation>
    </message>
    <message>
        <source>Previous Match</source>
        <translation>Ocorrência anterior</translation>
    </message>
    <message>
        <source>Next Match</source>
        <translation>Próxima ocorrência</translation>
    </message>
    <message>
        <source>Close Find</source>
        <translation>Fechar localização</translation>
    </message>
    <message>
        <source>PDF Markdown rendering is unavailable because PDF support is not enabled in this build.</source>
        <translation type="vanished">A renderização de PDF em Markdown não está disponível porque o suporte a PDF não está ativado nesta versão.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Arquivo não encontrado: %1</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>QuickLookEntry</name>
    <message>
        <source>another agent is running; --file %1 was not shown by this start.</source>
        <translation>outro agente está em execução; --file %1 não foi mostrado por esta inicialização.</translation>
    </message>
    <message>
        <source>another agent is running; --screenshot %1 was not written.</source>
        <translation>outro agente está em execução; --screenshot %1 não foi gravado.</translation>
    </message>
    <message>
        <source>the agent&apos;s lock in the runtime folder cannot be taken.</source>
        <translation>não é possível obter o bloqueio do agente na pasta de execução.</translation>
    </message>
    <message>
        <source>Quick Preview does not start.</source>
        <translation>A Visualização rápida não é iniciada.</translation>
    </message>
</context>
<context>
    <name>RtfImporter</name>
    <message>
        <source>Groups nested deeper than %1 levels were read as part of the group at level %1.</source>
        <translation>Os grupos aninhados em mais de %1 níveis foram lidos como parte do grupo no nível %1.</translation>
    </message>
</context>
<context>
    <name>RuntimeFolder</name>
    <message>
        <source>The runtime folder %1 cannot be used.</source>
        <translation>Não é possível usar a pasta de execução %1.</translation>
    </message>
    <message>
        <source>The runtime folder %1 does not exist.</source>
        <translation>A pasta de execução %1 não existe.</translation>
    </message>
    <message>
        <source>The runtime folder %1 cannot be read: %2.</source>
        <translation>Não é possível ler a pasta de execução %1: %2.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not a folder.</source>
        <translation>A pasta de execução %1 não é uma pasta.</translation>
    </message>
    <message>
        <source>The runtime folder %1 does not belong to this user.</source>
        <translation>A pasta de execução %1 não pertence a este usuário.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is open to other users (mode %2).</source>
        <translation>A pasta de execução %1 está aberta a outros usuários (modo %2).</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Preview Associations</source>
        <translation>Associações de visualização</translation>
    </message>
    <message>
        <source>Application Settings</source>
        <translation>Configurações do aplicativo</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Seguir o sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Configurações de exibição</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamanho da fonte</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Atualizações</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>Abrir pasta de logs</translation>
    </message>
    <message>
        <source>Restart Preview Host</source>
        <translation>Reiniciar host de visualização</translation>
    </message>
    <message>
        <source>Open Standalone Preview</source>
        <translation>Abrir visualização independente</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>File previewer opened</source>
        <translation>Visualizador de arquivos aberto</translation>
    </message>
    <message>
        <source>Terminated prevhost=%1, GlimraHost=%2, dllhost=%3</source>
        <translation>Encerrados: prevhost=%1, GlimraHost=%2, dllhost=%3</translation>
    </message>
    <message>
        <source>Language setting saved. Restarting settings...</source>
        <translation>Configuração de idioma salva. Reiniciando as Configurações...</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Verificando...</translation>
    </message>
    <message>
        <source>View Update</source>
        <translation>Ver atualização</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Atualização disponível</translation>
    </message>
    <message>
        <source>Download Glimra %1</source>
        <translation>Baixar o Glimra %1</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Baixando...</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <translation>Baixando %1%</translation>
    </message>
    <message>
        <source>Retry Download</source>
        <translation>Tentar baixar novamente</translation>
    </message>
    <message>
        <source>The update download failed. Click to retry.</source>
        <translation>Falha ao baixar a atualização. Clique para tentar novamente.</translation>
    </message>
    <message>
        <source>Restart to Update</source>
        <translation>Reiniciar para atualizar</translation>
    </message>
    <message>
        <source>The update is ready. Closing Settings will install it without reopening Settings.</source>
        <translation>A atualização está pronta. Ao fechar as Configurações, ela será instalada sem reabrir as Configurações.</translation>
    </message>
    <message>
        <source>Run Installer</source>
        <translation>Executar instalador</translation>
    </message>
    <message>
        <source>You are already on the latest version.
Current version: %1</source>
        <translation>Você já tem a versão mais recente.
Versão atual: %1</translation>
    </message>
    <message>
        <source>New version found: %1 -&gt; %2</source>
        <translation>Nova versão encontrada: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Update Check Failed</source>
        <translation>Falha na verificação de atualizações</translation>
    </message>
    <message>
        <source>Installer downloaded: %1</source>
        <translation>Instalador baixado: %1</translation>
    </message>
    <message>
        <source>Downloading installer: %1</source>
        <translation>Baixando instalador: %1</translation>
    </message>
    <message>
        <source>No release notes provided</source>
        <translation>Nenhuma nota de versão fornecida</translation>
    </message>
    <message>
        <source>New version %1 is available.

Current version: %2

Release notes:
%3

Download the installer?</source>
        <translation>A nova versão %1 está disponível.

Versão atual: %2

Notas de versão:
%3

Baixar o instalador?</translation>
    </message>
    <message>
        <source>New Version Found</source>
        <translation>Nova versão encontrada</translation>
    </message>
    <message>
        <source>Update Download Failed</source>
        <translation>Falha ao baixar a atualização</translation>
    </message>
    <message>
        <source>The installer cannot be verified: the update information did not come over HTTPS with a SHA-256 digest. Download it again from a verified source.</source>
        <translation>Não é possível verificar o instalador: as informações de atualização não chegaram por HTTPS com um resumo SHA-256. Baixe-o novamente de uma fonte verificada.</translation>
    </message>
    <message>
        <source>The downloaded installer has changed. Download it again before installing.</source>
        <translation>O instalador baixado foi alterado. Baixe-o novamente antes de instalar.</translation>
    </message>
    <message>
        <source>Failed to Start Installer</source>
        <translation>Falha ao iniciar o instalador</translation>
    </message>
    <message>
        <source>Unable to start installer:
%1</source>
        <translation>Não é possível iniciar o instalador:
%1</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Baixando atualização</translation>
    </message>
    <message>
        <source>The update is still downloading. Stop the download and close Settings?</source>
        <translation>A atualização ainda está sendo baixada. Interromper o download e fechar as Configurações?</translation>
    </message>
</context>
<context>
    <name>SharedFileReader</name>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>Não é possível abrir %1: %2</translation>
    </message>
    <message>
        <source>File is too large to preview: %1</source>
        <translation>O arquivo é grande demais para ser visualizado: %1</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>Não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>Internal error: missing output buffer</source>
        <translation>Erro interno: buffer de saída ausente</translation>
    </message>
    <message>
        <source>Internal error: missing output text</source>
        <translation>Erro interno: texto de saída ausente</translation>
    </message>
    <message>
        <source>System error %1</source>
        <translation>Erro do sistema %1</translation>
    </message>
</context>
<context>
    <name>SpreadsheetPreviewWidget</name>
    <message>
        <source>Copy Selection</source>
        <translation>Copiar seleção</translation>
    </message>
    <message>
        <source>The XLSX reader is not available in this build</source>
        <translation type="vanished">O leitor de XLSX não está disponível nesta versão</translation>
    </message>
    <message>
        <source>Unable to start reading the workbook: %1</source>
        <translation>Não é possível começar a ler a pasta de trabalho: %1</translation>
    </message>
    <message>
        <source>Unable to read the workbook: %1</source>
        <translation>Não é possível ler a pasta de trabalho: %1</translation>
    </message>
    <message>
        <source>XLSX has no previewable worksheets</source>
        <translation>O arquivo XLSX não tem planilhas que possam ser visualizadas</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Planilha</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>No update URL is configured. Set GLIMRA_UPDATE_URL or place update-url.txt beside the executable.</source>
        <translation>Nenhuma URL de atualização está configurada. Defina GLIMRA_UPDATE_URL ou coloque update-url.txt ao lado do executável.</translation>
    </message>
    <message>
        <source>Invalid update URL: %1</source>
        <translation>URL de atualização inválida: %1</translation>
    </message>
    <message>
        <source>Update check failed: %1</source>
        <translation>Falha na verificação de atualizações: %1</translation>
    </message>
    <message>
        <source>The update information is larger than 1 MiB.</source>
        <translation>As informações de atualização ultrapassam 1 MiB.</translation>
    </message>
    <message>
        <source>No installer download URL is available.</source>
        <translation>Nenhuma URL de download do instalador está disponível.</translation>
    </message>
    <message>
        <source>Unable to create download file: %1</source>
        <translation>Não é possível criar o arquivo de download: %1</translation>
    </message>
    <message>
        <source>The installer size does not match the update manifest.</source>
        <translation>O tamanho do instalador não corresponde ao manifesto de atualização.</translation>
    </message>
    <message>
        <source>The installer download is empty.</source>
        <translation>O instalador baixado está vazio.</translation>
    </message>
    <message>
        <source>The installer SHA-256 digest does not match.</source>
        <translation>O resumo SHA-256 do instalador não corresponde.</translation>
    </message>
    <message>
        <source>Failed to download installer: %1</source>
        <translation>Falha ao baixar o instalador: %1</translation>
    </message>
    <message>
        <source>Update information is not valid JSON: %1</source>
        <translation>As informações de atualização não são um JSON válido: %1</translation>
    </message>
    <message>
        <source>The update manifest has no Linux package for %1.</source>
        <translation>O manifesto de atualização não tem pacote Linux para %1.</translation>
    </message>
    <message>
        <source>Update information is missing the version field</source>
        <translation>Falta o campo de versão nas informações de atualização</translation>
    </message>
    <message>
        <source>The update manifest contains an invalid package version.</source>
        <translation>O manifesto de atualização contém uma versão de pacote inválida.</translation>
    </message>
    <message>
        <source>The update manifest contains an invalid installer size.</source>
        <translation>O manifesto de atualização contém um tamanho de instalador inválido.</translation>
    </message>
    <message>
        <source>Update information contains an invalid SHA-256 digest.</source>
        <translation>As informações de atualização contêm um resumo SHA-256 inválido.</translation>
    </message>
    <message>
        <source>The update manifest contains no usable installer URL.</source>
        <translation>O manifesto de atualização não contém uma URL de instalador utilizável.</translation>
    </message>
    <message>
        <source>New version %1 was found, but update information is missing download_url</source>
        <translation>A nova versão %1 foi encontrada, mas falta download_url nas informações de atualização</translation>
    </message>
</context>
<context>
    <name>WindowControls</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>A exibição direta de planilhas no momento só oferece suporte a conteúdo XLSX</translation>
    </message>
    <message>
        <source>This file has a .%1 extension, but its content is a legacy Excel binary workbook. Native preview currently supports standard OOXML packages only; macros are never executed.</source>
        <translation>Este arquivo tem a extensão .%1, mas o conteúdo é uma pasta de trabalho binária do Excel 97-2003. A visualização nativa só oferece suporte a pacotes OOXML padrão; macros nunca são executadas.</translation>
    </message>
    <message>
        <source>Unable to open XLSX archive</source>
        <translation>Não é possível abrir o arquivo XLSX</translation>
    </message>
    <message>
        <source>XLSX has no worksheets</source>
        <translation>O arquivo XLSX não tem planilhas</translation>
    </message>
    <message>
        <source>XML data is empty</source>
        <translation>Os dados XML estão vazios</translation>
    </message>
    <message>
        <source>XML parse failed: %1</source>
        <translation>Falha na análise do XML: %1</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>compression method %1</source>
        <translation>método de compactação %1</translation>
    </message>
    <message>
        <source>entry declares %1 bytes, more than the %2 bytes allowed</source>
        <translation>a entrada declara %1 bytes, mais que os %2 bytes permitidos</translation>
    </message>
    <message>
        <source>the file changed after it was opened</source>
        <translation>o arquivo foi alterado depois de aberto</translation>
    </message>
    <message>
        <source>not enough memory to inflate the entry</source>
        <translation>memória insuficiente para descompactar a entrada</translation>
    </message>
    <message>
        <source>the entry ends before its declared size</source>
        <translation>a entrada termina antes do tamanho declarado</translation>
    </message>
    <message>
        <source>the entry holds more data than it declares</source>
        <translation>a entrada contém mais dados do que declara</translation>
    </message>
    <message>
        <source>CRC-32 mismatch</source>
        <translation>incompatibilidade de CRC-32</translation>
    </message>
</context>
<context>
    <name>quicklook::QuickLookAgent</name>
    <message>
        <source>Hide Quick Preview</source>
        <translation>Ocultar Visualização rápida</translation>
    </message>
    <message>
        <source>Show Quick Preview</source>
        <translation>Mostrar Visualização rápida</translation>
    </message>
    <message>
        <source>Glimra Quick Preview - %1</source>
        <translation>Visualização rápida do Glimra - %1</translation>
    </message>
    <message>
        <source>Glimra Quick Preview is running</source>
        <translation>A Visualização rápida do Glimra está em execução</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir Configurações</translation>
    </message>
    <message>
        <source>Exit Quick Preview</source>
        <translation>Sair da Visualização rápida</translation>
    </message>
</context>
<context>
    <name>quicklook::QuickLookWindow</name>
    <message>
        <source>Quick Preview</source>
        <translation>Visualização rápida</translation>
    </message>
    <message>
        <source>Close Preview (Esc)</source>
        <translation>Fechar visualização (Esc)</translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation>Fechar visualização</translation>
    </message>
    <message>
        <source>Quick Preview - %1</source>
        <translation>Visualização rápida - %1</translation>
    </message>
    <message>
        <source>Loading %1...</source>
        <translation>Carregando %1...</translation>
    </message>
</context>
</TS>
