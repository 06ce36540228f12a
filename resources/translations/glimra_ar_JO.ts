<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_JO">
<context>
    <name>CodePreviewWidget</name>
    <message>
        <source>showing the first %1 MiB of %2 MiB</source>
        <translation>عرض أول %1 MiB من %2 MiB</translation>
    </message>
</context>
<context>
    <name>ConvertError</name>
    <message>
        <source>Part of this document was left out because it goes past a limit of the preview.</source>
        <translation>تم حذف جزء من هذا المستند لأنه يتجاوز أحد حدود المعاينة.</translation>
    </message>
    <message>
        <source>unsupported input: %1</source>
        <translation>إدخال غير معتمد: %1</translation>
    </message>
    <message>
        <source>malformed document (%1): %2</source>
        <translation>مستند تالف التنسيق (%1): %2</translation>
    </message>
    <message>
        <source>malformed document: %1</source>
        <translation>مستند تالف التنسيق: %1</translation>
    </message>
    <message>
        <source>document is encrypted</source>
        <translation>المستند مشفر</translation>
    </message>
    <message>
        <source>resource limit exceeded (%1): %2</source>
        <translation>تم تجاوز حد الموارد (%1): %2</translation>
    </message>
    <message>
        <source>missing required part: %1</source>
        <translation>جزء مطلوب مفقود: %1</translation>
    </message>
    <message>
        <source>io error: %1</source>
        <translation>خطأ في الإدخال/الإخراج: %1</translation>
    </message>
</context>
<context>
    <name>CsvRenderer</name>
    <message>
        <source>Delimited table preview currently supports only CSV/TSV</source>
        <translation>تدعم معاينة الجداول المحددة بفواصل حالياً CSV/TSV فقط</translation>
    </message>
    <message>
        <source>Delimited file has no previewable rows</source>
        <translation>لا يحتوي الملف المحدد بفواصل على صفوف قابلة للمعاينة</translation>
    </message>
</context>
<context>
    <name>CustomMessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء الأمر</translation>
    </message>
</context>
<context>
    <name>DebugShell</name>
    <message>
        <source>Glimra Debug Shell - %1</source>
        <translation>واجهة تصحيح أخطاء Glimra - %1</translation>
    </message>
    <message>
        <source>Open preview file</source>
        <translation>فتح ملف للمعاينة</translation>
    </message>
    <message>
        <source>Supported preview files</source>
        <translation>الملفات المدعومة للمعاينة</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>كافة الملفات</translation>
    </message>
</context>
<context>
    <name>DocxBuilder</name>
    <message>
        <source>Text boxes nest deeper than %1 levels; deeper content was kept as text.</source>
        <translation>تتداخل مربعات النص بعمق يتجاوز %1 مستوى؛ تم الاحتفاظ بالمحتوى الأعمق كنص.</translation>
    </message>
    <message>
        <source>Cannot read the main document part</source>
        <translation>تتعذر قراءة جزء المستند الرئيسي</translation>
    </message>
    <message>
        <source>The document has no body</source>
        <translation>لا يحتوي المستند على نص أساسي</translation>
    </message>
    <message>
        <source>脚注</source>
        <translation>الحواشي السفلية</translation>
    </message>
    <message>
        <source>尾注</source>
        <translation>التعليقات الختامية</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>الملف ليس حزمة OpenXML ZIP صالحة</translation>
    </message>
    <message>
        <source>The file changed while it was being read</source>
        <translation>تم تغيير الملف أثناء قراءته</translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation>الملف فارغ</translation>
    </message>
    <message>
        <source>Table nesting exceeds %1 levels; deeper content was flattened to text.</source>
        <translation>يتجاوز تداخل الجداول %1 مستوى؛ تم تحويل المحتوى الأعمق إلى نص.</translation>
    </message>
</context>
<context>
    <name>EpubImporter</name>
    <message>
        <source>The chapter %1 is not well-formed XHTML; it was read as HTML.</source>
        <translation>الفصل %1 ليس XHTML سليم البنية؛ فقُرئ بوصفه HTML.</translation>
    </message>
    <message>
        <source>The chapter %1 is not well-formed XHTML and too large to read as HTML; it was left out.</source>
        <translation>الفصل %1 ليس XHTML سليم البنية وهو أكبر من أن يُقرأ بصيغة HTML؛ تم حذفه.</translation>
    </message>
</context>
<context>
    <name>FileBrowserWindow</name>
    <message>
        <source>Folder path</source>
        <translation>مسار المجلد</translation>
    </message>
    <message>
        <source>Edit the folder path and press Enter to open it.</source>
        <translation>حرّر مسار المجلد واضغط Enter لفتحه.</translation>
    </message>
    <message>
        <source>Edit path</source>
        <translation>تحرير المسار</translation>
    </message>
    <message>
        <source>Enter a folder path.</source>
        <translation>أدخل مسار مجلد.</translation>
    </message>
    <message>
        <source>Folder does not exist. Check the path, then press Enter.</source>
        <translation>المجلد غير موجود. تحقق من المسار، ثم اضغط Enter.</translation>
    </message>
    <message>
        <source>Switch to Dark Mode</source>
        <translation>التبديل إلى الوضع الداكن</translation>
    </message>
    <message>
        <source>Switch to Light Mode</source>
        <translation>التبديل إلى الوضع الفاتح</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>الملفات</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>فتح مجلد</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>Loading folder...</source>
        <translation>جارٍ تحميل المجلد...</translation>
    </message>
    <message>
        <source>Open in System File Manager</source>
        <translation>فتح في مدير ملفات النظام</translation>
    </message>
    <message>
        <source>Open with System App</source>
        <translation>فتح باستخدام تطبيق النظام</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>فتح المجلد المحتوي</translation>
    </message>
