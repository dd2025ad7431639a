/*
 * Provides the desktop implementations of the program's service interfaces, each one a direct call
 * into Qt. They cover message boxes titled with the program's title, the system beep, the global
 * clipboard, the pointer position and the desktop folder.
 */
#include "widgets/QtServices.h"

#include "platform/Texts.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStandardPaths>

namespace kaede {

void QtPrompter::message(const QString &text)
{
    QMessageBox::information(m_parent, commonTexts::programTitle(), text);
}

bool QtPrompter::askYesNo(const QString &text)
{
    // Only Yes returns true. No, and any other way of closing the box, count as no.
    return QMessageBox::question(m_parent, commonTexts::programTitle(), text,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void QtBeeper::beep()
{
    QApplication::beep();
}

QString QtClipboard::text() const
{
    return QGuiApplication::clipboard()->text();
}

void QtClipboard::setText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

void QtClipboard::clear()
{
    QGuiApplication::clipboard()->clear();
}

void QtPointerPlacer::moveTo(const QPoint &pixels)
{
    QCursor::setPos(pixels);
}

QString QtDesktopFolder::path() const
{
    // Qt returns an empty string when it cannot determine the location.
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

// Members are built in declaration order, so the five services exist before `m_services` takes
// references to them.
QtServices::QtServices() : m_services{m_prompter, m_beeper, m_clipboard, m_pointer, m_desktop} {}

} // namespace kaede
