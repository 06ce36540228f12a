<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>CodePreviewWidget</name>
    <message>
        <source>showing the first %1 MiB of %2 MiB</source>
        <translation>εμφάνιση των πρώτων %1 MiB από %2 MiB</translation>
    </message>
</context>
<context>
    <name>ConvertError</name>
    <message>
        <source>Part of this document was left out because it goes past a limit of the preview.</source>
        <translation>Ένα μέρος αυτού του εγγράφου παραλείφθηκε επειδή υπερβαίνει ένα όριο της προεπισκόπησης.</translation>
    </message>
    <message>
        <source>unsupported input: %1</source>
        <translation>μη υποστηριζόμενη είσοδος: %1</translation>
    </message>
    <message>
        <source>malformed document (%1): %2</source>
        <translation>μη έγκυρο έγγραφο (%1): %2</translation>
    </message>
    <message>
        <source>malformed document: %1</source>
        <translation>μη έγκυρο έγγραφο: %1</translation>
    </message>
    <message>
        <source>document is encrypted</source>
        <translation>το έγγραφο είναι κρυπτογραφημένο</translation>
    </message>
    <message>
        <source>resource limit exceeded (%1): %2</source>
        <translation>υπέρβαση ορίου πόρων (%1): %2</translation>
    </message>
    <message>
        <source>missing required part: %1</source>
        <translation>λείπει απαιτούμενο τμήμα: %1</translation>
    </message>
    <message>
        <source>io error: %1</source>
        <translation>σφάλμα εισόδου/εξόδου: %1</translation>
    </message>
</context>
<context>
    <name>CsvRenderer</name>
    <message>
        <source>Delimited table preview currently supports only CSV/TSV</source>
        <translation>Η προεπισκόπηση πινάκων με διαχωριστικά υποστηρίζει προς το παρόν μόνο CSV/TSV</translation>
    </message>
    <message>
        <source>Delimited file has no previewable rows</source>
        <translation>Το αρχείο με διαχωριστικά δεν έχει γραμμές για προεπισκόπηση</translation>
    </message>
</context>
<context>
    <name>CustomMessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>DebugShell</name>
    <message>
        <source>Glimra Debug Shell - %1</source>
        <translation>Κονσόλα εντοπισμού σφαλμάτων Glimra - %1</translation>
    </message>
    <message>
        <source>Open preview file</source>
        <translation>Άνοιγμα αρχείου για προεπισκόπηση</translation>
    </message>
    <message>
        <source>Supported preview files</source>
        <translation>Υποστηριζόμενα αρχεία προεπισκόπησης</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Όλα τα αρχεία</translation>
    </message>
</context>
<context>
    <name>DocxBuilder</name>
    <message>
        <source>Text boxes nest deeper than %1 levels; deeper content was kept as text.</source>
        <translation>Τα πλαίσια κειμένου είναι ένθετα σε περισσότερα από %1 επίπεδα. Το βαθύτερο περιεχόμενο διατηρήθηκε ως κείμενο.</translation>
    </message>
    <message>
        <source>Cannot read the main document part</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του κύριου τμήματος του εγγράφου</translation>
    </message>
    <message>
        <source>The document has no body</source>
        <translation>Το έγγραφο δεν έχει σώμα</translation>
    </message>
    <message>
        <source>脚注</source>
        <translation>Υποσημειώσεις</translation>
    </message>
    <message>
        <source>尾注</source>
        <translation>Σημειώσεις τέλους</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>Το αρχείο δεν είναι έγκυρο πακέτο ZIP OpenXML</translation>
    </message>
    <message>
        <source>The file changed while it was being read</source>
        <translation>Το αρχείο άλλαξε κατά την ανάγνωσή του</translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation>Το αρχείο είναι κενό</translation>
    </message>
    <message>
        <source>Table nesting exceeds %1 levels; deeper content was flattened to text.</source>
        <translation>Η ένθεση πινάκων υπερβαίνει τα %1 επίπεδα. Το βαθύτερο περιεχόμενο μετατράπηκε σε κείμενο.</translation>
    </message>
</context>
<context>
    <name>EpubImporter</name>
    <message>
        <source>The chapter %1 is not well-formed XHTML; it was read as HTML.</source>
        <translation>Το κεφάλαιο %1 δεν είναι καλά σχηματισμένο XHTML· διαβάστηκε ως HTML.</translation>
    </message>
    <message>
        <source>The chapter %1 is not well-formed XHTML and too large to read as HTML; it was left out.</source>
        <translation>Το κεφάλαιο %1 δεν είναι καλοσχηματισμένο XHTML και είναι πολύ μεγάλο για ανάγνωση ως HTML· παραλείφθηκε.</translation>
    </message>
</context>
<context>
    <name>FileBrowserWindow</name>
    <message>
        <source>Folder path</source>
        <translation>Διαδρομή φακέλου</translation>
    </message>
    <message>
        <source>Edit the folder path and press Enter to open it.</source>
        <translation>Επεξεργαστείτε τη διαδρομή του φακέλου και πατήστε Enter για να τον ανοίξετε.</translation>
    </message>
    <message>
        <source>Edit path</source>
        <translation>Επεξεργασία διαδρομής</translation>
    </message>
    <message>
        <source>Enter a folder path.</source>
        <translation>Εισαγάγετε μια διαδρομή φακέλου.</translation>
    </message>
    <message>
        <source>Folder does not exist. Check the path, then press Enter.</source>
        <translation>Ο φάκελος δεν υπάρχει. Ελέγξτε τη διαδρομή και πατήστε Enter.</translation>
    </message>
    <message>
        <source>Switch to Dark Mode</source>
        <translation>Μετάβαση σε σκουρόχρωμη λειτουργία</translation>
    </message>
    <message>
        <source>Switch to Light Mode</source>
        <translation>Μετάβαση σε ανοιχτόχρωμη λειτουργία</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Αρχεία</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Αρχείο</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Άνοιγμα φακέλου</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Άνοιγμα αρχείου</translation>
    </message>
    <message>
        <source>Loading folder...</source>
        <translation>Φόρτωση φακέλου...</translation>
    </message>
    <message>
        <source>Open in System File Manager</source>
        <translation>Άνοιγμα στη διαχείριση αρχείων του συστήματος</translation>
    </message>
    <message>
        <source>Open with System App</source>
        <translation>Άνοιγμα με την εφαρμογή του συστήματος</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Άνοιγμα θέσης αρχείου</translation>
    </message>
</context>
<context>
    <name>ImagePreviewWidget</name>
    <message>
        <source>Unable to open image: %1</source>
        <translation>Δεν είναι δυνατό το άνοιγμα της εικόνας: %1</translation>
    </message>
    <message>
        <source>Image is too large to preview: %1 x %2 pixels</source>
        <translation>Η εικόνα είναι πολύ μεγάλη για προεπισκόπηση: %1 x %2 pixel</translation>
    </message>
    <message>
        <source>Unable to decode image %1: %2</source>
        <translation>Δεν είναι δυνατή η αποκωδικοποίηση της εικόνας %1: %2</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Αντιγραφή εικόνας</translation>
    </message>
    <message>
        <source>Save Image As...</source>
        <translation>Αποθήκευση εικόνας ως...</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation>Αποθήκευση εικόνας ως</translation>
    </message>
    <message>
        <source>PNG images (*.png);;JPEG images (*.jpg *.jpeg);;BMP images (*.bmp);;WebP images (*.webp);;All files (*)</source>
        <translation>Εικόνες PNG (*.png);;Εικόνες JPEG (*.jpg *.jpeg);;Εικόνες BMP (*.bmp);;Εικόνες WebP (*.webp);;Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Η αποθήκευση απέτυχε</translation>
    </message>
    <message>
        <source>Unable to save image to: %1</source>
        <translation>Δεν είναι δυνατή η αποθήκευση της εικόνας στο: %1</translation>
    </message>
