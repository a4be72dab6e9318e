"""Synthetic sample content for the Pellix installation folders.

Every module builds the bytes of some files from fixed tables and from the
deterministic generator in rng.py; nothing depends on the clock, the locale,
hash order or the Python version, so a run reproduces the files byte for byte.
"""
