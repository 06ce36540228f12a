<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>CodePreviewWidget</name>
    <message>
        <source>showing the first %1 MiB of %2 MiB</source>
        <translation>%2 MiB&apos;ın ilk %1 MiB&apos;ı gösteriliyor</translation>
    </message>
</context>
<context>
    <name>ConvertError</name>
    <message>
        <source>Part of this document was left out because it goes past a limit of the preview.</source>
        <translation>Önizlemenin bir sınırını aştığı için bu belgenin bir kısmı atlandı.</translation>
    </message>
    <message>
        <source>unsupported input: %1</source>
        <translation>desteklenmeyen girdi: %1</translation>
    </message>
    <message>
        <source>malformed document (%1): %2</source>
        <translation>hatalı belge (%1): %2</translation>
    </message>
    <message>
        <source>malformed document: %1</source>
        <translation>hatalı belge: %1</translation>
    </message>
    <message>
        <source>document is encrypted</source>
        <translation>belge şifrelenmiş</translation>
    </message>
    <message>
        <source>resource limit exceeded (%1): %2</source>
        <translation>kaynak sınırı aşıldı (%1): %2</translation>
    </message>
    <message>
        <source>missing required part: %1</source>
        <translation>gerekli bölüm eksik: %1</translation>
    </message>
    <message>
        <source>io error: %1</source>
        <translation>G/Ç hatası: %1</translation>
    </message>
</context>
<context>
    <name>CsvRenderer</name>
    <message>
        <source>Delimited table preview currently supports only CSV/TSV</source>
        <translation>Sınırlandırılmış tablo önizlemesi şu anda yalnızca CSV/TSV biçimini destekler</translation>
    </message>
    <message>
        <source>Delimited file has no previewable rows</source>
        <translation>Sınırlandırılmış dosyada önizlenebilir satır yok</translation>
    </message>
</context>
<context>
    <name>CustomMessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>DebugShell</name>
    <message>
        <source>Glimra Debug Shell - %1</source>
        <translation>Glimra Hata Ayıklama Kabuğu - %1</translation>
    </message>
    <message>
        <source>Open preview file</source>
        <translation>Önizlenecek dosyayı aç</translation>
    </message>
    <message>
        <source>Supported preview files</source>
        <translation>Desteklenen önizleme dosyaları</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tüm dosyalar</translation>
    </message>
</context>
<context>
    <name>DocxBuilder</name>
    <message>
        <source>Text boxes nest deeper than %1 levels; deeper content was kept as text.</source>
        <translation>Metin kutuları %1 düzeyden daha derin iç içe geçmiş; daha derindeki içerik metin olarak korundu.</translation>
    </message>
    <message>
        <source>Cannot read the main document part</source>
        <translation>Ana belge bölümü okunamıyor</translation>
    </message>
    <message>
        <source>The document has no body</source>
        <translation>Belgenin gövdesi yok</translation>
    </message>
    <message>
        <source>脚注</source>
        <translation>Dipnotlar</translation>
    </message>
    <message>
        <source>尾注</source>
        <translation>Son notlar</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>Dosya geçerli bir OpenXML ZIP paketi değil</translation>
    </message>
    <message>
        <source>The file changed while it was being read</source>
        <translation>Dosya okunurken değişti</translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation>Dosya boş</translation>
    </message>
    <message>
        <source>Table nesting exceeds %1 levels; deeper content was flattened to text.</source>
        <translation>Tabloların iç içe geçme derinliği %1 düzeyi aşıyor; daha derindeki içerik düz metne dönüştürüldü.</translation>
    </message>
</context>
<context>
    <name>EpubImporter</name>
    <message>
        <source>The chapter %1 is not well-formed XHTML; it was read as HTML.</source>
        <translation>%1 bölümü iyi biçimlendirilmiş XHTML değil; HTML olarak okundu.</translation>
    </message>
    <message>
        <source>The chapter %1 is not well-formed XHTML and too large to read as HTML; it was left out.</source>
        <translation>%1 bölümü iyi biçimlendirilmiş XHTML değil ve HTML olarak okunamayacak kadar büyük; atlandı.</translation>
    </message>
</context>
<context>
    <name>FileBrowserWindow</name>
    <message>
        <source>Folder path</source>
        <translation>Klasör yolu</translation>
    </message>
    <message>
        <source>Edit the folder path and press Enter to open it.</source>
        <translation>Klasör yolunu düzenleyin ve açmak için Enter tuşuna basın.</translation>
    </message>
    <message>
        <source>Edit path</source>
        <translation>Yolu düzenle</translation>
    </message>
    <message>
        <source>Enter a folder path.</source>
        <translation>Bir klasör yolu girin.</translation>
    </message>
    <message>
        <source>Folder does not exist. Check the path, then press Enter.</source>
        <translation>Klasör yok. Yolu denetleyin, ardından Enter tuşuna basın.</translation>
    </message>
    <message>
        <source>Switch to Dark Mode</source>
        <translation>Koyu moda geç</translation>
    </message>
    <message>
        <source>Switch to Light Mode</source>
        <translation>Açık moda geç</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dosyalar</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Klasör aç</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Dosya aç</translation>
    </message>
    <message>
        <source>Loading folder...</source>
        <translation>Klasör yükleniyor...</translation>
    </message>
    <message>
        <source>Open in System File Manager</source>
        <translation>Sistem dosya yöneticisinde aç</translation>
    </message>
    <message>
        <source>Open with System App</source>
        <translation>Sistem uygulamasıyla aç</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Dosya konumunu aç</translation>
    </message>
</context>
<context>
    <name>ImagePreviewWidget</name>
    <message>
        <source>Unable to open image: %1</source>
        <translation>Resim açılamıyor: %1</translation>
    </message>
    <message>
        <source>Image is too large to preview: %1 x %2 pixels</source>
        <translation>Resim önizleme için çok büyük: %1 x %2 piksel</translation>
    </message>
    <message>
        <source>Unable to decode image %1: %2</source>
        <translation>%1 resminin kodu çözülemiyor: %2</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Resmi kopyala</translation>
    </message>
    <message>
        <source>Save Image As...</source>
        <translation>Resmi farklı kaydet...</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation>Resmi farklı kaydet</translation>
    </message>
    <message>
        <source>PNG images (*.png);;JPEG images (*.jpg *.jpeg);;BMP images (*.bmp);;WebP images (*.webp);;All files (*)</source>
        <translation>PNG resimleri (*.png);;JPEG resimleri (*.jpg *.jpeg);;BMP resimleri (*.bmp);;WebP resimleri (*.webp);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Kaydetme başarısız oldu</translation>
    </message>
    <message>
        <source>Unable to save image to: %1</source>
        <translation>Resim şu konuma kaydedilemiyor: %1</translation>
    </message>
