#!/usr/bin/env python3
"""Office-made table documents for the table finder: HTML tables in the styles office programs
print (zebra rows, shaded cells, rules around groups of rows or columns, scripts, bullets,
statements, two-level headers, spreadsheet printouts), with the tables they hold.

usage: office_tables.py FOLDER   writes FOLDER/*.html, FOLDER/*.csv and FOLDER/cases.json in
the development set's case format; bench/office_tables.sh prints them with LibreOffice and
scores them.
"""
import csv
import html
import io
import json
import os
import random
import sys

random.seed(7)
out = sys.argv[1]
os.makedirs(out, exist_ok=True)
cases = []


def para(n=3):
    words = ("the regional offices reported steady demand across the year while costs rose "
             "slightly in the second half and staffing stayed level").split()
    return " ".join(random.choice(words) for _ in range(n * 14)).capitalize() + "."


def table_html(rows, attrs="", row_style=None, cell_style=None, head_rows=1, colgroups=None,
               tbody_groups=None, cell_html=None):
    h = [f"<table {attrs}>"]
    for g in colgroups or []:
        h.append(f'<colgroup span="{g}"></colgroup>')

    def emit_row(r, row):
        h.append(f"<tr {row_style(r) if row_style else ''}>")
        for c, v in enumerate(row):
            tag = "th" if r < head_rows else "td"
            text = cell_html(r, c, v) if cell_html else html.escape(v)
            h.append(f"<{tag} {cell_style(r, c) if cell_style else ''}>{text}</{tag}>")
        h.append("</tr>")
    if tbody_groups:
        h.append("<thead>")
        emit_row(0, rows[0])
        h.append("</thead>")
        r = 1
        for g in tbody_groups:
            h.append("<tbody>")
            for _ in range(g):
                emit_row(r, rows[r])
                r += 1
            h.append("</tbody>")
    else:
        for r, row in enumerate(rows):
            emit_row(r, row)
    h.append("</table>")
    return "\n".join(h)


def write_case(name, ext, content, expected):
    with open(os.path.join(out, name + ext), "w") as f:
        f.write(content)
    cases.append({"id": "office/" + name, "source": "office", "pdf": name + ".pdf", "pages": "1",
                  "kind": "table", "origin": "bench/office_tables.py",
                  "tables": [[e] for e in expected]})


def page(body):
    return ("<html><head><meta charset='utf-8'><style>body{font-family:'Liberation Sans';"
            "font-size:10pt} td,th{padding:2pt 6pt}</style></head><body>" + body + "</body></html>")


def add(name, body, expected):
    write_case(name, ".html", "<html><head><meta charset='utf-8'><style>body{font-family:"
               "'Liberation Sans',sans-serif;font-size:10pt}</style></head><body>" + body +
               "</body></html>", expected)


def rows_html(rows, tag="td", attrs=lambda r, c: ""):
    return "".join("<tr>" + "".join(f"<{tag} {attrs(r, c)}>{html.escape(v)}</{tag}>"
                                    for c, v in enumerate(row)) + "</tr>"
                   for r, row in enumerate(rows))


branches = ["Harbour", "Old Town", "Station", "Airport", "Market", "Campus", "Mill Road", "Riverside", "Hilltop", "Bridge End",
            "Kingsway", "Northgate", "Eastfield", "Westbury", "Southport", "Lakeside", "Parkview", "Meadows", "Castle Hill", "Dockyard",
            "Abbey", "Bay Road", "Chapel St", "Dale", "Elm Grove", "Fairview", "Green Lane", "Highfield", "Ivy Court", "Jubilee",
            "Kent Road", "Lime St", "Manor", "New Cross", "Orchard", "Priory", "Queens", "Rose Hill", "Silver St", "Tower"]

def num(a, b): return f"{random.randint(a, b):,}"

