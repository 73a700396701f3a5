#!/usr/bin/env python3
# narrow_reference.py CODEPAGE HEX: the text whose UTF-8 is HEX in Windows code page CODEPAGE by
# Python's own tables, printed as hex; each character the code page cannot hold is one '?', no
# best fit. A reference made apart from the layer's conversion, for tests to judge it by.
import sys

code_page, utf8 = sys.argv[1], bytes.fromhex(sys.argv[2])
sys.stdout.write(utf8.decode("utf-8").encode("cp" + code_page, errors="replace").hex())