</context>
<context>
    <name>LegacyOfficeParser</name>
    <message>
        <source>The file is not an OLE Compound File document.</source>
        <translation>Dosya bir OLE Bileşik Dosyası belgesi değil.</translation>
    </message>
    <message>
        <source>The OLE Compound File header is truncated.</source>
        <translation>OLE Bileşik Dosyası üst bilgisi kesik.</translation>
    </message>
    <message>
        <source>Unsupported OLE Compound File geometry.</source>
        <translation>Desteklenmeyen OLE Bileşik Dosyası geometrisi.</translation>
    </message>
    <message>
        <source>The OLE FAT table is missing.</source>
        <translation>OLE FAT tablosu eksik.</translation>
    </message>
    <message>
        <source>The OLE directory stream could not be read.</source>
        <translation>OLE dizin akışı okunamadı.</translation>
    </message>
    <message>
        <source>Sheet%1</source>
        <translation>Sayfa%1</translation>
    </message>
    <message>
        <source>No BIFF records were found in the legacy Excel workbook.</source>
        <translation>Excel 97-2003 çalışma kitabında BIFF kaydı bulunamadı.</translation>
    </message>
    <message>
        <source>The workbook sheet directory was missing; records were exposed as a single worksheet.</source>
        <translation>Çalışma kitabının sayfa dizini eksikti; kayıtlar tek bir çalışma sayfası olarak gösterildi.</translation>
    </message>
    <message>
        <source>No readable cells were found in the legacy Excel workbook.</source>
        <translation>Excel 97-2003 çalışma kitabında okunabilir hücre bulunamadı.</translation>
    </message>
    <message>
        <source>Version 1 reads BIFF worksheet values and merged ranges; charts, macros and exact Excel formatting are not rendered yet.</source>
        <translation>Sürüm 1, BIFF çalışma sayfalarının değerlerini ve birleştirilmiş aralıklarını okur; grafikler, makrolar ve tam Excel biçimlendirmesi henüz işlenmez.</translation>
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
        <translation>Office 97-2003 ayrıştırıcısı sonuç döndürmedi.</translation>
    </message>
    <message>
        <source>The legacy Office file is empty.</source>
        <translation>Office 97-2003 dosyası boş.</translation>
    </message>
    <message>
        <source>The OLE file does not contain a supported WordDocument, Workbook or PowerPoint Document stream.</source>
        <translation>OLE dosyası desteklenen bir WordDocument, Workbook veya PowerPoint Document akışı içermiyor.</translation>
    </message>
    <message>
        <source>The PowerPoint Document stream is missing or truncated.</source>
        <translation>PowerPoint Document akışı eksik veya kesik.</translation>
    </message>
    <message>
        <source>Some slide pictures were left out: a slide shows at most %1 pictures and a presentation at most %2.</source>
        <translation>Bazı slayt resimleri atlandı: bir slayt en fazla %1, bir sunu en fazla %2 resim gösterir.</translation>
    </message>
    <message>
        <source>PowerPoint text records were incomplete; readable text recovery was used.</source>
        <translation>PowerPoint metin kayıtları eksikti; okunabilir metin kurtarma kullanıldı.</translation>
    </message>
    <message>
        <source>No readable PowerPoint slide text was found.</source>
        <translation>Okunabilir PowerPoint slayt metni bulunamadı.</translation>
    </message>
    <message>
        <source>No supported embedded PowerPoint image fills were found; the preview uses selectable slide text.</source>
        <translation>Desteklenen gömülü PowerPoint resim dolgusu bulunamadı; önizleme seçilebilir slayt metnini kullanıyor.</translation>
    </message>
    <message>
        <source>Embedded WMF/EMF pictures are skipped in this Word preview.</source>
        <translation>Gömülü WMF/EMF resimleri bu Word önizlemesinde atlanır.</translation>
    </message>
    <message>
        <source>Some pictures of this Word document were left out because it holds too many of them.</source>
        <translation>Bu Word belgesindeki bazı resimler, belge çok fazla resim içerdiği için atlandı.</translation>
    </message>
    <message>
        <source>The Word piece table could not be decoded completely; readable text recovery was used.</source>
        <translation>Word parça tablosunun kodu tamamen çözülemedi; okunabilir metin kurtarma kullanıldı.</translation>
    </message>
    <message>
        <source>Unexpected Word FIB signature; attempting recovery.</source>
        <translation>Beklenmeyen Word FIB imzası; kurtarma deneniyor.</translation>
    </message>
    <message>
        <source>No readable Word document content was found.</source>
        <translation>Okunabilir Word belgesi içeriği bulunamadı.</translation>
    </message>
    <message>
        <source>Text box content was recovered without original shape position or text direction.</source>
        <translation>Metin kutusu içeriği, özgün şekil konumu ve metin yönü olmadan kurtarıldı.</translation>
    </message>
    <message>
        <source>The Word stylesheet was truncated; remaining styles were skipped.</source>
        <translation>Word stil sayfası kesikti; kalan stiller atlandı.</translation>
    </message>
    <message>
        <source>A cyclic Word style inheritance chain was cut; remaining styles were applied from the acyclic prefix.</source>
        <translation>Döngüsel bir Word stil devralma zinciri kesildi; kalan stiller zincirin döngüsel olmayan başından uygulandı.</translation>
    </message>
    <message>
        <source>%1 files are not supported; only %2 and newer files can be previewed.</source>
        <translation>%1 dosyaları desteklenmiyor; yalnızca %2 ve daha yeni dosyalar önizlenebilir.</translation>
    </message>
    <message>
        <source>This Word 6.0/95 document is shown as plain text, without its formatting.</source>
        <translation>Bu Word 6.0/95 belgesi biçimlendirmesi olmadan düz metin olarak gösteriliyor.</translation>
    </message>
</context>
<context>
    <name>LegacyPowerPointRenderer</name>
    <message>
        <source>No renderable slides were found in the legacy PowerPoint presentation.</source>
        <translation>PowerPoint 97-2003 sunusunda işlenebilir slayt bulunamadı.</translation>
    </message>
    <message>
        <source>The selected file is not a supported legacy PowerPoint presentation.</source>
        <translation>Seçilen dosya desteklenen bir PowerPoint 97-2003 sunusu değil.</translation>
    </message>
    <message>
        <source>Unable to open legacy PowerPoint document: %1</source>
        <translation>PowerPoint 97-2003 belgesi açılamıyor: %1</translation>
    </message>
    <message>
        <source>Unknown legacy PowerPoint rendering error</source>
        <translation>Bilinmeyen PowerPoint 97-2003 işleme hatası</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>Slayt %1</translation>
    </message>
    <message>
        <source>Legacy PPT · Slide %1</source>
        <translation>PPT 97-2003 · Slayt %1</translation>
    </message>
</context>
<context>
    <name>LegacySpreadsheetRenderer</name>
    <message>
        <source>The selected file is not a supported legacy Excel workbook.</source>
        <translation>Seçilen dosya desteklenen bir Excel 97-2003 çalışma kitabı değil.</translation>
    </message>
    <message>
        <source>No readable worksheets were found in the legacy Excel workbook.</source>
        <translation>Excel 97-2003 çalışma kitabında okunabilir çalışma sayfası bulunamadı.</translation>
    </message>
</context>
<context>
    <name>LegacyWordRenderer</name>
    <message>
        <source>The selected file is not a supported legacy Word document.</source>
        <translation>Seçilen dosya desteklenen bir Word 97-2003 belgesi değil.</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>Russian</source>
        <translation>Rusça</translation>
    </message>
    <message>
        <source>Turkish (Turkey)</source>
        <translation>Türkçe (Türkiye)</translation>
    </message>
    <message>
        <source>Greek (Greece)</source>
        <translation>Yunanca (Yunanistan)</translation>
    </message>
    <message>
        <source>German (Germany)</source>
        <translation>Almanca (Almanya)</translation>
    </message>
    <message>
        <source>Italian (Italy)</source>
        <translation>İtalyanca (İtalya)</translation>
    </message>
    <message>
        <source>Czech (Czech Republic)</source>
        <translation>Çekçe (Çekya)</translation>
    </message>
    <message>
        <source>Japanese (Japan)</source>
        <translation>Japonca (Japonya)</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korece</translation>
    </message>
    <message>
        <source>French (France)</source>
        <translation>Fransızca (Fransa)</translation>
    </message>
    <message>
        <source>Polish (Poland)</source>
        <translation>Lehçe (Polonya)</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>İsveççe</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Litvanca</translation>
    </message>
    <message>
        <source>Simplified Chinese (Mainland China)</source>
        <translation>Basitleştirilmiş Çince (Çin Anakarası)</translation>
    </message>
    <message>
        <source>Traditional Chinese (Taiwan)</source>
        <translation>Geleneksel Çince (Tayvan)</translation>
    </message>
    <message>
        <source>English (United States)</source>
        <translation>İngilizce (Amerika Birleşik Devletleri)</translation>
    </message>
    <message>
        <source>Dutch (Netherlands)</source>
        <translation>Felemenkçe (Hollanda)</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>Portekizce (Brezilya)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>Portekizce (Portekiz)</translation>
    </message>
    <message>
        <source>Spanish (Mexico)</source>
        <translation>İspanyolca (Meksika)</translation>
    </message>
    <message>
        <source>Vietnamese (Vietnam)</source>
        <translation>Vietnamca (Vietnam)</translation>
    </message>
    <message>
        <source>Arabic (Jordan)</source>
        <translation>Arapça (Ürdün)</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Sistemi takip et</translation>
    </message>
</context>
<context>
    <name>MarkdownRenderer</name>
    <message>
        <source>showing the first %1 MiB of %2 MiB</source>
        <translation>%2 MiB&apos;ın ilk %1 MiB&apos;ı gösteriliyor</translation>
    </message>
    <message>
        <source>md4c failed to render Markdown</source>
        <translation>md4c, Markdown&apos;ı işleyemedi</translation>
    </message>
    <message>
        <source>showing the first %1 of %2 table cells</source>
        <translation>%2 tablo hücresinin ilk %1 tanesi gösteriliyor</translation>
    </message>
</context>
<context>
    <name>OfficeMarkdownConverter</name>
    <message>
        <source>Unsupported OpenXML content: %1</source>
        <translation>Desteklenmeyen OpenXML içeriği: %1</translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation>Dosya boş</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>Dosya geçerli bir OpenXML ZIP paketi değil</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Resim</translation>
    </message>
    <message>
        <source>[Image]</source>
        <translation>[Resim]</translation>
    </message>
    <message>
        <source>DOCX is missing word/document.xml</source>
        <translation>DOCX dosyasında word/document.xml eksik</translation>
    </message>
    <message>
        <source>Table image</source>
        <translation>Tablo resmi</translation>
    </message>
    <message>
        <source>[External image](%1)

</source>
        <translation>[Dış resim](%1)

