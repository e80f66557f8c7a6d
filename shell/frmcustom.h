// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The custom field dialog: rows, columns and bombs typed by the player.
#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <optional>

class QLabel;
class QPushButton;

namespace surface {
class TextBox;
}

// Each box is corrected when it loses the focus: rows above 24 become 24, columns above 30
// become 30, a rows or columns text that is not a number becomes 8; a bombs count that is not a
// number or above rows x columns becomes one fifth of rows x columns, one below 10 becomes 10.
//
// OK hands on only usable sizes: the rows and columns corrections run again, a number below 8
// becomes 8 and every number is made whole (halves to even, as the game panel rounds); then the
// bombs correction runs against those numbers and its result is made whole too. Cancel, Esc and
// closing the window leave IsCancelled true, and the owner reads nothing.
class frmCustom : public QDialog {
    Q_OBJECT
public:
    explicit frmCustom(QWidget* parent = nullptr);
    ~frmCustom() override;

    // True when the dialog was left other than by OK; false for a fresh dialog and after OK.
    bool IsCancelled() const { return m_isCancelled; }

    surface::TextBox* txtRows() const { return m_txtRows; }
    surface::TextBox* txtColumns() const { return m_txtColumns; }
    surface::TextBox* txtBombs() const { return m_txtBombs; }
    QPushButton* cmdOK() const { return m_cmdOK; }
    QPushButton* cmdCancel() const { return m_cmdCancel; }
    QLabel* Label1(int index) const { return m_label1.at(static_cast<size_t>(index)); }
    // With logic fields on, a line below the boxes says how dense a logic field may be (at most
    // Percent bombs in every hundred tiles); the dialog grows by that line. Without a call the
    // dialog is as it always was. The line is lblLogicLimit.
    void ShowLogicLimit(int Percent);
    QLabel* lblLogicLimit() const { return m_lblLogicLimit; }

    // The corrections on texts alone, as the boxes apply them.
    struct Texts {
        QString rows, columns, bombs;
    };
    // What the rows and columns boxes hold after losing the focus.
    static QString CorrectedRows(const QString& rows);
    static QString CorrectedColumns(const QString& columns);
    // What the bombs box holds after losing the focus, against the rows and columns boxes' texts.
    static QString CorrectedBombs(const QString& rows, const QString& columns, const QString& bombs);
    // What the three boxes hold after OK: whole numbers, rows 8 to 24, columns 8 to 30, bombs
    // from 10 to rows x columns.
    static Texts AcceptedTexts(const Texts& typed);

public slots:
    void reject() override;

private:
    void txtRows_LostFocus();
    void txtColumns_LostFocus();
    void txtBombs_LostFocus();
    void cmdOK_Click();
    // Shows the corrected text and says it to a screen reader with the control the focus moves to
    // (News holds %1 for the text).
    static void Show(surface::TextBox* box, const QString& text, const QString& News);

    bool m_isCancelled = false;
    QPushButton* m_cmdOK;
    QPushButton* m_cmdCancel;
    surface::TextBox* m_txtRows;
    surface::TextBox* m_txtColumns;
    surface::TextBox* m_txtBombs;
    std::array<QLabel*, 3> m_label1{};
    QLabel* m_lblLogicLimit = nullptr;
};
