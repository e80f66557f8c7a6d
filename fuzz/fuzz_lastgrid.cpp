// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The stored field and level as the main window reads them at start-up: the four "LastGrid"
// texts, or the whole settings file replaced by arbitrary bytes. Every start must open a playable
// field with at most one level checked, and closing the window must leave a field the next start
// can build.
#include "qt_fuzz_support.h"

#include "cgrid.h"
#include "cregsettings.h"
#include "frmfusefield.h"
#include "grid.h"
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
                    store.SaveSetting("LastGrid", key, QString::fromUtf8(text.data(), int(text.size())));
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
        window->close();
    }
    return 0;
}
