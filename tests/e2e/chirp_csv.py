#!/usr/bin/python3
"""Loads a CSV channel list with CHIRP's own generic CSV driver and, given OUT, saves it
again with that driver (which keeps only the columns CHIRP knows), as a CHIRP user's round
trip does. Prints what CHIRP sees, one memory a line: number, name, frequency in Hz, duplex,
offset in Hz, mode.

Usage: chirp_csv.py IN.csv [OUT.csv]
Exit status: 0; 1 when CHIRP reported errors while reading; 2 on bad use or when CHIRP
cannot be imported."""
import sys


def main():
    if len(sys.argv) not in (2, 3):
        print("usage: chirp_csv.py IN.csv [OUT.csv]", file=sys.stderr)
        return 2
    try:
        from chirp.drivers import generic_csv
    except ImportError as error:
        print("chirp_csv: CHIRP cannot be imported (%s)" % error, file=sys.stderr)
        return 2
    radio = generic_csv.CSVRadio(None)
    radio._blank()
    # The driver's load() opens with mode "rU", which newer Pythons refuse; its reader is the
    # same either way.
    with open(sys.argv[1], newline="") as source:
        radio._load(source)
    for error in radio.errors:
        print("chirp_csv: CHIRP: %s" % error, file=sys.stderr)
    for number in range(len(radio.memories)):
        memory = radio.get_memory(number)
        if not memory.empty:
            print("%d\t%s\t%d\t%s\t%d\t%s" % (memory.number, memory.name, memory.freq,
                                              memory.duplex, memory.offset, memory.mode))
    if len(sys.argv) == 3:
        radio.save(sys.argv[2])
    return 1 if radio.errors else 0


if __name__ == "__main__":
    sys.exit(main())
