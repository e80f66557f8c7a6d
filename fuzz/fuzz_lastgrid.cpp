// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The stored field and level as the main window reads them at start-up: the four "LastGrid"
// texts, or the whole settings file replaced by arbitrary bytes. Every start must open a playable
// field with at most one level checked, and closing the window must leave in the settings file
// (as a separate reader finds it) the field it showed, which the next start builds.
#include "qt_fuzz_support.h"

#include "cgrid.h"
#include "cregsettings.h"
#include "frmfusefield.h"
#include "grid.h"
#include "lastfield.h"
#include "mainpart.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>

#include <fuzzer/FuzzedDataProvider.h>

#include <memory>

using fuzzsupport::Require;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzsupport::StartQt(argc, argv);
    return 0;
}

namespace {

void CheckPlayable(frmFuseField& window) {
    const Grid& grid = *window.MainPart1()->Grid1();
    Require(grid.Enabled());
    Require(grid.Rows() >= 8 && grid.Cols() >= 8);
    Require(grid.Board().Count() == grid.Rows() * grid.Cols());
    Require(grid.Bombs() >= 1 && grid.Bombs() <= grid.Board().Count() - 1);
    int checked = 0;
    for (QAction* item : {window.mnuGameBeginner(), window.mnuGameIntermediate(), window.mnuGameExpert(),
                          window.mnuGameCustom()})
        checked += item->isChecked();
    Require(checked <= 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::ClearStore();
    FuzzedDataProvider in(data, size);
    {
        CRegSettings store;
        if (in.ConsumeBool()) {
            for (const char* key : {"Rows", "Cols", "Bombs", "Type"}) {
                const std::string text = in.ConsumeRandomLengthString(24);
                if (!text.empty())
                    Require(
                        store.SaveSetting("LastGrid", key, QString::fromUtf8(text.data(), int(text.size()))));
            }
        } else {
            const std::string bytes = in.ConsumeRemainingBytesAsString();
            QFileInfo(store.Location()).dir().mkpath(".");
            QFile file(store.Location());
            Require(file.open(QIODevice::WriteOnly));
            file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        }
    }
    for (int start = 0; start < 2; ++start) {
        auto window = std::make_unique<frmFuseField>();
        CheckPlayable(*window);
        const MainPart& panel = *window->MainPart1();
        const int32_t rows = panel.Rows(), cols = panel.Cols(), bombs = panel.Bombs();
        window->close();
        const CRegSettings store;
        const QStringList stored =
            fuzzsupport::ReadBack(store, "LastGrid", {"Rows", "Cols", "Bombs", "Type"});
        const LastField::Decision next = LastField::Decide(stored[0], stored[1], stored[2], stored[3]);
        Require(next.stored && next.size == FieldSize{rows, cols, bombs});
    }
    return 0;
}
