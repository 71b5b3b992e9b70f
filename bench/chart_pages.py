#!/usr/bin/env python3
"""Charts as office reports print them, for the table finder, which must find no table in them.

usage: chart_pages.py FOLDER [VARIANTS]   writes VARIANTS (default 20) of each kind into FOLDER:
grouped bars with value labels and a grid, plain bars with value labels, horizontal bars with
a grid, line charts with a grid, pies with percentages, stacked bars with centred labels.
Needs Debian's python3-matplotlib.
"""
import os
import sys

import matplotlib

matplotlib.use("pdf")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

folder = sys.argv[1]
variants = int(sys.argv[2]) if len(sys.argv) > 2 else 20
os.makedirs(folder, exist_ok=True)


def save(fig, name, seed):
    fig.savefig(os.path.join(folder, f"{name}_{seed}.pdf"))
    plt.close(fig)


for seed in range(1, variants + 1):
    rng = np.random.default_rng(seed)
    n = int(rng.integers(3, 7))
    cats = ["North", "South", "East", "West", "Central", "Coast", "Hills"][:n]
    size = [(6.4, 4.8), (8, 5), (5, 4), (10, 6)][int(rng.integers(0, 4))]

    def values():
        return np.round(rng.uniform(5, 40, n), int(rng.integers(0, 2)))

    fig, ax = plt.subplots(figsize=size)
    x = np.arange(n)
    k = int(rng.integers(2, 4))
    w = 0.8 / k
    for i in range(k):
        ax.bar_label(ax.bar(x - 0.4 + w / 2 + i * w, values(), w, label=f"{2021 + i}"))
    ax.set_xticks(x, cats)
    ax.yaxis.grid(True)
    ax.legend()
    ax.set_title("Sales by region")
    save(fig, "grouped", seed)
    fig, ax = plt.subplots(figsize=size)
    ax.bar_label(ax.bar(cats, values()))
    save(fig, "plain", seed)
    fig, ax = plt.subplots(figsize=size)
    ax.bar_label(ax.barh(cats, values()))
    ax.xaxis.grid(True)
    save(fig, "horizontal", seed)
    fig, ax = plt.subplots(figsize=size)
    for _ in range(2):
        ax.plot(range(n), values(), marker="o")
    ax.grid(True)
    save(fig, "line", seed)
    fig, ax = plt.subplots(figsize=size)
    ax.pie(values(), labels=cats, autopct="%1.1f%%")
    save(fig, "pie", seed)
    fig, ax = plt.subplots(figsize=size)
    low, high = values(), values()
    ax.bar_label(ax.bar(cats, low), label_type="center")
    ax.bar_label(ax.bar(cats, high, bottom=low), label_type="center")
    save(fig, "stacked", seed)