</context>
<context>
    <name>LegacyOfficeParser</name>
    <message>
        <source>The file is not an OLE Compound File document.</source>
        <translation>Το αρχείο δεν είναι έγγραφο OLE Compound File.</translation>
    </message>
    <message>
        <source>The OLE Compound File header is truncated.</source>
        <translation>Η κεφαλίδα OLE Compound File είναι περικομμένη.</translation>
    </message>
    <message>
        <source>Unsupported OLE Compound File geometry.</source>
        <translation>Μη υποστηριζόμενη γεωμετρία OLE Compound File.</translation>
    </message>
    <message>
        <source>The OLE FAT table is missing.</source>
        <translation>Ο πίνακας FAT του OLE λείπει.</translation>
    </message>
    <message>
        <source>The OLE directory stream could not be read.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση της ροής καταλόγου OLE.</translation>
    </message>
    <message>
        <source>Sheet%1</source>
        <translation>Φύλλο%1</translation>
    </message>
    <message>
        <source>No BIFF records were found in the legacy Excel workbook.</source>
        <translation>Δεν βρέθηκαν εγγραφές BIFF στο βιβλίο εργασίας Excel 97-2003.</translation>
    </message>
    <message>
        <source>The workbook sheet directory was missing; records were exposed as a single worksheet.</source>
        <translation>Ο κατάλογος φύλλων του βιβλίου εργασίας έλειπε. Οι εγγραφές εμφανίζονται ως ένα ενιαίο φύλλο εργασίας.</translation>
    </message>
    <message>
        <source>No readable cells were found in the legacy Excel workbook.</source>
        <translation>Δεν βρέθηκαν αναγνώσιμα κελιά στο βιβλίο εργασίας Excel 97-2003.</translation>
    </message>
    <message>
        <source>Version 1 reads BIFF worksheet values and merged ranges; charts, macros and exact Excel formatting are not rendered yet.</source>
        <translation>Η έκδοση 1 διαβάζει τιμές φύλλων εργασίας BIFF και συγχωνευμένες περιοχές. Γραφήματα, μακροεντολές και η ακριβής μορφοποίηση του Excel δεν αποδίδονται ακόμη.</translation>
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
        <translation>Ο αναλυτής Office 97-2003 δεν επέστρεψε αποτέλεσμα.</translation>
    </message>
    <message>
        <source>The legacy Office file is empty.</source>
        <translation>Το αρχείο Office 97-2003 είναι κενό.</translation>
    </message>
    <message>
        <source>The OLE file does not contain a supported WordDocument, Workbook or PowerPoint Document stream.</source>
        <translation>Το αρχείο OLE δεν περιέχει υποστηριζόμενη ροή WordDocument, Workbook ή PowerPoint Document.</translation>
    </message>
    <message>
        <source>The PowerPoint Document stream is missing or truncated.</source>
        <translation>Η ροή PowerPoint Document λείπει ή είναι περικομμένη.</translation>
    </message>
    <message>
        <source>Some slide pictures were left out: a slide shows at most %1 pictures and a presentation at most %2.</source>
        <translation>Ορισμένες εικόνες διαφανειών παραλείφθηκαν: μια διαφάνεια εμφανίζει έως %1 εικόνες και μια παρουσίαση έως %2.</translation>
    </message>
    <message>
        <source>PowerPoint text records were incomplete; readable text recovery was used.</source>
        <translation>Οι εγγραφές κειμένου του PowerPoint ήταν ελλιπείς. Χρησιμοποιήθηκε ανάκτηση του αναγνώσιμου κειμένου.</translation>
    </message>
    <message>
        <source>No readable PowerPoint slide text was found.</source>
        <translation>Δεν βρέθηκε αναγνώσιμο κείμενο διαφανειών PowerPoint.</translation>
    </message>
    <message>
        <source>No supported embedded PowerPoint image fills were found; the preview uses selectable slide text.</source>
        <translation>Δεν βρέθηκαν υποστηριζόμενα ενσωματωμένα γεμίσματα εικόνας PowerPoint. Η προεπισκόπηση χρησιμοποιεί το επιλέξιμο κείμενο των διαφανειών.</translation>
    </message>
    <message>
        <source>Embedded WMF/EMF pictures are skipped in this Word preview.</source>
        <translation>Οι ενσωματωμένες εικόνες WMF/EMF παραλείπονται σε αυτή την προεπισκόπηση Word.</translation>
    </message>
    <message>
        <source>Some pictures of this Word document were left out because it holds too many of them.</source>
        <translation>Ορισμένες εικόνες αυτού του εγγράφου Word παραλείφθηκαν, επειδή περιέχει πάρα πολλές.</translation>
    </message>
    <message>
        <source>The Word piece table could not be decoded completely; readable text recovery was used.</source>
        <translation>Ο πίνακας τμημάτων κειμένου του Word δεν ήταν δυνατό να αποκωδικοποιηθεί πλήρως. Χρησιμοποιήθηκε ανάκτηση του αναγνώσιμου κειμένου.</translation>
    </message>
    <message>
        <source>Unexpected Word FIB signature; attempting recovery.</source>
        <translation>Μη αναμενόμενη υπογραφή FIB του Word. Γίνεται απόπειρα ανάκτησης.</translation>
    </message>
    <message>
        <source>No readable Word document content was found.</source>
        <translation>Δεν βρέθηκε αναγνώσιμο περιεχόμενο εγγράφου Word.</translation>
    </message>
    <message>
        <source>Text box content was recovered without original shape position or text direction.</source>
        <translation>Το περιεχόμενο του πλαισίου κειμένου ανακτήθηκε χωρίς την αρχική θέση του σχήματος ή την κατεύθυνση του κειμένου.</translation>
    </message>
    <message>
        <source>The Word stylesheet was truncated; remaining styles were skipped.</source>
        <translation>Το φύλλο στυλ του Word ήταν περικομμένο. Τα υπόλοιπα στυλ παραλείφθηκαν.</translation>
    </message>
    <message>
        <source>A cyclic Word style inheritance chain was cut; remaining styles were applied from the acyclic prefix.</source>
        <translation>Μια κυκλική αλυσίδα κληρονομικότητας στυλ του Word διακόπηκε. Τα υπόλοιπα στυλ εφαρμόστηκαν από το μη κυκλικό πρόθεμα.</translation>
    </message>
    <message>
        <source>%1 files are not supported; only %2 and newer files can be previewed.</source>
        <translation>Τα αρχεία %1 δεν υποστηρίζονται· προεπισκόπηση είναι δυνατή μόνο για αρχεία %2 και νεότερα.</translation>
    </message>
    <message>
        <source>This Word 6.0/95 document is shown as plain text, without its formatting.</source>
        <translation>Αυτό το έγγραφο Word 6.0/95 εμφανίζεται ως απλό κείμενο, χωρίς τη μορφοποίησή του.</translation>
    </message>
</context>
<context>
    <name>LegacyPowerPointRenderer</name>
    <message>
        <source>No renderable slides were found in the legacy PowerPoint presentation.</source>
        <translation>Δεν βρέθηκαν διαφάνειες για απόδοση στην παρουσίαση PowerPoint 97-2003.</translation>
    </message>
    <message>
        <source>The selected file is not a supported legacy PowerPoint presentation.</source>
        <translation>Το επιλεγμένο αρχείο δεν είναι υποστηριζόμενη παρουσίαση PowerPoint 97-2003.</translation>
    </message>
    <message>
        <source>Unable to open legacy PowerPoint document: %1</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του εγγράφου PowerPoint 97-2003: %1</translation>
    </message>
    <message>
        <source>Unknown legacy PowerPoint rendering error</source>
        <translation>Άγνωστο σφάλμα απόδοσης PowerPoint 97-2003</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>Διαφάνεια %1</translation>
    </message>
    <message>
        <source>Legacy PPT · Slide %1</source>
        <translation>PPT 97-2003 · Διαφάνεια %1</translation>
    </message>
</context>
<context>
    <name>LegacySpreadsheetRenderer</name>
    <message>
        <source>The selected file is not a supported legacy Excel workbook.</source>
        <translation>Το επιλεγμένο αρχείο δεν είναι υποστηριζόμενο βιβλίο εργασίας Excel 97-2003.</translation>
    </message>
    <message>
        <source>No readable worksheets were found in the legacy Excel workbook.</source>
        <translation>Δεν βρέθηκαν αναγνώσιμα φύλλα εργασίας στο βιβλίο εργασίας Excel 97-2003.</translation>
    </message>
</context>
<context>
    <name>LegacyWordRenderer</name>
    <message>
        <source>The selected file is not a supported legacy Word document.</source>
        <translation>Το επιλεγμένο αρχείο δεν είναι υποστηριζόμενο έγγραφο Word 97-2003.</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>Russian</source>
        <translation>Ρωσικά</translation>
    </message>
    <message>
        <source>Turkish (Turkey)</source>
        <translation>Τουρκικά (Τουρκία)</translation>
    </message>
    <message>
        <source>Greek (Greece)</source>
        <translation>Ελληνικά (Ελλάδα)</translation>
    </message>
    <message>
        <source>German (Germany)</source>
        <translation>Γερμανικά (Γερμανία)</translation>
    </message>
    <message>
        <source>Italian (Italy)</source>
        <translation>Ιταλικά (Ιταλία)</translation>
    </message>
    <message>
        <source>Czech (Czech Republic)</source>
        <translation>Τσεχικά (Τσεχική Δημοκρατία)</translation>
    </message>
    <message>
        <source>Japanese (Japan)</source>
        <translation>Ιαπωνικά (Ιαπωνία)</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Κορεατικά</translation>
    </message>
    <message>
        <source>French (France)</source>
        <translation>Γαλλικά (Γαλλία)</translation>
    </message>
    <message>
        <source>Polish (Poland)</source>
        <translation>Πολωνικά (Πολωνία)</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Σουηδικά</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Λιθουανικά</translation>
    </message>
    <message>
        <source>Simplified Chinese (Mainland China)</source>
        <translation>Κινεζικά απλοποιημένα (Ηπειρωτική Κίνα)</translation>
    </message>
    <message>
        <source>Traditional Chinese (Taiwan)</source>
        <translation>Κινεζικά παραδοσιακά (Ταϊβάν)</translation>
    </message>
    <message>
        <source>English (United States)</source>
        <translation>Αγγλικά (Ηνωμένες Πολιτείες)</translation>
    </message>
    <message>
        <source>Dutch (Netherlands)</source>
        <translation>Ολλανδικά (Κάτω Χώρες)</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>Πορτογαλικά (Βραζιλία)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>Πορτογαλικά (Πορτογαλία)</translation>
    </message>
    <message>
        <source>Spanish (Mexico)</source>
        <translation>Ισπανικά (Μεξικό)</translation>
    </message>
    <message>
        <source>Vietnamese (Vietnam)</source>
        <translation>Βιετναμικά (Βιετνάμ)</translation>
    </message>
    <message>
        <source>Arabic (Jordan)</source>
        <translation>Αραβικά (Ιορδανία)</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Όπως το σύστημα</translation>
    </message>
</context>
<context>
    <name>MarkdownRenderer</name>
    <message>
        <source>showing the first %1 MiB of %2 MiB</source>
        <translation>εμφάνιση των πρώτων %1 MiB από %2 MiB</translation>
    </message>
    <message>
        <source>md4c failed to render Markdown</source>
        <translation>Το md4c απέτυχε να αποδώσει το Markdown</translation>
    </message>
    <message>
        <source>showing the first %1 of %2 table cells</source>
        <translation>εμφάνιση των πρώτων %1 από %2 κελιά πινάκων</translation>
    </message>
</context>
<context>
    <name>OfficeMarkdownConverter</name>
    <message>
        <source>Unsupported OpenXML content: %1</source>
        <translation>Μη υποστηριζόμενο περιεχόμενο OpenXML: %1</translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation>Το αρχείο είναι κενό</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>Το αρχείο δεν είναι έγκυρο πακέτο ZIP OpenXML</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Εικόνα</translation>
    </message>
    <message>
        <source>[Image]</source>
        <translation>[Εικόνα]</translation>
    </message>
    <message>
        <source>DOCX is missing word/document.xml</source>
        <translation>Από το αρχείο DOCX λείπει το word/document.xml</translation>
    </message>
    <message>
        <source>Table image</source>
        <translation>Εικόνα πίνακα</translation>
    </message>
    <message>
        <source>[External image](%1)

</source>
        <translation>[Εξωτερική εικόνα](%1)

