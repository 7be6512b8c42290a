// The notifications a control speaks and flashes its news through, as a screen reader finds them.
#pragma once

#include <QAccessible>
#include <QList>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <initializer_list>
#include <gtest/gtest.h>

namespace tarvolin::testing {

// Whether one of `roles` lies above `iface` before any of `stopAt`.
inline bool HasAncestor(QAccessibleInterface* iface, std::initializer_list<QAccessible::Role> roles,
                        std::initializer_list<QAccessible::Role> stopAt = {})
{
    for (QAccessibleInterface* above = iface->parent(); above; above = above->parent()) {
        if (std::find(roles.begin(), roles.end(), above->role()) != roles.end()) return true;
        if (std::find(stopAt.begin(), stopAt.end(), above->role()) != stopAt.end()) return false;
        if (above->role() == QAccessible::Application) return false;
    }
    return false;
}

// The notifications inside `speaker` that are showing: one at most, or none at all, which the
// empty list says only while some notification is there.
inline QList<QWidget*> Notifications(QWidget& speaker)
{
    QList<QWidget*> shown;
    bool any = false;
    for (QWidget* child : speaker.findChildren<QWidget*>()) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(child);
        if (!iface || iface->role() != QAccessible::Notification) continue;
        any = true;
        if (child->isVisible()) shown << child;
    }
    EXPECT_LE(shown.size(), 1);
    return any ? shown : QList<QWidget*>();
}

// What a braille display flashes as a notification inside `speaker` appears: the text of its one
// label, which has no name, so a screen reader brailles the text and speaks nothing of it. A
// notification with no name lies in a status bar, where a screen reader does not say
// "notification", and in a window nearer than any dialog, whose name a screen reader would say
// again.
inline QString Flashed(QWidget& speaker)
{
    const QList<QWidget*> shown = Notifications(speaker);
    if (shown.isEmpty()) return {};
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(shown[0]);
    if (iface->text(QAccessible::Name).isEmpty()) {
        EXPECT_TRUE(HasAncestor(iface, {QAccessible::StatusBar}));
        EXPECT_FALSE(HasAncestor(iface, {QAccessible::Dialog}, {QAccessible::Window, QAccessible::AlertMessage}))
            << "said after the news: the dialog's name and role";
    }
    EXPECT_EQ(iface->childCount(), 1);
    QAccessibleInterface* line = iface->child(0);
    if (!line) return {};
    EXPECT_EQ(line->role(), QAccessible::StaticText);
    EXPECT_TRUE(line->text(QAccessible::Name).isEmpty()) << "a label's name is spoken";
    QAccessibleTextInterface* text = line->textInterface();
    return text ? text->text(0, text->characterCount()) : QString();
}

}  // namespace tarvolin::testing
