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


def test_cluster_result_is_the_single_process_result(tmp_path):
    example = load_example()
    csv = tmp_path / "amounts.csv"
    example.write_amounts(csv, ROWS)
    blocksize = max(1 << 16, csv.stat().st_size // 6)  # several partitions at any size
    distributed, single, partitions, _ = example.run(str(csv), workers=3, blocksize=blocksize)
    assert partitions > 2 and len(distributed) == len(single) == ROWS
    assert example.same_result(distributed, single)
    # And the single-process result is Number.format's, row by row, on a sample.
    sample = single.sample(n=min(ROWS, 2000), random_state=1)
    for amount, shown in zip(sample["amount"], sample["shown"]):
        assert shown == Number(amount).format(**example.OPTIONS)
    assert single["shown"].str.startswith("△").any()