</translation>
    </message>
    <message>
        <source>Unsupported image format: %1</source>
        <translation>Μη υποστηριζόμενη μορφή εικόνας: %1</translation>
    </message>
    <message>
        <source>_[Unsupported image: %1]_

</source>
        <translation>_[Μη υποστηριζόμενη εικόνα: %1]_

</translation>
    </message>
    <message>
        <source>The image preview limit has been reached.</source>
        <translation>Συμπληρώθηκε το όριο εικόνων της προεπισκόπησης.</translation>
    </message>
    <message>
        <source>Unable to read image: %1</source>
        <translation>Δεν είναι δυνατή η ανάγνωση της εικόνας: %1</translation>
    </message>
    <message>
        <source>Image is too large and was skipped: %1</source>
        <translation>Η εικόνα είναι πολύ μεγάλη και παραλείφθηκε: %1</translation>
    </message>
    <message>
        <source>_[Skipped image: %1]_

</source>
        <translation>_[Εικόνα που παραλείφθηκε: %1]_

</translation>
    </message>
    <message>
        <source>Image path is unsafe and was skipped: %1</source>
        <translation>Η διαδρομή της εικόνας δεν είναι ασφαλής και η εικόνα παραλείφθηκε: %1</translation>
    </message>
    <message>
        <source>Unable to write image cache: %1</source>
        <translation>Δεν είναι δυνατή η εγγραφή της προσωρινής μνήμης εικόνων: %1</translation>
    </message>
    <message>
        <source>Unable to finish writing image cache: %1</source>
        <translation>Δεν είναι δυνατή η ολοκλήρωση της εγγραφής της προσωρινής μνήμης εικόνων: %1</translation>
    </message>
    <message>
        <source>PPTX has no slide XML files</source>
        <translation>Το αρχείο PPTX δεν έχει αρχεία XML διαφανειών</translation>
    </message>
    <message>
        <source>## Slide %1

</source>
        <translation>## Διαφάνεια %1

</translation>
    </message>
    <message>
        <source>_This slide has no text._

</source>
        <translation>_Αυτή η διαφάνεια δεν έχει κείμενο._

</translation>
    </message>
    <message>
        <source>Slide %1 image</source>
        <translation>Εικόνα διαφάνειας %1</translation>
    </message>
    <message>
        <source>[Image]

</source>
        <translation>[Εικόνα]

</translation>
    </message>
    <message>
        <source>

&gt; Preview content was truncated.
</source>
        <translation>

&gt; Το περιεχόμενο της προεπισκόπησης περικόπηκε.
</translation>
    </message>
    <message>
        <source>XML parse failed: %1</source>
        <translation>Η ανάλυση XML απέτυχε: %1</translation>
    </message>
    <message>
        <source>%1 declares %2 bytes, more than the %3 bytes allowed</source>
        <translation>Το %1 δηλώνει %2 byte, περισσότερα από τα %3 byte που επιτρέπονται</translation>
    </message>
    <message>
        <source>Worksheet image</source>
        <translation>Εικόνα φύλλου εργασίας</translation>
    </message>
    <message>
        <source>### Images

</source>
        <translation>### Εικόνες

</translation>
    </message>
    <message>
        <source>_Unable to read worksheet XML._

</source>
        <translation>_Δεν είναι δυνατή η ανάγνωση του XML του φύλλου εργασίας._

</translation>
    </message>
    <message>
        <source>_Unable to parse worksheet XML._

</source>
        <translation>_Δεν είναι δυνατή η ανάλυση του XML του φύλλου εργασίας._

</translation>
    </message>
    <message>
        <source>_No visible cells._

</source>
        <translation>_Δεν υπάρχουν ορατά κελιά._

</translation>
    </message>
    <message>
        <source>
&gt; Worksheet preview was truncated to %1 rows.
</source>
        <translation>
&gt; Η προεπισκόπηση του φύλλου εργασίας περικόπηκε στις %1 γραμμές.
</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Φύλλο %1</translation>
    </message>
    <message>
        <source>XLSX has no worksheets</source>
        <translation>Το αρχείο XLSX δεν έχει φύλλα εργασίας</translation>
    </message>
    <message>
        <source>## Worksheet: %1

</source>
        <translation>## Φύλλο εργασίας: %1

</translation>
    </message>
</context>
<context>
    <name>OfficeOpenError</name>
    <message>
        <source>This file format is not supported (%1).</source>
        <translation>Αυτή η μορφή αρχείου δεν υποστηρίζεται (%1).</translation>
    </message>
    <message>
        <source>The document is damaged or unreadable (%1): %2.</source>
        <translation>Το έγγραφο είναι κατεστραμμένο ή μη αναγνώσιμο (%1): %2.</translation>
    </message>
    <message>
        <source>The document is damaged or unreadable (%1).</source>
        <translation>Το έγγραφο είναι κατεστραμμένο ή μη αναγνώσιμο (%1).</translation>
    </message>
    <message>
        <source>This document is encrypted or password-protected and cannot be previewed.</source>
        <translation>Αυτό το έγγραφο είναι κρυπτογραφημένο ή προστατεύεται με κωδικό πρόσβασης και δεν είναι δυνατή η προεπισκόπησή του.</translation>
    </message>
    <message>
        <source>This document exceeds an internal safety limit (%1) and cannot be previewed.</source>
        <translation>Αυτό το έγγραφο υπερβαίνει ένα εσωτερικό όριο ασφαλείας (%1) και δεν είναι δυνατή η προεπισκόπησή του.</translation>
    </message>
    <message>
        <source>The document is missing a required part (%1) and cannot be previewed.</source>
        <translation>Από το έγγραφο λείπει ένα απαιτούμενο τμήμα (%1) και δεν είναι δυνατή η προεπισκόπησή του.</translation>
    </message>
</context>
<context>
    <name>OfficePageDump</name>
    <message>
        <source>No page could be written into %1.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή καμίας σελίδας στο %1.</translation>
    </message>
</context>
<context>
    <name>OfficeRenderer</name>
    <message>
        <source>XML parse failed: %1</source>
        <translation>Η ανάλυση XML απέτυχε: %1</translation>
    </message>
    <message>
        <source>The document or font settings changed during layout. Open the document again.</source>
        <translation>Οι ρυθμίσεις του εγγράφου ή της γραμματοσειράς άλλαξαν κατά τη σελιδοποίηση. Ανοίξτε ξανά το έγγραφο.</translation>
    </message>
    <message>
        <source>Unable to open Office document: %1</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του εγγράφου Office: %1</translation>
    </message>
    <message>
        <source>Pages of .%1 files are not available in this build.</source>
        <translation type="vanished">Οι σελίδες αρχείων .%1 δεν είναι διαθέσιμες σε αυτή την έκδοση.</translation>
    </message>
    <message>
        <source>Native Office preview currently supports only PPTX/PPTM/DOCX/DOCM/XLSX/XLSM/RTF/ODT/EPUB and legacy .doc. Legacy .xls/.ppt no longer use COM automation.</source>
        <translation>Η εγγενής προεπισκόπηση Office υποστηρίζει προς το παρόν μόνο PPTX/PPTM/DOCX/DOCM/XLSX/XLSM/RTF/ODT/EPUB και αρχεία .doc 97-2003. Τα αρχεία .xls/.ppt 97-2003 δεν χρησιμοποιούν πλέον αυτοματισμό COM.</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>Το αρχείο δεν είναι έγκυρο πακέτο ZIP OpenXML</translation>
    </message>
    <message>
        <source>DOCX is missing word/document.xml</source>
        <translation>Από το αρχείο DOCX λείπει το word/document.xml</translation>
    </message>
    <message>
        <source>The selected file is not a supported legacy Word document.</source>
        <translation type="vanished">Το επιλεγμένο αρχείο δεν είναι υποστηριζόμενο έγγραφο Word 97-2003.</translation>
    </message>
    <message>
        <source>QTextDocument direct preview currently supports only DOCX/DOCM/PPTX/PPTM</source>
        <translation>Η άμεση προεπισκόπηση QTextDocument υποστηρίζει προς το παρόν μόνο DOCX/DOCM/PPTX/PPTM</translation>
    </message>
    <message>
        <source>PPTX is missing ppt/presentation.xml</source>
        <translation>Από το αρχείο PPTX λείπει το ppt/presentation.xml</translation>
    </message>
