<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>CodePreviewWidget</name>
    <message>
        <source>showing the first %1 MiB of %2 MiB</source>
        <translation>처음 %1 MiB만 표시합니다(전체 %2 MiB)</translation>
    </message>
</context>
<context>
    <name>ConvertError</name>
    <message>
        <source>Part of this document was left out because it goes past a limit of the preview.</source>
        <translation>미리 보기의 제한을 넘기 때문에 이 문서의 일부가 생략되었습니다.</translation>
    </message>
    <message>
        <source>unsupported input: %1</source>
        <translation>지원되지 않는 입력: %1</translation>
    </message>
    <message>
        <source>malformed document (%1): %2</source>
        <translation>잘못된 형식의 문서(%1): %2</translation>
    </message>
    <message>
        <source>malformed document: %1</source>
        <translation>잘못된 형식의 문서: %1</translation>
    </message>
    <message>
        <source>document is encrypted</source>
        <translation>문서가 암호화되어 있음</translation>
    </message>
    <message>
        <source>resource limit exceeded (%1): %2</source>
        <translation>리소스 한도 초과(%1): %2</translation>
    </message>
    <message>
        <source>missing required part: %1</source>
        <translation>필수 파트 없음: %1</translation>
    </message>
    <message>
        <source>io error: %1</source>
        <translation>입출력 오류: %1</translation>
    </message>
</context>
<context>
    <name>CsvRenderer</name>
    <message>
        <source>Delimited table preview currently supports only CSV/TSV</source>
        <translation>구분 기호로 분리된 표 미리 보기는 현재 CSV/TSV만 지원합니다.</translation>
    </message>
    <message>
        <source>Delimited file has no previewable rows</source>
        <translation>구분 기호로 분리된 파일에 미리 볼 수 있는 행이 없습니다.</translation>
    </message>
</context>
<context>
    <name>CustomMessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DebugShell</name>
    <message>
        <source>Glimra Debug Shell - %1</source>
        <translation>Glimra 디버그 셸 - %1</translation>
    </message>
    <message>
        <source>Open preview file</source>
        <translation>미리 볼 파일 열기</translation>
    </message>
    <message>
        <source>Supported preview files</source>
        <translation>미리 보기가 지원되는 파일</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>모든 파일</translation>
    </message>
</context>
<context>
    <name>DocxBuilder</name>
    <message>
        <source>Text boxes nest deeper than %1 levels; deeper content was kept as text.</source>
        <translation>텍스트 상자가 %1단계보다 깊게 중첩되어 있습니다. 더 깊은 내용은 텍스트로 유지했습니다.</translation>
    </message>
    <message>
        <source>Cannot read the main document part</source>
        <translation>기본 문서 파트를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The document has no body</source>
        <translation>문서에 본문이 없습니다.</translation>
    </message>
    <message>
        <source>脚注</source>
        <translation>각주</translation>
    </message>
    <message>
        <source>尾注</source>
        <translation>미주</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>파일이 유효한 OpenXML ZIP 패키지가 아닙니다.</translation>
    </message>
    <message>
        <source>The file changed while it was being read</source>
        <translation>파일을 읽는 동안 파일이 변경되었습니다.</translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation>파일이 비어 있습니다.</translation>
    </message>
    <message>
        <source>Table nesting exceeds %1 levels; deeper content was flattened to text.</source>
        <translation>표 중첩이 %1단계를 초과합니다. 더 깊은 내용은 텍스트로 평면화했습니다.</translation>
    </message>
</context>
<context>
    <name>EpubImporter</name>
    <message>
        <source>The chapter %1 is not well-formed XHTML; it was read as HTML.</source>
        <translation>장 %1은(는) 올바른 형식의 XHTML이 아니어서 HTML로 읽었습니다.</translation>
    </message>
    <message>
        <source>The chapter %1 is not well-formed XHTML and too large to read as HTML; it was left out.</source>
        <translation>%1 장은 올바른 형식의 XHTML이 아니며 HTML로 읽기에는 너무 커서 생략되었습니다.</translation>
    </message>
</context>
<context>
    <name>FileBrowserWindow</name>
    <message>
        <source>Folder path</source>
        <translation>폴더 경로</translation>
    </message>
    <message>
        <source>Edit the folder path and press Enter to open it.</source>
        <translation>폴더 경로를 편집하고 Enter 키를 눌러 여세요.</translation>
    </message>
    <message>
        <source>Edit path</source>
        <translation>경로 편집</translation>
    </message>
    <message>
        <source>Enter a folder path.</source>
        <translation>폴더 경로를 입력하세요.</translation>
    </message>
    <message>
        <source>Folder does not exist. Check the path, then press Enter.</source>
        <translation>폴더가 없습니다. 경로를 확인한 후 Enter 키를 누르세요.</translation>
    </message>
    <message>
        <source>Switch to Dark Mode</source>
        <translation>어두운 모드로 전환</translation>
    </message>
    <message>
        <source>Switch to Light Mode</source>
        <translation>밝은 모드로 전환</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Loading folder...</source>
        <translation>폴더를 로드하는 중...</translation>
    </message>
    <message>
        <source>Open in System File Manager</source>
        <translation>시스템 파일 관리자에서 열기</translation>
    </message>
    <message>
        <source>Open with System App</source>
        <translation>시스템 앱으로 열기</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>포함 폴더 열기</translation>
    </message>
