#!/usr/bin/env python3
"""The benchmark report's judgement: units, bounds, ratios and what is missing."""

import importlib.util
import json
import math
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "bench" / "report.py"
spec = importlib.util.spec_from_file_location("report", SCRIPT)
report = importlib.util.module_from_spec(spec)
sys.modules["report"] = report
spec.loader.exec_module(report)
Target = report.Target
NS, US, MS = report.NS, report.US, report.MS


def aggregates(run_name, family, median, unit="us", cv=0.02, repetitions=5, **counters):
    """The median and cv entries Google Benchmark writes for one benchmark."""
    common = {"run_name": run_name, "run_type": "aggregate", "repetitions": repetitions, "threads": 1,
              "family_index": family, "per_family_instance_index": 0, "iterations": repetitions,
              "time_unit": unit}
    return [dict(common, name=run_name + "_median", aggregate_name="median", real_time=median, cpu_time=median,
                 **counters),
            dict(common, name=run_name + "_cv", aggregate_name="cv", aggregate_unit="percentage", real_time=cv,
                 cpu_time=cv, **{key: math.nan for key in counters})]


class ReportTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.results = Path(self.folder.name)
        self.runs = []

    def tearDown(self):
        self.folder.cleanup()

    def program(self, name, benchmarks, status=0, out=None):
        out = out or name
        data = {"context": {"executable": f"build/bench/{name}", "load_avg": [1.5, 1.0, 1.0]},
                "benchmarks": benchmarks}
        (self.results / f"{out}.json").write_text(json.dumps(data), encoding="utf-8")
        self.runs.append(f"{out}\t{name}\t3.0\t{status}\t")

    def write(self, targets):
        (self.results / "runs.tsv").write_text("\n".join(self.runs) + "\n", encoding="utf-8")
        return report.report(self.results, None, 5, targets=targets)

    @staticmethod
    def rows(text, first_cell):
        """The cells of every table row whose first cell is `first_cell`."""
        found = []
        for line in text.splitlines():
            cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
            if line.startswith("|") and cells[0] == first_cell:
                found.append(cells)
        return found

    def test_bounds_are_judged_in_the_units_of_each_figure(self):
        # (benchmark, median, its unit, the target's bound in seconds, expected result)
        cases = [
            ("BM_JustUnder", 4.9, "us", 5 * US, "pass"),
            ("BM_JustOver", 5.1, "us", 5 * US, "**FAIL**"),
            ("BM_Milliseconds", 0.0049, "ms", 5 * US, "pass"),
            ("BM_Nanoseconds", 5100.0, "ns", 5 * US, "**FAIL**"),
            ("BM_Seconds", 0.15, "s", 150 * MS, "pass"),
        ]
        benchmarks = [entry for family, (name, median, unit, _, _) in enumerate(cases)
                      for entry in aggregates(name, family, median, unit)]
        self.program("P", benchmarks)
        text = self.write([Target("P", name, "time", bound, "1") for name, _, _, bound, _ in cases])
        for name, _, _, _, expected in cases:
            with self.subTest(name):
                self.assertEqual(self.rows(text, f"`{name}`")[0][6], expected)
        self.assertIn("Targets: 3 pass, 2 fail.", text)
        self.assertIn("- P `BM_JustOver`: fail, 5.10 µs against ≤ 5 µs", text)

    def test_counters_keep_their_units_and_exact_counts_must_match(self):
        self.program("P", aggregates("BM_Tweens", 0, 200.0, per_tween=8e-9, call_ns=90.0, allocs=0.0)
                     + aggregates("BM_Draw", 1, 1.0, allocs=0.05))
        text = self.write([Target("P", "BM_Tweens", "per_tween", 7 * NS, "9"),
                           Target("P", "BM_Tweens", "call_ns", 100 * NS, "6"),
                           Target("P", "BM_Tweens|BM_Draw", "allocs", 0, "3", exact=True)])
        results = [cells[6] for cells in self.rows(text, "↳ per_tween") + self.rows(text, "↳ call_ns")
                   + self.rows(text, "↳ allocs")]
        self.assertEqual(results, ["**FAIL**", "pass", "pass", "**FAIL**"])
        self.assertEqual(self.rows(text, "↳ per_tween")[0][1], "8.00 ns")

    def test_ratio_is_taken_against_the_baseline_the_pattern_names(self):
        self.program("P", aggregates("BM_Ours/1000", 0, 1.2, "ms") + aggregates("BM_Peer/1000", 1, 1000.0, "us")
                     + aggregates("BM_Ours/64000", 2, 2.0, "ms") + aggregates("BM_Peer/64000", 3, 4.0, "ms"))
        text = self.write([Target("P", r"BM_Ours/(\d+)", "ratio", 1.1, "9", baseline=r"BM_Peer/\1")])
        small, large = self.rows(text, "`BM_Ours/1000`")[1], self.rows(text, "`BM_Ours/64000`")[1]
        self.assertEqual((small[1], small[4], small[7]), ("`BM_Peer/1000`", "1.200", "**FAIL**"))
        self.assertEqual((large[1], large[4], large[7]), ("`BM_Peer/64000`", "0.500", "pass"))
        self.assertEqual(self.rows(text, "`BM_Peer/1000`")[0][6], "baseline")

    def test_what_is_missing_says_so(self):
        errored = {"name": "BM_Broken", "run_name": "BM_Broken", "run_type": "iteration", "family_index": 1,
                   "per_family_instance_index": 0, "error_occurred": True, "error_message": "no display"}
        self.program("P", aggregates("BM_Here", 0, 1.0) + [errored], status=1)
        text = self.write([Target("P", "BM_Here", "time", 2 * US, "1"),
                           Target("P", "BM_Gone", "time", 2 * US, "2"),
                           Target("P", "BM_Broken", "time", 2 * US, "3"),
                           Target("Absent", ".*", "time", 20 * MS, "20"),
                           Target("", "", "", None, "18", what="memory after the soak")])
        self.assertEqual(self.rows(text, "`BM_Gone` time")[0][6], "not measured")
        self.assertEqual(self.rows(text, "`BM_Broken`")[0][6], "error: no display")
        self.assertEqual(self.rows(text, "every benchmark time")[0][3], "not built")
        self.assertEqual(self.rows(text, "memory after the soak")[0][2], "not measured")
        self.assertIn("**exited with status 1**", text)
        self.assertIn("Targets: 1 pass, 1 error, 2 not measured, 1 not built.", text)

    def test_names_lose_their_run_suffixes_and_keep_the_program_order(self):
        interleaved = (aggregates("BM_Second/iterations:20/repeats:9/manual_time", 1, 30.0, "ns")
                       + aggregates("BM_First/repeats:9", 0, 2.0))
        single = [{"name": "BM_Once/iterations:1", "run_name": "BM_Once/iterations:1", "run_type": "iteration",
                   "family_index": 0, "per_family_instance_index": 0, "iterations": 1, "real_time": 7.0,
                   "time_unit": "ms", "peakMB": 181.0}]
        self.program("P", interleaved)
        self.program("P", single, out="P-alone")
        text = self.write([Target("P", "BM_Second", "time", 40 * NS, "9"),
                           Target("P", "BM_Once", "peakMB", None, "10")])
        names = [line.split("|")[1].strip() for line in text.splitlines() if line.startswith("| `BM_")]
        self.assertEqual(names, ["`BM_First`", "`BM_Second`", "`BM_Once`"])
        self.assertEqual(self.rows(text, "`BM_Second`")[0][6], "pass")
        self.assertEqual(self.rows(text, "`BM_Once`")[0][1:4], ["7.00 ms", "—", "1"])
        self.assertEqual(self.rows(text, "↳ peakMB")[0][1], "181 MB")


if __name__ == "__main__":
    unittest.main()
