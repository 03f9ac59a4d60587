"""The dask example: a CSV of amounts formatted on a local cluster of worker processes."""

import importlib.util
import os
from pathlib import Path

import pytest

from lumonumber import Number

pytest.importorskip("dask.dataframe")
pytest.importorskip("distributed")

EXAMPLE = Path(__file__).resolve().parents[2] / "examples" / "python" / "dask_format.py"
ROWS = int(os.environ.get("LUMONUMBER_DASK_ROWS", "1000000"))


def load_example():
    spec = importlib.util.spec_from_file_location("dask_format", EXAMPLE)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def read_parts(out):
    import pandas

    paths = sorted(out.glob("part-*.csv"))
    return paths, pandas.concat(
        [pandas.read_csv(path, dtype={"amount": str}) for path in paths], ignore_index=True
    )


def test_cluster_result_is_the_single_process_result_in_input_order(tmp_path):
    example = load_example()
    csv = tmp_path / "amounts.csv"
    example.write_amounts(csv, ROWS)
    blocksize = max(1 << 16, csv.stat().st_size // 6)  # several partitions at any size
    distributed, single, partitions, _ = example.run(str(csv), workers=3, blocksize=blocksize)
    assert partitions > 2 and len(distributed) == len(single) == ROWS
    assert example.same_result(distributed, single)
    assert distributed["id"].tolist() == list(range(ROWS))  # as written, not sorted back
    # The check compares in order: the same rows in another order differ.
    assert not example.same_result(distributed.iloc[::-1], single)
    # And the single-process result is Number.format's, row by row, on a sample.
    sample = single.sample(n=min(ROWS, 2000), random_state=1)
    for amount, shown in zip(sample["amount"], sample["shown"]):
        assert shown == Number(amount).format(**example.OPTIONS)
    assert single["shown"].str.startswith("△").any()
    # The files of --out, read in the order of their names, are the rows in input order.
    paths = example.write_partitions(distributed, tmp_path / "out", partitions)
    assert len(paths) == partitions
    _, written = read_parts(tmp_path / "out")
    assert written["id"].tolist() == list(range(ROWS))
    assert written["shown"].tolist() == single["shown"].tolist()


def test_main_writes_the_rows_asked_for_and_reuses_no_csv(tmp_path, monkeypatch, capsys):
    example = load_example()
    monkeypatch.chdir(tmp_path)
    stale = tmp_path / "amounts.csv"
    stale.write_text("id,amount\n0,1\n1,2\n", encoding="utf-8")
    out = tmp_path / "out"
    assert example.main(["--rows", "10", "--workers", "1", "--out", str(out)]) == 0
    assert "10 amounts" in capsys.readouterr().out
    assert stale.read_text(encoding="utf-8") == "id,amount\n0,1\n1,2\n"
    _, written = read_parts(out)
    assert written["id"].tolist() == list(range(10))
    assert written["shown"].tolist() == [
        Number(amount).format(**example.OPTIONS) for amount in written["amount"]
    ]
    # An existing CSV is read as it is, and asking for rows of it is an error.
    assert example.main(["--csv", str(stale), "--workers", "1"]) == 0
    assert "2 amounts" in capsys.readouterr().out
    with pytest.raises(SystemExit):
        example.main(["--csv", str(stale), "--rows", "10"])
    assert "exists" in capsys.readouterr().err
