<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>CodePreviewWidget</name>
    <message>
        <source>showing the first %1 MiB of %2 MiB</source>
        <translation>先頭の %1 MiB のみ表示しています (全体 %2 MiB)</translation>
    </message>
</context>
<context>
    <name>ConvertError</name>
    <message>
        <source>Part of this document was left out because it goes past a limit of the preview.</source>
        <translation>プレビューの制限を超えるため、このドキュメントの一部を省略しました。</translation>
    </message>
    <message>
        <source>unsupported input: %1</source>
        <translation>サポートされていない入力: %1</translation>
    </message>
    <message>
        <source>malformed document (%1): %2</source>
        <translation>ドキュメントの形式が正しくありません (%1): %2</translation>
    </message>
    <message>
        <source>malformed document: %1</source>
        <translation>ドキュメントの形式が正しくありません: %1</translation>
    </message>
    <message>
        <source>document is encrypted</source>
        <translation>ドキュメントは暗号化されています</translation>
    </message>
    <message>
        <source>resource limit exceeded (%1): %2</source>
        <translation>リソースの上限を超えました (%1): %2</translation>
    </message>
    <message>
        <source>missing required part: %1</source>
        <translation>必要なパーツがありません: %1</translation>
    </message>
    <message>
        <source>io error: %1</source>
        <translation>入出力エラー: %1</translation>
    </message>
</context>
<context>
    <name>CsvRenderer</name>
    <message>
        <source>Delimited table preview currently supports only CSV/TSV</source>
        <translation>区切り文字形式の表のプレビューは現在 CSV/TSV のみに対応しています</translation>
    </message>
    <message>
        <source>Delimited file has no previewable rows</source>
        <translation>区切り文字形式のファイルにプレビューできる行がありません</translation>
    </message>
</context>
<context>
    <name>CustomMessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>DebugShell</name>
    <message>
        <source>Glimra Debug Shell - %1</source>
        <translation>Glimra デバッグ シェル - %1</translation>
    </message>
    <message>
        <source>Open preview file</source>
        <translation>プレビューするファイルを開く</translation>
    </message>
    <message>
        <source>Supported preview files</source>
        <translation>プレビュー対応ファイル</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>すべてのファイル</translation>
    </message>
</context>
<context>
    <name>DocxBuilder</name>
    <message>
        <source>Text boxes nest deeper than %1 levels; deeper content was kept as text.</source>
        <translation>テキスト ボックスの入れ子が %1 レベルを超えています。それより深い内容はテキストとして保持しました。</translation>
    </message>
    <message>
        <source>Cannot read the main document part</source>
        <translation>メイン ドキュメント パーツを読み取れません</translation>
    </message>
    <message>
        <source>The document has no body</source>
        <translation>ドキュメントに本文がありません</translation>
    </message>
    <message>
        <source>脚注</source>
        <translation>脚注</translation>
    </message>
    <message>
        <source>尾注</source>
        <translation>文末脚注</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>ファイルは有効な OpenXML ZIP パッケージではありません</translation>
    </message>
    <message>
        <source>The file changed while it was being read</source>
        <translation>読み取り中にファイルが変更されました</translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation>ファイルが空です</translation>
    </message>
    <message>
        <source>Table nesting exceeds %1 levels; deeper content was flattened to text.</source>
        <translation>表の入れ子が %1 レベルを超えています。それより深い内容はテキストに変換しました。</translation>
    </message>
</context>
<context>
    <name>EpubImporter</name>
    <message>
        <source>The chapter %1 is not well-formed XHTML; it was read as HTML.</source>
        <translation>章 %1 は整形式の XHTML ではないため、HTML として読み込みました。</translation>
    </message>
    <message>
        <source>The chapter %1 is not well-formed XHTML and too large to read as HTML; it was left out.</source>
        <translation>章 %1 は整形式の XHTML ではなく、HTML として読み込むには大きすぎるため、省略しました。</translation>
    </message>
</context>
<context>
    <name>FileBrowserWindow</name>
    <message>
        <source>Folder path</source>
        <translation>フォルダーのパス</translation>
    </message>
    <message>
        <source>Edit the folder path and press Enter to open it.</source>
        <translation>フォルダーのパスを編集し、Enter キーを押して開きます。</translation>
    </message>
    <message>
        <source>Edit path</source>
        <translation>パスの編集</translation>
    </message>
    <message>
        <source>Enter a folder path.</source>
        <translation>フォルダーのパスを入力してください。</translation>
    </message>
    <message>
        <source>Folder does not exist. Check the path, then press Enter.</source>
        <translation>フォルダーが存在しません。パスを確認してから Enter キーを押してください。</translation>
    </message>
    <message>
        <source>Switch to Dark Mode</source>
        <translation>ダーク モードに切り替え</translation>
    </message>
    <message>
        <source>Switch to Light Mode</source>
        <translation>ライト モードに切り替え</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Loading folder...</source>
        <translation>フォルダーを読み込んでいます...</translation>
    </message>
    <message>
        <source>Open in System File Manager</source>
        <translation>システムのファイル マネージャーで開く</translation>
    </message>
    <message>
        <source>Open with System App</source>
        <translation>システムのアプリで開く</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>ファイルの場所を開く</translation>
    </message>
</context>
<context>
    <name>ImagePreviewWidget</name>
    <message>
        <source>Unable to open image: %1</source>
        <translation>画像を開けません: %1</translation>
    </message>
    <message>
        <source>Image is too large to preview: %1 x %2 pixels</source>
        <translation>画像が大きすぎるためプレビューできません: %1 x %2 ピクセル</translation>
    </message>
    <message>
        <source>Unable to decode image %1: %2</source>
        <translation>画像 %1 をデコードできません: %2</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>画像のコピー</translation>
    </message>
    <message>
        <source>Save Image As...</source>
        <translation>名前を付けて画像を保存...</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation>名前を付けて画像を保存</translation>
    </message>
    <message>
        <source>PNG images (*.png);;JPEG images (*.jpg *.jpeg);;BMP images (*.bmp);;WebP images (*.webp);;All files (*)</source>
        <translation>PNG 画像 (*.png);;JPEG 画像 (*.jpg *.jpeg);;BMP 画像 (*.bmp);;WebP 画像 (*.webp);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>保存に失敗しました</translation>
    </message>
    <message>
        <source>Unable to save image to: %1</source>
        <translation>画像を保存できません: %1</translation>
    </message>