</context>
<context>
    <name>ImagePreviewWidget</name>
    <message>
        <source>Unable to open image: %1</source>
        <translation>이미지를 열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Image is too large to preview: %1 x %2 pixels</source>
        <translation>이미지가 너무 커서 미리 볼 수 없습니다: %1 x %2 픽셀</translation>
    </message>
    <message>
        <source>Unable to decode image %1: %2</source>
        <translation>이미지 %1을(를) 디코딩할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>이미지 복사</translation>
    </message>
    <message>
        <source>Save Image As...</source>
        <translation>다른 이름으로 이미지 저장...</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation>다른 이름으로 이미지 저장</translation>
    </message>
    <message>
        <source>PNG images (*.png);;JPEG images (*.jpg *.jpeg);;BMP images (*.bmp);;WebP images (*.webp);;All files (*)</source>
        <translation>PNG 이미지 (*.png);;JPEG 이미지 (*.jpg *.jpeg);;BMP 이미지 (*.bmp);;WebP 이미지 (*.webp);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>저장 실패</translation>
    </message>
    <message>
        <source>Unable to save image to: %1</source>
        <translation>이미지를 저장할 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>LegacyOfficeParser</name>
    <message>
        <source>The file is not an OLE Compound File document.</source>
        <translation>이 파일은 OLE 복합 파일 문서가 아닙니다.</translation>
    </message>
    <message>
        <source>The OLE Compound File header is truncated.</source>
        <translation>OLE 복합 파일 헤더가 잘려 있습니다.</translation>
    </message>
    <message>
        <source>Unsupported OLE Compound File geometry.</source>
        <translation>지원되지 않는 OLE 복합 파일 구조입니다.</translation>
    </message>
    <message>
        <source>The OLE FAT table is missing.</source>
        <translation>OLE FAT 테이블이 없습니다.</translation>
    </message>
    <message>
        <source>The OLE directory stream could not be read.</source>
        <translation>OLE 디렉터리 스트림을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Sheet%1</source>
        <translation>Sheet%1</translation>
    </message>
    <message>
        <source>No BIFF records were found in the legacy Excel workbook.</source>
        <translation>이전 버전 Excel 통합 문서에서 BIFF 레코드를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The workbook sheet directory was missing; records were exposed as a single worksheet.</source>
        <translation>통합 문서의 시트 디렉터리가 없어 레코드를 단일 워크시트로 표시했습니다.</translation>
    </message>
    <message>
        <source>No readable cells were found in the legacy Excel workbook.</source>
        <translation>이전 버전 Excel 통합 문서에서 읽을 수 있는 셀을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Version 1 reads BIFF worksheet values and merged ranges; charts, macros and exact Excel formatting are not rendered yet.</source>
        <translation>버전 1은 BIFF 워크시트 값과 병합된 범위를 읽습니다. 차트, 매크로, 정확한 Excel 서식은 아직 렌더링되지 않습니다.</translation>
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
        <translation>이전 버전 Office</translation>
    </message>
    <message>
        <source>The legacy Office parser output is null.</source>
        <translation>이전 버전 Office 파서의 출력이 없습니다.</translation>
    </message>
    <message>
        <source>The legacy Office file is empty.</source>
        <translation>이전 버전 Office 파일이 비어 있습니다.</translation>
    </message>
    <message>
        <source>The OLE file does not contain a supported WordDocument, Workbook or PowerPoint Document stream.</source>
        <translation>OLE 파일에 지원되는 WordDocument, Workbook 또는 PowerPoint Document 스트림이 없습니다.</translation>
    </message>
    <message>
        <source>The PowerPoint Document stream is missing or truncated.</source>
        <translation>PowerPoint Document 스트림이 없거나 잘려 있습니다.</translation>
    </message>
    <message>
        <source>Some slide pictures were left out: a slide shows at most %1 pictures and a presentation at most %2.</source>
        <translation>일부 슬라이드 그림이 제외되었습니다. 슬라이드당 최대 %1개, 프레젠테이션당 최대 %2개의 그림만 표시됩니다.</translation>
    </message>
    <message>
        <source>PowerPoint text records were incomplete; readable text recovery was used.</source>
        <translation>PowerPoint 텍스트 레코드가 불완전하여 읽을 수 있는 텍스트 복구를 사용했습니다.</translation>
    </message>
    <message>
        <source>No readable PowerPoint slide text was found.</source>
        <translation>읽을 수 있는 PowerPoint 슬라이드 텍스트를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>No supported embedded PowerPoint image fills were found; the preview uses selectable slide text.</source>
        <translation>지원되는 PowerPoint 포함 이미지 채우기를 찾을 수 없습니다. 미리 보기에서는 선택 가능한 슬라이드 텍스트를 사용합니다.</translation>
    </message>
    <message>
        <source>Embedded WMF/EMF pictures are skipped in this Word preview.</source>
        <translation>이 Word 미리 보기에서는 포함된 WMF/EMF 그림을 건너뜁니다.</translation>
    </message>
    <message>
        <source>Some pictures of this Word document were left out because it holds too many of them.</source>
        <translation>이 Word 문서에 그림이 너무 많아 일부 그림이 제외되었습니다.</translation>
    </message>
    <message>
        <source>The Word piece table could not be decoded completely; readable text recovery was used.</source>
        <translation>Word 조각 테이블을 완전히 디코딩할 수 없어 읽을 수 있는 텍스트 복구를 사용했습니다.</translation>
    </message>
    <message>
        <source>Unexpected Word FIB signature; attempting recovery.</source>
        <translation>예기치 않은 Word FIB 서명입니다. 복구를 시도하는 중입니다.</translation>
    </message>
    <message>
        <source>No readable Word document content was found.</source>
        <translation>읽을 수 있는 Word 문서 내용을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Text box content was recovered without original shape position or text direction.</source>
        <translation>텍스트 상자 내용을 복구했지만 원래 도형 위치와 텍스트 방향은 복구하지 못했습니다.</translation>
    </message>
    <message>
        <source>The Word stylesheet was truncated; remaining styles were skipped.</source>
        <translation>Word 스타일시트가 잘려 있어 나머지 스타일을 건너뛰었습니다.</translation>
    </message>
    <message>
        <source>A cyclic Word style inheritance chain was cut; remaining styles were applied from the acyclic prefix.</source>
        <translation>순환하는 Word 스타일 상속 체인을 끊었습니다. 나머지 스타일은 순환하지 않는 앞부분에서 적용했습니다.</translation>
    </message>
    <message>
        <source>%1 files are not supported; only %2 and newer files can be previewed.</source>
        <translation>%1 파일은 지원되지 않습니다. %2 이상의 파일만 미리 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>This Word 6.0/95 document is shown as plain text, without its formatting.</source>
        <translation>이 Word 6.0/95 문서는 서식 없이 일반 텍스트로 표시됩니다.</translation>
    </message>
</context>
<context>
    <name>LegacyPowerPointRenderer</name>
    <message>
        <source>No renderable slides were found in the legacy PowerPoint presentation.</source>
        <translation>이전 버전 PowerPoint 프레젠테이션에서 렌더링할 수 있는 슬라이드를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The selected file is not a supported legacy PowerPoint presentation.</source>
        <translation>선택한 파일은 지원되는 이전 버전 PowerPoint 프레젠테이션이 아닙니다.</translation>
    </message>
    <message>
        <source>Unable to open legacy PowerPoint document: %1</source>
        <translation>이전 버전 PowerPoint 문서를 열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Unknown legacy PowerPoint rendering error</source>
        <translation>알 수 없는 이전 버전 PowerPoint 렌더링 오류</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>슬라이드 %1</translation>
    </message>
    <message>
        <source>Legacy PPT · Slide %1</source>
        <translation>이전 버전 PPT · 슬라이드 %1</translation>
    </message>
</context>
<context>
    <name>LegacySpreadsheetRenderer</name>
    <message>
        <source>The selected file is not a supported legacy Excel workbook.</source>
        <translation>선택한 파일은 지원되는 이전 버전 Excel 통합 문서가 아닙니다.</translation>
    </message>
    <message>
        <source>No readable worksheets were found in the legacy Excel workbook.</source>
        <translation>이전 버전 Excel 통합 문서에서 읽을 수 있는 워크시트를 찾을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>LegacyWordRenderer</name>
    <message>
        <source>The selected file is not a supported legacy Word document.</source>
        <translation>선택한 파일은 지원되는 이전 버전 Word 문서가 아닙니다.</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>Russian</source>
        <translation>러시아어</translation>
    </message>
    <message>
        <source>Turkish (Turkey)</source>
        <translation>터키어(터키)</translation>
    </message>
    <message>
        <source>Greek (Greece)</source>
        <translation>그리스어(그리스)</translation>
    </message>
    <message>
        <source>German (Germany)</source>
        <translation>독일어(독일)</translation>
    </message>
    <message>
        <source>Italian (Italy)</source>
        <translation>이탈리아어(이탈리아)</translation>
    </message>
    <message>
        <source>Czech (Czech Republic)</source>
        <translation>체코어(체코)</translation>
    </message>
    <message>
        <source>Japanese (Japan)</source>
        <translation>일본어(일본)</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>French (France)</source>
        <translation>프랑스어(프랑스)</translation>
    </message>
    <message>
        <source>Polish (Poland)</source>
        <translation>폴란드어(폴란드)</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>스웨덴어</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>리투아니아어</translation>
    </message>
    <message>
        <source>Simplified Chinese (Mainland China)</source>
        <translation>중국어 간체(중국 본토)</translation>
    </message>
    <message>
        <source>Traditional Chinese (Taiwan)</source>
        <translation>중국어 번체(대만)</translation>
    </message>
    <message>
        <source>English (United States)</source>
        <translation>영어(미국)</translation>
    </message>
    <message>
        <source>Dutch (Netherlands)</source>
        <translation>네덜란드어(네덜란드)</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>포르투갈어(브라질)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>포르투갈어(포르투갈)</translation>
    </message>
    <message>
        <source>Spanish (Mexico)</source>
        <translation>스페인어(멕시코)</translation>
    </message>
    <message>
        <source>Vietnamese (Vietnam)</source>
        <translation>베트남어(베트남)</translation>
    </message>
    <message>
        <source>Arabic (Jordan)</source>
        <translation>아랍어(요르단)</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>시스템 설정 사용</translation>
    </message>
</context>
<context>
    <name>MarkdownRenderer</name>
    <message>
        <source>showing the first %1 MiB of %2 MiB</source>
        <translation>처음 %1 MiB만 표시합니다(전체 %2 MiB)</translation>
    </message>
    <message>
        <source>md4c failed to render Markdown</source>
        <translation>md4c에서 Markdown을 렌더링하지 못했습니다.</translation>
    </message>
    <message>
        <source>showing the first %1 of %2 table cells</source>
        <translation>처음 %1개의 표 셀만 표시합니다(전체 %2개)</translation>
    </message>
</context>
<context>
    <name>OfficeMarkdownConverter</name>
    <message>
        <source>Unsupported OpenXML content: %1</source>
        <translation>지원되지 않는 OpenXML 콘텐츠: %1</translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation>파일이 비어 있습니다.</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>파일이 유효한 OpenXML ZIP 패키지가 아닙니다.</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>[Image]</source>
        <translation>[이미지]</translation>
    </message>
    <message>
        <source>DOCX is missing word/document.xml</source>
        <translation>DOCX에 word/document.xml이 없습니다.</translation>
    </message>
    <message>
        <source>Table image</source>
        <translation>표 이미지</translation>
    </message>
    <message>
        <source>[External image](%1)

