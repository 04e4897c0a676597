// The yardstick for the programs' start: a bare Qt window, with nothing of the suite in it.
// Started by bench/mapwatch like the programs, it shows how much of their start is Qt's own.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(320, 240);
    window.show();
    return app.exec();
}
