# SPDX-FileCopyrightText: 2026 The FuseField developers
# SPDX-License-Identifier: MIT
"""Starts Orca, the screen reader, for the Orca check: orca_run.py DEBUG_FILE.

The same Orca that /usr/bin/orca starts, with its debug output in DEBUG_FILE, but without that
launcher's handling of other instances: /usr/bin/orca refuses to start while any other Orca of
the same user runs, on any display and bus, and with --replace it kills them all (SIGKILL). A
check must neither end the screen reader of the person who runs it nor a second check running
at the same time, and must not be ended by one; so it starts Orca's own main loop directly,
under this script's name, which no other Orca looks for.
"""
import sys

sys.path.insert(1, "/usr/lib/python3/dist-packages")

from orca import debug  # noqa: E402

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", encoding="utf-8")

from orca import orca  # noqa: E402

manager = orca.getSettingsManager()
if not manager:
    sys.exit("orca_run: Orca's settings manager did not start")
manager.activate(None, {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