</source>
        <translation>[외부 이미지](%1)

</translation>
    </message>
    <message>
        <source>Unsupported image format: %1</source>
        <translation>지원되지 않는 이미지 형식: %1</translation>
    </message>
    <message>
        <source>_[Unsupported image: %1]_

</source>
        <translation>_[지원되지 않는 이미지: %1]_

</translation>
    </message>
    <message>
        <source>The image preview limit has been reached.</source>
        <translation>이미지 미리 보기 한도에 도달했습니다.</translation>
    </message>
    <message>
        <source>Unable to read image: %1</source>
        <translation>이미지를 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Image is too large and was skipped: %1</source>
        <translation>이미지가 너무 커서 건너뛰었습니다: %1</translation>
    </message>
    <message>
        <source>_[Skipped image: %1]_

</source>
        <translation>_[건너뛴 이미지: %1]_

</translation>
    </message>
    <message>
        <source>Image path is unsafe and was skipped: %1</source>
        <translation>이미지 경로가 안전하지 않아 건너뛰었습니다: %1</translation>
    </message>
    <message>
        <source>Unable to write image cache: %1</source>
        <translation>이미지 캐시를 쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Unable to finish writing image cache: %1</source>
        <translation>이미지 캐시 쓰기를 완료할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>PPTX has no slide XML files</source>
        <translation>PPTX에 슬라이드 XML 파일이 없습니다.</translation>
    </message>
    <message>
        <source>## Slide %1

</source>
        <translation>## 슬라이드 %1

</translation>
    </message>
    <message>
        <source>_This slide has no text._

</source>
        <translation>_이 슬라이드에는 텍스트가 없습니다._

</translation>
    </message>
    <message>
        <source>Slide %1 image</source>
        <translation>슬라이드 %1 이미지</translation>
    </message>
    <message>
        <source>[Image]

</source>
        <translation>[이미지]

</translation>
    </message>
    <message>
        <source>

&gt; Preview content was truncated.
</source>
        <translation>

&gt; 미리 보기 내용이 잘렸습니다.
</translation>
    </message>
    <message>
        <source>XML parse failed: %1</source>
        <translation>XML 구문 분석 실패: %1</translation>
    </message>
    <message>
        <source>%1 declares %2 bytes, more than the %3 bytes allowed</source>
        <translation>%1의 선언된 크기는 %2바이트로, 허용되는 %3바이트를 초과합니다.</translation>
    </message>
    <message>
        <source>Worksheet image</source>
        <translation>워크시트 이미지</translation>
    </message>
    <message>
        <source>### Images

</source>
        <translation>### 이미지

</translation>
    </message>
    <message>
        <source>_Unable to read worksheet XML._

</source>
        <translation>_워크시트 XML을 읽을 수 없습니다._

</translation>
    </message>
    <message>
        <source>_Unable to parse worksheet XML._

</source>
        <translation>_워크시트 XML을 구문 분석할 수 없습니다._

</translation>
    </message>
    <message>
        <source>_No visible cells._

</source>
        <translation>_표시되는 셀이 없습니다._

</translation>
    </message>
    <message>
        <source>
&gt; Worksheet preview was truncated to %1 rows.
</source>
        <translation>
&gt; 워크시트 미리 보기가 %1행으로 잘렸습니다.
</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Sheet%1</translation>
    </message>
    <message>
        <source>XLSX has no worksheets</source>
        <translation>XLSX에 워크시트가 없습니다.</translation>
    </message>
    <message>
        <source>## Worksheet: %1

</source>
        <translation>## 워크시트: %1

</translation>
    </message>
</context>
<context>
    <name>OfficeOpenError</name>
    <message>
        <source>This file format is not supported (%1).</source>
        <translation>이 파일 형식은 지원되지 않습니다(%1).</translation>
    </message>
    <message>
        <source>The document is damaged or unreadable (%1): %2.</source>
        <translation>문서가 손상되었거나 읽을 수 없습니다(%1): %2.</translation>
    </message>
    <message>
        <source>The document is damaged or unreadable (%1).</source>
        <translation>문서가 손상되었거나 읽을 수 없습니다(%1).</translation>
    </message>
    <message>
        <source>This document is encrypted or password-protected and cannot be previewed.</source>
        <translation>이 문서는 암호화되어 있거나 암호로 보호되어 있어 미리 볼 수 없습니다.</translation>
    </message>
    <message>
        <source>This document exceeds an internal safety limit (%1) and cannot be previewed.</source>
        <translation>이 문서는 내부 안전 한도(%1)를 초과하여 미리 볼 수 없습니다.</translation>
    </message>
    <message>
        <source>The document is missing a required part (%1) and cannot be previewed.</source>
        <translation>문서에 필수 파트(%1)가 없어 미리 볼 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>OfficePageDump</name>
    <message>
        <source>No page could be written into %1.</source>
        <translation>%1에 페이지를 하나도 쓸 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>OfficeRenderer</name>
    <message>
        <source>XML parse failed: %1</source>
        <translation>XML 구문 분석 실패: %1</translation>
    </message>
    <message>
        <source>The document or font settings changed during layout. Open the document again.</source>
        <translation>레이아웃 중에 문서 또는 글꼴 설정이 변경되었습니다. 문서를 다시 여세요.</translation>
    </message>
    <message>
        <source>Unable to open Office document: %1</source>
        <translation>Office 문서를 열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Pages of .%1 files are not available in this build.</source>
        <translation type="vanished">이 빌드에서는 .%1 파일의 페이지를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Native Office preview currently supports only PPTX/PPTM/DOCX/DOCM/XLSX/XLSM/RTF/ODT/EPUB and legacy .doc. Legacy .xls/.ppt no longer use COM automation.</source>
        <translation>기본 Office 미리 보기는 현재 PPTX/PPTM/DOCX/DOCM/XLSX/XLSM/RTF/ODT/EPUB 및 이전 버전 .doc만 지원합니다. 이전 버전 .xls/.ppt는 더 이상 COM 자동화를 사용하지 않습니다.</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>파일이 유효한 OpenXML ZIP 패키지가 아닙니다.</translation>
    </message>
    <message>
        <source>DOCX is missing word/document.xml</source>
        <translation>DOCX에 word/document.xml이 없습니다.</translation>
    </message>
    <message>
        <source>The selected file is not a supported legacy Word document.</source>
        <translation type="vanished">선택한 파일은 지원되는 이전 버전 Word 문서가 아닙니다.</translation>
    </message>
    <message>
        <source>QTextDocument direct preview currently supports only DOCX/DOCM/PPTX/PPTM</source>
        <translation>QTextDocument 직접 미리 보기는 현재 DOCX/DOCM/PPTX/PPTM만 지원합니다.</translation>
    </message>
    <message>
        <source>PPTX is missing ppt/presentation.xml</source>
        <translation>PPTX에 ppt/presentation.xml이 없습니다.</translation>
    </message>
