#include "shell/MainWindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    kaede::MainWindow window;
    window.show();
    return app.exec();
}
