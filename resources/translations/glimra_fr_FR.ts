<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CodePreviewWidget</name>
    <message>
        <source>showing the first %1 MiB of %2 MiB</source>
        <translation>affichage des %1 premiers Mio sur %2 Mio</translation>
    </message>
</context>
<context>
    <name>ConvertError</name>
    <message>
        <source>Part of this document was left out because it goes past a limit of the preview.</source>
        <translation>Une partie de ce document a été omise, car elle dépasse une limite de l&apos;aperçu.</translation>
    </message>
    <message>
        <source>unsupported input: %1</source>
        <translation>entrée non prise en charge&#xa0;: %1</translation>
    </message>
    <message>
        <source>malformed document (%1): %2</source>
        <translation>document mal formé (%1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>malformed document: %1</source>
        <translation>document mal formé&#xa0;: %1</translation>
    </message>
    <message>
        <source>document is encrypted</source>
        <translation>le document est chiffré</translation>
    </message>
    <message>
        <source>resource limit exceeded (%1): %2</source>
        <translation>limite de ressources dépassée (%1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>missing required part: %1</source>
        <translation>partie obligatoire manquante&#xa0;: %1</translation>
    </message>
    <message>
        <source>io error: %1</source>
        <translation>erreur d&apos;E/S&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>CsvRenderer</name>
    <message>
        <source>Delimited table preview currently supports only CSV/TSV</source>
        <translation>L&apos;aperçu des tableaux délimités ne prend en charge que CSV/TSV pour le moment</translation>
    </message>
    <message>
        <source>Delimited file has no previewable rows</source>
        <translation>Le fichier délimité ne contient aucune ligne affichable</translation>
    </message>
</context>
<context>
    <name>CustomMessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DebugShell</name>
    <message>
        <source>Glimra Debug Shell - %1</source>
        <translation>Console de débogage Glimra - %1</translation>
    </message>
    <message>
        <source>Open preview file</source>
        <translation>Ouvrir un fichier à prévisualiser</translation>
    </message>
    <message>
        <source>Supported preview files</source>
        <translation>Fichiers pris en charge</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
</context>
<context>
    <name>DocxBuilder</name>
    <message>
        <source>Text boxes nest deeper than %1 levels; deeper content was kept as text.</source>
        <translation>Les zones de texte sont imbriquées sur plus de %1 niveaux&#xa0;; le contenu plus profond a été conservé sous forme de texte.</translation>
    </message>
    <message>
        <source>Cannot read the main document part</source>
        <translation>Impossible de lire la partie principale du document</translation>
    </message>
    <message>
        <source>The document has no body</source>
        <translation>Le document n&apos;a pas de corps</translation>
    </message>
    <message>
        <source>脚注</source>
        <translation>Notes de bas de page</translation>
    </message>
    <message>
        <source>尾注</source>
        <translation>Notes de fin</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>Le fichier n&apos;est pas un package ZIP OpenXML valide</translation>
    </message>
    <message>
        <source>The file changed while it was being read</source>
        <translation>Le fichier a été modifié pendant sa lecture</translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation>Le fichier est vide</translation>
    </message>
    <message>
        <source>Table nesting exceeds %1 levels; deeper content was flattened to text.</source>
        <translation>Les tableaux sont imbriqués sur plus de %1 niveaux&#xa0;; le contenu plus profond a été converti en texte.</translation>
    </message>
</context>
<context>
    <name>EpubImporter</name>
    <message>
        <source>The chapter %1 is not well-formed XHTML; it was read as HTML.</source>
        <translation>Le chapitre %1 n’est pas un XHTML bien formé ; il a été lu comme du HTML.</translation>
    </message>
    <message>
        <source>The chapter %1 is not well-formed XHTML and too large to read as HTML; it was left out.</source>
        <translation>Le chapitre %1 n&apos;est pas du XHTML bien formé et il est trop volumineux pour être lu comme HTML&#xa0;; il a été omis.</translation>
    </message>
</context>
<context>
    <name>FileBrowserWindow</name>
    <message>
        <source>Folder path</source>
        <translation>Chemin du dossier</translation>
    </message>
    <message>
        <source>Edit the folder path and press Enter to open it.</source>
        <translation>Modifiez le chemin du dossier et appuyez sur Entrée pour l&apos;ouvrir.</translation>
    </message>
    <message>
        <source>Edit path</source>
        <translation>Modifier le chemin</translation>
    </message>
    <message>
        <source>Enter a folder path.</source>
        <translation>Entrez le chemin d&apos;un dossier.</translation>
    </message>
    <message>
        <source>Folder does not exist. Check the path, then press Enter.</source>
        <translation>Le dossier n&apos;existe pas. Vérifiez le chemin, puis appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>Switch to Dark Mode</source>
        <translation>Passer en mode sombre</translation>
    </message>
    <message>
        <source>Switch to Light Mode</source>
        <translation>Passer en mode clair</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir un dossier</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Loading folder...</source>
        <translation>Chargement du dossier...</translation>
    </message>
    <message>
        <source>Open in System File Manager</source>
        <translation>Ouvrir dans le gestionnaire de fichiers du système</translation>
    </message>
    <message>
        <source>Open with System App</source>
        <translation>Ouvrir avec l&apos;application du système</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Ouvrir l&apos;emplacement du fichier</translation>
    </message>
</context>
<context>
    <name>ImagePreviewWidget</name>
    <message>
        <source>Unable to open image: %1</source>
        <translation>Impossible d&apos;ouvrir l&apos;image&#xa0;: %1</translation>
    </message>
    <message>
        <source>Image is too large to preview: %1 x %2 pixels</source>
        <translation>L&apos;image est trop grande pour l&apos;aperçu&#xa0;: %1 x %2 pixels</translation>
    </message>
    <message>
        <source>Unable to decode image %1: %2</source>
        <translation>Impossible de décoder l&apos;image %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copier l&apos;image</translation>
    </message>
    <message>
        <source>Save Image As...</source>
        <translation>Enregistrer l&apos;image sous...</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation>Enregistrer l&apos;image sous</translation>
    </message>
    <message>
        <source>PNG images (*.png);;JPEG images (*.jpg *.jpeg);;BMP images (*.bmp);;WebP images (*.webp);;All files (*)</source>
        <translation>Images PNG (*.png);;Images JPEG (*.jpg *.jpeg);;Images BMP (*.bmp);;Images WebP (*.webp);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Unable to save image to: %1</source>
        <translation>Impossible d&apos;enregistrer l&apos;image dans&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>LegacyOfficeParser</name>
    <message>
        <source>The file is not an OLE Compound File document.</source>
        <translation>Le fichier n&apos;est pas un document OLE Compound File.</translation>
    </message>
    <message>
        <source>The OLE Compound File header is truncated.</source>
        <translation>L&apos;en-tête OLE Compound File est tronqué.</translation>
    </message>
    <message>
        <source>Unsupported OLE Compound File geometry.</source>
        <translation>Géométrie OLE Compound File non prise en charge.</translation>
    </message>
    <message>
        <source>The OLE FAT table is missing.</source>
        <translation>La table FAT OLE est manquante.</translation>
    </message>
    <message>
        <source>The OLE directory stream could not be read.</source>
        <translation>Le flux de répertoire OLE n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>Sheet%1</source>
        <translation>Feuil%1</translation>
    </message>
    <message>
        <source>No BIFF records were found in the legacy Excel workbook.</source>
        <translation>Aucun enregistrement BIFF n&apos;a été trouvé dans le classeur Excel 97-2003.</translation>
    </message>
    <message>
        <source>The workbook sheet directory was missing; records were exposed as a single worksheet.</source>
        <translation>Le répertoire des feuilles du classeur était manquant&#xa0;; les enregistrements sont présentés dans une seule feuille de calcul.</translation>
    </message>
    <message>
        <source>No readable cells were found in the legacy Excel workbook.</source>
        <translation>Aucune cellule lisible n&apos;a été trouvée dans le classeur Excel 97-2003.</translation>
    </message>
    <message>
        <source>Version 1 reads BIFF worksheet values and merged ranges; charts, macros and exact Excel formatting are not rendered yet.</source>
        <translation>La version 1 lit les valeurs des feuilles de calcul BIFF et les plages fusionnées&#xa0;; les graphiques, les macros et la mise en forme exacte d&apos;Excel ne sont pas encore rendus.</translation>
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
        <translation>L&apos;analyseur Office 97-2003 n&apos;a renvoyé aucun résultat.</translation>
    </message>
    <message>
        <source>The legacy Office file is empty.</source>
        <translation>Le fichier Office 97-2003 est vide.</translation>
    </message>
    <message>
        <source>The OLE file does not contain a supported WordDocument, Workbook or PowerPoint Document stream.</source>
        <translation>Le fichier OLE ne contient aucun flux WordDocument, Workbook ou PowerPoint Document pris en charge.</translation>
    </message>
    <message>
        <source>The PowerPoint Document stream is missing or truncated.</source>
        <translation>Le flux PowerPoint Document est manquant ou tronqué.</translation>
    </message>
    <message>
        <source>Some slide pictures were left out: a slide shows at most %1 pictures and a presentation at most %2.</source>
        <translation>Certaines images des diapositives ont été omises&#xa0;: une diapositive affiche au plus %1 images et une présentation au plus %2.</translation>
    </message>
    <message>
        <source>PowerPoint text records were incomplete; readable text recovery was used.</source>
        <translation>Les enregistrements de texte PowerPoint étaient incomplets&#xa0;; le texte lisible a été récupéré.</translation>
    </message>
    <message>
        <source>No readable PowerPoint slide text was found.</source>
        <translation>Aucun texte de diapositive PowerPoint lisible n&apos;a été trouvé.</translation>
    </message>
    <message>
        <source>No supported embedded PowerPoint image fills were found; the preview uses selectable slide text.</source>
        <translation>Aucun remplissage d&apos;image PowerPoint incorporé pris en charge n&apos;a été trouvé&#xa0;; l&apos;aperçu utilise le texte sélectionnable des diapositives.</translation>
    </message>
    <message>
        <source>Embedded WMF/EMF pictures are skipped in this Word preview.</source>
        <translation>Les images WMF/EMF incorporées sont ignorées dans cet aperçu Word.</translation>
    </message>
    <message>
        <source>Some pictures of this Word document were left out because it holds too many of them.</source>
        <translation>Certaines images de ce document Word ont été omises, car il en contient trop.</translation>
    </message>
    <message>
        <source>The Word piece table could not be decoded completely; readable text recovery was used.</source>
        <translation>La table des pièces Word n&apos;a pas pu être entièrement décodée&#xa0;; le texte lisible a été récupéré.</translation>
    </message>
    <message>
        <source>Unexpected Word FIB signature; attempting recovery.</source>
        <translation>Signature FIB Word inattendue&#xa0;; tentative de récupération.</translation>
    </message>
    <message>
        <source>No readable Word document content was found.</source>
        <translation>Aucun contenu de document Word lisible n&apos;a été trouvé.</translation>
    </message>
    <message>
        <source>Text box content was recovered without original shape position or text direction.</source>
        <translation>Le contenu de la zone de texte a été récupéré sans la position de la forme ni l&apos;orientation du texte d&apos;origine.</translation>
    </message>
    <message>
        <source>The Word stylesheet was truncated; remaining styles were skipped.</source>
        <translation>La feuille de styles Word était tronquée&#xa0;; les styles restants ont été ignorés.</translation>
    </message>
    <message>
        <source>A cyclic Word style inheritance chain was cut; remaining styles were applied from the acyclic prefix.</source>
        <translation>Une chaîne d&apos;héritage cyclique de styles Word a été coupée&#xa0;; les styles restants ont été appliqués à partir de la partie non cyclique.</translation>
    </message>
    <message>
        <source>%1 files are not supported; only %2 and newer files can be previewed.</source>
        <translation>Les fichiers %1 ne sont pas pris en charge&#xa0;; seuls les fichiers %2 et plus récents peuvent être prévisualisés.</translation>
    </message>
    <message>
        <source>This Word 6.0/95 document is shown as plain text, without its formatting.</source>
        <translation>Ce document Word 6.0/95 est affiché en texte brut, sans sa mise en forme.</translation>
    </message>
</context>
<context>
    <name>LegacyPowerPointRenderer</name>
    <message>
        <source>No renderable slides were found in the legacy PowerPoint presentation.</source>
        <translation>Aucune diapositive affichable n&apos;a été trouvée dans la présentation PowerPoint 97-2003.</translation>
    </message>
    <message>
        <source>The selected file is not a supported legacy PowerPoint presentation.</source>
        <translation>Le fichier sélectionné n&apos;est pas une présentation PowerPoint 97-2003 prise en charge.</translation>
    </message>
    <message>
        <source>Unable to open legacy PowerPoint document: %1</source>
        <translation>Impossible d&apos;ouvrir le document PowerPoint 97-2003&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unknown legacy PowerPoint rendering error</source>
        <translation>Erreur inconnue lors du rendu PowerPoint 97-2003</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>Diapositive %1</translation>
    </message>
    <message>
        <source>Legacy PPT · Slide %1</source>
        <translation>PPT 97-2003 · Diapositive %1</translation>
    </message>
</context>
<context>
    <name>LegacySpreadsheetRenderer</name>
    <message>
        <source>The selected file is not a supported legacy Excel workbook.</source>
        <translation>Le fichier sélectionné n&apos;est pas un classeur Excel 97-2003 pris en charge.</translation>
    </message>
    <message>
        <source>No readable worksheets were found in the legacy Excel workbook.</source>
        <translation>Aucune feuille de calcul lisible n&apos;a été trouvée dans le classeur Excel 97-2003.</translation>
    </message>
</context>
<context>
    <name>LegacyWordRenderer</name>
    <message>
        <source>The selected file is not a supported legacy Word document.</source>
        <translation>Le fichier sélectionné n&apos;est pas un document Word 97-2003 pris en charge.</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Turkish (Turkey)</source>
        <translation>Turc (Turquie)</translation>
    </message>
    <message>
        <source>Greek (Greece)</source>
        <translation>Grec (Grèce)</translation>
    </message>
    <message>
        <source>German (Germany)</source>
        <translation>Allemand (Allemagne)</translation>
    </message>
    <message>
        <source>Italian (Italy)</source>
        <translation>Italien (Italie)</translation>
    </message>
    <message>
        <source>Czech (Czech Republic)</source>
        <translation>Tchèque (République tchèque)</translation>
    </message>
    <message>
        <source>Japanese (Japan)</source>
        <translation>Japonais (Japon)</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coréen</translation>
    </message>
    <message>
        <source>French (France)</source>
        <translation>Français (France)</translation>
    </message>
    <message>
        <source>Polish (Poland)</source>
        <translation>Polonais (Pologne)</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Suédois</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Lituanien</translation>
    </message>
    <message>
        <source>Simplified Chinese (Mainland China)</source>
        <translation>Chinois simplifié (Chine continentale)</translation>
    </message>
    <message>
        <source>Traditional Chinese (Taiwan)</source>
        <translation>Chinois traditionnel (Taïwan)</translation>
    </message>
    <message>
        <source>English (United States)</source>
        <translation>Anglais (États-Unis)</translation>
    </message>
    <message>
        <source>Dutch (Netherlands)</source>
        <translation>Néerlandais (Pays-Bas)</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>Portugais (Brésil)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>Portugais (Portugal)</translation>
    </message>
    <message>
        <source>Spanish (Mexico)</source>
        <translation>Espagnol (Mexique)</translation>
    </message>
    <message>
        <source>Vietnamese (Vietnam)</source>
        <translation>Vietnamien (Viêt Nam)</translation>
    </message>
    <message>
        <source>Arabic (Jordan)</source>
        <translation>Arabe (Jordanie)</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Suivre le système</translation>
    </message>
</context>
<context>
    <name>MarkdownRenderer</name>
    <message>
        <source>showing the first %1 MiB of %2 MiB</source>
        <translation>affichage des %1 premiers Mio sur %2 Mio</translation>
    </message>
    <message>
        <source>md4c failed to render Markdown</source>
        <translation>md4c n&apos;a pas pu effectuer le rendu du Markdown</translation>
    </message>
    <message>
        <source>showing the first %1 of %2 table cells</source>
        <translation>affichage des %1 premières cellules de tableau sur %2</translation>
    </message>
</context>
<context>
    <name>OfficeMarkdownConverter</name>
    <message>
        <source>Unsupported OpenXML content: %1</source>
        <translation>Contenu OpenXML non pris en charge&#xa0;: %1</translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation>Le fichier est vide</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>Le fichier n&apos;est pas un package ZIP OpenXML valide</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>[Image]</source>
        <translation>[Image]</translation>
    </message>
    <message>
        <source>DOCX is missing word/document.xml</source>
        <translation>Le fichier DOCX ne contient pas word/document.xml</translation>
    </message>
    <message>
        <source>Table image</source>
        <translation>Image de tableau</translation>
    </message>
    <message>
        <source>[External image](%1)

</source>
        <translation>[Image externe](%1)

</translation>
    </message>
    <message>
        <source>Unsupported image format: %1</source>
        <translation>Format d&apos;image non pris en charge&#xa0;: %1</translation>
    </message>
    <message>
        <source>_[Unsupported image: %1]_

</source>
        <translation>_[Image non prise en charge&#xa0;: %1]_

</translation>
    </message>
    <message>
        <source>The image preview limit has been reached.</source>
        <translation>La limite d&apos;images de l&apos;aperçu a été atteinte.</translation>
    </message>
    <message>
        <source>Unable to read image: %1</source>
        <translation>Impossible de lire l&apos;image&#xa0;: %1</translation>
    </message>
    <message>
        <source>Image is too large and was skipped: %1</source>
        <translation>L&apos;image est trop grande et a été ignorée&#xa0;: %1</translation>
    </message>
    <message>
        <source>_[Skipped image: %1]_

</source>
        <translation>_[Image ignorée&#xa0;: %1]_

</translation>
    </message>
    <message>
        <source>Image path is unsafe and was skipped: %1</source>
        <translation>Le chemin de l&apos;image n&apos;est pas sûr, elle a été ignorée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unable to write image cache: %1</source>
        <translation>Impossible d&apos;écrire le cache des images&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unable to finish writing image cache: %1</source>
        <translation>Impossible de terminer l&apos;écriture du cache des images&#xa0;: %1</translation>
    </message>
    <message>
        <source>PPTX has no slide XML files</source>
        <translation>Le fichier PPTX ne contient aucun fichier XML de diapositive</translation>
    </message>
    <message>
        <source>## Slide %1

</source>
        <translation>## Diapositive %1

</translation>
    </message>
    <message>
        <source>_This slide has no text._

</source>
        <translation>_Cette diapositive ne contient pas de texte._

</translation>
    </message>
    <message>
        <source>Slide %1 image</source>
        <translation>Image de la diapositive %1</translation>
    </message>
    <message>
        <source>[Image]

</source>
        <translation>[Image]

</translation>
    </message>
    <message>
        <source>

&gt; Preview content was truncated.
</source>
        <translation>

&gt; Le contenu de l&apos;aperçu a été tronqué.
</translation>
    </message>
    <message>
        <source>XML parse failed: %1</source>
        <translation>Échec de l&apos;analyse XML&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 declares %2 bytes, more than the %3 bytes allowed</source>
        <translation>%1 déclare %2 octets, soit plus que les %3 octets autorisés</translation>
    </message>
    <message>
        <source>Worksheet image</source>
        <translation>Image de feuille de calcul</translation>
    </message>
    <message>
        <source>### Images

</source>
        <translation>### Images

</translation>
    </message>
    <message>
        <source>_Unable to read worksheet XML._

</source>
        <translation>_Impossible de lire le XML de la feuille de calcul._

</translation>
    </message>
    <message>
        <source>_Unable to parse worksheet XML._

</source>
        <translation>_Impossible d&apos;analyser le XML de la feuille de calcul._

</translation>
    </message>
    <message>
        <source>_No visible cells._

</source>
        <translation>_Aucune cellule visible._

</translation>
    </message>
    <message>
        <source>
&gt; Worksheet preview was truncated to %1 rows.
</source>
        <translation>
&gt; L&apos;aperçu de la feuille de calcul a été tronqué à %1 lignes.
</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Feuille %1</translation>
    </message>
    <message>
        <source>XLSX has no worksheets</source>
        <translation>Le fichier XLSX ne contient aucune feuille de calcul</translation>
    </message>
    <message>
        <source>## Worksheet: %1

</source>
        <translation>## Feuille de calcul&#xa0;: %1

</translation>
    </message>
</context>
<context>
    <name>OfficeOpenError</name>
    <message>
        <source>This file format is not supported (%1).</source>
        <translation>Ce format de fichier n&apos;est pas pris en charge (%1).</translation>
    </message>
    <message>
        <source>The document is damaged or unreadable (%1): %2.</source>
        <translation>Le document est endommagé ou illisible (%1)&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The document is damaged or unreadable (%1).</source>
        <translation>Le document est endommagé ou illisible (%1).</translation>
    </message>
    <message>
        <source>This document is encrypted or password-protected and cannot be previewed.</source>
        <translation>Ce document est chiffré ou protégé par mot de passe&#xa0;; son aperçu est impossible.</translation>
    </message>
    <message>
        <source>This document exceeds an internal safety limit (%1) and cannot be previewed.</source>
        <translation>Ce document dépasse une limite de sécurité interne (%1)&#xa0;; son aperçu est impossible.</translation>
    </message>
    <message>
        <source>The document is missing a required part (%1) and cannot be previewed.</source>
        <translation>Il manque une partie obligatoire au document (%1)&#xa0;; son aperçu est impossible.</translation>
    </message>
</context>
<context>
    <name>OfficePageDump</name>
    <message>
        <source>No page could be written into %1.</source>
        <translation>Aucune page n’a pu être écrite dans %1.</translation>
    </message>
</context>
<context>
    <name>OfficeRenderer</name>
    <message>
        <source>XML parse failed: %1</source>
        <translation>Échec de l&apos;analyse XML&#xa0;: %1</translation>
    </message>
    <message>
        <source>The document or font settings changed during layout. Open the document again.</source>
        <translation>Les paramètres du document ou des polices ont changé pendant la mise en page. Rouvrez le document.</translation>
    </message>
    <message>
        <source>Unable to open Office document: %1</source>
        <translation>Impossible d&apos;ouvrir le document Office&#xa0;: %1</translation>
    </message>
    <message>
        <source>Pages of .%1 files are not available in this build.</source>
        <translation type="vanished">Les pages des fichiers .%1 ne sont pas disponibles dans cette version.</translation>
    </message>
    <message>
        <source>Native Office preview currently supports only PPTX/PPTM/DOCX/DOCM/XLSX/XLSM/RTF/ODT/EPUB and legacy .doc. Legacy .xls/.ppt no longer use COM automation.</source>
        <translation>L&apos;aperçu Office natif ne prend en charge que PPTX/PPTM/DOCX/DOCM/XLSX/XLSM/RTF/ODT/EPUB et les fichiers .doc 97-2003. Les fichiers .xls/.ppt 97-2003 n&apos;utilisent plus l&apos;automatisation COM.</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>Le fichier n&apos;est pas un package ZIP OpenXML valide</translation>
    </message>
    <message>
        <source>DOCX is missing word/document.xml</source>
        <translation>Le fichier DOCX ne contient pas word/document.xml</translation>
    </message>
    <message>
        <source>The selected file is not a supported legacy Word document.</source>
        <translation type="vanished">Le fichier sélectionné n&apos;est pas un document Word 97-2003 pris en charge.</translation>
    </message>
    <message>
        <source>QTextDocument direct preview currently supports only DOCX/DOCM/PPTX/PPTM</source>
        <translation>L&apos;aperçu direct par QTextDocument ne prend en charge que DOCX/DOCM/PPTX/PPTM pour le moment</translation>
    </message>
    <message>
        <source>PPTX is missing ppt/presentation.xml</source>
        <translation>Le fichier PPTX ne contient pas ppt/presentation.xml</translation>
    </message>
</context>
<context>
    <name>OfficeTexts</name>
    <message>
        <source>DOCX pages without the document model are not available in this build.</source>
        <translation type="vanished">Les pages DOCX sans le modèle de document ne sont pas disponibles dans cette version.</translation>
    </message>
    <message>
        <source>The document produced no pages.</source>
        <translation>Le document n&apos;a produit aucune page.</translation>
    </message>
    <message>
        <source>This file has a .%1 extension, but its content is a legacy Office binary document. Native preview currently supports standard OOXML packages only; macros are never executed.</source>
        <translation>Ce fichier porte l&apos;extension .%1, mais son contenu est un document binaire Office 97-2003. L&apos;aperçu natif ne prend en charge que les packages OOXML standard&#xa0;; les macros ne sont jamais exécutées.</translation>
    </message>
    <message>
        <source>Unknown Office rendering error</source>
        <translation>Erreur inconnue lors du rendu Office</translation>
    </message>
    <message>
        <source>Unable to open Office document: %1</source>
        <translation>Impossible d&apos;ouvrir le document Office&#xa0;: %1</translation>
    </message>
    <message>
        <source>No visible cells</source>
        <translation>Aucune cellule visible</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>Le fichier n&apos;est pas un package ZIP OpenXML valide</translation>
    </message>
    <message>
        <source>XLSX package is missing workbook worksheets</source>
        <translation>Le package XLSX ne contient pas les feuilles de calcul du classeur</translation>
    </message>
    <message>
        <source>XLSX has no renderable pages</source>
        <translation>Le fichier XLSX ne contient aucune page affichable</translation>
    </message>
    <message>
        <source>Failed to initialize DOCX text preview</source>
        <translation>Impossible d&apos;initialiser l&apos;aperçu texte DOCX</translation>
    </message>
    <message>
        <source>The DOCX text document is not available in this build.</source>
        <translation type="vanished">Le document texte DOCX n&apos;est pas disponible dans cette version.</translation>
    </message>
    <message>
        <source>This document type is not available in this build.</source>
        <translation type="vanished">Ce type de document n&apos;est pas disponible dans cette version.</translation>
    </message>
    <message>
        <source>The document produced no content.</source>
        <translation>Le document n&apos;a produit aucun contenu.</translation>
    </message>
    <message>
        <source>Unknown document partial refresh error</source>
        <translation>Erreur inconnue lors de l&apos;actualisation partielle du document</translation>
    </message>
    <message>
        <source>Unknown PPTX partial refresh error</source>
        <translation>Erreur inconnue lors de l&apos;actualisation partielle PPTX</translation>
    </message>
    <message>
        <source>Invalid page range for document partial refresh</source>
        <translation>Plage de pages non valide pour l&apos;actualisation partielle du document</translation>
    </message>
    <message>
        <source>PPTX partial refresh supports only PPTX content</source>
        <translation>L&apos;actualisation partielle PPTX ne prend en charge que le contenu PPTX</translation>
    </message>
    <message>
        <source>Invalid page range for PPTX partial refresh</source>
        <translation>Plage de pages non valide pour l&apos;actualisation partielle PPTX</translation>
    </message>
    <message>
        <source>PPTX has no renderable slides</source>
        <translation>Le fichier PPTX ne contient aucune diapositive affichable</translation>
    </message>
    <message>
        <source>PPTX has no directly displayable slides</source>
        <translation>Le fichier PPTX ne contient aucune diapositive affichable directement</translation>
    </message>
    <message>
        <source>Blank slide</source>
        <translation>Diapositive vide</translation>
    </message>
    <message>
        <source>PPTX has no directly displayable content</source>
        <translation>Le fichier PPTX ne contient aucun contenu affichable directement</translation>
    </message>
    <message>
        <source>Failed to initialize PPTX text preview</source>
        <translation>Impossible d&apos;initialiser l&apos;aperçu texte PPTX</translation>
    </message>
    <message>
        <source>The rest of the presentation is too long to show as a text document.</source>
        <translation>Le reste de la présentation est trop long pour être affiché comme document texte.</translation>
    </message>
</context>
<context>
    <name>OtlMarkdownUploader</name>
    <message>
        <source>The document service address &quot;%1&quot; is not usable: give a host name, reached over https (plain http only for a loopback address).</source>
        <translation>L&apos;adresse du service de documents «&#xa0;%1&#xa0;» n&apos;est pas utilisable&#xa0;: indiquez un nom d&apos;hôte, accessible en https (http simple uniquement pour une adresse de bouclage).</translation>
    </message>
    <message>
        <source>No document service is configured. Set &quot;%1&quot; in the settings or the %2 environment variable.</source>
        <translation>Aucun service de documents n&apos;est configuré. Définissez «&#xa0;%1&#xa0;» dans les paramètres ou la variable d&apos;environnement %2.</translation>
    </message>
    <message>
        <source>Request failed: %1</source>
        <translation>Échec de la requête&#xa0;: %1</translation>
    </message>
    <message>
        <source>the reply is too large</source>
        <translation>la réponse est trop volumineuse</translation>
    </message>
    <message>
        <source>the connection closed before the reply</source>
        <translation>la connexion a été fermée avant la réponse</translation>
    </message>
    <message>
        <source>the service redirected the request (HTTP %1)</source>
        <translation>le service a redirigé la requête (HTTP %1)</translation>
    </message>
    <message>
        <source>Response is not valid JSON</source>
        <translation>La réponse n&apos;est pas au format JSON valide</translation>
    </message>
    <message>
        <source>MCP initialization failed</source>
        <translation>Échec de l&apos;initialisation MCP</translation>
    </message>
    <message>
        <source>MCP tool call failed: %1</source>
        <translation>Échec de l&apos;appel de l&apos;outil MCP&#xa0;: %1</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Échec de la requête</translation>
    </message>
    <message>
        <source>Missing OTL token. Configure &quot;otl/token&quot; in the settings or the KDOC_TOKEN environment variable.</source>
        <translation>Jeton OTL manquant. Configurez «&#xa0;otl/token&#xa0;» dans les paramètres ou la variable d&apos;environnement KDOC_TOKEN.</translation>
    </message>
    <message>
        <source>Markdown Document</source>
        <translation>Document Markdown</translation>
    </message>
    <message>
        <source>Markdown content is empty.</source>
        <translation>Le contenu Markdown est vide.</translation>
    </message>
    <message>
        <source>Unable to parse drive_id.</source>
        <translation>Impossible d&apos;analyser drive_id.</translation>
    </message>
    <message>
        <source>Unable to create OTL document.</source>
        <translation>Impossible de créer le document OTL.</translation>
    </message>
    <message>
        <source>Unable to write Markdown to OTL.</source>
        <translation>Impossible d&apos;écrire le Markdown dans OTL.</translation>
    </message>
</context>
<context>
    <name>PdfPreviewWidget</name>
    <message>
        <source>This link was not opened: only web and e-mail links can be opened from a preview.</source>
        <translation>Ce lien n&apos;a pas été ouvert&#xa0;: seuls les liens web et de messagerie peuvent être ouverts depuis un aperçu.</translation>
    </message>
    <message>
        <source>（无标题）</source>
        <translation>(Sans titre)</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Signets</translation>
    </message>
    <message>
        <source>Close bookmarks</source>
        <translation>Fermer les signets</translation>
    </message>
    <message>
        <source>Copy Selected Text</source>
        <translation>Copier le texte sélectionné</translation>
    </message>
    <message>
        <source>PDF 需要密码</source>
        <translation>Mot de passe PDF requis</translation>
    </message>
    <message>
        <source>此 PDF 已加密，请输入打开密码：</source>
        <translation>Ce PDF est chiffré. Entrez le mot de passe pour l&apos;ouvrir&#xa0;:</translation>
    </message>
    <message>
        <source>Rendering document...</source>
        <translation>Rendu du document...</translation>
    </message>
    <message>
        <source>PDF has no renderable pages</source>
        <translation>Le PDF ne contient aucune page affichable</translation>
    </message>
</context>
<context>
    <name>PdfRenderer</name>
    <message>
        <source>Unknown PDFium rendering error</source>
        <translation type="vanished">Erreur inconnue lors du rendu PDFium</translation>
    </message>
    <message>
        <source>PDF file is empty.</source>
        <translation>Le fichier PDF est vide.</translation>
    </message>
    <message>
        <source>PDF file is too large to preview.</source>
        <translation>Le fichier PDF est trop volumineux pour l&apos;aperçu.</translation>
    </message>
    <message>
        <source>This PDF requires a password to open.</source>
        <translation>Ce PDF nécessite un mot de passe pour être ouvert.</translation>
    </message>
    <message>
        <source>The PDF password is incorrect.</source>
        <translation>Le mot de passe du PDF est incorrect.</translation>
    </message>
    <message>
        <source>PDFium cannot read this PDF. It may be corrupted or encrypted.</source>
        <translation type="vanished">PDFium ne peut pas lire ce PDF. Il est peut-être endommagé ou chiffré.</translation>
    </message>
    <message>
        <source>PDF has no pages</source>
        <translation>Le PDF ne contient aucune page</translation>
    </message>
    <message>
        <source>The document changed during preview. Open it again.</source>
        <translation>Le document a été modifié pendant l&apos;aperçu. Rouvrez-le.</translation>
    </message>
    <message>
        <source>Unable to render PDF page %1</source>
        <translation>Impossible d&apos;effectuer le rendu de la page %1 du PDF</translation>
    </message>
    <message>
        <source>PDF has no renderable pages</source>
        <translation>Le PDF ne contient aucune page affichable</translation>
    </message>
    <message>
        <source>Unknown PDFium rerender error</source>
        <translation type="vanished">Erreur inconnue lors du nouveau rendu PDFium</translation>
    </message>
    <message>
        <source>Unable to open PDF: %1</source>
        <translation>Impossible d&apos;ouvrir le PDF&#xa0;: %1</translation>
    </message>
    <message>
        <source>Invalid PDF rerender parameters</source>
        <translation>Paramètres de nouveau rendu PDF non valides</translation>
    </message>
    <message>
        <source>Unknown PDF rendering error</source>
        <translation>Erreur inconnue lors du rendu PDF</translation>
    </message>
    <message>
        <source>This PDF cannot be read. It may be corrupted or encrypted.</source>
        <translation>Impossible de lire ce PDF. Il est peut-être endommagé ou chiffré.</translation>
    </message>
    <message>
        <source>Unknown PDF rerender error</source>
        <translation>Erreur inconnue lors du nouveau rendu PDF</translation>
    </message>
</context>
<context>
    <name>PdfiumMarkdownConverter</name>
    <message>
        <source>Unable to export image on page %1.</source>
        <translation>Impossible d&apos;exporter l&apos;image de la page %1.</translation>
    </message>
    <message>
        <source>Image on page %1 is empty or too large and was skipped.</source>
        <translation>L&apos;image de la page %1 est vide ou trop grande et a été ignorée.</translation>
    </message>
    <message>
        <source>Unable to write PDF image cache: %1</source>
        <translation>Impossible d&apos;écrire le cache des images PDF&#xa0;: %1</translation>
    </message>
    <message>
        <source>Page %1 image %2</source>
        <translation>Page %1, image %2</translation>
    </message>
    <message>
        <source>The PDF image limit has been reached; remaining images were skipped.</source>
        <translation>La limite d&apos;images PDF a été atteinte&#xa0;; les images restantes ont été ignorées.</translation>
    </message>
    <message>
        <source>PDF file is empty.</source>
        <translation>Le fichier PDF est vide.</translation>
    </message>
    <message>
        <source>PDFium cannot read this PDF. It may be corrupted or encrypted.</source>
        <translation type="vanished">PDFium ne peut pas lire ce PDF. Il est peut-être endommagé ou chiffré.</translation>
    </message>
    <message>
        <source>## Page %1

%2</source>
        <translation>## Page %1

%2</translation>
    </message>
    <message>
        <source>PDFium did not extract text that can be converted to Markdown.</source>
        <translation type="vanished">PDFium n&apos;a extrait aucun texte convertible en Markdown.</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>Document PDF</translation>
    </message>
    <message>
        <source>This PDF cannot be read. It may be corrupted or encrypted.</source>
        <translation>Impossible de lire ce PDF. Il est peut-être endommagé ou chiffré.</translation>
    </message>
    <message>
        <source>No text that can be converted to Markdown was extracted from this PDF.</source>
        <translation>Aucun texte convertible en Markdown n&apos;a été extrait de ce PDF.</translation>
    </message>
</context>
<context>
    <name>PreviewAssociationPage</name>
    <message>
        <source>Windows rejected the change.</source>
        <translation>Windows a refusé la modification.</translation>
    </message>
    <message>
        <source>The association changed. Review the current previewer and try again.</source>
        <translation>L&apos;association a changé. Vérifiez la visionneuse actuelle et réessayez.</translation>
    </message>
    <message>
        <source>Windows did not select Glimra after applying the change.</source>
        <translation>Windows n&apos;a pas sélectionné Glimra après l&apos;application de la modification.</translation>
    </message>
    <message>
        <source>The previous association could not be restored.</source>
        <translation>L&apos;association précédente n&apos;a pas pu être restaurée.</translation>
    </message>
    <message>
        <source>Preview files (%1)</source>
        <translation>Fichiers à prévisualiser (%1)</translation>
    </message>
    <message>
        <source>Choose a File to Preview in Explorer</source>
        <translation>Choisir un fichier à prévisualiser dans l&apos;Explorateur de fichiers</translation>
    </message>
    <message>
        <source>Try an Example</source>
        <translation>Essayer un exemple</translation>
    </message>
    <message>
        <source>Choose a file that currently uses Glimra.</source>
        <translation>Choisissez un fichier qui utilise actuellement Glimra.</translation>
    </message>
    <message>
        <source>The file is selected in Explorer. Use Alt+P to open the preview pane and reselect the file if needed.</source>
        <translation>Le fichier est sélectionné dans l&apos;Explorateur de fichiers. Appuyez sur Alt+P pour ouvrir le volet de visualisation et resélectionnez le fichier si nécessaire.</translation>
    </message>
    <message>
        <source>Could not select the file in Explorer (%1).</source>
        <translation>Impossible de sélectionner le fichier dans l&apos;Explorateur de fichiers (%1).</translation>
    </message>
    <message>
        <source>Review Selection (%1)</source>
        <translation>Vérifier la sélection (%1)</translation>
    </message>
    <message>
        <source>Switch Formats to Glimra</source>
        <translation>Basculer les formats vers Glimra</translation>
    </message>
    <message>
        <source>Enable Unassociated Formats</source>
        <translation>Activer les formats non associés</translation>
    </message>
    <message>
        <source>Select current previewers or individual extensions to switch.</source>
        <translation>Sélectionnez des visionneuses actuelles ou des extensions individuelles à basculer.</translation>
    </message>
    <message>
        <source>Select file types or individual extensions to enable.</source>
        <translation>Sélectionnez des types de fichiers ou des extensions à activer.</translation>
    </message>
    <message>
        <source>File Type or Extension</source>
        <translation>Type de fichier ou extension</translation>
    </message>
    <message>
        <source>Current Previewer</source>
        <translation>Visionneuse actuelle</translation>
    </message>
    <message>
        <source>Review Selection</source>
        <translation>Vérifier la sélection</translation>
    </message>
    <message>
        <source>Restored %1</source>
        <translation>Restaurées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Verified %1</source>
        <translation>Vérifiées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Could not update %1</source>
        <translation>Échec de la modification&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unable to finish the change (%1)</source>
        <translation>Impossible de terminer la modification (%1)</translation>
    </message>
    <message>
        <source>No preview associations changed.</source>
        <translation>Aucune association d&apos;aperçu n&apos;a été modifiée.</translation>
    </message>
    <message>
        <source>%1 · %2 (%3)</source>
        <translation>%1 · %2 (%3)</translation>
    </message>
    <message>
        <source>Preview Association Details</source>
        <translation>Détails de l&apos;association d&apos;aperçu</translation>
    </message>
    <message>
        <source>DLL: %1
Host: %2
AppID: %3
Registered: %4
Listed: %5</source>
        <translation>DLL&#xa0;: %1
Hôte&#xa0;: %2
AppID&#xa0;: %3
Inscrit&#xa0;: %4
Répertorié&#xa0;: %5</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Remove Glimra Associations</source>
        <translation>Supprimer les associations Glimra</translation>
    </message>
    <message>
        <source>Restore previous previewers for formats currently associated with Glimra?</source>
        <translation>Restaurer les visionneuses précédentes pour les formats actuellement associés à Glimra&#xa0;?</translation>
    </message>
    <message>
        <source>Remove Custom Format</source>
        <translation>Supprimer le format personnalisé</translation>
    </message>
    <message>
        <source>Stop Using Glimra</source>
        <translation>Ne plus utiliser Glimra</translation>
    </message>
    <message>
        <source>Restore the previous preview association for %1?</source>
        <translation>Restaurer l&apos;association d&apos;aperçu précédente pour %1&#xa0;?</translation>
    </message>
    <message>
        <source>Remove the custom extension %1?</source>
        <translation>Supprimer l&apos;extension personnalisée %1&#xa0;?</translation>
    </message>
    <message>
        <source>The custom format could not be removed.</source>
        <translation>Le format personnalisé n&apos;a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>There are no matching preview associations to change.</source>
        <translation>Aucune association d&apos;aperçu correspondante à modifier.</translation>
    </message>
    <message>
        <source>Set All to Glimra</source>
        <translation>Tout associer à Glimra</translation>
    </message>
    <message>
        <source>Confirm Preview Changes</source>
        <translation>Confirmer les modifications d&apos;aperçu</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <translation>Activer %1</translation>
    </message>
    <message>
        <source>Switch %1</source>
        <translation>Basculer %1</translation>
    </message>
    <message>
        <source>Repair %1</source>
        <translation>Réparer %1</translation>
    </message>
    <message>
        <source>These changes apply to the Explorer preview pane.</source>
        <translation>Ces modifications s&apos;appliquent au volet de visualisation de l&apos;Explorateur de fichiers.</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Confirm All Changes</source>
        <translation>Confirmer toutes les modifications</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Appliquer les modifications</translation>
    </message>
    <message>
        <source>Add Custom Format</source>
        <translation>Ajouter un format personnalisé</translation>
    </message>
    <message>
        <source>Choose a previewer that understands the file contents. For example, use Text and Code for plain-text .trace files.</source>
        <translation>Choisissez une visionneuse qui comprend le contenu des fichiers. Par exemple, utilisez Texte et code pour des fichiers .trace en texte brut.</translation>
    </message>
    <message>
        <source>.trace, .rpt</source>
        <translation>.trace, .rpt</translation>
    </message>
    <message>
        <source>File Extensions</source>
        <translation>Extensions de fichier</translation>
    </message>
    <message>
        <source>Preview Type</source>
        <translation>Type d&apos;aperçu</translation>
    </message>
    <message>
        <source>Separate multiple extensions with spaces or commas. Save the format before enabling its preview.</source>
        <translation>Séparez plusieurs extensions par des espaces ou des virgules. Enregistrez le format avant d&apos;activer son aperçu.</translation>
    </message>
    <message>
        <source>Save Format</source>
        <translation>Enregistrer le format</translation>
    </message>
    <message>
        <source>Custom Formats</source>
        <translation>Formats personnalisés</translation>
    </message>
    <message>
        <source>Custom formats saved. Review their current previewers in the list.</source>
        <translation>Formats personnalisés enregistrés. Vérifiez leurs visionneuses actuelles dans la liste.</translation>
    </message>
    <message>
        <source>Enter at least one file extension.</source>
        <translation>Entrez au moins une extension de fichier.</translation>
    </message>
    <message>
        <source>Invalid file extension: %1</source>
        <translation>Extension de fichier non valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 is already in the format list.</source>
        <translation>%1 figure déjà dans la liste des formats.</translation>
    </message>
    <message>
        <source>The custom formats could not be saved.</source>
        <translation>Les formats personnalisés n&apos;ont pas pu être enregistrés.</translation>
    </message>
    <message>
        <source>Word Documents</source>
        <translation>Documents Word</translation>
    </message>
    <message>
        <source>Excel and Tables</source>
        <translation>Excel et tableaux</translation>
    </message>
    <message>
        <source>PowerPoint Presentations</source>
        <translation>Présentations PowerPoint</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>E-books</source>
        <translation>Livres électroniques</translation>
    </message>
    <message>
        <source>Code and Scripts</source>
        <translation>Code et scripts</translation>
    </message>
    <message>
        <source>Configuration and Data</source>
        <translation>Configuration et données</translation>
    </message>
    <message>
        <source>Text and Logs</source>
        <translation>Texte et journaux</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Essayer</translation>
    </message>
    <message>
        <source>Switch to Glimra</source>
        <translation>Basculer vers Glimra</translation>
    </message>
    <message>
        <source>Enable Preview</source>
        <translation>Activer l&apos;aperçu</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Réparer</translation>
    </message>
    <message>
        <source>The last preview association change can be undone.</source>
        <translation>La dernière modification d&apos;association d&apos;aperçu peut être annulée.</translation>
    </message>
    <message>
        <source>Explorer Preview</source>
        <translation>Aperçu dans l&apos;Explorateur de fichiers</translation>
    </message>
    <message>
        <source>Manage the previewers used by the Windows preview pane.</source>
        <translation>Gérez les visionneuses utilisées par le volet de visualisation de Windows.</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>Actualiser l&apos;état</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>Preview files by selecting them in Explorer. Review the current previewers or try an example.</source>
        <translation>Prévisualisez des fichiers en les sélectionnant dans l&apos;Explorateur de fichiers. Vérifiez les visionneuses actuelles ou essayez un exemple.</translation>
    </message>
    <message>
        <source>View Preview Status</source>
        <translation>Afficher l&apos;état des aperçus</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Glimra Ready</source>
        <translation>Glimra prêt</translation>
    </message>
    <message>
        <source>Other Previewers</source>
        <translation>Autres visionneuses</translation>
    </message>
    <message>
        <source>Unassociated</source>
        <translation>Non associé</translation>
    </message>
    <message>
        <source>Needs Repair</source>
        <translation>À réparer</translation>
    </message>
    <message>
        <source>Open a selected example in Explorer. Press Alt+P to show the preview pane.</source>
        <translation>Ouvrez un exemple sélectionné dans l&apos;Explorateur de fichiers. Appuyez sur Alt+P pour afficher le volet de visualisation.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Retry Failed</source>
        <translation>Réessayer les échecs</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>Annuler la dernière modification</translation>
    </message>
    <message>
        <source>Manage Formats</source>
        <translation>Gérer les formats</translation>
    </message>
    <message>
        <source>Preview formats by file type</source>
        <translation>Formats d&apos;aperçu par type de fichier</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Type de fichier</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Extensions</translation>
    </message>
    <message>
        <source>Current Previewer / Status</source>
        <translation>Visionneuse actuelle / état</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Other Previewer</source>
        <translation>Autre visionneuse</translation>
    </message>
    <message>
        <source>No Previewer</source>
        <translation>Aucune visionneuse</translation>
    </message>
    <message>
        <source>Glimra · Needs Repair</source>
        <translation>Glimra · À réparer</translation>
    </message>
    <message>
        <source>Status Unavailable</source>
        <translation>État indisponible</translation>
    </message>
    <message>
        <source>Text and Code</source>
        <translation>Texte et code</translation>
    </message>
    <message>
        <source>CSV / TSV Tables</source>
        <translation>Tableaux CSV / TSV</translation>
    </message>
    <message>
        <source>Office Documents</source>
        <translation>Documents Office</translation>
    </message>
    <message>
        <source>Legacy Word and PowerPoint</source>
        <translation>Word et PowerPoint 97-2003</translation>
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
        <translation>Autres visionneuses %1</translation>
    </message>
    <message>
        <source>Unassociated %1</source>
        <translation>Non associés %1</translation>
    </message>
    <message>
        <source>Needs Repair %1</source>
        <translation>À réparer %1</translation>
    </message>
    <message>
        <source>Unavailable %1</source>
        <translation>Indisponibles %1</translation>
    </message>
    <message>
        <source>%1 and more (%2)</source>
        <translation>%1 et plus (%2)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Cannot read the registry file %1. Repair it, or move it aside to start with an empty one, then try again.</source>
        <translation>Impossible de lire le fichier de registre %1. Réparez-le ou déplacez-le pour repartir d’un fichier vide, puis réessayez.</translation>
    </message>
    <message>
        <source>Cannot read the association journal %1. Repair it, or move it aside (the previous previewers it recorded are then forgotten), then try again.</source>
        <translation>Impossible de lire le journal des associations %1. Réparez-le ou déplacez-le (les visionneuses précédentes qu’il a enregistrées sont alors oubliées), puis réessayez.</translation>
    </message>
</context>
<context>
    <name>PreviewWidget</name>
    <message>
        <source>Create OTL Document</source>
        <translation>Créer un document OTL</translation>
    </message>
    <message>
        <source>Uploading OTL...</source>
        <translation>Envoi vers OTL...</translation>
    </message>
    <message>
        <source>Uploading OTL document...</source>
        <translation>Envoi du document OTL...</translation>
    </message>
    <message>
        <source>OTL document created. The link has been copied to the clipboard.</source>
        <translation>Document OTL créé. Le lien a été copié dans le Presse-papiers.</translation>
    </message>
    <message>
        <source>OTL document created.</source>
        <translation>Document OTL créé.</translation>
    </message>
    <message>
        <source>OTL upload failed.</source>
        <translation>Échec de l&apos;envoi vers OTL.</translation>
    </message>
    <message>
        <source>OTL upload failed: %1</source>
        <translation>Échec de l&apos;envoi vers OTL&#xa0;: %1</translation>
    </message>
    <message>
        <source>Fit Width (click for Actual Size)</source>
        <translation>Ajuster à la largeur (cliquer pour la taille réelle)</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Ajuster à la largeur</translation>
    </message>
    <message>
        <source>Unsupported file: %1</source>
        <translation>Fichier non pris en charge&#xa0;: %1</translation>
    </message>
    <message>
        <source>PDF Markdown rendering is unavailable because PDFium is not enabled in this build.</source>
        <translation type="vanished">Le rendu Markdown des PDF n&apos;est pas disponible, car PDFium n&apos;est pas activé dans cette version.</translation>
    </message>
    <message>
        <source>PDF to Markdown conversion failed.</source>
        <translation>Échec de la conversion du PDF en Markdown.</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>Échec de l&apos;aperçu</translation>
    </message>
    <message>
        <source>This link was not opened: only web and e-mail links can be opened from a preview.</source>
        <translation>Ce lien n&apos;a pas été ouvert&#xa0;: seuls les liens web et de messagerie peuvent être ouverts depuis un aperçu.</translation>
    </message>
    <message>
        <source>Copy Markdown</source>
        <translation>Copier le Markdown</translation>
    </message>
    <message>
        <source>Settings application was not found.</source>
        <translation>L&apos;application Paramètres est introuvable.</translation>
    </message>
    <message>
        <source>Settings application could not be opened.</source>
        <translation>L&apos;application Paramètres n&apos;a pas pu être ouverte.</translation>
    </message>
    <message>
        <source>Standalone preview window could not be opened.</source>
        <translation>La fenêtre d&apos;aperçu autonome n&apos;a pas pu être ouverte.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>A lightweight preview pane for Windows Explorer.
Preview files quickly without opening extra applications.

Store builds do not silently take over existing preview associations. Use Settings to set or remove user bindings for formats you want Glimra to handle.</source>
        <translation>Un volet de visualisation léger pour l&apos;Explorateur de fichiers Windows.
Prévisualisez vos fichiers rapidement sans ouvrir d&apos;autres applications.

Les versions du Store ne s&apos;approprient pas en silence les associations d&apos;aperçu existantes. Utilisez Paramètres pour définir ou supprimer les associations de l&apos;utilisateur pour les formats que Glimra doit prendre en charge.</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Signets</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Toggle Rendered/Source</source>
        <translation>Basculer rendu/source</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Open in Standalone Window</source>
        <translation>Ouvrir dans une fenêtre autonome</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les paramètres</translation>
    </message>
    <message>
        <source>About Glimra</source>
        <translation>À propos de Glimra</translation>
    </message>
    <message>
        <source>Previous Match</source>
        <translation>Occurrence précédente</translation>
    </message>
    <message>
        <source>Next Match</source>
        <translation>Occurrence suivante</translation>
    </message>
    <message>
        <source>Close Find</source>
        <translation>Fermer la recherche</translation>
    </message>
    <message>
        <source>PDF Markdown rendering is unavailable because PDF support is not enabled in this build.</source>
        <translation type="vanished">Le rendu Markdown des PDF n&apos;est pas disponible, car la prise en charge des PDF n&apos;est pas activée dans cette version.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Fichier introuvable : %1</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>QuickLookEntry</name>
    <message>
        <source>another agent is running; --file %1 was not shown by this start.</source>
        <translation>un autre agent est en cours d’exécution ; --file %1 n’a pas été affiché par ce lancement.</translation>
    </message>
    <message>
        <source>another agent is running; --screenshot %1 was not written.</source>
        <translation>un autre agent est en cours d’exécution ; --screenshot %1 n’a pas été écrit.</translation>
    </message>
    <message>
        <source>the agent&apos;s lock in the runtime folder cannot be taken.</source>
        <translation>le verrou de l’agent dans le dossier d’exécution ne peut pas être pris.</translation>
    </message>
    <message>
        <source>Quick Preview does not start.</source>
        <translation>L’Aperçu rapide ne démarre pas.</translation>
    </message>
</context>
<context>
    <name>RtfImporter</name>
    <message>
        <source>Groups nested deeper than %1 levels were read as part of the group at level %1.</source>
        <translation>Les groupes imbriqués sur plus de %1 niveaux ont été lus comme faisant partie du groupe de niveau %1.</translation>
    </message>
</context>
<context>
    <name>RuntimeFolder</name>
    <message>
        <source>The runtime folder %1 cannot be used.</source>
        <translation>Le dossier d’exécution %1 ne peut pas être utilisé.</translation>
    </message>
    <message>
        <source>The runtime folder %1 does not exist.</source>
        <translation>Le dossier d’exécution %1 n’existe pas.</translation>
    </message>
    <message>
        <source>The runtime folder %1 cannot be read: %2.</source>
        <translation>Impossible de lire le dossier d’exécution %1 : %2.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not a folder.</source>
        <translation>Le dossier d’exécution %1 n’est pas un dossier.</translation>
    </message>
    <message>
        <source>The runtime folder %1 does not belong to this user.</source>
        <translation>Le dossier d’exécution %1 n’appartient pas à cet utilisateur.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is open to other users (mode %2).</source>
        <translation>Le dossier d’exécution %1 est ouvert aux autres utilisateurs (mode %2).</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Preview Associations</source>
        <translation>Associations d&apos;aperçu</translation>
    </message>
    <message>
        <source>Application Settings</source>
        <translation>Paramètres de l&apos;application</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Suivre le système</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Paramètres d&apos;affichage</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>Ouvrir le dossier des journaux</translation>
    </message>
    <message>
        <source>Restart Preview Host</source>
        <translation>Redémarrer l&apos;hôte d&apos;aperçu</translation>
    </message>
    <message>
        <source>Open Standalone Preview</source>
        <translation>Ouvrir l&apos;aperçu autonome</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>File previewer opened</source>
        <translation>Visionneuse de fichiers ouverte</translation>
    </message>
    <message>
        <source>Terminated prevhost=%1, GlimraHost=%2, dllhost=%3</source>
        <translation>Arrêtés&#xa0;: prevhost=%1, GlimraHost=%2, dllhost=%3</translation>
    </message>
    <message>
        <source>Language setting saved. Restarting settings...</source>
        <translation>Paramètre de langue enregistré. Redémarrage des paramètres...</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Vérification...</translation>
    </message>
    <message>
        <source>View Update</source>
        <translation>Voir la mise à jour</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>Download Glimra %1</source>
        <translation>Télécharger Glimra %1</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Téléchargement...</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <translation>Téléchargement&#xa0;: %1&#xa0;%</translation>
    </message>
    <message>
        <source>Retry Download</source>
        <translation>Réessayer le téléchargement</translation>
    </message>
    <message>
        <source>The update download failed. Click to retry.</source>
        <translation>Le téléchargement de la mise à jour a échoué. Cliquez pour réessayer.</translation>
    </message>
    <message>
        <source>Restart to Update</source>
        <translation>Redémarrer pour mettre à jour</translation>
    </message>
    <message>
        <source>The update is ready. Closing Settings will install it without reopening Settings.</source>
        <translation>La mise à jour est prête. Elle sera installée à la fermeture des paramètres, sans les rouvrir.</translation>
    </message>
    <message>
        <source>Run Installer</source>
        <translation>Exécuter le programme d&apos;installation</translation>
    </message>
    <message>
        <source>You are already on the latest version.
Current version: %1</source>
        <translation>Vous disposez déjà de la dernière version.
Version actuelle&#xa0;: %1</translation>
    </message>
    <message>
        <source>New version found: %1 -&gt; %2</source>
        <translation>Nouvelle version trouvée&#xa0;: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Update Check Failed</source>
        <translation>Échec de la recherche de mises à jour</translation>
    </message>
    <message>
        <source>Installer downloaded: %1</source>
        <translation>Programme d&apos;installation téléchargé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Downloading installer: %1</source>
        <translation>Téléchargement du programme d&apos;installation&#xa0;: %1</translation>
    </message>
    <message>
        <source>No release notes provided</source>
        <translation>Aucune note de version fournie</translation>
    </message>
    <message>
        <source>New version %1 is available.

Current version: %2

Release notes:
%3

Download the installer?</source>
        <translation>La nouvelle version %1 est disponible.

Version actuelle&#xa0;: %2

Notes de version&#xa0;:
%3

Télécharger le programme d&apos;installation&#xa0;?</translation>
    </message>
    <message>
        <source>New Version Found</source>
        <translation>Nouvelle version trouvée</translation>
    </message>
    <message>
        <source>Update Download Failed</source>
        <translation>Échec du téléchargement de la mise à jour</translation>
    </message>
    <message>
        <source>The installer cannot be verified: the update information did not come over HTTPS with a SHA-256 digest. Download it again from a verified source.</source>
        <translation>Le programme d&apos;installation ne peut pas être vérifié&#xa0;: les informations de mise à jour ne sont pas arrivées par HTTPS avec une empreinte SHA-256. Téléchargez-le de nouveau depuis une source vérifiée.</translation>
    </message>
    <message>
        <source>The downloaded installer has changed. Download it again before installing.</source>
        <translation>Le programme d&apos;installation téléchargé a été modifié. Téléchargez-le de nouveau avant de l&apos;installer.</translation>
    </message>
    <message>
        <source>Failed to Start Installer</source>
        <translation>Impossible de démarrer le programme d&apos;installation</translation>
    </message>
    <message>
        <source>Unable to start installer:
%1</source>
        <translation>Impossible de démarrer le programme d&apos;installation&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Téléchargement de la mise à jour</translation>
    </message>
    <message>
        <source>The update is still downloading. Stop the download and close Settings?</source>
        <translation>La mise à jour est toujours en cours de téléchargement. Arrêter le téléchargement et fermer les paramètres&#xa0;?</translation>
    </message>
</context>
<context>
    <name>SharedFileReader</name>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier normal</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>File is too large to preview: %1</source>
        <translation>Le fichier est trop volumineux pour l&apos;aperçu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Internal error: missing output buffer</source>
        <translation>Erreur interne&#xa0;: tampon de sortie manquant</translation>
    </message>
    <message>
        <source>Internal error: missing output text</source>
        <translation>Erreur interne&#xa0;: texte de sortie manquant</translation>
    </message>
    <message>
        <source>System error %1</source>
        <translation>Erreur système %1</translation>
    </message>
</context>
<context>
    <name>SpreadsheetPreviewWidget</name>
    <message>
        <source>Copy Selection</source>
        <translation>Copier la sélection</translation>
    </message>
    <message>
        <source>The XLSX reader is not available in this build</source>
        <translation type="vanished">Le lecteur XLSX n&apos;est pas disponible dans cette version</translation>
    </message>
    <message>
        <source>Unable to start reading the workbook: %1</source>
        <translation>Impossible de commencer la lecture du classeur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unable to read the workbook: %1</source>
        <translation>Impossible de lire le classeur&#xa0;: %1</translation>
    </message>
    <message>
        <source>XLSX has no previewable worksheets</source>
        <translation>Le fichier XLSX ne contient aucune feuille de calcul affichable</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Feuille</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>No update URL is configured. Set GLIMRA_UPDATE_URL or place update-url.txt beside the executable.</source>
        <translation>Aucune URL de mise à jour n&apos;est configurée. Définissez GLIMRA_UPDATE_URL ou placez update-url.txt à côté de l&apos;exécutable.</translation>
    </message>
    <message>
        <source>Invalid update URL: %1</source>
        <translation>URL de mise à jour non valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>Update check failed: %1</source>
        <translation>Échec de la recherche de mises à jour&#xa0;: %1</translation>
    </message>
    <message>
        <source>The update information is larger than 1 MiB.</source>
        <translation>Les informations de mise à jour dépassent 1 Mio.</translation>
    </message>
    <message>
        <source>No installer download URL is available.</source>
        <translation>Aucune URL de téléchargement du programme d&apos;installation n&apos;est disponible.</translation>
    </message>
    <message>
        <source>Unable to create download file: %1</source>
        <translation>Impossible de créer le fichier de téléchargement&#xa0;: %1</translation>
    </message>
    <message>
        <source>The installer size does not match the update manifest.</source>
        <translation>La taille du programme d&apos;installation ne correspond pas au manifeste de mise à jour.</translation>
    </message>
    <message>
        <source>The installer download is empty.</source>
        <translation>Le programme d&apos;installation téléchargé est vide.</translation>
    </message>
    <message>
        <source>The installer SHA-256 digest does not match.</source>
        <translation>L&apos;empreinte SHA-256 du programme d&apos;installation ne correspond pas.</translation>
    </message>
    <message>
        <source>Failed to download installer: %1</source>
        <translation>Échec du téléchargement du programme d&apos;installation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Update information is not valid JSON: %1</source>
        <translation>Les informations de mise à jour ne sont pas au format JSON valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>The update manifest has no Linux package for %1.</source>
        <translation>Le manifeste de mise à jour ne contient aucun package Linux pour %1.</translation>
    </message>
    <message>
        <source>Update information is missing the version field</source>
        <translation>Le champ de version est absent des informations de mise à jour</translation>
    </message>
    <message>
        <source>The update manifest contains an invalid package version.</source>
        <translation>Le manifeste de mise à jour contient une version de package non valide.</translation>
    </message>
    <message>
        <source>The update manifest contains an invalid installer size.</source>
        <translation>Le manifeste de mise à jour contient une taille de programme d&apos;installation non valide.</translation>
    </message>
    <message>
        <source>Update information contains an invalid SHA-256 digest.</source>
        <translation>Les informations de mise à jour contiennent une empreinte SHA-256 non valide.</translation>
    </message>
    <message>
        <source>The update manifest contains no usable installer URL.</source>
        <translation>Le manifeste de mise à jour ne contient aucune URL de programme d&apos;installation utilisable.</translation>
    </message>
    <message>
        <source>New version %1 was found, but update information is missing download_url</source>
        <translation>La nouvelle version %1 a été trouvée, mais download_url est absent des informations de mise à jour</translation>
    </message>
</context>
<context>
    <name>WindowControls</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
</context>
<context>
    <name>XlsxRenderer</name>
    <message>
        <source>Direct spreadsheet view currently supports only XLSX content</source>
        <translation>L&apos;affichage direct des feuilles de calcul ne prend en charge que le contenu XLSX pour le moment</translation>
    </message>
    <message>
        <source>This file has a .%1 extension, but its content is a legacy Excel binary workbook. Native preview currently supports standard OOXML packages only; macros are never executed.</source>
        <translation>Ce fichier porte l&apos;extension .%1, mais son contenu est un classeur binaire Excel 97-2003. L&apos;aperçu natif ne prend en charge que les packages OOXML standard&#xa0;; les macros ne sont jamais exécutées.</translation>
    </message>
    <message>
        <source>Unable to open XLSX archive</source>
        <translation>Impossible d&apos;ouvrir l&apos;archive XLSX</translation>
    </message>
    <message>
        <source>XLSX has no worksheets</source>
        <translation>Le fichier XLSX ne contient aucune feuille de calcul</translation>
    </message>
    <message>
        <source>XML data is empty</source>
        <translation>Les données XML sont vides</translation>
    </message>
    <message>
        <source>XML parse failed: %1</source>
        <translation>Échec de l&apos;analyse XML&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>compression method %1</source>
        <translation>méthode de compression %1</translation>
    </message>
    <message>
        <source>entry declares %1 bytes, more than the %2 bytes allowed</source>
        <translation>l&apos;entrée déclare %1 octets, soit plus que les %2 octets autorisés</translation>
    </message>
    <message>
        <source>the file changed after it was opened</source>
        <translation>le fichier a été modifié après son ouverture</translation>
    </message>
    <message>
        <source>not enough memory to inflate the entry</source>
        <translation>mémoire insuffisante pour décompresser l&apos;entrée</translation>
    </message>
    <message>
        <source>the entry ends before its declared size</source>
        <translation>l&apos;entrée se termine avant sa taille déclarée</translation>
    </message>
    <message>
        <source>the entry holds more data than it declares</source>
        <translation>l&apos;entrée contient plus de données qu&apos;elle n&apos;en déclare</translation>
    </message>
    <message>
        <source>CRC-32 mismatch</source>
        <translation>non-concordance CRC-32</translation>
    </message>
</context>
<context>
    <name>quicklook::QuickLookAgent</name>
    <message>
        <source>Hide Quick Preview</source>
        <translation>Masquer l&apos;Aperçu rapide</translation>
    </message>
    <message>
        <source>Show Quick Preview</source>
        <translation>Afficher l&apos;Aperçu rapide</translation>
    </message>
    <message>
        <source>Glimra Quick Preview - %1</source>
        <translation>Aperçu rapide Glimra - %1</translation>
    </message>
    <message>
        <source>Glimra Quick Preview is running</source>
        <translation>Aperçu rapide Glimra est en cours d&apos;exécution</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les paramètres</translation>
    </message>
    <message>
        <source>Exit Quick Preview</source>
        <translation>Quitter l&apos;Aperçu rapide</translation>
    </message>
</context>
<context>
    <name>quicklook::QuickLookWindow</name>
    <message>
        <source>Quick Preview</source>
        <translation>Aperçu rapide</translation>
    </message>
    <message>
        <source>Close Preview (Esc)</source>
        <translation>Fermer l&apos;aperçu (Échap)</translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation>Fermer l&apos;aperçu</translation>
    </message>
    <message>
        <source>Quick Preview - %1</source>
        <translation>Aperçu rapide - %1</translation>
    </message>
    <message>
        <source>Loading %1...</source>
        <translation>Chargement de %1...</translation>
    </message>
</context>
</TS>