</context>
<context>
    <name>OfficeTexts</name>
    <message>
        <source>DOCX pages without the document model are not available in this build.</source>
        <translation type="vanished">이 빌드에는 문서 모델이 없어 DOCX 페이지를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The document produced no pages.</source>
        <translation>문서에서 페이지가 생성되지 않았습니다.</translation>
    </message>
    <message>
        <source>This file has a .%1 extension, but its content is a legacy Office binary document. Native preview currently supports standard OOXML packages only; macros are never executed.</source>
        <translation>이 파일의 확장명은 .%1이지만 내용은 이전 버전 Office 이진 문서입니다. 기본 미리 보기는 현재 표준 OOXML 패키지만 지원하며, 매크로는 절대 실행되지 않습니다.</translation>
    </message>
    <message>
        <source>Unknown Office rendering error</source>
        <translation>알 수 없는 Office 렌더링 오류</translation>
    </message>
    <message>
        <source>Unable to open Office document: %1</source>
        <translation>Office 문서를 열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>No visible cells</source>
        <translation>표시되는 셀 없음</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>파일이 유효한 OpenXML ZIP 패키지가 아닙니다.</translation>
    </message>
    <message>
        <source>XLSX package is missing workbook worksheets</source>
        <translation>XLSX 패키지에 통합 문서 워크시트가 없습니다.</translation>
    </message>
    <message>
        <source>XLSX has no renderable pages</source>
        <translation>XLSX에 렌더링할 수 있는 페이지가 없습니다.</translation>
    </message>
    <message>
        <source>Failed to initialize DOCX text preview</source>
        <translation>DOCX 텍스트 미리 보기를 초기화하지 못했습니다.</translation>
    </message>
    <message>
        <source>The DOCX text document is not available in this build.</source>
        <translation type="vanished">이 빌드에서는 DOCX 텍스트 문서를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>This document type is not available in this build.</source>
        <translation type="vanished">이 빌드에서는 이 문서 형식을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The document produced no content.</source>
        <translation>문서에서 콘텐츠가 생성되지 않았습니다.</translation>
    </message>
    <message>
        <source>Unknown document partial refresh error</source>
        <translation>알 수 없는 문서 부분 새로 고침 오류</translation>
    </message>
    <message>
        <source>Unknown PPTX partial refresh error</source>
        <translation>알 수 없는 PPTX 부분 새로 고침 오류</translation>
    </message>
    <message>
        <source>Invalid page range for document partial refresh</source>
        <translation>문서 부분 새로 고침의 페이지 범위가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>PPTX partial refresh supports only PPTX content</source>
        <translation>PPTX 부분 새로 고침은 PPTX 콘텐츠만 지원합니다.</translation>
    </message>
    <message>
        <source>Invalid page range for PPTX partial refresh</source>
        <translation>PPTX 부분 새로 고침의 페이지 범위가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>PPTX has no renderable slides</source>
        <translation>PPTX에 렌더링할 수 있는 슬라이드가 없습니다.</translation>
    </message>
    <message>
        <source>PPTX has no directly displayable slides</source>
        <translation>PPTX에 직접 표시할 수 있는 슬라이드가 없습니다.</translation>
    </message>
    <message>
        <source>Blank slide</source>
        <translation>빈 슬라이드</translation>
    </message>
    <message>
        <source>PPTX has no directly displayable content</source>
        <translation>PPTX에 직접 표시할 수 있는 콘텐츠가 없습니다.</translation>
    </message>
    <message>
        <source>Failed to initialize PPTX text preview</source>
        <translation>PPTX 텍스트 미리 보기를 초기화하지 못했습니다.</translation>
    </message>
    <message>
        <source>The rest of the presentation is too long to show as a text document.</source>
        <translation>프레젠테이션의 나머지 부분이 너무 길어 텍스트 문서로 표시할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>OtlMarkdownUploader</name>
    <message>
        <source>The document service address &quot;%1&quot; is not usable: give a host name, reached over https (plain http only for a loopback address).</source>
        <translation>문서 서비스 주소 &quot;%1&quot;을(를) 사용할 수 없습니다. https로 연결되는 호스트 이름을 입력하세요(일반 http는 루프백 주소에만 허용됨).</translation>
    </message>
    <message>
        <source>No document service is configured. Set &quot;%1&quot; in the settings or the %2 environment variable.</source>
        <translation>문서 서비스가 구성되지 않았습니다. 설정에서 &quot;%1&quot;을(를) 지정하거나 %2 환경 변수를 설정하세요.</translation>
    </message>
    <message>
        <source>Request failed: %1</source>
        <translation>요청 실패: %1</translation>
    </message>
    <message>
        <source>the reply is too large</source>
        <translation>응답이 너무 큼</translation>
    </message>
    <message>
        <source>the connection closed before the reply</source>
        <translation>응답 전에 연결이 닫힘</translation>
    </message>
    <message>
        <source>the service redirected the request (HTTP %1)</source>
        <translation>서비스가 요청을 리디렉션함(HTTP %1)</translation>
    </message>
    <message>
        <source>Response is not valid JSON</source>
        <translation>응답이 유효한 JSON이 아닙니다.</translation>
    </message>
    <message>
        <source>MCP initialization failed</source>
        <translation>MCP 초기화 실패</translation>
    </message>
    <message>
        <source>MCP tool call failed: %1</source>
        <translation>MCP 도구 호출 실패: %1</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>요청 실패</translation>
    </message>
    <message>
        <source>Missing OTL token. Configure &quot;otl/token&quot; in the settings or the KDOC_TOKEN environment variable.</source>
        <translation>OTL 토큰이 없습니다. 설정에서 &quot;otl/token&quot;을 구성하거나 KDOC_TOKEN 환경 변수를 설정하세요.</translation>
    </message>
    <message>
        <source>Markdown Document</source>
        <translation>Markdown 문서</translation>
    </message>
    <message>
        <source>Markdown content is empty.</source>
        <translation>Markdown 내용이 비어 있습니다.</translation>
    </message>
    <message>
        <source>Unable to parse drive_id.</source>
        <translation>drive_id를 구문 분석할 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to create OTL document.</source>
        <translation>OTL 문서를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to write Markdown to OTL.</source>
        <translation>Markdown을 OTL에 쓸 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>PdfPreviewWidget</name>
    <message>
        <source>This link was not opened: only web and e-mail links can be opened from a preview.</source>
        <translation>이 링크는 열리지 않았습니다. 미리 보기에서는 웹 및 전자 메일 링크만 열 수 있습니다.</translation>
    </message>
    <message>
        <source>（无标题）</source>
        <translation>(제목 없음)</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>책갈피</translation>
    </message>
    <message>
        <source>Close bookmarks</source>
        <translation>책갈피 닫기</translation>
    </message>
    <message>
        <source>Copy Selected Text</source>
        <translation>선택한 텍스트 복사</translation>
    </message>
    <message>
        <source>PDF 需要密码</source>
        <translation>PDF 암호 필요</translation>
    </message>
    <message>
        <source>此 PDF 已加密，请输入打开密码：</source>
        <translation>이 PDF는 암호화되어 있습니다. 열기 암호를 입력하세요.</translation>
    </message>
    <message>
        <source>Rendering document...</source>
        <translation>문서를 렌더링하는 중...</translation>
    </message>
    <message>
        <source>PDF has no renderable pages</source>
        <translation>PDF에 렌더링할 수 있는 페이지가 없습니다.</translation>
    </message>
</context>
<context>
    <name>PdfRenderer</name>
    <message>
        <source>Unknown PDFium rendering error</source>
        <translation type="vanished">알 수 없는 PDFium 렌더링 오류</translation>
    </message>
    <message>
        <source>PDF file is empty.</source>
        <translation>PDF 파일이 비어 있습니다.</translation>
    </message>
    <message>
        <source>PDF file is too large to preview.</source>
        <translation>PDF 파일이 너무 커서 미리 볼 수 없습니다.</translation>
    </message>
    <message>
        <source>This PDF requires a password to open.</source>
        <translation>이 PDF를 열려면 암호가 필요합니다.</translation>
    </message>
    <message>
        <source>The PDF password is incorrect.</source>
        <translation>PDF 암호가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>PDFium cannot read this PDF. It may be corrupted or encrypted.</source>
        <translation type="vanished">PDFium에서 이 PDF를 읽을 수 없습니다. 파일이 손상되었거나 암호화되었을 수 있습니다.</translation>
    </message>
    <message>
        <source>PDF has no pages</source>
        <translation>PDF에 페이지가 없습니다.</translation>
    </message>
    <message>
        <source>The document changed during preview. Open it again.</source>
        <translation>미리 보기 중에 문서가 변경되었습니다. 다시 여세요.</translation>
    </message>
    <message>
        <source>Unable to render PDF page %1</source>
        <translation>PDF %1페이지를 렌더링할 수 없습니다.</translation>
    </message>
    <message>
        <source>PDF has no renderable pages</source>
        <translation>PDF에 렌더링할 수 있는 페이지가 없습니다.</translation>
    </message>
    <message>
        <source>Unknown PDFium rerender error</source>
        <translation type="vanished">알 수 없는 PDFium 다시 렌더링 오류</translation>
    </message>
    <message>
        <source>Unable to open PDF: %1</source>
        <translation>PDF를 열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Invalid PDF rerender parameters</source>
        <translation>잘못된 PDF 다시 렌더링 매개 변수</translation>
    </message>
    <message>
        <source>Unknown PDF rendering error</source>
        <translation>알 수 없는 PDF 렌더링 오류</translation>
    </message>
    <message>
        <source>This PDF cannot be read. It may be corrupted or encrypted.</source>
        <translation>이 PDF를 읽을 수 없습니다. 파일이 손상되었거나 암호화되었을 수 있습니다.</translation>
    </message>
    <message>
        <source>Unknown PDF rerender error</source>
        <translation>알 수 없는 PDF 다시 렌더링 오류</translation>
    </message>