</translation>
    </message>
    <message>
        <source>Unsupported image format: %1</source>
        <translation>Desteklenmeyen resim biçimi: %1</translation>
    </message>
    <message>
        <source>_[Unsupported image: %1]_

</source>
        <translation>_[Desteklenmeyen resim: %1]_

</translation>
    </message>
    <message>
        <source>The image preview limit has been reached.</source>
        <translation>Önizlemedeki resim sınırına ulaşıldı.</translation>
    </message>
    <message>
        <source>Unable to read image: %1</source>
        <translation>Resim okunamıyor: %1</translation>
    </message>
    <message>
        <source>Image is too large and was skipped: %1</source>
        <translation>Resim çok büyük olduğu için atlandı: %1</translation>
    </message>
    <message>
        <source>_[Skipped image: %1]_

</source>
        <translation>_[Atlanan resim: %1]_

</translation>
    </message>
    <message>
        <source>Image path is unsafe and was skipped: %1</source>
        <translation>Resim yolu güvenli olmadığı için atlandı: %1</translation>
    </message>
    <message>
        <source>Unable to write image cache: %1</source>
        <translation>Resim önbelleği yazılamıyor: %1</translation>
    </message>
    <message>
        <source>Unable to finish writing image cache: %1</source>
        <translation>Resim önbelleğine yazma tamamlanamıyor: %1</translation>
    </message>
    <message>
        <source>PPTX has no slide XML files</source>
        <translation>PPTX dosyasında slayt XML dosyası yok</translation>
    </message>
    <message>
        <source>## Slide %1

</source>
        <translation>## Slayt %1

</translation>
    </message>
    <message>
        <source>_This slide has no text._

</source>
        <translation>_Bu slaytta metin yok._

</translation>
    </message>
    <message>
        <source>Slide %1 image</source>
        <translation>Slayt %1 resmi</translation>
    </message>
    <message>
        <source>[Image]

</source>
        <translation>[Resim]

</translation>
    </message>
    <message>
        <source>

&gt; Preview content was truncated.
</source>
        <translation>

&gt; Önizleme içeriği kısaltıldı.
</translation>
    </message>
    <message>
        <source>XML parse failed: %1</source>
        <translation>XML ayrıştırma başarısız oldu: %1</translation>
    </message>
    <message>
        <source>%1 declares %2 bytes, more than the %3 bytes allowed</source>
        <translation>%1, %2 bayt bildiriyor; bu, izin verilen %3 bayttan fazla</translation>
    </message>
    <message>
        <source>Worksheet image</source>
        <translation>Çalışma sayfası resmi</translation>
    </message>
    <message>
        <source>### Images

</source>
        <translation>### Resimler

</translation>
    </message>
    <message>
        <source>_Unable to read worksheet XML._

</source>
        <translation>_Çalışma sayfası XML&apos;i okunamıyor._

</translation>
    </message>
    <message>
        <source>_Unable to parse worksheet XML._

</source>
        <translation>_Çalışma sayfası XML&apos;i ayrıştırılamıyor._

</translation>
    </message>
    <message>
        <source>_No visible cells._

</source>
        <translation>_Görünür hücre yok._

</translation>
    </message>
    <message>
        <source>
&gt; Worksheet preview was truncated to %1 rows.
</source>
        <translation>
&gt; Çalışma sayfası önizlemesi %1 satıra kısaltıldı.
</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Sayfa %1</translation>
    </message>
    <message>
        <source>XLSX has no worksheets</source>
        <translation>XLSX dosyasında çalışma sayfası yok</translation>
    </message>
    <message>
        <source>## Worksheet: %1

</source>
        <translation>## Çalışma sayfası: %1

</translation>
    </message>
</context>
<context>
    <name>OfficeOpenError</name>
    <message>
        <source>This file format is not supported (%1).</source>
        <translation>Bu dosya biçimi desteklenmiyor (%1).</translation>
    </message>
    <message>
        <source>The document is damaged or unreadable (%1): %2.</source>
        <translation>Belge hasarlı veya okunamıyor (%1): %2.</translation>
    </message>
    <message>
        <source>The document is damaged or unreadable (%1).</source>
        <translation>Belge hasarlı veya okunamıyor (%1).</translation>
    </message>
    <message>
        <source>This document is encrypted or password-protected and cannot be previewed.</source>
        <translation>Bu belge şifrelenmiş veya parola korumalı olduğundan önizlenemiyor.</translation>
    </message>
    <message>
        <source>This document exceeds an internal safety limit (%1) and cannot be previewed.</source>
        <translation>Bu belge bir iç güvenlik sınırını (%1) aştığından önizlenemiyor.</translation>
    </message>
    <message>
        <source>The document is missing a required part (%1) and cannot be previewed.</source>
        <translation>Belgede gerekli bir bölüm (%1) eksik olduğundan önizlenemiyor.</translation>
    </message>
</context>
<context>
    <name>OfficePageDump</name>
    <message>
        <source>No page could be written into %1.</source>
        <translation>%1 içine hiçbir sayfa yazılamadı.</translation>
    </message>
</context>
<context>
    <name>OfficeRenderer</name>
    <message>
        <source>XML parse failed: %1</source>
        <translation>XML ayrıştırma başarısız oldu: %1</translation>
    </message>
    <message>
        <source>The document or font settings changed during layout. Open the document again.</source>
        <translation>Belge veya yazı tipi ayarları sayfa düzeni sırasında değişti. Belgeyi yeniden açın.</translation>
    </message>
    <message>
        <source>Unable to open Office document: %1</source>
        <translation>Office belgesi açılamıyor: %1</translation>
    </message>
    <message>
        <source>Pages of .%1 files are not available in this build.</source>
        <translation type="vanished">.%1 dosyalarının sayfaları bu derlemede kullanılamıyor.</translation>
    </message>
    <message>
        <source>Native Office preview currently supports only PPTX/PPTM/DOCX/DOCM/XLSX/XLSM/RTF/ODT/EPUB and legacy .doc. Legacy .xls/.ppt no longer use COM automation.</source>
        <translation>Yerel Office önizlemesi şu anda yalnızca PPTX/PPTM/DOCX/DOCM/XLSX/XLSM/RTF/ODT/EPUB ve .doc (97-2003) biçimlerini destekler. .xls/.ppt (97-2003) dosyaları artık COM otomasyonu kullanmıyor.</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>Dosya geçerli bir OpenXML ZIP paketi değil</translation>
    </message>
    <message>
        <source>DOCX is missing word/document.xml</source>
        <translation>DOCX dosyasında word/document.xml eksik</translation>
    </message>
    <message>
        <source>The selected file is not a supported legacy Word document.</source>
        <translation type="vanished">Seçilen dosya desteklenen bir Word 97-2003 belgesi değil.</translation>
    </message>
    <message>
        <source>QTextDocument direct preview currently supports only DOCX/DOCM/PPTX/PPTM</source>
        <translation>QTextDocument ile doğrudan önizleme şu anda yalnızca DOCX/DOCM/PPTX/PPTM biçimlerini destekler</translation>
    </message>
    <message>
        <source>PPTX is missing ppt/presentation.xml</source>
        <translation>PPTX dosyasında ppt/presentation.xml eksik</translation>
    </message>
