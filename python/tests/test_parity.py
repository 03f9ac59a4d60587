"""lumonum format and format_many speak one vocabulary: for random option sets drawn from the
library's table (valid combinations and invalid ones) over random amounts, both give the same
bytes, and for an invalid set the same fault.

The lumonum binary is $LUMONUMBER_LUMONUM, or the first of the build folders below that has
one; the test fails when there is none (CI builds it first)."""

import os
import pathlib
import random
import re
import subprocess

import pytest

import lumonumber
from lumonumber import format_many

ROOT = pathlib.Path(__file__).resolve().parents[2]
BUILDS = ["build/py-lumonum", "build/release", "build/dev"]
SETS = int(os.environ.get("LUMONUMBER_PARITY_SETS", "1500"))
AMOUNTS = 40


def lumonum():
    given = os.environ.get("LUMONUMBER_LUMONUM")
    if given:
        return given
    for build in BUILDS:
        path = ROOT / build / "tools" / "lumonum"
        if path.exists():
            return str(path)
    pytest.fail("no lumonum binary: build it (cmake --preset release) or set LUMONUMBER_LUMONUM")


def random_amount(rng):
    digits = "".join(rng.choice("0123456789") for _ in range(rng.randint(1, 18)))
    places = rng.randint(0, len(digits))
    text = digits[: len(digits) - places] + ("." + digits[len(digits) - places:] if places else "")
    if text.startswith("."):
        text = "0" + text
    return ("-" if rng.random() < 0.4 else "") + text


def random_value(rng, option, valid):
    kind = option["kind"]
    if kind == "switch":
        return True
    if kind == "count":
        return rng.choice([0, 1, 2, 3, 5, 8, 12, 20, 64, 70]) if valid else 32768
    if kind == "flag_word":
        return rng.getrandbits(16) if valid else 0x10000
    return rng.choice(option["values"]) if valid else "bogus"


def random_options(rng, table):
    """An ordered list of (option, value); about one set in six has a bad value."""
    chosen = [option for option in table if rng.random() < 0.22]
    rng.shuffle(chosen)
    bad = rng.random() < 1 / 6 and chosen
    bad_index = rng.randrange(len(chosen)) if bad else -1
    return [(o, random_value(rng, o, i != bad_index)) for i, o in enumerate(chosen)]


def command_line(options):
    args = []
    for option, value in options:
        name = "--" + option["name"].replace("_", "-")
        args.append(name if option["kind"] == "switch" else f"{name}={value}")
    return args


def normalized_cli_fault(stderr):
    """The CLI's usage message with the options named as Python's keywords."""
    message = stderr.decode("utf-8", "replace").splitlines()[0]  # before its hint
    assert message.startswith("lumonum: option "), message
    message = message[len("lumonum: option "):]
    return re.sub(r"--([a-z-]+)(?: [A-Z]+\b)?", lambda m: m.group(1).replace("-", "_"), message)


def test_random_option_sets_give_the_same_bytes_and_faults():
    rng = random.Random(20270103)
    table = lumonumber.format_options()
    binary = lumonum()
    valid_sets = invalid_sets = 0
    for _ in range(SETS):
        options = random_options(rng, table)
        amounts = [random_amount(rng) for _ in range(AMOUNTS)]
        keywords = {o["name"]: v for o, v in options}
        shown = " ".join(command_line(options))
        run = subprocess.run([binary, "format", *command_line(options), "--", *amounts],
                             capture_output=True)
        try:
            texts, faults = format_many(amounts, errors="collect", **keywords)
        except (ValueError, TypeError) as error:
            invalid_sets += 1
            assert run.returncode == 2, f"{shown}: lumonum exits {run.returncode}, Python: {error}"
            python_fault = str(error)
            assert python_fault.startswith("format_many(): "), python_fault
            assert normalized_cli_fault(run.stderr) == python_fault[len("format_many(): "):], shown
            continue
        valid_sets += 1
        assert run.returncode != 2, f"{shown}: {run.stderr!r}"
        lines = run.stdout.split(b"\n")
        assert lines[-1] == b"" and len(lines) == AMOUNTS + 1, shown
        shift_jis = keywords.get("encoding", "utf-8") not in ("utf-8", "utf8")
        for amount, text, line in zip(amounts, texts, lines):
            if text is None:
                assert line == b"", f"{shown} {amount}: lumonum wrote {line!r}"
                continue
            expected = text if shift_jis else text.encode("utf-8")
            assert line == expected, f"{shown} {amount}"
        # A fault of a value (kanji numerals it cannot write) is reported by both.
        assert (run.returncode == 1) == bool(faults), shown
    assert valid_sets > SETS // 2 and invalid_sets > SETS // 10, (valid_sets, invalid_sets)


@pytest.mark.parametrize(
    "args, keywords",
    [
        (["--triangle-style", "black"], dict(triangle_style="black")),
        (["--encoding", "cp932", "--yen"], dict(encoding="cp932", yen=True)),
        (["--no-negative-zero", "--decimals", "2", "--dec-fill"],
         dict(no_negative_zero=True, decimals=2, dec_fill=True)),
        (["--align", "center", "-w", "9"], dict(align="center", width=9)),
    ],
)
def test_decided_disagreements(args, keywords):
    amounts = ["-5", "-0.001", "1234"]
    run = subprocess.run([lumonum(), "format", *args, "--", *amounts], capture_output=True)
    assert run.returncode == 0, run.stderr
    texts = format_many(amounts, **keywords)
    encoded = [t if isinstance(t, bytes) else t.encode("utf-8") for t in texts]
    assert run.stdout.split(b"\n")[:-1] == encoded
