#!/usr/bin/env python3
"""Turns the JSON output of zuk-bench into the table of figures, floors and ratios.

    table.py RESULTS.json [--markdown OUT.md]

Each row pairs a figure with the floor that the same run measured on this machine (or, for the
home chain, the sum of the service's delays) and checks it against its budget.
"""
import json
import os
import platform
import sys


def load(path):
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    runs = {}
    for b in data["benchmarks"]:
        if b.get("error_occurred"):
            runs[b["run_name"]] = {"error": b.get("error_message", "error")}
            continue
        # With repetitions only the median counts; a single run stands for itself.
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        name = b["run_name"]
        if b.get("run_type") == "iteration" and name in runs:
            continue
        runs[name] = b
    return runs


def find(runs, prefix):
    for name, run in runs.items():
        if name == prefix or name.startswith(prefix + "/"):
            return run
    return None


def ms(run):
    unit = run.get("time_unit", "ns")
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[unit]
    return run["real_time"] * scale


def machine():
    model = platform.processor() or "unknown CPU"
    try:
        with open("/proc/cpuinfo", encoding="utf-8") as f:
            for line in f:
                if line.startswith("model name"):
                    model = line.split(":", 1)[1].strip()
                    break
    except OSError:
        pass
    load = ""
    try:
        with open("/proc/loadavg", encoding="utf-8") as f:
            load = f", load average {f.read().split()[1]} over the last 5 minutes"
    except OSError:
        pass
    return f"{os.cpu_count()} CPUs (nproc), {model}{load}"