</context>
<context>
    <name>OfficeTexts</name>
    <message>
        <source>DOCX pages without the document model are not available in this build.</source>
        <translation type="vanished">Οι σελίδες DOCX χωρίς το μοντέλο εγγράφου δεν είναι διαθέσιμες σε αυτή την έκδοση.</translation>
    </message>
    <message>
        <source>The document produced no pages.</source>
        <translation>Το έγγραφο δεν παρήγαγε σελίδες.</translation>
    </message>
    <message>
        <source>This file has a .%1 extension, but its content is a legacy Office binary document. Native preview currently supports standard OOXML packages only; macros are never executed.</source>
        <translation>Αυτό το αρχείο έχει επέκταση .%1, αλλά το περιεχόμενό του είναι δυαδικό έγγραφο Office 97-2003. Η εγγενής προεπισκόπηση υποστηρίζει προς το παρόν μόνο τυπικά πακέτα OOXML. Οι μακροεντολές δεν εκτελούνται ποτέ.</translation>
    </message>
    <message>
        <source>Unknown Office rendering error</source>
        <translation>Άγνωστο σφάλμα απόδοσης Office</translation>
    </message>
    <message>
        <source>Unable to open Office document: %1</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του εγγράφου Office: %1</translation>
    </message>
    <message>
        <source>No visible cells</source>
        <translation>Δεν υπάρχουν ορατά κελιά</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>Το αρχείο δεν είναι έγκυρο πακέτο ZIP OpenXML</translation>
    </message>
    <message>
        <source>XLSX package is missing workbook worksheets</source>
        <translation>Από το πακέτο XLSX λείπουν τα φύλλα εργασίας του βιβλίου εργασίας</translation>
    </message>
    <message>
        <source>XLSX has no renderable pages</source>
        <translation>Το αρχείο XLSX δεν έχει σελίδες για απόδοση</translation>
    </message>
    <message>
        <source>Failed to initialize DOCX text preview</source>
        <translation>Αποτυχία προετοιμασίας της προεπισκόπησης κειμένου DOCX</translation>
    </message>
    <message>
        <source>The DOCX text document is not available in this build.</source>
        <translation type="vanished">Το έγγραφο κειμένου DOCX δεν είναι διαθέσιμο σε αυτή την έκδοση.</translation>
    </message>
    <message>
        <source>This document type is not available in this build.</source>
        <translation type="vanished">Αυτός ο τύπος εγγράφου δεν είναι διαθέσιμος σε αυτή την έκδοση.</translation>
    </message>
    <message>
        <source>The document produced no content.</source>
        <translation>Το έγγραφο δεν παρήγαγε περιεχόμενο.</translation>
    </message>
    <message>
        <source>Unknown document partial refresh error</source>
        <translation>Άγνωστο σφάλμα μερικής ανανέωσης εγγράφου</translation>
    </message>
    <message>
        <source>Unknown PPTX partial refresh error</source>
        <translation>Άγνωστο σφάλμα μερικής ανανέωσης PPTX</translation>
    </message>
    <message>
        <source>Invalid page range for document partial refresh</source>
        <translation>Μη έγκυρο εύρος σελίδων για μερική ανανέωση εγγράφου</translation>
    </message>
    <message>
        <source>PPTX partial refresh supports only PPTX content</source>
        <translation>Η μερική ανανέωση PPTX υποστηρίζει μόνο περιεχόμενο PPTX</translation>
    </message>
    <message>
        <source>Invalid page range for PPTX partial refresh</source>
        <translation>Μη έγκυρο εύρος σελίδων για μερική ανανέωση PPTX</translation>
    </message>
    <message>
        <source>PPTX has no renderable slides</source>
        <translation>Το αρχείο PPTX δεν έχει διαφάνειες για απόδοση</translation>
    </message>
    <message>
        <source>PPTX has no directly displayable slides</source>
        <translation>Το αρχείο PPTX δεν έχει διαφάνειες που μπορούν να εμφανιστούν άμεσα</translation>
    </message>
    <message>
        <source>Blank slide</source>
        <translation>Κενή διαφάνεια</translation>
    </message>
    <message>
        <source>PPTX has no directly displayable content</source>
        <translation>Το αρχείο PPTX δεν έχει περιεχόμενο που μπορεί να εμφανιστεί άμεσα</translation>
    </message>
    <message>
        <source>Failed to initialize PPTX text preview</source>
        <translation>Αποτυχία προετοιμασίας της προεπισκόπησης κειμένου PPTX</translation>
    </message>
    <message>
        <source>The rest of the presentation is too long to show as a text document.</source>
        <translation>Το υπόλοιπο της παρουσίασης είναι πολύ μεγάλο για να εμφανιστεί ως έγγραφο κειμένου.</translation>
    </message>
</context>
<context>
    <name>OtlMarkdownUploader</name>
    <message>
        <source>The document service address &quot;%1&quot; is not usable: give a host name, reached over https (plain http only for a loopback address).</source>
        <translation>Η διεύθυνση της υπηρεσίας εγγράφων «%1» δεν μπορεί να χρησιμοποιηθεί: δώστε ένα όνομα κεντρικού υπολογιστή, προσβάσιμο μέσω https (απλό http μόνο για διεύθυνση loopback).</translation>
    </message>
    <message>
        <source>No document service is configured. Set &quot;%1&quot; in the settings or the %2 environment variable.</source>
        <translation>Δεν έχει ρυθμιστεί υπηρεσία εγγράφων. Ορίστε το «%1» στις ρυθμίσεις ή τη μεταβλητή περιβάλλοντος %2.</translation>
    </message>
    <message>
        <source>Request failed: %1</source>
        <translation>Το αίτημα απέτυχε: %1</translation>
    </message>
    <message>
        <source>the reply is too large</source>
        <translation>η απάντηση είναι πολύ μεγάλη</translation>
    </message>
    <message>
        <source>the connection closed before the reply</source>
        <translation>η σύνδεση έκλεισε πριν από την απάντηση</translation>
    </message>
    <message>
        <source>the service redirected the request (HTTP %1)</source>
        <translation>η υπηρεσία ανακατεύθυνε το αίτημα (HTTP %1)</translation>
    </message>
    <message>
        <source>Response is not valid JSON</source>
        <translation>Η απάντηση δεν είναι έγκυρο JSON</translation>
    </message>
    <message>
        <source>MCP initialization failed</source>
        <translation>Η προετοιμασία MCP απέτυχε</translation>
    </message>
    <message>
        <source>MCP tool call failed: %1</source>
        <translation>Η κλήση εργαλείου MCP απέτυχε: %1</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Το αίτημα απέτυχε</translation>
    </message>
    <message>
        <source>Missing OTL token. Configure &quot;otl/token&quot; in the settings or the KDOC_TOKEN environment variable.</source>
        <translation>Λείπει το διακριτικό OTL. Ρυθμίστε το «otl/token» στις ρυθμίσεις ή τη μεταβλητή περιβάλλοντος KDOC_TOKEN.</translation>
    </message>
    <message>
        <source>Markdown Document</source>
        <translation>Έγγραφο Markdown</translation>
    </message>
    <message>
        <source>Markdown content is empty.</source>
        <translation>Το περιεχόμενο Markdown είναι κενό.</translation>
    </message>
    <message>
        <source>Unable to parse drive_id.</source>
        <translation>Δεν είναι δυνατή η ανάλυση του drive_id.</translation>
    </message>
    <message>
        <source>Unable to create OTL document.</source>
        <translation>Δεν είναι δυνατή η δημιουργία εγγράφου OTL.</translation>
    </message>
    <message>
        <source>Unable to write Markdown to OTL.</source>
        <translation>Δεν είναι δυνατή η εγγραφή του Markdown στο OTL.</translation>
    </message>
</context>
<context>
    <name>PdfPreviewWidget</name>
    <message>
        <source>This link was not opened: only web and e-mail links can be opened from a preview.</source>
        <translation>Ο σύνδεσμος δεν άνοιξε: από μια προεπισκόπηση ανοίγουν μόνο σύνδεσμοι web και email.</translation>
    </message>
    <message>
        <source>（无标题）</source>
        <translation>(Χωρίς τίτλο)</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Σελιδοδείκτες</translation>
    </message>
    <message>
        <source>Close bookmarks</source>
        <translation>Κλείσιμο σελιδοδεικτών</translation>
    </message>
    <message>
        <source>Copy Selected Text</source>
        <translation>Αντιγραφή επιλεγμένου κειμένου</translation>
    </message>
    <message>
        <source>PDF 需要密码</source>
        <translation>Απαιτείται κωδικός πρόσβασης PDF</translation>
    </message>
    <message>
        <source>此 PDF 已加密，请输入打开密码：</source>
        <translation>Αυτό το PDF είναι κρυπτογραφημένο. Εισαγάγετε τον κωδικό πρόσβασης για να το ανοίξετε:</translation>
    </message>
    <message>
        <source>Rendering document...</source>
        <translation>Απόδοση εγγράφου...</translation>
    </message>
    <message>
        <source>PDF has no renderable pages</source>
        <translation>Το PDF δεν έχει σελίδες για απόδοση</translation>
    </message>
</context>
<context>
    <name>PdfRenderer</name>
    <message>
        <source>Unknown PDFium rendering error</source>
        <translation type="vanished">Άγνωστο σφάλμα απόδοσης PDFium</translation>
    </message>
    <message>
        <source>PDF file is empty.</source>
        <translation>Το αρχείο PDF είναι κενό.</translation>
    </message>
    <message>
        <source>PDF file is too large to preview.</source>
        <translation>Το αρχείο PDF είναι πολύ μεγάλο για προεπισκόπηση.</translation>
    </message>
    <message>
        <source>This PDF requires a password to open.</source>
        <translation>Αυτό το PDF απαιτεί κωδικό πρόσβασης για να ανοίξει.</translation>
    </message>
    <message>
        <source>The PDF password is incorrect.</source>
        <translation>Ο κωδικός πρόσβασης του PDF είναι λανθασμένος.</translation>
    </message>
    <message>
        <source>PDFium cannot read this PDF. It may be corrupted or encrypted.</source>
        <translation type="vanished">Το PDFium δεν μπορεί να διαβάσει αυτό το PDF. Ίσως είναι κατεστραμμένο ή κρυπτογραφημένο.</translation>
    </message>
    <message>
        <source>PDF has no pages</source>
        <translation>Το PDF δεν έχει σελίδες</translation>
    </message>
    <message>
        <source>The document changed during preview. Open it again.</source>
        <translation>Το έγγραφο άλλαξε κατά την προεπισκόπηση. Ανοίξτε το ξανά.</translation>
    </message>
    <message>
        <source>Unable to render PDF page %1</source>
        <translation>Δεν είναι δυνατή η απόδοση της σελίδας %1 του PDF</translation>
    </message>
    <message>
        <source>PDF has no renderable pages</source>
        <translation>Το PDF δεν έχει σελίδες για απόδοση</translation>
    </message>
    <message>
        <source>Unknown PDFium rerender error</source>
        <translation type="vanished">Άγνωστο σφάλμα νέας απόδοσης PDFium</translation>
    </message>
    <message>
        <source>Unable to open PDF: %1</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του PDF: %1</translation>
    </message>
    <message>
        <source>Invalid PDF rerender parameters</source>
        <translation>Μη έγκυρες παράμετροι νέας απόδοσης PDF</translation>
    </message>
    <message>
        <source>Unknown PDF rendering error</source>
        <translation>Άγνωστο σφάλμα απόδοσης PDF</translation>
    </message>
    <message>
        <source>This PDF cannot be read. It may be corrupted or encrypted.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση αυτού του PDF. Ίσως είναι κατεστραμμένο ή κρυπτογραφημένο.</translation>
    </message>
    <message>
        <source>Unknown PDF rerender error</source>
        <translation>Άγνωστο σφάλμα νέας απόδοσης PDF</translation>
    </message>