</context>
<context>
    <name>LegacyOfficeParser</name>
    <message>
        <source>The file is not an OLE Compound File document.</source>
        <translation>このファイルは OLE 複合ファイル形式のドキュメントではありません。</translation>
    </message>
    <message>
        <source>The OLE Compound File header is truncated.</source>
        <translation>OLE 複合ファイルのヘッダーが途中で切れています。</translation>
    </message>
    <message>
        <source>Unsupported OLE Compound File geometry.</source>
        <translation>サポートされていない OLE 複合ファイルの構造です。</translation>
    </message>
    <message>
        <source>The OLE FAT table is missing.</source>
        <translation>OLE の FAT テーブルがありません。</translation>
    </message>
    <message>
        <source>The OLE directory stream could not be read.</source>
        <translation>OLE のディレクトリ ストリームを読み取れませんでした。</translation>
    </message>
    <message>
        <source>Sheet%1</source>
        <translation>Sheet%1</translation>
    </message>
    <message>
        <source>No BIFF records were found in the legacy Excel workbook.</source>
        <translation>旧形式の Excel ブックに BIFF レコードが見つかりませんでした。</translation>
    </message>
    <message>
        <source>The workbook sheet directory was missing; records were exposed as a single worksheet.</source>
        <translation>ブックのシート ディレクトリがないため、レコードを 1 つのワークシートとして表示しました。</translation>
    </message>
    <message>
        <source>No readable cells were found in the legacy Excel workbook.</source>
        <translation>旧形式の Excel ブックに読み取り可能なセルが見つかりませんでした。</translation>
    </message>
    <message>
        <source>Version 1 reads BIFF worksheet values and merged ranges; charts, macros and exact Excel formatting are not rendered yet.</source>
        <translation>バージョン 1 では BIFF ワークシートの値と結合範囲を読み取ります。グラフ、マクロ、Excel の正確な書式はまだ表示されません。</translation>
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
        <translation>旧形式の Office</translation>
    </message>
    <message>
        <source>The legacy Office parser output is null.</source>
        <translation>旧形式の Office パーサーの出力がありません。</translation>
    </message>
    <message>
        <source>The legacy Office file is empty.</source>
        <translation>旧形式の Office ファイルが空です。</translation>
    </message>
    <message>
        <source>The OLE file does not contain a supported WordDocument, Workbook or PowerPoint Document stream.</source>
        <translation>この OLE ファイルには、サポートされている WordDocument、Workbook、PowerPoint Document ストリームのいずれも含まれていません。</translation>
    </message>
    <message>
        <source>The PowerPoint Document stream is missing or truncated.</source>
        <translation>PowerPoint Document ストリームがないか、途中で切れています。</translation>
    </message>
    <message>
        <source>Some slide pictures were left out: a slide shows at most %1 pictures and a presentation at most %2.</source>
        <translation>一部のスライドの画像を省略しました。1 枚のスライドに表示できる画像は最大 %1 個、プレゼンテーション全体では最大 %2 個です。</translation>
    </message>
    <message>
        <source>PowerPoint text records were incomplete; readable text recovery was used.</source>
        <translation>PowerPoint のテキスト レコードが不完全なため、読み取り可能なテキストを回復しました。</translation>
    </message>
    <message>
        <source>No readable PowerPoint slide text was found.</source>
        <translation>読み取り可能な PowerPoint スライドのテキストが見つかりませんでした。</translation>
    </message>
    <message>
        <source>No supported embedded PowerPoint image fills were found; the preview uses selectable slide text.</source>
        <translation>サポートされている PowerPoint の埋め込み画像の塗りつぶしが見つかりませんでした。プレビューには選択可能なスライドのテキストを使用します。</translation>
    </message>
    <message>
        <source>Embedded WMF/EMF pictures are skipped in this Word preview.</source>
        <translation>この Word プレビューでは、埋め込まれた WMF/EMF 画像はスキップされます。</translation>
    </message>
    <message>
        <source>Some pictures of this Word document were left out because it holds too many of them.</source>
        <translation>この Word 文書には画像が多すぎるため、一部の画像を省略しました。</translation>
    </message>
    <message>
        <source>The Word piece table could not be decoded completely; readable text recovery was used.</source>
        <translation>Word のピース テーブルを完全にはデコードできなかったため、読み取り可能なテキストを回復しました。</translation>
    </message>
    <message>
        <source>Unexpected Word FIB signature; attempting recovery.</source>
        <translation>予期しない Word FIB シグネチャです。回復を試みています。</translation>
    </message>
    <message>
        <source>No readable Word document content was found.</source>
        <translation>読み取り可能な Word 文書の内容が見つかりませんでした。</translation>
    </message>
    <message>
        <source>Text box content was recovered without original shape position or text direction.</source>
        <translation>テキスト ボックスの内容を回復しましたが、元の図形の位置と文字列の方向は失われました。</translation>
    </message>
    <message>
        <source>The Word stylesheet was truncated; remaining styles were skipped.</source>
        <translation>Word のスタイルシートが途中で切れているため、残りのスタイルはスキップしました。</translation>
    </message>
    <message>
        <source>A cyclic Word style inheritance chain was cut; remaining styles were applied from the acyclic prefix.</source>
        <translation>循環している Word のスタイル継承を切断しました。残りのスタイルは循環していない先頭部分から適用しました。</translation>
    </message>
    <message>
        <source>%1 files are not supported; only %2 and newer files can be previewed.</source>
        <translation>%1 のファイルはサポートされていません。プレビューできるのは %2 以降のファイルのみです。</translation>
    </message>
    <message>
        <source>This Word 6.0/95 document is shown as plain text, without its formatting.</source>
        <translation>この Word 6.0/95 文書は書式なしのプレーンテキストとして表示されます。</translation>
    </message>
</context>
<context>
    <name>LegacyPowerPointRenderer</name>
    <message>
        <source>No renderable slides were found in the legacy PowerPoint presentation.</source>
        <translation>旧形式の PowerPoint プレゼンテーションに表示可能なスライドが見つかりませんでした。</translation>
    </message>
    <message>
        <source>The selected file is not a supported legacy PowerPoint presentation.</source>
        <translation>選択されたファイルは、サポートされている旧形式の PowerPoint プレゼンテーションではありません。</translation>
    </message>
    <message>
        <source>Unable to open legacy PowerPoint document: %1</source>
        <translation>旧形式の PowerPoint ドキュメントを開けません: %1</translation>
    </message>
    <message>
        <source>Unknown legacy PowerPoint rendering error</source>
        <translation>旧形式の PowerPoint の表示中に不明なエラーが発生しました</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>スライド %1</translation>
    </message>
    <message>
        <source>Legacy PPT · Slide %1</source>
        <translation>旧形式 PPT · スライド %1</translation>
    </message>
</context>
<context>
    <name>LegacySpreadsheetRenderer</name>
    <message>
        <source>The selected file is not a supported legacy Excel workbook.</source>
        <translation>選択されたファイルは、サポートされている旧形式の Excel ブックではありません。</translation>
    </message>
    <message>
        <source>No readable worksheets were found in the legacy Excel workbook.</source>
        <translation>旧形式の Excel ブックに読み取り可能なワークシートが見つかりませんでした。</translation>
    </message>
</context>
<context>
    <name>LegacyWordRenderer</name>
    <message>
        <source>The selected file is not a supported legacy Word document.</source>
        <translation>選択されたファイルは、サポートされている旧形式の Word 文書ではありません。</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>Russian</source>
        <translation>ロシア語</translation>
    </message>
    <message>
        <source>Turkish (Turkey)</source>
        <translation>トルコ語 (トルコ)</translation>
    </message>
    <message>
        <source>Greek (Greece)</source>
        <translation>ギリシャ語 (ギリシャ)</translation>
    </message>
    <message>
        <source>German (Germany)</source>
        <translation>ドイツ語 (ドイツ)</translation>
    </message>
    <message>
        <source>Italian (Italy)</source>
        <translation>イタリア語 (イタリア)</translation>
    </message>
    <message>
        <source>Czech (Czech Republic)</source>
        <translation>チェコ語 (チェコ共和国)</translation>
    </message>
    <message>
        <source>Japanese (Japan)</source>
        <translation>日本語 (日本)</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓国語</translation>
    </message>
    <message>
        <source>French (France)</source>
        <translation>フランス語 (フランス)</translation>
    </message>
    <message>
        <source>Polish (Poland)</source>
        <translation>ポーランド語 (ポーランド)</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>スウェーデン語</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>リトアニア語</translation>
    </message>
    <message>
        <source>Simplified Chinese (Mainland China)</source>
        <translation>簡体字中国語 (中国本土)</translation>
    </message>
    <message>
        <source>Traditional Chinese (Taiwan)</source>
        <translation>繁体字中国語 (台湾)</translation>
    </message>
    <message>
        <source>English (United States)</source>
        <translation>英語 (米国)</translation>
    </message>
    <message>
        <source>Dutch (Netherlands)</source>
        <translation>オランダ語 (オランダ)</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>ポルトガル語 (ブラジル)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>ポルトガル語 (ポルトガル)</translation>
    </message>
    <message>
        <source>Spanish (Mexico)</source>
        <translation>スペイン語 (メキシコ)</translation>
    </message>
    <message>
        <source>Vietnamese (Vietnam)</source>
        <translation>ベトナム語 (ベトナム)</translation>
    </message>
    <message>
        <source>Arabic (Jordan)</source>
        <translation>アラビア語 (ヨルダン)</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>システム設定に従う</translation>
    </message>
</context>
<context>
    <name>MarkdownRenderer</name>
    <message>
        <source>showing the first %1 MiB of %2 MiB</source>
        <translation>先頭の %1 MiB のみ表示しています (全体 %2 MiB)</translation>
    </message>
    <message>
        <source>md4c failed to render Markdown</source>
        <translation>md4c で Markdown を表示できませんでした</translation>
    </message>
    <message>
        <source>showing the first %1 of %2 table cells</source>
        <translation>先頭の %1 個の表のセルのみ表示しています (全体 %2 個)</translation>
    </message>
