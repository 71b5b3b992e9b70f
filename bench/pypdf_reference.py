#!/usr/bin/python3
"""The jobs of our benchmarks done with pypdf, the library a Python user scripts them with.

Usage:
  pypdf_reference.py merge OUT IN...
  pypdf_reference.py delete IN OUT FIRST LAST          (pages FIRST..LAST removed, from 1)
  pypdf_reference.py replace BASE OUT START END FROM  (pages START..END by BASE's from FROM)
  pypdf_reference.py split IN LENGTH                   (IN_split1.pdf ... of LENGTH pages each)
  pypdf_reference.py ranges IN F1 T1 [F2 T2 ...]       (IN_ranges1.pdf ..., one a range, from 1)
  pypdf_reference.py encrypt IN OUT                    (password on stdin; Debian's pypdf 3.4
                                                       has no AES-256, so RC4-128, its strongest)
  pypdf_reference.py watermark IN OUT STAMP            (page 1 of STAMP over every page)
"""
import sys

from pypdf import PdfReader, PdfWriter


def merge(out, *inputs):
    writer = PdfWriter()
    for path in inputs:
        writer.append(path)
    writer.write(out)


def delete(source, out, first, last):
    reader = PdfReader(source)
    writer = PdfWriter()
    removed = range(int(first) - 1, int(last))
    for index, page in enumerate(reader.pages):
        if index not in removed:
            writer.add_page(page)
    writer.write(out)


def replace(base, out, start, end, first):
    reader = PdfReader(base)
    writer = PdfWriter()
    start, end, first = int(start) - 1, int(end), int(first) - 1
    for index, page in enumerate(reader.pages):
        inside = start <= index < end
        writer.add_page(reader.pages[first + index - start] if inside else page)
    writer.write(out)


def split(source, length):
    reader = PdfReader(source)
    count = len(reader.pages)
    per_part = int(length)
    stem = source[:-4] if source.endswith(".pdf") else source
    for number, start in enumerate(range(0, count, per_part), 1):
        writer = PdfWriter()
        for page in reader.pages[start:start + per_part]:
            writer.add_page(page)
        writer.write(f"{stem}_split{number}.pdf")


def ranges(source, *bounds):
    reader = PdfReader(source)
    stem = source[:-4] if source.endswith(".pdf") else source
    for number, index in enumerate(range(0, len(bounds), 2), 1):
        writer = PdfWriter()
        for page in reader.pages[int(bounds[index]) - 1:int(bounds[index + 1])]:
            writer.add_page(page)
        writer.write(f"{stem}_ranges{number}.pdf")


def encrypt(source, out):
    password = sys.stdin.readline().rstrip("\n")
    writer = PdfWriter()
    reader = PdfReader(source)
    # pypdf 3.4 cannot clone a document without an /Info dictionary; then its pages are taken.
    if "/Info" in reader.trailer:
        writer.clone_document_from_reader(reader)
    else:
        writer.append(reader)
    writer.encrypt(password, use_128bit=True)
    writer.write(out)


def watermark(source, out, stamp):
    stamp_page = PdfReader(stamp).pages[0]
    writer = PdfWriter()
    for page in PdfReader(source).pages:
        page.merge_page(stamp_page)
        writer.add_page(page)
    writer.write(out)


if __name__ == "__main__":
    jobs = {"merge": merge, "delete": delete, "replace": replace, "split": split, "ranges": ranges,
            "encrypt": encrypt, "watermark": watermark}
    if len(sys.argv) < 2 or sys.argv[1] not in jobs:
        sys.exit(__doc__)
    jobs[sys.argv[1]](*sys.argv[2:])
