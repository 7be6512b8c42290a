// A bare Qt window whose function keys each change one accessible property or show one object,
// while the focus stays on its first button: orca-channels.sh presses them and records which
// of the changes Orca speaks.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// A label that a screen reader sees as a notification or an alert, named by its text.
class RoleLabel : public QAccessibleWidget {
public:
    RoleLabel(QWidget* label, QAccessible::Role role) : QAccessibleWidget(label, role) {}
    QString text(QAccessible::Text which) const override
    {
        // The text is read at each query, so a later setText changes the name too. The cast holds
        // because the window gives the two matching object names to QLabels alone.
        if (which == QAccessible::Name) return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(which);
    }
};

// Qt keeps the interface it gets for an object, so the object name has to be set before the first
// query. Null leaves an object, such as the status label, to Qt's own interface.
QAccessibleInterface* RoleLabels(const QString&, QObject* object)
{
    if (!object) return nullptr;
    if (object->objectName() == "notification") return new RoleLabel(static_cast<QWidget*>(object), QAccessible::Notification);
    if (object->objectName() == "alert") return new RoleLabel(static_cast<QWidget*>(object), QAccessible::AlertMessage);
    return nullptr;
}

class ChannelsWindow : public QWidget {
public:
    ChannelsWindow()
    {
        setWindowTitle("Channels window");
        auto* layout = new QVBoxLayout(this);
        focused_ = new QPushButton("First", this);
        other_ = new QPushButton("Second", this);
        label_ = new QLabel("Status line", this);
        notification_ = new QLabel(this);
        notification_->setObjectName("notification");
        alert_ = new QLabel(this);
        alert_->setObjectName("alert");
        for (QWidget* control : {static_cast<QWidget*>(focused_), static_cast<QWidget*>(other_),
                                 static_cast<QWidget*>(label_), static_cast<QWidget*>(notification_),
                                 static_cast<QWidget*>(alert_)})
            layout->addWidget(control);
        // Hidden explicitly, or showing the window would show both labels and leave the first F1
        // or F2 nothing new to show.
        notification_->hide();
        alert_->hide();
        focused_->setAccessibleDescription("first description");
        // Key presses reach the focused widget, so the keys work only while this button has the
        // focus.
        focused_->installEventFilter(this);
    }

    void start() { focused_->setFocus(); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        // Counts every key press that arrives, handled or not, so no two texts are alike: F1, Tab,
        // F3 gives "Notification 1", then "Notification renamed 3".
        const QString n = QString::number(++changes_);
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_F1: Show(*notification_, "Notification " + n); return true;
        case Qt::Key_F2: Show(*alert_, "Alert " + n); return true;
        // Changes the name without showing the label, which is still hidden if neither F1 nor F4
        // came before.
        case Qt::Key_F3: {
            notification_->setText("Notification renamed " + n);
            QAccessibleEvent renamed(notification_, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&renamed);
            return true;
        }
        case Qt::Key_F4:
            // The zero size stays, so an F1 pressed after F4 shows an empty-sized label as well.
            notification_->setFixedSize(0, 0);
            Show(*notification_, "Empty-sized notification " + n);
            return true;
        case Qt::Key_F5: focused_->setAccessibleDescription("Focused description " + n); return true;
        case Qt::Key_F6: focused_->setAccessibleName("Focused name " + n); return true;
        case Qt::Key_F7: other_->setAccessibleName("Other name " + n); return true;
        case Qt::Key_F8: other_->setAccessibleDescription("Other description " + n); return true;
        // The text serves as the label's accessible name only until F10 sets an explicit one, so
        // press F9 before F10.
        case Qt::Key_F9: label_->setText("Label text " + n); return true;
        case Qt::Key_F10: label_->setAccessibleName("Label name " + n); return true;
        case Qt::Key_F11: setWindowTitle("Channels title " + n); return true;
        case Qt::Key_F12: setAccessibleDescription("Window description " + n); return true;
        // Other keys go on to the button, while true above keeps a handled key from it.
        default: return false;
        }
    }

private:
    // Hidden and shown again, so that every showing is a new one.
    static void Show(QLabel& label, const QString& text)
    {
        // The text changes while the label is hidden, so it already has its new name when it
        // appears.
        label.hide();
        label.setText(text);
        label.show();
    }

    QPushButton* focused_;
    QPushButton* other_;
    QLabel* label_;
    QLabel* notification_;
    QLabel* alert_;
    int changes_ = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Installed before the window exists, so that neither special label can get a default
    // interface first.
    QAccessible::installFactory(RoleLabels);
    ChannelsWindow window;
    window.resize(300, 220);
    window.show();
    window.start();
    return app.exec();
}
