#!/usr/bin/env python3
"""What delete, split, merge and watermark keep of real PDFs: tags, layers, attachments, the
opening view and restrictions, each output beside its source, read with qpdf --json; every
output checked with qpdf --check and its pages rendered by pdftoppm against the source's.

    bench/kept_parts_survey.py GLORVANE SOURCES OUT
SOURCES should be a scratch copy: split writes its parts beside the source (they are moved to
OUT). Prints one JSON line per file and operation: name, operation, source facts, output facts,
qpdf --check status, output pages that render unlike their source pages."""
import hashlib, json, os, subprocess, sys

GLORVANE, SOURCES, OUT = sys.argv[1], sys.argv[2], sys.argv[3]
os.makedirs(OUT, exist_ok=True)
ENV = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")


def run(*args):
    return subprocess.run(args, capture_output=True, text=True, env=ENV)


def load(path):
    r = run("qpdf", "--json=2", "--json-key=qpdf", path)
    data = json.loads(r.stdout)["qpdf"][1]
    return data


def deref(objs, v):
    while isinstance(v, str) and v.endswith(" R"):
        v = objs.get("obj:" + v, {}).get("value")
    if isinstance(v, dict) and "stream" in v:
        v = v["stream"]["dict"]
    return v


def facts(path):
    objs = load(path)
    trailer = objs["trailer"]["value"]
    root = deref(objs, trailer.get("/Root")) or {}
    f = {}
    # tags: number of structure elements reachable from the root
    count, seen, stack = 0, set(), [root.get("/StructTreeRoot")]
    while stack:
        ref = stack.pop()
        if isinstance(ref, str) and ref in seen:
            continue
        if isinstance(ref, str):
            seen.add(ref)
        node = deref(objs, ref)
        if isinstance(node, list):
            stack.extend(node)
            continue
        if not isinstance(node, dict) or node.get("/Type") in ("/MCR", "/OBJR"):
            continue
        if "/S" in node:
            count += 1
        stack.append(node.get("/K"))
    f["tags"] = count
    oc = deref(objs, root.get("/OCProperties")) or {}
    d = deref(objs, oc.get("/D")) or {}
    ocgs = deref(objs, oc.get("/OCGs")) or []
    off = deref(objs, d.get("/OFF")) or []
    f["layers"] = "%d/%d off" % (len(ocgs), len(off)) if ocgs else 0
    names = deref(objs, root.get("/Names")) or {}
    ef = deref(objs, names.get("/EmbeddedFiles"))
    files = 0
    stack = [ef]
    while stack:
        node = deref(objs, stack.pop())
        if isinstance(node, dict):
            files += len(deref(objs, node.get("/Names")) or []) // 2
            stack.extend(deref(objs, node.get("/Kids")) or [])
    annots = 0
    for key, obj in objs.items():
        v = obj.get("value") if isinstance(obj, dict) else None
        if isinstance(v, dict) and v.get("/Subtype") == "/FileAttachment":
            annots += 1
    f["attachments"] = "%d+%d" % (files, annots) if files or annots else 0
    view = [k[1:] for k in ("/OpenAction", "/PageMode", "/PageLayout", "/ViewerPreferences")
            if k in root]
    f["view"] = ",".join(view) or 0
    enc = deref(objs, trailer.get("/Encrypt"))
    f["restrictions"] = "P=%s" % enc.get("/P") if isinstance(enc, dict) else 0
    return f


def pages_of(path):
    r = run("qpdf", "--show-npages", path)
    return int(r.stdout.strip() or 0)


def render(path, page, tag):
    base = os.path.join(OUT, "r-" + tag)
    run("pdftoppm", "-r", "24", "-f", str(page), "-l", str(page), "-singlefile", path, base)
    try:
        return hashlib.sha1(open(base + ".ppm", "rb").read()).hexdigest()
    except OSError:
        return None


def compare(source, output, mapping, tag):
    """Pages of the output (from 1) that render unlike the source pages they came from."""
    differing = []
    for out_page, src_page in mapping:
        if render(source, src_page, tag + "-s") != render(output, out_page, tag + "-o"):
            differing.append(out_page)
    return differing


rows = []
for name in sorted(os.listdir(SOURCES)):
    if not name.endswith(".pdf"):
        continue
    src = os.path.join(SOURCES, name)
    stem = name[:-4]
    n = pages_of(src)
    src_facts = facts(src)
    outputs = {}
    if n >= 2:
        out = os.path.join(OUT, stem + "_Updated.pdf")
        run(GLORVANE, "delete", src, out, "2", "2")
        outputs["delete"] = (out, [(1, 1)] + [(i - 1, i) for i in range(3, min(n, 6) + 1)])
        run(GLORVANE, "split", src, "--ranges", "1", str(n))
        part = os.path.join(SOURCES, stem + "_1_split.pdf")
        if os.path.exists(part):
            os.replace(part, os.path.join(OUT, stem + "_1_split.pdf"))
        outputs["split"] = (os.path.join(OUT, stem + "_1_split.pdf"),
                            [(i, i) for i in range(1, min(n, 5) + 1)])
    out = os.path.join(OUT, stem + "_merged.pdf")
    run(GLORVANE, "merge", out, src, src)
    outputs["merge"] = (out, [(1, 1), (n + 1, 1)])
    out = os.path.join(OUT, stem + "_watermark.pdf")
    run(GLORVANE, "watermark", src, out, "DRAFT", "1", str(n))
    outputs["watermark"] = (out, [])
    for op, (path, mapping) in outputs.items():
        if not os.path.exists(path):
            rows.append((name, op, "no output", "", "", ""))
            continue
        check = run("qpdf", "--check", path)
        differing = compare(src, path, mapping, stem + op)
        rows.append((name, op, src_facts, facts(path), check.returncode, differing))

for row in rows:
    print(json.dumps(row, ensure_ascii=False))