</context>
<context>
    <name>PdfiumMarkdownConverter</name>
    <message>
        <source>Unable to export image on page %1.</source>
        <translation>Δεν είναι δυνατή η εξαγωγή της εικόνας στη σελίδα %1.</translation>
    </message>
    <message>
        <source>Image on page %1 is empty or too large and was skipped.</source>
        <translation>Η εικόνα στη σελίδα %1 είναι κενή ή πολύ μεγάλη και παραλείφθηκε.</translation>
    </message>
    <message>
        <source>Unable to write PDF image cache: %1</source>
        <translation>Δεν είναι δυνατή η εγγραφή της προσωρινής μνήμης εικόνων PDF: %1</translation>
    </message>
    <message>
        <source>Page %1 image %2</source>
        <translation>Σελίδα %1, εικόνα %2</translation>
    </message>
    <message>
        <source>The PDF image limit has been reached; remaining images were skipped.</source>
        <translation>Συμπληρώθηκε το όριο εικόνων PDF. Οι υπόλοιπες εικόνες παραλείφθηκαν.</translation>
    </message>
    <message>
        <source>PDF file is empty.</source>
        <translation>Το αρχείο PDF είναι κενό.</translation>
    </message>
    <message>
        <source>PDFium cannot read this PDF. It may be corrupted or encrypted.</source>
        <translation type="vanished">Το PDFium δεν μπορεί να διαβάσει αυτό το PDF. Ίσως είναι κατεστραμμένο ή κρυπτογραφημένο.</translation>
    </message>
    <message>
        <source>## Page %1

%2</source>
        <translation>## Σελίδα %1

%2</translation>
    </message>
    <message>
        <source>PDFium did not extract text that can be converted to Markdown.</source>
        <translation type="vanished">Το PDFium δεν εξήγαγε κείμενο που να μπορεί να μετατραπεί σε Markdown.</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>Έγγραφο PDF</translation>
    </message>
    <message>
        <source>This PDF cannot be read. It may be corrupted or encrypted.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση αυτού του PDF. Ίσως είναι κατεστραμμένο ή κρυπτογραφημένο.</translation>
    </message>
    <message>
        <source>No text that can be converted to Markdown was extracted from this PDF.</source>
        <translation>Από αυτό το PDF δεν εξήχθη κείμενο που να μπορεί να μετατραπεί σε Markdown.</translation>
    </message>
</context>
<context>
    <name>PreviewAssociationPage</name>
    <message>
        <source>Windows rejected the change.</source>
        <translation>Τα Windows απέρριψαν την αλλαγή.</translation>
    </message>
    <message>
        <source>The association changed. Review the current previewer and try again.</source>
        <translation>Η συσχέτιση άλλαξε. Ελέγξτε το τρέχον πρόγραμμα προεπισκόπησης και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Windows did not select Glimra after applying the change.</source>
        <translation>Τα Windows δεν επέλεξαν το Glimra μετά την εφαρμογή της αλλαγής.</translation>
    </message>
    <message>
        <source>The previous association could not be restored.</source>
        <translation>Δεν ήταν δυνατή η επαναφορά της προηγούμενης συσχέτισης.</translation>
    </message>
    <message>
        <source>Preview files (%1)</source>
        <translation>Αρχεία για προεπισκόπηση (%1)</translation>
    </message>
    <message>
        <source>Choose a File to Preview in Explorer</source>
        <translation>Επιλογή αρχείου για προεπισκόπηση στην Εξερεύνηση αρχείων</translation>
    </message>
    <message>
        <source>Try an Example</source>
        <translation>Δοκιμή με παράδειγμα</translation>
    </message>
    <message>
        <source>Choose a file that currently uses Glimra.</source>
        <translation>Επιλέξτε ένα αρχείο που χρησιμοποιεί αυτή τη στιγμή το Glimra.</translation>
    </message>
    <message>
        <source>The file is selected in Explorer. Use Alt+P to open the preview pane and reselect the file if needed.</source>
        <translation>Το αρχείο είναι επιλεγμένο στην Εξερεύνηση αρχείων. Πατήστε Alt+P για να ανοίξετε το τμήμα παραθύρου προεπισκόπησης και επιλέξτε ξανά το αρχείο, αν χρειάζεται.</translation>
    </message>
    <message>
        <source>Could not select the file in Explorer (%1).</source>
        <translation>Δεν ήταν δυνατή η επιλογή του αρχείου στην Εξερεύνηση αρχείων (%1).</translation>
    </message>
    <message>
        <source>Review Selection (%1)</source>
        <translation>Έλεγχος επιλογής (%1)</translation>
    </message>
    <message>
        <source>Switch Formats to Glimra</source>
        <translation>Αλλαγή μορφών σε Glimra</translation>
    </message>
    <message>
        <source>Enable Unassociated Formats</source>
        <translation>Ενεργοποίηση μη συσχετισμένων μορφών</translation>
    </message>
    <message>
        <source>Select current previewers or individual extensions to switch.</source>
        <translation>Επιλέξτε τρέχοντα προγράμματα προεπισκόπησης ή μεμονωμένες επεκτάσεις για αλλαγή σε Glimra.</translation>
    </message>
    <message>
        <source>Select file types or individual extensions to enable.</source>
        <translation>Επιλέξτε τύπους αρχείων ή μεμονωμένες επεκτάσεις για ενεργοποίηση.</translation>
    </message>
    <message>
        <source>File Type or Extension</source>
        <translation>Τύπος αρχείου ή επέκταση</translation>
    </message>
    <message>
        <source>Current Previewer</source>
        <translation>Τρέχον πρόγραμμα προεπισκόπησης</translation>
    </message>
    <message>
        <source>Review Selection</source>
        <translation>Έλεγχος επιλογής</translation>
    </message>
    <message>
        <source>Restored %1</source>
        <translation>Επαναφέρθηκαν: %1</translation>
    </message>
    <message>
        <source>Verified %1</source>
        <translation>Επαληθεύτηκαν: %1</translation>
    </message>
    <message>
        <source>Could not update %1</source>
        <translation>Δεν ενημερώθηκαν: %1</translation>
    </message>
    <message>
        <source>Unable to finish the change (%1)</source>
        <translation>Δεν ήταν δυνατή η ολοκλήρωση της αλλαγής (%1)</translation>
    </message>
    <message>
        <source>No preview associations changed.</source>
        <translation>Δεν άλλαξε καμία συσχέτιση προεπισκόπησης.</translation>
    </message>
    <message>
        <source>%1 · %2 (%3)</source>
        <translation>%1 · %2 (%3)</translation>
    </message>
    <message>
        <source>Preview Association Details</source>
        <translation>Λεπτομέρειες συσχέτισης προεπισκόπησης</translation>
    </message>
    <message>
        <source>DLL: %1
Host: %2
AppID: %3
Registered: %4
Listed: %5</source>
        <translation>DLL: %1