</context>
<context>
    <name>OfficeTexts</name>
    <message>
        <source>DOCX pages without the document model are not available in this build.</source>
        <translation type="vanished">Belge modeli olmadan DOCX sayfaları bu derlemede kullanılamıyor.</translation>
    </message>
    <message>
        <source>The document produced no pages.</source>
        <translation>Belgeden hiç sayfa oluşmadı.</translation>
    </message>
    <message>
        <source>This file has a .%1 extension, but its content is a legacy Office binary document. Native preview currently supports standard OOXML packages only; macros are never executed.</source>
        <translation>Bu dosyanın uzantısı .%1, ancak içeriği ikili bir Office 97-2003 belgesi. Yerel önizleme şu anda yalnızca standart OOXML paketlerini destekler; makrolar hiçbir zaman çalıştırılmaz.</translation>
    </message>
    <message>
        <source>Unknown Office rendering error</source>
        <translation>Bilinmeyen Office işleme hatası</translation>
    </message>
    <message>
        <source>Unable to open Office document: %1</source>
        <translation>Office belgesi açılamıyor: %1</translation>
    </message>
    <message>
        <source>No visible cells</source>
        <translation>Görünür hücre yok</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>Dosya geçerli bir OpenXML ZIP paketi değil</translation>
    </message>
    <message>
        <source>XLSX package is missing workbook worksheets</source>
        <translation>XLSX paketinde çalışma kitabının çalışma sayfaları eksik</translation>
    </message>
    <message>
        <source>XLSX has no renderable pages</source>
        <translation>XLSX dosyasında işlenebilir sayfa yok</translation>
    </message>
    <message>
        <source>Failed to initialize DOCX text preview</source>
        <translation>DOCX metin önizlemesi başlatılamadı</translation>
    </message>
    <message>
        <source>The DOCX text document is not available in this build.</source>
        <translation type="vanished">DOCX metin belgesi bu derlemede kullanılamıyor.</translation>
    </message>
    <message>
        <source>This document type is not available in this build.</source>
        <translation type="vanished">Bu belge türü bu derlemede kullanılamıyor.</translation>
    </message>
    <message>
        <source>The document produced no content.</source>
        <translation>Belgeden hiç içerik oluşmadı.</translation>
    </message>
    <message>
        <source>Unknown document partial refresh error</source>
        <translation>Bilinmeyen belge kısmi yenileme hatası</translation>
    </message>
    <message>
        <source>Unknown PPTX partial refresh error</source>
        <translation>Bilinmeyen PPTX kısmi yenileme hatası</translation>
    </message>
    <message>
        <source>Invalid page range for document partial refresh</source>
        <translation>Belgenin kısmi yenilemesi için geçersiz sayfa aralığı</translation>
    </message>
    <message>
        <source>PPTX partial refresh supports only PPTX content</source>
        <translation>PPTX kısmi yenilemesi yalnızca PPTX içeriğini destekler</translation>
    </message>
    <message>
        <source>Invalid page range for PPTX partial refresh</source>
        <translation>PPTX kısmi yenilemesi için geçersiz sayfa aralığı</translation>
    </message>
    <message>
        <source>PPTX has no renderable slides</source>
        <translation>PPTX dosyasında işlenebilir slayt yok</translation>
    </message>
    <message>
        <source>PPTX has no directly displayable slides</source>
        <translation>PPTX dosyasında doğrudan görüntülenebilir slayt yok</translation>
    </message>
    <message>
        <source>Blank slide</source>
        <translation>Boş slayt</translation>
    </message>
    <message>
        <source>PPTX has no directly displayable content</source>
        <translation>PPTX dosyasında doğrudan görüntülenebilir içerik yok</translation>
    </message>
    <message>
        <source>Failed to initialize PPTX text preview</source>
        <translation>PPTX metin önizlemesi başlatılamadı</translation>
    </message>
    <message>
        <source>The rest of the presentation is too long to show as a text document.</source>
        <translation>Sunumun geri kalanı metin belgesi olarak gösterilemeyecek kadar uzun.</translation>
    </message>
</context>
<context>
    <name>OtlMarkdownUploader</name>
    <message>
        <source>The document service address &quot;%1&quot; is not usable: give a host name, reached over https (plain http only for a loopback address).</source>
        <translation>Belge hizmeti adresi &quot;%1&quot; kullanılamıyor: https üzerinden erişilen bir ana bilgisayar adı girin (düz http yalnızca geri döngü adresi için).</translation>
    </message>
    <message>
        <source>No document service is configured. Set &quot;%1&quot; in the settings or the %2 environment variable.</source>
        <translation>Belge hizmeti yapılandırılmamış. Ayarlarda &quot;%1&quot; değerini veya %2 ortam değişkenini ayarlayın.</translation>
    </message>
    <message>
        <source>Request failed: %1</source>
        <translation>İstek başarısız oldu: %1</translation>
    </message>
    <message>
        <source>the reply is too large</source>
        <translation>yanıt çok büyük</translation>
    </message>
    <message>
        <source>the connection closed before the reply</source>
        <translation>bağlantı yanıttan önce kapandı</translation>
    </message>
    <message>
        <source>the service redirected the request (HTTP %1)</source>
        <translation>hizmet isteği yeniden yönlendirdi (HTTP %1)</translation>
    </message>
    <message>
        <source>Response is not valid JSON</source>
        <translation>Yanıt geçerli bir JSON değil</translation>
    </message>
    <message>
        <source>MCP initialization failed</source>
        <translation>MCP başlatılamadı</translation>
    </message>
    <message>
        <source>MCP tool call failed: %1</source>
        <translation>MCP araç çağrısı başarısız oldu: %1</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>İstek başarısız oldu</translation>
    </message>
    <message>
        <source>Missing OTL token. Configure &quot;otl/token&quot; in the settings or the KDOC_TOKEN environment variable.</source>
        <translation>OTL belirteci eksik. Ayarlarda &quot;otl/token&quot; değerini veya KDOC_TOKEN ortam değişkenini yapılandırın.</translation>
    </message>
    <message>
        <source>Markdown Document</source>
        <translation>Markdown Belgesi</translation>
    </message>
    <message>
        <source>Markdown content is empty.</source>
        <translation>Markdown içeriği boş.</translation>
    </message>
    <message>
        <source>Unable to parse drive_id.</source>
        <translation>drive_id ayrıştırılamıyor.</translation>
    </message>
    <message>
        <source>Unable to create OTL document.</source>
        <translation>OTL belgesi oluşturulamıyor.</translation>
    </message>
    <message>
        <source>Unable to write Markdown to OTL.</source>
        <translation>Markdown, OTL&apos;ye yazılamıyor.</translation>
    </message>
</context>
<context>
    <name>PdfPreviewWidget</name>
    <message>
        <source>This link was not opened: only web and e-mail links can be opened from a preview.</source>
        <translation>Bu bağlantı açılmadı: önizlemeden yalnızca web ve e-posta bağlantıları açılabilir.</translation>
    </message>
    <message>
        <source>（无标题）</source>
        <translation>(Başlıksız)</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Yer işaretleri</translation>
    </message>
    <message>
        <source>Close bookmarks</source>
        <translation>Yer işaretlerini kapat</translation>
    </message>
    <message>
        <source>Copy Selected Text</source>
        <translation>Seçili metni kopyala</translation>
    </message>
    <message>
        <source>PDF 需要密码</source>
        <translation>PDF parolası gerekli</translation>
    </message>
    <message>
        <source>此 PDF 已加密，请输入打开密码：</source>
        <translation>Bu PDF şifrelenmiş. Açmak için parolayı girin:</translation>
    </message>
    <message>
        <source>Rendering document...</source>
        <translation>Belge işleniyor...</translation>
    </message>
    <message>
        <source>PDF has no renderable pages</source>
        <translation>PDF dosyasında işlenebilir sayfa yok</translation>
    </message>
</context>
<context>
    <name>PdfRenderer</name>
    <message>
        <source>Unknown PDFium rendering error</source>
        <translation type="vanished">Bilinmeyen PDFium işleme hatası</translation>
    </message>
    <message>
        <source>PDF file is empty.</source>
        <translation>PDF dosyası boş.</translation>
    </message>
    <message>
        <source>PDF file is too large to preview.</source>
        <translation>PDF dosyası önizleme için çok büyük.</translation>
    </message>
    <message>
        <source>This PDF requires a password to open.</source>
        <translation>Bu PDF dosyasını açmak için parola gerekiyor.</translation>
    </message>
    <message>
        <source>The PDF password is incorrect.</source>
        <translation>PDF parolası yanlış.</translation>
    </message>
    <message>
        <source>PDFium cannot read this PDF. It may be corrupted or encrypted.</source>
        <translation type="vanished">PDFium bu PDF dosyasını okuyamıyor. Dosya bozuk veya şifrelenmiş olabilir.</translation>
    </message>
    <message>
        <source>PDF has no pages</source>
        <translation>PDF dosyasında sayfa yok</translation>
    </message>
    <message>
        <source>The document changed during preview. Open it again.</source>
        <translation>Belge önizleme sırasında değişti. Belgeyi yeniden açın.</translation>
    </message>
    <message>
        <source>Unable to render PDF page %1</source>
        <translation>PDF sayfası %1 işlenemiyor</translation>
    </message>
    <message>
        <source>PDF has no renderable pages</source>
        <translation>PDF dosyasında işlenebilir sayfa yok</translation>
    </message>
    <message>
        <source>Unknown PDFium rerender error</source>
        <translation type="vanished">Bilinmeyen PDFium yeniden işleme hatası</translation>
    </message>
    <message>
        <source>Unable to open PDF: %1</source>
        <translation>PDF açılamıyor: %1</translation>
    </message>
    <message>
        <source>Invalid PDF rerender parameters</source>
        <translation>Geçersiz PDF yeniden işleme parametreleri</translation>
    </message>
    <message>
        <source>Unknown PDF rendering error</source>
        <translation>Bilinmeyen PDF işleme hatası</translation>
    </message>
    <message>
        <source>This PDF cannot be read. It may be corrupted or encrypted.</source>
        <translation>Bu PDF dosyası okunamıyor. Dosya bozuk veya şifrelenmiş olabilir.</translation>
    </message>
    <message>
        <source>Unknown PDF rerender error</source>
        <translation>Bilinmeyen PDF yeniden işleme hatası</translation>
    </message>