</context>
<context>
    <name>PdfiumMarkdownConverter</name>
    <message>
        <source>Unable to export image on page %1.</source>
        <translation>%1페이지의 이미지를 내보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>Image on page %1 is empty or too large and was skipped.</source>
        <translation>%1페이지의 이미지가 비어 있거나 너무 커서 건너뛰었습니다.</translation>
    </message>
    <message>
        <source>Unable to write PDF image cache: %1</source>
        <translation>PDF 이미지 캐시를 쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Page %1 image %2</source>
        <translation>%1페이지 이미지 %2</translation>
    </message>
    <message>
        <source>The PDF image limit has been reached; remaining images were skipped.</source>
        <translation>PDF 이미지 한도에 도달하여 나머지 이미지를 건너뛰었습니다.</translation>
    </message>
    <message>
        <source>PDF file is empty.</source>
        <translation>PDF 파일이 비어 있습니다.</translation>
    </message>
    <message>
        <source>PDFium cannot read this PDF. It may be corrupted or encrypted.</source>
        <translation type="vanished">PDFium에서 이 PDF를 읽을 수 없습니다. 파일이 손상되었거나 암호화되었을 수 있습니다.</translation>
    </message>
    <message>
        <source>## Page %1

%2</source>
        <translation>## %1페이지

%2</translation>
    </message>
    <message>
        <source>PDFium did not extract text that can be converted to Markdown.</source>
        <translation type="vanished">PDFium에서 Markdown으로 변환할 수 있는 텍스트를 추출하지 못했습니다.</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>PDF 문서</translation>
    </message>
    <message>
        <source>This PDF cannot be read. It may be corrupted or encrypted.</source>
        <translation>이 PDF를 읽을 수 없습니다. 파일이 손상되었거나 암호화되었을 수 있습니다.</translation>
    </message>
    <message>
        <source>No text that can be converted to Markdown was extracted from this PDF.</source>
        <translation>이 PDF에서 Markdown으로 변환할 수 있는 텍스트를 추출하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>PreviewAssociationPage</name>
    <message>
        <source>Windows rejected the change.</source>
        <translation>Windows에서 변경을 거부했습니다.</translation>
    </message>
    <message>
        <source>The association changed. Review the current previewer and try again.</source>
        <translation>연결이 변경되었습니다. 현재 미리 보기 프로그램을 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Windows did not select Glimra after applying the change.</source>
        <translation>변경을 적용한 후 Windows에서 Glimra를 선택하지 않았습니다.</translation>
    </message>
    <message>
        <source>The previous association could not be restored.</source>
        <translation>이전 연결을 복원할 수 없습니다.</translation>
    </message>
    <message>
        <source>Preview files (%1)</source>
        <translation>미리 볼 파일 (%1)</translation>
    </message>
    <message>
        <source>Choose a File to Preview in Explorer</source>
        <translation>파일 탐색기에서 미리 볼 파일 선택</translation>
    </message>
    <message>
        <source>Try an Example</source>
        <translation>예제 사용해 보기</translation>
    </message>
    <message>
        <source>Choose a file that currently uses Glimra.</source>
        <translation>현재 Glimra를 사용하는 파일을 선택하세요.</translation>
    </message>
    <message>
        <source>The file is selected in Explorer. Use Alt+P to open the preview pane and reselect the file if needed.</source>
        <translation>파일 탐색기에서 파일이 선택되었습니다. Alt+P를 눌러 미리 보기 창을 열고, 필요하면 파일을 다시 선택하세요.</translation>
    </message>
    <message>
        <source>Could not select the file in Explorer (%1).</source>
        <translation>파일 탐색기에서 파일을 선택할 수 없습니다(%1).</translation>
    </message>
    <message>
        <source>Review Selection (%1)</source>
        <translation>선택 항목 검토(%1)</translation>
    </message>
    <message>
        <source>Switch Formats to Glimra</source>
        <translation>형식을 Glimra로 전환</translation>
    </message>
    <message>
        <source>Enable Unassociated Formats</source>
        <translation>연결되지 않은 형식 사용</translation>
    </message>
    <message>
        <source>Select current previewers or individual extensions to switch.</source>
        <translation>전환할 현재 미리 보기 프로그램이나 개별 확장명을 선택하세요.</translation>
    </message>
    <message>
        <source>Select file types or individual extensions to enable.</source>
        <translation>사용할 파일 형식이나 개별 확장명을 선택하세요.</translation>
    </message>
    <message>
        <source>File Type or Extension</source>
        <translation>파일 형식 또는 확장명</translation>
    </message>
    <message>
        <source>Current Previewer</source>
        <translation>현재 미리 보기 프로그램</translation>
    </message>
    <message>
        <source>Review Selection</source>
        <translation>선택 항목 검토</translation>
    </message>
    <message>
        <source>Restored %1</source>
        <translation>%1개 복원됨</translation>
    </message>
    <message>
        <source>Verified %1</source>
        <translation>%1개 확인됨</translation>
    </message>
    <message>
        <source>Could not update %1</source>
        <translation>%1개 업데이트 실패</translation>
    </message>
    <message>
        <source>Unable to finish the change (%1)</source>
        <translation>변경을 완료할 수 없음(%1)</translation>
    </message>
    <message>
        <source>No preview associations changed.</source>
        <translation>변경된 미리 보기 연결이 없습니다.</translation>
    </message>
    <message>
        <source>%1 · %2 (%3)</source>
        <translation>%1 · %2(%3)</translation>
    </message>
    <message>
        <source>Preview Association Details</source>
        <translation>미리 보기 연결 세부 정보</translation>
    </message>
    <message>
        <source>DLL: %1
Host: %2
AppID: %3
Registered: %4
Listed: %5</source>
        <translation>DLL: %1
