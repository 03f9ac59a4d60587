#!/usr/bin/env python3
"""Generates src/text/Cp932Table.cpp, the tables of Windows code page 932, from iconv.

The source of truth is the C library's iconv converter "CP932" (glibc's iconvdata module, on
every Debian machine), called through ctypes: every double-byte code 0x8140..0xFCFC is decoded,
every code point U+0080..U+10FFFF is encoded. Python's own cp932 codec is only compared with
it, and the differences are printed (it maps 0x80, 0xA0 and 0xFD..0xFF, which iconv leaves
unmapped).

Where one character has several codes, the reverse table holds the code that Windows writes:
the JIS X 0208 code, then NEC row 13 (0x87xx), then the IBM extensions (0xFA40..0xFC4B), and
the NEC-selected IBM extensions (0xED40..0xEEFC) never. iconv's own choice is checked against
that order and any difference is printed. Code points that iconv encodes without decoding to
them (U+00A5 -> 0x5C, U+2212 -> 0x817C, U+301C -> 0x8160, ...) are kept as iconv gives them;
those it writes as nothing (the tag characters U+E0000..U+E007F) get no code.

The single bytes are not in the tables; the converters compute them, and this script stops if
iconv reads them otherwise: 0x00..0x7F as ASCII, 0xA1..0xDF as U+FF61..U+FF9F, the rest
unmapped.

Run from anywhere, with Python 3 on a glibc system:

    python3 scripts/gen_cp932_table.py            # writes src/text/Cp932Table.cpp
    python3 scripts/gen_cp932_table.py --check    # exits 1 if that file is not what it writes
"""

import argparse
import ctypes
import ctypes.util
import os
import sys

TRAIL_FIRST = 0x40
TRAIL_LAST = 0xFC
TRAIL_COUNT = TRAIL_LAST - TRAIL_FIRST + 1  # 189; 0x7F is in the range and never a character


def is_lead(byte):
    return 0x81 <= byte <= 0x9F or 0xE0 <= byte <= 0xFC


def is_trail(byte):
    return 0x40 <= byte <= 0x7E or 0x80 <= byte <= 0xFC


class Iconv:
    """One-character conversions through the C library's iconv."""

    def __init__(self):
        name = ctypes.util.find_library("c")
        self.libc = ctypes.CDLL(name, use_errno=True)
        self.libc.iconv_open.restype = ctypes.c_void_p
        self.libc.iconv_open.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
        self.libc.iconv.restype = ctypes.c_size_t
        self.libc.iconv.argtypes = [
            ctypes.c_void_p,
            ctypes.POINTER(ctypes.c_char_p),
            ctypes.POINTER(ctypes.c_size_t),
            ctypes.POINTER(ctypes.c_char_p),
            ctypes.POINTER(ctypes.c_size_t),
        ]
        self.decoder = self._open(b"UTF-32BE", b"CP932")
        self.encoder = self._open(b"CP932", b"UTF-32BE")
        try:
            self.libc.gnu_get_libc_version.restype = ctypes.c_char_p
            self.version = "glibc " + self.libc.gnu_get_libc_version().decode()
        except AttributeError:
            self.version = "the C library's iconv"

    def _open(self, to_code, from_code):
        handle = self.libc.iconv_open(to_code, from_code)
        if handle is None or handle == ctypes.c_void_p(-1).value:
            sys.exit("iconv has no converter from %s to %s" % (from_code.decode(), to_code.decode()))
        return handle

    def _convert(self, handle, data):
        self.libc.iconv(handle, None, None, None, None)
        source = ctypes.create_string_buffer(data, len(data))
        target = ctypes.create_string_buffer(32)
        in_ptr = ctypes.c_char_p(ctypes.addressof(source))
        in_left = ctypes.c_size_t(len(data))
        out_ptr = ctypes.c_char_p(ctypes.addressof(target))
        out_left = ctypes.c_size_t(32)
        failed = ctypes.c_size_t(-1).value
        if self.libc.iconv(handle, ctypes.byref(in_ptr), ctypes.byref(in_left),
                           ctypes.byref(out_ptr), ctypes.byref(out_left)) == failed:
            return None
        if in_left.value != 0:
            return None
        if self.libc.iconv(handle, None, None, ctypes.byref(out_ptr),
                           ctypes.byref(out_left)) == failed:
            return None
        return target.raw[:32 - out_left.value]

    def decode(self, data):
        """The one code point that data reads as, or None."""
        out = self._convert(self.decoder, data)
        if out is None or len(out) != 4:
            return None
        return int.from_bytes(out, "big")

    def encode(self, code_point):
        """The CP932 bytes of code_point, or None."""
        return self._convert(self.encoder, code_point.to_bytes(4, "big"))


