// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "store_fixture.h"

#include "cgrid.h"
#include "checked.h"
#include "counter.h"
#include "frmfusefield.h"
#include "grid.h"
#include "mainpart.h"
#include "ticktimer.h"
#include "toppart.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace proof {

namespace {

// Made before main(), so that the store's folder is fixed before the first settings access. A
// child process started by a test to share its parent's store (FUSEFIELD_PROOF_SHARED_CONFIG set)
// keeps the folder it inherited.
struct PrivateConfigHome {
    PrivateConfigHome() {
        if (std::getenv("FUSEFIELD_PROOF_SHARED_CONFIG") && std::getenv("XDG_CONFIG_HOME")) {
            path = QString::fromLocal8Bit(std::getenv("XDG_CONFIG_HOME"));
            return;
        }
        dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/fusefield-proof-XXXXXX");
        path = dir->path() + "/config";
        QDir().mkpath(path);
        setenv("XDG_CONFIG_HOME", path.toLocal8Bit().constData(), 1);
    }
    std::unique_ptr<QTemporaryDir> dir;
    QString path;
};

PrivateConfigHome& Home() {
    static PrivateConfigHome home;
    return home;
}

const bool kHomeReady = (Home(), true);

}  // namespace

QString ConfigHome() { return Home().path; }
QString StoreFolder() { return ConfigHome() + "/FuseField"; }
QString StoreFile() { return StoreFolder() + "/FuseField.conf"; }

void ClearStore() {
    (void)kHomeReady;
    QDir home(ConfigHome());
    home.removeRecursively();
    QDir().mkpath(ConfigHome());
}

bool WinGame(MainPart& panel, int seconds) {
    Grid& grid = *panel.Grid1();
    bool first = true;
    for (int id = 1; id <= grid.Board().Count() && grid.Enabled(); ++id) {
        const cCell& cell = grid.Board().Item(static_cast<int16_t>(id));
        if (fuse::IsSet(cell.Bomb()) || fuse::IsSet(cell.Exposed())) continue;
        grid.imgCell_MouseDown(id, 1, 0, 0, 0);
        grid.imgCell_MouseUp(id, 1, 0, 0, 0);
        if (first) {
            first = false;
            for (int s = 0; s < seconds && grid.Enabled(); ++s)
                panel.TopPart1()->cntTimer()->Timer1()->Fire();
        }
    }
    return panel.TopPart1()->ShownFace() == 404;
}

bool Playable(const frmFuseField& window) {
    const Grid& grid = *window.MainPart1()->Grid1();
    return grid.Enabled() && grid.Rows() >= 8 && grid.Cols() >= 8 &&
           grid.Board().Count() == grid.Rows() * grid.Cols() && grid.Bombs() >= 1 &&
           grid.Bombs() < grid.Board().Count();
}

}  // namespace proof