</context>
<context>
    <name>OfficeMarkdownConverter</name>
    <message>
        <source>Unsupported OpenXML content: %1</source>
        <translation>サポートされていない OpenXML の内容: %1</translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation>ファイルが空です</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>ファイルは有効な OpenXML ZIP パッケージではありません</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>[Image]</source>
        <translation>[画像]</translation>
    </message>
    <message>
        <source>DOCX is missing word/document.xml</source>
        <translation>DOCX に word/document.xml がありません</translation>
    </message>
    <message>
        <source>Table image</source>
        <translation>表の画像</translation>
    </message>
    <message>
        <source>[External image](%1)

</source>
        <translation>[外部画像](%1)

</translation>
    </message>
    <message>
        <source>Unsupported image format: %1</source>
        <translation>サポートされていない画像形式: %1</translation>
    </message>
    <message>
        <source>_[Unsupported image: %1]_

</source>
        <translation>_[サポートされていない画像: %1]_

</translation>
    </message>
    <message>
        <source>The image preview limit has been reached.</source>
        <translation>画像プレビューの上限に達しました。</translation>
    </message>
    <message>
        <source>Unable to read image: %1</source>
        <translation>画像を読み取れません: %1</translation>
    </message>
    <message>
        <source>Image is too large and was skipped: %1</source>
        <translation>画像が大きすぎるためスキップしました: %1</translation>
    </message>
    <message>
        <source>_[Skipped image: %1]_

</source>
        <translation>_[スキップした画像: %1]_

</translation>
    </message>
    <message>
        <source>Image path is unsafe and was skipped: %1</source>
        <translation>画像のパスが安全でないためスキップしました: %1</translation>
    </message>
    <message>
        <source>Unable to write image cache: %1</source>
        <translation>画像キャッシュを書き込めません: %1</translation>
    </message>
    <message>
        <source>Unable to finish writing image cache: %1</source>
        <translation>画像キャッシュの書き込みを完了できません: %1</translation>
    </message>
    <message>
        <source>PPTX has no slide XML files</source>
        <translation>PPTX にスライドの XML ファイルがありません</translation>
    </message>
    <message>
        <source>## Slide %1

</source>
        <translation>## スライド %1

</translation>
    </message>
    <message>
        <source>_This slide has no text._

</source>
        <translation>_このスライドにはテキストがありません。_

</translation>
    </message>
    <message>
        <source>Slide %1 image</source>
        <translation>スライド %1 の画像</translation>
    </message>
    <message>
        <source>[Image]

</source>
        <translation>[画像]

</translation>
    </message>
    <message>
        <source>

&gt; Preview content was truncated.
</source>
        <translation>

&gt; プレビューの内容は途中で切り詰められました。
</translation>
    </message>
    <message>
        <source>XML parse failed: %1</source>
        <translation>XML の解析に失敗しました: %1</translation>
    </message>
    <message>
        <source>%1 declares %2 bytes, more than the %3 bytes allowed</source>
        <translation>%1 のサイズは %2 バイトと宣言されており、上限の %3 バイトを超えています</translation>
    </message>
    <message>
        <source>Worksheet image</source>
        <translation>ワークシートの画像</translation>
    </message>
    <message>
        <source>### Images

</source>
        <translation>### 画像

</translation>
    </message>
    <message>
        <source>_Unable to read worksheet XML._

</source>
        <translation>_ワークシートの XML を読み取れません。_

</translation>
    </message>
    <message>
        <source>_Unable to parse worksheet XML._

</source>
        <translation>_ワークシートの XML を解析できません。_

</translation>
    </message>
    <message>
        <source>_No visible cells._

</source>
        <translation>_表示されるセルがありません。_

</translation>
    </message>
    <message>
        <source>
&gt; Worksheet preview was truncated to %1 rows.
</source>
        <translation>
&gt; ワークシートのプレビューは %1 行に切り詰められました。
</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Sheet%1</translation>
    </message>
    <message>
        <source>XLSX has no worksheets</source>
        <translation>XLSX にワークシートがありません</translation>
    </message>
    <message>
        <source>## Worksheet: %1

</source>
        <translation>## ワークシート: %1

</translation>
    </message>
</context>
<context>
    <name>OfficeOpenError</name>
    <message>
        <source>This file format is not supported (%1).</source>
        <translation>このファイル形式はサポートされていません (%1)。</translation>
    </message>
    <message>
        <source>The document is damaged or unreadable (%1): %2.</source>
        <translation>ドキュメントが破損しているか読み取れません (%1): %2。</translation>
    </message>
    <message>
        <source>The document is damaged or unreadable (%1).</source>
        <translation>ドキュメントが破損しているか読み取れません (%1)。</translation>
    </message>
    <message>
        <source>This document is encrypted or password-protected and cannot be previewed.</source>
        <translation>このドキュメントは暗号化またはパスワードで保護されているため、プレビューできません。</translation>
    </message>
    <message>
        <source>This document exceeds an internal safety limit (%1) and cannot be previewed.</source>
        <translation>このドキュメントは内部の安全上の制限 (%1) を超えているため、プレビューできません。</translation>
    </message>
    <message>
        <source>The document is missing a required part (%1) and cannot be previewed.</source>
        <translation>このドキュメントには必要なパーツ (%1) がないため、プレビューできません。</translation>
    </message>
</context>
<context>
    <name>OfficePageDump</name>
    <message>
        <source>No page could be written into %1.</source>
        <translation>%1 にページを書き込めませんでした。</translation>
    </message>
</context>
<context>
    <name>OfficeRenderer</name>
    <message>
        <source>XML parse failed: %1</source>
        <translation>XML の解析に失敗しました: %1</translation>
    </message>
    <message>
        <source>The document or font settings changed during layout. Open the document again.</source>
        <translation>レイアウト中にドキュメントまたはフォントの設定が変更されました。ドキュメントをもう一度開いてください。</translation>
    </message>
    <message>
        <source>Unable to open Office document: %1</source>
        <translation>Office ドキュメントを開けません: %1</translation>
    </message>
    <message>
        <source>Pages of .%1 files are not available in this build.</source>
        <translation type="vanished">このビルドでは .%1 ファイルのページは表示できません。</translation>
    </message>
    <message>
        <source>Native Office preview currently supports only PPTX/PPTM/DOCX/DOCM/XLSX/XLSM/RTF/ODT/EPUB and legacy .doc. Legacy .xls/.ppt no longer use COM automation.</source>
        <translation>ネイティブ Office プレビューは現在 PPTX/PPTM/DOCX/DOCM/XLSX/XLSM/RTF/ODT/EPUB と旧形式の .doc のみに対応しています。旧形式の .xls/.ppt では COM オートメーションを使用しなくなりました。</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>ファイルは有効な OpenXML ZIP パッケージではありません</translation>
    </message>
    <message>
        <source>DOCX is missing word/document.xml</source>
        <translation>DOCX に word/document.xml がありません</translation>
    </message>
    <message>
        <source>The selected file is not a supported legacy Word document.</source>
        <translation type="vanished">選択されたファイルは、サポートされている旧形式の Word 文書ではありません。</translation>
    </message>
    <message>
        <source>QTextDocument direct preview currently supports only DOCX/DOCM/PPTX/PPTM</source>
        <translation>QTextDocument による直接プレビューは現在 DOCX/DOCM/PPTX/PPTM のみに対応しています</translation>
    </message>
    <message>
        <source>PPTX is missing ppt/presentation.xml</source>
        <translation>PPTX に ppt/presentation.xml がありません</translation>
    </message>
