#!/usr/bin/env python3
"""Writes the benchmark report (Markdown) from the JSON results of the benchmark programs.

    report.py RESULTS OUT [--build DIR] [--repetitions N] [--note TEXT]

RESULTS holds the programs' Google Benchmark JSON files (`--benchmark_out`, any name;
a program run twice may leave two) and, as scripts/bench writes it, `runs.tsv`: one line
per program run with the JSON file's name (without .json), the program, wall seconds,
exit status and how it was started. Every target, with
the issue it came from, is in TARGETS below; nothing else in the report is hand-written.
Standard library only.
"""

import argparse
import datetime
import json
import math
import os
import platform
import re
import subprocess
import sys
from dataclasses import dataclass
from pathlib import Path

NS, US, MS = 1e-9, 1e-6, 1e-3


@dataclass(frozen=True)
class Target:
    """One figure an issue asked for.

    `pattern` is matched against the whole of a benchmark's name (without the
    iterations, repeats and manual-time suffixes). `measure` is "time" (the median real
    time of an iteration, in seconds), the name of one of the benchmark's counters, or
    "ratio" (its median real time over that of `baseline`, the name the pattern's match
    expands `baseline` to, run in the same program). `limit` is the most the figure may
    be (or, with `exact`, what it must be); None for a figure asked for without a bound.
    A target with no `program` is one that no benchmark program measures.
    """

    program: str
    pattern: str
    measure: str
    limit: float | None
    issue: str
    baseline: str = ""
    exact: bool = False
    what: str = ""


TARGETS = [
    Target("EngineBench", "BM_IdleFrameThousandComponents", "time", 5 * US, "2, 19"),
    Target("EngineBench", "BM_IdleFrameThousandComponents", "allocs/frame", 0, "2, 19", exact=True),
    Target("EngineBench", "BM_TenThousandTimedRoutines", "time", 200 * US, "2"),
    Target("EngineBench", "BM_PreferenceFlushFiftyKeys", "time", None, "19"),
    Target("AnimBench", r"BM_Update_Ours/(\d+)", "per_tween", 7 * NS, "9"),
    Target("AnimBench", r"BM_Update_Ours/(\d+)", "ratio", 0.5, "9", baseline=r"BM_Update_Peer/\1"),
    Target("AnimBench", "BM_Create_Ours", "time", 40 * NS, "9"),
    Target("AnimBench", "BM_Create_Ours", "allocs/tween", 0, "9", exact=True),
    Target("AnimBench", "BM_Create_Ours", "ratio", None, "9", baseline="BM_Create_Peer"),
    Target("AnimBench", "BM_TenThousandTransformTweensAlone|BM_HundredSequencesOfHundredFloatTweens", "time",
           1 * MS, "3"),
    Target("AnimBench", "BM_TenThousandTransformTweensAlone|BM_HundredSequencesOfHundredFloatTweens",
           "allocs/frame", 0, "3", exact=True),
    Target("UiDrawBench", "BM_DemoDrawUnchangedTexts", "time", 2 * MS, "3"),
    Target("TextBench", r"BM_RichTextParse/shape:\d", "time", None, "10"),
    Target("TextBench", "BM_LabelAtAThousandSizes", "peakMB", None, "10"),
    Target("KitBench", "BM_BroadcastTo100Listeners", "time", 2 * US, "4"),
    Target("KitBench", "BM_LoadConfig50KB", "time", 2 * MS, "4"),
    Target("QuestionsDrawBench", "BM_Draw_Shipped", "ratio", 1.2, "5", baseline="BM_Draw_Shipped_RawLoop"),
    Target("QuestionsDrawBench", "BM_Select_Shipped", "ratio", 1.2, "5", baseline="BM_Select_Shipped_HandWritten"),
    Target("QuestionsDrawBench", "BM_Draw_100k", "ratio", 1.1, "5, 9", baseline="BM_Draw_100k_RawLoop"),
    Target("QuestionsCipherBench", "BM_Decrypt64_Ours", "ratio", 1.0, "5", baseline="BM_Decrypt64_Libmcrypt"),
    Target("QuestionsCipherBench", "BM_Decrypt64_Ours", "ratio", 1.0, "5",
           baseline="BM_Decrypt64_LibmcryptOpenPerCall"),
    Target("QuestionsBuilderBench", "BM_BuildData_100k", "time", None, "5"),
    Target("AudioBench", r"BM_LoadCatalogueAtStartUp/\d+", "time", None, "6"),
    Target("AudioBench", "BM_PlaySoundRequest", "call_ns", None, "6, 9"),
    Target("AudioBench", "BM_LongestFrameWhileATrackStarts", "time", None, "6"),
    Target("AdsBench", "BM_ChooseAndShowInterstitial", "time", 5 * US, "11"),
    Target("AnalyticsBench", "BM_Record10000Events(OverTheBus)?", "per_event", 2 * US, "12"),
    Target("SuggestVideoBench", "BM_DecodeFrame", "time", None, "14"),
    Target("SuggestVideoBench", "BM_UploadAndDrawNewFrame", "time", 4 * MS, "14"),
    Target("PlayBench", "BM_QuestionShown", "time", 200 * US, "13"),
    Target("PlayBench", "BM_PlayFrameDrawnUnchanged", "time", 2 * MS, "13"),
    Target("LaunchBench", "BM_Launch_Game_Window", "time", 150 * MS, "13"),
    Target("LaunchBench", "BM_Launch_Game_Window", "ratio", None, "13", baseline="BM_Launch_Bare_Window"),
    Target("LaunchBench", "BM_Launch_Game_Headless", "ratio", None, "13", baseline="BM_Launch_Bare_Headless"),
    Target("StatsBench", "BM_StatsScreenOpened", "time", 20 * MS, "20"),
    Target("", "", "", None, "6", what="the whole sound set under 8 MB"),
    Target("", "", "", None, "18",
           what="resident memory after autoplayed game 1,000 within 5 % of game 10 (the soak campaign's)"),
]