def windows_rank(code):
    """Order in which Windows picks among codes of one character; lower wins."""
    lead = code >> 8
    if lead == 0x87:
        return 1  # NEC row 13
    if 0xFA <= lead <= 0xFC:
        return 2  # IBM extensions
    if 0xED <= lead <= 0xEE:
        return 3  # NEC-selected IBM extensions
    return 0  # JIS X 0208 (and the user-defined area, which has no duplicates)


def check_single_bytes(iconv):
    for byte in range(256):
        got = iconv.decode(bytes([byte]))
        if byte < 0x80:
            want = byte
        elif 0xA1 <= byte <= 0xDF:
            want = 0xFF61 + byte - 0xA1
        else:
            want = None
        if got != want:
            sys.exit("iconv reads the byte 0x%02X as %r, the converters as %r" % (byte, got, want))


def read_code_page(iconv):
    """{(lead, trail): code point} for every mapped double-byte code."""
    double = {}
    for lead in range(0x80, 0x100):
        for trail in range(0x00, 0x100):
            code_point = iconv.decode(bytes([lead, trail]))
            if code_point is None:
                continue
            if not (is_lead(lead) and is_trail(trail)):
                sys.exit("iconv maps 0x%02X%02X, outside the lead and trail bytes" % (lead, trail))
            if code_point < 0x80 or code_point > 0xFFFF:
                sys.exit("0x%02X%02X reads as U+%04X, outside U+0080..U+FFFF" %
                         (lead, trail, code_point))
            double[(lead, trail)] = code_point
    return double


def build_reverse(iconv, double):
    """{code point: code} for every code point >= U+0080 that iconv encodes."""
    codes_of = {}
    for (lead, trail), code_point in double.items():
        codes_of.setdefault(code_point, []).append(lead << 8 | trail)
    for byte in range(0xA1, 0xE0):
        codes_of.setdefault(0xFF61 + byte - 0xA1, []).append(byte)

    reverse = {}
    notes = []
    dropped = []
    for code_point in range(0x80, 0x110000):
        if 0xD800 <= code_point <= 0xDFFF:
            continue
        encoded = iconv.encode(code_point)
        if encoded == b"":
            dropped.append(code_point)  # written as nothing: no code, for the converters
            continue
        got = int.from_bytes(encoded, "big") if encoded else None
        codes = codes_of.get(code_point)
        if codes is None:
            if got is not None:
                reverse[code_point] = got  # one way only, as iconv writes it
            continue
        chosen = min(codes, key=lambda code: (windows_rank(code), code))
        if got != chosen:
            notes.append("U+%04X: iconv writes %s, Windows 0x%04X (codes %s)" %
                         (code_point, "nothing" if got is None else "0x%04X" % got, chosen,
                          ", ".join("0x%04X" % code for code in sorted(codes))))
        reverse[code_point] = chosen
    if dropped:
        notes.append("iconv drops %d code points without a word (U+%04X..U+%04X); they get no "
                     "code" % (len(dropped), dropped[0], dropped[-1]))
    if any(code_point > 0xFFFF for code_point in reverse):
        sys.exit("iconv encodes code points beyond U+FFFF; the tables hold the BMP only")
    return reverse, notes


def compare_with_python(iconv, double):
    differences = []
    for byte in range(256):
        try:
            text = bytes([byte]).decode("cp932")
        except UnicodeDecodeError:
            text = None
        if (ord(text) if text else None) != iconv.decode(bytes([byte])):
            differences.append("0x%02X" % byte)
    for lead in range(0x81, 0x100):
        for trail in range(0x40, 0x100):
            try:
                text = bytes([lead, trail]).decode("cp932")
                code_point = ord(text) if len(text) == 1 else None
            except UnicodeDecodeError:
                code_point = None
            if code_point != double.get((lead, trail)):
                differences.append("0x%02X%02X" % (lead, trail))
    return differences


