#!/usr/bin/env bash
# Writes a batch workbook: a header row, then ROWS rows naming PREFIX1 .. PREFIXn with the
# passwords pw-1 .. pw-n, as Excel stores them (shared strings, a styles part). With STYLES, the
# names are set in that many different cell formats (each its own indent), row after row.
# Usage: bench/protect_batch_workbook.sh ROWS PREFIX OUT.xlsx [STYLES]
set -euo pipefail
python3 - "$@" <<'PY'
import sys, zipfile
rows, prefix, out = int(sys.argv[1]), sys.argv[2], sys.argv[3]
styles = int(sys.argv[4]) if len(sys.argv) > 4 else 0
head = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
main = 'http://schemas.openxmlformats.org/spreadsheetml/2006/main'
rel = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships'
ct = 'application/vnd.openxmlformats-officedocument.spreadsheetml.'
strings = ['File', 'Password']
cells = ['<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c></row>']
for i in range(1, rows + 1):
    strings += [f'{prefix}{i}', f'pw-{i}']
    r = i + 1
    style = f' s="{1 + (i - 1) % styles}"' if styles else ''
    cells.append(f'<row r="{r}"><c r="A{r}"{style} t="s"><v>{2 * i}</v></c>'
                 f'<c r="B{r}" t="s"><v>{2 * i + 1}</v></c></row>')
parts = {
    '[Content_Types].xml': head + '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
        '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
        '<Default Extension="xml" ContentType="application/xml"/>'
        f'<Override PartName="/xl/workbook.xml" ContentType="{ct}sheet.main+xml"/>'
        f'<Override PartName="/xl/worksheets/sheet1.xml" ContentType="{ct}worksheet+xml"/>'
        f'<Override PartName="/xl/styles.xml" ContentType="{ct}styles+xml"/>'
        f'<Override PartName="/xl/sharedStrings.xml" ContentType="{ct}sharedStrings+xml"/></Types>',
    '_rels/.rels': head + '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        f'<Relationship Id="rId1" Type="{rel}/officeDocument" Target="xl/workbook.xml"/></Relationships>',
    'xl/workbook.xml': head + f'<workbook xmlns="{main}" xmlns:r="{rel}"><bookViews><workbookView activeTab="0"/>'
        '</bookViews><sheets><sheet name="List" sheetId="1" r:id="rId1"/></sheets></workbook>',
    'xl/_rels/workbook.xml.rels': head + '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        f'<Relationship Id="rId1" Type="{rel}/worksheet" Target="worksheets/sheet1.xml"/>'
        f'<Relationship Id="rId2" Type="{rel}/styles" Target="styles.xml"/>'
        f'<Relationship Id="rId3" Type="{rel}/sharedStrings" Target="sharedStrings.xml"/></Relationships>',
    'xl/styles.xml': head + f'<styleSheet xmlns="{main}"><fonts count="1"><font><sz val="11"/><name val="Calibri"/></font></fonts>'
        '<fills count="2"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill></fills>'
        '<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>'
        '<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>'
        f'<cellXfs count="{1 + styles}"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>'
        + ''.join(f'<xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0" applyAlignment="1">'
                  f'<alignment indent="{k + 1}"/></xf>' for k in range(styles))
        + '</cellXfs></styleSheet>',
    'xl/sharedStrings.xml': head + f'<sst xmlns="{main}" count="{len(strings)}" uniqueCount="{len(strings)}">'
        + ''.join(f'<si><t>{s}</t></si>' for s in strings) + '</sst>',
    'xl/worksheets/sheet1.xml': head + f'<worksheet xmlns="{main}"><dimension ref="A1:B{rows + 1}"/><sheetData>'
        + ''.join(cells) + '</sheetData></worksheet>',
}
with zipfile.ZipFile(out, 'w', zipfile.ZIP_DEFLATED) as package:
    for name, text in parts.items():
        package.writestr(name, text)
PY