호스트: %2
AppID: %3
등록됨: %4
목록에 있음: %5</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Remove Glimra Associations</source>
        <translation>Glimra 연결 제거</translation>
    </message>
    <message>
        <source>Restore previous previewers for formats currently associated with Glimra?</source>
        <translation>현재 Glimra와 연결된 형식의 이전 미리 보기 프로그램을 복원할까요?</translation>
    </message>
    <message>
        <source>Remove Custom Format</source>
        <translation>사용자 지정 형식 제거</translation>
    </message>
    <message>
        <source>Stop Using Glimra</source>
        <translation>Glimra 사용 중지</translation>
    </message>
    <message>
        <source>Restore the previous preview association for %1?</source>
        <translation>%1의 이전 미리 보기 연결을 복원할까요?</translation>
    </message>
    <message>
        <source>Remove the custom extension %1?</source>
        <translation>사용자 지정 확장명 %1을(를) 제거할까요?</translation>
    </message>
    <message>
        <source>The custom format could not be removed.</source>
        <translation>사용자 지정 형식을 제거할 수 없습니다.</translation>
    </message>
    <message>
        <source>There are no matching preview associations to change.</source>
        <translation>변경할 수 있는 일치하는 미리 보기 연결이 없습니다.</translation>
    </message>
    <message>
        <source>Set All to Glimra</source>
        <translation>모두 Glimra로 설정</translation>
    </message>
    <message>
        <source>Confirm Preview Changes</source>
        <translation>미리 보기 변경 확인</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <translation>%1개 사용</translation>
    </message>
    <message>
        <source>Switch %1</source>
        <translation>%1개 전환</translation>
    </message>
    <message>
        <source>Repair %1</source>
        <translation>%1개 복구</translation>
    </message>
    <message>
        <source>These changes apply to the Explorer preview pane.</source>
        <translation>이 변경 내용은 파일 탐색기 미리 보기 창에 적용됩니다.</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>확장명</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>Confirm All Changes</source>
        <translation>모든 변경 확인</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>변경 내용 적용</translation>
    </message>
    <message>
        <source>Add Custom Format</source>
        <translation>사용자 지정 형식 추가</translation>
    </message>
    <message>
        <source>Choose a previewer that understands the file contents. For example, use Text and Code for plain-text .trace files.</source>
        <translation>파일 내용을 이해하는 미리 보기 프로그램을 선택하세요. 예를 들어 일반 텍스트 .trace 파일에는 [텍스트 및 코드]를 사용하세요.</translation>
    </message>
    <message>
        <source>.trace, .rpt</source>
        <translation>.trace, .rpt</translation>
    </message>
    <message>
        <source>File Extensions</source>
        <translation>파일 확장명</translation>
    </message>
    <message>
        <source>Preview Type</source>
        <translation>미리 보기 유형</translation>
    </message>
    <message>
        <source>Separate multiple extensions with spaces or commas. Save the format before enabling its preview.</source>
        <translation>여러 확장명은 공백이나 쉼표로 구분하세요. 미리 보기를 사용하기 전에 형식을 저장하세요.</translation>
    </message>
    <message>
        <source>Save Format</source>
        <translation>형식 저장</translation>
    </message>
    <message>
        <source>Custom Formats</source>
        <translation>사용자 지정 형식</translation>
    </message>
    <message>
        <source>Custom formats saved. Review their current previewers in the list.</source>
        <translation>사용자 지정 형식을 저장했습니다. 목록에서 현재 미리 보기 프로그램을 확인하세요.</translation>
    </message>
    <message>
        <source>Enter at least one file extension.</source>
        <translation>파일 확장명을 하나 이상 입력하세요.</translation>
    </message>
    <message>
        <source>Invalid file extension: %1</source>
        <translation>잘못된 파일 확장명: %1</translation>
    </message>
    <message>
        <source>%1 is already in the format list.</source>
        <translation>%1은(는) 이미 형식 목록에 있습니다.</translation>
    </message>
    <message>
        <source>The custom formats could not be saved.</source>
        <translation>사용자 지정 형식을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Word Documents</source>
        <translation>Word 문서</translation>
    </message>
    <message>
        <source>Excel and Tables</source>
        <translation>Excel 및 표</translation>
    </message>
    <message>
        <source>PowerPoint Presentations</source>
        <translation>PowerPoint 프레젠테이션</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>E-books</source>
        <translation>전자책</translation>
    </message>
    <message>
        <source>Code and Scripts</source>
        <translation>코드 및 스크립트</translation>
    </message>
    <message>
        <source>Configuration and Data</source>
        <translation>구성 및 데이터</translation>
    </message>
    <message>
        <source>Text and Logs</source>
        <translation>텍스트 및 로그</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>사용해 보기</translation>
    </message>
    <message>
        <source>Switch to Glimra</source>
        <translation>Glimra로 전환</translation>
    </message>
    <message>
        <source>Enable Preview</source>
        <translation>미리 보기 사용</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>복구</translation>
    </message>
    <message>
        <source>The last preview association change can be undone.</source>
        <translation>마지막 미리 보기 연결 변경을 실행 취소할 수 있습니다.</translation>
    </message>
    <message>
        <source>Explorer Preview</source>
        <translation>파일 탐색기 미리 보기</translation>
    </message>
    <message>
        <source>Manage the previewers used by the Windows preview pane.</source>
        <translation>Windows 미리 보기 창에서 사용하는 미리 보기 프로그램을 관리합니다.</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>상태 새로 고침</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>진단</translation>
    </message>
    <message>
        <source>Preview files by selecting them in Explorer. Review the current previewers or try an example.</source>
        <translation>파일 탐색기에서 파일을 선택하면 미리 볼 수 있습니다. 현재 미리 보기 프로그램을 확인하거나 예제를 사용해 보세요.</translation>
    </message>
    <message>
        <source>View Preview Status</source>
        <translation>미리 보기 상태 보기</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Glimra Ready</source>
        <translation>Glimra 준비됨</translation>
    </message>
    <message>
        <source>Other Previewers</source>
        <translation>다른 미리 보기 프로그램</translation>
    </message>
    <message>
        <source>Unassociated</source>
        <translation>연결 안 됨</translation>
    </message>
    <message>
        <source>Needs Repair</source>
        <translation>복구 필요</translation>
    </message>
    <message>
        <source>Open a selected example in Explorer. Press Alt+P to show the preview pane.</source>
        <translation>선택한 예제를 파일 탐색기에서 엽니다. Alt+P를 눌러 미리 보기 창을 표시하세요.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>세부 정보</translation>
    </message>
    <message>
        <source>Retry Failed</source>
        <translation>실패 항목 다시 시도</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>마지막 변경 실행 취소</translation>
    </message>
    <message>
        <source>Manage Formats</source>
        <translation>형식 관리</translation>
    </message>
    <message>
        <source>Preview formats by file type</source>
        <translation>파일 형식별 미리 보기 형식</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>파일 형식</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>확장명</translation>
    </message>
    <message>
        <source>Current Previewer / Status</source>
        <translation>현재 미리 보기 프로그램/상태</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>Other Previewer</source>
        <translation>다른 미리 보기 프로그램</translation>
    </message>
    <message>
        <source>No Previewer</source>
        <translation>미리 보기 프로그램 없음</translation>
    </message>
    <message>
        <source>Glimra · Needs Repair</source>
        <translation>Glimra · 복구 필요</translation>
    </message>
    <message>
        <source>Status Unavailable</source>
        <translation>상태를 확인할 수 없음</translation>
    </message>
    <message>
        <source>Text and Code</source>
        <translation>텍스트 및 코드</translation>
    </message>
    <message>
        <source>CSV / TSV Tables</source>
        <translation>CSV / TSV 표</translation>
    </message>
    <message>
        <source>Office Documents</source>
        <translation>Office 문서</translation>
    </message>
    <message>
        <source>Legacy Word and PowerPoint</source>
        <translation>이전 버전 Word 및 PowerPoint</translation>
    </message>
    <message>
        <source>Legacy Excel</source>
        <translation>이전 버전 Excel</translation>
    </message>
    <message>
        <source>Glimra %1</source>
        <translation>Glimra %1</translation>
    </message>
    <message>
        <source>Other Previewers %1</source>
        <translation>다른 미리 보기 프로그램 %1</translation>
    </message>
    <message>
        <source>Unassociated %1</source>
        <translation>연결 안 됨 %1</translation>
    </message>
    <message>
        <source>Needs Repair %1</source>
        <translation>복구 필요 %1</translation>
    </message>
    <message>
        <source>Unavailable %1</source>
        <translation>확인 불가 %1</translation>
    </message>
    <message>
        <source>%1 and more (%2)</source>
        <translation>%1 외(%2개)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Cannot read the registry file %1. Repair it, or move it aside to start with an empty one, then try again.</source>
        <translation>레지스트리 파일 %1을(를) 읽을 수 없습니다. 파일을 복구하거나 다른 곳으로 옮겨 빈 파일로 시작한 다음 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Cannot read the association journal %1. Repair it, or move it aside (the previous previewers it recorded are then forgotten), then try again.</source>
        <translation>연결 기록 파일 %1을(를) 읽을 수 없습니다. 파일을 복구하거나 다른 곳으로 옮긴 다음(기록된 이전 미리 보기 프로그램 정보는 잊혀집니다) 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>PreviewWidget</name>
    <message>
        <source>Create OTL Document</source>
        <translation>OTL 문서 만들기</translation>
    </message>
    <message>
        <source>Uploading OTL...</source>
        <translation>OTL 업로드 중...</translation>
    </message>
    <message>
        <source>Uploading OTL document...</source>
        <translation>OTL 문서 업로드 중...</translation>
    </message>
    <message>
        <source>OTL document created. The link has been copied to the clipboard.</source>
        <translation>OTL 문서를 만들었습니다. 링크가 클립보드에 복사되었습니다.</translation>
    </message>
    <message>
        <source>OTL document created.</source>
        <translation>OTL 문서를 만들었습니다.</translation>
    </message>
    <message>
        <source>OTL upload failed.</source>
        <translation>OTL 업로드에 실패했습니다.</translation>
    </message>
    <message>
        <source>OTL upload failed: %1</source>
        <translation>OTL 업로드 실패: %1</translation>
    </message>
    <message>
        <source>Fit Width (click for Actual Size)</source>
        <translation>너비에 맞춤(실제 크기를 보려면 클릭)</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>너비에 맞춤</translation>
    </message>
    <message>
        <source>Unsupported file: %1</source>
        <translation>지원되지 않는 파일: %1</translation>
    </message>
    <message>
        <source>PDF Markdown rendering is unavailable because PDFium is not enabled in this build.</source>
        <translation type="vanished">이 빌드에서는 PDFium을 사용하지 않으므로 PDF Markdown 렌더링을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>PDF to Markdown conversion failed.</source>
        <translation>PDF를 Markdown으로 변환하지 못했습니다.</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>미리 보기 실패</translation>
    </message>
    <message>
        <source>This link was not opened: only web and e-mail links can be opened from a preview.</source>
        <translation>이 링크는 열리지 않았습니다. 미리 보기에서는 웹 및 전자 메일 링크만 열 수 있습니다.</translation>
    </message>
    <message>
        <source>Copy Markdown</source>
        <translation>Markdown 복사</translation>
    </message>
    <message>
        <source>Settings application was not found.</source>
        <translation>설정 앱을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Settings application could not be opened.</source>
        <translation>설정 앱을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Standalone preview window could not be opened.</source>
        <translation>독립 미리 보기 창을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>링크 복사</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <source>A lightweight preview pane for Windows Explorer.