def value_lines(values, per_line, label, form):
    lines = []
    for start in range(0, len(values), per_line):
        chunk = ", ".join(form % value for value in values[start:start + per_line])
        lines.append("    /* %s */ %s," % (label(start), chunk))
    return lines


def render(iconv, double, reverse):
    leads = sorted({lead for lead, _ in double})
    lead_row = [0] * 256
    for number, lead in enumerate(leads, start=1):
        lead_row[lead] = number

    pages = sorted({code_point >> 8 for code_point in reverse})
    page_number = [0] * 256
    for number, page in enumerate(pages, start=1):
        page_number[page] = number

    out = []
    out.append("// Windows code page 932 (Shift_JIS with the NEC and IBM extensions) in both directions.")
    out.append("// Generated by scripts/gen_cp932_table.py from the CP932 converter of iconv (%s);" %
               iconv.version)
    out.append("// do not edit. Re-run the script to make it again; its comment says what it checks.")
    out.append("//")
    out.append("// %d double-byte codes (the user-defined area 0xF040..0xF9FC as U+E000..U+E757), "
               "%d code" % (len(double), len(reverse)))
    out.append("// points with a code (0xA1..0xDF included): %d rows of lead bytes, %d pages of code points." %
               (len(leads), len(pages)))
    out.append('#include "text/ShiftJisTable.h"')
    out.append("")
    out.append("namespace lumo {")
    out.append("namespace detail {")
    out.append("")
    out.append("// clang-format off")
    out.append("const unsigned char kCp932LeadRow[256] = {")
    out.extend(value_lines(lead_row, 16, lambda start: "%02X" % start, "%3d"))
    out.append("};")
    out.append("")
    out.append("const char16_t kCp932DoubleByteRows[kCp932RowCount][kCp932TrailCount] = {")
    out.append("    {},  // no character")
    for lead in leads:
        row = [double.get((lead, trail), 0) for trail in range(TRAIL_FIRST, TRAIL_LAST + 1)]
        out.append("    {  // lead byte 0x%02X" % lead)
        out.extend("    " + line for line in
                   value_lines(row, 8, lambda start: "%02X" % (TRAIL_FIRST + start), "0x%04X"))
        out.append("    },")
    out.append("};")
    out.append("")
    out.append("const unsigned char kUnicodePage[256] = {")
    out.extend(value_lines(page_number, 16, lambda start: "%02X" % start, "%3d"))
    out.append("};")
    out.append("")
    out.append("const unsigned short kUnicodeToCp932Pages[kUnicodePageCount][256] = {")
    out.append("    {},  // no character")
    for page in pages:
        values = [reverse.get(page << 8 | low, 0) for low in range(256)]
        out.append("    {  // U+%02X00" % page)
        out.extend("    " + line for line in
                   value_lines(values, 8, lambda start: "%02X" % start, "0x%04X"))
        out.append("    },")
    out.append("};")
    out.append("// clang-format on")
    out.append("")
    out.append("static_assert(kCp932RowCount == %d && kUnicodePageCount == %d," %
               (len(leads) + 1, len(pages) + 1))
    out.append('              "ShiftJisTable.h and the generated tables disagree");')
    out.append("")
    out.append("}  // namespace detail")
    out.append("}  // namespace lumo")
    return "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="compare with the committed file instead of writing it")
    parser.add_argument("--output", default=os.path.join(
        os.path.dirname(os.path.abspath(__file__)), os.pardir, "src", "text", "Cp932Table.cpp"))
    args = parser.parse_args()

    iconv = Iconv()
    check_single_bytes(iconv)
    double = read_code_page(iconv)
    reverse, notes = build_reverse(iconv, double)
    for note in notes:
        print("note: " + note, file=sys.stderr)
    differences = compare_with_python(iconv, double)
    if differences:
        print("note: Python's cp932 codec reads otherwise: " + " ".join(differences),
              file=sys.stderr)
    text = render(iconv, double, reverse)

    if args.check:
        with open(args.output, encoding="utf-8") as committed:
            if committed.read() != text:
                print("%s is not what the script writes" % os.path.normpath(args.output),
                      file=sys.stderr)
                return 1
        return 0
    with open(args.output, "w", encoding="utf-8", newline="\n") as generated:
        generated.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
