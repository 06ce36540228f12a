#!/usr/bin/env python3
"""Makes a one-sheet workbook with many rows and merged ranges: numbers and
shared strings in a few columns, each row's first two cells merged.
    make_merged_xlsx.py OUT.xlsx [ROWS]"""
import sys
import zipfile

out = sys.argv[1]
rows = int(sys.argv[2]) if len(sys.argv) > 2 else 50000
main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
words = ["north", "south", "east", "west", "centre", "harbour", "market", "station"]

strings = "".join(f"<si><t>{w} {i}</t></si>" for i in range(200) for w in words[i % 8:i % 8 + 1])
parts = [f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<worksheet xmlns="{main}" xmlns:r="{rel}">'
         '<dimension ref="A1:E%d"/><cols><col min="1" max="2" width="14"/><col min="3" max="5" width="11"/></cols>'
         "<sheetData>" % rows]
for r in range(1, rows + 1):
    parts.append(
        f'<row r="{r}"><c r="A{r}" t="s"><v>{r % 200}</v></c><c r="B{r}"/>'
        f'<c r="C{r}"><v>{r * 3.25}</v></c><c r="D{r}" s="1"><v>{(r * 7919) % 100000 / 100}</v></c>'
        f'<c r="E{r}" t="s"><v>{(r * 13) % 200}</v></c></row>')
parts.append('</sheetData><mergeCells count="%d">' % rows)
parts.extend(f'<mergeCell ref="A{r}:B{r}"/>' for r in range(1, rows + 1))
parts.append("</mergeCells></worksheet>")
sheet = "".join(parts)

files = {
    "[Content_Types].xml": '<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
    '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
    '<Default Extension="xml" ContentType="application/xml"/>'
    '<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
    '<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
    '<Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>'
    '<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>'
    "</Types>",
    "_rels/.rels": '<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
    f'<Relationship Id="rId1" Type="{rel}/officeDocument" Target="xl/workbook.xml"/></Relationships>',
    "xl/workbook.xml": f'<?xml version="1.0"?><workbook xmlns="{main}" xmlns:r="{rel}"><sheets>'
    '<sheet name="Merged" sheetId="1" r:id="rId1"/></sheets></workbook>',
    "xl/_rels/workbook.xml.rels": '<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
    f'<Relationship Id="rId1" Type="{rel}/worksheet" Target="worksheets/sheet1.xml"/>'
    f'<Relationship Id="rId2" Type="{rel}/sharedStrings" Target="sharedStrings.xml"/>'
    f'<Relationship Id="rId3" Type="{rel}/styles" Target="styles.xml"/></Relationships>',
    "xl/sharedStrings.xml": f'<?xml version="1.0"?><sst xmlns="{main}" count="200" uniqueCount="200">{strings}</sst>',
    "xl/styles.xml": f'<?xml version="1.0"?><styleSheet xmlns="{main}"><numFmts count="1"><numFmt numFmtId="164" formatCode="0.00"/></numFmts>'
    '<fonts count="1"><font><sz val="11"/></font></fonts><fills count="1"><fill><patternFill patternType="none"/></fill></fills>'
    '<cellXfs count="2"><xf numFmtId="0" fontId="0" fillId="0"/><xf numFmtId="164" fontId="0" fillId="0"/></cellXfs></styleSheet>',
    "xl/worksheets/sheet1.xml": sheet,
}
with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as z:
    for name, data in files.items():
        z.writestr(name, data)
print(f"{out}: sheet XML {len(sheet) / 1e6:.1f} MB, {rows} rows, {rows} merges")
