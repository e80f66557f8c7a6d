// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "itemfocus.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QEvent>
#include <QPointer>

namespace surface {

namespace {

void TellCurrentItem(QAbstractItemView* view) {
    if (!QAccessible::isActive() || !view->hasFocus() || !view->currentIndex().isValid()) return;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view);
    QAccessibleTableInterface* table = list ? list->tableInterface() : nullptr;
    if (!table) return;
    const QModelIndex current = view->currentIndex();
    QAccessibleInterface* cell = table->cellAt(current.row(), current.column());
    const int child = cell ? list->indexOfChild(cell) : -1;
    if (child < 0) return;
    QAccessibleEvent event(view, QAccessible::Focus);
    event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

class FocusWatcher : public QObject {
public:
    explicit FocusWatcher(QAbstractItemView* view) : QObject(view), m_view(view) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_view && event->type() == QEvent::FocusIn) {
            QPointer<QAbstractItemView> view = m_view;
            QMetaObject::invokeMethod(
                this,
                [view] {
                    if (view) TellCurrentItem(view);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QAbstractItemView* m_view;
};

}  // namespace

void ReadCurrentItemOnFocus(QAbstractItemView* view) { view->installEventFilter(new FocusWatcher(view)); }

}  // namespace surface
