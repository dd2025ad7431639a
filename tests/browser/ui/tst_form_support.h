#pragma once

// Helpers for the tests of the registration windows.

#include "widgets/ButtonLabel.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <functional>

namespace kaede::test {

// A label button is used with a left press and release.
inline void clickLabel(QWidget *label, Qt::MouseButton button = Qt::LeftButton)
{
    QVERIFY(label);
    QTest::mouseClick(label, button, Qt::NoModifier, label->rect().center());
}

// Answers the next modal window with this object name once it is up: the answer runs inside the
// window's own event loop, which is where a modal window waits for the user.
inline void answerModal(const QString &objectName, std::function<void(QDialog *)> answer)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, objectName, answer] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != objectName || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        answer(dialog);
    });
    timer->start();
}

template <typename T> T *child(QWidget *parent, const QString &name)
{
    return parent->findChild<T *>(name);
}

} // namespace kaede::test