</context>
<context>
    <name>PdfiumMarkdownConverter</name>
    <message>
        <source>Unable to export image on page %1.</source>
        <translation>%1. sayfadaki resim dışa aktarılamıyor.</translation>
    </message>
    <message>
        <source>Image on page %1 is empty or too large and was skipped.</source>
        <translation>%1. sayfadaki resim boş veya çok büyük olduğu için atlandı.</translation>
    </message>
    <message>
        <source>Unable to write PDF image cache: %1</source>
        <translation>PDF resim önbelleği yazılamıyor: %1</translation>
    </message>
    <message>
        <source>Page %1 image %2</source>
        <translation>Sayfa %1, resim %2</translation>
    </message>
    <message>
        <source>The PDF image limit has been reached; remaining images were skipped.</source>
        <translation>PDF resim sınırına ulaşıldı; kalan resimler atlandı.</translation>
    </message>
    <message>
        <source>PDF file is empty.</source>
        <translation>PDF dosyası boş.</translation>
    </message>
    <message>
        <source>PDFium cannot read this PDF. It may be corrupted or encrypted.</source>
        <translation type="vanished">PDFium bu PDF dosyasını okuyamıyor. Dosya bozuk veya şifrelenmiş olabilir.</translation>
    </message>
    <message>
        <source>## Page %1

%2</source>
        <translation>## Sayfa %1

%2</translation>
    </message>
    <message>
        <source>PDFium did not extract text that can be converted to Markdown.</source>
        <translation type="vanished">PDFium, Markdown&apos;a dönüştürülebilecek metin ayıklamadı.</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>PDF Belgesi</translation>
    </message>
    <message>
        <source>This PDF cannot be read. It may be corrupted or encrypted.</source>
        <translation>Bu PDF dosyası okunamıyor. Dosya bozuk veya şifrelenmiş olabilir.</translation>
    </message>
    <message>
        <source>No text that can be converted to Markdown was extracted from this PDF.</source>
        <translation>Bu PDF dosyasından Markdown&apos;a dönüştürülebilecek metin ayıklanamadı.</translation>
    </message>
</context>
<context>
    <name>PreviewAssociationPage</name>
    <message>
        <source>Windows rejected the change.</source>
        <translation>Windows değişikliği reddetti.</translation>
    </message>
    <message>
        <source>The association changed. Review the current previewer and try again.</source>
        <translation>İlişkilendirme değişti. Geçerli önizleyiciyi gözden geçirip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Windows did not select Glimra after applying the change.</source>
        <translation>Windows, değişiklik uygulandıktan sonra Glimra&apos;yı seçmedi.</translation>
    </message>
    <message>
        <source>The previous association could not be restored.</source>
        <translation>Önceki ilişkilendirme geri yüklenemedi.</translation>
    </message>
    <message>
        <source>Preview files (%1)</source>
        <translation>Önizleme dosyaları (%1)</translation>
    </message>
    <message>
        <source>Choose a File to Preview in Explorer</source>
        <translation>Dosya Gezgini&apos;nde önizlenecek dosya seç</translation>
    </message>
    <message>
        <source>Try an Example</source>
        <translation>Örnek dene</translation>
    </message>
    <message>
        <source>Choose a file that currently uses Glimra.</source>
        <translation>Şu anda Glimra&apos;yı kullanan bir dosya seçin.</translation>
    </message>
    <message>
        <source>The file is selected in Explorer. Use Alt+P to open the preview pane and reselect the file if needed.</source>
        <translation>Dosya, Dosya Gezgini&apos;nde seçildi. Önizleme bölmesini açmak için Alt+P tuşlarını kullanın ve gerekirse dosyayı yeniden seçin.</translation>
    </message>
    <message>
        <source>Could not select the file in Explorer (%1).</source>
        <translation>Dosya, Dosya Gezgini&apos;nde seçilemedi (%1).</translation>
    </message>
    <message>
        <source>Review Selection (%1)</source>
        <translation>Seçimi gözden geçir (%1)</translation>
    </message>
    <message>
        <source>Switch Formats to Glimra</source>
        <translation>Biçimleri Glimra&apos;ya geçir</translation>
    </message>
    <message>
        <source>Enable Unassociated Formats</source>
        <translation>İlişkilendirilmemiş biçimleri etkinleştir</translation>
    </message>
    <message>
        <source>Select current previewers or individual extensions to switch.</source>
        <translation>Geçirilecek geçerli önizleyicileri veya tek tek uzantıları seçin.</translation>
    </message>
    <message>
        <source>Select file types or individual extensions to enable.</source>
        <translation>Etkinleştirilecek dosya türlerini veya tek tek uzantıları seçin.</translation>
    </message>
    <message>
        <source>File Type or Extension</source>
        <translation>Dosya türü veya uzantı</translation>
    </message>
    <message>
        <source>Current Previewer</source>
        <translation>Geçerli önizleyici</translation>
    </message>
    <message>
        <source>Review Selection</source>
        <translation>Seçimi gözden geçir</translation>
    </message>
    <message>
        <source>Restored %1</source>
        <translation>Geri yüklendi: %1</translation>
    </message>
    <message>
        <source>Verified %1</source>
        <translation>Doğrulandı: %1</translation>
    </message>
    <message>
        <source>Could not update %1</source>
        <translation>Güncelleştirilemedi: %1</translation>
    </message>
    <message>
        <source>Unable to finish the change (%1)</source>
        <translation>Değişiklik tamamlanamıyor (%1)</translation>
    </message>
    <message>
        <source>No preview associations changed.</source>
        <translation>Hiçbir önizleme ilişkilendirmesi değişmedi.</translation>
    </message>
    <message>
        <source>%1 · %2 (%3)</source>
        <translation>%1 · %2 (%3)</translation>
    </message>
    <message>
        <source>Preview Association Details</source>
        <translation>Önizleme ilişkilendirmesi ayrıntıları</translation>
    </message>
    <message>
        <source>DLL: %1
Host: %2
AppID: %3
Registered: %4
Listed: %5</source>
        <translation>DLL: %1