# 1 zebra rows, no borders
rows = [["Branch", "Staff", "Sales", "Growth"]] + [[b, str(random.randint(4, 40)), num(800, 9000), f"{random.uniform(-5, 9):.1f}%"] for b in branches[:14]]
add("zebra_plain", "<h2>Branch results</h2><p>" + para() + "</p>" + table_html(rows, 'cellpadding="3" cellspacing="0" width="80%"', row_style=lambda r: 'bgcolor="#dde4ee"' if r % 2 == 0 else ""), [rows])
# 2 zebra with white gaps between cells
add("zebra_gaps", "<h2>Branch results</h2>" + table_html(rows, 'cellpadding="3" cellspacing="2" width="80%"', cell_style=lambda r, c: 'bgcolor="#c8d6e8"' if r % 2 == 1 else ('bgcolor="#3a5a8a"' if r == 0 else "")), [rows])
# 3 every cell shaded with white gaps, dark header
add("shaded_cells", "<h2>Branch results</h2>" + table_html(rows, 'cellpadding="4" cellspacing="3" width="90%"', cell_style=lambda r, c: 'bgcolor="#e0e0e0"' if r else 'bgcolor="#404040"'), [rows])
# 4 frame + vertical rules between column groups only, 40 rows
grp = [["Branch", "Q1 2023", "Q2 2023", "Q1 2024", "Q2 2024"]] + [[b, num(100, 999), num(100, 999), num(100, 999), num(100, 999)] for b in branches]
add("column_groups_40", "<h3>Quarterly sales</h3>" + table_html(grp, 'frame="box" rules="groups" cellpadding="2" cellspacing="0" border="1" width="85%"', colgroups=[1, 2, 2]), [grp])
# 5 boxes around row groups (tbody)
rg = [["Region", "City", "Stores", "Sales"]]
for reg in ["North", "South", "East", "West", "Central"]:
    for i in range(4):
        rg.append([reg if i == 0 else "", random.choice(branches), str(random.randint(2, 30)), num(1000, 50000)])
add("row_groups", "<h3>Stores by region</h3>" + table_html(rg, 'frame="box" rules="groups" border="1" cellpadding="3" cellspacing="0" width="80%"', tbody_groups=[4] * 5), [rg])
# 6 superscripts and subscripts
sc = [["Model", "R²", "k₁", "Error"], ["Linear", "0.91", "1.2", "3.1 ×10⁻³"], ["Quadratic", "0.95", "0.8", "2.4 ×10⁻³"], ["Cubic", "0.97", "0.6", "1.9 ×10⁻³"], ["Spline", "0.99", "0.4", "0.7 ×10⁻³"]]
def scripts(r, c, v):
    m = {"R²": "R<sup>2</sup>", "k₁": "k<sub>1</sub>"}
    if v in m: return m[v]
    if "×10⁻³" in v: return v.replace(" ×10⁻³", " ×10<sup>-3</sup>")
    if r == 2 and c == 0: return "Quadratic<sup>a</sup>"
    return html.escape(v)
sc_exp = [row[:] for row in sc]
sc_exp = [[x.replace("²", "2").replace("₁", "1").replace("⁻³", "-3") for x in row] for row in sc_exp]
sc_exp[2][0] = "Quadratica"
add("scripts", "<h3>Fit of the models</h3>" + table_html(sc, 'border="1" cellpadding="3" cellspacing="0"', cell_html=scripts) + "<p><sup>a</sup> preferred model.</p>", [sc_exp])
# 7 scripts unruled
add("scripts_plain", "<h3>Fit of the models</h3>" + table_html(sc, 'cellpadding="4" cellspacing="0" width="70%"', cell_html=scripts) + "<p><sup>a</sup> preferred model.</p>", [sc_exp])
# 8 widely spaced unruled table, full width, few columns
ws = [["Item", "Amount"]] + [[b + " office", num(10, 999)] for b in branches[:10]]
add("wide_two_columns", "<h3>Costs</h3>" + table_html(ws, 'width="100%" cellpadding="2" cellspacing="0"'), [ws])
ws3 = [["Code", "Description", "Units", "Total"]] + [[f"A{i}", b + " supplies", str(random.randint(1, 90)), num(10, 9999)] for i, b in enumerate(branches[:12], 1)]
add("wide_four_columns", "<h3>Orders</h3><p>" + para(2) + "</p>" + table_html(ws3, 'width="100%" cellpadding="1" cellspacing="0"'), [ws3])
# 9 bullets in first column
bl = [["Task", "Owner", "Due"]] + [["• " + t, o, d] for t, o, d in [("Draft budget", "Ada", "3 May"), ("Review leases", "Ben", "10 May"), ("Hire two clerks", "Cleo", "1 June"), ("Close audit", "Dan", "30 June"), ("Move archive", "Eve", "15 July")]]
add("bullets", "<h3>Open tasks</h3>" + table_html(bl, 'border="1" cellpadding="3" cellspacing="0" width="70%"'), [bl])
add("bullets_plain", "<h3>Open tasks</h3>" + table_html(bl, 'cellpadding="3" cellspacing="0" width="70%"'), [bl])
# 10 financial statement with brackets, blank separator rows, header underline
fin = [["", "2024", "2023"], ["Revenue", "51,240", "47,310"], ["Cost of sales", "(31,874)", "(29,120)"], ["Gross profit", "19,366", "18,190"], ["", "", ""],
       ["Operating costs", "(12,204)", "(11,950)"], ["Other income", "1,204", "980"], ["Operating profit", "8,366", "7,220"], ["", "", ""],
       ["Tax", "(2,100)", "(1,804)"], ["Profit for the year", "6,266", "5,416"]]
