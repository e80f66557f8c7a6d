// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "store_fixture.h"

#include "cgrid.h"
#include "frmfusefield.h"
#include "grid.h"
#include "mainpart.h"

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

bool Playable(const frmFuseField& window) {
    const Grid& grid = *window.MainPart1()->Grid1();
    return grid.Enabled() && grid.Rows() >= 8 && grid.Cols() >= 8 &&
           grid.Board().Count() == grid.Rows() * grid.Cols() && grid.Bombs() >= 1 &&
           grid.Bombs() < grid.Board().Count();
}

}  // namespace proof