Ana bilgisayar: %2
AppID: %3
Kayıtlı: %4
Listelenmiş: %5</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Remove Glimra Associations</source>
        <translation>Glimra ilişkilendirmelerini kaldır</translation>
    </message>
    <message>
        <source>Restore previous previewers for formats currently associated with Glimra?</source>
        <translation>Şu anda Glimra ile ilişkilendirilmiş biçimler için önceki önizleyiciler geri yüklensin mi?</translation>
    </message>
    <message>
        <source>Remove Custom Format</source>
        <translation>Özel biçimi kaldır</translation>
    </message>
    <message>
        <source>Stop Using Glimra</source>
        <translation>Glimra&apos;yı kullanmayı bırak</translation>
    </message>
    <message>
        <source>Restore the previous preview association for %1?</source>
        <translation>%1 için önceki önizleme ilişkilendirmesi geri yüklensin mi?</translation>
    </message>
    <message>
        <source>Remove the custom extension %1?</source>
        <translation>%1 özel uzantısı kaldırılsın mı?</translation>
    </message>
    <message>
        <source>The custom format could not be removed.</source>
        <translation>Özel biçim kaldırılamadı.</translation>
    </message>
    <message>
        <source>There are no matching preview associations to change.</source>
        <translation>Değiştirilecek eşleşen önizleme ilişkilendirmesi yok.</translation>
    </message>
    <message>
        <source>Set All to Glimra</source>
        <translation>Tümünü Glimra olarak ayarla</translation>
    </message>
    <message>
        <source>Confirm Preview Changes</source>
        <translation>Önizleme değişikliklerini onayla</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <translation>Etkinleştir: %1</translation>
    </message>
    <message>
        <source>Switch %1</source>
        <translation>Geçir: %1</translation>
    </message>
    <message>
        <source>Repair %1</source>
        <translation>Onar: %1</translation>
    </message>
    <message>
        <source>These changes apply to the Explorer preview pane.</source>
        <translation>Bu değişiklikler Dosya Gezgini önizleme bölmesi için geçerlidir.</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Uzantı</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Eylem</translation>
    </message>
    <message>
        <source>Confirm All Changes</source>
        <translation>Tüm değişiklikleri onayla</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Değişiklikleri uygula</translation>
    </message>
    <message>
        <source>Add Custom Format</source>
        <translation>Özel biçim ekle</translation>
    </message>
    <message>
        <source>Choose a previewer that understands the file contents. For example, use Text and Code for plain-text .trace files.</source>
        <translation>Dosya içeriğini anlayan bir önizleyici seçin. Örneğin düz metin .trace dosyaları için &quot;Metin ve kod&quot; seçeneğini kullanın.</translation>
    </message>
    <message>
        <source>.trace, .rpt</source>
        <translation>.trace, .rpt</translation>
    </message>
    <message>
        <source>File Extensions</source>
        <translation>Dosya uzantıları</translation>
    </message>
    <message>
        <source>Preview Type</source>
        <translation>Önizleme türü</translation>
    </message>
    <message>
        <source>Separate multiple extensions with spaces or commas. Save the format before enabling its preview.</source>
        <translation>Birden çok uzantıyı boşluk veya virgülle ayırın. Önizlemesini etkinleştirmeden önce biçimi kaydedin.</translation>
    </message>
    <message>
        <source>Save Format</source>
        <translation>Biçimi kaydet</translation>
    </message>
    <message>
        <source>Custom Formats</source>
        <translation>Özel biçimler</translation>
    </message>
    <message>
        <source>Custom formats saved. Review their current previewers in the list.</source>
        <translation>Özel biçimler kaydedildi. Geçerli önizleyicilerini listede gözden geçirin.</translation>
    </message>
    <message>
        <source>Enter at least one file extension.</source>
        <translation>En az bir dosya uzantısı girin.</translation>
    </message>
    <message>
        <source>Invalid file extension: %1</source>
        <translation>Geçersiz dosya uzantısı: %1</translation>
    </message>
    <message>
        <source>%1 is already in the format list.</source>
        <translation>%1 zaten biçim listesinde.</translation>
    </message>
    <message>
        <source>The custom formats could not be saved.</source>
        <translation>Özel biçimler kaydedilemedi.</translation>
    </message>
    <message>
        <source>Word Documents</source>
        <translation>Word belgeleri</translation>
    </message>
    <message>
        <source>Excel and Tables</source>
        <translation>Excel ve tablolar</translation>
    </message>
    <message>
        <source>PowerPoint Presentations</source>
        <translation>PowerPoint sunuları</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Resimler</translation>
    </message>
    <message>
        <source>E-books</source>
        <translation>E-kitaplar</translation>
    </message>
    <message>
        <source>Code and Scripts</source>
        <translation>Kod ve betikler</translation>
    </message>
    <message>
        <source>Configuration and Data</source>
        <translation>Yapılandırma ve veriler</translation>
    </message>
    <message>
        <source>Text and Logs</source>
        <translation>Metin ve günlükler</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Dene</translation>
    </message>
    <message>
        <source>Switch to Glimra</source>
        <translation>Glimra&apos;ya geçir</translation>
    </message>
    <message>
        <source>Enable Preview</source>
        <translation>Önizlemeyi etkinleştir</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Onar</translation>
    </message>
    <message>
        <source>The last preview association change can be undone.</source>
        <translation>Son önizleme ilişkilendirmesi değişikliği geri alınabilir.</translation>
    </message>
    <message>
        <source>Explorer Preview</source>
        <translation>Dosya Gezgini önizlemesi</translation>
    </message>
    <message>
        <source>Manage the previewers used by the Windows preview pane.</source>
        <translation>Windows önizleme bölmesinin kullandığı önizleyicileri yönetin.</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>Durumu yenile</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Tanılama</translation>
    </message>
    <message>
        <source>Preview files by selecting them in Explorer. Review the current previewers or try an example.</source>
        <translation>Dosyaları Dosya Gezgini&apos;nde seçerek önizleyin. Geçerli önizleyicileri gözden geçirin veya bir örnek deneyin.</translation>
    </message>
    <message>
        <source>View Preview Status</source>
        <translation>Önizleme durumunu görüntüle</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Daha sonra</translation>
    </message>
    <message>
        <source>Glimra Ready</source>
        <translation>Glimra hazır</translation>
    </message>
    <message>
        <source>Other Previewers</source>
        <translation>Diğer önizleyiciler</translation>
    </message>
    <message>
        <source>Unassociated</source>
        <translation>İlişkilendirilmemiş</translation>
    </message>
    <message>
        <source>Needs Repair</source>
        <translation>Onarım gerekiyor</translation>
    </message>
    <message>
        <source>Open a selected example in Explorer. Press Alt+P to show the preview pane.</source>
        <translation>Seçilen bir örneği Dosya Gezgini&apos;nde açın. Önizleme bölmesini göstermek için Alt+P tuşlarına basın.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Ayrıntılar</translation>
    </message>
    <message>
        <source>Retry Failed</source>
        <translation>Başarısız olanları yeniden dene</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>Son değişikliği geri al</translation>
    </message>
    <message>
        <source>Manage Formats</source>
        <translation>Biçimleri yönet</translation>
    </message>
    <message>
        <source>Preview formats by file type</source>
        <translation>Dosya türüne göre önizleme biçimleri</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Dosya türü</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Uzantılar</translation>
    </message>
    <message>
        <source>Current Previewer / Status</source>
        <translation>Geçerli önizleyici / durum</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Eylemler</translation>
    </message>
    <message>
        <source>Other Previewer</source>
        <translation>Diğer önizleyici</translation>
    </message>
    <message>
        <source>No Previewer</source>
        <translation>Önizleyici yok</translation>
    </message>
    <message>
        <source>Glimra · Needs Repair</source>
        <translation>Glimra · Onarım gerekiyor</translation>
    </message>
    <message>
        <source>Status Unavailable</source>
        <translation>Durum kullanılamıyor</translation>
    </message>
    <message>
        <source>Text and Code</source>
        <translation>Metin ve kod</translation>
    </message>
    <message>
        <source>CSV / TSV Tables</source>
        <translation>CSV / TSV tabloları</translation>
    </message>
    <message>
        <source>Office Documents</source>
        <translation>Office belgeleri</translation>
    </message>
    <message>
        <source>Legacy Word and PowerPoint</source>
        <translation>Word ve PowerPoint 97-2003</translation>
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
        <translation>Diğer önizleyiciler: %1</translation>
    </message>
    <message>
        <source>Unassociated %1</source>
        <translation>İlişkilendirilmemiş: %1</translation>
    </message>
    <message>
        <source>Needs Repair %1</source>
        <translation>Onarım gerekiyor: %1</translation>
    </message>
    <message>
        <source>Unavailable %1</source>
        <translation>Kullanılamıyor: %1</translation>
    </message>
    <message>
        <source>%1 and more (%2)</source>
        <translation>%1 ve diğerleri (%2)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Cannot read the registry file %1. Repair it, or move it aside to start with an empty one, then try again.</source>
        <translation>%1 kayıt defteri dosyası okunamıyor. Onarın veya boş bir dosyayla başlamak için başka bir yere taşıyın, ardından yeniden deneyin.</translation>
    </message>
    <message>
        <source>Cannot read the association journal %1. Repair it, or move it aside (the previous previewers it recorded are then forgotten), then try again.</source>
        <translation>%1 ilişkilendirme günlüğü okunamıyor. Onarın veya başka bir yere taşıyın (kaydettiği önceki önizleyiciler o zaman unutulur), ardından yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>PreviewWidget</name>
    <message>
        <source>Create OTL Document</source>
        <translation>OTL belgesi oluştur</translation>
    </message>
    <message>
        <source>Uploading OTL...</source>
        <translation>OTL&apos;ye yükleniyor...</translation>
    </message>
    <message>
        <source>Uploading OTL document...</source>
        <translation>OTL belgesi yükleniyor...</translation>
    </message>
    <message>
        <source>OTL document created. The link has been copied to the clipboard.</source>
        <translation>OTL belgesi oluşturuldu. Bağlantı panoya kopyalandı.</translation>
    </message>
    <message>
        <source>OTL document created.</source>
        <translation>OTL belgesi oluşturuldu.</translation>
    </message>
    <message>
        <source>OTL upload failed.</source>
        <translation>OTL&apos;ye yükleme başarısız oldu.</translation>
    </message>
    <message>
        <source>OTL upload failed: %1</source>
        <translation>OTL&apos;ye yükleme başarısız oldu: %1</translation>
    </message>
    <message>
        <source>Fit Width (click for Actual Size)</source>
        <translation>Genişliğe sığdır (gerçek boyut için tıklayın)</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Genişliğe sığdır</translation>
    </message>
    <message>
        <source>Unsupported file: %1</source>
        <translation>Desteklenmeyen dosya: %1</translation>
    </message>
    <message>
        <source>PDF Markdown rendering is unavailable because PDFium is not enabled in this build.</source>
        <translation type="vanished">PDFium bu derlemede etkin olmadığından PDF&apos;nin Markdown olarak işlenmesi kullanılamıyor.</translation>
    </message>
    <message>
        <source>PDF to Markdown conversion failed.</source>
        <translation>PDF&apos;den Markdown&apos;a dönüştürme başarısız oldu.</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>Önizleme başarısız oldu</translation>
    </message>
    <message>
        <source>This link was not opened: only web and e-mail links can be opened from a preview.</source>
        <translation>Bu bağlantı açılmadı: önizlemeden yalnızca web ve e-posta bağlantıları açılabilir.</translation>
    </message>
    <message>
        <source>Copy Markdown</source>
        <translation>Markdown&apos;ı kopyala</translation>
    </message>
    <message>
        <source>Settings application was not found.</source>
        <translation>Ayarlar uygulaması bulunamadı.</translation>
    </message>
    <message>
        <source>Settings application could not be opened.</source>
        <translation>Ayarlar uygulaması açılamadı.</translation>
    </message>
    <message>
        <source>Standalone preview window could not be opened.</source>
        <translation>Ayrı önizleme penceresi açılamadı.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Bağlantıyı kopyala</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopyalandı</translation>
    </message>
    <message>
        <source>A lightweight preview pane for Windows Explorer.
