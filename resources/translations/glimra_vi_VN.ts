<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN">
<context>
    <name>CodePreviewWidget</name>
    <message>
        <source>showing the first %1 MiB of %2 MiB</source>
        <translation>đang hiển thị %1 MiB đầu tiên trong %2 MiB</translation>
    </message>
</context>
<context>
    <name>ConvertError</name>
    <message>
        <source>Part of this document was left out because it goes past a limit of the preview.</source>
        <translation>Một phần của tài liệu này đã bị bỏ qua vì vượt quá giới hạn của bản xem trước.</translation>
    </message>
    <message>
        <source>unsupported input: %1</source>
        <translation>đầu vào không được hỗ trợ: %1</translation>
    </message>
    <message>
        <source>malformed document (%1): %2</source>
        <translation>tài liệu sai định dạng (%1): %2</translation>
    </message>
    <message>
        <source>malformed document: %1</source>
        <translation>tài liệu sai định dạng: %1</translation>
    </message>
    <message>
        <source>document is encrypted</source>
        <translation>tài liệu đã được mã hóa</translation>
    </message>
    <message>
        <source>resource limit exceeded (%1): %2</source>
        <translation>vượt quá giới hạn tài nguyên (%1): %2</translation>
    </message>
    <message>
        <source>missing required part: %1</source>
        <translation>thiếu phần bắt buộc: %1</translation>
    </message>
    <message>
        <source>io error: %1</source>
        <translation>lỗi vào/ra: %1</translation>
    </message>
</context>
<context>
    <name>CsvRenderer</name>
    <message>
        <source>Delimited table preview currently supports only CSV/TSV</source>
        <translation>Chế độ xem trước bảng phân tách hiện chỉ hỗ trợ CSV/TSV</translation>
    </message>
    <message>
        <source>Delimited file has no previewable rows</source>
        <translation>Tệp phân tách không có hàng nào xem trước được</translation>
    </message>
</context>
<context>
    <name>CustomMessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>DebugShell</name>
    <message>
        <source>Glimra Debug Shell - %1</source>
        <translation>Cửa sổ gỡ lỗi Glimra - %1</translation>
    </message>
    <message>
        <source>Open preview file</source>
        <translation>Mở tệp để xem trước</translation>
    </message>
    <message>
        <source>Supported preview files</source>
        <translation>Tệp hỗ trợ xem trước</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tất cả tệp</translation>
    </message>
</context>
<context>
    <name>DocxBuilder</name>
    <message>
        <source>Text boxes nest deeper than %1 levels; deeper content was kept as text.</source>
        <translation>Hộp văn bản lồng nhau sâu hơn %1 cấp; nội dung sâu hơn được giữ lại dưới dạng văn bản.</translation>
    </message>
    <message>
        <source>Cannot read the main document part</source>
        <translation>Không thể đọc phần tài liệu chính</translation>
    </message>
    <message>
        <source>The document has no body</source>
        <translation>Tài liệu không có phần thân</translation>
    </message>
    <message>
        <source>脚注</source>
        <translation>Chú thích cuối trang</translation>
    </message>
    <message>
        <source>尾注</source>
        <translation>Chú thích cuối tài liệu</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>Tệp không phải là gói ZIP OpenXML hợp lệ</translation>
    </message>
    <message>
        <source>The file changed while it was being read</source>
        <translation>Tệp đã thay đổi trong khi đang được đọc</translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation>Tệp trống</translation>
    </message>
    <message>
        <source>Table nesting exceeds %1 levels; deeper content was flattened to text.</source>
        <translation>Bảng lồng nhau quá %1 cấp; nội dung sâu hơn đã được chuyển thành văn bản.</translation>
    </message>
</context>
<context>
    <name>EpubImporter</name>
    <message>
        <source>The chapter %1 is not well-formed XHTML; it was read as HTML.</source>
        <translation>Chương %1 không phải là XHTML đúng cú pháp; đã được đọc như HTML.</translation>
    </message>
    <message>
        <source>The chapter %1 is not well-formed XHTML and too large to read as HTML; it was left out.</source>
        <translation>Chương %1 không phải là XHTML đúng định dạng và quá lớn để đọc dưới dạng HTML; chương này đã bị bỏ qua.</translation>
    </message>
</context>
<context>
    <name>FileBrowserWindow</name>
    <message>
        <source>Folder path</source>
        <translation>Đường dẫn thư mục</translation>
    </message>
    <message>
        <source>Edit the folder path and press Enter to open it.</source>
        <translation>Sửa đường dẫn thư mục rồi nhấn Enter để mở.</translation>
    </message>
    <message>
        <source>Edit path</source>
        <translation>Sửa đường dẫn</translation>
    </message>
    <message>
        <source>Enter a folder path.</source>
        <translation>Nhập đường dẫn thư mục.</translation>
    </message>
    <message>
        <source>Folder does not exist. Check the path, then press Enter.</source>
        <translation>Thư mục không tồn tại. Hãy kiểm tra đường dẫn rồi nhấn Enter.</translation>
    </message>
    <message>
        <source>Switch to Dark Mode</source>
        <translation>Chuyển sang chế độ tối</translation>
    </message>
    <message>
        <source>Switch to Light Mode</source>
        <translation>Chuyển sang chế độ sáng</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Tệp</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Tệp</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Mở thư mục</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Mở tệp</translation>
    </message>
    <message>
        <source>Loading folder...</source>
        <translation>Đang tải thư mục...</translation>
    </message>
    <message>
        <source>Open in System File Manager</source>
        <translation>Mở trong trình quản lý tệp của hệ thống</translation>
    </message>
    <message>
        <source>Open with System App</source>
        <translation>Mở bằng ứng dụng hệ thống</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Mở thư mục chứa tệp</translation>
    </message>