# What each program measures, in the report's order; other programs with results or
# targets follow, under their own names.
PROGRAMS = {
    "EngineBench": "frame loop, routines, preference flush",
    "AnimBench": "tweens, against a header-only tween library (the peer)",
    "UiDrawBench": "the demo scene drawn at 540 × 960",
    "TextBench": "rich-text markup of 1 MB; a label at 1,000 font sizes (run alone: its peak memory)",
    "KitBench": "listener bus, configuration",
    "QuestionsDrawBench": "the question draw, against raw sqlite3 loops",
    "QuestionsCipherBench": "the answer cipher, against libmcrypt",
    "QuestionsBuilderBench": "the question database builder",
    "AudioBench": "sound catalogue, sound requests, a track's start",
    "AdsBench": "choosing and showing an interstitial",
    "AnalyticsBench": "recording 10,000 analytics events",
    "SuggestVideoBench": "the suggestion video's frame decode, and its upload with the draw",
    "PlayBench": "a question shown; the play screen drawn at 1080 × 1920",
    "LaunchBench": "launch to the first drawn frame, against a bare SDL2 program",
    "StatsBench": "opening the statistics screen with 10,000 games",
}

# Counters that are times (seconds, or the unit their name ends in) or sizes.
TIME_COUNTERS = {"per_tween": 1.0, "per_event": 1.0, "call_ns": NS, "request_ns": NS, "worst_ms": MS}
SIZE_COUNTERS = {"peakMB", "grownMB"}
TIME_UNITS = {"ns": NS, "us": US, "ms": MS, "s": 1.0}
NAME_SUFFIXES = re.compile(r"/(iterations:\d+|repeats:\d+|manual_time|real_time|min_time:[0-9.]+s?)")


@dataclass
class Result:
    """One benchmark's aggregates: medians and coefficients of variation, in SI units."""

    name: str
    runs: int = 0
    time: float = math.nan
    time_cv: float = math.nan
    counters: dict | None = None
    counter_cvs: dict | None = None
    label: str = ""
    error: str = ""
    order: tuple = ()


def clean_name(run_name):
    return NAME_SUFFIXES.sub("", run_name)


def counter_value(name, value):
    return value * TIME_COUNTERS.get(name, 1.0)


RESERVED = {"name", "family_index", "per_family_instance_index", "run_name", "run_type", "repetitions",
            "repetition_index", "threads", "aggregate_name", "aggregate_unit", "iterations", "real_time",
            "cpu_time", "time_unit", "label", "error_occurred", "error_message", "bytes_per_second",
            "items_per_second"}


