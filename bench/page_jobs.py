#!/usr/bin/python3
"""Every page job of our command line beside the fastest equivalent command of qpdf, mutool
(Debian's mupdf-tools) and pypdf (bench/pypdf_reference.py), on a generated 2,000-page document
(49 MB, an image and a label a page) and a 530-page book in four embedded fonts whose pages share
one resource dictionary, as office suites write them.

Each round runs every command once, in turn, after one warm-up round; each figure is the median
over the rounds of the process's CPU time (user + system, its children included) and of its
wall time. Our saves make every output durable (fsync) before naming it, the peers' do not, so
the wall time holds a wait the peers skip: CPU is the figure to compare. The ratios are ours to
the least of the peers.

Usage: bench/page_jobs.py [RELEASE_BUILD_FOLDER]   (RUNS=n rounds, default 5; JOBS=word,... runs
only the jobs whose names hold one of the words)
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
BUILD = Path(sys.argv[1] if len(sys.argv) > 1 else HERE.parent / "build").resolve()
RUNS = int(os.environ.get("RUNS", "5"))
ONLY = [w for w in os.environ.get("JOBS", "").split(",") if w]
OURS = str(BUILD / "bench" / "pdfdriver")
PYPDF = f"/usr/bin/python3 {HERE / 'pypdf_reference.py'}"
FONTS = "/usr/share/fonts/truetype/dejavu"
PASSWORD = "secret"
PEERS = ("qpdf", "mutool", "pypdf")


def timed(command):
    """CPU (user + system, waited-for children included) and wall seconds of one shell run."""
    start = time.perf_counter()
    with open("password", "rb") as stdin:
        process = subprocess.Popen(["/bin/sh", "-c", command], stdin=stdin,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(process.pid, 0)
    wall = time.perf_counter() - start
    error = process.stderr.read().decode()
    process.stderr.close()
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        sys.exit(f"failed ({process.returncode}): {command}\n{error}")
    return usage.ru_utime + usage.ru_stime, wall


def sh_loop(template, values):
    return "; ".join(template.format(*v) if isinstance(v, tuple) else template.format(v)
                     for v in values)


class Job:
    def __init__(self, name, prepare, ours, peers):
        self.name, self.prepare, self.ours, self.peers = name, prepare, ours, peers


def part_ranges(pages, parts):
    length = pages // parts
    return [(first, first + length - 1) for first in range(1, pages + 1, length)]


def jobs_for(label, pdf, pages, keep, ranges, parts, merge_inputs):
    stem = pdf[:-4]
    length = pages // parts
    spans = part_ranges(pages, parts)
    range_list = " ".join(f"{a} {b}" for a, b in ranges)
    flat_ranges = [str(n) for r in ranges for n in r]
    jobs = [
        Job(f"delete, keep {keep} of {pages} pages", "rm -f d-*.pdf", f"{OURS} delete {pdf} d-ours.pdf {keep + 1} {pages}", {
            "qpdf": ("qpdf in --pages . 1-N -- out", f"qpdf {pdf} --pages . 1-{keep} -- d-qpdf.pdf"),
            "mutool": ("mutool merge -o out in 1-N", f"mutool merge -o d-mutool.pdf {pdf} 1-{keep}"),
            "pypdf": ("delete", f"{PYPDF} delete {pdf} d-pypdf.pdf {keep + 1} {pages}"),
        }),
        Job("split by 3 ranges", f"rm -f {stem}_*_split.pdf s-*.pdf {stem}_ranges*.pdf",
            f"{OURS} split {pdf} --ranges {range_list}", {
                "qpdf": ("3 x qpdf in --pages . A-B -- out",
                         sh_loop(f"qpdf {pdf} --pages . {{0}}-{{1}} -- s-q{{0}}.pdf", ranges)),
                "mutool": ("3 x mutool merge -o out in A-B",
                           sh_loop(f"mutool merge -o s-m{{0}}.pdf {pdf} {{0}}-{{1}}", ranges)),
                "pypdf": ("one reader, 3 writers", f"{PYPDF} ranges {pdf} {' '.join(flat_ranges)}"),
            }),
        Job(f"split into {parts} parts", f"rm -f {stem}_*_split.pdf k-*.pdf {stem}_split*.pdf",
            f"{OURS} split {pdf} {parts}", {
                "qpdf": (f"qpdf --split-pages={length}", f"qpdf --split-pages={length} {pdf} k-q%d.pdf"),
                "mutool": (f"{parts} x mutool merge -o out in A-B",
                           sh_loop(f"mutool merge -o k-m{{0}}.pdf {pdf} {{0}}-{{1}}", spans)),
                "pypdf": ("one reader, K writers", f"{PYPDF} split {pdf} {length}"),
            }),
        Job("replace 30 pages", f"cp {pdf} r-ours.pdf; rm -f r-[qmp]*.pdf",
            f"{OURS} replace r-ours.pdf 1 30 r-ours.pdf 31", {
                "qpdf": ("qpdf in --pages . 31-60,31-z -- out",
                         f"qpdf {pdf} --pages . 31-60,31-z -- r-qpdf.pdf"),
                "mutool": ("mutool merge -o out in 31-60,31-N",
                           f"mutool merge -o r-mutool.pdf {pdf} 31-60,31-N"),
                "pypdf": ("replace", f"{PYPDF} replace {pdf} r-pypdf.pdf 1 30 31"),
            }),
        Job("encrypt (AES-256)", "rm -f e-*.pdf", f"{OURS} encrypt {pdf} e-ours.pdf", {
            "qpdf": ("qpdf --encrypt U O 256 --", f"qpdf --encrypt {PASSWORD} owner 256 -- {pdf} e-qpdf.pdf"),
            "mutool": ("mutool clean -E aes-256", f"mutool clean -E aes-256 -U {PASSWORD} -O owner {pdf} e-mutool.pdf"),
            "pypdf": ("RC4-128 (no AES-256 in 3.4)", f"{PYPDF} encrypt {pdf} e-pypdf.pdf"),
        }),
    ]
    for count in merge_inputs:
        inputs = " ".join(merge_inputs[count])
        jobs.append(Job(f"merge {count} files", "rm -f m-*.pdf", f"{OURS} merge m-ours.pdf {inputs}", {
            "qpdf": ("qpdf --empty --pages IN... -- out", f"qpdf --empty --pages {inputs} -- m-qpdf.pdf"),
            "mutool": ("mutool merge -o out IN...", f"mutool merge -o m-mutool.pdf {inputs}"),
            "pypdf": ("merge", f"{PYPDF} merge m-pypdf.pdf {inputs}"),
        }))
    for job in jobs:
        job.name = f"{job.name} ({label})"
    return jobs


def make_inputs(build):
    gen = build / "bench" / "benchgen"
    subprocess.run([gen, "pages", "2000", "24000", "big.pdf"], check=True)
    fonts = [f"{FONTS}/{name}.ttf" for name in
             ("DejaVuSerif", "DejaVuSerif-Bold", "DejaVuSansMono", "DejaVuSans")]
    subprocess.run([gen, "book", "530", "book.pdf", *fonts], check=True)
    os.mkdir("small")
    for i in range(1, 101):
        subprocess.run([gen, "pages", "10", "8000", f"small/f{i}.pdf"], check=True)
    os.mkdir("chapters")
    for i, (a, b) in enumerate(part_ranges(530, 10), 1):
        subprocess.run(["qpdf", "book.pdf", "--pages", ".", f"{a}-{b}", "--", f"chapters/c{i}.pdf"],
                       check=True)
    Path("password").write_text(PASSWORD + "\n")


def all_jobs():
    small = [f"small/f{i}.pdf" for i in range(1, 101)]
    chapters = [f"chapters/c{i}.pdf" for i in range(1, 11)]
    jobs = jobs_for("2,000 pages, 49 MB", "big.pdf", 2000, 200,
                    [(1, 200), (801, 1000), (1801, 2000)], 20, {10: small[:10], 100: small})
    jobs += jobs_for("530-page book, 4 fonts", "book.pdf", 530, 30,
                     [(1, 30), (201, 250), (501, 530)], 10, {10: chapters})
    jobs.append(Job("start-up (`--version`)", ":", f"{OURS} --version", {
        "qpdf": ("qpdf --version", "qpdf --version"),
        "mutool": ("mutool -v", "mutool -v"),
        "pypdf": ("python3 -c 'import pypdf'", "/usr/bin/python3 -c 'import pypdf'"),
    }))
    return [job for job in jobs if not ONLY or any(word in job.name for word in ONLY)]


def measure(job):
    commands = {"ours": job.ours, **{peer: job.peers[peer][1] for peer in PEERS}}
    figures = {name: [] for name in commands}
    for round_number in range(RUNS + 1):
        for name, command in commands.items():
            subprocess.run(job.prepare, shell=True, check=True)
            cpu, wall = timed(command)
            if round_number > 0:
                figures[name].append((cpu, wall))
    return {name: (statistics.median(c for c, _ in runs), statistics.median(w for _, w in runs))
            for name, runs in figures.items()}


def seconds(value):
    return f"{value * 1000:.0f} ms" if value < 0.1 else f"{value:.2f} s"


def main():
    work = Path(tempfile.mkdtemp())
    try:
        os.chdir(work)
        print(f"Generating inputs in {work}", file=sys.stderr)
        make_inputs(BUILD)
        print(f"Medians of {RUNS} rounds; each cell: CPU (user + system) / wall")
        print("| job | ours | qpdf | mutool | pypdf | CPU / least peer | wall / least peer |")
        print("|---|---|---|---|---|---|---|")
        commands = []
        for job in all_jobs():
            result = measure(job)
            cells = [f"{seconds(result['ours'][0])} / {seconds(result['ours'][1])}"]
            cells += [f"{seconds(result[p][0])} / {seconds(result[p][1])}" for p in PEERS]
            least_cpu = min(result[p][0] for p in PEERS)
            least_wall = min(result[p][1] for p in PEERS)
            best = min(PEERS, key=lambda p: result[p][0])
            print(f"| {job.name} | " + " | ".join(cells) +
                  f" | {result['ours'][0] / least_cpu:.2f} x {best} |"
                  f" {result['ours'][1] / least_wall:.2f} |", flush=True)
            commands.append((job.name, job.peers))
        print("\nPeer commands (each peer's fastest for the job):")
        seen = set()
        for name, peers in commands:
            base = name.rsplit(" (", 1)[0]
            if base in seen:
                continue
            seen.add(base)
            print(f"- {base}: " + "; ".join(f"`{peers[p][0]}`" if p != "pypdf" else
                                           f"pypdf {peers[p][0]}" for p in PEERS))
    finally:
        os.chdir("/")
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
