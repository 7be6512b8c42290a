// Tarvolin: sets up the application and its windows, then runs the message loop.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Tarvolin v1.01");
    window.show();
    return app.exec();
}
