"""Builds the lumonumber Python package: the extension through CMake, linked with the library.

    python3 -m pip install --no-build-isolation .

runs CMake on this repository with the Python extension on and the library static and
position independent (so that the extension carries it), in build/py-setup. It needs CMake,
a C++17 compiler, pybind11 (Debian: pybind11-dev and python3-pybind11) and the interpreter's
headers (python3-dev); nothing is downloaded.
"""

import os
import re
import shutil
import subprocess
import sys
from pathlib import Path

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

ROOT = Path(__file__).resolve().parent


def project_version() -> str:
    text = (ROOT / "CMakeLists.txt").read_text(encoding="utf-8")
    match = re.search(r"project\(LumoNumber\s+VERSION\s+([0-9.]+)", text)
    if match is None:
        raise RuntimeError("no project version in CMakeLists.txt")
    return match.group(1)


class CMakeBuild(build_ext):
    """Builds lumonumber._core with CMake instead of setuptools' compiler calls."""

    def build_extension(self, ext: Extension) -> None:
        import pybind11

        build_dir = Path(os.environ.get("LUMONUMBER_PY_BUILD_DIR", ROOT / "build" / "py-setup"))
        configure = [
            "cmake",
            "-S", str(ROOT),
            "-B", str(build_dir),
            "-DCMAKE_BUILD_TYPE=Release",
            "-DBUILD_SHARED_LIBS=OFF",
            "-DCMAKE_POSITION_INDEPENDENT_CODE=ON",
            "-DLUMONUMBER_BUILD_PYTHON=ON",
            "-DLUMONUMBER_BUILD_TESTS=OFF",
            "-DLUMONUMBER_BUILD_EXAMPLES=OFF",
            "-DLUMONUMBER_BUILD_TOOLS=OFF",
            f"-DPython_EXECUTABLE={sys.executable}",
            f"-Dpybind11_DIR={pybind11.get_cmake_dir()}",
        ]
        jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL", "2")
        build = ["cmake", "--build", str(build_dir), "--target", "lumonumber_python", "-j", jobs]
        subprocess.run(configure, check=True)
        subprocess.run(build, check=True)

        built = sorted((build_dir / "python" / "lumonumber").glob("_core*" + self._suffix()))
        if not built:
            raise RuntimeError(f"CMake built no lumonumber._core in {build_dir}")
        target = Path(self.get_ext_fullpath(ext.name))
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(built[0], target)

    @staticmethod
    def _suffix() -> str:
        import sysconfig

        return sysconfig.get_config_var("EXT_SUFFIX") or ".so"


setup(
    version=project_version(),
    package_dir={"": "python"},
    packages=["lumonumber"],
    package_data={"lumonumber": ["py.typed", "*.pyi"]},
    ext_modules=[Extension("lumonumber._core", sources=[])],
    cmdclass={"build_ext": CMakeBuild},
    zip_safe=False,
)