fin_exp = [r for r in fin if any(r)]
add("statement", "<h3>Income statement</h3><p>" + para(2) + "</p>" + table_html(fin, 'cellpadding="2" cellspacing="0" width="75%"', cell_style=lambda r, c: 'align="right"' if c else ""), [fin_exp])
# 11 ruled grid with grey header and zebra rows + number formats
add("grid_zebra", "<h3>Branch results</h3>" + table_html(rows, 'border="1" cellpadding="3" cellspacing="0" width="80%"', row_style=lambda r: 'bgcolor="#999999"' if r == 0 else ('bgcolor="#eeeeee"' if r % 2 == 0 else "")), [rows])
# 12 rules only under header and at bottom, zebra
add("header_rule_zebra", "<h3>Branch results</h3>" + table_html(rows, 'frame="hsides" rules="groups" border="1" cellpadding="3" cellspacing="0" width="80%"', row_style=lambda r: 'bgcolor="#f0f0f0"' if r % 2 == 0 and r else "", tbody_groups=[len(rows) - 1]), [rows])
# 13 two-level header with column groups
hd = [["", "2023", "", "2024", ""], ["Branch", "Staff", "Sales", "Staff", "Sales"]] + [[b, str(random.randint(3, 40)), num(100, 9999), str(random.randint(3, 40)), num(100, 9999)] for b in branches[:12]]
def hd_html(rows):
    h = ['<table frame="box" rules="groups" border="1" cellpadding="2" cellspacing="0" width="85%"><colgroup span="1"></colgroup><colgroup span="2"></colgroup><colgroup span="2"></colgroup>']
    h.append('<thead><tr><th></th><th colspan="2">2023</th><th colspan="2">2024</th></tr><tr>' + "".join(f"<th>{v}</th>" for v in rows[1]) + "</tr></thead><tbody>")
    for row in rows[2:]:
        h.append("<tr>" + "".join(f"<td>{v}</td>" for v in row) + "</tr>")
    h.append("</tbody></table>")
    return "".join(h)
add("two_level_groups", "<h3>Staff and sales</h3>" + hd_html(hd), [hd])
# 14 a table followed by text then another table
t2 = [["Product", "Units", "Price"], ["Chairs", "340", "49.90"], ["Desks", "85", "219.00"], ["Lamps", "120", "19.50"], ["Shelves", "64", "89.00"]]
add("two_tables_text", "<h3>Stock</h3>" + table_html(rows[:8], 'cellpadding="2" cellspacing="0" width="70%"') + "<p>" + para(2) + "</p>" + table_html(t2, 'border="1" cellpadding="2" cellspacing="0" width="60%"'), [rows[:8], t2])
# 15 percentage table with row labels and multiline cells
ml = [["Measure", "Target", "Result", "Comment"], ["Customer satisfaction", "85%", "88%", "Above target in every region"], ["On-time delivery", "95%", "91.5%", "Late in winter months due to weather"], ["Staff turnover", "10%", "12.5%", "Two branches closed"], ["Cost per order", "$4.20", "$4.05", "Savings from new carrier"]]
add("wrapped_comments", "<h3>Scorecard</h3>" + table_html(ml, 'border="1" cellpadding="3" cellspacing="0" width="75%"', cell_style=lambda r, c: 'width="25%"' if c == 3 else ""), [ml])
# 16 highlight of single cells in an unruled table
add("highlights", "<h3>Branch results</h3>" + table_html(rows, 'cellpadding="3" cellspacing="0" width="80%"', cell_style=lambda r, c: 'bgcolor="#ffe08a"' if (r * 7 + c) % 5 == 0 and r else ""), [rows])

names = ["Harbour","Old Town","Station","Airport","Market","Campus","Mill Road","Riverside","Hilltop","Bridge End","Kingsway","Northgate"]
def n(a,b): return f"{random.randint(a,b):,}"
# booktabs-like: rules above/below header and at bottom, group header with short rules
hd = [["", "2023", "", "2024", ""], ["Branch", "Staff", "Sales", "Staff", "Sales"]] + [[b, str(random.randint(3,40)), n(100,9999), str(random.randint(3,40)), n(100,9999)] for b in names[:8]]
body = ('<table cellspacing="0" style="border-collapse:collapse" width="80%"><tr><td style="border-top:1.5pt solid black"></td><td colspan="2" align="center" style="border-top:1.5pt solid black;border-bottom:0.5pt solid black">2023</td><td style="border-top:1.5pt solid black"></td><td colspan="2" align="center" style="border-top:1.5pt solid black;border-bottom:0.5pt solid black">2024</td></tr>')
body = ('<table cellspacing="0" width="80%"><tr><td></td><td colspan="2" align="center">2023</td><td colspan="2" align="center">2024</td></tr>')
body += "<tr>" + "".join(f"<th>{v}</th>" for v in hd[1]) + "</tr>" + rows_html(hd[2:], attrs=lambda r, c: 'align="right"' if c else "") + "</table>"
write_case("group_header_unruled", ".html", page("<h3>Staff and sales</h3>" + body), [hd])
# hierarchy with indented sub-items
hi = [["", "2024", "2023"], ["Revenue", "51,240", "47,310"], ["Product A", "30,100", "28,000"], ["Product B", "21,140", "19,310"], ["Costs", "(40,200)", "(38,900)"], ["Staff", "(25,000)", "(24,100)"], ["Premises", "(15,200)", "(14,800)"], ["Profit", "11,040", "8,410"]]
def hi_attrs(r, c):
    if c == 0 and r in (2, 3, 5, 6): return 'style="padding-left:18pt"'
    return 'align="right"' if c else ""