</context>
<context>
    <name>OfficeTexts</name>
    <message>
        <source>DOCX pages without the document model are not available in this build.</source>
        <translation type="vanished">このビルドにはドキュメント モデルが含まれていないため、DOCX のページは表示できません。</translation>
    </message>
    <message>
        <source>The document produced no pages.</source>
        <translation>ドキュメントからページが生成されませんでした。</translation>
    </message>
    <message>
        <source>This file has a .%1 extension, but its content is a legacy Office binary document. Native preview currently supports standard OOXML packages only; macros are never executed.</source>
        <translation>このファイルの拡張子は .%1 ですが、内容は旧形式の Office バイナリ ドキュメントです。ネイティブ プレビューは現在、標準の OOXML パッケージのみに対応しています。マクロが実行されることはありません。</translation>
    </message>
    <message>
        <source>Unknown Office rendering error</source>
        <translation>Office の表示中に不明なエラーが発生しました</translation>
    </message>
    <message>
        <source>Unable to open Office document: %1</source>
        <translation>Office ドキュメントを開けません: %1</translation>
    </message>
    <message>
        <source>No visible cells</source>
        <translation>表示されるセルがありません</translation>
    </message>
    <message>
        <source>File is not a valid OpenXML ZIP package</source>
        <translation>ファイルは有効な OpenXML ZIP パッケージではありません</translation>
    </message>
    <message>
        <source>XLSX package is missing workbook worksheets</source>
        <translation>XLSX パッケージにブックのワークシートがありません</translation>
    </message>
    <message>
        <source>XLSX has no renderable pages</source>
        <translation>XLSX に表示可能なページがありません</translation>
    </message>
    <message>
        <source>Failed to initialize DOCX text preview</source>
        <translation>DOCX テキスト プレビューを初期化できませんでした</translation>
    </message>
    <message>
        <source>The DOCX text document is not available in this build.</source>
        <translation type="vanished">このビルドでは DOCX テキスト ドキュメントを使用できません。</translation>
    </message>
    <message>
        <source>This document type is not available in this build.</source>
        <translation type="vanished">このビルドでは、この種類のドキュメントを使用できません。</translation>
    </message>
    <message>
        <source>The document produced no content.</source>
        <translation>ドキュメントから内容が生成されませんでした。</translation>
    </message>
    <message>
        <source>Unknown document partial refresh error</source>
        <translation>ドキュメントの部分更新で不明なエラーが発生しました</translation>
    </message>
    <message>
        <source>Unknown PPTX partial refresh error</source>
        <translation>PPTX の部分更新で不明なエラーが発生しました</translation>
    </message>
    <message>
        <source>Invalid page range for document partial refresh</source>
        <translation>ドキュメントの部分更新のページ範囲が無効です</translation>
    </message>
    <message>
        <source>PPTX partial refresh supports only PPTX content</source>
        <translation>PPTX の部分更新は PPTX の内容のみに対応しています</translation>
    </message>
    <message>
        <source>Invalid page range for PPTX partial refresh</source>
        <translation>PPTX の部分更新のページ範囲が無効です</translation>
    </message>
    <message>
        <source>PPTX has no renderable slides</source>
        <translation>PPTX に表示可能なスライドがありません</translation>
    </message>
    <message>
        <source>PPTX has no directly displayable slides</source>
        <translation>PPTX に直接表示できるスライドがありません</translation>
    </message>
    <message>
        <source>Blank slide</source>
        <translation>空白のスライド</translation>
    </message>
    <message>
        <source>PPTX has no directly displayable content</source>
        <translation>PPTX に直接表示できる内容がありません</translation>
    </message>
    <message>
        <source>Failed to initialize PPTX text preview</source>
        <translation>PPTX テキスト プレビューを初期化できませんでした</translation>
    </message>
    <message>
        <source>The rest of the presentation is too long to show as a text document.</source>
        <translation>プレゼンテーションの残りの部分は長すぎるため、テキスト ドキュメントとして表示できません。</translation>
    </message>
</context>
<context>
    <name>OtlMarkdownUploader</name>
    <message>
        <source>The document service address &quot;%1&quot; is not usable: give a host name, reached over https (plain http only for a loopback address).</source>
        <translation>ドキュメント サービスのアドレス &quot;%1&quot; は使用できません。https で接続するホスト名を指定してください (暗号化なしの http はループバック アドレスの場合のみ使用できます)。</translation>
    </message>
    <message>
        <source>No document service is configured. Set &quot;%1&quot; in the settings or the %2 environment variable.</source>
        <translation>ドキュメント サービスが構成されていません。設定で &quot;%1&quot; を指定するか、環境変数 %2 を設定してください。</translation>
    </message>
    <message>
        <source>Request failed: %1</source>
        <translation>要求に失敗しました: %1</translation>
    </message>
    <message>
        <source>the reply is too large</source>
        <translation>応答が大きすぎます</translation>
    </message>
    <message>
        <source>the connection closed before the reply</source>
        <translation>応答の前に接続が閉じられました</translation>
    </message>
    <message>
        <source>the service redirected the request (HTTP %1)</source>
        <translation>サービスが要求をリダイレクトしました (HTTP %1)</translation>
    </message>
    <message>
        <source>Response is not valid JSON</source>
        <translation>応答が有効な JSON ではありません</translation>
    </message>
    <message>
        <source>MCP initialization failed</source>
        <translation>MCP の初期化に失敗しました</translation>
    </message>
    <message>
        <source>MCP tool call failed: %1</source>
        <translation>MCP ツールの呼び出しに失敗しました: %1</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>要求に失敗しました</translation>
    </message>
    <message>
        <source>Missing OTL token. Configure &quot;otl/token&quot; in the settings or the KDOC_TOKEN environment variable.</source>
        <translation>OTL トークンがありません。設定で &quot;otl/token&quot; を構成するか、環境変数 KDOC_TOKEN を設定してください。</translation>
    </message>
    <message>
        <source>Markdown Document</source>
        <translation>Markdown ドキュメント</translation>
    </message>
    <message>
        <source>Markdown content is empty.</source>
        <translation>Markdown の内容が空です。</translation>
    </message>
    <message>
        <source>Unable to parse drive_id.</source>
        <translation>drive_id を解析できません。</translation>
    </message>
    <message>
        <source>Unable to create OTL document.</source>
        <translation>OTL ドキュメントを作成できません。</translation>
    </message>
    <message>
        <source>Unable to write Markdown to OTL.</source>
        <translation>Markdown を OTL に書き込めません。</translation>
    </message>
</context>
<context>
    <name>PdfPreviewWidget</name>
    <message>
        <source>This link was not opened: only web and e-mail links can be opened from a preview.</source>
        <translation>このリンクは開かれませんでした。プレビューから開けるのは Web リンクとメール リンクのみです。</translation>
    </message>
    <message>
        <source>（无标题）</source>
        <translation>(無題)</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>しおり</translation>
    </message>
    <message>
        <source>Close bookmarks</source>
        <translation>しおりを閉じる</translation>
    </message>
    <message>
        <source>Copy Selected Text</source>
        <translation>選択したテキストをコピー</translation>
    </message>
    <message>
        <source>PDF 需要密码</source>
        <translation>PDF のパスワードが必要です</translation>
    </message>
    <message>
        <source>此 PDF 已加密，请输入打开密码：</source>
        <translation>この PDF は暗号化されています。開くためのパスワードを入力してください:</translation>
    </message>
    <message>
        <source>Rendering document...</source>
        <translation>ドキュメントを表示しています...</translation>
    </message>
    <message>
        <source>PDF has no renderable pages</source>
        <translation>PDF に表示可能なページがありません</translation>
    </message>
</context>
<context>
    <name>PdfRenderer</name>
    <message>
        <source>Unknown PDFium rendering error</source>
        <translation type="vanished">PDFium で不明な表示エラーが発生しました</translation>
    </message>
    <message>
        <source>PDF file is empty.</source>
        <translation>PDF ファイルが空です。</translation>
    </message>
    <message>
        <source>PDF file is too large to preview.</source>
        <translation>PDF ファイルが大きすぎるためプレビューできません。</translation>
    </message>
    <message>
        <source>This PDF requires a password to open.</source>
        <translation>この PDF を開くにはパスワードが必要です。</translation>
    </message>
    <message>
        <source>The PDF password is incorrect.</source>
        <translation>PDF のパスワードが正しくありません。</translation>
    </message>
    <message>
        <source>PDFium cannot read this PDF. It may be corrupted or encrypted.</source>
        <translation type="vanished">PDFium でこの PDF を読み取れません。破損しているか、暗号化されている可能性があります。</translation>
    </message>
    <message>
        <source>PDF has no pages</source>
        <translation>PDF にページがありません</translation>
    </message>
    <message>
        <source>The document changed during preview. Open it again.</source>
        <translation>プレビュー中にドキュメントが変更されました。もう一度開いてください。</translation>
    </message>
    <message>
        <source>Unable to render PDF page %1</source>
        <translation>PDF の %1 ページ目を表示できません</translation>
    </message>
    <message>
        <source>PDF has no renderable pages</source>
        <translation>PDF に表示可能なページがありません</translation>
    </message>
    <message>
        <source>Unknown PDFium rerender error</source>
        <translation type="vanished">PDFium で不明な再表示エラーが発生しました</translation>
    </message>
    <message>
        <source>Unable to open PDF: %1</source>
        <translation>PDF を開けません: %1</translation>
    </message>
    <message>
        <source>Invalid PDF rerender parameters</source>
        <translation>PDF の再表示パラメーターが無効です</translation>
    </message>
    <message>
        <source>Unknown PDF rendering error</source>
        <translation>PDF の表示中に不明なエラーが発生しました</translation>
    </message>
    <message>
        <source>This PDF cannot be read. It may be corrupted or encrypted.</source>
        <translation>この PDF を読み取れません。破損しているか、暗号化されている可能性があります。</translation>
    </message>
    <message>
        <source>Unknown PDF rerender error</source>
        <translation>PDF の再表示中に不明なエラーが発生しました</translation>
    </message>
