// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "frmbesttimes.h"

#include "itemfocus.h"
#include "listbox.h"
#include "screen.h"

#include <QLocale>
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
    surface::ReadCurrentItemOnFocus(m_list1);
    setTabOrder(m_cmdOK, m_list1);
    m_cmdOK->setFocus();

    m_list1->SetTabStops({});  // back to the default stops, then the three columns
    m_list1->SetTabStops(std::vector<int>(std::begin(kTabStops), std::end(kTabStops)));
    m_list1->Refresh();

    connect(m_cmdOK, &QPushButton::clicked, this, &QDialog::close);
}

void frmBestTimes::AddLine(const BestTimes::Line& line) {
    m_list1->AddItem(line.Text());
    m_list1->item(m_list1->count() - 1)->setData(Qt::AccessibleTextRole, SpokenLine(line));
}

void frmBestTimes::SetFieldSize(const FieldSize& size) {
    const QString rows = QLocale().toString(size.Rows);
    const QString cols = QLocale().toString(size.Cols);
    const QString name =
        size.Logic
            ? tr("Best times for %1 by %2 tiles, %n bomb(s), logic fields", "rows, columns", size.Bombs)
                  .arg(rows, cols)
            : tr("Best times for %1 by %2 tiles, %n bomb(s)", "rows, columns", size.Bombs).arg(rows, cols);
    setAccessibleDescription(name);
    m_list1->setAccessibleName(name);
}

void frmBestTimes::SetCurrentRank(qsizetype Rank) {
    if (Rank < 1 || Rank > m_list1->count()) return;
    m_list1->setCurrentRow(static_cast<int>(Rank - 1));
}

QString frmBestTimes::SpokenLine(const BestTimes::Line& line) {
    const QString rank = QString::number(line.Rank) + QLatin1Char('.');
    const QString& time = line.Time;
    const QString& name = line.Name;
    bool number = false;
    const int seconds = time.toInt(&number);
    if (number) {
        if (name.isEmpty()) return tr("%1 %n second(s)", "rank, time", seconds).arg(rank);
        return tr("%1 %2, %n second(s)", "rank, name, time", seconds).arg(rank, name);
    }
    if (name.isEmpty()) return tr("%1 %2", "rank, time").arg(rank, time);
    return tr("%1 %2, %3", "rank, name, time").arg(rank, name, time);
}

#include "moc_frmbesttimes.cpp"