def read_results(benchmarks):
    """The results of one program's JSON `benchmarks` list, in their order."""
    results = {}
    for run in benchmarks:
        name = clean_name(run.get("run_name", run["name"]))
        result = results.setdefault(
            name, Result(name, order=(run.get("family_index", 0), run.get("per_family_instance_index", 0))))
        if run.get("error_occurred"):
            result.error = run.get("error_message", "failed")
            continue
        counters = {key: value for key, value in run.items() if key not in RESERVED}
        aggregate = run.get("aggregate_name")
        unit = TIME_UNITS[run.get("time_unit", "ns")]
        if run.get("run_type") == "iteration" and not result.runs:
            # A single run without aggregates: its own figures stand for the median.
            result.runs, result.time = 1, run["real_time"] * unit
            result.counters = {key: counter_value(key, value) for key, value in counters.items()}
        elif aggregate == "median":
            result.runs, result.time = run.get("repetitions", 0), run["real_time"] * unit
            result.counters = {key: counter_value(key, value) for key, value in counters.items()}
        elif aggregate == "cv":
            result.time_cv = run["real_time"]
            result.counter_cvs = counters
        if run.get("label"):
            result.label = run["label"]
    # Repetitions may run interleaved; the report keeps the program's own order.
    return sorted(results.values(), key=lambda result: result.order)


def format_time(seconds):
    if seconds is None or math.isnan(seconds):
        return "—"
    for unit, scale in (("s", 1.0), ("ms", MS), ("µs", US), ("ns", NS)):
        if abs(seconds) >= scale or unit == "ns":
            return f"{format_number(seconds / scale, counts=False)} {unit}"
    return "—"


def format_number(value, counts=True):
    """Three figures or so; a whole count (as most counters are) as it is."""
    if value is None or math.isnan(value):
        return "—"
    if counts and value == int(value) and abs(value) < 1e15:
        return f"{int(value):,}"
    magnitude = abs(value)
    if magnitude >= 100:
        return f"{value:,.0f}"
    if magnitude >= 10:
        return f"{value:.1f}"
    if magnitude >= 0.01:
        return f"{value:.2f}"
    return f"{value:.2g}"


def format_measure(measure, value):
    if measure == "time" or measure in TIME_COUNTERS:
        return format_time(value)
    if measure in SIZE_COUNTERS:
        return f"{format_number(value)} MB"
    if measure == "ratio":
        return f"{value:.3f}" if not math.isnan(value) else "—"
    return format_number(value)


def format_cv(cv):
    return "—" if cv is None or math.isnan(cv) else f"{cv * 100:.1f} %"


def format_limit(target):
    if target.limit is None:
        return "—"
    if target.exact:
        return f"= {format_number(target.limit)}"
    if target.measure == "ratio":
        return f"≤ {target.limit:g}"
    # A bound reads as the issue wrote it: 5 µs, not 5.00 µs.
    return "≤ " + re.sub(r"\.0+(?= )|(?<=\.\d)0+(?= )", "", format_measure(target.measure, target.limit))


def describe(target):
    pattern = "every benchmark" if target.pattern == ".*" else f"`{target.pattern}`"
    return f"{pattern} {target.measure}"


def verdict(target, value):
    if target.limit is None:
        return "figure"
    if value is None or math.isnan(value):
        return "no figure"
    met = value == target.limit if target.exact else value <= target.limit
    return "pass" if met else "**FAIL**"


def issues(target):
    return ", ".join(f"#{issue.strip()}" for issue in target.issue.split(","))


def row(cells):
    return "| " + " | ".join(cells) + " |"