Preview files quickly without opening extra applications.

Store builds do not silently take over existing preview associations. Use Settings to set or remove user bindings for formats you want Glimra to handle.</source>
        <translation>Windows Dosya Gezgini için hafif bir önizleme bölmesi.
Dosyaları ek uygulamalar açmadan hızla önizleyin.

Store sürümleri mevcut önizleme ilişkilendirmelerini sessizce devralmaz. Glimra&apos;nın işlemesini istediğiniz biçimler için kullanıcı ilişkilendirmelerini ayarlamak veya kaldırmak üzere Ayarlar&apos;ı kullanın.</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Yer işaretleri</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Uzaklaştır</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Yakınlaştır</translation>
    </message>
    <message>
        <source>Toggle Rendered/Source</source>
        <translation>İşlenmiş görünüm/kaynak arasında geçiş yap</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Bul</translation>
    </message>
    <message>
        <source>Open in Standalone Window</source>
        <translation>Ayrı pencerede aç</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ayarları aç</translation>
    </message>
    <message>
        <source>About Glimra</source>
        <translation>Glimra hakkında</translation>
    </message>
    <message>
        <source>Previous Match</source>
        <translation>Önceki eşleşme</translation>
    </message>
    <message>
        <source>Next Match</source>
        <translation>Sonraki eşleşme</translation>
    </message>
    <message>
        <source>Close Find</source>
        <translation>Bulmayı kapat</translation>
    </message>
    <message>
        <source>PDF Markdown rendering is unavailable because PDF support is not enabled in this build.</source>
        <translation type="vanished">PDF desteği bu derlemede etkin olmadığından PDF&apos;nin Markdown olarak işlenmesi kullanılamıyor.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Dosya bulunamadı: %1</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>QuickLookEntry</name>
    <message>
        <source>another agent is running; --file %1 was not shown by this start.</source>
        <translation>başka bir aracı çalışıyor; --file %1 bu başlatmada gösterilmedi.</translation>
    </message>
    <message>
        <source>another agent is running; --screenshot %1 was not written.</source>
        <translation>başka bir aracı çalışıyor; --screenshot %1 yazılmadı.</translation>
    </message>
    <message>
        <source>the agent&apos;s lock in the runtime folder cannot be taken.</source>
        <translation>çalışma zamanı klasöründeki aracı kilidi alınamıyor.</translation>
    </message>
    <message>
        <source>Quick Preview does not start.</source>
        <translation>Hızlı Önizleme başlamıyor.</translation>
    </message>
</context>
<context>
    <name>RtfImporter</name>
    <message>
        <source>Groups nested deeper than %1 levels were read as part of the group at level %1.</source>
        <translation>%1 düzeyden daha derin iç içe geçmiş gruplar, %1. düzeydeki grubun parçası olarak okundu.</translation>
    </message>
</context>
<context>
    <name>RuntimeFolder</name>
    <message>
        <source>The runtime folder %1 cannot be used.</source>
        <translation>Çalışma zamanı klasörü %1 kullanılamıyor.</translation>
    </message>
    <message>
        <source>The runtime folder %1 does not exist.</source>
        <translation>Çalışma zamanı klasörü %1 yok.</translation>
    </message>
    <message>
        <source>The runtime folder %1 cannot be read: %2.</source>
        <translation>Çalışma zamanı klasörü %1 okunamıyor: %2.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not a folder.</source>
        <translation>Çalışma zamanı klasörü %1 bir klasör değil.</translation>
    </message>
    <message>
        <source>The runtime folder %1 does not belong to this user.</source>
        <translation>Çalışma zamanı klasörü %1 bu kullanıcıya ait değil.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is open to other users (mode %2).</source>
        <translation>Çalışma zamanı klasörü %1 diğer kullanıcılara açık (kip %2).</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Preview Associations</source>
        <translation>Önizleme ilişkilendirmeleri</translation>
    </message>
    <message>
        <source>Application Settings</source>
        <translation>Uygulama ayarları</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Sistemi takip et</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Koyu</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Görüntü ayarları</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Yazı tipi boyutu</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Güncelleştirmeler</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>Günlük klasörünü aç</translation>
    </message>
    <message>
        <source>Restart Preview Host</source>
        <translation>Önizleme ana bilgisayarını yeniden başlat</translation>
    </message>
    <message>
        <source>Open Standalone Preview</source>
        <translation>Ayrı önizlemeyi aç</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Güncelleştirmeleri denetle</translation>
    </message>
    <message>
        <source>File previewer opened</source>
        <translation>Ayrı önizleme açıldı</translation>
    </message>
    <message>
        <source>Terminated prevhost=%1, GlimraHost=%2, dllhost=%3</source>
        <translation>Sonlandırıldı: prevhost=%1, GlimraHost=%2, dllhost=%3</translation>
    </message>
    <message>
        <source>Language setting saved. Restarting settings...</source>
        <translation>Dil ayarı kaydedildi. Ayarlar yeniden başlatılıyor...</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Denetleniyor...</translation>
    </message>
    <message>
        <source>View Update</source>
        <translation>Güncelleştirmeyi görüntüle</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Güncelleştirme var</translation>
    </message>
    <message>
        <source>Download Glimra %1</source>
        <translation>Glimra %1 sürümünü indir</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>İndiriliyor...</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <translation>İndiriliyor: %%1</translation>
    </message>
    <message>
        <source>Retry Download</source>
        <translation>İndirmeyi yeniden dene</translation>
    </message>
    <message>
        <source>The update download failed. Click to retry.</source>
        <translation>Güncelleştirme indirilemedi. Yeniden denemek için tıklayın.</translation>
    </message>
    <message>
        <source>Restart to Update</source>
        <translation>Güncelleştirmek için yeniden başlat</translation>
    </message>
    <message>
        <source>The update is ready. Closing Settings will install it without reopening Settings.</source>
        <translation>Güncelleştirme hazır. Ayarlar kapatıldığında yüklenecek ve Ayarlar yeniden açılmayacak.</translation>
    </message>
    <message>
        <source>Run Installer</source>
        <translation>Yükleyiciyi çalıştır</translation>
    </message>
    <message>
        <source>You are already on the latest version.
Current version: %1</source>
        <translation>Zaten en son sürümü kullanıyorsunuz.
Geçerli sürüm: %1</translation>
    </message>
    <message>
        <source>New version found: %1 -&gt; %2</source>
        <translation>Yeni sürüm bulundu: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Update Check Failed</source>
        <translation>Güncelleştirme denetimi başarısız oldu</translation>
    </message>
    <message>
        <source>Installer downloaded: %1</source>
        <translation>Yükleyici indirildi: %1</translation>
    </message>
    <message>
        <source>Downloading installer: %1</source>
        <translation>Yükleyici indiriliyor: %1</translation>
    </message>
    <message>
        <source>No release notes provided</source>
        <translation>Sürüm notu sağlanmadı</translation>
    </message>
    <message>
        <source>New version %1 is available.

Current version: %2

Release notes:
%3

Download the installer?</source>
        <translation>Yeni sürüm %1 kullanılabilir.

Geçerli sürüm: %2

Sürüm notları:
%3

Yükleyici indirilsin mi?</translation>
    </message>
    <message>
        <source>New Version Found</source>
        <translation>Yeni sürüm bulundu</translation>
    </message>
    <message>
        <source>Update Download Failed</source>
        <translation>Güncelleştirme indirilemedi</translation>
    </message>
    <message>
        <source>The installer cannot be verified: the update information did not come over HTTPS with a SHA-256 digest. Download it again from a verified source.</source>
        <translation>Yükleyici doğrulanamıyor: güncelleştirme bilgileri SHA-256 özetiyle birlikte HTTPS üzerinden gelmedi. Yükleyiciyi doğrulanmış bir kaynaktan yeniden indirin.</translation>
    </message>
    <message>
        <source>The downloaded installer has changed. Download it again before installing.</source>
        <translation>İndirilen yükleyici değişmiş. Yüklemeden önce yeniden indirin.</translation>
    </message>
    <message>
        <source>Failed to Start Installer</source>
        <translation>Yükleyici başlatılamadı</translation>
    </message>
    <message>
        <source>Unable to start installer:
%1</source>
        <translation>Yükleyici başlatılamıyor:
