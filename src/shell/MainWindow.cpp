#include "shell/MainWindow.h"

#include "platform/Texts.h"

namespace kaede {

MainWindow::MainWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(texts::programTitle());
}

} // namespace kaede
