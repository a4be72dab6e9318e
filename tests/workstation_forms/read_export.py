"""Reads the stat/A_sum.dat that the export end-to-end test wrote with Python's
csv module, as an analysis program would: Windows-1250, tab-separated. Every
row has the 62 columns of the dated layout, and the accented code and date
of the test's record arrive intact."""

import csv
import sys

with open(sys.argv[1], encoding="cp1250", newline="") as exported:
    rows = list(csv.reader(exported, delimiter="\t"))

assert len(rows) == 6, f"{len(rows)} rows"
for number, row in enumerate(rows, 1):
    assert len(row) == 62, f"row {number}: {len(row)} columns"
assert rows[0][:5] == ["Kod", "datum", "nem", "kor", "isk"], rows[0][:5]
assert rows[0][-1] == "BF5T", rows[0][-1]
by_code = {row[0]: row for row in rows[1:]}
assert "TÜKÖRFÚRÓ" in by_code, sorted(by_code)
assert by_code["TÜKÖRFÚRÓ"][1] == "2024. március 5.", by_code["TÜKÖRFÚRÓ"][1]
for row in rows[1:]:
    assert all(field.isdigit() for field in row[2:]), row[0]
print("A_sum.dat: 6 rows of 62 columns, accents intact")
