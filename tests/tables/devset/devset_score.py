#!/usr/bin/env python3
"""Scores the table finder on the real pages beside this script; fails below the floors.

usage: devset_score.py PROGRAM CASES_JSON MICRO_FLOOR MACRO_FLOOR

PROGRAM is the command line (`glorvane`); it runs `PROGRAM tables PDF PAGES` once per case.
The measure is cell adjacency: in every row each non-empty cell with the next non-empty cell to
its right, in every column likewise downwards, texts compared with all white space removed.
Each expected table pairs with at most one found table (the pairing with the highest total F1);
an "excerpt" is compared with the best run of as many consecutive found rows. Micro F1 sums the
counts of all cases, macro F1 is the mean of the cases' F1. Cases that check single cells have
no F1 and are left out.
"""
import collections
import itertools
import json
import os
import subprocess
import sys


def norm(text):
    return "" if text is None else "".join(ch for ch in str(text) if not ch.isspace())


def relations(grid):
    found = collections.Counter()
    width = max((len(row) for row in grid), default=0)
    lines = [("H", row) for row in grid]
    lines += [("V", [row[c] for row in grid if c < len(row)]) for c in range(width)]
    for direction, line in lines:
        filled = [text for text in line if text]
        found.update((a, b, direction) for a, b in zip(filled, filled[1:]))
    return found


def f1_of(correct, found, expected):
    precision = correct / found if found else 0.0
    recall = correct / expected if expected else 0.0
    return 2 * precision * recall / (precision + recall) if precision + recall else 0.0


def counts(expected, found):
    e, o = relations(expected), relations(found)
    return sum((e & o).values()), sum(o.values()), sum(e.values())


def best_fit(alternatives, table, kind):
    """(F1, counts) of an expected table (the best of its alternatives) on one found table."""
    best = None
    for alternative in alternatives:
        size = len(alternative)
        whole = kind == "table" or len(table) <= size
        for start in [0] if whole else range(len(table) - size + 1):
            numbers = counts(alternative, table if whole else table[start:start + size])
            fit = (f1_of(*numbers), numbers[0]), numbers
            if best is None or fit[0] > best[0]:
                best = fit
    return best[0][0], best[1]


def case_counts(case, tables):
    """(correct, found, expected) of a case, its expected tables paired with the best total F1."""
    found = [[[norm(cell) for cell in row] for row in table] for table in tables]
    expected = [[[[norm(cell) for cell in row] for row in alternative] for alternative in table]
                for table in case["tables"]]
    fits = [[best_fit(alternatives, table, case["kind"]) for table in found]
            for alternatives in expected]
    unpaired = [(0.0, (0, 0, sum(relations(alternatives[0]).values())))
                for alternatives in expected]
    best = None
    # Among pairings of equal total the first counts, earlier found tables before none.
    choices = list(range(len(found))) + [None]
    for pairing in itertools.product(choices, repeat=len(expected)):
        paired = [j for j in pairing if j is not None]
        if len(set(paired)) < len(paired):
            continue
        chosen = [fits[i][j] if j is not None else unpaired[i] for i, j in enumerate(pairing)]
        total = sum(f1 for f1, _ in chosen)
        if best is None or total > best[0]:
            best = total, [sum(c[k] for _, c in chosen) for k in range(3)]
    return best[1]


def main(program, cases_path, micro_floor, macro_floor):
    folder = os.path.dirname(os.path.abspath(cases_path))
    scored = []
    for case in json.load(open(cases_path, encoding="utf-8"))["cases"]:
        if case["kind"] == "cells":
            continue
        run = subprocess.run([program, "tables", os.path.join(folder, case["pdf"]), case["pages"]],
                             stdin=subprocess.DEVNULL, capture_output=True, check=False)
        tables = json.loads(run.stdout) if run.returncode == 0 else []
        numbers = case_counts(case, tables)
        scored.append(numbers)
        print("%-38s F1 %.3f" % (case["id"], f1_of(*numbers)))
    micro = f1_of(*(sum(numbers[k] for numbers in scored) for k in range(3)))
    macro = sum(f1_of(*numbers) for numbers in scored) / len(scored)
    print("micro F1 %.3f (floor %.3f), macro F1 %.3f (floor %.3f)"
          % (micro, micro_floor, macro, macro_floor))
    return 0 if micro >= micro_floor and macro >= macro_floor else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], float(sys.argv[3]), float(sys.argv[4])))