</context>
<context>
    <name>ImagePreviewWidget</name>
    <message>
        <source>Unable to open image: %1</source>
        <translation>Không thể mở hình ảnh: %1</translation>
    </message>
    <message>
        <source>Image is too large to preview: %1 x %2 pixels</source>
        <translation>Hình ảnh quá lớn để xem trước: %1 x %2 điểm ảnh</translation>
    </message>
    <message>
        <source>Unable to decode image %1: %2</source>
        <translation>Không thể giải mã hình ảnh %1: %2</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Sao chép hình ảnh</translation>
    </message>
    <message>
        <source>Save Image As...</source>
        <translation>Lưu hình ảnh thành...</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation>Lưu hình ảnh thành</translation>
    </message>
    <message>
        <source>PNG images (*.png);;JPEG images (*.jpg *.jpeg);;BMP images (*.bmp);;WebP images (*.webp);;All files (*)</source>
        <translation>Hình ảnh PNG (*.png);;Hình ảnh JPEG (*.jpg *.jpeg);;Hình ảnh BMP (*.bmp);;Hình ảnh WebP (*.webp);;Tất cả tệp (*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Lưu không thành công</translation>
    </message>
    <message>
        <source>Unable to save image to: %1</source>
        <translation>Không thể lưu hình ảnh vào: %1</translation>
    </message>
</context>
<context>
    <name>LegacyOfficeParser</name>
    <message>
        <source>The file is not an OLE Compound File document.</source>
        <translation>Tệp không phải là tài liệu OLE Compound File.</translation>
    </message>
    <message>
        <source>The OLE Compound File header is truncated.</source>
        <translation>Phần đầu OLE Compound File bị cắt cụt.</translation>
    </message>
    <message>
        <source>Unsupported OLE Compound File geometry.</source>
        <translation>Cấu trúc OLE Compound File không được hỗ trợ.</translation>
    </message>
    <message>
        <source>The OLE FAT table is missing.</source>
        <translation>Thiếu bảng FAT của OLE.</translation>
    </message>
    <message>
        <source>The OLE directory stream could not be read.</source>
        <translation>Không thể đọc luồng thư mục OLE.</translation>
    </message>
    <message>
        <source>Sheet%1</source>
        <translation>Trang tính%1</translation>
    </message>
    <message>
        <source>No BIFF records were found in the legacy Excel workbook.</source>
        <translation>Không tìm thấy bản ghi BIFF nào trong sổ làm việc Excel cũ.</translation>
    </message>
    <message>
        <source>The workbook sheet directory was missing; records were exposed as a single worksheet.</source>
        <translation>Thiếu danh mục trang tính của sổ làm việc; các bản ghi được hiển thị thành một trang tính duy nhất.</translation>
    </message>
    <message>
        <source>No readable cells were found in the legacy Excel workbook.</source>
        <translation>Không tìm thấy ô nào đọc được trong sổ làm việc Excel cũ.</translation>
    </message>
    <message>
        <source>Version 1 reads BIFF worksheet values and merged ranges; charts, macros and exact Excel formatting are not rendered yet.</source>
        <translation>Phiên bản 1 đọc giá trị trang tính BIFF và các vùng đã gộp; biểu đồ, macro và định dạng chính xác của Excel chưa được kết xuất.</translation>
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
        <translation>Office cũ</translation>
    </message>
    <message>
        <source>The legacy Office parser output is null.</source>
        <translation>Trình phân tích Office cũ không trả về kết quả.</translation>
    </message>
    <message>
        <source>The legacy Office file is empty.</source>
        <translation>Tệp Office cũ trống.</translation>
    </message>
    <message>
        <source>The OLE file does not contain a supported WordDocument, Workbook or PowerPoint Document stream.</source>
        <translation>Tệp OLE không chứa luồng WordDocument, Workbook hoặc PowerPoint Document được hỗ trợ.</translation>
    </message>
    <message>
        <source>The PowerPoint Document stream is missing or truncated.</source>
        <translation>Luồng PowerPoint Document bị thiếu hoặc bị cắt cụt.</translation>
    </message>
    <message>
        <source>Some slide pictures were left out: a slide shows at most %1 pictures and a presentation at most %2.</source>
        <translation>Một số ảnh trên trang chiếu đã bị bỏ qua: mỗi trang chiếu hiển thị tối đa %1 ảnh và mỗi bản trình bày tối đa %2 ảnh.</translation>
    </message>
    <message>
        <source>PowerPoint text records were incomplete; readable text recovery was used.</source>
        <translation>Bản ghi văn bản PowerPoint không đầy đủ; đã dùng chế độ khôi phục văn bản đọc được.</translation>
    </message>
    <message>
        <source>No readable PowerPoint slide text was found.</source>
        <translation>Không tìm thấy văn bản trang chiếu PowerPoint nào đọc được.</translation>
    </message>
    <message>
        <source>No supported embedded PowerPoint image fills were found; the preview uses selectable slide text.</source>
        <translation>Không tìm thấy phần tô hình ảnh nhúng PowerPoint nào được hỗ trợ; bản xem trước dùng văn bản trang chiếu có thể chọn.</translation>
    </message>
    <message>
        <source>Embedded WMF/EMF pictures are skipped in this Word preview.</source>
        <translation>Ảnh WMF/EMF nhúng bị bỏ qua trong bản xem trước Word này.</translation>
    </message>
    <message>
        <source>Some pictures of this Word document were left out because it holds too many of them.</source>
        <translation>Một số ảnh của tài liệu Word này đã bị bỏ qua vì tài liệu chứa quá nhiều ảnh.</translation>
    </message>
    <message>
        <source>The Word piece table could not be decoded completely; readable text recovery was used.</source>
        <translation>Không thể giải mã hoàn toàn bảng piece của Word; đã dùng chế độ khôi phục văn bản đọc được.</translation>
    </message>
    <message>
        <source>Unexpected Word FIB signature; attempting recovery.</source>
        <translation>Chữ ký FIB của Word không như mong đợi; đang thử khôi phục.</translation>
    </message>
    <message>
        <source>No readable Word document content was found.</source>
        <translation>Không tìm thấy nội dung tài liệu Word nào đọc được.</translation>
    </message>
    <message>
        <source>Text box content was recovered without original shape position or text direction.</source>
        <translation>Nội dung hộp văn bản đã được khôi phục nhưng không giữ vị trí hình dạng và hướng văn bản ban đầu.</translation>
    </message>
    <message>
        <source>The Word stylesheet was truncated; remaining styles were skipped.</source>
        <translation>Biểu định kiểu Word bị cắt cụt; các kiểu còn lại đã bị bỏ qua.</translation>
    </message>
    <message>
        <source>A cyclic Word style inheritance chain was cut; remaining styles were applied from the acyclic prefix.</source>
        <translation>Đã cắt một chuỗi kế thừa kiểu Word bị vòng lặp; các kiểu còn lại được áp dụng từ phần đầu không có vòng lặp.</translation>
    </message>
    <message>
        <source>%1 files are not supported; only %2 and newer files can be previewed.</source>
        <translation>Không hỗ trợ tệp %1; chỉ có thể xem trước tệp %2 trở lên.</translation>
    </message>
    <message>
        <source>This Word 6.0/95 document is shown as plain text, without its formatting.</source>
        <translation>Tài liệu Word 6.0/95 này được hiển thị dưới dạng văn bản thuần, không có định dạng.</translation>
    </message>
</context>
<context>
    <name>LegacyPowerPointRenderer</name>
    <message>
        <source>No renderable slides were found in the legacy PowerPoint presentation.</source>
        <translation>Không tìm thấy trang chiếu nào kết xuất được trong bản trình bày PowerPoint cũ.</translation>
    </message>
    <message>
        <source>The selected file is not a supported legacy PowerPoint presentation.</source>
        <translation>Tệp đã chọn không phải là bản trình bày PowerPoint cũ được hỗ trợ.</translation>
    </message>
    <message>
        <source>Unable to open legacy PowerPoint document: %1</source>
        <translation>Không thể mở tài liệu PowerPoint cũ: %1</translation>
    </message>
    <message>
        <source>Unknown legacy PowerPoint rendering error</source>
        <translation>Lỗi không xác định khi kết xuất PowerPoint cũ</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>Trang chiếu %1</translation>
    </message>
    <message>
        <source>Legacy PPT · Slide %1</source>
        <translation>PPT cũ · Trang chiếu %1</translation>
    </message>
</context>
<context>
    <name>LegacySpreadsheetRenderer</name>
    <message>
        <source>The selected file is not a supported legacy Excel workbook.</source>
        <translation>Tệp đã chọn không phải là sổ làm việc Excel cũ được hỗ trợ.</translation>
    </message>
    <message>
        <source>No readable worksheets were found in the legacy Excel workbook.</source>
        <translation>Không tìm thấy trang tính nào đọc được trong sổ làm việc Excel cũ.</translation>
    </message>
</context>
<context>
    <name>LegacyWordRenderer</name>
    <message>
        <source>The selected file is not a supported legacy Word document.</source>
        <translation>Tệp đã chọn không phải là tài liệu Word cũ được hỗ trợ.</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>Russian</source>
        <translation>Tiếng Nga</translation>
    </message>
    <message>
        <source>Turkish (Turkey)</source>
        <translation>Tiếng Thổ Nhĩ Kỳ (Thổ Nhĩ Kỳ)</translation>
    </message>
    <message>
        <source>Greek (Greece)</source>
        <translation>Tiếng Hy Lạp (Hy Lạp)</translation>
    </message>
    <message>
        <source>German (Germany)</source>
        <translation>Tiếng Đức (Đức)</translation>
    </message>
    <message>
        <source>Italian (Italy)</source>
        <translation>Tiếng Ý (Ý)</translation>
    </message>
    <message>
        <source>Czech (Czech Republic)</source>
        <translation>Tiếng Séc (Cộng hòa Séc)</translation>
    </message>
    <message>
        <source>Japanese (Japan)</source>
        <translation>Tiếng Nhật (Nhật Bản)</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Tiếng Hàn</translation>
    </message>
    <message>
        <source>French (France)</source>
        <translation>Tiếng Pháp (Pháp)</translation>
    </message>
    <message>
        <source>Polish (Poland)</source>
        <translation>Tiếng Ba Lan (Ba Lan)</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Tiếng Thụy Điển</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Tiếng Litva</translation>
    </message>
    <message>
        <source>Simplified Chinese (Mainland China)</source>
        <translation>Tiếng Trung giản thể (Trung Quốc đại lục)</translation>
    </message>
    <message>
        <source>Traditional Chinese (Taiwan)</source>
        <translation>Tiếng Trung phồn thể (Đài Loan)</translation>
    </message>
    <message>
        <source>English (United States)</source>
        <translation>Tiếng Anh (Hoa Kỳ)</translation>
    </message>
    <message>
        <source>Dutch (Netherlands)</source>
        <translation>Tiếng Hà Lan (Hà Lan)</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>Tiếng Bồ Đào Nha (Brazil)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>Tiếng Bồ Đào Nha (Bồ Đào Nha)</translation>
    </message>
    <message>
        <source>Spanish (Mexico)</source>
        <translation>Tiếng Tây Ban Nha (Mexico)</translation>
    </message>
    <message>
        <source>Vietnamese (Vietnam)</source>
        <translation>Tiếng Việt (Việt Nam)</translation>
    </message>
    <message>
        <source>Arabic (Jordan)</source>
        <translation>Tiếng Ả Rập (Jordan)</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Theo hệ thống</translation>
    </message>
</context>
<context>
    <name>MarkdownRenderer</name>
    <message>
        <source>showing the first %1 MiB of %2 MiB</source>
        <translation>đang hiển thị %1 MiB đầu tiên trong %2 MiB</translation>
    </message>
    <message>
        <source>md4c failed to render Markdown</source>
        <translation>md4c không kết xuất được Markdown</translation>
    </message>
    <message>
        <source>showing the first %1 of %2 table cells</source>
        <translation>đang hiển thị %1 ô bảng đầu tiên trong %2 ô</translation>
    </message>
</context>
<context>
    <name>OfficeMarkdownConverter</name>
    <message>
        <source>Unsupported OpenXML content: %1</source>
        <translation>Nội dung OpenXML không được hỗ trợ: %1</translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation>Tệp trống</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>Tệp không phải là gói ZIP OpenXML hợp lệ</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Hình ảnh</translation>
    </message>
    <message>
        <source>[Image]</source>
        <translation>[Hình ảnh]</translation>
    </message>
    <message>
        <source>DOCX is missing word/document.xml</source>
        <translation>DOCX thiếu word/document.xml</translation>
    </message>
    <message>
        <source>Table image</source>
        <translation>Hình ảnh bảng</translation>
    </message>
    <message>
        <source>[External image](%1)

</source>
        <translation>[Hình ảnh bên ngoài](%1)

</translation>
    </message>
    <message>
        <source>Unsupported image format: %1</source>
        <translation>Định dạng hình ảnh không được hỗ trợ: %1</translation>
    </message>
    <message>
        <source>_[Unsupported image: %1]_

</source>
        <translation>_[Hình ảnh không được hỗ trợ: %1]_

</translation>
    </message>
    <message>
        <source>The image preview limit has been reached.</source>
        <translation>Đã đạt giới hạn xem trước hình ảnh.</translation>
    </message>
    <message>
        <source>Unable to read image: %1</source>
        <translation>Không thể đọc hình ảnh: %1</translation>
    </message>
    <message>
        <source>Image is too large and was skipped: %1</source>
        <translation>Hình ảnh quá lớn và đã bị bỏ qua: %1</translation>
    </message>
    <message>
        <source>_[Skipped image: %1]_

</source>
        <translation>_[Hình ảnh đã bỏ qua: %1]_

</translation>
    </message>
    <message>
        <source>Image path is unsafe and was skipped: %1</source>
        <translation>Đường dẫn hình ảnh không an toàn và đã bị bỏ qua: %1</translation>
    </message>
    <message>
        <source>Unable to write image cache: %1</source>
        <translation>Không thể ghi bộ nhớ đệm hình ảnh: %1</translation>
    </message>
    <message>
        <source>Unable to finish writing image cache: %1</source>
        <translation>Không thể hoàn tất ghi bộ nhớ đệm hình ảnh: %1</translation>
    </message>
    <message>
        <source>PPTX has no slide XML files</source>
        <translation>PPTX không có tệp XML trang chiếu nào</translation>
    </message>
    <message>
        <source>## Slide %1

</source>
        <translation>## Trang chiếu %1

</translation>
    </message>
    <message>
        <source>_This slide has no text._

</source>
        <translation>_Trang chiếu này không có văn bản._

</translation>
    </message>
    <message>
        <source>Slide %1 image</source>
        <translation>Hình ảnh trang chiếu %1</translation>
    </message>
    <message>
        <source>[Image]

</source>
        <translation>[Hình ảnh]

</translation>
    </message>
    <message>
        <source>

&gt; Preview content was truncated.
</source>
        <translation>

&gt; Nội dung xem trước đã bị cắt bớt.
</translation>
    </message>
    <message>
        <source>XML parse failed: %1</source>
        <translation>Phân tích XML không thành công: %1</translation>
    </message>
    <message>
        <source>%1 declares %2 bytes, more than the %3 bytes allowed</source>
        <translation>%1 khai báo %2 byte, vượt quá mức cho phép %3 byte</translation>
    </message>
    <message>
        <source>Worksheet image</source>
        <translation>Hình ảnh trang tính</translation>
    </message>
    <message>
        <source>### Images

</source>
        <translation>### Hình ảnh

</translation>
    </message>
    <message>
        <source>_Unable to read worksheet XML._

</source>
        <translation>_Không thể đọc XML của trang tính._

</translation>
    </message>
    <message>
        <source>_Unable to parse worksheet XML._

</source>
        <translation>_Không thể phân tích XML của trang tính._

</translation>
    </message>
    <message>
        <source>_No visible cells._

</source>
        <translation>_Không có ô nào hiển thị._

</translation>
    </message>
    <message>
        <source>
&gt; Worksheet preview was truncated to %1 rows.
</source>
        <translation>
&gt; Bản xem trước trang tính đã bị cắt bớt còn %1 hàng.
</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Trang tính %1</translation>
    </message>
    <message>
        <source>XLSX has no worksheets</source>
        <translation>XLSX không có trang tính nào</translation>
    </message>
    <message>
        <source>## Worksheet: %1

</source>
        <translation>## Trang tính: %1

</translation>
    </message>
</context>
<context>
    <name>OfficeOpenError</name>
    <message>
        <source>This file format is not supported (%1).</source>
        <translation>Định dạng tệp này không được hỗ trợ (%1).</translation>
    </message>
    <message>
        <source>The document is damaged or unreadable (%1): %2.</source>
        <translation>Tài liệu bị hỏng hoặc không đọc được (%1): %2.</translation>
    </message>
    <message>
        <source>The document is damaged or unreadable (%1).</source>
        <translation>Tài liệu bị hỏng hoặc không đọc được (%1).</translation>
    </message>
    <message>
        <source>This document is encrypted or password-protected and cannot be previewed.</source>
        <translation>Tài liệu này đã được mã hóa hoặc được bảo vệ bằng mật khẩu nên không thể xem trước.</translation>
    </message>
    <message>
        <source>This document exceeds an internal safety limit (%1) and cannot be previewed.</source>
        <translation>Tài liệu này vượt quá giới hạn an toàn nội bộ (%1) nên không thể xem trước.</translation>
    </message>
    <message>
        <source>The document is missing a required part (%1) and cannot be previewed.</source>
        <translation>Tài liệu thiếu một phần bắt buộc (%1) nên không thể xem trước.</translation>
    </message>
</context>
<context>
    <name>OfficePageDump</name>
    <message>
        <source>No page could be written into %1.</source>
        <translation>Không thể ghi trang nào vào %1.</translation>
    </message>
</context>
<context>
    <name>OfficeRenderer</name>
    <message>
        <source>XML parse failed: %1</source>
        <translation>Phân tích XML không thành công: %1</translation>
    </message>
    <message>
        <source>The document or font settings changed during layout. Open the document again.</source>
        <translation>Tài liệu hoặc cài đặt phông chữ đã thay đổi trong khi dàn trang. Hãy mở lại tài liệu.</translation>
    </message>
    <message>
        <source>Unable to open Office document: %1</source>
        <translation>Không thể mở tài liệu Office: %1</translation>
    </message>
    <message>
        <source>Pages of .%1 files are not available in this build.</source>
        <translation type="vanished">Bản dựng này không có các trang của tệp .%1.</translation>
    </message>
    <message>
        <source>Native Office preview currently supports only PPTX/PPTM/DOCX/DOCM/XLSX/XLSM/RTF/ODT/EPUB and legacy .doc. Legacy .xls/.ppt no longer use COM automation.</source>
        <translation>Chế độ xem trước Office gốc hiện chỉ hỗ trợ PPTX/PPTM/DOCX/DOCM/XLSX/XLSM/RTF/ODT/EPUB và .doc cũ. Tệp .xls/.ppt cũ không còn dùng tự động hóa COM.</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>Tệp không phải là gói ZIP OpenXML hợp lệ</translation>
    </message>
    <message>
        <source>DOCX is missing word/document.xml</source>
        <translation>DOCX thiếu word/document.xml</translation>
    </message>
    <message>
        <source>The selected file is not a supported legacy Word document.</source>
        <translation type="vanished">Tệp đã chọn không phải là tài liệu Word cũ được hỗ trợ.</translation>
    </message>
    <message>
        <source>QTextDocument direct preview currently supports only DOCX/DOCM/PPTX/PPTM</source>
        <translation>Xem trước trực tiếp bằng QTextDocument hiện chỉ hỗ trợ DOCX/DOCM/PPTX/PPTM</translation>
    </message>
    <message>
        <source>PPTX is missing ppt/presentation.xml</source>
        <translation>PPTX thiếu ppt/presentation.xml</translation>
    </message>
</context>
<context>
    <name>OfficeTexts</name>
    <message>
        <source>DOCX pages without the document model are not available in this build.</source>
        <translation type="vanished">Bản dựng này không có các trang DOCX khi thiếu mô hình tài liệu.</translation>
    </message>
    <message>
        <source>The document produced no pages.</source>
        <translation>Tài liệu không tạo ra trang nào.</translation>
    </message>
    <message>
        <source>This file has a .%1 extension, but its content is a legacy Office binary document. Native preview currently supports standard OOXML packages only; macros are never executed.</source>
        <translation>Tệp này có phần mở rộng .%1 nhưng nội dung là tài liệu nhị phân Office cũ. Chế độ xem trước gốc hiện chỉ hỗ trợ gói OOXML chuẩn; macro không bao giờ được chạy.</translation>
    </message>
    <message>
        <source>Unknown Office rendering error</source>
        <translation>Lỗi kết xuất Office không xác định</translation>
    </message>
    <message>
        <source>Unable to open Office document: %1</source>
        <translation>Không thể mở tài liệu Office: %1</translation>
    </message>
    <message>
        <source>No visible cells</source>
        <translation>Không có ô nào hiển thị</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>Tệp không phải là gói ZIP OpenXML hợp lệ</translation>
    </message>
    <message>
        <source>XLSX package is missing workbook worksheets</source>
        <translation>Gói XLSX thiếu các trang tính của sổ làm việc</translation>
    </message>
    <message>
        <source>XLSX has no renderable pages</source>
        <translation>XLSX không có trang nào kết xuất được</translation>
    </message>
    <message>
        <source>Failed to initialize DOCX text preview</source>
        <translation>Không khởi tạo được bản xem trước văn bản DOCX</translation>
    </message>
    <message>
        <source>The DOCX text document is not available in this build.</source>
        <translation type="vanished">Tài liệu văn bản DOCX không khả dụng trong bản dựng này.</translation>
    </message>
    <message>
        <source>This document type is not available in this build.</source>
        <translation type="vanished">Loại tài liệu này không khả dụng trong bản dựng này.</translation>
    </message>
    <message>
        <source>The document produced no content.</source>
        <translation>Tài liệu không tạo ra nội dung nào.</translation>
    </message>
    <message>
        <source>Unknown document partial refresh error</source>
        <translation>Lỗi làm mới một phần tài liệu không xác định</translation>
    </message>
    <message>
        <source>Unknown PPTX partial refresh error</source>
        <translation>Lỗi làm mới một phần PPTX không xác định</translation>
    </message>
    <message>
        <source>Invalid page range for document partial refresh</source>
        <translation>Phạm vi trang không hợp lệ để làm mới một phần tài liệu</translation>
    </message>
    <message>
        <source>PPTX partial refresh supports only PPTX content</source>
        <translation>Làm mới một phần PPTX chỉ hỗ trợ nội dung PPTX</translation>
    </message>
    <message>
        <source>Invalid page range for PPTX partial refresh</source>
        <translation>Phạm vi trang không hợp lệ để làm mới một phần PPTX</translation>
    </message>
    <message>
        <source>PPTX has no renderable slides</source>
        <translation>PPTX không có trang chiếu nào kết xuất được</translation>
    </message>
    <message>
        <source>PPTX has no directly displayable slides</source>
        <translation>PPTX không có trang chiếu nào hiển thị trực tiếp được</translation>
    </message>
    <message>
        <source>Blank slide</source>
        <translation>Trang chiếu trống</translation>
    </message>
    <message>
        <source>PPTX has no directly displayable content</source>
        <translation>PPTX không có nội dung nào hiển thị trực tiếp được</translation>
    </message>
    <message>
        <source>Failed to initialize PPTX text preview</source>
        <translation>Không khởi tạo được bản xem trước văn bản PPTX</translation>
    </message>
    <message>
        <source>The rest of the presentation is too long to show as a text document.</source>
        <translation>Phần còn lại của bản trình bày quá dài để hiển thị dưới dạng tài liệu văn bản.</translation>
    </message>
</context>
<context>
    <name>OtlMarkdownUploader</name>
    <message>
        <source>The document service address &quot;%1&quot; is not usable: give a host name, reached over https (plain http only for a loopback address).</source>
        <translation>Không dùng được địa chỉ dịch vụ tài liệu &quot;%1&quot;: hãy nhập tên máy chủ truy cập qua https (chỉ dùng http thường cho địa chỉ loopback).</translation>
    </message>
    <message>
        <source>No document service is configured. Set &quot;%1&quot; in the settings or the %2 environment variable.</source>
        <translation>Chưa cấu hình dịch vụ tài liệu. Hãy đặt &quot;%1&quot; trong cài đặt hoặc biến môi trường %2.</translation>
    </message>
    <message>
        <source>Request failed: %1</source>
        <translation>Yêu cầu không thành công: %1</translation>
    </message>
    <message>
        <source>the reply is too large</source>
        <translation>phản hồi quá lớn</translation>
    </message>
    <message>
        <source>the connection closed before the reply</source>
        <translation>kết nối đã đóng trước khi có phản hồi</translation>
    </message>
    <message>
        <source>the service redirected the request (HTTP %1)</source>
        <translation>dịch vụ đã chuyển hướng yêu cầu (HTTP %1)</translation>
    </message>
    <message>
        <source>Response is not valid JSON</source>
        <translation>Phản hồi không phải là JSON hợp lệ</translation>
    </message>
    <message>
        <source>MCP initialization failed</source>
        <translation>Khởi tạo MCP không thành công</translation>
    </message>
    <message>
        <source>MCP tool call failed: %1</source>
        <translation>Gọi công cụ MCP không thành công: %1</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Yêu cầu không thành công</translation>
    </message>
    <message>
        <source>Missing OTL token. Configure &quot;otl/token&quot; in the settings or the KDOC_TOKEN environment variable.</source>
        <translation>Thiếu mã thông báo OTL. Hãy cấu hình &quot;otl/token&quot; trong cài đặt hoặc biến môi trường KDOC_TOKEN.</translation>
    </message>
    <message>
        <source>Markdown Document</source>
        <translation>Tài liệu Markdown</translation>
    </message>
    <message>
        <source>Markdown content is empty.</source>
        <translation>Nội dung Markdown trống.</translation>
    </message>
    <message>
        <source>Unable to parse drive_id.</source>
        <translation>Không thể phân tích drive_id.</translation>
    </message>
    <message>
        <source>Unable to create OTL document.</source>
        <translation>Không thể tạo tài liệu OTL.</translation>
    </message>
    <message>
        <source>Unable to write Markdown to OTL.</source>
        <translation>Không thể ghi Markdown vào OTL.</translation>
    </message>
</context>
<context>
    <name>PdfPreviewWidget</name>
    <message>
        <source>This link was not opened: only web and e-mail links can be opened from a preview.</source>
        <translation>Liên kết này chưa được mở: chỉ có thể mở liên kết web và email từ bản xem trước.</translation>
    </message>
    <message>
        <source>（无标题）</source>
        <translation>(Không có tiêu đề)</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Dấu trang</translation>
    </message>
    <message>
        <source>Close bookmarks</source>
        <translation>Đóng dấu trang</translation>
    </message>
    <message>
        <source>Copy Selected Text</source>
        <translation>Sao chép văn bản đã chọn</translation>
    </message>
    <message>
        <source>PDF 需要密码</source>
        <translation>PDF yêu cầu mật khẩu</translation>
    </message>
    <message>
        <source>此 PDF 已加密，请输入打开密码：</source>
        <translation>PDF này đã được mã hóa. Hãy nhập mật khẩu để mở:</translation>
    </message>
    <message>
        <source>Rendering document...</source>
        <translation>Đang kết xuất tài liệu...</translation>
    </message>
    <message>
        <source>PDF has no renderable pages</source>
        <translation>PDF không có trang nào kết xuất được</translation>
    </message>
</context>
<context>
    <name>PdfRenderer</name>
    <message>
        <source>Unknown PDFium rendering error</source>
        <translation type="vanished">Lỗi kết xuất PDFium không xác định</translation>
    </message>
    <message>
        <source>PDF file is empty.</source>
        <translation>Tệp PDF trống.</translation>
    </message>
    <message>
        <source>PDF file is too large to preview.</source>
        <translation>Tệp PDF quá lớn để xem trước.</translation>
    </message>
    <message>
        <source>This PDF requires a password to open.</source>
        <translation>PDF này yêu cầu mật khẩu để mở.</translation>
    </message>
    <message>
        <source>The PDF password is incorrect.</source>
        <translation>Mật khẩu PDF không đúng.</translation>
    </message>
    <message>
        <source>PDFium cannot read this PDF. It may be corrupted or encrypted.</source>
        <translation type="vanished">PDFium không đọc được PDF này. Tệp có thể bị hỏng hoặc đã được mã hóa.</translation>
    </message>
    <message>
        <source>PDF has no pages</source>
        <translation>PDF không có trang nào</translation>
    </message>
    <message>
        <source>The document changed during preview. Open it again.</source>
        <translation>Tài liệu đã thay đổi trong khi xem trước. Hãy mở lại.</translation>
    </message>
    <message>
        <source>Unable to render PDF page %1</source>
        <translation>Không thể kết xuất trang PDF %1</translation>
    </message>
    <message>
        <source>PDF has no renderable pages</source>
        <translation>PDF không có trang nào kết xuất được</translation>
    </message>
    <message>
        <source>Unknown PDFium rerender error</source>
        <translation type="vanished">Lỗi kết xuất lại PDFium không xác định</translation>
    </message>
    <message>
        <source>Unable to open PDF: %1</source>
        <translation>Không thể mở PDF: %1</translation>
    </message>
    <message>
        <source>Invalid PDF rerender parameters</source>
        <translation>Tham số kết xuất lại PDF không hợp lệ</translation>
    </message>
    <message>
        <source>Unknown PDF rendering error</source>
        <translation>Lỗi kết xuất PDF không xác định</translation>
    </message>
    <message>
        <source>This PDF cannot be read. It may be corrupted or encrypted.</source>
        <translation>Không đọc được PDF này. Tệp có thể bị hỏng hoặc đã được mã hóa.</translation>
    </message>
    <message>
        <source>Unknown PDF rerender error</source>
        <translation>Lỗi kết xuất lại PDF không xác định</translation>
    </message>
</context>
<context>
    <name>PdfiumMarkdownConverter</name>
    <message>
        <source>Unable to export image on page %1.</source>
        <translation>Không thể xuất hình ảnh trên trang %1.</translation>
    </message>
    <message>
        <source>Image on page %1 is empty or too large and was skipped.</source>
        <translation>Hình ảnh trên trang %1 trống hoặc quá lớn và đã bị bỏ qua.</translation>
    </message>
    <message>
        <source>Unable to write PDF image cache: %1</source>
        <translation>Không thể ghi bộ nhớ đệm hình ảnh PDF: %1</translation>
    </message>
    <message>
        <source>Page %1 image %2</source>
        <translation>Trang %1 hình ảnh %2</translation>
    </message>
    <message>
        <source>The PDF image limit has been reached; remaining images were skipped.</source>
        <translation>Đã đạt giới hạn hình ảnh PDF; các hình ảnh còn lại đã bị bỏ qua.</translation>
    </message>
    <message>
        <source>PDF file is empty.</source>
        <translation>Tệp PDF trống.</translation>
    </message>
    <message>
        <source>PDFium cannot read this PDF. It may be corrupted or encrypted.</source>
        <translation type="vanished">PDFium không đọc được PDF này. Tệp có thể bị hỏng hoặc đã được mã hóa.</translation>
    </message>
    <message>
        <source>## Page %1

%2</source>
        <translation>## Trang %1

%2</translation>
    </message>
    <message>
        <source>PDFium did not extract text that can be converted to Markdown.</source>
        <translation type="vanished">PDFium không trích xuất được văn bản nào có thể chuyển sang Markdown.</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>Tài liệu PDF</translation>
    </message>
    <message>
        <source>This PDF cannot be read. It may be corrupted or encrypted.</source>
        <translation>Không đọc được PDF này. Tệp có thể bị hỏng hoặc đã được mã hóa.</translation>
    </message>
    <message>
        <source>No text that can be converted to Markdown was extracted from this PDF.</source>
        <translation>Không trích xuất được văn bản nào có thể chuyển sang Markdown từ PDF này.</translation>
    </message>
</context>
<context>
    <name>PreviewAssociationPage</name>
    <message>
        <source>Windows rejected the change.</source>
        <translation>Windows đã từ chối thay đổi.</translation>
    </message>
    <message>
        <source>The association changed. Review the current previewer and try again.</source>
        <translation>Liên kết đã thay đổi. Hãy xem lại trình xem trước hiện tại rồi thử lại.</translation>
    </message>
    <message>
        <source>Windows did not select Glimra after applying the change.</source>
        <translation>Windows không chọn Glimra sau khi áp dụng thay đổi.</translation>
    </message>
    <message>
        <source>The previous association could not be restored.</source>
        <translation>Không thể khôi phục liên kết trước đó.</translation>
    </message>
    <message>
        <source>Preview files (%1)</source>
        <translation>Tệp xem trước (%1)</translation>
    </message>
    <message>
        <source>Choose a File to Preview in Explorer</source>
        <translation>Chọn tệp để xem trước trong File Explorer</translation>
    </message>
    <message>
        <source>Try an Example</source>
        <translation>Dùng thử ví dụ</translation>
    </message>
    <message>
        <source>Choose a file that currently uses Glimra.</source>
        <translation>Chọn một tệp hiện đang dùng Glimra.</translation>
    </message>
    <message>
        <source>The file is selected in Explorer. Use Alt+P to open the preview pane and reselect the file if needed.</source>
        <translation>Tệp đã được chọn trong File Explorer. Nhấn Alt+P để mở ngăn xem trước và chọn lại tệp nếu cần.</translation>
    </message>
    <message>
        <source>Could not select the file in Explorer (%1).</source>
        <translation>Không thể chọn tệp trong File Explorer (%1).</translation>
    </message>
    <message>
        <source>Review Selection (%1)</source>
        <translation>Xem lại lựa chọn (%1)</translation>
    </message>
    <message>
        <source>Switch Formats to Glimra</source>
        <translation>Chuyển định dạng sang Glimra</translation>
    </message>
    <message>
        <source>Enable Unassociated Formats</source>
        <translation>Bật định dạng chưa liên kết</translation>
    </message>
    <message>
        <source>Select current previewers or individual extensions to switch.</source>
        <translation>Chọn trình xem trước hiện tại hoặc từng phần mở rộng để chuyển.</translation>
    </message>
    <message>
        <source>Select file types or individual extensions to enable.</source>
        <translation>Chọn loại tệp hoặc từng phần mở rộng để bật.</translation>
    </message>
    <message>
        <source>File Type or Extension</source>
        <translation>Loại tệp hoặc phần mở rộng</translation>
    </message>
    <message>
        <source>Current Previewer</source>
        <translation>Trình xem trước hiện tại</translation>
    </message>
    <message>
        <source>Review Selection</source>
        <translation>Xem lại lựa chọn</translation>
    </message>
    <message>
        <source>Restored %1</source>
        <translation>Đã khôi phục %1</translation>
    </message>
    <message>
        <source>Verified %1</source>
        <translation>Đã xác minh %1</translation>
    </message>
    <message>
        <source>Could not update %1</source>
        <translation>Không thể cập nhật %1</translation>
    </message>
    <message>
        <source>Unable to finish the change (%1)</source>
        <translation>Không thể hoàn tất thay đổi (%1)</translation>
    </message>
    <message>
        <source>No preview associations changed.</source>
        <translation>Không có liên kết xem trước nào thay đổi.</translation>
    </message>
    <message>
        <source>%1 · %2 (%3)</source>
        <translation>%1 · %2 (%3)</translation>
    </message>
    <message>
        <source>Preview Association Details</source>
        <translation>Chi tiết liên kết xem trước</translation>
    </message>
    <message>
        <source>DLL: %1
Host: %2
AppID: %3
Registered: %4
Listed: %5</source>
        <translation>DLL: %1
Máy chủ: %2
AppID: %3
Đã đăng ký: %4
Đã liệt kê: %5</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Remove Glimra Associations</source>
        <translation>Xóa liên kết Glimra</translation>
    </message>
    <message>
        <source>Restore previous previewers for formats currently associated with Glimra?</source>
        <translation>Khôi phục trình xem trước trước đó cho các định dạng hiện liên kết với Glimra?</translation>
    </message>
    <message>
        <source>Remove Custom Format</source>
        <translation>Xóa định dạng tùy chỉnh</translation>
    </message>
    <message>
        <source>Stop Using Glimra</source>
        <translation>Ngừng dùng Glimra</translation>
    </message>
    <message>
        <source>Restore the previous preview association for %1?</source>
        <translation>Khôi phục liên kết xem trước trước đó cho %1?</translation>
    </message>
    <message>
        <source>Remove the custom extension %1?</source>
        <translation>Xóa phần mở rộng tùy chỉnh %1?</translation>
    </message>
    <message>
        <source>The custom format could not be removed.</source>
        <translation>Không thể xóa định dạng tùy chỉnh.</translation>
    </message>
    <message>
        <source>There are no matching preview associations to change.</source>
        <translation>Không có liên kết xem trước phù hợp nào để thay đổi.</translation>
    </message>
    <message>
        <source>Set All to Glimra</source>
        <translation>Đặt tất cả thành Glimra</translation>
    </message>
    <message>
        <source>Confirm Preview Changes</source>
        <translation>Xác nhận thay đổi xem trước</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <translation>Bật %1</translation>
    </message>
    <message>
        <source>Switch %1</source>
        <translation>Chuyển %1</translation>
    </message>
    <message>
        <source>Repair %1</source>
        <translation>Sửa %1</translation>
    </message>
    <message>
        <source>These changes apply to the Explorer preview pane.</source>
        <translation>Các thay đổi này áp dụng cho ngăn xem trước của File Explorer.</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Phần mở rộng</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Thao tác</translation>
    </message>
    <message>
        <source>Confirm All Changes</source>
        <translation>Xác nhận tất cả thay đổi</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Áp dụng thay đổi</translation>
    </message>
    <message>
        <source>Add Custom Format</source>
        <translation>Thêm định dạng tùy chỉnh</translation>
    </message>
    <message>
        <source>Choose a previewer that understands the file contents. For example, use Text and Code for plain-text .trace files.</source>
        <translation>Chọn trình xem trước hiểu được nội dung tệp. Ví dụ: dùng &quot;Văn bản và mã&quot; cho tệp .trace dạng văn bản thuần.</translation>
    </message>
    <message>
        <source>.trace, .rpt</source>
        <translation>.trace, .rpt</translation>
    </message>
    <message>
        <source>File Extensions</source>
        <translation>Phần mở rộng tệp</translation>
    </message>
    <message>
        <source>Preview Type</source>
        <translation>Kiểu xem trước</translation>
    </message>
    <message>
        <source>Separate multiple extensions with spaces or commas. Save the format before enabling its preview.</source>
        <translation>Phân tách nhiều phần mở rộng bằng dấu cách hoặc dấu phẩy. Lưu định dạng trước khi bật xem trước cho định dạng đó.</translation>
    </message>
    <message>
        <source>Save Format</source>
        <translation>Lưu định dạng</translation>
    </message>
    <message>
        <source>Custom Formats</source>
        <translation>Định dạng tùy chỉnh</translation>
    </message>
    <message>
        <source>Custom formats saved. Review their current previewers in the list.</source>
        <translation>Đã lưu định dạng tùy chỉnh. Hãy xem lại trình xem trước hiện tại của chúng trong danh sách.</translation>
    </message>
    <message>
        <source>Enter at least one file extension.</source>
        <translation>Nhập ít nhất một phần mở rộng tệp.</translation>
    </message>
    <message>
        <source>Invalid file extension: %1</source>
        <translation>Phần mở rộng tệp không hợp lệ: %1</translation>
    </message>
    <message>
        <source>%1 is already in the format list.</source>
        <translation>%1 đã có trong danh sách định dạng.</translation>
    </message>
    <message>
        <source>The custom formats could not be saved.</source>
        <translation>Không thể lưu định dạng tùy chỉnh.</translation>
    </message>
    <message>
        <source>Word Documents</source>
        <translation>Tài liệu Word</translation>
    </message>
    <message>
        <source>Excel and Tables</source>
        <translation>Excel và bảng</translation>
    </message>
    <message>
        <source>PowerPoint Presentations</source>
        <translation>Bản trình bày PowerPoint</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Hình ảnh</translation>
    </message>
    <message>
        <source>E-books</source>
        <translation>Sách điện tử</translation>
    </message>
    <message>
        <source>Code and Scripts</source>
        <translation>Mã và tập lệnh</translation>
    </message>
    <message>
        <source>Configuration and Data</source>
        <translation>Cấu hình và dữ liệu</translation>
    </message>
    <message>
        <source>Text and Logs</source>
        <translation>Văn bản và nhật ký</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Dùng thử</translation>
    </message>
    <message>
        <source>Switch to Glimra</source>
        <translation>Chuyển sang Glimra</translation>
    </message>
    <message>
        <source>Enable Preview</source>
        <translation>Bật xem trước</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>The last preview association change can be undone.</source>
        <translation>Có thể hoàn tác thay đổi liên kết xem trước gần nhất.</translation>
    </message>
    <message>
        <source>Explorer Preview</source>
        <translation>Xem trước trong File Explorer</translation>
    </message>
    <message>
        <source>Manage the previewers used by the Windows preview pane.</source>
        <translation>Quản lý các trình xem trước được ngăn xem trước của Windows sử dụng.</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>Làm mới trạng thái</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Chẩn đoán</translation>
    </message>
    <message>
        <source>Preview files by selecting them in Explorer. Review the current previewers or try an example.</source>
        <translation>Xem trước tệp bằng cách chọn tệp trong File Explorer. Hãy xem lại các trình xem trước hiện tại hoặc dùng thử một ví dụ.</translation>
    </message>
    <message>
        <source>View Preview Status</source>
        <translation>Xem trạng thái xem trước</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Để sau</translation>
    </message>
    <message>
        <source>Glimra Ready</source>
        <translation>Glimra sẵn sàng</translation>
    </message>
    <message>
        <source>Other Previewers</source>
        <translation>Trình xem trước khác</translation>
    </message>
    <message>
        <source>Unassociated</source>
        <translation>Chưa liên kết</translation>
    </message>
    <message>
        <source>Needs Repair</source>
        <translation>Cần sửa</translation>
    </message>
    <message>
        <source>Open a selected example in Explorer. Press Alt+P to show the preview pane.</source>
        <translation>Mở ví dụ đã chọn trong File Explorer. Nhấn Alt+P để hiện ngăn xem trước.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Chi tiết</translation>
    </message>
    <message>
        <source>Retry Failed</source>
        <translation>Thử lại mục lỗi</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>Hoàn tác thay đổi gần nhất</translation>
    </message>
    <message>
        <source>Manage Formats</source>
        <translation>Quản lý định dạng</translation>
    </message>
    <message>
        <source>Preview formats by file type</source>
        <translation>Định dạng xem trước theo loại tệp</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Loại tệp</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Phần mở rộng</translation>
    </message>
    <message>
        <source>Current Previewer / Status</source>
        <translation>Trình xem trước hiện tại / Trạng thái</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Thao tác</translation>
    </message>
    <message>
        <source>Other Previewer</source>
        <translation>Trình xem trước khác</translation>
    </message>
    <message>
        <source>No Previewer</source>
        <translation>Không có trình xem trước</translation>
    </message>
    <message>
        <source>Glimra · Needs Repair</source>
        <translation>Glimra · Cần sửa</translation>
    </message>
    <message>
        <source>Status Unavailable</source>
        <translation>Không có trạng thái</translation>
    </message>
    <message>
        <source>Text and Code</source>
        <translation>Văn bản và mã</translation>
    </message>
    <message>
        <source>CSV / TSV Tables</source>
        <translation>Bảng CSV / TSV</translation>
    </message>
    <message>
        <source>Office Documents</source>
        <translation>Tài liệu Office</translation>
    </message>
    <message>
        <source>Legacy Word and PowerPoint</source>
        <translation>Word và PowerPoint cũ</translation>
    </message>
    <message>
        <source>Legacy Excel</source>
        <translation>Excel cũ</translation>
    </message>
    <message>
        <source>Glimra %1</source>
        <translation>Glimra %1</translation>
    </message>
    <message>
        <source>Other Previewers %1</source>
        <translation>Trình xem trước khác %1</translation>
    </message>
    <message>
        <source>Unassociated %1</source>
        <translation>Chưa liên kết %1</translation>
    </message>
    <message>
        <source>Needs Repair %1</source>
        <translation>Cần sửa %1</translation>
    </message>
    <message>
        <source>Unavailable %1</source>
        <translation>Không có trạng thái %1</translation>
    </message>
    <message>
        <source>%1 and more (%2)</source>
        <translation>%1 và các mục khác (%2)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Cannot read the registry file %1. Repair it, or move it aside to start with an empty one, then try again.</source>
        <translation>Không thể đọc tệp sổ đăng ký %1. Hãy sửa tệp hoặc chuyển nó sang chỗ khác để bắt đầu với một tệp trống, rồi thử lại.</translation>
    </message>
    <message>
        <source>Cannot read the association journal %1. Repair it, or move it aside (the previous previewers it recorded are then forgotten), then try again.</source>
        <translation>Không thể đọc nhật ký liên kết %1. Hãy sửa tệp hoặc chuyển nó sang chỗ khác (các trình xem trước trước đây được ghi trong đó sẽ bị quên), rồi thử lại.</translation>
    </message>
</context>
<context>
    <name>PreviewWidget</name>
    <message>
        <source>Create OTL Document</source>
        <translation>Tạo tài liệu OTL</translation>
    </message>
    <message>
        <source>Uploading OTL...</source>
        <translation>Đang tải lên OTL...</translation>
    </message>
    <message>
        <source>Uploading OTL document...</source>
        <translation>Đang tải tài liệu OTL lên...</translation>
    </message>
    <message>
        <source>OTL document created. The link has been copied to the clipboard.</source>
        <translation>Đã tạo tài liệu OTL. Liên kết đã được sao chép vào bảng tạm.</translation>
    </message>
    <message>
        <source>OTL document created.</source>
        <translation>Đã tạo tài liệu OTL.</translation>
    </message>
    <message>
        <source>OTL upload failed.</source>
        <translation>Tải lên OTL không thành công.</translation>
    </message>
    <message>
        <source>OTL upload failed: %1</source>
        <translation>Tải lên OTL không thành công: %1</translation>
    </message>
    <message>
        <source>Fit Width (click for Actual Size)</source>
        <translation>Vừa chiều rộng (bấm để xem kích thước thực)</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Vừa chiều rộng</translation>
    </message>
    <message>
        <source>Unsupported file: %1</source>
        <translation>Tệp không được hỗ trợ: %1</translation>
    </message>
    <message>
        <source>PDF Markdown rendering is unavailable because PDFium is not enabled in this build.</source>
        <translation type="vanished">Không thể kết xuất PDF dưới dạng Markdown vì bản dựng này chưa bật PDFium.</translation>
    </message>
    <message>
        <source>PDF to Markdown conversion failed.</source>
        <translation>Chuyển đổi PDF sang Markdown không thành công.</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>Không thể xem trước</translation>
    </message>
    <message>
        <source>This link was not opened: only web and e-mail links can be opened from a preview.</source>
        <translation>Liên kết này chưa được mở: chỉ có thể mở liên kết web và email từ bản xem trước.</translation>
    </message>
    <message>
        <source>Copy Markdown</source>
        <translation>Sao chép Markdown</translation>
    </message>
    <message>
        <source>Settings application was not found.</source>
        <translation>Không tìm thấy ứng dụng Cài đặt.</translation>
    </message>
    <message>
        <source>Settings application could not be opened.</source>
        <translation>Không thể mở ứng dụng Cài đặt.</translation>
    </message>
    <message>
        <source>Standalone preview window could not be opened.</source>
        <translation>Không thể mở cửa sổ xem trước riêng.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Sao chép liên kết</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Đã sao chép</translation>
    </message>
    <message>
        <source>A lightweight preview pane for Windows Explorer.
Preview files quickly without opening extra applications.

Store builds do not silently take over existing preview associations. Use Settings to set or remove user bindings for formats you want Glimra to handle.</source>
        <translation>Ngăn xem trước gọn nhẹ cho Windows File Explorer.
Xem trước tệp nhanh chóng mà không cần mở thêm ứng dụng.

Bản dựng Store không âm thầm chiếm các liên kết xem trước hiện có. Hãy dùng Cài đặt để đặt hoặc gỡ liên kết của người dùng cho các định dạng bạn muốn Glimra xử lý.</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Dấu trang</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Thu nhỏ</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Phóng to</translation>
    </message>
    <message>
        <source>Toggle Rendered/Source</source>
        <translation>Chuyển đổi Kết xuất/Nguồn</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Tìm</translation>
    </message>
    <message>
        <source>Open in Standalone Window</source>
        <translation>Mở trong cửa sổ riêng</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Mở Cài đặt</translation>
    </message>
    <message>
        <source>About Glimra</source>
        <translation>Giới thiệu về Glimra</translation>
    </message>
    <message>
        <source>Previous Match</source>
        <translation>Kết quả khớp trước</translation>
    </message>
    <message>
        <source>Next Match</source>
        <translation>Kết quả khớp tiếp theo</translation>
    </message>
    <message>
        <source>Close Find</source>
        <translation>Đóng Tìm</translation>
    </message>
    <message>
        <source>PDF Markdown rendering is unavailable because PDF support is not enabled in this build.</source>
        <translation type="vanished">Không thể kết xuất PDF dưới dạng Markdown vì bản dựng này chưa bật hỗ trợ PDF.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Không tìm thấy tệp: %1</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>QuickLookEntry</name>
    <message>
        <source>another agent is running; --file %1 was not shown by this start.</source>
        <translation>một tác nhân khác đang chạy; lần khởi động này không hiển thị --file %1.</translation>
    </message>
    <message>
        <source>another agent is running; --screenshot %1 was not written.</source>
        <translation>một tác nhân khác đang chạy; --screenshot %1 chưa được ghi.</translation>
    </message>
    <message>
        <source>the agent&apos;s lock in the runtime folder cannot be taken.</source>
        <translation>không thể lấy khóa của tác nhân trong thư mục thời gian chạy.</translation>
    </message>
    <message>
        <source>Quick Preview does not start.</source>
        <translation>Xem nhanh không khởi động.</translation>
    </message>
</context>
<context>
    <name>RtfImporter</name>
    <message>
        <source>Groups nested deeper than %1 levels were read as part of the group at level %1.</source>
        <translation>Các nhóm lồng sâu hơn %1 cấp đã được đọc như một phần của nhóm ở cấp %1.</translation>
    </message>
</context>
<context>
    <name>RuntimeFolder</name>
    <message>
        <source>The runtime folder %1 cannot be used.</source>
        <translation>Không thể dùng thư mục thời gian chạy %1.</translation>
    </message>
    <message>
        <source>The runtime folder %1 does not exist.</source>
        <translation>Thư mục thời gian chạy %1 không tồn tại.</translation>
    </message>
    <message>
        <source>The runtime folder %1 cannot be read: %2.</source>
        <translation>Không thể đọc thư mục thời gian chạy %1: %2.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not a folder.</source>
        <translation>Thư mục thời gian chạy %1 không phải là thư mục.</translation>
    </message>
    <message>
        <source>The runtime folder %1 does not belong to this user.</source>
        <translation>Thư mục thời gian chạy %1 không thuộc về người dùng này.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is open to other users (mode %2).</source>
        <translation>Thư mục thời gian chạy %1 đang mở cho người dùng khác (chế độ %2).</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Preview Associations</source>
        <translation>Liên kết xem trước</translation>
    </message>
    <message>
        <source>Application Settings</source>
        <translation>Cài đặt ứng dụng</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Phiên bản %1</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Theo hệ thống</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Sáng</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tối</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Cài đặt hiển thị</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Chủ đề</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Cỡ phông chữ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Cập nhật</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>Mở thư mục nhật ký</translation>
    </message>
    <message>
        <source>Restart Preview Host</source>
        <translation>Khởi động lại máy chủ xem trước</translation>
    </message>
    <message>
        <source>Open Standalone Preview</source>
        <translation>Mở Xem trước riêng</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Kiểm tra bản cập nhật</translation>
    </message>
    <message>
        <source>File previewer opened</source>
        <translation>Đã mở trình xem trước tệp</translation>
    </message>
    <message>
        <source>Terminated prevhost=%1, GlimraHost=%2, dllhost=%3</source>
        <translation>Đã dừng prevhost=%1, GlimraHost=%2, dllhost=%3</translation>
    </message>
    <message>
        <source>Language setting saved. Restarting settings...</source>
        <translation>Đã lưu cài đặt ngôn ngữ. Đang khởi động lại Cài đặt...</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Đang kiểm tra...</translation>
    </message>
    <message>
        <source>View Update</source>
        <translation>Xem bản cập nhật</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Có bản cập nhật</translation>
    </message>
    <message>
        <source>Download Glimra %1</source>
        <translation>Tải xuống Glimra %1</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Đang tải xuống...</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <translation>Đang tải xuống %1%</translation>
    </message>
    <message>
        <source>Retry Download</source>
        <translation>Thử tải xuống lại</translation>
    </message>
    <message>
        <source>The update download failed. Click to retry.</source>
        <translation>Tải xuống bản cập nhật không thành công. Bấm để thử lại.</translation>
    </message>
    <message>
        <source>Restart to Update</source>
        <translation>Khởi động lại để cập nhật</translation>
    </message>
    <message>
        <source>The update is ready. Closing Settings will install it without reopening Settings.</source>
        <translation>Bản cập nhật đã sẵn sàng. Khi đóng Cài đặt, bản cập nhật sẽ được cài đặt mà không mở lại Cài đặt.</translation>
    </message>
    <message>
        <source>Run Installer</source>
        <translation>Chạy trình cài đặt</translation>
    </message>
    <message>
        <source>You are already on the latest version.
Current version: %1</source>
        <translation>Bạn đang dùng phiên bản mới nhất.
Phiên bản hiện tại: %1</translation>
    </message>
    <message>
        <source>New version found: %1 -&gt; %2</source>
        <translation>Đã tìm thấy phiên bản mới: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Update Check Failed</source>
        <translation>Kiểm tra bản cập nhật không thành công</translation>
    </message>
    <message>
        <source>Installer downloaded: %1</source>
        <translation>Đã tải xuống trình cài đặt: %1</translation>
    </message>
    <message>
        <source>Downloading installer: %1</source>
        <translation>Đang tải xuống trình cài đặt: %1</translation>
    </message>
    <message>
        <source>No release notes provided</source>
        <translation>Không có ghi chú phát hành</translation>
    </message>
    <message>
        <source>New version %1 is available.

Current version: %2

Release notes:
%3

Download the installer?</source>
        <translation>Đã có phiên bản mới %1.

Phiên bản hiện tại: %2

Ghi chú phát hành:
%3

Tải xuống trình cài đặt?</translation>
    </message>
    <message>
        <source>New Version Found</source>
        <translation>Đã tìm thấy phiên bản mới</translation>
    </message>
    <message>
        <source>Update Download Failed</source>
        <translation>Tải xuống bản cập nhật không thành công</translation>
    </message>
    <message>
        <source>The installer cannot be verified: the update information did not come over HTTPS with a SHA-256 digest. Download it again from a verified source.</source>
        <translation>Không thể xác minh trình cài đặt: thông tin cập nhật không được gửi qua HTTPS kèm mã băm SHA-256. Hãy tải xuống lại từ nguồn đã được xác minh.</translation>
    </message>
    <message>
        <source>The downloaded installer has changed. Download it again before installing.</source>
        <translation>Trình cài đặt đã tải xuống đã bị thay đổi. Hãy tải xuống lại trước khi cài đặt.</translation>
    </message>
    <message>
        <source>Failed to Start Installer</source>
        <translation>Không khởi động được trình cài đặt</translation>
    </message>
    <message>
        <source>Unable to start installer:
%1</source>
        <translation>Không thể khởi động trình cài đặt:
%1</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Đang tải xuống bản cập nhật</translation>
    </message>
    <message>
        <source>The update is still downloading. Stop the download and close Settings?</source>
        <translation>Bản cập nhật vẫn đang được tải xuống. Dừng tải xuống và đóng Cài đặt?</translation>
    </message>
</context>
<context>
    <name>SharedFileReader</name>
    <message>
        <source>not a regular file</source>
        <translation>không phải là tệp thông thường</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>Không thể mở %1: %2</translation>
    </message>
    <message>
        <source>File is too large to preview: %1</source>
        <translation>Tệp quá lớn để xem trước: %1</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>Không thể đọc %1: %2</translation>
    </message>
    <message>
        <source>Internal error: missing output buffer</source>
        <translation>Lỗi nội bộ: thiếu bộ đệm đầu ra</translation>
    </message>
    <message>
        <source>Internal error: missing output text</source>
        <translation>Lỗi nội bộ: thiếu văn bản đầu ra</translation>
    </message>
    <message>
        <source>System error %1</source>
        <translation>Lỗi hệ thống %1</translation>
    </message>
</context>
<context>
    <name>SpreadsheetPreviewWidget</name>
    <message>
        <source>Copy Selection</source>
        <translation>Sao chép vùng chọn</translation>
    </message>
    <message>
        <source>The XLSX reader is not available in this build</source>
        <translation type="vanished">Bản dựng này không có trình đọc XLSX</translation>
    </message>
    <message>
        <source>Unable to start reading the workbook: %1</source>
        <translation>Không thể bắt đầu đọc sổ làm việc: %1</translation>
    </message>
    <message>
        <source>Unable to read the workbook: %1</source>
        <translation>Không thể đọc sổ làm việc: %1</translation>
    </message>
    <message>
        <source>XLSX has no previewable worksheets</source>
        <translation>XLSX không có trang tính nào xem trước được</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Trang tính</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>No update URL is configured. Set GLIMRA_UPDATE_URL or place update-url.txt beside the executable.</source>
        <translation>Chưa cấu hình URL cập nhật. Hãy đặt GLIMRA_UPDATE_URL hoặc đặt update-url.txt cạnh tệp thực thi.</translation>
    </message>
    <message>
        <source>Invalid update URL: %1</source>
        <translation>URL cập nhật không hợp lệ: %1</translation>
    </message>
    <message>
        <source>Update check failed: %1</source>
        <translation>Kiểm tra bản cập nhật không thành công: %1</translation>
    </message>
    <message>
        <source>The update information is larger than 1 MiB.</source>
        <translation>Thông tin cập nhật lớn hơn 1 MiB.</translation>
    </message>
    <message>
        <source>No installer download URL is available.</source>
        <translation>Không có URL tải xuống trình cài đặt.</translation>
    </message>
    <message>
        <source>Unable to create download file: %1</source>
        <translation>Không thể tạo tệp tải xuống: %1</translation>
    </message>
    <message>
        <source>The installer size does not match the update manifest.</source>
        <translation>Kích thước trình cài đặt không khớp với bản kê cập nhật.</translation>
    </message>
    <message>
        <source>The installer download is empty.</source>
        <translation>Trình cài đặt tải xuống bị trống.</translation>
    </message>
    <message>
        <source>The installer SHA-256 digest does not match.</source>
        <translation>Mã băm SHA-256 của trình cài đặt không khớp.</translation>
    </message>
    <message>
        <source>Failed to download installer: %1</source>
        <translation>Không tải xuống được trình cài đặt: %1</translation>
    </message>
    <message>
        <source>Update information is not valid JSON: %1</source>
        <translation>Thông tin cập nhật không phải là JSON hợp lệ: %1</translation>
    </message>
    <message>
        <source>The update manifest has no Linux package for %1.</source>
        <translation>Bản kê cập nhật không có gói Linux cho %1.</translation>
    </message>
    <message>
        <source>Update information is missing the version field</source>
        <translation>Thông tin cập nhật thiếu trường phiên bản</translation>
    </message>
    <message>
        <source>The update manifest contains an invalid package version.</source>
        <translation>Bản kê cập nhật chứa phiên bản gói không hợp lệ.</translation>
    </message>
    <message>
        <source>The update manifest contains an invalid installer size.</source>
        <translation>Bản kê cập nhật chứa kích thước trình cài đặt không hợp lệ.</translation>
    </message>
    <message>
        <source>Update information contains an invalid SHA-256 digest.</source>
        <translation>Thông tin cập nhật chứa mã băm SHA-256 không hợp lệ.</translation>
    </message>
    <message>
        <source>The update manifest contains no usable installer URL.</source>
        <translation>Bản kê cập nhật không chứa URL trình cài đặt nào dùng được.</translation>
    </message>
    <message>
        <source>New version %1 was found, but update information is missing download_url</source>
        <translation>Đã tìm thấy phiên bản mới %1 nhưng thông tin cập nhật thiếu download_url</translation>
    </message>
</context>
<context>
    <name>WindowControls</name>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Thu nhỏ</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Phóng to</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Khôi phục</translation>
    </message>
</context>
<context>
    <name>XlsxRenderer</name>
    <message>
        <source>Direct spreadsheet view currently supports only XLSX content</source>
        <translation>Chế độ xem bảng tính trực tiếp hiện chỉ hỗ trợ nội dung XLSX</translation>
    </message>
    <message>
        <source>This file has a .%1 extension, but its content is a legacy Excel binary workbook. Native preview currently supports standard OOXML packages only; macros are never executed.</source>
        <translation>Tệp này có phần mở rộng .%1 nhưng nội dung là sổ làm việc nhị phân Excel cũ. Chế độ xem trước gốc hiện chỉ hỗ trợ gói OOXML chuẩn; macro không bao giờ được chạy.</translation>
    </message>
    <message>
        <source>Unable to open XLSX archive</source>
        <translation>Không thể mở kho lưu trữ XLSX</translation>
    </message>
    <message>
        <source>XLSX has no worksheets</source>
        <translation>XLSX không có trang tính nào</translation>
    </message>
    <message>
        <source>XML data is empty</source>
        <translation>Dữ liệu XML trống</translation>
    </message>
    <message>
        <source>XML parse failed: %1</source>
        <translation>Phân tích XML không thành công: %1</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>compression method %1</source>
        <translation>phương thức nén %1</translation>
    </message>
    <message>
        <source>entry declares %1 bytes, more than the %2 bytes allowed</source>
        <translation>mục khai báo %1 byte, vượt quá mức cho phép %2 byte</translation>
    </message>
    <message>
        <source>the file changed after it was opened</source>
        <translation>tệp đã thay đổi sau khi được mở</translation>
    </message>
    <message>
        <source>not enough memory to inflate the entry</source>
        <translation>không đủ bộ nhớ để giải nén mục</translation>
    </message>
    <message>
        <source>the entry ends before its declared size</source>
        <translation>mục kết thúc trước kích thước đã khai báo</translation>
    </message>
    <message>
        <source>the entry holds more data than it declares</source>
        <translation>mục chứa nhiều dữ liệu hơn kích thước đã khai báo</translation>
    </message>
    <message>
        <source>CRC-32 mismatch</source>
        <translation>CRC-32 không khớp</translation>
    </message>
</context>
<context>
    <name>quicklook::QuickLookAgent</name>
    <message>
        <source>Hide Quick Preview</source>
        <translation>Ẩn Xem nhanh</translation>
    </message>
    <message>
        <source>Show Quick Preview</source>
        <translation>Hiện Xem nhanh</translation>
    </message>
    <message>
        <source>Glimra Quick Preview - %1</source>
        <translation>Xem nhanh Glimra - %1</translation>
    </message>
    <message>
        <source>Glimra Quick Preview is running</source>
        <translation>Xem nhanh Glimra đang chạy</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Mở Cài đặt</translation>
    </message>
    <message>
        <source>Exit Quick Preview</source>
        <translation>Thoát Xem nhanh</translation>
    </message>
</context>
<context>
    <name>quicklook::QuickLookWindow</name>
    <message>
        <source>Quick Preview</source>
        <translation>Xem nhanh</translation>
    </message>
    <message>
        <source>Close Preview (Esc)</source>
        <translation>Đóng bản xem trước (Esc)</translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation>Đóng bản xem trước</translation>
    </message>
    <message>
        <source>Quick Preview - %1</source>
        <translation>Xem nhanh - %1</translation>
    </message>
    <message>
        <source>Loading %1...</source>
        <translation>Đang tải %1...</translation>
    </message>
</context>
</TS>
