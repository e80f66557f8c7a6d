// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// Every window in every language the game speaks (and in English): each text fits the widget
// that shows it, no two widgets overlap, access keys are unique within each menu and dialog, and
// the main window still fits its field exactly. The test is registered once at Qt's scale factor
// 1 and once at 2. With FUSEFIELD_LAYOUT_SHOTS set to a folder, each window is also saved there
// as a picture, to be looked at.
#include "besttimes.h"
#include "frmfusefield.h"
#include "inputbox.h"
#include "mainpart.h"
#include "retrybox.h"
#include "tempstore.h"
#include "translations.h"
#include "wingame.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

std::string Text(const QString& text) { return text.toStdString(); }

QString Describe(const QWidget* widget, const QString& text) {
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(widget->metaObject()->className()), text);
}

QString Sizes(QSize need, QSize has) {
    return QStringLiteral(" needs %1x%2 but has %3x%4")
        .arg(need.width())
        .arg(need.height())
        .arg(has.width())
        .arg(has.height());
}

// The size the style gives a push button for its text alone, without its minimum width.
QSize ButtonNeeds(const QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (button->autoDefault() || button->isDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    return button->style()->sizeFromContents(QStyle::CT_PushButton, &option, text, button);
}

// The texts of one widget that do not fit inside it.
void CheckFit(const QWidget* widget, QStringList& problems) {
    auto check = [&](const QString& text, QSize need, QSize has) {
        if (need.width() > has.width() || need.height() > has.height())
            problems.append(Describe(widget, text) + Sizes(need, has));
    };
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (!label->text().isEmpty() && !label->wordWrap())
            check(label->text(), label->minimumSizeHint(), label->size());
    } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        if (!button->text().isEmpty()) check(button->text(), ButtonNeeds(button), button->size());
    } else if (const auto* box = qobject_cast<const QCheckBox*>(widget)) {
        check(box->text(), box->sizeHint(), box->size());
    } else if (const auto* list = qobject_cast<const QListWidget*>(widget)) {
        // An item's text and the focus frame's margins on both sides.
        const int margin = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
        for (int row = 0; row < list->count(); ++row) {
            const QString item = list->item(row)->text();
            if (item.contains(QLatin1Char('\t'))) continue;  // columns at tab stops, checked by their owner
            check(item, {list->fontMetrics().horizontalAdvance(item) + margin, 0}, list->viewport()->size());
        }
    } else if (const auto* bar = qobject_cast<const QMenuBar*>(widget)) {
        for (QAction* action : bar->actions())
            if (!bar->rect().contains(bar->actionGeometry(action)))
                problems.append(Describe(widget, action->text()) +
                                QStringLiteral(" lies outside the menu bar"));
    }
}

bool Shows(const QWidget* widget, const QWidget* root) {
    return widget->isVisibleTo(root) && !widget->isWindow() && widget->width() > 0 && widget->height() > 0;
}

// Every text of the window that does not fit, and every two of its controls that overlap.
QStringList LayoutProblems(QWidget* root, bool checkOverlaps) {
    QStringList problems;
    std::vector<QWidget*> controls;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!Shows(widget, root)) continue;
        CheckFit(widget, problems);
        if (qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget) ||
            qobject_cast<QLineEdit*>(widget) || qobject_cast<QListWidget*>(widget))
            controls.push_back(widget);
    }
    if (!checkOverlaps) return problems;
    auto name = [](const QWidget* widget) { return Describe(widget, widget->property("text").toString()); };
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            if (controls[i]->isAncestorOf(controls[j]) || controls[j]->isAncestorOf(controls[i])) continue;
            const QRect a(controls[i]->mapTo(root, QPoint()), controls[i]->size());
            const QRect b(controls[j]->mapTo(root, QPoint()), controls[j]->size());
            if (a.intersects(b))
                problems.append(name(controls[i]) + QStringLiteral(" overlaps ") + name(controls[j]));
        }
    return problems;
}

// The access key of a caption: the letter after a single "&", lower case; none without one.
QString AccessKey(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) continue;
        if (caption[i + 1] != QLatin1Char('&')) return caption[i + 1].toLower();
        ++i;
    }
    return {};
}