def rows(runs):
    out = []

    def add(label, figure, floor, ratio, budget, met, unit):
        out.append((label, figure, floor, ratio, budget, met, unit))

    def timed(label, name, floor_name, budget_text, check):
        app, base = find(runs, name), find(runs, floor_name)
        if not app or not base or "error" in app or "error" in base:
            add(label, None, None, None, budget_text, "not run", "ms")
            return
        a, f = ms(app), ms(base)
        add(label, a, f, a / f, budget_text, "yes" if check(a, f) else "NO", "ms")

    # The budget is set against the text floor; the rectangle floor shows what text itself costs.
    timed("Cold start to the first frame, against a bare window", "BM_ColdStart", "BM_ColdStart_Floor",
          "–", lambda a, f: True)
    timed("Cold start to the first frame, against one line of text", "BM_ColdStart", "BM_ColdStart_TextFloor",
          "≤ 1.5 × floor", lambda a, f: a <= 1.5 * f)

    # A member already logged in: the process's start and the first chain, against the text window's
    # start and the chain's delays; read with the two budgets above in mind, it has none of its own.
    app, base = find(runs, "BM_StartToHome"), find(runs, "BM_ColdStart_TextFloor")
    label = "Start with a stored identity to the end of the home chain (6 replies)"
    if app and base and "error" not in app and "error" not in base:
        a, f = ms(app), ms(base) + app["delays_ms"]
        add(label, a, f, a / f, "–", "yes", "ms")
    else:
        add(label, None, None, None, "–", "not run", "ms")

    for label, name in (("Home chain, first of a run (6 replies)", "BM_HomeChain_First"),
                        ("Home chain, later (5 replies)", "BM_HomeChain_Later")):
        run = find(runs, name)
        if not run or "error" in run:
            add(label, None, None, None, "≤ floor + 30 ms", "not run", "ms")
            continue
        a, f = ms(run), run["floor_ms"]
        add(label, a, f, a / f, "≤ floor + 30 ms", "yes" if a <= f + 30 else "NO", "ms")

    timed("Home grid, build and paint", "BM_Grid_Build", "BM_Grid_Build_Floor", "–", lambda a, f: True)
    timed("100-row list, build and paint", "BM_List_Build/100", "BM_List_Build_Floor/100",
          "≤ 8 ms", lambda a, f: a <= 8)
    timed("1,000-row list, build and paint", "BM_List_Build/1000", "BM_List_Build_Floor/1000",
          "≤ 50 ms", lambda a, f: a <= 50)
    timed("One scroll frame, 1,000 rows", "BM_List_ScrollFrame", "BM_List_ScrollFrame_Floor",
          "≤ 8 ms", lambda a, f: a <= 8)
    timed("Survey page turn, fill, lay out and paint", "BM_Survey_PageTurn", "BM_Survey_PageTurn_Floor",
          "≤ 8 ms", lambda a, f: a <= 8)
    timed("100-row survey list, build and paint", "BM_SurveyList_Build/100", "BM_List_Build_Floor/100",
          "≤ 8 ms", lambda a, f: a <= 8)
    # The notifications' rows hold more (an icon, wrapped text, a date, a mark): read against the same floors.
    timed("100 notices, build and paint", "BM_BildirimList_Build/100", "BM_List_Build_Floor/100",
          "≤ 8 ms", lambda a, f: a <= 8)
    timed("1,000 notices, build and paint", "BM_BildirimList_Build/1000", "BM_List_Build_Floor/1000",
          "≤ 50 ms", lambda a, f: a <= 50)
    timed("One scroll frame, 1,000 notices", "BM_BildirimList_ScrollFrame", "BM_List_ScrollFrame_Floor",
          "≤ 8 ms", lambda a, f: a <= 8)
    # The reference lists' rows hold a wrapped name (and, for some, a second label) between two icons.
    for what, name in (("job ads", "BM_IlanList"), ("institutions", "BM_KurumList"),
                       ("legislation documents", "BM_MevzuatList"),
                       ("technical documents (top level)", "BM_AjandaList"), ("videos", "BM_VideolarList")):
        timed(f"100 {what}, build and paint", f"{name}_Build/100", "BM_List_Build_Floor/100",
              "≤ 8 ms", lambda a, f: a <= 8)
        timed(f"1,000 {what}, build and paint", f"{name}_Build/1000", "BM_List_Build_Floor/1000",
              "≤ 50 ms", lambda a, f: a <= 50)
        timed(f"One scroll frame, 1,000 {what}", f"{name}_ScrollFrame", "BM_List_ScrollFrame_Floor",
              "≤ 8 ms", lambda a, f: a <= 8)
    timed("Calculator list (11 rows), build and paint", "BM_HesapMakinesiList_Build/11", "BM_List_Build_Floor/11",
          "≤ 8 ms", lambda a, f: a <= 8)

    timed("Conversation list, 100 rows, build and paint", "BM_InboxList_Build/100", "BM_List_Build_Floor/100",
          "≤ 8 ms", lambda a, f: a <= 8)
    timed("Conversation list, 1,000 rows, build and paint", "BM_InboxList_Build/1000",
          "BM_List_Build_Floor/1000", "≤ 50 ms", lambda a, f: a <= 50)
    timed("Conversation list, one scroll frame", "BM_InboxList_ScrollFrame", "BM_List_ScrollFrame_Floor",
          "≤ 8 ms", lambda a, f: a <= 8)
    timed("Thread, 1,000 bubbles, build and paint", "BM_InboxReadList_Build/1000", "BM_List_Build_Floor/1000",
          "≤ 50 ms", lambda a, f: a <= 50)

    # The forum's lists against the plain list floors of the same number of rows.
    timed("100-topic forum list, build and paint", "BM_SSSList_Build/100", "BM_List_Build_Floor/100",
          "≤ 8 ms", lambda a, f: a <= 8)
    timed("1,000-topic forum list, build and paint", "BM_SSSList_Build/1000", "BM_List_Build_Floor/1000",
          "≤ 50 ms", lambda a, f: a <= 50)
    timed("One scroll frame, 1,000 forum topics", "BM_SSSList_ScrollFrame", "BM_List_ScrollFrame_Floor",
          "≤ 8 ms", lambda a, f: a <= 8)
    timed("Forum thread of 1,000 answers, build and paint", "BM_SSSOkuList_Build/1000", "BM_List_Build_Floor/1000",
          "≤ 50 ms", lambda a, f: a <= 50)

    # A 10 MB text from the service where a member reads it, at 640 × 1136; the budget is absolute.
    for what, name in (("forum answer", "BM_LongText_Answer"), ("notice", "BM_LongText_Notice"),
                       ("forum topic title", "BM_LongText_Title")):
        for kind, arg in (("one word", 0), ("with spaces", 1)):
            label = f"10 MB {what}, {kind}: set, laid out and first painted"
            run = find(runs, f"{name}/spaces:{arg}")
            if not run or "error" in run:
                add(label, None, None, None, "< 50 ms", "not run", "ms")
                continue
            a = ms(run)
            add(label, a, None, None, "< 50 ms", "yes" if a < 50 else "NO", "ms")

    timed("200 course cards, build and paint", "BM_Cards_Build/200", "BM_Cards_Build_Floor/200",
          "≤ 2 × floor", lambda a, f: a <= 2 * f)
    for label, name, budget in (("One scroll frame of cards while pictures land", "BM_Cards_ScrollFrame", 8),
                                ("A 1280 × 720 PNG landed, interface thread", "BM_Picture_Land", 2)):
        run = find(runs, name)
        if not run or "error" in run:
            add(label, None, None, None, f"≤ {budget} ms", "not run", "ms")
            continue
        a = ms(run)
        add(label, a, None, None, f"≤ {budget} ms", "yes" if a <= budget else "NO", "ms")

    lists_at_any_size(runs, add)

    app, base = find(runs, "BM_Reply_Read"), find(runs, "BM_Reply_Read_Floor")
    if app and base and "error" not in app and "error" not in base:
        a, f = app["items_per_second"], base["items_per_second"]
        add("Reply reading, 10,000 records", a, f, a / f, "≥ ⅓ × floor", "yes" if a >= f / 3 else "NO", "records/s")
    else:
        add("Reply reading, 10,000 records", None, None, None, "≥ ⅓ × floor", "not run", "records/s")

    app, base = find(runs, "BM_ColdStart"), find(runs, "BM_ColdStart_TextFloor")
    if app and base and "error" not in app and "error" not in base:
        a, f = app["peak_MB"], base["peak_MB"]
        add("Peak memory after start-up", a, f, a / f, "< 60 MB", "yes" if a < 60 else "NO", "MB")
    else:
        add("Peak memory after start-up", None, None, None, "< 60 MB", "not run", "MB")
    return out


