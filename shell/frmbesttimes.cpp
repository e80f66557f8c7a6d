// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "frmbesttimes.h"

#include "listbox.h"
#include "screen.h"

#include <QPushButton>

#include <iterator>

frmBestTimes::frmBestTimes(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Best Times"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(surface::PixelRectFromTwips(0, 0, 3150, 2805).size());

    m_cmdOK = new QPushButton(tr("&OK"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setGeometry(surface::PixelRectFromTwips(1890, 2250, 1245, 525));
    m_cmdOK->setDefault(true);
    m_list1 = new surface::ListBox(this);
    m_list1->setObjectName(QStringLiteral("List1"));
    m_list1->setGeometry(surface::PixelRectFromTwips(0, 0, 3135, 2205));
    setTabOrder(m_cmdOK, m_list1);
    m_cmdOK->setFocus();

    m_list1->SetTabStops({});  // back to the default stops, then the three columns
    m_list1->SetTabStops(std::vector<int>(std::begin(kTabStops), std::end(kTabStops)));
    m_list1->Refresh();

    connect(m_cmdOK, &QPushButton::clicked, this, &QDialog::close);
}
