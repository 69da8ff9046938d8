#!/usr/bin/env bash
# Plays around the game by ear with the Orca screen reader (see tools/orca_tournament.py): a whole
# game, the records panel, the series, the general ranking, the help window and a tournament
# against a computer, from the keyboard only, checking what Orca said. The same session as
# tools/orca_play.sh (Xvfb, D-Bus, AT-SPI, Orca without a speech server, a data folder of its own,
# everything stopped at the end), with its own player.
# Usage: tools/orca_tournament.sh [path/to/quinx]     (default ./build/quinx)
# ORCA_PLAY_LANG=en plays in English; ORCA_PLAY_KEEP=<folder> keeps the speech log.
cd "$(dirname "$0")/.."
ORCA_PLAY_SCRIPT=tools/orca_tournament.py exec tools/orca_play.sh "$@"