class Program:
    """The results and targets of one benchmark program, and its tables."""

    def __init__(self, name, results, runs, targets):
        self.name = name
        self.results = results
        self.runs = runs
        self.targets = [target for target in targets if target.program == name]
        self.verdicts = []  # each target's result, in the report's order
        self.failures = []  # what failed or gave no figure, for the summary

    def judge(self, status, what, target=None, value=None):
        self.verdicts.append(status)
        if status in ("**FAIL**", "no figure") or status.startswith("error"):
            failure = f"{self.name} `{what}`: {status.strip('*').lower()}"
            if status == "**FAIL**":
                failure += f", {format_measure(target.measure, value)} against {format_limit(target)}"
            self.failures.append(failure)
        return status

    def matching(self, result):
        return [(target, match) for target in self.targets
                if (match := re.fullmatch(target.pattern, result.name))]

    def baselines(self):
        names = set()
        for result in self.results:
            for target, match in self.matching(result):
                if target.measure == "ratio":
                    names.add(match.expand(target.baseline))
        return names

    def measured_rows(self):
        lines = [row(["benchmark", "median", "cv", "runs", "target", "issue", "result", "also measured"]),
                 row(["---", "---:", "---:", "---:", "---:", "---", "---", "---"])]
        baselines = self.baselines()
        for result in self.results:
            matched = [(target, match) for target, match in self.matching(result) if target.measure != "ratio"]
            time_target = next((target for target, _ in matched if target.measure == "time"), None)
            also = self.also(result, {target.measure for target, _ in matched})
            if result.error:
                status = "error: " + result.error
                for target, _ in matched:
                    self.judge(status, f"{result.name} {target.measure}")
                lines.append(row([f"`{result.name}`", "—", "—", "—", format_limit(time_target) if time_target else "—",
                                  issues(time_target) if time_target else "", status, also]))
                continue
            if time_target:
                status = self.judge(verdict(time_target, result.time), result.name, time_target, result.time)
            else:
                status = "baseline" if result.name in baselines else ""
            lines.append(row([f"`{result.name}`", format_time(result.time), format_cv(result.time_cv), str(result.runs),
                              format_limit(time_target) if time_target else "—",
                              issues(time_target) if time_target else "", status, also]))
            for target, _ in matched:
                if target.measure == "time":
                    continue
                value = (result.counters or {}).get(target.measure, math.nan)
                cv = (result.counter_cvs or {}).get(target.measure, math.nan)
                status = self.judge(verdict(target, value), f"{result.name} {target.measure}", target, value)
                lines.append(row([f"↳ {target.measure}", format_measure(target.measure, value), format_cv(cv), "",
                                  format_limit(target), issues(target), status, ""]))
        for target in self.targets:
            if not any(re.fullmatch(target.pattern, result.name) for result in self.results):
                self.judge("not measured", describe(target))
                lines.append(row([describe(target), "—", "—", "—", format_limit(target),
                                  issues(target), "not measured", ""]))
        return lines

    @staticmethod
    def also(result, shown):
        parts = [result.label] if result.label else []
        for key, value in (result.counters or {}).items():
            if key not in shown:
                parts.append(f"{key} {format_measure(key, value)}")
        return "; ".join(parts)

    def ratio_rows(self):
        by_name = {result.name: result for result in self.results}
        lines = []
        for result in self.results:
            for target, match in self.matching(result):
                if target.measure != "ratio":
                    continue
                baseline = by_name.get(match.expand(target.baseline))
                value = result.time / baseline.time if baseline and baseline.time > 0 else math.nan
                status = self.judge(verdict(target, value), f"{result.name} ratio", target, value)
                lines.append(row([f"`{result.name}`", f"`{match.expand(target.baseline)}`", format_time(result.time),
                                  format_time(baseline.time if baseline else math.nan), format_measure("ratio", value),
                                  format_limit(target), issues(target), status]))
        if not lines:
            return []
        return ["", "Against the baseline measured in the same run (ratio of the medians):", "",
                row(["ours", "baseline", "ours", "baseline", "ratio", "target", "issue", "result"]),
                row(["---", "---", "---:", "---:", "---:", "---:", "---", "---"])] + lines

    def not_built_rows(self):
        lines = [row(["benchmark", "target", "issue", "result"]), row(["---", "---:", "---", "---"])]
        for target in self.targets:
            self.judge("not built", describe(target))
            lines.append(row([describe(target), format_limit(target), issues(target),
                              "not built"]))
        return lines

    @staticmethod
    def run_line(run):
        parts = []
        if run["seconds"] is not None:
            parts.append(f"ran {run['seconds']:.0f} s" + (f" ({run['how']})" if run["how"] else ""))
        if run["status"]:
            parts.append(f"**exited with status {run['status']}**")
        if run["unreadable"]:
            parts.append("**its results could not be read**")
        load_average = run["context"].get("load_avg")
        if load_average:
            parts.append(f"load average at its start {load_average[0]:.1f}")
        line = "; ".join(parts)
        return f"{line[0].upper()}{line[1:]}." if line else ""

    def section(self):
        heading = f"## {self.name}"
        if self.name in PROGRAMS:
            heading += f" — {PROGRAMS[self.name]}"
        if not self.runs:
            return [heading, "", "Not built in this tree.", ""] + self.not_built_rows() + [""]
        lines = [heading, ""] + [f"- {line}" for run in self.runs if (line := self.run_line(run))]
        lines.append("")
        if not self.results:
            lines += ["The program gave no results.", ""]
            for target in self.targets:
                self.judge("error", describe(target))
            return lines
        return lines + self.measured_rows() + self.ratio_rows() + [""]


