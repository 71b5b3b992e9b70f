#!/usr/bin/env bash
# Writes damaged copies of every PDF in IN into OUT for bench/robustness.sh: each cut at a
# quarter, half and nine tenths of its length, and COPIES copies with a few bytes changed at
# random (fixed seeds, so the same copies come out each time).
# Usage: bench/damaged_copies.sh IN OUT [COPIES]
set -euo pipefail
python3 - "$@" <<'PY'
import os, random, sys
source, target = sys.argv[1], sys.argv[2]
copies = int(sys.argv[3]) if len(sys.argv) > 3 else 10
os.makedirs(target, exist_ok=True)
for name in sorted(os.listdir(source)):
    if not name.endswith('.pdf'):
        continue
    data = open(os.path.join(source, name), 'rb').read()
    stem = name[:-4]
    for tenths in (2.5, 5, 9):
        open(os.path.join(target, f'{stem}_cut{int(tenths * 10)}.pdf'), 'wb').write(
            data[:int(len(data) * tenths / 10)])
    for seed in range(copies):
        rng = random.Random(f'{name}/{seed}')
        damaged = bytearray(data)
        for _ in range(rng.randint(1, 8)):
            damaged[rng.randrange(len(damaged))] = rng.randrange(256)
        open(os.path.join(target, f'{stem}_flip{seed}.pdf'), 'wb').write(damaged)
PY