</context>
<context>
    <name>ImagePreviewWidget</name>
    <message>
        <source>Unable to open image: %1</source>
        <translation>يتعذر فتح الصورة: %1</translation>
    </message>
    <message>
        <source>Image is too large to preview: %1 x %2 pixels</source>
        <translation>الصورة أكبر من أن تتم معاينتها: %1 × %2 بكسل</translation>
    </message>
    <message>
        <source>Unable to decode image %1: %2</source>
        <translation>يتعذر فك ترميز الصورة %1: %2</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>نسخ الصورة</translation>
    </message>
    <message>
        <source>Save Image As...</source>
        <translation>حفظ الصورة باسم...</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation>حفظ الصورة باسم</translation>
    </message>
    <message>
        <source>PNG images (*.png);;JPEG images (*.jpg *.jpeg);;BMP images (*.bmp);;WebP images (*.webp);;All files (*)</source>
        <translation>صور PNG (*.png);;صور JPEG (*.jpg *.jpeg);;صور BMP (*.bmp);;صور WebP (*.webp);;كافة الملفات (*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>فشل الحفظ</translation>
    </message>
    <message>
        <source>Unable to save image to: %1</source>
        <translation>يتعذر حفظ الصورة في: %1</translation>
    </message>
</context>
<context>
    <name>LegacyOfficeParser</name>
    <message>
        <source>The file is not an OLE Compound File document.</source>
        <translation>الملف ليس مستند OLE Compound File.</translation>
    </message>
    <message>
        <source>The OLE Compound File header is truncated.</source>
        <translation>رأس OLE Compound File مقتطع.</translation>
    </message>
    <message>
        <source>Unsupported OLE Compound File geometry.</source>
        <translation>بنية OLE Compound File غير معتمدة.</translation>
    </message>
    <message>
        <source>The OLE FAT table is missing.</source>
        <translation>جدول FAT الخاص بـ OLE مفقود.</translation>
    </message>
    <message>
        <source>The OLE directory stream could not be read.</source>
        <translation>تعذرت قراءة دفق دليل OLE.</translation>
    </message>
    <message>
        <source>Sheet%1</source>
        <translation>ورقة%1</translation>
    </message>
    <message>
        <source>No BIFF records were found in the legacy Excel workbook.</source>
        <translation>لم يتم العثور على سجلات BIFF في مصنف Excel القديم.</translation>
    </message>
    <message>
        <source>The workbook sheet directory was missing; records were exposed as a single worksheet.</source>
        <translation>دليل أوراق المصنف مفقود؛ تم عرض السجلات كورقة عمل واحدة.</translation>
    </message>
    <message>
        <source>No readable cells were found in the legacy Excel workbook.</source>
        <translation>لم يتم العثور على خلايا قابلة للقراءة في مصنف Excel القديم.</translation>
    </message>
    <message>
        <source>Version 1 reads BIFF worksheet values and merged ranges; charts, macros and exact Excel formatting are not rendered yet.</source>
        <translation>يقرأ الإصدار 1 قيم أوراق عمل BIFF والنطاقات المدمجة؛ لا يتم بعد عرض المخططات ووحدات الماكرو وتنسيق Excel الدقيق.</translation>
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
        <translation>Office القديم</translation>
    </message>
    <message>
        <source>The legacy Office parser output is null.</source>
        <translation>لم يُرجع محلل Office القديم أي ناتج.</translation>
    </message>
    <message>
        <source>The legacy Office file is empty.</source>
        <translation>ملف Office القديم فارغ.</translation>
    </message>
    <message>
        <source>The OLE file does not contain a supported WordDocument, Workbook or PowerPoint Document stream.</source>
        <translation>لا يحتوي ملف OLE على دفق WordDocument أو Workbook أو PowerPoint Document معتمد.</translation>
    </message>
    <message>
        <source>The PowerPoint Document stream is missing or truncated.</source>
        <translation>دفق PowerPoint Document مفقود أو مقتطع.</translation>
    </message>
    <message>
        <source>Some slide pictures were left out: a slide shows at most %1 pictures and a presentation at most %2.</source>
        <translation>تم حذف بعض صور الشرائح: تعرض الشريحة %1 صورة كحد أقصى ويعرض العرض التقديمي %2 صورة كحد أقصى.</translation>
    </message>
    <message>
        <source>PowerPoint text records were incomplete; readable text recovery was used.</source>
        <translation>سجلات نص PowerPoint غير مكتملة؛ تم استخدام استرداد النص القابل للقراءة.</translation>
    </message>
    <message>
        <source>No readable PowerPoint slide text was found.</source>
        <translation>لم يتم العثور على نص شرائح PowerPoint قابل للقراءة.</translation>
    </message>
    <message>
        <source>No supported embedded PowerPoint image fills were found; the preview uses selectable slide text.</source>
        <translation>لم يتم العثور على تعبئات صور مضمّنة معتمدة في PowerPoint؛ تستخدم المعاينة نص الشرائح القابل للتحديد.</translation>
    </message>
    <message>
        <source>Embedded WMF/EMF pictures are skipped in this Word preview.</source>
        <translation>يتم تخطي صور WMF/EMF المضمّنة في معاينة Word هذه.</translation>
    </message>
    <message>
        <source>Some pictures of this Word document were left out because it holds too many of them.</source>
        <translation>تم حذف بعض صور مستند Word هذا لأنه يحتوي على عدد كبير جداً منها.</translation>
    </message>
    <message>
        <source>The Word piece table could not be decoded completely; readable text recovery was used.</source>
        <translation>تعذر فك ترميز جدول القطع في Word بالكامل؛ تم استخدام استرداد النص القابل للقراءة.</translation>
    </message>
    <message>
        <source>Unexpected Word FIB signature; attempting recovery.</source>
        <translation>توقيع FIB غير متوقع في Word؛ جارٍ محاولة الاسترداد.</translation>
    </message>
    <message>
        <source>No readable Word document content was found.</source>
        <translation>لم يتم العثور على محتوى قابل للقراءة في مستند Word.</translation>
    </message>
    <message>
        <source>Text box content was recovered without original shape position or text direction.</source>
        <translation>تم استرداد محتوى مربع النص دون موضع الشكل الأصلي أو اتجاه النص.</translation>
    </message>
    <message>
        <source>The Word stylesheet was truncated; remaining styles were skipped.</source>
        <translation>ورقة أنماط Word مقتطعة؛ تم تخطي الأنماط المتبقية.</translation>
    </message>
    <message>
        <source>A cyclic Word style inheritance chain was cut; remaining styles were applied from the acyclic prefix.</source>
        <translation>تم قطع سلسلة دائرية من وراثة أنماط Word؛ تم تطبيق الأنماط المتبقية من الجزء الأول غير الدائري.</translation>
    </message>
    <message>
        <source>%1 files are not supported; only %2 and newer files can be previewed.</source>
        <translation>ملفات %1 غير مدعومة؛ يمكن معاينة ملفات %2 والأحدث فقط.</translation>
    </message>
    <message>
        <source>This Word 6.0/95 document is shown as plain text, without its formatting.</source>
        <translation>يُعرض مستند Word 6.0/95 هذا كنص عادي دون تنسيقه.</translation>
    </message>
</context>
<context>
    <name>LegacyPowerPointRenderer</name>
    <message>
        <source>No renderable slides were found in the legacy PowerPoint presentation.</source>
        <translation>لم يتم العثور على شرائح قابلة للعرض في عرض PowerPoint التقديمي القديم.</translation>
    </message>
    <message>
        <source>The selected file is not a supported legacy PowerPoint presentation.</source>
        <translation>الملف المحدد ليس عرضاً تقديمياً معتمداً من PowerPoint القديم.</translation>
    </message>
    <message>
        <source>Unable to open legacy PowerPoint document: %1</source>
        <translation>يتعذر فتح مستند PowerPoint القديم: %1</translation>
    </message>
    <message>
        <source>Unknown legacy PowerPoint rendering error</source>
        <translation>خطأ غير معروف في عرض PowerPoint القديم</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>الشريحة %1</translation>
    </message>
    <message>
        <source>Legacy PPT · Slide %1</source>
        <translation>PPT قديم · الشريحة %1</translation>
    </message>
</context>
<context>
    <name>LegacySpreadsheetRenderer</name>
    <message>
        <source>The selected file is not a supported legacy Excel workbook.</source>
        <translation>الملف المحدد ليس مصنفاً معتمداً من Excel القديم.</translation>
    </message>
    <message>
        <source>No readable worksheets were found in the legacy Excel workbook.</source>
        <translation>لم يتم العثور على أوراق عمل قابلة للقراءة في مصنف Excel القديم.</translation>
    </message>
</context>
<context>
    <name>LegacyWordRenderer</name>
    <message>
        <source>The selected file is not a supported legacy Word document.</source>
        <translation>الملف المحدد ليس مستنداً معتمداً من Word القديم.</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>Russian</source>
        <translation>الروسية</translation>
    </message>
    <message>
        <source>Turkish (Turkey)</source>
        <translation>التركية (تركيا)</translation>
    </message>
    <message>
        <source>Greek (Greece)</source>
        <translation>اليونانية (اليونان)</translation>
    </message>
    <message>
        <source>German (Germany)</source>
        <translation>الألمانية (ألمانيا)</translation>
    </message>
    <message>
        <source>Italian (Italy)</source>
        <translation>الإيطالية (إيطاليا)</translation>
    </message>
    <message>
        <source>Czech (Czech Republic)</source>
        <translation>التشيكية (جمهورية التشيك)</translation>
    </message>
    <message>
        <source>Japanese (Japan)</source>
        <translation>اليابانية (اليابان)</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>الكورية</translation>
    </message>
    <message>
        <source>French (France)</source>
        <translation>الفرنسية (فرنسا)</translation>
    </message>
    <message>
        <source>Polish (Poland)</source>
        <translation>البولندية (بولندا)</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>السويدية</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>الليتوانية</translation>
    </message>
    <message>
        <source>Simplified Chinese (Mainland China)</source>
        <translation>الصينية المبسطة (البر الرئيسي للصين)</translation>
    </message>
    <message>
        <source>Traditional Chinese (Taiwan)</source>
        <translation>الصينية التقليدية (تايوان)</translation>
    </message>
    <message>
        <source>English (United States)</source>
        <translation>الإنجليزية (الولايات المتحدة)</translation>
    </message>
    <message>
        <source>Dutch (Netherlands)</source>
        <translation>الهولندية (هولندا)</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>البرتغالية (البرازيل)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>البرتغالية (البرتغال)</translation>
    </message>
    <message>
        <source>Spanish (Mexico)</source>
        <translation>الإسبانية (المكسيك)</translation>
    </message>
    <message>
        <source>Vietnamese (Vietnam)</source>
        <translation>الفيتنامية (فيتنام)</translation>
    </message>
    <message>
        <source>Arabic (Jordan)</source>
        <translation>العربية (الأردن)</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>اتباع النظام</translation>
    </message>
</context>
<context>
    <name>MarkdownRenderer</name>
    <message>
        <source>showing the first %1 MiB of %2 MiB</source>
        <translation>عرض أول %1 MiB من %2 MiB</translation>
    </message>
    <message>
        <source>md4c failed to render Markdown</source>
        <translation>فشل md4c في عرض Markdown</translation>
    </message>
    <message>
        <source>showing the first %1 of %2 table cells</source>
        <translation>عرض أول %1 من %2 خلية جدول</translation>
    </message>
</context>
<context>
    <name>OfficeMarkdownConverter</name>
    <message>
        <source>Unsupported OpenXML content: %1</source>
        <translation>محتوى OpenXML غير معتمد: %1</translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation>الملف فارغ</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>الملف ليس حزمة OpenXML ZIP صالحة</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>[Image]</source>
        <translation>[صورة]</translation>
    </message>
    <message>
        <source>DOCX is missing word/document.xml</source>
        <translation>الملف word/document.xml مفقود من DOCX</translation>
    </message>
    <message>
        <source>Table image</source>
        <translation>صورة جدول</translation>
    </message>
    <message>
        <source>[External image](%1)

</source>
        <translation>[صورة خارجية](%1)

</translation>
    </message>
    <message>
        <source>Unsupported image format: %1</source>
        <translation>تنسيق صورة غير معتمد: %1</translation>
    </message>
    <message>
        <source>_[Unsupported image: %1]_

</source>
        <translation>_[صورة غير معتمدة: %1]_

</translation>
    </message>
    <message>
        <source>The image preview limit has been reached.</source>
        <translation>تم الوصول إلى حد معاينة الصور.</translation>
    </message>
    <message>
        <source>Unable to read image: %1</source>
        <translation>تتعذر قراءة الصورة: %1</translation>
    </message>
    <message>
        <source>Image is too large and was skipped: %1</source>
        <translation>الصورة كبيرة جداً وتم تخطيها: %1</translation>
    </message>
    <message>
        <source>_[Skipped image: %1]_

</source>
        <translation>_[صورة تم تخطيها: %1]_

</translation>
    </message>
    <message>
        <source>Image path is unsafe and was skipped: %1</source>
        <translation>مسار الصورة غير آمن وتم تخطيه: %1</translation>
    </message>
    <message>
        <source>Unable to write image cache: %1</source>
        <translation>تتعذر الكتابة في ذاكرة التخزين المؤقت للصور: %1</translation>
    </message>
    <message>
        <source>Unable to finish writing image cache: %1</source>
        <translation>يتعذر إنهاء الكتابة في ذاكرة التخزين المؤقت للصور: %1</translation>
    </message>
    <message>
        <source>PPTX has no slide XML files</source>
        <translation>لا يحتوي PPTX على ملفات XML للشرائح</translation>
    </message>
    <message>
        <source>## Slide %1

</source>
        <translation>## الشريحة %1

</translation>
    </message>
    <message>
        <source>_This slide has no text._

</source>
        <translation>_لا تحتوي هذه الشريحة على نص._

</translation>
    </message>
    <message>
        <source>Slide %1 image</source>
        <translation>صورة الشريحة %1</translation>
    </message>
    <message>
        <source>[Image]

</source>
        <translation>[صورة]

</translation>
    </message>
    <message>
        <source>

&gt; Preview content was truncated.
</source>
        <translation>

&gt; تم اقتطاع محتوى المعاينة.
</translation>
    </message>
    <message>
        <source>XML parse failed: %1</source>
        <translation>فشل تحليل XML: %1</translation>
    </message>
    <message>
        <source>%1 declares %2 bytes, more than the %3 bytes allowed</source>
        <translation>يعلن %1 عن %2 بايت، وهو أكثر من الحد المسموح به البالغ %3 بايت</translation>
    </message>
    <message>
        <source>Worksheet image</source>
        <translation>صورة ورقة العمل</translation>
    </message>
    <message>
        <source>### Images

</source>
        <translation>### الصور

</translation>
    </message>
    <message>
        <source>_Unable to read worksheet XML._

</source>
        <translation>_تتعذر قراءة XML ورقة العمل._

</translation>
    </message>
    <message>
        <source>_Unable to parse worksheet XML._

</source>
        <translation>_يتعذر تحليل XML ورقة العمل._

</translation>
    </message>
    <message>
        <source>_No visible cells._

</source>
        <translation>_لا توجد خلايا مرئية._

</translation>
    </message>
    <message>
        <source>
&gt; Worksheet preview was truncated to %1 rows.
</source>
        <translation>
&gt; تم اقتطاع معاينة ورقة العمل إلى %1 صف.
</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>ورقة %1</translation>
    </message>
    <message>
        <source>XLSX has no worksheets</source>
        <translation>لا يحتوي XLSX على أوراق عمل</translation>
    </message>
    <message>
        <source>## Worksheet: %1

</source>
        <translation>## ورقة العمل: %1

</translation>
    </message>
</context>
<context>
    <name>OfficeOpenError</name>
    <message>
        <source>This file format is not supported (%1).</source>
        <translation>تنسيق الملف هذا غير معتمد (%1).</translation>
    </message>
    <message>
        <source>The document is damaged or unreadable (%1): %2.</source>
        <translation>المستند تالف أو غير قابل للقراءة (%1): %2.</translation>
    </message>
    <message>
        <source>The document is damaged or unreadable (%1).</source>
        <translation>المستند تالف أو غير قابل للقراءة (%1).</translation>
    </message>
    <message>
        <source>This document is encrypted or password-protected and cannot be previewed.</source>
        <translation>هذا المستند مشفر أو محمي بكلمة مرور ولا يمكن معاينته.</translation>
    </message>
    <message>
        <source>This document exceeds an internal safety limit (%1) and cannot be previewed.</source>
        <translation>يتجاوز هذا المستند حد أمان داخلياً (%1) ولا يمكن معاينته.</translation>
    </message>
    <message>
        <source>The document is missing a required part (%1) and cannot be previewed.</source>
        <translation>ينقص المستند جزءاً مطلوباً (%1) ولا يمكن معاينته.</translation>
    </message>
</context>
<context>
    <name>OfficePageDump</name>
    <message>
        <source>No page could be written into %1.</source>
        <translation>تعذّرت كتابة أي صفحة في %1.</translation>
    </message>
</context>
<context>
    <name>OfficeRenderer</name>
    <message>
        <source>XML parse failed: %1</source>
        <translation>فشل تحليل XML: %1</translation>
    </message>
    <message>
        <source>The document or font settings changed during layout. Open the document again.</source>
        <translation>تم تغيير المستند أو إعدادات الخط أثناء التخطيط. افتح المستند مرة أخرى.</translation>
    </message>
    <message>
        <source>Unable to open Office document: %1</source>
        <translation>يتعذر فتح مستند Office: %1</translation>
    </message>
    <message>
        <source>Pages of .%1 files are not available in this build.</source>
        <translation type="vanished">صفحات ملفات ‎.%1‎ غير متوفرة في هذا الإصدار.</translation>
    </message>
    <message>
        <source>Native Office preview currently supports only PPTX/PPTM/DOCX/DOCM/XLSX/XLSM/RTF/ODT/EPUB and legacy .doc. Legacy .xls/.ppt no longer use COM automation.</source>
        <translation>تدعم معاينة Office الأصلية حالياً PPTX/PPTM/DOCX/DOCM/XLSX/XLSM/RTF/ODT/EPUB وملفات ‎.doc‎ القديمة فقط. لم تعد ملفات ‎.xls/.ppt‎ القديمة تستخدم أتمتة COM.</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>الملف ليس حزمة OpenXML ZIP صالحة</translation>
    </message>
    <message>
        <source>DOCX is missing word/document.xml</source>
        <translation>الملف word/document.xml مفقود من DOCX</translation>
    </message>
    <message>
        <source>The selected file is not a supported legacy Word document.</source>
        <translation type="vanished">الملف المحدد ليس مستنداً معتمداً من Word القديم.</translation>
    </message>
    <message>
        <source>QTextDocument direct preview currently supports only DOCX/DOCM/PPTX/PPTM</source>
        <translation>تدعم المعاينة المباشرة عبر QTextDocument حالياً DOCX/DOCM/PPTX/PPTM فقط</translation>
    </message>
    <message>
        <source>PPTX is missing ppt/presentation.xml</source>
        <translation>الملف ppt/presentation.xml مفقود من PPTX</translation>
    </message>
</context>
<context>
    <name>OfficeTexts</name>
    <message>
        <source>DOCX pages without the document model are not available in this build.</source>
        <translation type="vanished">صفحات DOCX بدون نموذج المستند غير متوفرة في هذا الإصدار.</translation>
    </message>
    <message>
        <source>The document produced no pages.</source>
        <translation>لم ينتج المستند أي صفحات.</translation>
    </message>
    <message>
        <source>This file has a .%1 extension, but its content is a legacy Office binary document. Native preview currently supports standard OOXML packages only; macros are never executed.</source>
        <translation>امتداد هذا الملف هو ‎.%1‎، لكن محتواه مستند Office ثنائي قديم. تدعم المعاينة الأصلية حالياً حزم OOXML القياسية فقط؛ ولا يتم تشغيل وحدات الماكرو مطلقاً.</translation>
    </message>
    <message>
        <source>Unknown Office rendering error</source>
        <translation>خطأ غير معروف في عرض Office</translation>
    </message>
    <message>
        <source>Unable to open Office document: %1</source>
        <translation>يتعذر فتح مستند Office: %1</translation>
    </message>
    <message>
        <source>No visible cells</source>
        <translation>لا توجد خلايا مرئية</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>الملف ليس حزمة OpenXML ZIP صالحة</translation>
    </message>
    <message>
        <source>XLSX package is missing workbook worksheets</source>
        <translation>أوراق عمل المصنف مفقودة من حزمة XLSX</translation>
    </message>
    <message>
        <source>XLSX has no renderable pages</source>
        <translation>لا يحتوي XLSX على صفحات قابلة للعرض</translation>
    </message>
    <message>
        <source>Failed to initialize DOCX text preview</source>
        <translation>فشلت تهيئة معاينة نص DOCX</translation>
    </message>
    <message>
        <source>The DOCX text document is not available in this build.</source>
        <translation type="vanished">مستند DOCX النصي غير متوفر في هذا الإصدار.</translation>
    </message>
    <message>
        <source>This document type is not available in this build.</source>
        <translation type="vanished">نوع المستند هذا غير متوفر في هذا الإصدار.</translation>
    </message>
    <message>
        <source>The document produced no content.</source>
        <translation>لم ينتج المستند أي محتوى.</translation>
    </message>
    <message>
        <source>Unknown document partial refresh error</source>
        <translation>خطأ غير معروف في التحديث الجزئي للمستند</translation>
    </message>
    <message>
        <source>Unknown PPTX partial refresh error</source>
        <translation>خطأ غير معروف في التحديث الجزئي لملف PPTX</translation>
    </message>
    <message>
        <source>Invalid page range for document partial refresh</source>
        <translation>نطاق صفحات غير صالح للتحديث الجزئي للمستند</translation>
    </message>
    <message>
        <source>PPTX partial refresh supports only PPTX content</source>
        <translation>يدعم التحديث الجزئي لملف PPTX محتوى PPTX فقط</translation>
    </message>
    <message>
        <source>Invalid page range for PPTX partial refresh</source>
        <translation>نطاق صفحات غير صالح للتحديث الجزئي لملف PPTX</translation>
    </message>
    <message>
        <source>PPTX has no renderable slides</source>
        <translation>لا يحتوي PPTX على شرائح قابلة للعرض</translation>
    </message>
    <message>
        <source>PPTX has no directly displayable slides</source>
        <translation>لا يحتوي PPTX على شرائح يمكن عرضها مباشرة</translation>
    </message>
    <message>
        <source>Blank slide</source>
        <translation>شريحة فارغة</translation>
    </message>
    <message>
        <source>PPTX has no directly displayable content</source>
        <translation>لا يحتوي PPTX على محتوى يمكن عرضه مباشرة</translation>
    </message>
    <message>
        <source>Failed to initialize PPTX text preview</source>
        <translation>فشلت تهيئة معاينة نص PPTX</translation>
    </message>
    <message>
        <source>The rest of the presentation is too long to show as a text document.</source>
        <translation>باقي العرض التقديمي أطول من أن يُعرض كمستند نصي.</translation>
    </message>
</context>
<context>
    <name>OtlMarkdownUploader</name>
    <message>
        <source>The document service address &quot;%1&quot; is not usable: give a host name, reached over https (plain http only for a loopback address).</source>
        <translation>عنوان خدمة المستندات &quot;%1&quot; غير صالح للاستخدام: أدخل اسم مضيف يتم الوصول إليه عبر https (يُسمح بـ http العادي لعنوان الاسترجاع فقط).</translation>
    </message>
    <message>
        <source>No document service is configured. Set &quot;%1&quot; in the settings or the %2 environment variable.</source>
        <translation>لم يتم تكوين خدمة مستندات. عيّن &quot;%1&quot; في الإعدادات أو في متغير البيئة %2.</translation>
    </message>
    <message>
        <source>Request failed: %1</source>
        <translation>فشل الطلب: %1</translation>
    </message>
    <message>
        <source>the reply is too large</source>
        <translation>الرد كبير جداً</translation>
    </message>
    <message>
        <source>the connection closed before the reply</source>
        <translation>تم إغلاق الاتصال قبل وصول الرد</translation>
    </message>
    <message>
        <source>the service redirected the request (HTTP %1)</source>
        <translation>أعادت الخدمة توجيه الطلب (HTTP %1)</translation>
    </message>
    <message>
        <source>Response is not valid JSON</source>
        <translation>الاستجابة ليست JSON صالحاً</translation>
    </message>
    <message>
        <source>MCP initialization failed</source>
        <translation>فشلت تهيئة MCP</translation>
    </message>
    <message>
        <source>MCP tool call failed: %1</source>
        <translation>فشل استدعاء أداة MCP: %1</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>فشل الطلب</translation>
    </message>
    <message>
        <source>Missing OTL token. Configure &quot;otl/token&quot; in the settings or the KDOC_TOKEN environment variable.</source>
        <translation>رمز OTL المميز مفقود. قم بتكوين &quot;otl/token&quot; في الإعدادات أو في متغير البيئة KDOC_TOKEN.</translation>
    </message>
    <message>
        <source>Markdown Document</source>
        <translation>مستند Markdown</translation>
    </message>
    <message>
        <source>Markdown content is empty.</source>
        <translation>محتوى Markdown فارغ.</translation>
    </message>
    <message>
        <source>Unable to parse drive_id.</source>
        <translation>يتعذر تحليل drive_id.</translation>
    </message>
    <message>
        <source>Unable to create OTL document.</source>
        <translation>يتعذر إنشاء مستند OTL.</translation>
    </message>
    <message>
        <source>Unable to write Markdown to OTL.</source>
        <translation>تتعذر كتابة Markdown إلى OTL.</translation>
    </message>
</context>
<context>
    <name>PdfPreviewWidget</name>
    <message>
        <source>This link was not opened: only web and e-mail links can be opened from a preview.</source>
        <translation>لم يتم فتح هذا الارتباط: يمكن فتح ارتباطات الويب والبريد الإلكتروني فقط من المعاينة.</translation>
    </message>
    <message>
        <source>（无标题）</source>
        <translation>(بلا عنوان)</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>الإشارات المرجعية</translation>
    </message>
    <message>
        <source>Close bookmarks</source>
        <translation>إغلاق الإشارات المرجعية</translation>
    </message>
    <message>
        <source>Copy Selected Text</source>
        <translation>نسخ النص المحدد</translation>
    </message>
    <message>
        <source>PDF 需要密码</source>
        <translation>ملف PDF يتطلب كلمة مرور</translation>
    </message>
    <message>
        <source>此 PDF 已加密，请输入打开密码：</source>
        <translation>ملف PDF هذا مشفر. أدخل كلمة المرور لفتحه:</translation>
    </message>
    <message>
        <source>Rendering document...</source>
        <translation>جارٍ عرض المستند...</translation>
    </message>
    <message>
        <source>PDF has no renderable pages</source>
        <translation>لا يحتوي ملف PDF على صفحات قابلة للعرض</translation>
    </message>
</context>
<context>
    <name>PdfRenderer</name>
    <message>
        <source>Unknown PDFium rendering error</source>
        <translation type="vanished">خطأ عرض غير معروف في PDFium</translation>
    </message>
    <message>
        <source>PDF file is empty.</source>
        <translation>ملف PDF فارغ.</translation>
    </message>
    <message>
        <source>PDF file is too large to preview.</source>
        <translation>ملف PDF أكبر من أن تتم معاينته.</translation>
    </message>
    <message>
        <source>This PDF requires a password to open.</source>
        <translation>يتطلب ملف PDF هذا كلمة مرور لفتحه.</translation>
    </message>
    <message>
        <source>The PDF password is incorrect.</source>
        <translation>كلمة مرور PDF غير صحيحة.</translation>
    </message>
    <message>
        <source>PDFium cannot read this PDF. It may be corrupted or encrypted.</source>
        <translation type="vanished">يتعذر على PDFium قراءة ملف PDF هذا. قد يكون تالفاً أو مشفراً.</translation>
    </message>
    <message>
        <source>PDF has no pages</source>
        <translation>لا يحتوي ملف PDF على صفحات</translation>
    </message>
    <message>
        <source>The document changed during preview. Open it again.</source>
        <translation>تم تغيير المستند أثناء المعاينة. افتحه مرة أخرى.</translation>
    </message>
    <message>
        <source>Unable to render PDF page %1</source>
        <translation>يتعذر عرض صفحة PDF رقم %1</translation>
    </message>
    <message>
        <source>PDF has no renderable pages</source>
        <translation>لا يحتوي ملف PDF على صفحات قابلة للعرض</translation>
    </message>
    <message>
        <source>Unknown PDFium rerender error</source>
        <translation type="vanished">خطأ غير معروف في إعادة العرض في PDFium</translation>
    </message>
    <message>
        <source>Unable to open PDF: %1</source>
        <translation>يتعذر فتح PDF: %1</translation>
    </message>
    <message>
        <source>Invalid PDF rerender parameters</source>
        <translation>معلمات إعادة عرض PDF غير صالحة</translation>
    </message>
    <message>
        <source>Unknown PDF rendering error</source>
        <translation>خطأ غير معروف في عرض PDF</translation>
    </message>
    <message>
        <source>This PDF cannot be read. It may be corrupted or encrypted.</source>
        <translation>تتعذر قراءة ملف PDF هذا. قد يكون تالفاً أو مشفراً.</translation>
    </message>
    <message>
        <source>Unknown PDF rerender error</source>
        <translation>خطأ غير معروف في إعادة عرض PDF</translation>
    </message>
</context>
<context>
    <name>PdfiumMarkdownConverter</name>
    <message>
        <source>Unable to export image on page %1.</source>
        <translation>يتعذر تصدير الصورة في الصفحة %1.</translation>
    </message>
    <message>
        <source>Image on page %1 is empty or too large and was skipped.</source>
        <translation>الصورة في الصفحة %1 فارغة أو كبيرة جداً وتم تخطيها.</translation>
    </message>
    <message>
        <source>Unable to write PDF image cache: %1</source>
        <translation>تتعذر الكتابة في ذاكرة التخزين المؤقت لصور PDF: %1</translation>
    </message>
    <message>
        <source>Page %1 image %2</source>
        <translation>الصفحة %1 الصورة %2</translation>
    </message>
    <message>
        <source>The PDF image limit has been reached; remaining images were skipped.</source>
        <translation>تم الوصول إلى حد صور PDF؛ تم تخطي الصور المتبقية.</translation>
    </message>
    <message>
        <source>PDF file is empty.</source>
        <translation>ملف PDF فارغ.</translation>
    </message>
    <message>
        <source>PDFium cannot read this PDF. It may be corrupted or encrypted.</source>
        <translation type="vanished">يتعذر على PDFium قراءة ملف PDF هذا. قد يكون تالفاً أو مشفراً.</translation>
    </message>
    <message>
        <source>## Page %1

%2</source>
        <translation>## الصفحة %1

%2</translation>
    </message>
    <message>
        <source>PDFium did not extract text that can be converted to Markdown.</source>
        <translation type="vanished">لم يستخرج PDFium نصاً يمكن تحويله إلى Markdown.</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>مستند PDF</translation>
    </message>
    <message>
        <source>This PDF cannot be read. It may be corrupted or encrypted.</source>
        <translation>تتعذر قراءة ملف PDF هذا. قد يكون تالفاً أو مشفراً.</translation>
    </message>
    <message>
        <source>No text that can be converted to Markdown was extracted from this PDF.</source>
        <translation>لم يُستخرج من ملف PDF هذا نص يمكن تحويله إلى Markdown.</translation>
    </message>
</context>
<context>
    <name>PreviewAssociationPage</name>
    <message>
        <source>Windows rejected the change.</source>
        <translation>رفض Windows التغيير.</translation>
    </message>
    <message>
        <source>The association changed. Review the current previewer and try again.</source>
        <translation>تم تغيير الاقتران. راجع برنامج المعاينة الحالي وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Windows did not select Glimra after applying the change.</source>
        <translation>لم يحدد Windows برنامج Glimra بعد تطبيق التغيير.</translation>
    </message>
    <message>
        <source>The previous association could not be restored.</source>
        <translation>تعذرت استعادة الاقتران السابق.</translation>
    </message>
    <message>
        <source>Preview files (%1)</source>
        <translation>ملفات المعاينة (%1)</translation>
    </message>
    <message>
        <source>Choose a File to Preview in Explorer</source>
        <translation>اختيار ملف لمعاينته في مستكشف الملفات</translation>
    </message>
    <message>
        <source>Try an Example</source>
        <translation>تجربة مثال</translation>
    </message>
    <message>
        <source>Choose a file that currently uses Glimra.</source>
        <translation>اختر ملفاً يستخدم Glimra حالياً.</translation>
    </message>
    <message>
        <source>The file is selected in Explorer. Use Alt+P to open the preview pane and reselect the file if needed.</source>
        <translation>تم تحديد الملف في مستكشف الملفات. اضغط Alt+P لفتح جزء المعاينة، وأعد تحديد الملف إذا لزم الأمر.</translation>
    </message>
    <message>
        <source>Could not select the file in Explorer (%1).</source>
        <translation>تعذر تحديد الملف في مستكشف الملفات (%1).</translation>
    </message>
    <message>
        <source>Review Selection (%1)</source>
        <translation>مراجعة التحديد (%1)</translation>
    </message>
    <message>
        <source>Switch Formats to Glimra</source>
        <translation>تبديل التنسيقات إلى Glimra</translation>
    </message>
    <message>
        <source>Enable Unassociated Formats</source>
        <translation>تمكين التنسيقات غير المقترنة</translation>
    </message>
    <message>
        <source>Select current previewers or individual extensions to switch.</source>
        <translation>حدد برامج المعاينة الحالية أو ملحقات فردية للتبديل.</translation>
    </message>
    <message>
        <source>Select file types or individual extensions to enable.</source>
        <translation>حدد أنواع الملفات أو ملحقات فردية للتمكين.</translation>
    </message>
    <message>
        <source>File Type or Extension</source>
        <translation>نوع الملف أو الملحق</translation>
    </message>
    <message>
        <source>Current Previewer</source>
        <translation>برنامج المعاينة الحالي</translation>
    </message>
    <message>
        <source>Review Selection</source>
        <translation>مراجعة التحديد</translation>
    </message>
    <message>
        <source>Restored %1</source>
        <translation>تمت استعادة %1</translation>
    </message>
    <message>
        <source>Verified %1</source>
        <translation>تم التحقق من %1</translation>
    </message>
    <message>
        <source>Could not update %1</source>
        <translation>تعذر تحديث %1</translation>
    </message>
    <message>
        <source>Unable to finish the change (%1)</source>
        <translation>يتعذر إنهاء التغيير (%1)</translation>
    </message>
    <message>
        <source>No preview associations changed.</source>
        <translation>لم يتم تغيير أي اقتران للمعاينة.</translation>
    </message>
    <message>
        <source>%1 · %2 (%3)</source>
        <translation>%1 · %2 (%3)</translation>
    </message>
    <message>
        <source>Preview Association Details</source>
        <translation>تفاصيل اقتران المعاينة</translation>
    </message>
    <message>
        <source>DLL: %1
Host: %2
AppID: %3
Registered: %4
Listed: %5</source>
        <translation>DLL: %1
المضيف: %2
AppID: %3
مسجّل: %4
مدرج: %5</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Remove Glimra Associations</source>
        <translation>إزالة اقترانات Glimra</translation>
    </message>
    <message>
        <source>Restore previous previewers for formats currently associated with Glimra?</source>
        <translation>هل تريد استعادة برامج المعاينة السابقة للتنسيقات المقترنة حالياً بـ Glimra؟</translation>
    </message>
    <message>
        <source>Remove Custom Format</source>
        <translation>إزالة التنسيق المخصص</translation>
    </message>
    <message>
        <source>Stop Using Glimra</source>
        <translation>إيقاف استخدام Glimra</translation>
    </message>
    <message>
        <source>Restore the previous preview association for %1?</source>
        <translation>هل تريد استعادة اقتران المعاينة السابق لـ %1؟</translation>
    </message>
    <message>
        <source>Remove the custom extension %1?</source>
        <translation>هل تريد إزالة الملحق المخصص %1؟</translation>
    </message>
    <message>
        <source>The custom format could not be removed.</source>
        <translation>تعذرت إزالة التنسيق المخصص.</translation>
    </message>
    <message>
        <source>There are no matching preview associations to change.</source>
        <translation>لا توجد اقترانات معاينة مطابقة لتغييرها.</translation>
    </message>
    <message>
        <source>Set All to Glimra</source>
        <translation>تعيين الكل إلى Glimra</translation>
    </message>
    <message>
        <source>Confirm Preview Changes</source>
        <translation>تأكيد تغييرات المعاينة</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <translation>تمكين %1</translation>
    </message>
    <message>
        <source>Switch %1</source>
        <translation>تبديل %1</translation>
    </message>
    <message>
        <source>Repair %1</source>
        <translation>إصلاح %1</translation>
    </message>
    <message>
        <source>These changes apply to the Explorer preview pane.</source>
        <translation>تنطبق هذه التغييرات على جزء المعاينة في مستكشف الملفات.</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>الملحق</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>الإجراء</translation>
    </message>
    <message>
        <source>Confirm All Changes</source>
        <translation>تأكيد كافة التغييرات</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>تطبيق التغييرات</translation>
    </message>
    <message>
        <source>Add Custom Format</source>
        <translation>إضافة تنسيق مخصص</translation>
    </message>
    <message>
        <source>Choose a previewer that understands the file contents. For example, use Text and Code for plain-text .trace files.</source>
        <translation>اختر برنامج معاينة يفهم محتوى الملف. على سبيل المثال، استخدم &quot;النص والتعليمات البرمجية&quot; لملفات ‎.trace‎ النصية العادية.</translation>
    </message>
    <message>
        <source>.trace, .rpt</source>
        <translation>.trace, .rpt</translation>
    </message>
    <message>
        <source>File Extensions</source>
        <translation>ملحقات الملفات</translation>
    </message>
    <message>
        <source>Preview Type</source>
        <translation>نوع المعاينة</translation>
    </message>
    <message>
        <source>Separate multiple extensions with spaces or commas. Save the format before enabling its preview.</source>
        <translation>افصل بين الملحقات المتعددة بمسافات أو فواصل. احفظ التنسيق قبل تمكين معاينته.</translation>
    </message>
    <message>
        <source>Save Format</source>
        <translation>حفظ التنسيق</translation>
    </message>
    <message>
        <source>Custom Formats</source>
        <translation>التنسيقات المخصصة</translation>
    </message>
    <message>
        <source>Custom formats saved. Review their current previewers in the list.</source>
        <translation>تم حفظ التنسيقات المخصصة. راجع برامج المعاينة الحالية الخاصة بها في القائمة.</translation>
    </message>
    <message>
        <source>Enter at least one file extension.</source>
        <translation>أدخل ملحق ملف واحداً على الأقل.</translation>
    </message>
    <message>
        <source>Invalid file extension: %1</source>
        <translation>ملحق ملف غير صالح: %1</translation>
    </message>
    <message>
        <source>%1 is already in the format list.</source>
        <translation>%1 موجود بالفعل في قائمة التنسيقات.</translation>
    </message>
    <message>
        <source>The custom formats could not be saved.</source>
        <translation>تعذر حفظ التنسيقات المخصصة.</translation>
    </message>
    <message>
        <source>Word Documents</source>
        <translation>مستندات Word</translation>
    </message>
    <message>
        <source>Excel and Tables</source>
        <translation>Excel والجداول</translation>
    </message>
    <message>
        <source>PowerPoint Presentations</source>
        <translation>عروض PowerPoint التقديمية</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>الصور</translation>
    </message>
    <message>
        <source>E-books</source>
        <translation>الكتب الإلكترونية</translation>
    </message>
    <message>
        <source>Code and Scripts</source>
        <translation>التعليمات البرمجية والبرامج النصية</translation>
    </message>
    <message>
        <source>Configuration and Data</source>
        <translation>التكوين والبيانات</translation>
    </message>
    <message>
        <source>Text and Logs</source>
        <translation>النصوص والسجلات</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>تجربة</translation>
    </message>
    <message>
        <source>Switch to Glimra</source>
        <translation>التبديل إلى Glimra</translation>
    </message>
    <message>
        <source>Enable Preview</source>
        <translation>تمكين المعاينة</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>إصلاح</translation>
    </message>
    <message>
        <source>The last preview association change can be undone.</source>
        <translation>يمكن التراجع عن آخر تغيير في اقتران المعاينة.</translation>
    </message>
    <message>
        <source>Explorer Preview</source>
        <translation>معاينة مستكشف الملفات</translation>
    </message>
    <message>
        <source>Manage the previewers used by the Windows preview pane.</source>
        <translation>إدارة برامج المعاينة التي يستخدمها جزء المعاينة في Windows.</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>تحديث الحالة</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>التشخيص</translation>
    </message>
    <message>
        <source>Preview files by selecting them in Explorer. Review the current previewers or try an example.</source>
        <translation>عاين الملفات بتحديدها في مستكشف الملفات. راجع برامج المعاينة الحالية أو جرّب مثالاً.</translation>
    </message>
    <message>
        <source>View Preview Status</source>
        <translation>عرض حالة المعاينة</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>لاحقاً</translation>
    </message>
    <message>
        <source>Glimra Ready</source>
        <translation>Glimra جاهز</translation>
    </message>
    <message>
        <source>Other Previewers</source>
        <translation>برامج معاينة أخرى</translation>
    </message>
    <message>
        <source>Unassociated</source>
        <translation>غير مقترن</translation>
    </message>
    <message>
        <source>Needs Repair</source>
        <translation>يحتاج إلى إصلاح</translation>
    </message>
    <message>
        <source>Open a selected example in Explorer. Press Alt+P to show the preview pane.</source>
        <translation>افتح مثالاً محدداً في مستكشف الملفات. اضغط Alt+P لإظهار جزء المعاينة.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>التفاصيل</translation>
    </message>
    <message>
        <source>Retry Failed</source>
        <translation>إعادة محاولة ما فشل</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>التراجع عن آخر تغيير</translation>
    </message>
    <message>
        <source>Manage Formats</source>
        <translation>إدارة التنسيقات</translation>
    </message>
    <message>
        <source>Preview formats by file type</source>
        <translation>تنسيقات المعاينة حسب نوع الملف</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>نوع الملف</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>الملحقات</translation>
    </message>
    <message>
        <source>Current Previewer / Status</source>
        <translation>برنامج المعاينة الحالي / الحالة</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>الإجراءات</translation>
    </message>
    <message>
        <source>Other Previewer</source>
        <translation>برنامج معاينة آخر</translation>
    </message>
    <message>
        <source>No Previewer</source>
        <translation>لا يوجد برنامج معاينة</translation>
    </message>
    <message>
        <source>Glimra · Needs Repair</source>
        <translation>Glimra · يحتاج إلى إصلاح</translation>
    </message>
    <message>
        <source>Status Unavailable</source>
        <translation>الحالة غير متوفرة</translation>
    </message>
    <message>
        <source>Text and Code</source>
        <translation>النص والتعليمات البرمجية</translation>
    </message>
    <message>
        <source>CSV / TSV Tables</source>
        <translation>جداول CSV / TSV</translation>
    </message>
    <message>
        <source>Office Documents</source>
        <translation>مستندات Office</translation>
    </message>
    <message>
        <source>Legacy Word and PowerPoint</source>
        <translation>Word وPowerPoint القديمة</translation>
    </message>
    <message>
        <source>Legacy Excel</source>
        <translation>Excel القديم</translation>
    </message>
    <message>
        <source>Glimra %1</source>
        <translation>Glimra %1</translation>
    </message>
    <message>
        <source>Other Previewers %1</source>
        <translation>برامج معاينة أخرى %1</translation>
    </message>
    <message>
        <source>Unassociated %1</source>
        <translation>غير مقترن %1</translation>
    </message>
    <message>
        <source>Needs Repair %1</source>
        <translation>يحتاج إلى إصلاح %1</translation>
    </message>
    <message>
        <source>Unavailable %1</source>
        <translation>غير متوفر %1</translation>
    </message>
    <message>
        <source>%1 and more (%2)</source>
        <translation>%1 والمزيد (%2)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Cannot read the registry file %1. Repair it, or move it aside to start with an empty one, then try again.</source>
        <translation>تتعذر قراءة ملف السجل %1. أصلحه أو انقله جانبًا للبدء بملف فارغ، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Cannot read the association journal %1. Repair it, or move it aside (the previous previewers it recorded are then forgotten), then try again.</source>
        <translation>تتعذر قراءة سجل الاقترانات %1. أصلحه أو انقله جانبًا (وعندها تُنسى برامج المعاينة السابقة المسجلة فيه)، ثم حاول مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>PreviewWidget</name>
    <message>
        <source>Create OTL Document</source>
        <translation>إنشاء مستند OTL</translation>
    </message>
    <message>
        <source>Uploading OTL...</source>
        <translation>جارٍ الرفع إلى OTL...</translation>
    </message>
    <message>
        <source>Uploading OTL document...</source>
        <translation>جارٍ رفع مستند OTL...</translation>
    </message>
    <message>
        <source>OTL document created. The link has been copied to the clipboard.</source>
        <translation>تم إنشاء مستند OTL. تم نسخ الارتباط إلى الحافظة.</translation>
    </message>
    <message>
        <source>OTL document created.</source>
        <translation>تم إنشاء مستند OTL.</translation>
    </message>
    <message>
        <source>OTL upload failed.</source>
        <translation>فشل الرفع إلى OTL.</translation>
    </message>
    <message>
        <source>OTL upload failed: %1</source>
        <translation>فشل الرفع إلى OTL: %1</translation>
    </message>
    <message>
        <source>Fit Width (click for Actual Size)</source>
        <translation>ملاءمة العرض (انقر للحجم الفعلي)</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>ملاءمة العرض</translation>
    </message>
    <message>
        <source>Unsupported file: %1</source>
        <translation>ملف غير معتمد: %1</translation>
    </message>
    <message>
        <source>PDF Markdown rendering is unavailable because PDFium is not enabled in this build.</source>
        <translation type="vanished">عرض PDF بتنسيق Markdown غير متوفر لأن PDFium غير ممكّن في هذا الإصدار.</translation>
    </message>
    <message>
        <source>PDF to Markdown conversion failed.</source>
        <translation>فشل تحويل PDF إلى Markdown.</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>فشلت المعاينة</translation>
    </message>
    <message>
        <source>This link was not opened: only web and e-mail links can be opened from a preview.</source>
        <translation>لم يتم فتح هذا الارتباط: يمكن فتح ارتباطات الويب والبريد الإلكتروني فقط من المعاينة.</translation>
    </message>
    <message>
        <source>Copy Markdown</source>
        <translation>نسخ Markdown</translation>
    </message>
    <message>
        <source>Settings application was not found.</source>
        <translation>لم يتم العثور على تطبيق الإعدادات.</translation>
    </message>
    <message>
        <source>Settings application could not be opened.</source>
        <translation>تعذر فتح تطبيق الإعدادات.</translation>
    </message>
    <message>
        <source>Standalone preview window could not be opened.</source>
        <translation>تعذر فتح نافذة المعاينة المستقلة.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>نسخ الارتباط</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>تم النسخ</translation>
    </message>
    <message>
        <source>A lightweight preview pane for Windows Explorer.
Preview files quickly without opening extra applications.

Store builds do not silently take over existing preview associations. Use Settings to set or remove user bindings for formats you want Glimra to handle.</source>
        <translation>جزء معاينة خفيف لمستكشف ملفات Windows.
عاين الملفات بسرعة دون فتح تطبيقات إضافية.

لا تستولي إصدارات المتجر بصمت على اقترانات المعاينة الموجودة. استخدم الإعدادات لتعيين اقترانات المستخدم أو إزالتها للتنسيقات التي تريد أن يعالجها Glimra.</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>الإشارات المرجعية</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Toggle Rendered/Source</source>
        <translation>تبديل العرض المنسق/المصدر</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Open in Standalone Window</source>
        <translation>فتح في نافذة مستقلة</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>فتح الإعدادات</translation>
    </message>
    <message>
        <source>About Glimra</source>
        <translation>حول Glimra</translation>
    </message>
    <message>
        <source>Previous Match</source>
        <translation>التطابق السابق</translation>
    </message>
    <message>
        <source>Next Match</source>
        <translation>التطابق التالي</translation>
    </message>
    <message>
        <source>Close Find</source>
        <translation>إغلاق البحث</translation>
    </message>
    <message>
        <source>PDF Markdown rendering is unavailable because PDF support is not enabled in this build.</source>
        <translation type="vanished">عرض PDF بتنسيق Markdown غير متوفر لأن دعم PDF غير ممكّن في هذا الإصدار.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>الملف غير موجود: %1</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>QuickLookEntry</name>
    <message>
        <source>another agent is running; --file %1 was not shown by this start.</source>
        <translation>يعمل وكيل آخر؛ لم يعرض هذا التشغيل ‎--file %1.</translation>
    </message>
    <message>
        <source>another agent is running; --screenshot %1 was not written.</source>
        <translation>يعمل وكيل آخر؛ لم تتم كتابة ‎--screenshot %1.</translation>
    </message>
    <message>
        <source>the agent&apos;s lock in the runtime folder cannot be taken.</source>
        <translation>يتعذر أخذ قفل الوكيل في مجلد وقت التشغيل.</translation>
    </message>
    <message>
        <source>Quick Preview does not start.</source>
        <translation>لا تبدأ المعاينة السريعة.</translation>
    </message>
</context>
<context>
    <name>RtfImporter</name>
    <message>
        <source>Groups nested deeper than %1 levels were read as part of the group at level %1.</source>
        <translation>قُرئت المجموعات المتداخلة لأكثر من %1 مستوى كجزء من المجموعة في المستوى %1.</translation>
    </message>
</context>
<context>
    <name>RuntimeFolder</name>
    <message>
        <source>The runtime folder %1 cannot be used.</source>
        <translation>لا يمكن استخدام مجلد وقت التشغيل %1.</translation>
    </message>
    <message>
        <source>The runtime folder %1 does not exist.</source>
        <translation>مجلد وقت التشغيل %1 غير موجود.</translation>
    </message>
    <message>
        <source>The runtime folder %1 cannot be read: %2.</source>
        <translation>تتعذر قراءة مجلد وقت التشغيل %1: %2.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not a folder.</source>
        <translation>مجلد وقت التشغيل %1 ليس مجلدًا.</translation>
    </message>
    <message>
        <source>The runtime folder %1 does not belong to this user.</source>
        <translation>مجلد وقت التشغيل %1 لا يخص هذا المستخدم.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is open to other users (mode %2).</source>
        <translation>مجلد وقت التشغيل %1 مفتوح لمستخدمين آخرين (الوضع %2).</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Preview Associations</source>
        <translation>اقترانات المعاينة</translation>
    </message>
    <message>
        <source>Application Settings</source>
        <translation>إعدادات التطبيق</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>اتباع النظام</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>فاتح</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>داكن</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>إعدادات العرض</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>النسق</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>حجم الخط</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>التحديثات</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>فتح مجلد السجلات</translation>
    </message>
    <message>
        <source>Restart Preview Host</source>
        <translation>إعادة تشغيل مضيف المعاينة</translation>
    </message>
    <message>
        <source>Open Standalone Preview</source>
        <translation>فتح المعاينة المستقلة</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>البحث عن تحديثات</translation>
    </message>
    <message>
        <source>File previewer opened</source>
        <translation>تم فتح برنامج معاينة الملفات</translation>
    </message>
    <message>
        <source>Terminated prevhost=%1, GlimraHost=%2, dllhost=%3</source>
        <translation>تم إنهاء prevhost=%1، GlimraHost=%2، dllhost=%3</translation>
    </message>
    <message>
        <source>Language setting saved. Restarting settings...</source>
        <translation>تم حفظ إعداد اللغة. جارٍ إعادة تشغيل الإعدادات...</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>جارٍ التحقق...</translation>
    </message>
    <message>
        <source>View Update</source>
        <translation>عرض التحديث</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>يتوفر تحديث</translation>
    </message>
    <message>
        <source>Download Glimra %1</source>
        <translation>تنزيل Glimra %1</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>جارٍ التنزيل...</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <translation>جارٍ التنزيل %1%</translation>
    </message>
    <message>
        <source>Retry Download</source>
        <translation>إعادة محاولة التنزيل</translation>
    </message>
    <message>
        <source>The update download failed. Click to retry.</source>
        <translation>فشل تنزيل التحديث. انقر لإعادة المحاولة.</translation>
    </message>
    <message>
        <source>Restart to Update</source>
        <translation>إعادة التشغيل للتحديث</translation>
    </message>
    <message>
        <source>The update is ready. Closing Settings will install it without reopening Settings.</source>
        <translation>التحديث جاهز. سيؤدي إغلاق الإعدادات إلى تثبيته دون إعادة فتح الإعدادات.</translation>
    </message>
    <message>
        <source>Run Installer</source>
        <translation>تشغيل برنامج التثبيت</translation>
    </message>
    <message>
        <source>You are already on the latest version.
Current version: %1</source>
        <translation>أنت تستخدم أحدث إصدار بالفعل.
الإصدار الحالي: %1</translation>
    </message>
    <message>
        <source>New version found: %1 -&gt; %2</source>
        <translation>تم العثور على إصدار جديد: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Update Check Failed</source>
        <translation>فشل البحث عن تحديثات</translation>
    </message>
    <message>
        <source>Installer downloaded: %1</source>
        <translation>تم تنزيل برنامج التثبيت: %1</translation>
    </message>
    <message>
        <source>Downloading installer: %1</source>
        <translation>جارٍ تنزيل برنامج التثبيت: %1</translation>
    </message>
    <message>
        <source>No release notes provided</source>
        <translation>لم يتم توفير ملاحظات الإصدار</translation>
    </message>
    <message>
        <source>New version %1 is available.

Current version: %2

Release notes:
%3

Download the installer?</source>
        <translation>يتوفر الإصدار الجديد %1.

الإصدار الحالي: %2

ملاحظات الإصدار:
%3

هل تريد تنزيل برنامج التثبيت؟</translation>
    </message>
    <message>
        <source>New Version Found</source>
        <translation>تم العثور على إصدار جديد</translation>
    </message>
    <message>
        <source>Update Download Failed</source>
        <translation>فشل تنزيل التحديث</translation>
    </message>
    <message>
        <source>The installer cannot be verified: the update information did not come over HTTPS with a SHA-256 digest. Download it again from a verified source.</source>
        <translation>يتعذر التحقق من برنامج التثبيت: لم تصل معلومات التحديث عبر HTTPS مع ملخص SHA-256. قم بتنزيله مرة أخرى من مصدر تم التحقق منه.</translation>
    </message>
    <message>
        <source>The downloaded installer has changed. Download it again before installing.</source>
        <translation>تم تغيير برنامج التثبيت الذي تم تنزيله. قم بتنزيله مرة أخرى قبل التثبيت.</translation>
    </message>
    <message>
        <source>Failed to Start Installer</source>
        <translation>فشل بدء تشغيل برنامج التثبيت</translation>
    </message>
    <message>
        <source>Unable to start installer:
%1</source>
        <translation>يتعذر بدء تشغيل برنامج التثبيت:
%1</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>جارٍ تنزيل التحديث</translation>
    </message>
    <message>
        <source>The update is still downloading. Stop the download and close Settings?</source>
        <translation>لا يزال تنزيل التحديث جارياً. هل تريد إيقاف التنزيل وإغلاق الإعدادات؟</translation>
    </message>
</context>
<context>
    <name>SharedFileReader</name>
    <message>
        <source>not a regular file</source>
        <translation>ليس ملفاً عادياً</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>يتعذر فتح %1: %2</translation>
    </message>
    <message>
        <source>File is too large to preview: %1</source>
        <translation>الملف أكبر من أن تتم معاينته: %1</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>تتعذر قراءة %1: %2</translation>
    </message>
    <message>
        <source>Internal error: missing output buffer</source>
        <translation>خطأ داخلي: المخزن المؤقت للإخراج مفقود</translation>
    </message>
    <message>
        <source>Internal error: missing output text</source>
        <translation>خطأ داخلي: نص الإخراج مفقود</translation>
    </message>
    <message>
        <source>System error %1</source>
        <translation>خطأ في النظام %1</translation>
    </message>
</context>
<context>
    <name>SpreadsheetPreviewWidget</name>
    <message>
        <source>Copy Selection</source>
        <translation>نسخ التحديد</translation>
    </message>
    <message>
        <source>The XLSX reader is not available in this build</source>
        <translation type="vanished">قارئ XLSX غير متوفر في هذا الإصدار</translation>
    </message>
    <message>
        <source>Unable to start reading the workbook: %1</source>
        <translation>يتعذر بدء قراءة المصنف: %1</translation>
    </message>
    <message>
        <source>Unable to read the workbook: %1</source>
        <translation>تتعذر قراءة المصنف: %1</translation>
    </message>
    <message>
        <source>XLSX has no previewable worksheets</source>
        <translation>لا يحتوي XLSX على أوراق عمل قابلة للمعاينة</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>ورقة</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>No update URL is configured. Set GLIMRA_UPDATE_URL or place update-url.txt beside the executable.</source>
        <translation>لم يتم تكوين عنوان URL للتحديث. عيّن GLIMRA_UPDATE_URL أو ضع update-url.txt بجانب الملف التنفيذي.</translation>
    </message>
    <message>
        <source>Invalid update URL: %1</source>
        <translation>عنوان URL للتحديث غير صالح: %1</translation>
    </message>
    <message>
        <source>Update check failed: %1</source>
        <translation>فشل البحث عن تحديثات: %1</translation>
    </message>
    <message>
        <source>The update information is larger than 1 MiB.</source>
        <translation>معلومات التحديث أكبر من 1 MiB.</translation>
    </message>
    <message>
        <source>No installer download URL is available.</source>
        <translation>لا يتوفر عنوان URL لتنزيل برنامج التثبيت.</translation>
    </message>
    <message>
        <source>Unable to create download file: %1</source>
        <translation>يتعذر إنشاء ملف التنزيل: %1</translation>
    </message>
    <message>
        <source>The installer size does not match the update manifest.</source>
        <translation>حجم برنامج التثبيت لا يطابق بيان التحديث.</translation>
    </message>
    <message>
        <source>The installer download is empty.</source>
        <translation>برنامج التثبيت الذي تم تنزيله فارغ.</translation>
    </message>
    <message>
        <source>The installer SHA-256 digest does not match.</source>
        <translation>ملخص SHA-256 لبرنامج التثبيت غير مطابق.</translation>
    </message>
    <message>
        <source>Failed to download installer: %1</source>
        <translation>فشل تنزيل برنامج التثبيت: %1</translation>
    </message>
    <message>
        <source>Update information is not valid JSON: %1</source>
        <translation>معلومات التحديث ليست JSON صالحاً: %1</translation>
    </message>
    <message>
        <source>The update manifest has no Linux package for %1.</source>
        <translation>لا يحتوي بيان التحديث على حزمة Linux لـ %1.</translation>
    </message>
    <message>
        <source>Update information is missing the version field</source>
        <translation>حقل الإصدار مفقود من معلومات التحديث</translation>
    </message>
    <message>
        <source>The update manifest contains an invalid package version.</source>
        <translation>يحتوي بيان التحديث على إصدار حزمة غير صالح.</translation>
    </message>
    <message>
        <source>The update manifest contains an invalid installer size.</source>
        <translation>يحتوي بيان التحديث على حجم غير صالح لبرنامج التثبيت.</translation>
    </message>
    <message>
        <source>Update information contains an invalid SHA-256 digest.</source>
        <translation>تحتوي معلومات التحديث على ملخص SHA-256 غير صالح.</translation>
    </message>
    <message>
        <source>The update manifest contains no usable installer URL.</source>
        <translation>لا يحتوي بيان التحديث على عنوان URL صالح للاستخدام لبرنامج التثبيت.</translation>
    </message>
    <message>
        <source>New version %1 was found, but update information is missing download_url</source>
        <translation>تم العثور على الإصدار الجديد %1، لكن الحقل download_url مفقود من معلومات التحديث</translation>
    </message>
</context>
<context>
    <name>WindowControls</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>استعادة</translation>
    </message>
</context>
<context>
    <name>XlsxRenderer</name>
    <message>
        <source>Direct spreadsheet view currently supports only XLSX content</source>
        <translation>يدعم العرض المباشر لجدول البيانات حالياً محتوى XLSX فقط</translation>
    </message>
    <message>
        <source>This file has a .%1 extension, but its content is a legacy Excel binary workbook. Native preview currently supports standard OOXML packages only; macros are never executed.</source>
        <translation>امتداد هذا الملف هو ‎.%1‎، لكن محتواه مصنف Excel ثنائي قديم. تدعم المعاينة الأصلية حالياً حزم OOXML القياسية فقط؛ ولا يتم تشغيل وحدات الماكرو مطلقاً.</translation>
    </message>
    <message>
        <source>Unable to open XLSX archive</source>
        <translation>يتعذر فتح أرشيف XLSX</translation>
    </message>
    <message>
        <source>XLSX has no worksheets</source>
        <translation>لا يحتوي XLSX على أوراق عمل</translation>
    </message>
    <message>
        <source>XML data is empty</source>
        <translation>بيانات XML فارغة</translation>
    </message>
    <message>
        <source>XML parse failed: %1</source>
        <translation>فشل تحليل XML: %1</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>compression method %1</source>
        <translation>أسلوب الضغط %1</translation>
    </message>
    <message>
        <source>entry declares %1 bytes, more than the %2 bytes allowed</source>
        <translation>يعلن الإدخال عن %1 بايت، وهو أكثر من الحد المسموح به البالغ %2 بايت</translation>
    </message>
    <message>
        <source>the file changed after it was opened</source>
        <translation>تم تغيير الملف بعد فتحه</translation>
    </message>
    <message>
        <source>not enough memory to inflate the entry</source>
        <translation>لا تتوفر ذاكرة كافية لفك ضغط الإدخال</translation>
    </message>
    <message>
        <source>the entry ends before its declared size</source>
        <translation>ينتهي الإدخال قبل حجمه المعلن</translation>
    </message>
    <message>
        <source>the entry holds more data than it declares</source>
        <translation>يحتوي الإدخال على بيانات أكثر مما يعلن</translation>
    </message>
    <message>
        <source>CRC-32 mismatch</source>
        <translation>عدم تطابق CRC-32</translation>
    </message>
</context>
<context>
    <name>quicklook::QuickLookAgent</name>
    <message>
        <source>Hide Quick Preview</source>
        <translation>إخفاء المعاينة السريعة</translation>
    </message>
    <message>
        <source>Show Quick Preview</source>
        <translation>إظهار المعاينة السريعة</translation>
    </message>
    <message>
        <source>Glimra Quick Preview - %1</source>
        <translation>المعاينة السريعة في Glimra - %1</translation>
    </message>
    <message>
        <source>Glimra Quick Preview is running</source>
        <translation>المعاينة السريعة في Glimra قيد التشغيل</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>فتح الإعدادات</translation>
    </message>
    <message>
        <source>Exit Quick Preview</source>
        <translation>إنهاء المعاينة السريعة</translation>
    </message>
</context>
<context>
    <name>quicklook::QuickLookWindow</name>
    <message>
        <source>Quick Preview</source>
        <translation>المعاينة السريعة</translation>
    </message>
    <message>
        <source>Close Preview (Esc)</source>
        <translation>إغلاق المعاينة (Esc)</translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation>إغلاق المعاينة</translation>
    </message>
    <message>
        <source>Quick Preview - %1</source>
        <translation>المعاينة السريعة - %1</translation>
    </message>
    <message>
        <source>Loading %1...</source>
        <translation>جارٍ تحميل %1...</translation>
    </message>
</context>
</TS>