def read_runs(results_dir):
    """The program runs that runs.tsv lists, then any other JSON file of the folder."""
    runs = []
    runs_file = results_dir / "runs.tsv"
    if runs_file.exists():
        for line in runs_file.read_text(encoding="utf-8").splitlines():
            fields = line.split("\t") + [""] * 5
            if fields[0] and fields[1]:
                runs.append({"out": fields[0], "program": fields[1], "seconds": float(fields[2] or 0),
                             "status": int(fields[3] or 0), "how": fields[4]})
    listed = {run["out"] for run in runs}
    for file in sorted(results_dir.glob("*.json")):
        if file.stem not in listed:
            runs.append({"out": file.stem, "program": "", "seconds": None, "status": 0, "how": ""})
    return runs


def load(results_dir, targets):
    """Every program with results, runs or targets, in the report's order."""
    programs = {}
    for run in read_runs(results_dir):
        file = results_dir / f"{run['out']}.json"
        data = None
        try:
            data = json.loads(file.read_text(encoding="utf-8"))
        except FileNotFoundError:
            pass
        except (OSError, ValueError) as error:
            print(f"report.py: {file}: {error}", file=sys.stderr)
        run["unreadable"] = file.exists() and data is None
        run["context"] = data.get("context", {}) if data else {}
        name = run["program"] or Path(run["context"].get("executable", run["out"])).name
        entry = programs.setdefault(name, {"results": [], "runs": []})
        entry["runs"].append(run)
        if data:
            entry["results"] += read_results(data.get("benchmarks", []))
    wanted = set(programs) | {target.program for target in targets if target.program}
    names = [name for name in PROGRAMS if name in wanted] + sorted(wanted - set(PROGRAMS))
    return [Program(name, programs.get(name, {}).get("results", []), programs.get(name, {}).get("runs", []), targets)
            for name in names]


def command_line(command):
    try:
        return subprocess.run(command, capture_output=True, text=True, check=False).stdout.strip()
    except OSError:
        return ""


def cmake_cache(build_dir):
    entries = {}
    cache = build_dir / "CMakeCache.txt" if build_dir else None
    if cache and cache.exists():
        for line in cache.read_text(encoding="utf-8", errors="replace").splitlines():
            if ":" in line and "=" in line and not line.startswith(("#", "//")):
                key, value = line.split("=", 1)
                entries[key.split(":", 1)[0]] = value
    return entries


def cpu_model():
    try:
        for line in Path("/proc/cpuinfo").read_text(encoding="utf-8").splitlines():
            if line.startswith("model name"):
                return line.split(":", 1)[1].strip()
    except OSError:
        pass
    return platform.processor() or "unknown"


def memory():
    try:
        for line in Path("/proc/meminfo").read_text(encoding="utf-8").splitlines():
            if line.startswith("MemTotal:"):
                return f"{int(line.split()[1]) / 1024 / 1024:.1f} GiB"
    except OSError:
        pass
    return "unknown"


def os_name():
    try:
        for line in Path("/etc/os-release").read_text(encoding="utf-8").splitlines():
            if line.startswith("PRETTY_NAME="):
                return line.split("=", 1)[1].strip('"')
    except OSError:
        pass
    return platform.system()


