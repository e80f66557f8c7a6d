// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The custom dialog's corrections on texts alone: three typed texts, corrected as the player
// leaves the boxes in any order, then handed on by OK. What OK hands on always converts and is
// a size the dialog allows (rows 8 to 24, columns 8 to 30, bombs 10 to rows x columns); the
// rows and columns corrections and OK itself change nothing when run again.
#include "frmcustom.h"
#include "numbertext.h"
#include "qt_text.h"

#include <cstdint>
#include <exception>

using fuzzsupport::Require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    frmCustom::Texts texts;
    texts.rows = fuzzsupport::TextOf(in, 24);
    texts.columns = fuzzsupport::TextOf(in, 24);
    texts.bombs = fuzzsupport::TextOf(in, 24);

    // The boxes lose the focus in any order, some more than once, some never.
    const int leaves = in.ConsumeIntegralInRange(0, 6);
    for (int i = 0; i < leaves; ++i) {
        switch (in.ConsumeIntegralInRange(0, 2)) {
            case 0:
                texts.rows = frmCustom::CorrectedRows(texts.rows);
                Require(frmCustom::CorrectedRows(texts.rows) == texts.rows);
                break;
            case 1:
                texts.columns = frmCustom::CorrectedColumns(texts.columns);
                Require(frmCustom::CorrectedColumns(texts.columns) == texts.columns);
                break;
            default:
                texts.bombs = frmCustom::CorrectedBombs(texts.rows, texts.columns, texts.bombs);
                break;
        }
    }

    const frmCustom::Texts ok = frmCustom::AcceptedTexts(texts);
    int32_t rows = 0, cols = 0, bombs = 0;
    try {
        rows = surface::ToLong(ok.rows);
        cols = surface::ToLong(ok.columns);
        bombs = surface::ToLong(ok.bombs);
    } catch (const std::exception&) {
        std::abort();  // OK handed on a text that does not convert
    }
    Require(ok.rows == QString::number(rows) && ok.columns == QString::number(cols) &&
            ok.bombs == QString::number(bombs));
    Require(rows >= 8 && rows <= 24 && cols >= 8 && cols <= 30);
    Require(bombs >= 10 && bombs <= rows * cols);

    const frmCustom::Texts again = frmCustom::AcceptedTexts(ok);
    Require(again.rows == ok.rows && again.columns == ok.columns && again.bombs == ok.bombs);
    return 0;
}