Διεργασία: %2
AppID: %3
Καταχωρημένο: %4
Στη λίστα: %5</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Remove Glimra Associations</source>
        <translation>Κατάργηση συσχετίσεων Glimra</translation>
    </message>
    <message>
        <source>Restore previous previewers for formats currently associated with Glimra?</source>
        <translation>Επαναφορά των προηγούμενων προγραμμάτων προεπισκόπησης για τις μορφές που είναι τώρα συσχετισμένες με το Glimra;</translation>
    </message>
    <message>
        <source>Remove Custom Format</source>
        <translation>Κατάργηση προσαρμοσμένης μορφής</translation>
    </message>
    <message>
        <source>Stop Using Glimra</source>
        <translation>Διακοπή χρήσης του Glimra</translation>
    </message>
    <message>
        <source>Restore the previous preview association for %1?</source>
        <translation>Επαναφορά της προηγούμενης συσχέτισης προεπισκόπησης για το %1;</translation>
    </message>
    <message>
        <source>Remove the custom extension %1?</source>
        <translation>Κατάργηση της προσαρμοσμένης επέκτασης %1;</translation>
    </message>
    <message>
        <source>The custom format could not be removed.</source>
        <translation>Δεν ήταν δυνατή η κατάργηση της προσαρμοσμένης μορφής.</translation>
    </message>
    <message>
        <source>There are no matching preview associations to change.</source>
        <translation>Δεν υπάρχουν αντίστοιχες συσχετίσεις προεπισκόπησης για αλλαγή.</translation>
    </message>
    <message>
        <source>Set All to Glimra</source>
        <translation>Ορισμός όλων σε Glimra</translation>
    </message>
    <message>
        <source>Confirm Preview Changes</source>
        <translation>Επιβεβαίωση αλλαγών προεπισκόπησης</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <translation>Ενεργοποίηση: %1</translation>
    </message>
    <message>
        <source>Switch %1</source>
        <translation>Αλλαγή σε Glimra: %1</translation>
    </message>
    <message>
        <source>Repair %1</source>
        <translation>Επιδιόρθωση: %1</translation>
    </message>
    <message>
        <source>These changes apply to the Explorer preview pane.</source>
        <translation>Αυτές οι αλλαγές ισχύουν για το τμήμα παραθύρου προεπισκόπησης της Εξερεύνησης αρχείων.</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Επέκταση</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Confirm All Changes</source>
        <translation>Επιβεβαίωση όλων των αλλαγών</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Εφαρμογή αλλαγών</translation>
    </message>
    <message>
        <source>Add Custom Format</source>
        <translation>Νέα προσαρμοσμένη μορφή</translation>
    </message>
    <message>
        <source>Choose a previewer that understands the file contents. For example, use Text and Code for plain-text .trace files.</source>
        <translation>Επιλέξτε ένα πρόγραμμα προεπισκόπησης που κατανοεί το περιεχόμενο των αρχείων. Για παράδειγμα, χρησιμοποιήστε το Κείμενο και κώδικας για αρχεία .trace απλού κειμένου.</translation>
    </message>
    <message>
        <source>.trace, .rpt</source>
        <translation>.trace, .rpt</translation>
    </message>
    <message>
        <source>File Extensions</source>
        <translation>Επεκτάσεις αρχείων</translation>
    </message>
    <message>
        <source>Preview Type</source>
        <translation>Τύπος προεπισκόπησης</translation>
    </message>
    <message>
        <source>Separate multiple extensions with spaces or commas. Save the format before enabling its preview.</source>
        <translation>Διαχωρίστε πολλές επεκτάσεις με κενά ή κόμματα. Αποθηκεύστε τη μορφή πριν ενεργοποιήσετε την προεπισκόπησή της.</translation>
    </message>
    <message>
        <source>Save Format</source>
        <translation>Αποθήκευση μορφής</translation>
    </message>
    <message>
        <source>Custom Formats</source>
        <translation>Προσαρμοσμένες μορφές</translation>
    </message>
    <message>
        <source>Custom formats saved. Review their current previewers in the list.</source>
        <translation>Οι προσαρμοσμένες μορφές αποθηκεύτηκαν. Ελέγξτε τα τρέχοντα προγράμματα προεπισκόπησής τους στη λίστα.</translation>
    </message>
    <message>
        <source>Enter at least one file extension.</source>
        <translation>Εισαγάγετε τουλάχιστον μία επέκταση αρχείου.</translation>
    </message>
    <message>
        <source>Invalid file extension: %1</source>
        <translation>Μη έγκυρη επέκταση αρχείου: %1</translation>
    </message>
    <message>
        <source>%1 is already in the format list.</source>
        <translation>Το %1 υπάρχει ήδη στη λίστα μορφών.</translation>
    </message>
    <message>
        <source>The custom formats could not be saved.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση των προσαρμοσμένων μορφών.</translation>
    </message>
    <message>
        <source>Word Documents</source>
        <translation>Έγγραφα Word</translation>
    </message>
    <message>
        <source>Excel and Tables</source>
        <translation>Excel και πίνακες</translation>
    </message>
    <message>
        <source>PowerPoint Presentations</source>
        <translation>Παρουσιάσεις PowerPoint</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Εικόνες</translation>
    </message>
    <message>
        <source>E-books</source>
        <translation>Ηλεκτρονικά βιβλία</translation>
    </message>
    <message>
        <source>Code and Scripts</source>
        <translation>Κώδικας και σενάρια</translation>
    </message>
    <message>
        <source>Configuration and Data</source>
        <translation>Ρυθμίσεις παραμέτρων και δεδομένα</translation>
    </message>
    <message>
        <source>Text and Logs</source>
        <translation>Κείμενο και αρχεία καταγραφής</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Δοκιμή</translation>
    </message>
    <message>
        <source>Switch to Glimra</source>
        <translation>Αλλαγή σε Glimra</translation>
    </message>
    <message>
        <source>Enable Preview</source>
        <translation>Ενεργοποίηση προεπισκόπησης</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Επιδιόρθωση</translation>
    </message>
    <message>
        <source>The last preview association change can be undone.</source>
        <translation>Η τελευταία αλλαγή συσχέτισης προεπισκόπησης μπορεί να αναιρεθεί.</translation>
    </message>
    <message>
        <source>Explorer Preview</source>
        <translation>Προεπισκόπηση στην Εξερεύνηση</translation>
    </message>
    <message>
        <source>Manage the previewers used by the Windows preview pane.</source>
        <translation>Διαχειριστείτε τα προγράμματα προεπισκόπησης που χρησιμοποιεί το τμήμα παραθύρου προεπισκόπησης των Windows.</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>Ανανέωση κατάστασης</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Διαγνωστικά</translation>
    </message>
    <message>
        <source>Preview files by selecting them in Explorer. Review the current previewers or try an example.</source>
        <translation>Κάντε προεπισκόπηση αρχείων επιλέγοντάς τα στην Εξερεύνηση αρχείων. Ελέγξτε τα τρέχοντα προγράμματα προεπισκόπησης ή δοκιμάστε ένα παράδειγμα.</translation>
    </message>
    <message>
        <source>View Preview Status</source>
        <translation>Προβολή κατάστασης προεπισκόπησης</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Αργότερα</translation>
    </message>
    <message>
        <source>Glimra Ready</source>
        <translation>Glimra έτοιμο</translation>
    </message>
    <message>
        <source>Other Previewers</source>
        <translation>Άλλα προγράμματα προεπισκόπησης</translation>
    </message>
    <message>
        <source>Unassociated</source>
        <translation>Χωρίς συσχέτιση</translation>
    </message>
    <message>
        <source>Needs Repair</source>
        <translation>Χρειάζεται επιδιόρθωση</translation>
    </message>
    <message>
        <source>Open a selected example in Explorer. Press Alt+P to show the preview pane.</source>
        <translation>Ανοίξτε ένα επιλεγμένο παράδειγμα στην Εξερεύνηση αρχείων. Πατήστε Alt+P για να εμφανιστεί το τμήμα παραθύρου προεπισκόπησης.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Λεπτομέρειες</translation>
    </message>
    <message>
        <source>Retry Failed</source>
        <translation>Επανάληψη αποτυχημένων</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>Αναίρεση τελευταίας αλλαγής</translation>
    </message>
    <message>
        <source>Manage Formats</source>
        <translation>Διαχείριση μορφών</translation>
    </message>
    <message>
        <source>Preview formats by file type</source>
        <translation>Μορφές προεπισκόπησης ανά τύπο αρχείου</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Τύπος αρχείου</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Επεκτάσεις</translation>
    </message>
    <message>
        <source>Current Previewer / Status</source>
        <translation>Τρέχον πρόγραμμα / Κατάσταση</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ενέργειες</translation>
    </message>
    <message>
        <source>Other Previewer</source>
        <translation>Άλλο πρόγραμμα προεπισκόπησης</translation>
    </message>
    <message>
        <source>No Previewer</source>
        <translation>Χωρίς πρόγραμμα προεπισκόπησης</translation>
    </message>
    <message>
        <source>Glimra · Needs Repair</source>
        <translation>Glimra · Χρειάζεται επιδιόρθωση</translation>
    </message>
    <message>
        <source>Status Unavailable</source>
        <translation>Κατάσταση μη διαθέσιμη</translation>
    </message>
    <message>
        <source>Text and Code</source>
        <translation>Κείμενο και κώδικας</translation>
    </message>
    <message>
        <source>CSV / TSV Tables</source>
        <translation>Πίνακες CSV / TSV</translation>
    </message>
    <message>
        <source>Office Documents</source>
        <translation>Έγγραφα Office</translation>
    </message>
    <message>
        <source>Legacy Word and PowerPoint</source>
        <translation>Word και PowerPoint 97-2003</translation>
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
        <translation>Άλλα προγράμματα προεπισκόπησης %1</translation>
    </message>
    <message>
        <source>Unassociated %1</source>
        <translation>Χωρίς συσχέτιση %1</translation>
    </message>
    <message>
        <source>Needs Repair %1</source>
        <translation>Χρειάζεται επιδιόρθωση %1</translation>
    </message>
    <message>
        <source>Unavailable %1</source>
        <translation>Μη διαθέσιμα %1</translation>
    </message>
    <message>
        <source>%1 and more (%2)</source>
        <translation>%1 και άλλες (%2)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Cannot read the registry file %1. Repair it, or move it aside to start with an empty one, then try again.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του αρχείου μητρώου %1. Επιδιορθώστε το ή μετακινήστε το για να ξεκινήσετε με ένα κενό αρχείο και, στη συνέχεια, δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Cannot read the association journal %1. Repair it, or move it aside (the previous previewers it recorded are then forgotten), then try again.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του ημερολογίου συσχετίσεων %1. Επιδιορθώστε το ή μετακινήστε το (τα προηγούμενα προγράμματα προεπισκόπησης που έχει καταγράψει τότε ξεχνιούνται) και, στη συνέχεια, δοκιμάστε ξανά.</translation>
    </message>
</context>
<context>
    <name>PreviewWidget</name>
    <message>
        <source>Create OTL Document</source>
        <translation>Δημιουργία εγγράφου OTL</translation>
    </message>
    <message>
        <source>Uploading OTL...</source>
        <translation>Αποστολή στο OTL...</translation>
    </message>
    <message>
        <source>Uploading OTL document...</source>
        <translation>Αποστολή εγγράφου OTL...</translation>
    </message>
    <message>
        <source>OTL document created. The link has been copied to the clipboard.</source>
        <translation>Το έγγραφο OTL δημιουργήθηκε. Ο σύνδεσμος αντιγράφηκε στο Πρόχειρο.</translation>
    </message>
    <message>
        <source>OTL document created.</source>
        <translation>Το έγγραφο OTL δημιουργήθηκε.</translation>
    </message>
    <message>
        <source>OTL upload failed.</source>
        <translation>Η αποστολή στο OTL απέτυχε.</translation>
    </message>
    <message>
        <source>OTL upload failed: %1</source>
        <translation>Η αποστολή στο OTL απέτυχε: %1</translation>
    </message>
    <message>
        <source>Fit Width (click for Actual Size)</source>
        <translation>Προσαρμογή στο πλάτος (κάντε κλικ για πραγματικό μέγεθος)</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Προσαρμογή στο πλάτος</translation>
    </message>
    <message>
        <source>Unsupported file: %1</source>
        <translation>Μη υποστηριζόμενο αρχείο: %1</translation>
    </message>
    <message>
        <source>PDF Markdown rendering is unavailable because PDFium is not enabled in this build.</source>
        <translation type="vanished">Η απόδοση PDF σε Markdown δεν είναι διαθέσιμη, επειδή το PDFium δεν είναι ενεργοποιημένο σε αυτή την έκδοση.</translation>
    </message>
    <message>
        <source>PDF to Markdown conversion failed.</source>
        <translation>Η μετατροπή PDF σε Markdown απέτυχε.</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>Η προεπισκόπηση απέτυχε</translation>
    </message>
    <message>
        <source>This link was not opened: only web and e-mail links can be opened from a preview.</source>
        <translation>Ο σύνδεσμος δεν άνοιξε: από μια προεπισκόπηση ανοίγουν μόνο σύνδεσμοι web και email.</translation>
    </message>
    <message>
        <source>Copy Markdown</source>
        <translation>Αντιγραφή Markdown</translation>
    </message>
    <message>
        <source>Settings application was not found.</source>
        <translation>Η εφαρμογή Ρυθμίσεις δεν βρέθηκε.</translation>
    </message>
    <message>
        <source>Settings application could not be opened.</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα της εφαρμογής Ρυθμίσεις.</translation>
    </message>
    <message>
        <source>Standalone preview window could not be opened.</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα του αυτόνομου παραθύρου προεπισκόπησης.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Αντιγραφή συνδέσμου</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Αντιγράφηκε</translation>
    </message>
    <message>
        <source>A lightweight preview pane for Windows Explorer.