def machine(build_dir, programs, repetitions, note):
    cache = cmake_cache(build_dir)
    compiler = cache.get("CMAKE_CXX_COMPILER", "c++")
    compiler_version = command_line([compiler, "--version"]).splitlines()
    build_type = cache.get("CMAKE_BUILD_TYPE", "unknown")
    flags = cache.get(f"CMAKE_CXX_FLAGS_{build_type.upper()}", "")
    contexts = [run["context"] for program in programs for run in program.runs if run["context"]]
    dates = sorted(context["date"] for context in contexts if "date" in context)
    library = command_line(["dpkg-query", "-W", "-f=${Version}", "libbenchmark-dev"])
    library_build = next((context.get("library_build_type") for context in contexts), None)
    commit = command_line(["git", "rev-parse", "--short", "HEAD"])
    total = sum(run["seconds"] or 0 for program in programs for run in program.runs)
    lines = [
        "## Machine", "",
        f"- CPU: {cpu_model()}, {os.cpu_count()} logical cores"
        f" ({len(os.sched_getaffinity(0)) if hasattr(os, 'sched_getaffinity') else os.cpu_count()} usable)",
        f"- Memory: {memory()}",
        f"- System: {os_name()}, kernel {platform.release()}",
        f"- Compiler: {compiler_version[0] if compiler_version else compiler}",
        f"- Build: {build_type}" + (f" (`{flags}`)" if flags else "") + (f", commit {commit}" if commit else ""),
        "- Google Benchmark" + (f" {library}" if library else "") +
        (f" (the library itself is a {library_build} build: its checks, not the code measured)"
         if library_build and library_build != "release" else ""),
        f"- Date: {dates[0] if dates else datetime.datetime.now().isoformat(timespec='seconds')}"
        + (f" to {dates[-1]}" if len(dates) > 1 else ""),
        f"- Repetitions: {repetitions} of each benchmark, unless the program sets its own count (the "
        "`runs` column); median and coefficient of variation (cv) of the real time per iteration"
        if repetitions else "- Repetitions: as each program sets them (the `runs` column)",
        f"- Time: {total / 60:.1f} min for the programs' runs, the build aside" if total else None,
        f"- {note}" if note else None,
    ]
    return [line for line in lines if line is not None] + [""]


def unmeasured(targets):
    lines = [row(["target", "issue", "result"]), row(["---", "---", "---"])]
    for target in targets:
        if not target.program:
            lines.append(row([target.what, issues(target), "not measured"]))
    return lines


def report(results_dir, build_dir, repetitions, note="", targets=TARGETS):
    """The report's Markdown text for the results in `results_dir`, judged by `targets`."""
    programs = load(results_dir, targets)
    sections = [line for program in programs for line in program.section()]
    verdicts = [verdict for program in programs for verdict in program.verdicts]
    verdicts += ["not measured"] * sum(1 for target in targets if not target.program)
    counts = {}
    for status in verdicts:
        key = "fail" if status == "**FAIL**" else status.split(":")[0]
        counts[key] = counts.get(key, 0) + 1
    bounded = [key for key in ("pass", "fail", "no figure", "error", "not measured", "not built") if key in counts]
    summary = ", ".join(f"{counts[key]} {key}" for key in bounded)
    figures = counts.get("figure", 0)
    lines = ["# Benchmark report", "",
             "Written by `scripts/bench` from the benchmark programs' results; the targets and the "
             "issues they come from are listed in `bench/report.py`.", "",
             f"Targets: {summary}." + (f" {figures} more figures asked for without a bound." if figures else ""),
             ""]
    failures = [failure for program in programs for failure in program.failures]
    if failures:
        lines += ["Not met:", ""] + [f"- {failure}" for failure in failures] + [""]
    lines += machine(build_dir, programs, repetitions, note)
    lines += sections
    lines += ["## Targets no benchmark program measures", ""] + unmeasured(targets) + [""]
    return "\n".join(lines)


def main(argv):
    parser = argparse.ArgumentParser(description="Writes the benchmark report from the programs' JSON results.")
    parser.add_argument("results", type=Path, help="folder of the JSON results (and runs.tsv)")
    parser.add_argument("out", type=Path, help="the Markdown report to write")
    parser.add_argument("--build", type=Path, help="the build folder measured (for the compiler and build type)")
    parser.add_argument("--repetitions", type=int, default=0, help="the repetitions asked of every program")
    parser.add_argument("--note", default="", help="a line to add to the machine section")
    options = parser.parse_args(argv)
    if not options.results.is_dir():
        parser.error(f"{options.results} is not a folder")
    text = report(options.results, options.build, options.repetitions, options.note)
    temporary = options.out.with_name(options.out.name + ".tmp")
    temporary.write_text(text, encoding="utf-8")
    temporary.replace(options.out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
