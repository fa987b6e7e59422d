#!/usr/bin/env python3
"""Writes the fuzz targets' seed corpora into corpus/NAME, in the layouts their sources describe:
a few well-formed cases of each kind, from which the fuzzer mutates. Run from anywhere; the
files are checked in, so this is only needed when a layout or a case changes."""
import os
import random
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

INTL_KEYS = ["sDecimal", "sThousand", "sCurrency", "iCurrency", "iNegCurr", "iCurrDigits",
             "iDigits"]
DEFAULT_MAX = 0x7F7843B0
DEFAULT_MIN = 0xFEA58275


def write(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def numtext(money, places, separator, offset, intl, text, maximum=DEFAULT_MAX,
            minimum=DEFAULT_MIN):
    present = 0
    values = b""
    for i, key in enumerate(INTL_KEYS):
        value = intl.get(key)
        if value is not None:
            present |= 1 << i
        value = (value or "").encode("latin-1")
        values += bytes([len(value)]) + value
    return (struct.pack("<hhhhII", money, places, separator, offset, maximum, minimum) +
            bytes([present]) + values + text.encode("latin-1"))


def profile(questions, contents):
    data = bytes([len(questions)])
    for section, key, size in questions:
        data += bytes([len(section)]) + section.encode("latin-1")
        data += bytes([len(key)]) + key.encode("latin-1") + bytes([size])
    return data + contents.encode("latin-1")


NUMTEXT = {
    "empty_decimal": numtext(0, -1, 0, 0, {}, ""),
    "empty_money": numtext(-1, -1, 0, 0, {}, ""),
    "grouped": numtext(0, 2, -1, 0, {}, "1234567.891"),
    "negative_money": numtext(-1, 2, -1, 0, {}, "-1234.5"),
    "negcurr_8_spaced": numtext(-1, 2, -1, 0, {"iNegCurr": "8", "iCurrency": "3"}, "-1234.5"),
    "parentheses": numtext(0, 2, 0, 0, {}, "(5)"),
    "junk_between_digits": numtext(0, 2, 0, 0, {}, "12abc34"),
    "two_points": numtext(0, 2, 0, 0, {}, "1.2.3"),
    "no_decimals": numtext(0, 0, 0, 0, {}, "2.5"),
    "locale_digits": numtext(0, -1, 0, 0, {"iDigits": "7"}, "1.5"),
    "twenty_digits": numtext(0, 2, 0, 0, {}, "12345678901234567890"),
    "caret_offset": numtext(0, 2, -1, 2, {}, "1234"),
    "comma_decimal": numtext(0, 2, -1, 0, {"sDecimal": ",", "sThousand": "."}, "1.234,5"),
    "long_symbol": numtext(-1, 2, 0, 0, {"sCurrency": "EURO", "iNegCurr": "3",
                                         "iCurrency": "2"}, "-1.5"),
    "symbol_with_point": numtext(-1, 2, 0, 0, {"sCurrency": "kr."}, "kr.1.50"),
    "empty_separators": numtext(0, 2, -1, 0, {"sThousand": "", "sDecimal": ""}, "1234567.5"),
    "unknown_negcurr": numtext(-1, 2, -1, 0, {"iNegCurr": "42"}, "-1234.5"),
    "beyond_double": numtext(0, 2, -1, 0, {}, "9" * 400),
    "full_buffer": numtext(-1, 5, -1, -3, {}, "1" * 1100),
    "small_max": numtext(0, 2, 0, 0, {}, "123456", maximum=0x42C80000, minimum=0xC2C80000),
}

INTL_FILE = ("[windows]\nBeep=yes\n\n[intl]\nsDecimal=,\nsThousand= .\nsCurrency=kr\n"
             "iCurrency=3\niNegCurr = 8\n; a comment\niCurrDigits=-1\niDigits=70000\n")
PROFILE = {
    "intl_section": profile([("intl", "sDecimal", 4), ("INTL", "ICURRENCY", 1)], INTL_FILE),
    "crlf_lines": profile([("Intl", "sThousand", 2)],
                          "[intl]\r\nsThousand=\t'\t\r\nsDecimal=.\r\n"),
    "no_file_section": profile([("intl", "iDigits", 10)], "[windows]\nload=\n"),
    "unclosed_section": profile([("intl", "x", 3)], "[intl\nx=1\n[intl]\nx=2\n[other]\nx=3\n"),
    "repeated_key": profile([("s", "k", 200), ("s", "", 5), ("", "k", 5)],
                            "[s]\nk=first\nk=second\n=empty name\n[s]\nk=third"),
    "empty": profile([("intl", "sCurrency", 4)], ""),
    "numbers": profile([("n", "a", 9), ("n", "b", 9), ("n", "c", 9), ("n", "d", 9)],
                       "[n]\na=-32768\nb=65537\nc=+12x\nd=--4\n"),
}

SENDKEYS = {
    "mixed": "12{LEFT}+{HOME}^c{DEL}",
    "group": "+(ab)c",
    "escaped": "{+}{^}{%}{~}{(}{)}{{}{}}",
    "counts": "{BS 3}{LEFT 10}{a 2}",
    "function_keys": "%{F4}{F12}{f1}",
    "enter": "~x~",
    "nested_modifiers": "+^%(a+(b)c)",
    "shifted_symbols": "A!@#$%^&*()_+:\"<>?~|{}",
    "errors_open": "{",
    "errors_group": "(()",
    "errors_count": "{X 1001}",
    "errors_modifier": "+",
}


# The control's session takes its decisions byte by byte; its seeds are decisions drawn from a
# seeded generator, short and long, so that they are the same at every run of this script.
CONTROL = {"session_%d" % n: random.Random(n).randbytes(size)
           for n, size in enumerate([64, 256, 512, 1024, 2048, 4096])}


def main():
    for name, data in NUMTEXT.items():
        write("numtext", name, data)
    for name, data in PROFILE.items():
        write("profile", name, data)
    for name, text in SENDKEYS.items():
        write("sendkeys", name, text.encode("latin-1"))
    for name, data in CONTROL.items():
        write("control", name, data)


if __name__ == "__main__":
    main()