</context>
<context>
    <name>PdfiumMarkdownConverter</name>
    <message>
        <source>Unable to export image on page %1.</source>
        <translation>%1 ページ目の画像をエクスポートできません。</translation>
    </message>
    <message>
        <source>Image on page %1 is empty or too large and was skipped.</source>
        <translation>%1 ページ目の画像が空か大きすぎるため、スキップしました。</translation>
    </message>
    <message>
        <source>Unable to write PDF image cache: %1</source>
        <translation>PDF 画像キャッシュを書き込めません: %1</translation>
    </message>
    <message>
        <source>Page %1 image %2</source>
        <translation>%1 ページ目の画像 %2</translation>
    </message>
    <message>
        <source>The PDF image limit has been reached; remaining images were skipped.</source>
        <translation>PDF 画像の上限に達したため、残りの画像はスキップしました。</translation>
    </message>
    <message>
        <source>PDF file is empty.</source>
        <translation>PDF ファイルが空です。</translation>
    </message>
    <message>
        <source>PDFium cannot read this PDF. It may be corrupted or encrypted.</source>
        <translation type="vanished">PDFium でこの PDF を読み取れません。破損しているか、暗号化されている可能性があります。</translation>
    </message>
    <message>
        <source>## Page %1

%2</source>
        <translation>## %1 ページ

%2</translation>
    </message>
    <message>
        <source>PDFium did not extract text that can be converted to Markdown.</source>
        <translation type="vanished">PDFium は Markdown に変換できるテキストを抽出できませんでした。</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>PDF ドキュメント</translation>
    </message>
    <message>
        <source>This PDF cannot be read. It may be corrupted or encrypted.</source>
        <translation>この PDF を読み取れません。破損しているか、暗号化されている可能性があります。</translation>
    </message>
    <message>
        <source>No text that can be converted to Markdown was extracted from this PDF.</source>
        <translation>この PDF から Markdown に変換できるテキストを抽出できませんでした。</translation>
    </message>
</context>
<context>
    <name>PreviewAssociationPage</name>
    <message>
        <source>Windows rejected the change.</source>
        <translation>Windows によって変更が拒否されました。</translation>
    </message>
    <message>
        <source>The association changed. Review the current previewer and try again.</source>
        <translation>関連付けが変更されました。現在のプレビューアーを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Windows did not select Glimra after applying the change.</source>
        <translation>変更を適用した後、Windows で Glimra が選択されませんでした。</translation>
    </message>
    <message>
        <source>The previous association could not be restored.</source>
        <translation>以前の関連付けを復元できませんでした。</translation>
    </message>
    <message>
        <source>Preview files (%1)</source>
        <translation>プレビュー対応ファイル (%1)</translation>
    </message>
    <message>
        <source>Choose a File to Preview in Explorer</source>
        <translation>エクスプローラーでプレビューするファイルの選択</translation>
    </message>
    <message>
        <source>Try an Example</source>
        <translation>例を試す</translation>
    </message>
    <message>
        <source>Choose a file that currently uses Glimra.</source>
        <translation>現在 Glimra を使用しているファイルを選択してください。</translation>
    </message>
    <message>
        <source>The file is selected in Explorer. Use Alt+P to open the preview pane and reselect the file if needed.</source>
        <translation>エクスプローラーでファイルが選択されました。Alt+P キーでプレビュー ウィンドウを開き、必要に応じてファイルを選択し直してください。</translation>
    </message>
    <message>
        <source>Could not select the file in Explorer (%1).</source>
        <translation>エクスプローラーでファイルを選択できませんでした (%1)。</translation>
    </message>
    <message>
        <source>Review Selection (%1)</source>
        <translation>選択内容を確認 (%1)</translation>
    </message>
    <message>
        <source>Switch Formats to Glimra</source>
        <translation>形式を Glimra に切り替え</translation>
    </message>
    <message>
        <source>Enable Unassociated Formats</source>
        <translation>関連付けのない形式を有効にする</translation>
    </message>
    <message>
        <source>Select current previewers or individual extensions to switch.</source>
        <translation>切り替える現在のプレビューアーまたは個々の拡張子を選択してください。</translation>
    </message>
    <message>
        <source>Select file types or individual extensions to enable.</source>
        <translation>有効にするファイルの種類または個々の拡張子を選択してください。</translation>
    </message>
    <message>
        <source>File Type or Extension</source>
        <translation>ファイルの種類または拡張子</translation>
    </message>
    <message>
        <source>Current Previewer</source>
        <translation>現在のプレビューアー</translation>
    </message>
    <message>
        <source>Review Selection</source>
        <translation>選択内容を確認</translation>
    </message>
    <message>
        <source>Restored %1</source>
        <translation>%1 件を復元しました</translation>
    </message>
    <message>
        <source>Verified %1</source>
        <translation>%1 件を確認しました</translation>
    </message>
    <message>
        <source>Could not update %1</source>
        <translation>%1 件を更新できませんでした</translation>
    </message>
    <message>
        <source>Unable to finish the change (%1)</source>
        <translation>変更を完了できません (%1)</translation>
    </message>
    <message>
        <source>No preview associations changed.</source>
        <translation>プレビューの関連付けは変更されませんでした。</translation>
    </message>
    <message>
        <source>%1 · %2 (%3)</source>
        <translation>%1 · %2 (%3)</translation>
    </message>
    <message>
        <source>Preview Association Details</source>
        <translation>プレビューの関連付けの詳細</translation>
    </message>
    <message>
        <source>DLL: %1
Host: %2
AppID: %3
Registered: %4
Listed: %5</source>
        <translation>DLL: %1
