/*
 * Holds the collection tab's caption, announces each change through captionChanged and stores the
 * caption as the first line of a settings file. load takes the stored text as it is, so a caption
 * other than the two known ones is shown too, and opensSongCollection then returns false.
 */
#include "collections/CollectionTabCaption.h"

#include "collections/CollectionsTexts.h"
#include "settings/LineFile.h"
#include "settings/SettingsFolder.h"

namespace kaede {

CollectionTabCaption::CollectionTabCaption(SettingsFolder &settings, QObject *parent)
    : QObject(parent), m_settings(settings), m_caption(collectionsTexts::songCollectionTabCaption())
{
}

bool CollectionTabCaption::opensSongCollection() const
{
    return m_caption == collectionsTexts::songCollectionTabCaption();
}

void CollectionTabCaption::load()
{
    const LineFile file = m_settings.load(collectionsTexts::tabCaptionFile());
    // An empty first line goes through setSongCollection, which also writes the file.
    if (file.cell(0).isEmpty()) {
        setSongCollection();
        return;
    }
    setCaption(file.cell(0));
}

void CollectionTabCaption::setSongCollection()
{
    setCaption(collectionsTexts::songCollectionTabCaption());
    save();
}

void CollectionTabCaption::setBookmarkCollection()
{
    setCaption(collectionsTexts::bookmarkCollectionTabCaption());
}

void CollectionTabCaption::setCaption(const QString &caption)
{
    m_caption = caption;
    Q_EMIT captionChanged(caption);
}

void CollectionTabCaption::save()
{
    LineFile file;
    file.setCell(0, m_caption);
    m_settings.save(collectionsTexts::tabCaptionFile(), file);
}

} // namespace kaede