Preview files quickly without opening extra applications.

Store builds do not silently take over existing preview associations. Use Settings to set or remove user bindings for formats you want Glimra to handle.</source>
        <translation>Windows 파일 탐색기용 경량 미리 보기 창입니다.
다른 앱을 열지 않고도 파일을 빠르게 미리 볼 수 있습니다.

Store 빌드는 기존 미리 보기 연결을 자동으로 가져오지 않습니다. Glimra에서 처리할 형식의 사용자 연결을 설정하거나 제거하려면 [설정]을 사용하세요.</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>책갈피</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Toggle Rendered/Source</source>
        <translation>렌더링/원본 보기 전환</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>찾기</translation>
    </message>
    <message>
        <source>Open in Standalone Window</source>
        <translation>독립 창에서 열기</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>설정 열기</translation>
    </message>
    <message>
        <source>About Glimra</source>
        <translation>Glimra 정보</translation>
    </message>
    <message>
        <source>Previous Match</source>
        <translation>이전 일치 항목</translation>
    </message>
    <message>
        <source>Next Match</source>
        <translation>다음 일치 항목</translation>
    </message>
    <message>
        <source>Close Find</source>
        <translation>찾기 닫기</translation>
    </message>
    <message>
        <source>PDF Markdown rendering is unavailable because PDF support is not enabled in this build.</source>
        <translation type="vanished">이 빌드에서는 PDF 지원을 사용하지 않으므로 PDF Markdown 렌더링을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>파일을 찾을 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>QuickLookEntry</name>
    <message>
        <source>another agent is running; --file %1 was not shown by this start.</source>
        <translation>다른 에이전트가 실행 중입니다. 이번 실행에서는 --file %1을(를) 표시하지 않았습니다.</translation>
    </message>
    <message>
        <source>another agent is running; --screenshot %1 was not written.</source>
        <translation>다른 에이전트가 실행 중입니다. --screenshot %1을(를) 기록하지 않았습니다.</translation>
    </message>
    <message>
        <source>the agent&apos;s lock in the runtime folder cannot be taken.</source>
        <translation>런타임 폴더에서 에이전트 잠금을 얻을 수 없습니다.</translation>
    </message>
    <message>
        <source>Quick Preview does not start.</source>
        <translation>빠른 미리 보기가 시작되지 않습니다.</translation>
    </message>
</context>
<context>
    <name>RtfImporter</name>
    <message>
        <source>Groups nested deeper than %1 levels were read as part of the group at level %1.</source>
        <translation>%1단계보다 깊게 중첩된 그룹은 %1단계 그룹의 일부로 읽었습니다.</translation>
    </message>
</context>
<context>
    <name>RuntimeFolder</name>
    <message>
        <source>The runtime folder %1 cannot be used.</source>
        <translation>런타임 폴더 %1을(를) 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The runtime folder %1 does not exist.</source>
        <translation>런타임 폴더 %1이(가) 없습니다.</translation>
    </message>
    <message>
        <source>The runtime folder %1 cannot be read: %2.</source>
        <translation>런타임 폴더 %1을(를) 읽을 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not a folder.</source>
        <translation>런타임 폴더 %1은(는) 폴더가 아닙니다.</translation>
    </message>
    <message>
        <source>The runtime folder %1 does not belong to this user.</source>
        <translation>런타임 폴더 %1은(는) 이 사용자의 것이 아닙니다.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is open to other users (mode %2).</source>
        <translation>런타임 폴더 %1이(가) 다른 사용자에게 열려 있습니다(모드 %2).</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Preview Associations</source>
        <translation>미리 보기 연결</translation>
    </message>
    <message>
        <source>Application Settings</source>
        <translation>애플리케이션 설정</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>시스템 설정 사용</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>밝게</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>어둡게</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>표시 설정</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>글꼴 크기</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>로그 폴더 열기</translation>
    </message>
    <message>
        <source>Restart Preview Host</source>
        <translation>미리 보기 호스트 다시 시작</translation>
    </message>
    <message>
        <source>Open Standalone Preview</source>
        <translation>독립 미리 보기 열기</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>File previewer opened</source>
        <translation>파일 미리 보기 프로그램을 열었습니다.</translation>
    </message>
    <message>
        <source>Terminated prevhost=%1, GlimraHost=%2, dllhost=%3</source>
        <translation>종료됨: prevhost=%1, GlimraHost=%2, dllhost=%3</translation>
    </message>
    <message>
        <source>Language setting saved. Restarting settings...</source>
        <translation>언어 설정을 저장했습니다. 설정을 다시 시작하는 중...</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>확인하는 중...</translation>
    </message>
    <message>
        <source>View Update</source>
        <translation>업데이트 보기</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>업데이트 사용 가능</translation>
    </message>
    <message>
        <source>Download Glimra %1</source>
        <translation>Glimra %1 다운로드</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>다운로드하는 중...</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <translation>다운로드하는 중 %1%</translation>
    </message>
    <message>
        <source>Retry Download</source>
        <translation>다운로드 다시 시도</translation>
    </message>
    <message>
        <source>The update download failed. Click to retry.</source>
        <translation>업데이트를 다운로드하지 못했습니다. 다시 시도하려면 클릭하세요.</translation>
    </message>
    <message>
        <source>Restart to Update</source>
        <translation>다시 시작하여 업데이트</translation>
    </message>
    <message>
        <source>The update is ready. Closing Settings will install it without reopening Settings.</source>
        <translation>업데이트가 준비되었습니다. 설정을 닫으면 업데이트가 설치되며 설정은 다시 열리지 않습니다.</translation>
    </message>
    <message>
        <source>Run Installer</source>
        <translation>설치 프로그램 실행</translation>
    </message>
    <message>
        <source>You are already on the latest version.
Current version: %1</source>
        <translation>이미 최신 버전을 사용하고 있습니다.
현재 버전: %1</translation>
    </message>
    <message>
        <source>New version found: %1 -&gt; %2</source>
        <translation>새 버전 발견: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Update Check Failed</source>
        <translation>업데이트 확인 실패</translation>
    </message>
    <message>
        <source>Installer downloaded: %1</source>
        <translation>설치 프로그램 다운로드됨: %1</translation>
    </message>
    <message>
        <source>Downloading installer: %1</source>
        <translation>설치 프로그램 다운로드 중: %1</translation>
    </message>
    <message>
        <source>No release notes provided</source>
        <translation>릴리스 정보가 없습니다.</translation>
    </message>
    <message>
        <source>New version %1 is available.

Current version: %2

Release notes:
%3

Download the installer?</source>
        <translation>새 버전 %1을(를) 사용할 수 있습니다.

현재 버전: %2

릴리스 정보:
%3

설치 프로그램을 다운로드할까요?</translation>
    </message>
    <message>
        <source>New Version Found</source>
        <translation>새 버전 발견</translation>
    </message>
    <message>
        <source>Update Download Failed</source>
        <translation>업데이트 다운로드 실패</translation>
    </message>
    <message>
        <source>The installer cannot be verified: the update information did not come over HTTPS with a SHA-256 digest. Download it again from a verified source.</source>
        <translation>설치 프로그램을 확인할 수 없습니다. 업데이트 정보가 SHA-256 다이제스트와 함께 HTTPS로 제공되지 않았습니다. 확인된 원본에서 다시 다운로드하세요.</translation>
    </message>
    <message>
        <source>The downloaded installer has changed. Download it again before installing.</source>
        <translation>다운로드한 설치 프로그램이 변경되었습니다. 설치하기 전에 다시 다운로드하세요.</translation>
    </message>
    <message>
        <source>Failed to Start Installer</source>
        <translation>설치 프로그램을 시작하지 못함</translation>
    </message>
    <message>
        <source>Unable to start installer:
