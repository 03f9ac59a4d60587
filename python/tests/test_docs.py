"""The READMEs' Python examples run as doctests, and the type stubs match the module."""

import ast
import doctest
import re
from pathlib import Path

import pytest

import lumonumber
from lumonumber import Number

ROOT = Path(__file__).resolve().parents[2]
STUBS = ROOT / "python" / "lumonumber" / "_core.pyi"


def python_blocks(path):
    """(first line, text) of every ```python block of a Markdown file."""
    blocks = []
    lines = path.read_text(encoding="utf-8").splitlines()
    i = 0
    while i < len(lines):
        if lines[i].strip() == "```python":
            start = i + 1
            i += 1
            while i < len(lines) and not lines[i].startswith("```"):
                i += 1
            blocks.append((start + 1, "\n".join(lines[start:i]) + "\n"))
        i += 1
    return blocks


@pytest.mark.parametrize("readme", ["README.md", "README.ja.md"])
def test_readme_python_examples(readme):
    pytest.importorskip("pandas")
    pytest.importorskip("dask.dataframe")
    blocks = python_blocks(ROOT / readme)
    assert blocks, f"{readme} has no Python example"
    parser = doctest.DocTestParser()
    runner = doctest.DocTestRunner(optionflags=doctest.NORMALIZE_WHITESPACE)
    names = {}  # the blocks of one README run one after the other, as a reader types them
    for line, text in blocks:
        test = parser.get_doctest(text, names, f"{readme}:{line}", readme, line - 1)
        assert test.examples, f"{readme}:{line}: a Python block without >>> examples"
        runner.run(test, clear_globs=False)
        names = test.globs
    assert runner.failures == 0, f"{runner.failures} failing examples in {readme} (see above)"


def stub_class(name):
    tree = ast.parse(STUBS.read_text(encoding="utf-8"))
    return next(n for n in tree.body if isinstance(n, ast.ClassDef) and n.name == name)


def test_stubs_name_every_public_member():
    stubbed = {
        node.name for node in stub_class("Number").body if isinstance(node, ast.FunctionDef)
    }
    public = {name for name in dir(Number) if not name.startswith("_")}
    assert public <= stubbed, public - stubbed
    assert {"format", "to_kanji", "round", "from_parts"} <= stubbed
    module_stubs = {n.name for n in ast.parse(STUBS.read_text(encoding="utf-8")).body
                    if isinstance(n, ast.FunctionDef)}
    assert {"parse_formatted"} <= module_stubs
    assert set(lumonumber.__all__) >= {"Number", "ParseError", "parse_formatted", "format_many"}


def test_stub_keywords_are_the_options_format_takes():
    keywords = set()
    for node in stub_class("Number").body:
        if isinstance(node, ast.FunctionDef) and node.name == "format":
            keywords |= {arg.arg for arg in node.args.kwonlyargs}
    table = {option["name"] for option in lumonumber.format_options()}
    assert keywords == table, keywords ^ table
    for name in keywords:
        Number(1).format(**{name: None})  # known: None means not given
    with pytest.raises(TypeError):
        Number(1).format(commas=None)
    documented = set(re.findall(r"^  (\w+)=", Number.format.__doc__, re.MULTILINE))
    assert documented == keywords


def test_package_docstring_examples():
    pytest.importorskip("pandas")
    import lumonumber._pandas

    for module in (lumonumber, lumonumber._pandas):
        result = doctest.testmod(module, optionflags=doctest.NORMALIZE_WHITESPACE)
        assert result.attempted > 0 and result.failed == 0, module.__name__
