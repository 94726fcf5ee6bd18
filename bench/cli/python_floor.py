#!/usr/bin/env python3
"""The floor the streaming paths of quorvel-fees are held to: a Python 3
program that reads the same lines from standard input and prints them."""
import sys

for line in sys.stdin:
    print(line, end="")
