#!/usr/bin/python3
"""Prints what a PDF holds besides its pictures, one line, so that two files can be compared:
pages, structure elements, bookmarks, links, form fields, layers, attached files, page labels,
metadata, encryption, version and PDF/A claim. usage: pdf_parts.py FILE.pdf"""
import re
import sys

from pypdf import PdfReader
from pypdf.generic import ArrayObject, DictionaryObject, IndirectObject


def resolved(value):
    return value.get_object() if isinstance(value, IndirectObject) else value


def count_elements(node, seen):
    node = resolved(node)
    if isinstance(node, ArrayObject):
        return sum(count_elements(kid, seen) for kid in node)
    if not isinstance(node, DictionaryObject) or "/S" not in node or id(node) in seen:
        return 0
    seen.add(id(node))
    return 1 + count_elements(node.get("/K", ArrayObject()), seen)


def count_outlines(items):
    total = 0
    for item in items:
        total += count_outlines(item) if isinstance(item, list) else 1
    return total


def names_in(tree):
    tree = resolved(tree)
    if not isinstance(tree, DictionaryObject):
        return 0
    return len(tree.get("/Names", [])) // 2 + sum(names_in(kid) for kid in tree.get("/Kids", []))


def main(path):
    reader = PdfReader(path)
    root = reader.trailer["/Root"].get_object()
    parts = {"pages": len(reader.pages)}
    tree = resolved(root.get("/StructTreeRoot"))
    parts["structure"] = count_elements(tree.get("/K", ArrayObject()), set()) if tree else 0
    parts["bookmarks"] = count_outlines(reader.outline)
    links = widgets = 0
    for page in reader.pages:
        for annotation in page.get("/Annots", []) or []:
            subtype = resolved(annotation).get("/Subtype")
            links += subtype == "/Link"
            widgets += subtype == "/Widget"
    parts["links"], parts["widgets"] = links, widgets
    parts["fields"] = len(reader.get_fields() or {})
    properties = resolved(root.get("/OCProperties"))
    parts["layers"] = len(properties.get("/OCGs", [])) if properties else 0
    names = resolved(root.get("/Names"))
    parts["attachments"] = names_in(names.get("/EmbeddedFiles")) if names else 0
    parts["labels"] = "/PageLabels" in root
    metadata = resolved(root.get("/Metadata"))
    xmp = metadata.get_data().decode("utf-8", "replace") if metadata else ""
    parts["metadata bytes"] = len(xmp)
    claim = re.search(r"pdfaid:part\s*(?:=\s*[\"']|>\s*)(\d)", xmp)
    parts["pdfa"] = claim.group(1) if claim else "-"
    parts["encrypted"] = reader.is_encrypted
    with open(path, "rb") as file:
        head = file.read(8).decode("latin-1")
    parts["version"] = head[5:8]
    print(" ".join(f"{key}={value}" for key, value in parts.items()))


if __name__ == "__main__":
    main(sys.argv[1])
