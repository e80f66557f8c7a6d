// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The custom field dialog's three texts, corrected as the player leaves the boxes in any order,
// handed on by OK and built by the game panel. What OK hands on must always convert and build.
#include "qt_fuzz_support.h"

#include "cgrid.h"
#include "frmcustom.h"
#include "grid.h"
#include "mainpart.h"
#include "numbertext.h"
#include "textbox.h"

#include <QPushButton>

#include <fuzzer/FuzzedDataProvider.h>

using fuzzsupport::Require;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzsupport::StartQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static MainPart* panel = [] {
        auto* made = new MainPart;
        made->InitProperties();
        return made;
    }();
    FuzzedDataProvider in(data, size);
    frmCustom dialog;
    surface::TextBox* boxes[3] = {dialog.txtRows(), dialog.txtColumns(), dialog.txtBombs()};
    for (surface::TextBox* box : boxes) {
        const std::string text = in.ConsumeRandomLengthString(24);
        box->setText(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
    }
    // The boxes lose the focus in any order, some more than once, some never.
    const int leaves = in.ConsumeIntegralInRange(0, 6);
    for (int i = 0; i < leaves; ++i) emit boxes[in.ConsumeIntegralInRange(0, 2)]->LostFocus();
    dialog.cmdOK()->click();
    Require(!dialog.IsCancelled());

    int32_t rows = 0, cols = 0, bombs = 0;
    try {
        rows = surface::ToLong(dialog.txtRows()->text());
        cols = surface::ToLong(dialog.txtColumns()->text());
        bombs = surface::ToLong(dialog.txtBombs()->text());
    } catch (...) {
        std::abort();  // OK handed on a text that does not convert
    }
    Require(rows >= 8 && rows <= 24 && cols >= 8 && cols <= 30);
    Require(bombs >= 10 && bombs <= rows * cols);
    panel->setRows(rows);
    panel->setCols(cols);
    panel->setBombs(bombs);
    panel->BuildGrid();
    const Grid& grid = *panel->Grid1();
    Require(grid.Board().Count() == rows * cols);
    Require(grid.Bombs() >= 1 && grid.Bombs() <= rows * cols - 1);
    return 0;
}