# The kinds of the lists at any size (bench_list_sizes.cpp), with where each opens.
LIST_KINDS = (
    ("plain", "Plain rows (surveys)", "at the top"),
    ("notices", "Notices", "at the top"),
    ("conversations", "Conversations", "at the top"),
    ("bubbles", "Thread bubbles", "at the end, where a thread opens"),
    ("topics", "Forum topics", "at the top"),
    ("answers", "Forum answers", "at the top"),
    ("legislation", "Legislation", "at the top"),
    ("jobads", "Job ads", "at the top"),
    ("courses", "Course cards", "at the top"),
)
LIST_SIZES = (100, 1000, 10000, 100000)
KB = 1024
MB = 1024 * 1024


def lists_at_any_size(runs, add):
    """Every kind of list at every size: its opening, its scroll frames and its memory per record."""
    for kind, label, place in LIST_KINDS:
        open_floor = find(runs, f"BM_Lists_OpenFloor/{kind}")
        frame_floor = find(runs, f"BM_Lists_FrameFloor/{kind}")
        for n in LIST_SIZES:
            what = f"{label}, {n:,} records"

            def against(row_label, name, floor, budget_text, check):
                app = find(runs, name)
                if not app or "error" in app:
                    add(row_label, None, None, None, budget_text, "not run", "ms")
                    return
                a = ms(app)
                if not floor or "error" in floor:
                    add(row_label, a, None, None, budget_text, "not run", "ms")
                    return
                f = ms(floor)
                add(row_label, a, f, a / f, budget_text, "yes" if check(a, f) else "NO", "ms")

            if n == 100:
                against(f"{what}: opening, build and first frame", f"BM_Lists_Open/{kind}/{n}", open_floor,
                        "≤ 1.5 × floor and < 16 ms", lambda a, f: a <= 1.5 * f and a < 16)
            else:
                against(f"{what}: opening, build and first frame", f"BM_Lists_Open/{kind}/{n}", open_floor,
                        "< 16 ms", lambda a, f: a < 16)
            against(f"{what}: scroll frame {place}", f"BM_Lists_Frame/{kind}/{n}", frame_floor,
                    "≤ 1.2 × floor", lambda a, f: a <= 1.2 * f)
            against(f"{what}: scroll frame there after the far end and back", f"BM_Lists_FrameAfterEnd/{kind}/{n}",
                    frame_floor, "≤ 1.2 × floor", lambda a, f: a <= 1.2 * f)
            run = find(runs, f"BM_Lists_Memory/{kind}/{n}")
            budget = "< 1 KB" if n == 100000 else "–"
            label_memory = f"{what}: memory per record beyond its text"
            if not run or "error" in run:
                add(label_memory, None, None, None, budget, "not run", "bytes")
                continue
            b = run["bytes_per_record"]
            met = ("yes" if b < KB else "NO") if n == 100000 else "–"
            add(label_memory, b, None, None, budget, met, "bytes")

    run = find(runs, "BM_Lists_Huge/notices/200000")
    peak_label = "200,000 notices: peak memory (resident, screen opened, to the end and back, left)"
    held_label = "200,000 notices: held after leaving the screen, beyond the records' text"
    if not run or "error" in run:
        add(peak_label, None, None, None, "< 300 MB", "not run", "MB")
        add(held_label, None, None, None, "≤ 50 MB", "not run", "MB")
        return
    peak, held = run["peak_MB"], run["held_after_leaving_MB"]
    add(peak_label, peak, None, None, "< 300 MB", "yes" if peak < 300 else "NO", "MB")
    add(held_label, held, None, None, "≤ 50 MB", "yes" if held <= 50 else "NO", "MB")


