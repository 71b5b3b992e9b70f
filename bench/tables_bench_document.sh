# Sourced by the table benchmarks: make_document PAGES OUT writes the benchmark document.
# Needs python3.
# A page: a ruled table of 13 rows and 4 columns, a paragraph, a borderless table of 16 rows.
make_document() {
    python3 - "$1" "$2" <<'PY'
import sys
pages, out = int(sys.argv[1]), sys.argv[2]
def text(x, y, s, size=9):
    s = s.replace('\\', '\\\\').replace('(', '\\(').replace(')', '\\)')
    return f"BT /F1 {size} Tf {x:.2f} {792 - y:.2f} Td ({s}) Tj ET\n"
def right(r, y, s, size=9):
    return text(r - len(s) * 0.6 * size, y, s, size)
def page_content(n):
    c = text(72, 60, f"Report page {n}", 14)
    xs = [72, 222, 312, 402, 492]
    rows = [["Account", "Debit", "Credit", "Balance"]] + [
        [f"Account {n * 100 + r}", str(r * 37 + 5), str(r * 13 + 2), str(r * 24 + 3)] for r in range(12)]
    top = 90
    for r in range(len(rows) + 1):
        y = 792 - (top + r * 18)
        c += f"0.6 w {xs[0]} {y} m {xs[-1]} {y} l S\n"
    for x in xs:
        c += f"0.6 w {x} {792 - top} m {x} {792 - top - 18 * len(rows)} l S\n"
    for r, row in enumerate(rows):
        for k, cell in enumerate(row):
            c += text(xs[k] + 4, top + r * 18 + 12, cell)
    words = "the report shows that our annual results improved in most regions while costs stayed level".split()
    for l in range(4):
        c += text(72, 340 + l * 13, " ".join(words[l:] + words[:l])[:80], 10)
    plain = [["Item", "Quantity", "Price", "Total"]] + [
        [f"Product {r + 1}", str(r + 2), f"{r * 3 + 1}.50", f"{(r + 2) * (r * 3 + 1)}.00"] for r in range(15)]
    widths = [180, 90, 90, 90]
    for r, row in enumerate(plain):
        x = 72
        for k, cell in enumerate(row):
            c += text(x, 420 + r * 14, cell) if k == 0 else right(x + widths[k] - 4, 420 + r * 14, cell)
            x += widths[k]
    return c.encode("latin-1")
objects = [b"<< /Type /Catalog /Pages 2 0 R >>", None,
           b"<< /Type /Font /Subtype /Type1 /BaseFont /Courier /Encoding /WinAnsiEncoding >>"]
kids = []
for n in range(1, pages + 1):
    content = page_content(n)
    objects.append(b"<< /Length %d >>\nstream\n" % len(content) + content + b"\nendstream")
    objects.append(b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /Font << /F1 3 0 R >> >> /Contents %d 0 R >>" % len(objects))
    kids.append(len(objects))
objects[1] = b"<< /Type /Pages /Kids [%s] /Count %d >>" % (b" ".join(b"%d 0 R" % k for k in kids), pages)
body, offsets = bytearray(b"%PDF-1.7\n"), []
for i, o in enumerate(objects, 1):
    offsets.append(len(body))
    body += b"%d 0 obj\n" % i + o + b"\nendobj\n"
xref = len(body)
body += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
body += b"".join(b"%010d 00000 n \n" % o for o in offsets)
body += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1, xref)
open(out, "wb").write(body)
PY
}