write_case("indented_labels", ".html", page("<h3>Results</h3><table cellspacing='0' width='70%'>" + rows_html(hi, attrs=hi_attrs) + "</table>"), [hi])
# sparse schedule with ticks
days = ["Mon", "Tue", "Wed", "Thu", "Fri"]
sp = [["Room"] + days] + [[f"Room {i}"] + [("✓" if random.random() < 0.35 else "") for _ in days] for i in range(1, 9)]
for row in sp[1:]:
    if not any(row[1:]): row[1] = "✓"
write_case("sparse_ticks", ".html", page("<h3>Bookings</h3><table border='1' cellspacing='0' width='70%'>" + rows_html(sp, attrs=lambda r, c: 'align="center"' if c else "") + "</table>"), [sp])
write_case("sparse_ticks_plain", ".html", page("<h3>Bookings</h3><table cellspacing='0' width='70%'>" + rows_html(sp, attrs=lambda r, c: 'align="center"' if c else "") + "</table>"), [sp])
# wide description, figures far right, right aligned
wd = [["Item", "Description", "Qty", "Amount"]] + [[f"{i:02d}", d, str(random.randint(1, 40)), n(10, 9999) + ".00"] for i, d in enumerate(["Concrete for the north footing", "Steel reinforcement bars", "Formwork hire, four weeks", "Site crane with operator", "Scaffolding", "Waste removal"], 1)]
write_case("far_right_amounts", ".html", page("<h3>Bill</h3><table cellspacing='0' width='100%'><col width='8%'><col width='62%'><col width='10%'><col width='20%'>" + rows_html(wd, attrs=lambda r, c: 'align="right"' if c >= 2 else "") + "</table>"), [wd])
# total row in bold under a rule, currency and percent
tt = [["Region", "Sales", "Share"], ["North", "$1,204.50", "24.1%"], ["South", "$877.00", "17.5%"], ["East", "$2,310.25", "46.2%"], ["West", "$610.00", "12.2%"], ["Total", "$5,001.75", "100.0%"]]
def tt_attrs(r, c):
    st = 'align="right"' if c else ""
    if r == 5: st += ' style="border-top:1pt solid black;font-weight:bold"'
    if r == 0: st += ' style="border-bottom:1pt solid black"'
    return st
write_case("total_rule", ".html", page("<h3>Sales</h3><table cellspacing='0' width='60%'>" + rows_html(tt, attrs=tt_attrs) + "</table>"), [tt])
# Calc printouts from CSV
cs = [["Date", "Account", "Description", "Debit", "Credit"]] + [[f"2024-0{m}-{d:02d}", random.choice(["4000", "4100", "5200", "6100"]), random.choice(["Office supplies", "Travel", "Consulting fee", "Rent", "Phone"]), n(10, 900), ""] for m, d in [(1, 3), (1, 9), (2, 1), (2, 14), (3, 2), (3, 20), (4, 5), (4, 18), (5, 7), (5, 29)]]
b = io.StringIO(); csv.writer(b).writerows(cs)
write_case("calc_ledger", ".csv", b.getvalue(), [cs])
pc = [["Product", "Q1", "Q2", "Q3", "Q4", "Total"]] + [[p] + [str(random.randint(10, 99)) for _ in range(4)] for p in ["Chairs", "Desks", "Lamps", "Shelves", "Cabinets", "Stools", "Benches"]]
for row in pc[1:]: row.append(str(sum(int(x) for x in row[1:5])))
b = io.StringIO(); csv.writer(b).writerows(pc)
write_case("calc_quarters", ".csv", b.getvalue(), [pc])

with open(os.path.join(out, "cases.json"), "w") as f:
    json.dump({"sources": {"office": "office-made documents"}, "cases": cases}, f, indent=1,
              ensure_ascii=False)