Preview files quickly without opening extra applications.

Store builds do not silently take over existing preview associations. Use Settings to set or remove user bindings for formats you want Glimra to handle.</source>
        <translation>Ένα ελαφρύ τμήμα παραθύρου προεπισκόπησης για την Εξερεύνηση αρχείων των Windows.
Γρήγορη προεπισκόπηση αρχείων χωρίς άνοιγμα άλλων εφαρμογών.

Οι εκδόσεις του Store δεν αναλαμβάνουν σιωπηρά τις υπάρχουσες συσχετίσεις προεπισκόπησης. Χρησιμοποιήστε τις Ρυθμίσεις για να ορίσετε ή να καταργήσετε συσχετίσεις χρήστη για τις μορφές που θέλετε να χειρίζεται το Glimra.</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Σελιδοδείκτες</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Σμίκρυνση</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Μεγέθυνση</translation>
    </message>
    <message>
        <source>Toggle Rendered/Source</source>
        <translation>Εναλλαγή μορφοποιημένου/πηγαίου</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Εύρεση</translation>
    </message>
    <message>
        <source>Open in Standalone Window</source>
        <translation>Άνοιγμα σε αυτόνομο παράθυρο</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Άνοιγμα Ρυθμίσεων</translation>
    </message>
    <message>
        <source>About Glimra</source>
        <translation>Πληροφορίες για το Glimra</translation>
    </message>
    <message>
        <source>Previous Match</source>
        <translation>Προηγούμενη αντιστοιχία</translation>
    </message>
    <message>
        <source>Next Match</source>
        <translation>Επόμενη αντιστοιχία</translation>
    </message>
    <message>
        <source>Close Find</source>
        <translation>Κλείσιμο εύρεσης</translation>
    </message>
    <message>
        <source>PDF Markdown rendering is unavailable because PDF support is not enabled in this build.</source>
        <translation type="vanished">Η απόδοση PDF σε Markdown δεν είναι διαθέσιμη, επειδή η υποστήριξη PDF δεν είναι ενεργοποιημένη σε αυτή την έκδοση.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Το αρχείο δεν βρέθηκε: %1</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
</context>
<context>
    <name>QuickLookEntry</name>
    <message>
        <source>another agent is running; --file %1 was not shown by this start.</source>
        <translation>εκτελείται άλλος πράκτορας· το --file %1 δεν εμφανίστηκε από αυτή την εκκίνηση.</translation>
    </message>
    <message>
        <source>another agent is running; --screenshot %1 was not written.</source>
        <translation>εκτελείται άλλος πράκτορας· το --screenshot %1 δεν γράφτηκε.</translation>
    </message>
    <message>
        <source>the agent&apos;s lock in the runtime folder cannot be taken.</source>
        <translation>το κλείδωμα του πράκτορα στον φάκελο εκτέλεσης δεν μπορεί να ληφθεί.</translation>
    </message>
    <message>
        <source>Quick Preview does not start.</source>
        <translation>Η Γρήγορη προεπισκόπηση δεν ξεκινά.</translation>
    </message>
</context>
<context>
    <name>RtfImporter</name>
    <message>
        <source>Groups nested deeper than %1 levels were read as part of the group at level %1.</source>
        <translation>Οι ομάδες με εμφώλευση βαθύτερη από %1 επίπεδα διαβάστηκαν ως μέρος της ομάδας στο επίπεδο %1.</translation>
    </message>
</context>
<context>
    <name>RuntimeFolder</name>
    <message>
        <source>The runtime folder %1 cannot be used.</source>
        <translation>Ο φάκελος εκτέλεσης %1 δεν μπορεί να χρησιμοποιηθεί.</translation>
    </message>
    <message>
        <source>The runtime folder %1 does not exist.</source>
        <translation>Ο φάκελος εκτέλεσης %1 δεν υπάρχει.</translation>
    </message>
    <message>
        <source>The runtime folder %1 cannot be read: %2.</source>
        <translation>Ο φάκελος εκτέλεσης %1 δεν μπορεί να διαβαστεί: %2.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not a folder.</source>
        <translation>Ο φάκελος εκτέλεσης %1 δεν είναι φάκελος.</translation>
    </message>
    <message>
        <source>The runtime folder %1 does not belong to this user.</source>
        <translation>Ο φάκελος εκτέλεσης %1 δεν ανήκει σε αυτόν τον χρήστη.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is open to other users (mode %2).</source>
        <translation>Ο φάκελος εκτέλεσης %1 είναι ανοιχτός σε άλλους χρήστες (λειτουργία %2).</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Preview Associations</source>
        <translation>Συσχετίσεις προεπισκόπησης</translation>
    </message>
    <message>
        <source>Application Settings</source>
        <translation>Ρυθμίσεις εφαρμογής</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Έκδοση %1</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Όπως το σύστημα</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Ανοιχτόχρωμο</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Σκουρόχρωμο</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Ρυθμίσεις εμφάνισης</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Θέμα</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Μέγεθος γραμματοσειράς</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Ενημερώσεις</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>Άνοιγμα φακέλου αρχείων καταγραφής</translation>
    </message>
    <message>
        <source>Restart Preview Host</source>
        <translation>Επανεκκίνηση διεργασίας προεπισκόπησης</translation>
    </message>
    <message>
        <source>Open Standalone Preview</source>
        <translation>Άνοιγμα αυτόνομης προεπισκόπησης</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Έλεγχος για ενημερώσεις</translation>
    </message>
    <message>
        <source>File previewer opened</source>
        <translation>Η αυτόνομη προεπισκόπηση άνοιξε</translation>
    </message>
    <message>
        <source>Terminated prevhost=%1, GlimraHost=%2, dllhost=%3</source>
        <translation>Τερματίστηκαν: prevhost=%1, GlimraHost=%2, dllhost=%3</translation>
    </message>
    <message>
        <source>Language setting saved. Restarting settings...</source>
        <translation>Η ρύθμιση γλώσσας αποθηκεύτηκε. Επανεκκίνηση των ρυθμίσεων...</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Έλεγχος...</translation>
    </message>
    <message>
        <source>View Update</source>
        <translation>Προβολή ενημέρωσης</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Υπάρχει διαθέσιμη ενημέρωση</translation>
    </message>
    <message>
        <source>Download Glimra %1</source>
        <translation>Λήψη του Glimra %1</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Λήψη...</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <translation>Λήψη %1%</translation>
    </message>
    <message>
        <source>Retry Download</source>
        <translation>Επανάληψη λήψης</translation>
    </message>
    <message>
        <source>The update download failed. Click to retry.</source>
        <translation>Η λήψη της ενημέρωσης απέτυχε. Κάντε κλικ για να δοκιμάσετε ξανά.</translation>
    </message>
    <message>
        <source>Restart to Update</source>
        <translation>Επανεκκίνηση για ενημέρωση</translation>
    </message>
    <message>
        <source>The update is ready. Closing Settings will install it without reopening Settings.</source>
        <translation>Η ενημέρωση είναι έτοιμη. Με το κλείσιμο των Ρυθμίσεων θα εγκατασταθεί χωρίς να ανοίξουν ξανά οι Ρυθμίσεις.</translation>
    </message>
    <message>
        <source>Run Installer</source>
        <translation>Εκτέλεση προγράμματος εγκατάστασης</translation>
    </message>
    <message>
        <source>You are already on the latest version.
Current version: %1</source>
        <translation>Έχετε ήδη την πιο πρόσφατη έκδοση.
Τρέχουσα έκδοση: %1</translation>
    </message>
    <message>
        <source>New version found: %1 -&gt; %2</source>
        <translation>Βρέθηκε νέα έκδοση: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Update Check Failed</source>
        <translation>Ο έλεγχος για ενημερώσεις απέτυχε</translation>
    </message>
    <message>
        <source>Installer downloaded: %1</source>
        <translation>Έγινε λήψη του προγράμματος εγκατάστασης: %1</translation>
    </message>
    <message>
        <source>Downloading installer: %1</source>
        <translation>Λήψη προγράμματος εγκατάστασης: %1</translation>
    </message>
    <message>
        <source>No release notes provided</source>
        <translation>Δεν υπάρχουν σημειώσεις έκδοσης</translation>
    </message>
    <message>
        <source>New version %1 is available.

Current version: %2

Release notes:
%3

Download the installer?</source>
        <translation>Η νέα έκδοση %1 είναι διαθέσιμη.

Τρέχουσα έκδοση: %2

Σημειώσεις έκδοσης:
%3

Λήψη του προγράμματος εγκατάστασης;</translation>
    </message>
    <message>
        <source>New Version Found</source>
        <translation>Βρέθηκε νέα έκδοση</translation>
    </message>
    <message>
        <source>Update Download Failed</source>
        <translation>Η λήψη της ενημέρωσης απέτυχε</translation>
    </message>
    <message>
        <source>The installer cannot be verified: the update information did not come over HTTPS with a SHA-256 digest. Download it again from a verified source.</source>
        <translation>Δεν είναι δυνατή η επαλήθευση του προγράμματος εγκατάστασης: οι πληροφορίες ενημέρωσης δεν ήρθαν μέσω HTTPS με σύνοψη SHA-256. Κάντε ξανά λήψη από επαληθευμένη πηγή.</translation>
    </message>
    <message>
        <source>The downloaded installer has changed. Download it again before installing.</source>
        <translation>Το πρόγραμμα εγκατάστασης που λήφθηκε έχει αλλάξει. Κάντε ξανά λήψη πριν από την εγκατάσταση.</translation>
    </message>
    <message>
        <source>Failed to Start Installer</source>
        <translation>Αποτυχία εκκίνησης προγράμματος εγκατάστασης</translation>
    </message>
    <message>
        <source>Unable to start installer:
%1</source>
        <translation>Δεν είναι δυνατή η εκκίνηση του προγράμματος εγκατάστασης:
%1</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Λήψη ενημέρωσης</translation>
    </message>
    <message>
        <source>The update is still downloading. Stop the download and close Settings?</source>
        <translation>Η λήψη της ενημέρωσης βρίσκεται ακόμη σε εξέλιξη. Διακοπή της λήψης και κλείσιμο των Ρυθμίσεων;</translation>
    </message>
</context>
<context>
    <name>SharedFileReader</name>
    <message>
        <source>not a regular file</source>
        <translation>δεν είναι κανονικό αρχείο</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του %1: %2</translation>
    </message>
    <message>
        <source>File is too large to preview: %1</source>
        <translation>Το αρχείο είναι πολύ μεγάλο για προεπισκόπηση: %1</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του %1: %2</translation>
    </message>
    <message>
        <source>Internal error: missing output buffer</source>
        <translation>Εσωτερικό σφάλμα: λείπει η προσωρινή μνήμη εξόδου</translation>
    </message>
    <message>
        <source>Internal error: missing output text</source>
        <translation>Εσωτερικό σφάλμα: λείπει το κείμενο εξόδου</translation>
    </message>
    <message>
        <source>System error %1</source>
        <translation>Σφάλμα συστήματος %1</translation>
    </message>
</context>
<context>
    <name>SpreadsheetPreviewWidget</name>
    <message>
        <source>Copy Selection</source>
        <translation>Αντιγραφή επιλογής</translation>
    </message>
    <message>
        <source>The XLSX reader is not available in this build</source>
        <translation type="vanished">Το πρόγραμμα ανάγνωσης XLSX δεν είναι διαθέσιμο σε αυτή την έκδοση</translation>
    </message>
    <message>
        <source>Unable to start reading the workbook: %1</source>
        <translation>Δεν είναι δυνατή η έναρξη ανάγνωσης του βιβλίου εργασίας: %1</translation>
    </message>
    <message>
        <source>Unable to read the workbook: %1</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του βιβλίου εργασίας: %1</translation>
    </message>
    <message>
        <source>XLSX has no previewable worksheets</source>
        <translation>Το αρχείο XLSX δεν έχει φύλλα εργασίας για προεπισκόπηση</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Φύλλο</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>No update URL is configured. Set GLIMRA_UPDATE_URL or place update-url.txt beside the executable.</source>
        <translation>Δεν έχει ρυθμιστεί URL ενημέρωσης. Ορίστε το GLIMRA_UPDATE_URL ή τοποθετήστε το update-url.txt δίπλα στο εκτελέσιμο αρχείο.</translation>
    </message>
    <message>
        <source>Invalid update URL: %1</source>
        <translation>Μη έγκυρο URL ενημέρωσης: %1</translation>
    </message>
    <message>
        <source>Update check failed: %1</source>
        <translation>Ο έλεγχος για ενημερώσεις απέτυχε: %1</translation>
    </message>
    <message>
        <source>The update information is larger than 1 MiB.</source>
        <translation>Οι πληροφορίες ενημέρωσης υπερβαίνουν το 1 MiB.</translation>
    </message>
    <message>
        <source>No installer download URL is available.</source>
        <translation>Δεν υπάρχει διαθέσιμο URL λήψης του προγράμματος εγκατάστασης.</translation>
    </message>
    <message>
        <source>Unable to create download file: %1</source>
        <translation>Δεν είναι δυνατή η δημιουργία του αρχείου λήψης: %1</translation>
    </message>
    <message>
        <source>The installer size does not match the update manifest.</source>
        <translation>Το μέγεθος του προγράμματος εγκατάστασης δεν ταιριάζει με το μανιφέστο ενημέρωσης.</translation>
    </message>
    <message>
        <source>The installer download is empty.</source>
        <translation>Το πρόγραμμα εγκατάστασης που λήφθηκε είναι κενό.</translation>
    </message>
    <message>
        <source>The installer SHA-256 digest does not match.</source>
        <translation>Η σύνοψη SHA-256 του προγράμματος εγκατάστασης δεν ταιριάζει.</translation>
    </message>
    <message>
        <source>Failed to download installer: %1</source>
        <translation>Η λήψη του προγράμματος εγκατάστασης απέτυχε: %1</translation>
    </message>
    <message>
        <source>Update information is not valid JSON: %1</source>
        <translation>Οι πληροφορίες ενημέρωσης δεν είναι έγκυρο JSON: %1</translation>
    </message>
    <message>
        <source>The update manifest has no Linux package for %1.</source>
        <translation>Το μανιφέστο ενημέρωσης δεν έχει πακέτο Linux για %1.</translation>
    </message>
    <message>
        <source>Update information is missing the version field</source>
        <translation>Από τις πληροφορίες ενημέρωσης λείπει το πεδίο έκδοσης</translation>
    </message>
    <message>
        <source>The update manifest contains an invalid package version.</source>
        <translation>Το μανιφέστο ενημέρωσης περιέχει μη έγκυρη έκδοση πακέτου.</translation>
    </message>
    <message>
        <source>The update manifest contains an invalid installer size.</source>
        <translation>Το μανιφέστο ενημέρωσης περιέχει μη έγκυρο μέγεθος προγράμματος εγκατάστασης.</translation>
    </message>
    <message>
        <source>Update information contains an invalid SHA-256 digest.</source>
        <translation>Οι πληροφορίες ενημέρωσης περιέχουν μη έγκυρη σύνοψη SHA-256.</translation>
    </message>
    <message>
        <source>The update manifest contains no usable installer URL.</source>
        <translation>Το μανιφέστο ενημέρωσης δεν περιέχει χρησιμοποιήσιμο URL προγράμματος εγκατάστασης.</translation>
    </message>
    <message>
        <source>New version %1 was found, but update information is missing download_url</source>
        <translation>Βρέθηκε η νέα έκδοση %1, αλλά από τις πληροφορίες ενημέρωσης λείπει το download_url</translation>
    </message>
</context>
<context>
    <name>WindowControls</name>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Ελαχιστοποίηση</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Μεγιστοποίηση</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Επαναφορά</translation>
    </message>
</context>
<context>
    <name>XlsxRenderer</name>
    <message>
        <source>Direct spreadsheet view currently supports only XLSX content</source>
        <translation>Η άμεση προβολή υπολογιστικών φύλλων υποστηρίζει προς το παρόν μόνο περιεχόμενο XLSX</translation>
    </message>
    <message>
        <source>This file has a .%1 extension, but its content is a legacy Excel binary workbook. Native preview currently supports standard OOXML packages only; macros are never executed.</source>
        <translation>Αυτό το αρχείο έχει επέκταση .%1, αλλά το περιεχόμενό του είναι δυαδικό βιβλίο εργασίας Excel 97-2003. Η εγγενής προεπισκόπηση υποστηρίζει προς το παρόν μόνο τυπικά πακέτα OOXML. Οι μακροεντολές δεν εκτελούνται ποτέ.</translation>
    </message>
    <message>
        <source>Unable to open XLSX archive</source>
        <translation>Δεν είναι δυνατό το άνοιγμα της αρχειοθήκης XLSX</translation>
    </message>
    <message>
        <source>XLSX has no worksheets</source>
        <translation>Το αρχείο XLSX δεν έχει φύλλα εργασίας</translation>
    </message>
    <message>
        <source>XML data is empty</source>
        <translation>Τα δεδομένα XML είναι κενά</translation>
    </message>
    <message>
        <source>XML parse failed: %1</source>
        <translation>Η ανάλυση XML απέτυχε: %1</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>compression method %1</source>
        <translation>μέθοδος συμπίεσης %1</translation>
    </message>
    <message>
        <source>entry declares %1 bytes, more than the %2 bytes allowed</source>
        <translation>η καταχώριση δηλώνει %1 byte, περισσότερα από τα %2 byte που επιτρέπονται</translation>
    </message>
    <message>
        <source>the file changed after it was opened</source>
        <translation>το αρχείο άλλαξε μετά το άνοιγμά του</translation>
    </message>
    <message>
        <source>not enough memory to inflate the entry</source>
        <translation>δεν υπάρχει αρκετή μνήμη για την αποσυμπίεση της καταχώρισης</translation>
    </message>
    <message>
        <source>the entry ends before its declared size</source>
        <translation>η καταχώριση τελειώνει πριν από το δηλωμένο μέγεθός της</translation>
    </message>
    <message>
        <source>the entry holds more data than it declares</source>
        <translation>η καταχώριση περιέχει περισσότερα δεδομένα από όσα δηλώνει</translation>
    </message>
    <message>
        <source>CRC-32 mismatch</source>
        <translation>αναντιστοιχία CRC-32</translation>
    </message>
</context>
<context>
    <name>quicklook::QuickLookAgent</name>
    <message>
        <source>Hide Quick Preview</source>
        <translation>Απόκρυψη Γρήγορης προεπισκόπησης</translation>
    </message>
    <message>
        <source>Show Quick Preview</source>
        <translation>Εμφάνιση Γρήγορης προεπισκόπησης</translation>
    </message>
    <message>
        <source>Glimra Quick Preview - %1</source>
        <translation>Γρήγορη προεπισκόπηση Glimra - %1</translation>
    </message>
    <message>
        <source>Glimra Quick Preview is running</source>
        <translation>Η Γρήγορη προεπισκόπηση Glimra εκτελείται</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Άνοιγμα Ρυθμίσεων</translation>
    </message>
    <message>
        <source>Exit Quick Preview</source>
        <translation>Έξοδος από τη Γρήγορη προεπισκόπηση</translation>
    </message>
</context>
<context>
    <name>quicklook::QuickLookWindow</name>
    <message>
        <source>Quick Preview</source>
        <translation>Γρήγορη προεπισκόπηση</translation>
    </message>
    <message>
        <source>Close Preview (Esc)</source>
        <translation>Κλείσιμο προεπισκόπησης (Esc)</translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation>Κλείσιμο προεπισκόπησης</translation>
    </message>
    <message>
        <source>Quick Preview - %1</source>
        <translation>Γρήγορη προεπισκόπηση - %1</translation>
    </message>
    <message>
        <source>Loading %1...</source>
        <translation>Φόρτωση %1...</translation>
    </message>
</context>
</TS>