ホスト: %2
AppID: %3
登録済み: %4
一覧に表示: %5</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Remove Glimra Associations</source>
        <translation>Glimra の関連付けを解除</translation>
    </message>
    <message>
        <source>Restore previous previewers for formats currently associated with Glimra?</source>
        <translation>現在 Glimra に関連付けられている形式について、以前のプレビューアーを復元しますか?</translation>
    </message>
    <message>
        <source>Remove Custom Format</source>
        <translation>カスタム形式の削除</translation>
    </message>
    <message>
        <source>Stop Using Glimra</source>
        <translation>Glimra の使用を停止</translation>
    </message>
    <message>
        <source>Restore the previous preview association for %1?</source>
        <translation>%1 の以前のプレビューの関連付けを復元しますか?</translation>
    </message>
    <message>
        <source>Remove the custom extension %1?</source>
        <translation>カスタム拡張子 %1 を削除しますか?</translation>
    </message>
    <message>
        <source>The custom format could not be removed.</source>
        <translation>カスタム形式を削除できませんでした。</translation>
    </message>
    <message>
        <source>There are no matching preview associations to change.</source>
        <translation>変更できる一致するプレビューの関連付けはありません。</translation>
    </message>
    <message>
        <source>Set All to Glimra</source>
        <translation>すべて Glimra に設定</translation>
    </message>
    <message>
        <source>Confirm Preview Changes</source>
        <translation>プレビューの変更の確認</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <translation>%1 件を有効にする</translation>
    </message>
    <message>
        <source>Switch %1</source>
        <translation>%1 件を切り替え</translation>
    </message>
    <message>
        <source>Repair %1</source>
        <translation>%1 件を修復</translation>
    </message>
    <message>
        <source>These changes apply to the Explorer preview pane.</source>
        <translation>これらの変更はエクスプローラーのプレビュー ウィンドウに適用されます。</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>拡張子</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Confirm All Changes</source>
        <translation>すべての変更を確認</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>変更を適用</translation>
    </message>
    <message>
        <source>Add Custom Format</source>
        <translation>カスタム形式の追加</translation>
    </message>
    <message>
        <source>Choose a previewer that understands the file contents. For example, use Text and Code for plain-text .trace files.</source>
        <translation>ファイルの内容を理解できるプレビューアーを選択してください。たとえば、プレーン テキストの .trace ファイルには [テキストとコード] を使用します。</translation>
    </message>
    <message>
        <source>.trace, .rpt</source>
        <translation>.trace, .rpt</translation>
    </message>
    <message>
        <source>File Extensions</source>
        <translation>ファイル拡張子</translation>
    </message>
    <message>
        <source>Preview Type</source>
        <translation>プレビューの種類</translation>
    </message>
    <message>
        <source>Separate multiple extensions with spaces or commas. Save the format before enabling its preview.</source>
        <translation>複数の拡張子はスペースまたはコンマで区切ります。プレビューを有効にする前に形式を保存してください。</translation>
    </message>
    <message>
        <source>Save Format</source>
        <translation>形式を保存</translation>
    </message>
    <message>
        <source>Custom Formats</source>
        <translation>カスタム形式</translation>
    </message>
    <message>
        <source>Custom formats saved. Review their current previewers in the list.</source>
        <translation>カスタム形式を保存しました。一覧で現在のプレビューアーを確認してください。</translation>
    </message>
    <message>
        <source>Enter at least one file extension.</source>
        <translation>ファイル拡張子を 1 つ以上入力してください。</translation>
    </message>
    <message>
        <source>Invalid file extension: %1</source>
        <translation>無効なファイル拡張子: %1</translation>
    </message>
    <message>
        <source>%1 is already in the format list.</source>
        <translation>%1 は既に形式の一覧にあります。</translation>
    </message>
    <message>
        <source>The custom formats could not be saved.</source>
        <translation>カスタム形式を保存できませんでした。</translation>
    </message>
    <message>
        <source>Word Documents</source>
        <translation>Word 文書</translation>
    </message>
    <message>
        <source>Excel and Tables</source>
        <translation>Excel と表</translation>
    </message>
    <message>
        <source>PowerPoint Presentations</source>
        <translation>PowerPoint プレゼンテーション</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>E-books</source>
        <translation>電子書籍</translation>
    </message>
    <message>
        <source>Code and Scripts</source>
        <translation>コードとスクリプト</translation>
    </message>
    <message>
        <source>Configuration and Data</source>
        <translation>構成とデータ</translation>
    </message>
    <message>
        <source>Text and Logs</source>
        <translation>テキストとログ</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>試す</translation>
    </message>
    <message>
        <source>Switch to Glimra</source>
        <translation>Glimra に切り替え</translation>
    </message>
    <message>
        <source>Enable Preview</source>
        <translation>プレビューを有効にする</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>修復</translation>
    </message>
    <message>
        <source>The last preview association change can be undone.</source>
        <translation>前回のプレビューの関連付けの変更は元に戻せます。</translation>
    </message>
    <message>
        <source>Explorer Preview</source>
        <translation>エクスプローラーのプレビュー</translation>
    </message>
    <message>
        <source>Manage the previewers used by the Windows preview pane.</source>
        <translation>Windows のプレビュー ウィンドウで使用するプレビューアーを管理します。</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>状態の更新</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>診断</translation>
    </message>
    <message>
        <source>Preview files by selecting them in Explorer. Review the current previewers or try an example.</source>
        <translation>エクスプローラーでファイルを選択するとプレビューできます。現在のプレビューアーを確認するか、例を試してください。</translation>
    </message>
    <message>
        <source>View Preview Status</source>
        <translation>プレビューの状態を表示</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Glimra Ready</source>
        <translation>Glimra 準備完了</translation>
    </message>
    <message>
        <source>Other Previewers</source>
        <translation>他のプレビューアー</translation>
    </message>
    <message>
        <source>Unassociated</source>
        <translation>関連付けなし</translation>
    </message>
    <message>
        <source>Needs Repair</source>
        <translation>修復が必要</translation>
    </message>
    <message>
        <source>Open a selected example in Explorer. Press Alt+P to show the preview pane.</source>
        <translation>選択した例をエクスプローラーで開きます。Alt+P キーを押すとプレビュー ウィンドウが表示されます。</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Retry Failed</source>
        <translation>失敗した項目を再試行</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>前回の変更を元に戻す</translation>
    </message>
    <message>
        <source>Manage Formats</source>
        <translation>形式の管理</translation>
    </message>
    <message>
        <source>Preview formats by file type</source>
        <translation>ファイルの種類別のプレビュー形式</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>ファイルの種類</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>拡張子</translation>
    </message>
    <message>
        <source>Current Previewer / Status</source>
        <translation>現在のプレビューアー / 状態</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Other Previewer</source>
        <translation>他のプレビューアー</translation>
    </message>
    <message>
        <source>No Previewer</source>
        <translation>プレビューアーなし</translation>
    </message>
    <message>
        <source>Glimra · Needs Repair</source>
        <translation>Glimra · 修復が必要</translation>
    </message>
    <message>
        <source>Status Unavailable</source>
        <translation>状態を取得できません</translation>
    </message>
    <message>
        <source>Text and Code</source>
        <translation>テキストとコード</translation>
    </message>
    <message>
        <source>CSV / TSV Tables</source>
        <translation>CSV / TSV の表</translation>
    </message>
    <message>
        <source>Office Documents</source>
        <translation>Office ドキュメント</translation>
    </message>
    <message>
        <source>Legacy Word and PowerPoint</source>
        <translation>旧形式の Word と PowerPoint</translation>
    </message>
    <message>
        <source>Legacy Excel</source>
        <translation>旧形式の Excel</translation>
    </message>
    <message>
        <source>Glimra %1</source>
        <translation>Glimra %1</translation>
    </message>
    <message>
        <source>Other Previewers %1</source>
        <translation>他のプレビューアー %1</translation>
    </message>
    <message>
        <source>Unassociated %1</source>
        <translation>関連付けなし %1</translation>
    </message>
    <message>
        <source>Needs Repair %1</source>
        <translation>修復が必要 %1</translation>
    </message>
    <message>
        <source>Unavailable %1</source>
        <translation>取得不可 %1</translation>
    </message>
    <message>
        <source>%1 and more (%2)</source>
        <translation>%1 ほか (%2)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Cannot read the registry file %1. Repair it, or move it aside to start with an empty one, then try again.</source>
        <translation>レジストリ ファイル %1 を読み取れません。修復するか、別の場所に移動して空のファイルから始めてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Cannot read the association journal %1. Repair it, or move it aside (the previous previewers it recorded are then forgotten), then try again.</source>
        <translation>関連付けの記録ファイル %1 を読み取れません。修復するか、別の場所に移動してから (記録されていた以前のプレビューアーは失われます)、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>PreviewWidget</name>
    <message>
        <source>Create OTL Document</source>
        <translation>OTL ドキュメントを作成</translation>
    </message>
    <message>
        <source>Uploading OTL...</source>
        <translation>OTL にアップロードしています...</translation>
    </message>
    <message>
        <source>Uploading OTL document...</source>
        <translation>OTL ドキュメントをアップロードしています...</translation>
    </message>
    <message>
        <source>OTL document created. The link has been copied to the clipboard.</source>
        <translation>OTL ドキュメントを作成しました。リンクをクリップボードにコピーしました。</translation>
    </message>
    <message>
        <source>OTL document created.</source>
        <translation>OTL ドキュメントを作成しました。</translation>
    </message>
    <message>
        <source>OTL upload failed.</source>
        <translation>OTL へのアップロードに失敗しました。</translation>
    </message>
    <message>
        <source>OTL upload failed: %1</source>
        <translation>OTL へのアップロードに失敗しました: %1</translation>
    </message>
    <message>
        <source>Fit Width (click for Actual Size)</source>
        <translation>幅に合わせる (クリックで実際のサイズ)</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>幅に合わせる</translation>
    </message>
    <message>
        <source>Unsupported file: %1</source>
        <translation>サポートされていないファイル: %1</translation>
    </message>
    <message>
        <source>PDF Markdown rendering is unavailable because PDFium is not enabled in this build.</source>
        <translation type="vanished">このビルドでは PDFium が有効になっていないため、PDF を Markdown で表示できません。</translation>
    </message>
    <message>
        <source>PDF to Markdown conversion failed.</source>
        <translation>PDF から Markdown への変換に失敗しました。</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>プレビューに失敗しました</translation>
    </message>
    <message>
        <source>This link was not opened: only web and e-mail links can be opened from a preview.</source>
        <translation>このリンクは開かれませんでした。プレビューから開けるのは Web リンクとメール リンクのみです。</translation>
    </message>
    <message>
        <source>Copy Markdown</source>
        <translation>Markdown をコピー</translation>
    </message>
    <message>
        <source>Settings application was not found.</source>
        <translation>設定アプリが見つかりませんでした。</translation>
    </message>
    <message>
        <source>Settings application could not be opened.</source>
        <translation>設定アプリを開けませんでした。</translation>
    </message>
    <message>
        <source>Standalone preview window could not be opened.</source>
        <translation>独立プレビュー ウィンドウを開けませんでした。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>リンクのコピー</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>A lightweight preview pane for Windows Explorer.