def number(value, unit):
    if value is None:
        return "–"
    if unit == "bytes":
        return f"{value / KB:.1f} KB" if value >= KB else f"{value:.0f} B"
    if unit == "records/s":
        return f"{value / 1e6:.2f} M/s"
    if unit == "MB":
        return f"{value:.1f} MB"
    return f"{value:.2f} ms" if value < 100 else f"{value:.0f} ms"


def render(table, markdown):
    header = ("What", "Figure", "Floor", "Ratio", "Budget", "Met")
    lines = []
    cells = [(r[0], number(r[1], r[6]), number(r[2], r[6]),
              "–" if r[3] is None else f"{r[3]:.2f}", r[4], r[5]) for r in table]
    if markdown:
        lines.append("| " + " | ".join(header) + " |")
        lines.append("|---|---:|---:|---:|---|---|")
        for c in cells:
            lines.append("| " + " | ".join(c) + " |")
    else:
        widths = [max(len(str(x)) for x in col) for col in zip(header, *cells)]
        for c in [header] + cells:
            lines.append("  ".join(str(x).ljust(w) for x, w in zip(c, widths)).rstrip())
    return "\n".join(lines)


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    table = rows(load(argv[1]))
    print(f"Machine: {machine()}")
    print(render(table, markdown=False))
    if len(argv) >= 4 and argv[2] == "--markdown":
        with open(argv[3], "w", encoding="utf-8") as f:
            f.write("# Benchmark results\n\n")
            f.write("Taken by `scripts/bench` (release build, offscreen platform, median of the repetitions). ")
            f.write("Machine: " + machine() + ".\n\n")
            f.write(render(table, markdown=True) + "\n\n")
            f.write("Ratio is figure over floor (for reply reading, the app's rate over the plain split's). ")
            f.write("Floors: a bare Qt window painting one rectangle, and one showing a line of text in the ")
            f.write("embedded face (cold start; peak memory against the second); the text window's start and ")
            f.write("the sum of the demo service's reply delays (start to home); the sum of ")
            f.write("the demo service's reply delays (home chain); the same tiles, rows or survey page laid out and ")
            f.write("painted straight with QPainter onto an image (grid, lists, scroll frame, page turn); a plain split of the same ")
            f.write("bytes on \"|\" and \"~\" (reply reading). Lists at any size: their holders filled directly; ")
            f.write("the floors are the same rows made and painted straight, the rows in view laid out at the opening ")
            f.write("(100 records) and on a frame those that come into view; memory per record is the heap the list ")
            f.write("holds beyond its records (the heap in use after the records were made, and again after the list ")
            f.write("was opened and had been to its far end and back), divided by the records.\n")
    bad = [r[0] for r in table if r[5] == "not run"]
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
