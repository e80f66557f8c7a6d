// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "frmabout.h"

#include "bitmaps.h"
#include "versionrecord.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("About Fusefield"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_imgIcon = new QLabel(this);
    m_imgIcon->setPixmap(surface::ProgramIconPixmap());
    m_lblName = new QLabel(QString::fromUtf8(VersionRecord::kProductName), this);
    QFont font = m_lblName->font();
    font.setBold(true);
    m_lblName->setFont(font);
    m_lblVersion = new QLabel(tr("Version %1").arg(QString::fromUtf8(VersionRecord::kVersion)), this);
    m_cmdOK = new QPushButton(tr("&OK"), this);
    m_cmdOK->setDefault(true);
    m_cmdOK->setFocus();

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_imgIcon, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(m_lblName, 0, 1);
    layout->addWidget(m_lblVersion, 1, 1);
    layout->addWidget(m_cmdOK, 2, 0, 1, 2, Qt::AlignRight);
    layout->setHorizontalSpacing(16);
    layout->setColumnMinimumWidth(1, 160);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

#include "moc_frmabout.cpp"