// Captions that share an access key with an earlier one, and those without one when every
// caption must have one.
QStringList KeyClashes(const QStringList& captions, bool everyOneHasAKey) {
    QStringList problems;
    std::map<QString, QString> taken;
    for (const QString& caption : captions) {
        const QString key = AccessKey(caption);
        if (key.isEmpty()) {
            if (everyOneHasAKey) problems.append(QStringLiteral("\"%1\" has no access key").arg(caption));
            continue;
        }
        const auto [it, inserted] = taken.emplace(key, caption);
        if (!inserted)
            problems.append(QStringLiteral("\"%1\" and \"%2\" share a key").arg(caption, it->second));
    }
    return problems;
}

QStringList ActionCaptions(const QWidget* menu) {
    QStringList captions;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator()) captions.append(action->text());
    return captions;
}

// The captions of the buttons, and of the labels that lead to a control, a dialog shows.
QStringList DialogCaptions(const QWidget* dialog) {
    QStringList captions;
    for (const QWidget* widget : dialog->findChildren<QWidget*>()) {
        if (!Shows(widget, dialog)) continue;
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            captions.append(button->text());
        if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->buddy())
            captions.append(label->text());
    }
    return captions;
}

void Report(const char* where, const QStringList& problems) {
    for (const QString& problem : problems) ADD_FAILURE() << where << ": " << Text(problem);
}

// The statistics and best times of three sizes, with figures as wide as a long-playing player's.
void StoreLongFigures(const QString& folder) {
    QSettings file(folder + "/FuseField/FuseField.conf", QSettings::IniFormat);
    const char* const sizes[][3] = {{"8", "8", "10"}, {"16", "16", "40"}, {"24", "30", "143"}};
    for (const auto& size : sizes) {
        const QString name = QString::fromLatin1(size[0]) + size[1] + size[2];
        file.beginGroup("Statistics" + name);
        const std::pair<const char*, int> values[] = {{"Played", 99999},
                                                      {"Won", 54321},
                                                      {"CurrentStreak", -12345},
                                                      {"LongestWinningStreak", 4321},
                                                      {"LongestLosingStreak", 12345},
                                                      {"WinningTimeTotal", 999 * 54321},
                                                      {"WinningTimeCount", 54321}};
        file.setValue("Rows", size[0]);
        file.setValue("Cols", size[1]);
        file.setValue("Bombs", size[2]);
        for (const auto& [key, value] : values) file.setValue(key, value);
        file.endGroup();
        file.setValue("BestTimes" + name + "/Top 10",
                      QStringLiteral("998,Anne-Marie Dupont-Moreau~999,Anonymous"));
    }
    file.setValue("LastGrid/Rows", "16");
    file.setValue("LastGrid/Cols", "16");
    file.setValue("LastGrid/Bombs", "40");
    file.setValue("LastGrid/Type", "Intermediate");
}

class Layouts : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        StoreLongFigures(m_store.path());
        m_translations = std::make_unique<Translations>(QLocale(QString::fromLatin1(GetParam())));
        ASSERT_EQ(m_translations->Language(), QString::fromLatin1(GetParam()) == "C" ? "" : GetParam());
    }

    // Saves the window's picture when asked to (FUSEFIELD_LAYOUT_SHOTS).
    void Snap(QWidget* window, const char* name) {
        const QByteArray folder = qgetenv("FUSEFIELD_LAYOUT_SHOTS");
        const QPixmap picture = window->grab();  // drawn in any case: painting must not fail
        if (folder.isEmpty()) return;
        QDir().mkpath(QString::fromLocal8Bit(folder));
        picture.save(QStringLiteral("%1/%2-%3-%4.png")
                         .arg(QString::fromLocal8Bit(folder), name, GetParam())
                         .arg(qRound(window->devicePixelRatioF())));
    }

    // Opens a dialog from a menu item and checks it while it is shown.
    void CheckDialog(QAction* item, const char* name) {
        CheckDialog([item] { item->trigger(); }, name);
    }
    void CheckDialog(const std::function<void()>& open, const char* name) {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr) << name;
            seen = true;
            Snap(dialog, name);
            Report(name, LayoutProblems(dialog, true));
            Report(name, KeyClashes(DialogCaptions(dialog), false));
            dialog->close();
        });
        open();
        EXPECT_TRUE(seen) << name;
    }

    TempStore m_store;
    std::unique_ptr<Translations> m_translations;
};