%1</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Güncelleştirme indiriliyor</translation>
    </message>
    <message>
        <source>The update is still downloading. Stop the download and close Settings?</source>
        <translation>Güncelleştirme hâlâ indiriliyor. İndirme durdurulup Ayarlar kapatılsın mı?</translation>
    </message>
</context>
<context>
    <name>SharedFileReader</name>
    <message>
        <source>not a regular file</source>
        <translation>normal bir dosya değil</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>%1 açılamıyor: %2</translation>
    </message>
    <message>
        <source>File is too large to preview: %1</source>
        <translation>Dosya önizleme için çok büyük: %1</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>%1 okunamıyor: %2</translation>
    </message>
    <message>
        <source>Internal error: missing output buffer</source>
        <translation>İç hata: çıkış arabelleği eksik</translation>
    </message>
    <message>
        <source>Internal error: missing output text</source>
        <translation>İç hata: çıkış metni eksik</translation>
    </message>
    <message>
        <source>System error %1</source>
        <translation>Sistem hatası %1</translation>
    </message>
</context>
<context>
    <name>SpreadsheetPreviewWidget</name>
    <message>
        <source>Copy Selection</source>
        <translation>Seçimi kopyala</translation>
    </message>
    <message>
        <source>The XLSX reader is not available in this build</source>
        <translation type="vanished">XLSX okuyucusu bu derlemede kullanılamıyor</translation>
    </message>
    <message>
        <source>Unable to start reading the workbook: %1</source>
        <translation>Çalışma kitabını okuma başlatılamıyor: %1</translation>
    </message>
    <message>
        <source>Unable to read the workbook: %1</source>
        <translation>Çalışma kitabı okunamıyor: %1</translation>
    </message>
    <message>
        <source>XLSX has no previewable worksheets</source>
        <translation>XLSX dosyasında önizlenebilir çalışma sayfası yok</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Sayfa</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>No update URL is configured. Set GLIMRA_UPDATE_URL or place update-url.txt beside the executable.</source>
        <translation>Güncelleştirme URL&apos;si yapılandırılmamış. GLIMRA_UPDATE_URL değişkenini ayarlayın veya update-url.txt dosyasını yürütülebilir dosyanın yanına koyun.</translation>
    </message>
    <message>
        <source>Invalid update URL: %1</source>
        <translation>Geçersiz güncelleştirme URL&apos;si: %1</translation>
    </message>
    <message>
        <source>Update check failed: %1</source>
        <translation>Güncelleştirme denetimi başarısız oldu: %1</translation>
    </message>
    <message>
        <source>The update information is larger than 1 MiB.</source>
        <translation>Güncelleştirme bilgileri 1 MiB&apos;tan büyük.</translation>
    </message>
    <message>
        <source>No installer download URL is available.</source>
        <translation>Yükleyici indirme URL&apos;si yok.</translation>
    </message>
    <message>
        <source>Unable to create download file: %1</source>
        <translation>İndirme dosyası oluşturulamıyor: %1</translation>
    </message>
    <message>
        <source>The installer size does not match the update manifest.</source>
        <translation>Yükleyici boyutu güncelleştirme bildirimiyle eşleşmiyor.</translation>
    </message>
    <message>
        <source>The installer download is empty.</source>
        <translation>İndirilen yükleyici boş.</translation>
    </message>
    <message>
        <source>The installer SHA-256 digest does not match.</source>
        <translation>Yükleyicinin SHA-256 özeti eşleşmiyor.</translation>
    </message>
    <message>
        <source>Failed to download installer: %1</source>
        <translation>Yükleyici indirilemedi: %1</translation>
    </message>
    <message>
        <source>Update information is not valid JSON: %1</source>
        <translation>Güncelleştirme bilgileri geçerli bir JSON değil: %1</translation>
    </message>
    <message>
        <source>The update manifest has no Linux package for %1.</source>
        <translation>Güncelleştirme bildiriminde %1 için Linux paketi yok.</translation>
    </message>
    <message>
        <source>Update information is missing the version field</source>
        <translation>Güncelleştirme bilgilerinde sürüm alanı eksik</translation>
    </message>
    <message>
        <source>The update manifest contains an invalid package version.</source>
        <translation>Güncelleştirme bildirimi geçersiz bir paket sürümü içeriyor.</translation>
    </message>
    <message>
        <source>The update manifest contains an invalid installer size.</source>
        <translation>Güncelleştirme bildirimi geçersiz bir yükleyici boyutu içeriyor.</translation>
    </message>
    <message>
        <source>Update information contains an invalid SHA-256 digest.</source>
        <translation>Güncelleştirme bilgileri geçersiz bir SHA-256 özeti içeriyor.</translation>
    </message>
    <message>
        <source>The update manifest contains no usable installer URL.</source>
        <translation>Güncelleştirme bildirimi kullanılabilir bir yükleyici URL&apos;si içermiyor.</translation>
    </message>
    <message>
        <source>New version %1 was found, but update information is missing download_url</source>
        <translation>Yeni sürüm %1 bulundu, ancak güncelleştirme bilgilerinde download_url eksik</translation>
    </message>
</context>
<context>
    <name>WindowControls</name>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Simge durumuna küçült</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Ekranı kapla</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri getir</translation>
    </message>
</context>
<context>
    <name>XlsxRenderer</name>
    <message>
        <source>Direct spreadsheet view currently supports only XLSX content</source>
        <translation>Doğrudan tablo görünümü şu anda yalnızca XLSX içeriğini destekler</translation>
    </message>
    <message>
        <source>This file has a .%1 extension, but its content is a legacy Excel binary workbook. Native preview currently supports standard OOXML packages only; macros are never executed.</source>
        <translation>Bu dosyanın uzantısı .%1, ancak içeriği ikili bir Excel 97-2003 çalışma kitabı. Yerel önizleme şu anda yalnızca standart OOXML paketlerini destekler; makrolar hiçbir zaman çalıştırılmaz.</translation>
    </message>
    <message>
        <source>Unable to open XLSX archive</source>
        <translation>XLSX arşivi açılamıyor</translation>
    </message>
    <message>
        <source>XLSX has no worksheets</source>
        <translation>XLSX dosyasında çalışma sayfası yok</translation>
    </message>
    <message>
        <source>XML data is empty</source>
        <translation>XML verisi boş</translation>
    </message>
    <message>
        <source>XML parse failed: %1</source>
        <translation>XML ayrıştırma başarısız oldu: %1</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>compression method %1</source>
        <translation>sıkıştırma yöntemi %1</translation>
    </message>
    <message>
        <source>entry declares %1 bytes, more than the %2 bytes allowed</source>
        <translation>öğe %1 bayt bildiriyor; bu, izin verilen %2 bayttan fazla</translation>
    </message>
    <message>
        <source>the file changed after it was opened</source>
        <translation>dosya açıldıktan sonra değişti</translation>
    </message>
    <message>
        <source>not enough memory to inflate the entry</source>
        <translation>öğeyi açmak için yeterli bellek yok</translation>
    </message>
    <message>
        <source>the entry ends before its declared size</source>
        <translation>öğe, bildirilen boyutundan önce bitiyor</translation>
    </message>
    <message>
        <source>the entry holds more data than it declares</source>
        <translation>öğe, bildirdiğinden fazla veri içeriyor</translation>
    </message>
    <message>
        <source>CRC-32 mismatch</source>
        <translation>CRC-32 uyuşmazlığı</translation>
    </message>
</context>
<context>
    <name>quicklook::QuickLookAgent</name>
    <message>
        <source>Hide Quick Preview</source>
        <translation>Hızlı Önizleme&apos;yi gizle</translation>
    </message>
    <message>
        <source>Show Quick Preview</source>
        <translation>Hızlı Önizleme&apos;yi göster</translation>
    </message>
    <message>
        <source>Glimra Quick Preview - %1</source>
        <translation>Glimra Hızlı Önizleme - %1</translation>
    </message>
    <message>
        <source>Glimra Quick Preview is running</source>
        <translation>Glimra Hızlı Önizleme çalışıyor</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ayarları aç</translation>
    </message>
    <message>
        <source>Exit Quick Preview</source>
        <translation>Hızlı Önizleme&apos;den çık</translation>
    </message>
</context>
<context>
    <name>quicklook::QuickLookWindow</name>
    <message>
        <source>Quick Preview</source>
        <translation>Hızlı Önizleme</translation>
    </message>
    <message>
        <source>Close Preview (Esc)</source>
        <translation>Önizlemeyi kapat (Esc)</translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation>Önizlemeyi kapat</translation>
    </message>
    <message>
        <source>Quick Preview - %1</source>
        <translation>Hızlı Önizleme - %1</translation>
    </message>
    <message>
        <source>Loading %1...</source>
        <translation>%1 yükleniyor...</translation>
    </message>
</context>
</TS>
