// The start-up floor: the least any Qt 6 Widgets program of the game's size pays, a fixed
// 317 x 251 window with 30 push buttons where the game has its letter and command buttons.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(317, 251);
    // The 26 letter places and four of the command-button places of the game's window, so a
    // driven click lands on a button on both sides.
    for (int i = 0; i < 26; ++i) {
        auto* button = new QPushButton(QString(QChar('A' + i)), &window);
        button->setGeometry(142 + 24 * (i % 7), 98 + 24 * (i / 7), 21, 21);
    }
    const int commandLefts[] = {12, 64, 121, 256};
    for (int left : commandLefts) {
        auto* button = new QPushButton(QStringLiteral("Button"), &window);
        button->setGeometry(left, 224, 50, 21);
    }
    window.show();
    return application.exec();
}