Preview files quickly without opening extra applications.

Store builds do not silently take over existing preview associations. Use Settings to set or remove user bindings for formats you want Glimra to handle.</source>
        <translation>Windows エクスプローラー用の軽量なプレビュー ウィンドウです。
他のアプリを開かずにファイルをすばやくプレビューできます。

ストア版が既存のプレビューの関連付けを無断で引き継ぐことはありません。Glimra で扱う形式のユーザー関連付けの設定や解除は、[設定] で行ってください。</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>しおり</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Toggle Rendered/Source</source>
        <translation>書式表示/ソース表示の切り替え</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Open in Standalone Window</source>
        <translation>独立ウィンドウで開く</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>About Glimra</source>
        <translation>Glimra について</translation>
    </message>
    <message>
        <source>Previous Match</source>
        <translation>前の一致箇所</translation>
    </message>
    <message>
        <source>Next Match</source>
        <translation>次の一致箇所</translation>
    </message>
    <message>
        <source>Close Find</source>
        <translation>検索を閉じる</translation>
    </message>
    <message>
        <source>PDF Markdown rendering is unavailable because PDF support is not enabled in this build.</source>
        <translation type="vanished">このビルドでは PDF のサポートが有効になっていないため、PDF を Markdown で表示できません。</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>ファイルが見つかりません: %1</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>QuickLookEntry</name>
    <message>
        <source>another agent is running; --file %1 was not shown by this start.</source>
        <translation>別のエージェントが実行中です。この起動では --file %1 は表示されませんでした。</translation>
    </message>
    <message>
        <source>another agent is running; --screenshot %1 was not written.</source>
        <translation>別のエージェントが実行中です。--screenshot %1 は書き込まれませんでした。</translation>
    </message>
    <message>
        <source>the agent&apos;s lock in the runtime folder cannot be taken.</source>
        <translation>ランタイム フォルダー内のエージェントのロックを取得できません。</translation>
    </message>
    <message>
        <source>Quick Preview does not start.</source>
        <translation>クイック プレビューは起動しません。</translation>
    </message>
</context>
<context>
    <name>RtfImporter</name>
    <message>
        <source>Groups nested deeper than %1 levels were read as part of the group at level %1.</source>
        <translation>%1 階層より深く入れ子になったグループは、階層 %1 のグループの一部として読み込まれました。</translation>
    </message>
</context>
<context>
    <name>RuntimeFolder</name>
    <message>
        <source>The runtime folder %1 cannot be used.</source>
        <translation>ランタイム フォルダー %1 を使用できません。</translation>
    </message>
    <message>
        <source>The runtime folder %1 does not exist.</source>
        <translation>ランタイム フォルダー %1 が存在しません。</translation>
    </message>
    <message>
        <source>The runtime folder %1 cannot be read: %2.</source>
        <translation>ランタイム フォルダー %1 を読み取れません: %2。</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not a folder.</source>
        <translation>ランタイム フォルダー %1 はフォルダーではありません。</translation>
    </message>
    <message>
        <source>The runtime folder %1 does not belong to this user.</source>
        <translation>ランタイム フォルダー %1 はこのユーザーのものではありません。</translation>
    </message>
    <message>
        <source>The runtime folder %1 is open to other users (mode %2).</source>
        <translation>ランタイム フォルダー %1 は他のユーザーに開かれています (モード %2)。</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Preview Associations</source>
        <translation>プレビューの関連付け</translation>
    </message>
    <message>
        <source>Application Settings</source>
        <translation>アプリケーションの設定</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>システム設定に従う</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>表示の設定</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>フォント サイズ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>ログ フォルダーを開く</translation>
    </message>
    <message>
        <source>Restart Preview Host</source>
        <translation>プレビュー ホストを再起動</translation>
    </message>
    <message>
        <source>Open Standalone Preview</source>
        <translation>独立プレビューを開く</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>更新プログラムの確認</translation>
    </message>
    <message>
        <source>File previewer opened</source>
        <translation>ファイル プレビューアーを開きました</translation>
    </message>
    <message>
        <source>Terminated prevhost=%1, GlimraHost=%2, dllhost=%3</source>
        <translation>終了しました: prevhost=%1, GlimraHost=%2, dllhost=%3</translation>
    </message>
    <message>
        <source>Language setting saved. Restarting settings...</source>
        <translation>言語の設定を保存しました。設定を再起動しています...</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>確認しています...</translation>
    </message>
    <message>
        <source>View Update</source>
        <translation>更新プログラムを表示</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>更新プログラムがあります</translation>
    </message>
    <message>
        <source>Download Glimra %1</source>
        <translation>Glimra %1 をダウンロード</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>ダウンロードしています...</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <translation>ダウンロード中 %1%</translation>
    </message>
    <message>
        <source>Retry Download</source>
        <translation>ダウンロードを再試行</translation>
    </message>
    <message>
        <source>The update download failed. Click to retry.</source>
        <translation>更新プログラムのダウンロードに失敗しました。クリックすると再試行します。</translation>
    </message>
    <message>
        <source>Restart to Update</source>
        <translation>再起動して更新</translation>
    </message>
    <message>
        <source>The update is ready. Closing Settings will install it without reopening Settings.</source>
        <translation>更新プログラムの準備ができました。設定を閉じるとインストールされ、設定は再度開かれません。</translation>
    </message>
    <message>
        <source>Run Installer</source>
        <translation>インストーラーを実行</translation>
    </message>
    <message>
        <source>You are already on the latest version.
Current version: %1</source>
        <translation>既に最新バージョンを使用しています。
現在のバージョン: %1</translation>
    </message>
    <message>
        <source>New version found: %1 -&gt; %2</source>
        <translation>新しいバージョンが見つかりました: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Update Check Failed</source>
        <translation>更新プログラムの確認に失敗しました</translation>
    </message>
    <message>
        <source>Installer downloaded: %1</source>
        <translation>インストーラーをダウンロードしました: %1</translation>
    </message>
    <message>
        <source>Downloading installer: %1</source>
        <translation>インストーラーをダウンロードしています: %1</translation>
    </message>
    <message>
        <source>No release notes provided</source>
        <translation>リリース ノートはありません</translation>
    </message>
    <message>
        <source>New version %1 is available.

Current version: %2

Release notes:
%3

Download the installer?</source>
        <translation>新しいバージョン %1 を利用できます。

現在のバージョン: %2

リリース ノート:
%3

インストーラーをダウンロードしますか?</translation>
    </message>
    <message>
        <source>New Version Found</source>
        <translation>新しいバージョンが見つかりました</translation>
    </message>
    <message>
        <source>Update Download Failed</source>
        <translation>更新プログラムのダウンロードに失敗しました</translation>
    </message>
    <message>
        <source>The installer cannot be verified: the update information did not come over HTTPS with a SHA-256 digest. Download it again from a verified source.</source>
        <translation>インストーラーを検証できません。更新情報が SHA-256 ダイジェスト付きで HTTPS 経由で提供されませんでした。検証済みの提供元からもう一度ダウンロードしてください。</translation>
    </message>
    <message>
        <source>The downloaded installer has changed. Download it again before installing.</source>
        <translation>ダウンロードしたインストーラーが変更されています。インストールする前にもう一度ダウンロードしてください。</translation>
    </message>
    <message>
        <source>Failed to Start Installer</source>
        <translation>インストーラーを起動できませんでした</translation>
    </message>
    <message>
        <source>Unable to start installer:
%1</source>
        <translation>インストーラーを起動できません:
%1</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>更新プログラムのダウンロード中</translation>
    </message>
    <message>
        <source>The update is still downloading. Stop the download and close Settings?</source>
        <translation>更新プログラムはまだダウンロード中です。ダウンロードを中止して設定を閉じますか?</translation>
    </message>
</context>
<context>
    <name>SharedFileReader</name>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>%1 を開けません: %2</translation>
    </message>
    <message>
        <source>File is too large to preview: %1</source>
        <translation>ファイルが大きすぎるためプレビューできません: %1</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>%1 を読み取れません: %2</translation>
    </message>
    <message>
        <source>Internal error: missing output buffer</source>
        <translation>内部エラー: 出力バッファーがありません</translation>
    </message>
    <message>
        <source>Internal error: missing output text</source>
        <translation>内部エラー: 出力テキストがありません</translation>
    </message>
    <message>
        <source>System error %1</source>
        <translation>システム エラー %1</translation>
    </message>
</context>
<context>
    <name>SpreadsheetPreviewWidget</name>
    <message>
        <source>Copy Selection</source>
        <translation>選択範囲をコピー</translation>
    </message>
    <message>
        <source>The XLSX reader is not available in this build</source>
        <translation type="vanished">このビルドでは XLSX リーダーを使用できません</translation>
    </message>
    <message>
        <source>Unable to start reading the workbook: %1</source>
        <translation>ブックの読み取りを開始できません: %1</translation>
    </message>
    <message>
        <source>Unable to read the workbook: %1</source>
        <translation>ブックを読み取れません: %1</translation>
    </message>
    <message>
        <source>XLSX has no previewable worksheets</source>
        <translation>XLSX にプレビューできるワークシートがありません</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>シート</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>No update URL is configured. Set GLIMRA_UPDATE_URL or place update-url.txt beside the executable.</source>
        <translation>更新 URL が構成されていません。GLIMRA_UPDATE_URL を設定するか、実行可能ファイルと同じ場所に update-url.txt を置いてください。</translation>
    </message>
    <message>
        <source>Invalid update URL: %1</source>
        <translation>無効な更新 URL: %1</translation>
    </message>
    <message>
        <source>Update check failed: %1</source>
        <translation>更新プログラムの確認に失敗しました: %1</translation>
    </message>
    <message>
        <source>The update information is larger than 1 MiB.</source>
        <translation>更新情報が 1 MiB を超えています。</translation>
    </message>
    <message>
        <source>No installer download URL is available.</source>
        <translation>インストーラーのダウンロード URL がありません。</translation>
    </message>
    <message>
        <source>Unable to create download file: %1</source>
        <translation>ダウンロード ファイルを作成できません: %1</translation>
    </message>
    <message>
        <source>The installer size does not match the update manifest.</source>
        <translation>インストーラーのサイズが更新マニフェストと一致しません。</translation>
    </message>
    <message>
        <source>The installer download is empty.</source>
        <translation>ダウンロードしたインストーラーが空です。</translation>
    </message>
    <message>
        <source>The installer SHA-256 digest does not match.</source>
        <translation>インストーラーの SHA-256 ダイジェストが一致しません。</translation>
    </message>
    <message>
        <source>Failed to download installer: %1</source>
        <translation>インストーラーをダウンロードできませんでした: %1</translation>
    </message>
    <message>
        <source>Update information is not valid JSON: %1</source>
        <translation>更新情報が有効な JSON ではありません: %1</translation>
    </message>
    <message>
        <source>The update manifest has no Linux package for %1.</source>
        <translation>更新マニフェストに %1 用の Linux パッケージがありません。</translation>
    </message>
    <message>
        <source>Update information is missing the version field</source>
        <translation>更新情報にバージョン フィールドがありません</translation>
    </message>
    <message>
        <source>The update manifest contains an invalid package version.</source>
        <translation>更新マニフェストに無効なパッケージ バージョンが含まれています。</translation>
    </message>
    <message>
        <source>The update manifest contains an invalid installer size.</source>
        <translation>更新マニフェストに無効なインストーラー サイズが含まれています。</translation>
    </message>
    <message>
        <source>Update information contains an invalid SHA-256 digest.</source>
        <translation>更新情報に無効な SHA-256 ダイジェストが含まれています。</translation>
    </message>
    <message>
        <source>The update manifest contains no usable installer URL.</source>
        <translation>更新マニフェストに使用可能なインストーラー URL がありません。</translation>
    </message>
    <message>
        <source>New version %1 was found, but update information is missing download_url</source>
        <translation>新しいバージョン %1 が見つかりましたが、更新情報に download_url がありません</translation>
    </message>
</context>
<context>
    <name>WindowControls</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>元に戻す (縮小)</translation>
    </message>
</context>
<context>
    <name>XlsxRenderer</name>
    <message>
        <source>Direct spreadsheet view currently supports only XLSX content</source>
        <translation>スプレッドシートの直接表示は現在 XLSX の内容のみに対応しています</translation>
    </message>
    <message>
        <source>This file has a .%1 extension, but its content is a legacy Excel binary workbook. Native preview currently supports standard OOXML packages only; macros are never executed.</source>
        <translation>このファイルの拡張子は .%1 ですが、内容は旧形式の Excel バイナリ ブックです。ネイティブ プレビューは現在、標準の OOXML パッケージのみに対応しています。マクロが実行されることはありません。</translation>
    </message>
    <message>
        <source>Unable to open XLSX archive</source>
        <translation>XLSX アーカイブを開けません</translation>
    </message>
    <message>
        <source>XLSX has no worksheets</source>
        <translation>XLSX にワークシートがありません</translation>
    </message>
    <message>
        <source>XML data is empty</source>
        <translation>XML データが空です</translation>
    </message>
    <message>
        <source>XML parse failed: %1</source>
        <translation>XML の解析に失敗しました: %1</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>compression method %1</source>
        <translation>圧縮方式 %1</translation>
    </message>
    <message>
        <source>entry declares %1 bytes, more than the %2 bytes allowed</source>
        <translation>エントリのサイズは %1 バイトと宣言されており、上限の %2 バイトを超えています</translation>
    </message>
    <message>
        <source>the file changed after it was opened</source>
        <translation>ファイルが開かれた後に変更されました</translation>
    </message>
    <message>
        <source>not enough memory to inflate the entry</source>
        <translation>エントリを展開するためのメモリが不足しています</translation>
    </message>
    <message>
        <source>the entry ends before its declared size</source>
        <translation>エントリが宣言されたサイズより前で終わっています</translation>
    </message>
    <message>
        <source>the entry holds more data than it declares</source>
        <translation>エントリに宣言より多くのデータが含まれています</translation>
    </message>
    <message>
        <source>CRC-32 mismatch</source>
        <translation>CRC-32 が一致しません</translation>
    </message>
</context>
<context>
    <name>quicklook::QuickLookAgent</name>
    <message>
        <source>Hide Quick Preview</source>
        <translation>クイック プレビューを非表示</translation>
    </message>
    <message>
        <source>Show Quick Preview</source>
        <translation>クイック プレビューを表示</translation>
    </message>
    <message>
        <source>Glimra Quick Preview - %1</source>
        <translation>Glimra クイック プレビュー - %1</translation>
    </message>
    <message>
        <source>Glimra Quick Preview is running</source>
        <translation>Glimra クイック プレビューを実行しています</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>Exit Quick Preview</source>
        <translation>クイック プレビューを終了</translation>
    </message>
</context>
<context>
    <name>quicklook::QuickLookWindow</name>
    <message>
        <source>Quick Preview</source>
        <translation>クイック プレビュー</translation>
    </message>
    <message>
        <source>Close Preview (Esc)</source>
        <translation>プレビューを閉じる (Esc)</translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation>プレビューを閉じる</translation>
    </message>
    <message>
        <source>Quick Preview - %1</source>
        <translation>クイック プレビュー - %1</translation>
    </message>
    <message>
        <source>Loading %1...</source>
        <translation>%1 を読み込んでいます...</translation>
    </message>
</context>
</TS>
