/*
 * Holds the page source window's eight header and footer boxes and its scroll bar box, starting
 * from the last-run values and handing them back only on OK. The players switch instead goes
 * straight to the embed settings file, and the preview is written from the boxes as they stand,
 * before any OK.
 */
#include "browser/PageSourceForm.h"

#include "browser/PlayerEmbedSettings.h"
#include "browser/RegisterPageForm.h"
#include "browser/RegistrationList.h"
#include "browser/RegistrationPage.h"
#include "browser/RegistrationTexts.h"
#include "platform/TextCodec.h"
#include "settings/LastRunFile.h"
#include "settings/SettingsFolder.h"

namespace kaede {

namespace rtexts = browserTexts::registration;

PageSourceForm::PageSourceForm(LastRunFile &lastRun, EmbedSettings &embed, RegistrationList &list,
                               SettingsFolder &settings)
    : m_lastRun(lastRun), m_embed(embed), m_list(list), m_settings(settings)
{
    const LastRunFile::Values &values = lastRun.values();
    for (int i = 0; i < kBoxCount; ++i)
        m_boxes.append(SettingsText::toOptional(values.templatePieces.value(i)));
    m_hideScrollBars = scrollBarsHidden(values.hideScrollBars);
}

void PageSourceForm::setBox(int index, const QString &text)
{
    // Indexes outside 0 to 7 are ignored; only CR LF pairs are removed, so a lone LF stays.
    if (index >= 0 && index < kBoxCount)
        m_boxes[index] = RegisterPageForm::withoutLineBreaks(text);
}

QStringList PageSourceForm::resetPieces(const QString &programFolder)
{
    QStringList pieces = LastRunFile::defaultTemplatePieces(programFolder);
    // Indexing pieces 2 and 4 needs the default list to hold at least five pieces.
    pieces[2] = rtexts::pageSource::resetPiece2();
    pieces[4] = rtexts::pageSource::resetPiece4();
    return pieces;
}

void PageSourceForm::resetBoxes()
{
    m_boxes = resetPieces(m_settings.programFolder());
}

bool PageSourceForm::scrollBarsHidden(const QString &storedValue)
{
    int number = 0;
    // Only text read as the number 0 gives false: "0" leaves the bars shown, while "1" or
    // unreadable text hides them.
    return !SettingsText::toWholeNumber(storedValue, &number) || number != 0;
}

bool PageSourceForm::playersOn() const
{
    return m_embed.values().playersOn;
}

void PageSourceForm::setPlayersOn(bool on)
{
    m_embed.values().playersOn = on;
    m_embed.save(m_settings);
}

QString PageSourceForm::previewPath() const
{
    return m_settings.filePath(rtexts::previewFile());
}

bool PageSourceForm::writePreview()
{
    const RegistrationPage::Sources sources{m_list.entries(), m_boxes, m_embed.values(),
                                            m_list.sites()};
    return m_settings.saveBytes(rtexts::previewFile(),
                                TextCodec::encode(RegistrationPage::previewText(sources)));
}

void PageSourceForm::accept()
{
    LastRunFile::Values &values = m_lastRun.values();
    values.hideScrollBars = SettingsText::fromCheck(m_hideScrollBars);
    values.templatePieces = m_boxes;
    m_list.regeneratePage();
    m_settings.save(LastRunFile::fileName(), m_lastRun.toFile());
}

} // namespace kaede
