// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The about box: the program's icon, name and version.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    QLabel* lblName() const { return m_lblName; }
    QLabel* lblVersion() const { return m_lblVersion; }
    QLabel* imgIcon() const { return m_imgIcon; }
    QPushButton* cmdOK() const { return m_cmdOK; }

private:
    QLabel* m_imgIcon;
    QLabel* m_lblName;
    QLabel* m_lblVersion;
    QPushButton* m_cmdOK;
};