%1</source>
        <translation>설치 프로그램을 시작할 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>업데이트 다운로드 중</translation>
    </message>
    <message>
        <source>The update is still downloading. Stop the download and close Settings?</source>
        <translation>업데이트를 아직 다운로드하는 중입니다. 다운로드를 중지하고 설정을 닫을까요?</translation>
    </message>
</context>
<context>
    <name>SharedFileReader</name>
    <message>
        <source>not a regular file</source>
        <translation>일반 파일이 아님</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>%1을(를) 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>File is too large to preview: %1</source>
        <translation>파일이 너무 커서 미리 볼 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>%1을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Internal error: missing output buffer</source>
        <translation>내부 오류: 출력 버퍼가 없습니다.</translation>
    </message>
    <message>
        <source>Internal error: missing output text</source>
        <translation>내부 오류: 출력 텍스트가 없습니다.</translation>
    </message>
    <message>
        <source>System error %1</source>
        <translation>시스템 오류 %1</translation>
    </message>
</context>
<context>
    <name>SpreadsheetPreviewWidget</name>
    <message>
        <source>Copy Selection</source>
        <translation>선택 영역 복사</translation>
    </message>
    <message>
        <source>The XLSX reader is not available in this build</source>
        <translation type="vanished">이 빌드에서는 XLSX 판독기를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to start reading the workbook: %1</source>
        <translation>통합 문서 읽기를 시작할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Unable to read the workbook: %1</source>
        <translation>통합 문서를 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>XLSX has no previewable worksheets</source>
        <translation>XLSX에 미리 볼 수 있는 워크시트가 없습니다.</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>시트</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>No update URL is configured. Set GLIMRA_UPDATE_URL or place update-url.txt beside the executable.</source>
        <translation>업데이트 URL이 구성되지 않았습니다. GLIMRA_UPDATE_URL을 설정하거나 실행 파일과 같은 위치에 update-url.txt를 두세요.</translation>
    </message>
    <message>
        <source>Invalid update URL: %1</source>
        <translation>잘못된 업데이트 URL: %1</translation>
    </message>
    <message>
        <source>Update check failed: %1</source>
        <translation>업데이트 확인 실패: %1</translation>
    </message>
    <message>
        <source>The update information is larger than 1 MiB.</source>
        <translation>업데이트 정보가 1 MiB보다 큽니다.</translation>
    </message>
    <message>
        <source>No installer download URL is available.</source>
        <translation>설치 프로그램 다운로드 URL이 없습니다.</translation>
    </message>
    <message>
        <source>Unable to create download file: %1</source>
        <translation>다운로드 파일을 만들 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The installer size does not match the update manifest.</source>
        <translation>설치 프로그램 크기가 업데이트 매니페스트와 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>The installer download is empty.</source>
        <translation>다운로드한 설치 프로그램이 비어 있습니다.</translation>
    </message>
    <message>
        <source>The installer SHA-256 digest does not match.</source>
        <translation>설치 프로그램의 SHA-256 다이제스트가 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Failed to download installer: %1</source>
        <translation>설치 프로그램을 다운로드하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Update information is not valid JSON: %1</source>
        <translation>업데이트 정보가 유효한 JSON이 아닙니다: %1</translation>
    </message>
    <message>
        <source>The update manifest has no Linux package for %1.</source>
        <translation>업데이트 매니페스트에 %1용 Linux 패키지가 없습니다.</translation>
    </message>
    <message>
        <source>Update information is missing the version field</source>
        <translation>업데이트 정보에 버전 필드가 없습니다.</translation>
    </message>
    <message>
        <source>The update manifest contains an invalid package version.</source>
        <translation>업데이트 매니페스트에 잘못된 패키지 버전이 있습니다.</translation>
    </message>
    <message>
        <source>The update manifest contains an invalid installer size.</source>
        <translation>업데이트 매니페스트에 잘못된 설치 프로그램 크기가 있습니다.</translation>
    </message>
    <message>
        <source>Update information contains an invalid SHA-256 digest.</source>
        <translation>업데이트 정보에 잘못된 SHA-256 다이제스트가 있습니다.</translation>
    </message>
    <message>
        <source>The update manifest contains no usable installer URL.</source>
        <translation>업데이트 매니페스트에 사용할 수 있는 설치 프로그램 URL이 없습니다.</translation>
    </message>
    <message>
        <source>New version %1 was found, but update information is missing download_url</source>
        <translation>새 버전 %1을(를) 찾았지만 업데이트 정보에 download_url이 없습니다.</translation>
    </message>
</context>
<context>
    <name>WindowControls</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>최대화</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>이전 크기로 복원</translation>
    </message>
</context>
<context>
    <name>XlsxRenderer</name>
    <message>
        <source>Direct spreadsheet view currently supports only XLSX content</source>
        <translation>직접 스프레드시트 보기는 현재 XLSX 콘텐츠만 지원합니다.</translation>
    </message>
    <message>
        <source>This file has a .%1 extension, but its content is a legacy Excel binary workbook. Native preview currently supports standard OOXML packages only; macros are never executed.</source>
        <translation>이 파일의 확장명은 .%1이지만 내용은 이전 버전 Excel 이진 통합 문서입니다. 기본 미리 보기는 현재 표준 OOXML 패키지만 지원하며, 매크로는 절대 실행되지 않습니다.</translation>
    </message>
    <message>
        <source>Unable to open XLSX archive</source>
        <translation>XLSX 보관 파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>XLSX has no worksheets</source>
        <translation>XLSX에 워크시트가 없습니다.</translation>
    </message>
    <message>
        <source>XML data is empty</source>
        <translation>XML 데이터가 비어 있습니다.</translation>
    </message>
    <message>
        <source>XML parse failed: %1</source>
        <translation>XML 구문 분석 실패: %1</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>compression method %1</source>
        <translation>압축 방법 %1</translation>
    </message>
    <message>
        <source>entry declares %1 bytes, more than the %2 bytes allowed</source>
        <translation>항목의 선언된 크기는 %1바이트로, 허용되는 %2바이트를 초과함</translation>
    </message>
    <message>
        <source>the file changed after it was opened</source>
        <translation>파일을 연 후 파일이 변경됨</translation>
    </message>
    <message>
        <source>not enough memory to inflate the entry</source>
        <translation>항목의 압축을 풀 메모리가 부족함</translation>
    </message>
    <message>
        <source>the entry ends before its declared size</source>
        <translation>항목이 선언된 크기보다 먼저 끝남</translation>
    </message>
    <message>
        <source>the entry holds more data than it declares</source>
        <translation>항목에 선언된 것보다 많은 데이터가 있음</translation>
    </message>
    <message>
        <source>CRC-32 mismatch</source>
        <translation>CRC-32 불일치</translation>
    </message>
</context>
<context>
    <name>quicklook::QuickLookAgent</name>
    <message>
        <source>Hide Quick Preview</source>
        <translation>빠른 미리 보기 숨기기</translation>
    </message>
    <message>
        <source>Show Quick Preview</source>
        <translation>빠른 미리 보기 표시</translation>
    </message>
    <message>
        <source>Glimra Quick Preview - %1</source>
        <translation>Glimra 빠른 미리 보기 - %1</translation>
    </message>
    <message>
        <source>Glimra Quick Preview is running</source>
        <translation>Glimra 빠른 미리 보기가 실행 중입니다.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>설정 열기</translation>
    </message>
    <message>
        <source>Exit Quick Preview</source>
        <translation>빠른 미리 보기 끝내기</translation>
    </message>
</context>
<context>
    <name>quicklook::QuickLookWindow</name>
    <message>
        <source>Quick Preview</source>
        <translation>빠른 미리 보기</translation>
    </message>
    <message>
        <source>Close Preview (Esc)</source>
        <translation>미리 보기 닫기(Esc)</translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation>미리 보기 닫기</translation>
    </message>
    <message>
        <source>Quick Preview - %1</source>
        <translation>빠른 미리 보기 - %1</translation>
    </message>
    <message>
        <source>Loading %1...</source>
        <translation>%1 로드 중...</translation>
    </message>
</context>
</TS>