TEST_P(Layouts, MenusHaveUniqueAccessKeysAndTheWindowFitsItsField) {
    frmFuseField window;
    window.show();
    Report("menu bar", KeyClashes(ActionCaptions(window.menuBar()), true));
    Report("Game menu", KeyClashes(ActionCaptions(window.mnuGame()), true));
    Report("Help menu", KeyClashes(ActionCaptions(window.mnuHelp()), true));

    for (QAction* level : {window.mnuGameBeginner(), window.mnuGameIntermediate(), window.mnuGameExpert()}) {
        level->trigger();
        QApplication::processEvents();
        const QSize panel = window.MainPart1()->size();
        // As wide as the field, whatever the menu bar's captions; taller only by the menu bar.
        EXPECT_EQ(window.size(), QSize(panel.width(), panel.height() + window.menuBar()->height()))
            << Text(level->text());
        EXPECT_EQ(window.MainPart1()->geometry().top(), window.menuBar()->height());
        Report("main window", LayoutProblems(&window, false));
    }
    window.mnuGameBeginner()->trigger();
    Snap(&window, "main");
    for (QMenu* menu : {window.mnuGame(), window.mnuHelp()}) {
        menu->adjustSize();
        Snap(menu, menu == window.mnuGame() ? "menu-game" : "menu-help");
    }
}

TEST_P(Layouts, EveryDialogFitsItsTexts) {
    frmFuseField window;
    window.show();
    CheckDialog(window.mnuGameCustom(), "custom");
    CheckDialog(window.mnuGameStatistics(), "statistics");
    CheckDialog(window.mnuGameBestTimes(), "besttimes");
    CheckDialog(window.mnuHelpAbout(), "about");
    CheckDialog(window.mnuGameLastGame(), "lastgame-none");
    // The name box, as a win fast enough for Best Times opens it.
    CheckDialog(
        [&] {
            (void)surface::InputBox(&window, QCoreApplication::translate("BestTimes", BestTimes::kNamePrompt),
                                    QCoreApplication::translate("BestTimes", BestTimes::kNameTitle),
                                    BestTimes::ShownName(QString::fromLatin1(BestTimes::kDefaultName)));
        },
        "namebox");
    // The box an end with unsaved figures opens.
    CheckDialog(
        [&] {
            (void)surface::RetryBox(
                &window, frmFuseField::tr("Fusefield"),
                frmFuseField::tr("Not everything could be saved to %1.")
                    .arg("/home/ann/.config/FuseField/FuseField.conf"),
                frmFuseField::tr("%n best time(s)", nullptr, 2) + "\n\n" +
                    frmFuseField::tr("Why: %1.")
                        .arg(frmFuseField::tr("the settings file or its folder cannot be written (read-only, "
                                              "or the disk is full)")));
        },
        "retrybox");
    window.mnuGameLogicFields()->trigger();  // the Custom dialog then tells the logic fields' limit
    CheckDialog(window.mnuGameCustom(), "custom-logic");
    // A game won too slowly for Best Times (which would ask for a name), then its figures.
    window.mnuGameLogicFields()->trigger();
    window.mnuGameBeginner()->trigger();
    ASSERT_TRUE(testing_support::WinGame(*window.MainPart1(), 999));
    CheckDialog(window.mnuGameLastGame(), "lastgame");
}

// A language whose menu captions are too long for the narrowest field. Qt's menu bar keeps to
// one line and folds what does not fit into its extension button, so the window is never
// widened: it stays exactly its field plus the menu bar. (That no caption of a language the
// game speaks is folded away is checked for each language above.)
class LongMenuTitles : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (qstrcmp(context, "frmFuseField") != 0) return {};
        if (qstrcmp(source, "&Game") == 0) return QStringLiteral("&Ein recht langer Spieltitel");
        if (qstrcmp(source, "&Help") == 0) return QStringLiteral("&Hilfe und noch mehr");
        return {};
    }
    bool isEmpty() const override { return false; }
};

TEST(MenuBar, LongCaptionsNeverWidenTheWindow) {
    const TempStore store;
    LongMenuTitles titles;
    QCoreApplication::installTranslator(&titles);
    frmFuseField window;
    window.show();
    QApplication::processEvents();
    const QSize panel = window.MainPart1()->size();
    EXPECT_EQ(window.menuBar()->actions().first()->text(), "&Ein recht langer Spieltitel");
    EXPECT_EQ(window.size(), QSize(panel.width(), panel.height() + window.menuBar()->height()));
    EXPECT_EQ(window.MainPart1()->geometry().top(), window.menuBar()->height());
    QCoreApplication::removeTranslator(&titles);
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, Layouts, ::testing::Values("C", "de", "fr", "es"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param) == "C" ? std::string("English")
                                                                   : std::string(info.param);
                         });

}  // namespace
