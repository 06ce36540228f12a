#!/usr/bin/env python3
"""Makes a long DOCX from a real one by repeating its body: the styles,
numbering, tables and pictures stay those of the source.
    make_long_docx.py SOURCE.docx OUT.docx COPIES"""
import sys
import zipfile

source, out, copies = sys.argv[1], sys.argv[2], int(sys.argv[3])
with zipfile.ZipFile(source) as zin, zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as zout:
    for item in zin.infolist():
        data = zin.read(item.filename)
        if item.filename == "word/document.xml":
            text = data.decode("utf-8")
            start = text.index(">", text.index("<w:body")) + 1
            end = text.rindex("</w:body>")
            body = text[start:end]
            # The last section's properties close the body once.
            last = body.rfind("<w:sectPr")
            tail = body[last:] if last >= 0 and body.rstrip().endswith("</w:sectPr>") else ""
            content = body[: len(body) - len(tail)]
            data = (text[:start] + content * copies + tail + text[end:]).encode("utf-8")
        zout.writestr(item.filename, data)
