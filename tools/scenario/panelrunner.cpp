// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "panelrunner.h"

#include "cgrid.h"
#include "counter.h"
#include "grid.h"
#include "mainpart.h"
#include "ticktimer.h"
#include "toppart.h"

#include <QImage>
#include <QString>

#include <utility>

namespace scenario {

PanelRunner::PanelRunner(MainPart& panel, std::ostream& out)
    : ScenarioRunner(*panel.Grid1(), out), m_panel(panel) {
    m_connections.push_back(
        QObject::connect(&panel, &MainPart::GridEvent, &panel, [this](int32_t TileID, int32_t GridEvents) {
            this->out() << "panel GridEvent " << TileID << ' ' << GridEvents << '\n';
        }));
    m_connections.push_back(
        QObject::connect(&panel, &MainPart::Resize, &panel, [this] { this->out() << "panel Resize\n"; }));
    m_connections.push_back(QObject::connect(
        &panel, &MainPart::TimerEvent, &panel,
        [this](int32_t TimerEvents) { this->out() << "panel TimerEvent " << TimerEvents << '\n'; }));
}

PanelRunner::~PanelRunner() {
    for (const QMetaObject::Connection& connection : m_connections) QObject::disconnect(connection);
}

std::span<const CommandShape> PanelRunner::Commands() const { return PanelCommands(); }

std::string PanelRunner::Execute(const Command& command) {
    const std::vector<int64_t>& a = command.args;
    TopPart& top = *m_panel.TopPart1();
    if (command.name == "field") {
        std::vector<int16_t> bombs(a.begin() + 2, a.end());
        const auto count = static_cast<int32_t>(bombs.size());
        m_panel.Grid1()->setFixedBombs(std::move(bombs));
        m_panel.BuildGrid(static_cast<int32_t>(a[0]), static_cast<int32_t>(a[1]), count);
        return {};
    }
    if (command.name == "hint") {
        m_panel.Hint(a[0] != 0 ? int16_t{-1} : int16_t{0});
        return {};
    }
    // The face is a button of the status strip: a click follows a left press and release on it.
    if (command.name == "face" || command.name == "facedown") top.imgSmily_MouseDown(1, 0, 0.0f, 0.0f);
    if (command.name == "face" || command.name == "faceup") top.imgSmily_MouseUp(1, 0, 0.0f, 0.0f);
    if (command.name == "face") top.imgSmily_Click();
    if (command.name == "face" || command.name == "facedown" || command.name == "faceup") return {};
    if (command.name == "tick") {
        // Each tick arrives only while the timer's tick source is on, as a real one would.
        for (int64_t i = 0; i < a[0]; ++i) top.cntTimer()->Timer1()->Fire();
        return {};
    }
    if (command.name == "snap") return Snap(command.text);
    // A recorded game's pauses: headless, the next move follows at once.
    if (command.name == "wait") return {};
    return ScenarioRunner::Execute(command);
}

// The panel at scale 1 with its children, exactly as it paints itself.
std::string PanelRunner::Snap(const std::string& file) {
    QImage image(m_panel.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    m_panel.render(&image);
    if (!image.save(QString::fromStdString(file), "PNG")) return "cannot write " + file;
    return {};
}

void PanelRunner::ShowMoreState() {
    const TopPart& top = *m_panel.TopPart1();
    out() << " bombs=" << top.BombCount() << " timer=" << top.TimerValue()
          << " timer_on=" << (top.TimerEnabled() ? 1 : 0) << " face=" << top.ShownFace()
          << " panel=" << m_panel.width() << 'x' << m_panel.height();
}

}  // namespace scenario
