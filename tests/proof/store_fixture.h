// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// A private settings store for the proof tests (games are won with tests/support/wingame.h).
//
// The store lives under a temporary XDG_CONFIG_HOME that is set before anything in the process
// touches the settings (QSettings keeps the folder it found first for the life of the process),
// so each test prepares the folder's contents rather than the variable.
#pragma once

#include <QString>

#include <cstdint>

class frmFuseField;

namespace proof {

// $XDG_CONFIG_HOME of this process, and the program's folder and settings file inside it.
QString ConfigHome();
QString StoreFolder();
QString StoreFile();

// Removes everything stored, leaving an empty configuration folder.
void ClearStore();

// Whether the window's field can be played: enabled, of the size it says, with its bombs placed.
bool Playable(const frmFuseField& window);

}  // namespace proof
